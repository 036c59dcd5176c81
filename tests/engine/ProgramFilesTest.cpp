/*
 * Runs the whole program in a driver's folder and checks the files it reads at start and writes at
 * quit. Save files are placed before Start, while the quit tests change the folder after Start,
 * then Quit ends the loop and Finish does the writing. The settings are written first, and dir.txt
 * follows only if that succeeded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/Window.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

namespace {

// The close command needs several frames to become a quit, so up to 10 are allowed. A failed
// ASSERT here leaves only this helper, not the calling test.
void Quit(FrameDriver& driver) {
    platform::PostMessage({platform::MessageKind::Command, platform::kCommandClose, {}});
    driver.RunFrames(10);
    ASSERT_EQ(driver.program().End(), LoopEnd::Quit);
}

// Reads at most 4096 bytes. A file that cannot be opened gives the same empty result as an empty
// file.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::vector<uint8_t> bytes(4096);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {};
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

}  // namespace

// File numbers start at 1 and slots at 0, so save0003.dat fills saveSlots[2].
TEST(ProgramFiles, StartUpReadsThePresentSaveFiles) {
    FrameDriver driver;
    std::vector<uint8_t> save(65536, 0);
    save[30768] = 77;  // gold
    std::FILE* file = std::fopen((driver.folder() + "save0003.dat").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(save.data(), 1, save.size(), file);
    std::fclose(file);
    ASSERT_TRUE(driver.Start());
    EXPECT_EQ(driver.game().mapScene->saveSlots[2].gold, 77);
    EXPECT_EQ(driver.game().mapScene->saveSlots[0].gold, 0);
    EXPECT_TRUE(driver.boxes().empty());  // missing slots are skipped silently
}

TEST(ProgramFiles, QuitWritesTheSettingsThenDirFile) {
    FrameDriver driver;
    ASSERT_TRUE(driver.Start());
    driver.game().system->runtime.musicVolume = 1500;
    // Start needed dir.txt, so it is removed here; finding it later proves that quitting wrote it.
    std::remove((driver.folder() + "dir.txt").c_str());
    Quit(driver);
    EXPECT_EQ(driver.Finish(), 0);
    const std::vector<uint8_t> settings = FileBytes(driver.folder() + "Game.ini");
    ASSERT_EQ(settings.size(), 40u);
    EXPECT_EQ(settings[34], 3);
    EXPECT_TRUE(std::filesystem::exists(driver.folder() + "dir.txt"));
}

TEST(ProgramFiles, SettingsThatCannotBeWrittenEndWithoutDirFile) {
    FrameDriver driver;
    ASSERT_TRUE(driver.Start());
    std::filesystem::remove(driver.folder() + "Game.ini");
    // A folder with the settings file's name makes opening it for writing fail. The exit code is
    // still 0; the failure shows only in the message box.
    std::filesystem::create_directory(driver.folder() + "Game.ini");
    std::remove((driver.folder() + "dir.txt").c_str());
    Quit(driver);
    EXPECT_EQ(driver.Finish(), 0);
    const std::vector<std::string> expected = {"Error|ini書き込みに失敗しました。"};
    EXPECT_EQ(driver.boxes(), expected);
    EXPECT_FALSE(std::filesystem::exists(driver.folder() + "dir.txt"));
}
