// The builder stops on bad sources with the file and line, instead of writing data the
// game would draw wrongly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The builder as this build tree places it.
fs::path Builder() {
    return fs::path(TAVIN_GAME_DIR).parent_path() / "tools" / "databuilder" / "tavin_databuilder";
}

TEST(DataBuilder, RefusesTextTheGameCannotDraw) {
    if (!fs::exists(Builder())) GTEST_SKIP() << "no builder in this build";
    TempFolder out;
    fs::path content = fs::path(TAVIN_SOURCE_DIR) / "tests" / "data" / "refused";
    std::string command = "\"" + Builder().string() + "\" \"" + content.string() + "\" \"" +
                          out.path() + "game\" \"" + out.path() + "saves\" 2> \"" + out.path() +
                          "errors.txt\"";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream errors(out.path() + "errors.txt");
    std::stringstream text;
    text << errors.rdbuf();
    EXPECT_NE(text.str().find("system_words.tsv:2: character U+2026 cannot be drawn"),
              std::string::npos)
        << text.str();
}

}  // namespace
