// BattlePopupText: the fixed words that rise over the fighters, each nine cells wide.
#pragma once
#include <cstdint>

enum class BattlePopupText : int32_t {
    Miss = 0,
    Poison = 1,  // 1..7: the statuses in BattleStatus order
    Paralysis = 2,
    Sleep = 3,
    Confusion = 4,
    Stone = 5,
    Silence = 6,
    Down = 7,
    PowUp = 8,
    DefUp = 9,
    SpdUp = 10,
    MgcPowUp = 11,
    MgcDefUp = 12,
    PowDwn = 13,
    DefDwn = 14,
    SpdDwn = 15,
    MgcPwDwn = 16,
    MgcDfDwn = 17,
    Release = 18,
    Invalid = 19,
    Reflect = 20,
    Guard = 21,
    Escape = 22,
    MgcNoPow = 23,
    NoAction = 24,
};
inline constexpr int kBattlePopupTextCount = 25;

// The text as drawn; "   SpdUp" has eight characters, so it stands one cell further left.
inline const char* PopupText(BattlePopupText t) {
    static constexpr const char* kTexts[kBattlePopupTextCount] = {
        "   miss!!", "   Poison", "Paralysis", "    Sleep", "Confusion", "    Stone", "  Silence",
        "     Down", "    PowUp", "    DefUp", "   SpdUp",  " MgcPowUp", " MgcDefUp", "   PowDwn",
        "   DefDwn", "   SpdDwn", " MgcPwDwn", " MgcDfDwn", " release!", " invalid!", " reflect!",
        "  guard!!", " escape!!", " MgcNoPow", " NoAction",
    };
    const int i = static_cast<int>(t);
    return i >= 0 && i < kBattlePopupTextCount ? kTexts[i] : "";
}
