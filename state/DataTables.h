// DataTables: the data files' contents and the party's possessions (fields added as the
// parts that use them land).
#pragma once
#include <cstdint>

inline constexpr int kMessageTextLength = 800;
inline constexpr int kCharacterRepertoireLength = 50000;

struct DataTables {
    char16_t messageText[kMessageTextLength];
    char16_t characterRepertoire[kCharacterRepertoireLength];
};
