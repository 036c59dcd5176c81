// Frame skip through the real main loop: one slow present makes the next frame skip its
// present (the scene still runs) with frame skip on, and nothing is skipped with it off.
#include <gtest/gtest.h>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "support/FrameDriver.h"

namespace {
constexpr size_t kTimingModeByte = 18;
constexpr size_t kFrameSkipByte = 20;
constexpr int kFrames = 12;
}  // namespace

TEST(ProgramLoop, ASlowFrameSkipsExactlyOnePresentOnlyWithFrameSkipOn) {
    struct Case {
        TimingMode mode;
        bool frameSkip;
        uint32_t skipped;
    };
    const Case cases[] = {
        {TimingMode::TimeGetTime, true, 1},        {TimingMode::TimeGetTime, false, 0},
        {TimingMode::PerformanceCounter, true, 1}, {TimingMode::PerformanceCounter, false, 0},
        {TimingMode::Sleep, true, 1},              {TimingMode::Sleep, false, 0},
    };
    for (const auto& c : cases) {
        FrameDriver::Options options;
        options.settings[kTimingModeByte] = static_cast<uint8_t>(c.mode);
        options.settings[kFrameSkipByte] = c.frameSkip ? 1 : 0;
        FrameDriver driver(options);
        ASSERT_TRUE(driver.Start());
        CDx_Gr& gr = *driver.game().graphics;
        const RuntimeState& rt = driver.game().system->runtime;
        ASSERT_EQ(rt.frameSkip != 0, c.frameSkip);
        driver.RunFrames(3);
        const uint32_t presentsBefore = gr.PresentCount();

        gr.SimulateSlowPresent(40);  // the next frame overruns its time by far
        driver.RunFrames(kFrames);
        EXPECT_EQ(gr.PresentCount() - presentsBefore, kFrames - c.skipped)
            << static_cast<int>(c.mode) << (c.frameSkip ? " skip on" : " skip off");
        EXPECT_EQ(driver.program().Pacer().timer.skipNextPresent, 0);
    }
}
