#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Text.h"

namespace platform {
namespace {

MessageBoxSink& Sink() {
    static MessageBoxSink sink;
    return sink;
}

bool BoxesToStderrOnly() {
    const char* mode = std::getenv("TAVIN_MESSAGEBOX");
    return mode != nullptr && std::strcmp(mode, "stderr") == 0;
}

}  // namespace

void ShowMessageBox(std::u16string_view text, std::u16string_view title) {
    const std::string utf8Text = ToUtf8(text);
    const std::string utf8Title = ToUtf8(title);
    std::fprintf(stderr, "[%s] %s\n", utf8Title.c_str(), utf8Text.c_str());
    if (Sink()) {
        Sink()(text, title);
        return;
    }
    if (BoxesToStderrOnly()) return;
    // With no display this returns at once with an error, which is fine: stderr has it.
    SDL_ShowSimpleMessageBox(0, utf8Title.c_str(), utf8Text.c_str(), nullptr);
}

void SetMessageBoxSink(MessageBoxSink sink) { Sink() = std::move(sink); }

}  // namespace platform
