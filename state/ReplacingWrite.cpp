/*
 * Writes the data to a ".tmp" file next to the target, syncs and closes it, then swaps it in. The
 * target is touched only by that last step.
 */
#include "state/ReplacingWrite.h"

#include <string>

#include "platform/Files.h"

namespace {

ReplacingWriteFault g_fault = nullptr;

bool Fails(ReplacingWriteStep step) { return g_fault != nullptr && g_fault(step); }

}  // namespace

void SetReplacingWriteFaultForTesting(ReplacingWriteFault fault) { g_fault = fault; }

bool WriteFileReplacing(std::u16string_view path, const void* data, size_t size) {
    std::u16string temporary(path);
    temporary += u".tmp";
    platform::File file;
    if (Fails(ReplacingWriteStep::Open) ||
        !file.Open(temporary, platform::File::Mode::CreateAlways)) {
        return false;
    }
    // The first failure skips the remaining steps, but Close still runs, so the file is no longer
    // open when it is renamed or removed.
    const bool written = !Fails(ReplacingWriteStep::Write) && file.Write(data, size) &&
                         !Fails(ReplacingWriteStep::Sync) && file.Sync();
    const bool closed = file.Close();
    if (!written || !closed || Fails(ReplacingWriteStep::Rename) ||
        !platform::ReplaceFile(temporary, path)) {
        platform::RemoveFile(temporary);
        return false;
    }
    return true;
}
