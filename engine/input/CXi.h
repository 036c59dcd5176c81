// CXi: keyboard and pad polling into the shared input words, once per frame.
#pragma once
#include <cstdint>

#include "platform/Pad.h"

class System;

// Bits of InputState.directionBits.
namespace DirectionBit {
inline constexpr int32_t Up = 1;
inline constexpr int32_t Down = 2;
inline constexpr int32_t Left = 4;
inline constexpr int32_t Right = 8;
}  // namespace DirectionBit

// Bits of InputState.buttonBits.
namespace ButtonBit {
inline constexpr int32_t Z = 0x01;  // confirm
inline constexpr int32_t X = 0x02;  // cancel; run on the field
inline constexpr int32_t A = 0x04;  // field menu
inline constexpr int32_t S = 0x08;  // page
inline constexpr int32_t C = 0x10;
inline constexpr int32_t V = 0x20;
inline constexpr int32_t D = 0x40;
inline constexpr int32_t F = 0x80;
}  // namespace ButtonBit

// The values of InputState.padButtonMap entries 0..3 (the pad button for Z, X, A, S).
enum class PadButton : uint8_t { A = 0, B = 1, X = 2, Y = 3 };

// The pad button word's bit for a map value: 0x1000 (A) shifted by the value; 4 or more
// is no button.
uint16_t PadMaskOf(uint8_t padButton);

class CXi {
public:
    // One pad per user index 0..3: what it last reported, and whether it may be
    // connected (cleared for good when it answers "not connected").
    struct PadRecord {
        platform::PadState state;
        uint8_t mayBeConnected;
    };

    CXi();
    virtual ~CXi() = default;
    // Copies Game.system.
    void AttachSystem();
    // One poll: this frame's key array and direction and button bits.
    void Update();
    // Polls every pad that may be connected and drops those that are not.
    void ProbePads();

    System* system = nullptr;
    PadRecord pads[platform::kPadUserCount];

private:
    void PollPad(int index);
};
