// Writes a whole file beside its target and renames it over the target, so that a failed
// write never leaves a damaged or shortened file behind.
#pragma once
#include <cstddef>
#include <string_view>

// The steps of a replacing write, in order.
enum class ReplacingWriteStep { Open, Write, Sync, Rename };

// True when every step succeeded; on false the target is as it was before.
bool WriteFileReplacing(std::u16string_view path, const void* data, size_t size);

// Test seam: when set, asked before each step; true makes that step fail.
using ReplacingWriteFault = bool (*)(ReplacingWriteStep step);
void SetReplacingWriteFaultForTesting(ReplacingWriteFault fault);
