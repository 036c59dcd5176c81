// Collects every message box shown while it lives.
#pragma once
#include <string>
#include <vector>

#include "platform/MessageBox.h"

struct ShownBox {
    std::u16string text;
    std::u16string title;
    bool operator==(const ShownBox&) const = default;
};

// The sink holds a pointer to this object, hence no copying. The destructor sets the sink to null
// and does not restore an earlier one, so logs must not be nested.
class MessageBoxLog {
public:
    MessageBoxLog() {
        platform::SetMessageBoxSink([this](std::u16string_view text, std::u16string_view title) {
            boxes.push_back({std::u16string(text), std::u16string(title)});
        });
    }
    ~MessageBoxLog() { platform::SetMessageBoxSink(nullptr); }
    MessageBoxLog(const MessageBoxLog&) = delete;
    MessageBoxLog& operator=(const MessageBoxLog&) = delete;

    std::vector<ShownBox> boxes;
};
