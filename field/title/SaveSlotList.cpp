// CMenuVuDX, the save-slot list's contents: play times, slot labels and the saved parties' faces.
#include <cstdio>
#include <string>

#include "engine/System.h"
#include "engine/render/TextureSlot.h"
#include "field/menu/CMenuVuDX.h"
#include "field/windows/SpriteDraw.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kFirstSlotLabel = 76;
// Play time is counted at 60 frames a second: 60 * 60 * 60 frames make an hour.
constexpr uint32_t kFramesPerHour = 216000;
constexpr uint32_t kFramesPerMinute = 3600;
// The length of "%4d:%2d:%2d": four, two and two digits with two colons.
constexpr int kPlayTimeCharacters = 10;

// The left of the text in a slot's window, by its column.
int SlotTextX(int column) { return column == 0 ? 314 : 754; }

std::u16string SavePath(const System& system, int slot) {
    return std::u16string(system.runtime.programFolder) + SaveFileName(slot);
}

}  // namespace

void CMenuVuDX::DrawSaveSlotPlayTimes() {
    CLoadFile files(system_, mapScene_);
    for (int s = 0; s < kSaveSlotCount; ++s) {
        if (!files.FileExists(SavePath(*system_, s))) continue;
        const SaveSlotImage& image = mapScene_->saveSlots[s];
        uint32_t low = image.playFramesLow;
        // For example, 230000 frames give 1 hour with 14000 left, then 3 minutes with 3200 left,
        // then 53 seconds.
        int hours = static_cast<int>(low / kFramesPerHour);
        int minutes = static_cast<int>(low % kFramesPerHour / kFramesPerMinute);
        int seconds = static_cast<int>(low % kFramesPerHour % kFramesPerMinute / 60);
        // A count that has run over into the high word is shown as the fixed maximum instead of
        // being divided.
        if (image.playFramesHigh != 0) {
            hours = 9999;
            minutes = 59;
            seconds = 59;
        }
        char text[32];
        std::snprintf(text, sizeof(text), "%4d:%2d:%2d", hours, minutes, seconds);
        DrawAsciiText(text, kPlayTimeCharacters, SlotTextX(s % 2), 90 * (s / 2) + 60);
    }
}

int CMenuVuDX::DrawSaveSlotSummaries() {
    const DataTables& d = mapScene_->dataTables;
    for (int w = kFirstSlotLabel; w < kFirstSlotLabel + kSaveSlotCount; ++w) {
        const int length = d.systemWordLengths[w];
        if (length <= 0) continue;
        // The first label's number is even, so w % 2 is also the slot's column: word 79 is slot 3,
        // in column 1 and row 1, drawn at y 94.
        DrawGlyphText(d.systemWords[w], length, SlotTextX(w % 2),
                      90 * ((w - kFirstSlotLabel) / 2) + 4);
    }

    CLoadFile files(system_, mapScene_);
    const PlayState& play = mapScene_->playState;
    for (int s = 0; s < kSaveSlotCount; ++s) {
        const std::u16string path = SavePath(*system_, s);
        if (!files.FileExists(path)) continue;
        // A file that cannot be read ends the drawing here. The labels are already on screen, but
        // this slot's faces and those after it are left out.
        if (!files.ReadSaveFile(path, s)) return 0;
        const SaveSlotImage& image = mapScene_->saveSlots[s];
        for (int k = 0; k < play.partySize && k < kPartySlots; ++k) {
            const int c = image.partyMembers[k];
            // A skipped member leaves its place empty; the later faces do not move up.
            if (c < 0 || c >= kCharacterCount || image.absentFlags[c] != 0) continue;
            // The sheet holds eight faces to a row, each 32 by 80: character 10 is taken from (64,
            // 80).
            DrawQuad(TextureSlot::Faces, 440 * (s % 2) + 496 + 48 * k, 90 * (s / 2) + 4, 32, 80,
                     (c % 8) * 32, (c / 8) * 80, 32, 80);
        }
    }
    return 1;
}
