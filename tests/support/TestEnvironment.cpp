// The headless settings every test runs with, set before any test starts, so that a test
// run by hand or by CTest behaves the same: offscreen video, message boxes to standard
// error only, and OpenAL's silent output. A value already in the environment is kept.
#include <cstdlib>

namespace {

struct HeadlessEnvironment {
    HeadlessEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("TAVIN_MESSAGEBOX", "stderr", 0);
        setenv("ALSOFT_DRIVERS", "null", 0);
    }
};

const HeadlessEnvironment g_headlessEnvironment;

}  // namespace
