// Game pads through SDL's game controller API, reported as the game expects XInput to
// report them: up to four users, a packet number and a button word in XInput's layout.
#pragma once
#include <cstdint>

namespace platform {

inline constexpr int kPadUserCount = 4;

// The answers of GetPadState.
inline constexpr uint32_t kPadSuccess = 0;
inline constexpr uint32_t kPadNotConnected = 1167;  // ERROR_DEVICE_NOT_CONNECTED

// Bits of PadState::buttons.
inline constexpr uint16_t kPadDpadUp = 0x0001;
inline constexpr uint16_t kPadDpadDown = 0x0002;
inline constexpr uint16_t kPadDpadLeft = 0x0004;
inline constexpr uint16_t kPadDpadRight = 0x0008;
inline constexpr uint16_t kPadStart = 0x0010;
inline constexpr uint16_t kPadBack = 0x0020;
inline constexpr uint16_t kPadLeftThumb = 0x0040;
inline constexpr uint16_t kPadRightThumb = 0x0080;
inline constexpr uint16_t kPadLeftShoulder = 0x0100;
inline constexpr uint16_t kPadRightShoulder = 0x0200;
inline constexpr uint16_t kPadA = 0x1000;
inline constexpr uint16_t kPadB = 0x2000;
inline constexpr uint16_t kPadX = 0x4000;
inline constexpr uint16_t kPadY = 0x8000;

// One pad as XINPUT_STATE lays it out: the packet number changes whenever the state does.
struct PadState {
    uint32_t packetNumber;
    uint16_t buttons;
    uint8_t leftTrigger;
    uint8_t rightTrigger;
    int16_t thumbLX;
    int16_t thumbLY;  // up is positive
    int16_t thumbRX;
    int16_t thumbRY;
};

// The state of pad `userIndex` (0..3; pads take the users in the order they appear).
// kPadNotConnected (state zeroed) when that user has no pad.
uint32_t GetPadState(int userIndex, PadState* state);

// Tests attach a virtual pad SDL treats as any other; its buttons are set by the
// XInput bits above. -1 when it cannot be attached.
int AttachVirtualPad();
bool SetVirtualPadButtons(int pad, uint16_t buttons);
void DetachVirtualPad(int pad);

}  // namespace platform
