// The sample data builder: reads the readable sources under content/ and writes the
// game's runtime folder: "dir.txt", "Game.ini" and the data folder in every format the
// game reads. The output depends on the sources alone, so every run writes the same bytes.
//
//   tavin_databuilder <content folder> <game folder> <test data folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/databuilder/Maps.h"
#include "tools/databuilder/Output.h"
#include "tools/databuilder/Saves.h"
#include "tools/databuilder/Tables.h"
#ifdef TAVIN_HAVE_MEDIA
#include "tools/databuilder/media/Media.h"
#endif

namespace databuilder {
namespace {

namespace fs = std::filesystem;

// "dir.txt": the mark and the data folder's name, no line end, no terminator.
void WriteDirFile(const fs::path& gameDir) {
    if (fs::exists(gameDir / "dir.txt")) return;  // the game rewrites it; keep the player's
    WriteGameFile(gameDir, "dir.txt", Utf16File(u"data\\"));
}

// "Game.ini": the built-in defaults, but with music and effects audible.
void WriteSettings(const fs::path& gameDir) {
    if (fs::exists(gameDir / "Game.ini")) return;  // the player's settings stay as they are
    constexpr int kMusicStep = 10, kEffectStep = 12;  // of 20
    Bytes ini(40);
    const int defaults[24] = {0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0,
                              0, 1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1};
    for (int i = 0; i < 24; ++i) ini.Put8(i, defaults[i]);
    ini.PutFloat(5, 1e-6f);
    // Pad buttons A, B, X, Y as Z, X, A, S (a zeroed map puts all four on pad A).
    for (int i = 0; i < 4; ++i) ini.Put8(24 + i, i);
    ini.Put8(34, kMusicStep);
    ini.Put8(35, kEffectStep);
    WriteGameFile(gameDir, "Game.ini", ini);
}

void BuildMediaHalf(const fs::path& dataDir) {
#ifdef TAVIN_HAVE_MEDIA
    std::string error;
    if (!BuildMedia(dataDir.string(), error)) throw BuildError("media: " + error);
    // The map texture lists (the opening scenario's comes with the media itself).
    for (int number : MapNumbers()) {
        if (!WriteMapTextureList(dataDir.string(), number, error)) {
            throw BuildError("media: " + error);
        }
    }
#else
    (void)dataDir;
    std::fprintf(stderr, "tavin_databuilder: built without pictures and sounds\n");
#endif
}

}  // namespace
}  // namespace databuilder

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <content folder> <game folder> <test data folder>\n",
                     argv[0]);
        return 2;
    }
    try {
        fs::path content = argv[1], gameDir = argv[2], testData = argv[3];
        fs::path dataDir = gameDir / "data";
        databuilder::WriteDirFile(gameDir);
        databuilder::WriteSettings(gameDir);
        databuilder::BuildTables(content, dataDir);
        databuilder::BuildMaps(content, dataDir);
        databuilder::BuildMediaHalf(dataDir);
        databuilder::BuildSaves(testData / "saves");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavin_databuilder: %s\n", error.what());
        return 1;
    }
    return 0;
}
