#include "engine/input/CXi.h"

#include "engine/Game.h"
#include "engine/System.h"
#include "platform/Window.h"

namespace {

constexpr int kVkLeft = 0x25;
constexpr int kVkUp = 0x26;
constexpr int kVkRight = 0x27;
constexpr int kVkDown = 0x28;
constexpr uint8_t kHeld = 0x80;

struct KeyBit {
    int virtualKey;
    int32_t bit;
};

constexpr KeyBit kDirectionKeys[] = {{kVkUp, DirectionBit::Up},
                                     {kVkDown, DirectionBit::Down},
                                     {kVkLeft, DirectionBit::Left},
                                     {kVkRight, DirectionBit::Right}};
// The first four also answer to the pad; C, V, D and F are keyboard-only.
constexpr KeyBit kButtonKeys[] = {{'Z', ButtonBit::Z}, {'X', ButtonBit::X}, {'A', ButtonBit::A},
                                  {'S', ButtonBit::S}, {'C', ButtonBit::C}, {'V', ButtonBit::V},
                                  {'D', ButtonBit::D}, {'F', ButtonBit::F}};
constexpr int kPadMappedButtons = 4;
constexpr uint16_t kDpadBits[] = {platform::kPadDpadUp, platform::kPadDpadDown,
                                  platform::kPadDpadLeft, platform::kPadDpadRight};

}  // namespace

uint16_t PadMaskOf(uint8_t padButton) {
    return padButton < 4 ? static_cast<uint16_t>(0x1000u << padButton) : 0;
}

CXi::CXi() {
    for (PadRecord& pad : pads) pad = PadRecord{platform::PadState{}, 1};
}

void CXi::AttachSystem() { system = g_game->system; }

void CXi::PollPad(int index) {
    PadRecord& pad = pads[index];
    if (pad.mayBeConnected == 0) return;
    platform::PadState state{};
    if (platform::GetPadState(index, &state) == platform::kPadNotConnected) {
        // Gone for good; a pad pulled out with a button down must not hold it for ever.
        pad.mayBeConnected = 0;
        pad.state = platform::PadState{};
        return;
    }
    pad.state = state;
}

void CXi::ProbePads() {
    for (int i = 0; i < platform::kPadUserCount; ++i) PollPad(i);
}

void CXi::Update() {
    RuntimeState& rt = system->runtime;
    InputState& input = system->input;
    // 1. The key array: held now, or pressed since the last poll.
    for (int vk = 0; vk < 256; ++vk) rt.keyState[vk] = platform::WasKeyDown(vk) ? kHeld : 0;
    auto held = [&](int vk) { return rt.keyState[vk] == kHeld; };

    const auto mode = static_cast<InputMode>(input.inputMode);
    if (mode == InputMode::Keyboard) {
        // 2. Keyboard only.
        input.directionBits = 0;
        for (const KeyBit& key : kDirectionKeys) {
            if (held(key.virtualKey)) input.directionBits |= key.bit;
        }
        input.buttonBits = 0;
        for (const KeyBit& key : kButtonKeys) {
            if (held(key.virtualKey)) input.buttonBits |= key.bit;
        }
    } else if (mode == InputMode::KeyboardAndPad) {
        // 3. Keyboard and pad 0; C, V, D and F read as 0.
        PollPad(0);
        const uint16_t pad = pads[0].state.buttons;
        input.directionBits = 0;
        for (int i = 0; i < 4; ++i) {
            if (held(kDirectionKeys[i].virtualKey) || (pad & kDpadBits[i]) != 0) {
                input.directionBits |= kDirectionKeys[i].bit;
            }
        }
        input.buttonBits = 0;
        for (int i = 0; i < kPadMappedButtons; ++i) {
            if (held(kButtonKeys[i].virtualKey) || (pad & PadMaskOf(input.padButtonMap[i])) != 0) {
                input.buttonBits |= kButtonKeys[i].bit;
            }
        }
    }
    // 4. Any other mode keeps the two words as they were.
}
