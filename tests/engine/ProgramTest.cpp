/*
 * Runs the whole program under a FrameDriver and checks what start-up, the main loop and the
 * shut-down leave behind. A test calls Start, then RunFrames, and Finish where the exit code
 * matters; the game it looks into is the one in g_game. Posted messages and pressed keys take
 * effect only in frames run after them. ComputeDataRoot is tested without a driver, on a bare
 * RuntimeState.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/CBGVuDX.h"
#include "field/CObjectVuDX.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

namespace {

std::string Text(const char16_t* text) { return platform::ToUtf8(text); }

void Post(platform::MessageKind kind, uintptr_t wParam = 0) {
    platform::PostMessage({kind, wParam, {}});
}

}  // namespace

// Clearing dataFolder leaves the driver's folder without a dir.txt. The start then gives up before
// a game exists, and exit code 0 marks that as a normal end.
TEST(ProgramStartUp, WithoutDirFileEndsQuietlyWithCodeZero) {
    FrameDriver::Options options;
    options.dataFolder.clear();
    FrameDriver driver(options);
    EXPECT_FALSE(driver.Start());
    EXPECT_EQ(driver.Finish(), 0);
    EXPECT_TRUE(driver.boxes().empty());
    EXPECT_EQ(g_game, nullptr);
}

TEST(ProgramStartUp, DirFileTextAndItsMark) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::string folder;
    };
    std::string longName(100, 'a');
    // The first two bytes are dropped whether or not they are the mark: without it the two bytes
    // of the letter d go, and "ata\" is left.
    const Case cases[] = {
        {Utf16Bytes("data\\"), "data\\"},
        {Utf16Bytes("data\\", false), "ata\\"},  // no mark: the first character is lost
        {Utf16Bytes("data\\\r\n"), "data\\\r\n"},  // a line end becomes part of the name
        {Utf16Bytes(longName), std::string(80, 'a')},  // at most 80 characters
        {{0xFF, 0xFE, 0x41}, ""},                      // an odd byte is no character
    };
    for (const auto& c : cases) {
        FrameDriver::Options options;
        options.dataFolder.clear();
        FrameDriver driver(options);
        // Written once the driver has its folder and before Start reads it; the temporary stream
        // closes with the statement, so the file is complete by then. Binary mode keeps line ends
        // as given on every platform.
        std::ofstream(driver.folder() + "dir.txt", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        driver.Start();  // these folders hold no data: the start ends at its loading
        // Start's result is ignored because the load fails here, but the game must exist all the
        // same: the folder text is read from it.
        ASSERT_NE(g_game, nullptr);
        EXPECT_EQ(Text(g_game->system->dataFolder), c.folder);
        EXPECT_EQ(Text(g_game->system->runtime.dirText), c.folder);
    }
}

TEST(ProgramStartUp, DataRootIsRelativeToTheProgramFolderOrAbsolute) {
    struct Case {
        int relative;
        std::u16string dirText;
        std::string root;
    };
    // With relative 1 the program folder goes in front of the text; with 0 the text is the root as
    // it stands. In the last case 13 characters of folder and 510 of text make 523, and the root
    // comes out empty, not cut short.
    const Case cases[] = {
        {1, u"data\\", "\\games\\tavin\\data\\"},
        {0, u"data\\", "data\\"},
        {0, u"\\srv\\tavin\\data\\", "\\srv\\tavin\\data\\"},
        {1, std::u16string(510, u'x'), ""},  // too long to append: no data root
    };
    for (const auto& c : cases) {
        RuntimeState rt{};
        rt.dataFolderRelative = c.relative;
        platform::CopyText(rt.programFolder, kPathCapacity, u"\\games\\tavin\\");
        platform::CopyText(rt.dirText, kPathCapacity, c.dirText);
        ComputeDataRoot(rt);
        EXPECT_EQ(Text(rt.dataRoot), c.root);
    }
}

TEST(ProgramQuit, EscClosesTheWindowAndRewritesDirFile) {
    FrameDriver driver;
    ASSERT_TRUE(driver.Start());
    // With the start's own dir.txt gone, a file found at the end can only have been written by the
    // program on its way out.
    std::remove((driver.folder() + "dir.txt").c_str());
    Post(platform::MessageKind::Command, platform::kCommandClose);
    // Command -> close -> destroy posts quit -> the loop ends: one message per frame.
    EXPECT_EQ(driver.RunFrames(10), 2);
    EXPECT_EQ(driver.program().End(), LoopEnd::Quit);
    const std::vector<uint8_t> expected = Utf16Bytes(
        platform::ToUtf8(platform::GamePathFromHost(TAVIN_GAME_DIR "/data/")));
    EXPECT_EQ(driver.Finish(), 0);
    std::ifstream in(driver.folder() + "dir.txt", std::ios::binary);
    std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, expected);
}

TEST(ProgramLoop, AltEnterFlipsOnlyTheStoredFullScreenFlag) {
    FrameDriver driver;
    ASSERT_TRUE(driver.Start());
    Post(platform::MessageKind::Command, platform::kCommandToggleFullScreen);
    driver.RunFrames(1);
    EXPECT_EQ(g_game->system->screen.fullScreen, 1);
    Post(platform::MessageKind::Command, platform::kCommandToggleFullScreen);
    driver.RunFrames(1);
    EXPECT_EQ(g_game->system->screen.fullScreen, 0);
}

// Headless runs draw only the frames they read back: that frame must come out as it does when
// every frame before it was drawn too, and the undrawn ones still count as presented. The
// field of a new game is compared (its animation counters can be reset between runs).
TEST(ProgramLoop, AFrameReadBackIsTheSameWhetherOrNotTheFramesBeforeItWereDrawn) {
    struct Run {
        std::vector<uint8_t> rgba;
        uint32_t presents;
    };
    const auto run = [](bool drawEveryFrame) {
        // These statics outlive a driver. Without the resets the second run would go on from the
        // counters and walk states of the first, and the pictures could differ for that reason
        // alone.
        CReSur::ResetForTest();
        CBGVuDX::ResetAnimationCounters();
        CObjectVuDX::ClearWalkStates();
        CObjectVuDX::sharedWalkCounter = 0;
        FrameDriver::Options options;
        options.drawEveryFrame = drawEveryFrame;
        FrameDriver driver(options);
        EXPECT_TRUE(driver.Start());
        PlayState& play = *g_game->mapScene->GetPlayState();
        EXPECT_TRUE(driver.RunUntil([&] { return play.textureLoadPending == 0; }, 400));
        driver.RunFrames(30);
        driver.Press('Z', 3);
        EXPECT_TRUE(driver.RunUntil([&] { return play.currentScene == SceneId::Field; }, 600));
        EXPECT_TRUE(driver.RunUntil([&] { return play.fadeLevel == 0; }, 600));
        driver.RunFrames(20);
        CDx_Gr& graphics = *g_game->graphics;
        graphics.RequestCapture();
        driver.RunFrames(1);
        Run result{{}, graphics.PresentCount()};
        int width = 0, height = 0;
        EXPECT_TRUE(graphics.CapturedFrame(result.rgba, width, height));
        return result;
    };
    // The driver is local to the lambda, so the first game is gone before the second one starts.
    const Run drawn = run(true);
    const Run undrawn = run(false);
    EXPECT_EQ(undrawn.presents, drawn.presents);
    ASSERT_EQ(undrawn.rgba.size(), drawn.rgba.size());
    EXPECT_TRUE(undrawn.rgba == drawn.rgba) << "the captured field frames differ";
    const auto lit =
        std::count_if(undrawn.rgba.begin(), undrawn.rgba.end(), [](uint8_t v) { return v > 40; });
    EXPECT_GT(lit, 100000) << "the field is on screen, not a black frame";
}

TEST(ProgramLoop, PlayTimeCountsInactiveFramesButNeverTheTitle) {
    FrameDriver driver;
    ASSERT_TRUE(driver.Start());
    PlayState& play = *g_game->mapScene->GetPlayState();
    RuntimeState& rt = g_game->system->runtime;
    // The scene is set by hand because it decides whether a frame counts: 5 title frames add
    // nothing, 5 field frames make 5, and 4 more after the window is deactivated make 9.
    play.currentScene = SceneId::Title;
    driver.RunFrames(5);
    EXPECT_EQ(rt.playFramesLow, 0u);
    play.currentScene = SceneId::Field;
    driver.RunFrames(5);
    EXPECT_EQ(rt.playFramesLow, 5u);
    Post(platform::MessageKind::Activate, 0);
    driver.RunFrames(4);
    EXPECT_EQ(rt.windowActive, 0);
    EXPECT_EQ(rt.playFramesLow, 9u);
}

TEST(ProgramStartUp, ASecondCopyEndsWhileTheFirstHasItsWindow) {
    FrameDriver driver;
    ASSERT_TRUE(driver.Start());
    // A second lock in the same process stands for the second copy. It can't be taken while the
    // program holds the first, yet it can ask whether that copy's window exists.
    platform::InstanceLock second;
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(second.OtherHasWindow());
    // Once the first copy's window is gone, a new copy goes on.
    Post(platform::MessageKind::Close);
    driver.RunFrames(1);
    EXPECT_FALSE(second.OtherHasWindow());
}

TEST(ProgramStartUp, ADirFileThatIsAFolderEndsQuietly) {
    FrameDriver::Options options;
    options.dataFolder.clear();
    FrameDriver driver(options);
    // The name exists but can't be read as a file, and the result must be the same as for a
    // missing dir.txt.
    std::filesystem::create_directory(driver.folder() + "dir.txt");
    EXPECT_FALSE(driver.Start());
    EXPECT_EQ(driver.Finish(), 0);
    EXPECT_TRUE(driver.boxes().empty());
}
