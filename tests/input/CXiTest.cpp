// Keyboard and pad polling into the direction and button words.
#include <gtest/gtest.h>

#include <memory>

#include "engine/System.h"
#include "engine/input/CXi.h"
#include "platform/Pad.h"
#include "platform/Window.h"

namespace {

// Drives the input poller with injected keys and a virtual pad, then compares the direction word,
// the button word and the raw key states. A test picks a mode, sets keys or pad buttons, and calls
// Update once for each frame it plays. The fixture owns the System the poller points at and clears
// the injected keys around each test, since they live outside both objects. Where no virtual pad
// can be made, the parts that need one are skipped.
constexpr int kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;

class InputPoll : public testing::Test {
protected:
    void SetUp() override {
        platform::ClearKeys();
        system_ = std::make_unique<System>();
        input_.system = system_.get();
        // Entry i selects pad button i, so pad A acts as Z and pad B as X until a test changes the
        // map.
        for (int i = 0; i < 4; ++i) system_->input.padButtonMap[i] = static_cast<uint8_t>(i);
    }
    void TearDown() override {
        platform::ClearKeys();
        // Negative means no pad is attached: none was asked for, the attach failed, or the test
        // has already detached it.
        if (pad_ >= 0) platform::DetachVirtualPad(pad_);
    }
    void SetMode(InputMode mode) { system_->input.inputMode = static_cast<int32_t>(mode); }
    // A pad for user 0; tests skip where SDL cannot give one.
    bool AttachPad() {
        pad_ = platform::AttachVirtualPad();
        return pad_ >= 0;
    }
    // The key stays down over later Updates until it is released or ClearKeys runs.
    void Hold(int vk) { platform::InjectKey(vk, true); }
    InputState& In() { return system_->input; }

