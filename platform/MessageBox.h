// Message boxes with the game's exact titles and texts. Every box is also written to
// standard error; with TAVIN_MESSAGEBOX=stderr (tests, CI) nothing else is shown.
#pragma once
#include <functional>
#include <string_view>

namespace platform {

void ShowMessageBox(std::u16string_view text, std::u16string_view title);

// Tests see every box through this sink (null restores the default).
using MessageBoxSink = std::function<void(std::u16string_view text, std::u16string_view title)>;
void SetMessageBoxSink(MessageBoxSink sink);

}  // namespace platform
