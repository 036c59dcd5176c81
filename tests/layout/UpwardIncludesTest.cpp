// The game's folders stand in layers, platform/ < state/ < engine/ < field/ < battle/: a file
// includes from its own layer or below. The few includes that reach up are listed here with
// their reason (the same reason stands beside each one); a new one fails until it is listed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kLayers[] = {"platform", "state", "engine", "field", "battle"};

// "file -> included file".
const std::set<std::string> kAllowed = {
    // The settings file is the raw image of the settings record that System owns, and its
    // reading derives System's live screen and input settings.
    "state/SettingsFile.cpp -> engine/System.h",
    // A save carries the play time kept in System's run-time record.
    "state/SaveFile.cpp -> engine/System.h",
    // CLoadFile reads and writes the data folder's dir file, and its default constructor
    // takes System and the game-state record from the one Game.
    "state/CLoadFile.cpp -> engine/DirFile.h",
    "state/CLoadFile.cpp -> engine/Game.h",
    // Game creates the battle record at start-up and keeps it for the whole run.
    "engine/Game.cpp -> battle/BattleSceneEntity.h",
    // Resetting a finished or abandoned game clears the battle record.
    "field/card/CardFrame.cpp -> battle/BattleSceneEntity.h",
};

int LayerOf(const std::string& path) {
    for (int i = 0; i < static_cast<int>(std::size(kLayers)); ++i) {
        if (path.rfind(std::string(kLayers[i]) + "/", 0) == 0) return i;
    }
    return -1;
}

std::set<std::string> UpwardIncludes() {
    const fs::path root(TAVIN_SOURCE_DIR);
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::set<std::string> found;
    for (const char* layer : kLayers) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::smatch m;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, m, include)) continue;
                if (LayerOf(m[1]) > LayerOf(file)) found.insert(file + " -> " + m[1].str());
            }
        }
    }
    return found;
}

}  // namespace

TEST(UpwardIncludes, OnlyTheListedOnesReachUp) {
    const std::set<std::string> found = UpwardIncludes();
    for (const std::string& f : found) EXPECT_TRUE(kAllowed.count(f)) << "not allowed: " << f;
    // A listed one that is gone comes off the list, so that the list stays the truth.
    for (const std::string& a : kAllowed) EXPECT_TRUE(found.count(a)) << "no longer there: " << a;
}