    std::unique_ptr<System> system_;
    CXi input_;
    int pad_ = -1;
};

struct KeyCase {
    int virtualKey;
    int32_t keyboardBits;  // direction bits for arrows, button bits otherwise
    // Zero for a key that the keyboard-and-pad mode ignores.
    int32_t padModeBits;
};

TEST_F(InputPoll, KeyboardReadsEveryKeyAndPadModeDropsCVDF) {
    const KeyCase cases[] = {
        {kVkUp, DirectionBit::Up, DirectionBit::Up},
        {kVkDown, DirectionBit::Down, DirectionBit::Down},
        {kVkLeft, DirectionBit::Left, DirectionBit::Left},
        {kVkRight, DirectionBit::Right, DirectionBit::Right},
        {'Z', ButtonBit::Z, ButtonBit::Z},
        {'X', ButtonBit::X, ButtonBit::X},
        {'A', ButtonBit::A, ButtonBit::A},
        {'S', ButtonBit::S, ButtonBit::S},
        {'C', ButtonBit::C, 0},
        {'V', ButtonBit::V, 0},
        {'D', ButtonBit::D, 0},
        {'F', ButtonBit::F, 0},
        {'Q', 0, 0},
        {0x0D, 0, 0},
    };
    for (InputMode mode : {InputMode::Keyboard, InputMode::KeyboardAndPad}) {
        SetMode(mode);
        for (const KeyCase& c : cases) {
            // Drops the previous row's key, so that exactly one key is down for each Update.
            platform::ClearKeys();
            Hold(c.virtualKey);
            input_.Update();
            // The arrow codes are consecutive, 0x25 to 0x28 in the order left, up, right, down, so
            // one range test finds them all.
            const bool arrow = c.virtualKey >= kVkLeft && c.virtualKey <= kVkDown;
            const int32_t want = mode == InputMode::Keyboard ? c.keyboardBits : c.padModeBits;
            EXPECT_EQ(arrow ? In().directionBits : In().buttonBits, want)
                << "key " << c.virtualKey << " mode " << static_cast<int>(mode);
            // The key must not leak into the other word either.
            EXPECT_EQ(arrow ? In().buttonBits : In().directionBits, 0);
            // The raw state is recorded even when the key sets no bit, as with Q, or C in pad
            // mode.
            EXPECT_EQ(system_->runtime.keyState[c.virtualKey], 0x80);
        }
    }
}

TEST_F(InputPoll, LeftAndRightTogetherSetBothAndOtherModesKeepTheWords) {
    SetMode(InputMode::Keyboard);
    Hold(kVkLeft);
    Hold(kVkRight);
    input_.Update();
    EXPECT_EQ(In().directionBits, DirectionBit::Left | DirectionBit::Right);
    // 7 is neither of the two modes. Update still refreshes keyState, so Z reads 0x80 and left
    // reads 0, but both words keep the values of the previous frame.
    In().inputMode = 7;
    platform::ClearKeys();
    Hold('Z');
    input_.Update();
    EXPECT_EQ(In().directionBits, DirectionBit::Left | DirectionBit::Right);
    EXPECT_EQ(In().buttonBits, 0);
    EXPECT_EQ(system_->runtime.keyState[int{'Z'}], 0x80);
    EXPECT_EQ(system_->runtime.keyState[kVkLeft], 0);
}

TEST_F(InputPoll, AKeyTappedBetweenTwoFramesCountsOnce) {
    SetMode(InputMode::Keyboard);
    platform::InjectKey('Z', true);
    platform::InjectKey('Z', false);
    input_.Update();
    EXPECT_EQ(In().buttonBits, ButtonBit::Z);
    EXPECT_EQ(system_->runtime.keyState[int{'Z'}], 0x80);
    // The tap was used up by the first Update, so this one finds the key up.
    input_.Update();
    EXPECT_EQ(In().buttonBits, 0);
    EXPECT_EQ(system_->runtime.keyState[int{'Z'}], 0);
}

TEST_F(InputPoll, WithoutAPadItIsAskedForOnceAndTheKeyboardStillWorks) {
    SetMode(InputMode::KeyboardAndPad);
    input_.Update();
    // One failed poll clears the flag of user 0. User 1 keeps its flag, which shows that Update
    // polls the first pad only.
    EXPECT_EQ(input_.pads[0].mayBeConnected, 0);
    EXPECT_EQ(input_.pads[1].mayBeConnected, 1);
    // A pad attached later is not seen by the frames any more.
    if (AttachPad()) {
        // Pad A would give Z under the fixture's map; the word stays 0 because the cleared flag
        // keeps user 0 from being polled again.
        platform::SetVirtualPadButtons(pad_, platform::kPadA);
        input_.Update();
        EXPECT_EQ(In().buttonBits, 0);
    }
    Hold('X');
    input_.Update();
    EXPECT_EQ(In().buttonBits, ButtonBit::X);
}

struct MapCase {
    uint8_t mapValue;
    uint16_t padButtons;
    bool confirm;
};

TEST_F(InputPoll, PadButtonMapChoosesThePadButtonOfEachKey) {
    if (!AttachPad()) GTEST_SKIP() << "no virtual pad";
    SetMode(InputMode::KeyboardAndPad);
    const MapCase cases[] = {
        {0, platform::kPadA, true},  {0, platform::kPadB, false}, {1, platform::kPadB, true},
        {1, platform::kPadA, false}, {2, platform::kPadX, true},  {3, platform::kPadY, true},
        {3, platform::kPadX, false}, {4, 0xF000, false},          {255, 0xF000, false},
        {32, 0xF000, false},
    };
    for (const MapCase& c : cases) {
        // Only the entry for Z changes, so the check looks at that bit alone. Values 0 to 3 pick
        // A, B, X and Y; 4, 32 and 255 pick nothing, even with all of 0xF000 held.
        In().padButtonMap[0] = c.mapValue;
        platform::SetVirtualPadButtons(pad_, c.padButtons);
        input_.Update();
        EXPECT_EQ((In().buttonBits & ButtonBit::Z) != 0, c.confirm)
            << "map " << int(c.mapValue) << " buttons " << std::hex << c.padButtons;
    }
    // The map of a missing settings file: pad A is all four keys.
    for (int i = 0; i < 4; ++i) In().padButtonMap[i] = 0;
    // One pad button may serve several keys at once. The directional pad sets direction bits
    // without going through the map.
    platform::SetVirtualPadButtons(
        pad_, platform::kPadA | platform::kPadDpadUp | platform::kPadDpadRight);
    input_.Update();
    EXPECT_EQ(In().buttonBits, ButtonBit::Z | ButtonBit::X | ButtonBit::A | ButtonBit::S);
    EXPECT_EQ(In().directionBits, DirectionBit::Up | DirectionBit::Right);
}

TEST_F(InputPoll, APadPulledOutReadsAsNothingHeld) {
    if (!AttachPad()) GTEST_SKIP() << "no virtual pad";
    SetMode(InputMode::KeyboardAndPad);
    platform::SetVirtualPadButtons(pad_, platform::kPadB | platform::kPadDpadDown);
    input_.Update();
    EXPECT_EQ(In().buttonBits, ButtonBit::X);
    EXPECT_EQ(In().directionBits, DirectionBit::Down);
    EXPECT_EQ(input_.pads[0].state.buttons, platform::kPadB | platform::kPadDpadDown);
    platform::DetachVirtualPad(pad_);
    // Keeps TearDown from detaching the same pad a second time.
    pad_ = -1;
    input_.Update();
    EXPECT_EQ(input_.pads[0].mayBeConnected, 0);
    EXPECT_EQ(In().buttonBits, 0);
    EXPECT_EQ(In().directionBits, 0);
}

TEST_F(InputPoll, ProbePadsDropsTheUsersWithoutAPad) {
    if (!AttachPad()) GTEST_SKIP() << "no virtual pad";
    platform::SetVirtualPadButtons(pad_, platform::kPadY);
    // No mode is set first: the probe asks for all four users regardless, and stores the state of
    // those it finds.
    input_.ProbePads();
    EXPECT_EQ(input_.pads[0].mayBeConnected, 1);
    EXPECT_EQ(input_.pads[0].state.buttons, platform::kPadY);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(input_.pads[i].mayBeConnected, 0) << i;
}

}  // namespace
