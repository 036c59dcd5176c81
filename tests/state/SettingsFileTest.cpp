/*
 * Checks how the 40-byte settings record maps to the live values of a System, in both directions.
 * Each reading case starts from the default record, changes one byte and looks at the live value
 * that results, so a failure points to a single byte. Further tests cover a missing or short file,
 * the exact bytes written from live values, and a write that fails. No scene is needed, so the
 * loader gets a null one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/System.h"
#include "state/CLoadFile.h"
#include "support/TempFolder.h"

namespace {

// The record a fresh System would write: its image defaults, the pad map, volumes 0.
std::vector<uint8_t> DefaultRecord() {
    const uint8_t head[24] = {0, 1, 0, 1, 1, 0xBD, 0x37, 0x86, 0x35, 0, 0, 0,
                              0, 1, 0, 0, 1, 1,    0,    1,    0,    1, 1, 1};
    std::vector<uint8_t> bytes(40, 0);
    std::memcpy(bytes.data(), head, sizeof(head));
    // The pad map starts at byte 24, one byte a button; its later entries, the volumes at 34 and
    // 35 and the tail stay 0.
    for (uint8_t i = 0; i < 4; ++i) bytes[24 + i] = i;  // the pad map Z, X, A, S
    return bytes;
}

// One changed byte and its effect. An empty before means a fresh System; it is set where a
// rejected value must leave the live one alone and the fresh value could not prove that.
struct SettingsCase {
    const char* what;
    size_t byte;
    uint8_t value;
    std::function<void(System&)> before;  // live values the file may leave as they are
    std::function<bool(const System&)> holds;
};

// Volumes are stored in steps of 500: step 3 gives 1500, and step 20 the full 10000. Larger steps
// count as 20, also in menuSnapshot, which keeps the step itself. The sound byte is not the live
// mode: 1 and 2 both become mode 2, and an unknown 3 leaves the live mode at 0.
const SettingsCase kCases[] = {
    {"window mode 1 is full screen", 2, 1, nullptr,
     [](auto& s) { return s.screen.fullScreen == 1; }},
    {"window mode 5 leaves it", 2, 5, [](auto& s) { s.screen.fullScreen = 1; },
     [](auto& s) { return s.screen.fullScreen == 1; }},
    {"vsync off", 3, 0, nullptr, [](auto& s) { return s.screen.vsync == 0; }},
    {"vsync any nonzero", 3, 7, nullptr, [](auto& s) { return s.screen.vsync == 1; }},
    {"data folder absolute keeps the flag", 16, 0, nullptr,
     [](auto& s) { return s.runtime.dataFolderRelative == 0; }},
    {"input byte 2 is keyboard only", 17, 2, nullptr,
     [](auto& s) { return s.input.iniInputMode == 0; }},
    {"timing mode 3", 18, 3, nullptr, [](auto& s) { return s.screen.timingMode == 3; }},
    {"timing mode 7 leaves 0", 18, 7, nullptr, [](auto& s) { return s.screen.timingMode == 0; }},
    {"frame pattern 2", 19, 2, nullptr, [](auto& s) { return s.screen.framePattern == 2; }},
    {"frame pattern 3 leaves it", 19, 3, [](auto& s) { s.screen.framePattern = 2; },
     [](auto& s) { return s.screen.framePattern == 2; }},
    {"frame skip", 20, 4, nullptr, [](auto& s) { return s.runtime.frameSkip == 1; }},
    {"sound 0 is none", 21, 0, nullptr, [](auto& s) { return s.runtime.soundMode == 0; }},
    {"sound 1 is Ogg", 21, 1, nullptr, [](auto& s) { return s.runtime.soundMode == 2; }},
    {"sound 2 is Ogg", 21, 2, nullptr, [](auto& s) { return s.runtime.soundMode == 2; }},
    {"sound 3 leaves none", 21, 3, nullptr, [](auto& s) { return s.runtime.soundMode == 0; }},
    {"font byte 0 still VL Gothic", 22, 0, nullptr,
     [](auto& s) { return s.runtime.fontChoice == 1; }},
    {"font byte 2 still VL Gothic", 22, 2, nullptr,
     [](auto& s) { return s.runtime.fontChoice == 1; }},
    {"font quality 0 leaves it", 23, 0, nullptr,
     [](auto& s) { return s.runtime.fontQuality == 0; }},
    {"pad map", 24, 3, nullptr, [](auto& s) { return s.input.padButtonMap[0] == 3; }},
    {"music volume step 20", 34, 20, nullptr,
     [](auto& s) { return s.runtime.musicVolume == 10000 && s.screen.menuSnapshot[4] == 20; }},
    {"music volume step 200 is clamped", 34, 200, nullptr,
     [](auto& s) { return s.runtime.musicVolume == 10000 && s.screen.menuSnapshot[4] == 20; }},
    {"effect volume step 3", 35, 3, nullptr,
     [](auto& s) { return s.runtime.effectVolume == 1500 && s.screen.menuSnapshot[5] == 3; }},
};

}  // namespace

TEST(SettingsFile, EachByteSetsItsLiveValue) {
    TempFolder folder;
    const std::u16string path = folder.gamePath() + u"Game.ini";
    for (const SettingsCase& c : kCases) {
        // A new System for every case, so no value set by an earlier row can satisfy a later one.
        auto system = std::make_unique<System>();
        // Calling an empty std::function would throw, and many rows have none.
        if (c.before) c.before(*system);
        std::vector<uint8_t> bytes = DefaultRecord();
        bytes[c.byte] = c.value;
        folder.Write("Game.ini", bytes);
        EXPECT_TRUE(CLoadFile(system.get(), nullptr).ReadSettingsFile(path));
        EXPECT_TRUE(c.holds(*system)) << c.what;
    }
}

TEST(SettingsFile, MissingOrShortFileKeepsTheDefaults) {
    TempFolder folder;
    // The round without a file has to come first, because both share the folder and the file is
    // not removed again.
    for (const bool present : {false, true}) {
        if (present) folder.Write("Game.ini", {0, 1, 1});  // byte 2 alone chooses full screen
        auto system = std::make_unique<System>();
        // A missing file counts as success: the defaults in the System are applied as if they had
        // been read.
        EXPECT_TRUE(
            CLoadFile(system.get(), nullptr).ReadSettingsFile(folder.gamePath() + u"Game.ini"));
        EXPECT_EQ(system->screen.fullScreen, present ? 1 : 0);
        EXPECT_EQ(system->screen.vsync, 1);
        EXPECT_EQ(system->screen.timingMode, 0);
        EXPECT_EQ(system->screen.framePattern, 1);
        // Differs from an unknown sound byte, which leaves the live mode at 0. Here the byte keeps
        // its default of 1, and that one maps to Ogg.
        EXPECT_EQ(system->runtime.soundMode, static_cast<int32_t>(SoundMode::Ogg));
        EXPECT_EQ(system->input.iniInputMode, 1);
        for (uint8_t i = 0; i < 4; ++i) EXPECT_EQ(system->input.padButtonMap[i], i);
        EXPECT_EQ(system->runtime.fontChoice, 1);
        EXPECT_EQ(system->runtime.fontQuality, 1);
        EXPECT_EQ(system->runtime.dataFolderRelative, 1);
        EXPECT_EQ(system->runtime.musicVolume, 0);
        EXPECT_FLOAT_EQ(system->runtime.texelBias, 1e-6f);
        EXPECT_EQ(system->screen.menuSnapshot[1], 1);
    }
}

TEST(SettingsFile, WritesTheLiveValuesAndZeroTail) {
    TempFolder folder;
    auto system = std::make_unique<System>();
    system->screen.fullScreen = 1;
    system->screen.vsync = 0;
    system->screen.timingMode = 2;
    system->runtime.frameSkip = 1;
    system->runtime.fontChoice = 1;
    // Index 9 of the block that starts at byte 13 is byte 22. It is set against fontChoice, so the
    // expected 1 can come only from the live value.
    system->settings.bytes13to23[9] = 0;  // byte 22 as read: written from the live choice
    system->runtime.musicVolume = 10000;
    // One below step 3: 1499 / 500 gives 2, where rounding to the nearest would give 3.
    system->runtime.effectVolume = 1499;
    system->input.padButtonMap[9] = 7;
    ASSERT_TRUE(
        CLoadFile(system.get(), nullptr).WriteSettingsFile(folder.gamePath() + u"Game.ini"));
    // Bytes whose live value is not set above are expected at their defaults, so the comparison
    // also catches a byte written to the wrong place.
    std::vector<uint8_t> expected = DefaultRecord();
    expected[2] = 1;
    expected[3] = 0;
    expected[18] = 2;
    expected[20] = 1;
    expected[22] = 1;
    // Entry 9 of the pad map, 24 + 9, is its last byte, directly before the music volume.
    expected[33] = 7;
    expected[34] = 20;
    expected[35] = 2;  // rounded toward zero
    EXPECT_EQ(folder.Read("Game.ini"), expected);
}

TEST(SettingsFile, WriteFailureIsReported) {
    TempFolder folder;
    // A folder of the same name stands where the file should go, so it cannot be opened for
    // writing, whatever rights the test runs with.
    std::filesystem::create_directory(folder.path() + "Game.ini");
    auto system = std::make_unique<System>();
    EXPECT_FALSE(
        CLoadFile(system.get(), nullptr).WriteSettingsFile(folder.gamePath() + u"Game.ini"));
}
