// CMenuVuDX, the message window: its phases, the typing of a page one character a frame, the
// next-page marker and the talkers turning toward each other.
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CFontDX.h"
#include "engine/render/GlyphCell.h"
#include "engine/render/TextureSlot.h"
#include "field/menu/CMenuVuDX.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

// Position within a talk, two steps to a page. An even step waits for a key on a finished page; an
// odd one means the next page is being typed or the key is still down. With three pages the last
// is reached at step 4: 0, press, 1, release, 2, press, 3, release, 4.
int32_t messagePageStep = 0;

namespace {

constexpr int kWindowHeight = 144;
constexpr int kGlyph = 25;
constexpr int kLeadingCharacters = 6;  // a block's first characters are not shown
constexpr int kBlockLength = 800;
constexpr int kPageLines = 5;
constexpr uint32_t kSpeakerColour = 0xFF00FFFF;
constexpr int kMarkerWord = 12;

constexpr int kConfirm = 1;
constexpr int kConfirmOrCancel = 3;

using window::Phase;

struct GlyphFont {
    int height, width, face;
};

GlyphFont FontForChoice(int fontChoice) {
    if (fontChoice == 0) return {34, 22, 0};
    if (fontChoice == 1) return {28, 11, 1};
    return {20, 10, 0};
}

}  // namespace

// Starts a page over. The old characters stay in messageText, but LayOutPage reads only up to
// shownCount, and each slot is overwritten before the count reaches it.
void CMenuVuDX::ResetMessageText() {
    MessageTextState& t = mapScene_->dataTables.messageTextState;
    t.shownCount = 0;
    t.pageComplete = 0;
    t.reserved2 = 0;
    t.reserved9 = 0;
}

// Steps the talk window by one frame. A talk begins when messagePhase is set to Opening elsewhere;
// Closed falls to the default and does nothing. The typing itself is done by DrawTalkWindow, and
// pageComplete is how it reports back here.
void CMenuVuDX::StepMessageWindow(int messageNumber, int pageCount, int hasChoice, int autoClose) {
    MenuState& m = mapScene_->menuState;
    MessageTextState& t = mapScene_->dataTables.messageTextState;
    const int b = system_->input.buttonBits;
    const auto lastPage = [&] { return messagePageStep >= 2 * pageCount - 2; };
    bool finished = false;

    switch (m.messagePhase) {
        case Phase(WindowPhase::Opening):
            t.talkInProgress = 1;
            // Keeps the menu and the shop from opening during a talk; both are set back to 0 when
            // the talk finishes.
            m.menuPhase = m.shopPhase = Phase(WindowPhase::Blocked);
            ResetMessageText();
            t.talkTextNumber = messageNumber;
            t.pagesLeft = pageCount;
            messagePageStep = 0;
            StepWindowOpening(m.messagePhase, m.menuOpen);
            FaceEachOther();
            break;
        case Phase(WindowPhase::Opened):
            if ((b & kConfirm) == 0) m.messagePhase = Phase(WindowPhase::Active);
            break;
        case Phase(WindowPhase::Active):
            if ((b & kConfirmOrCancel) == 0) {
                // The odd step ends only with the page complete and the keys up, so one long press
                // cannot run through several pages.
                if (messagePageStep % 2 == 1 && t.pageComplete == 1) ++messagePageStep;
                break;
            }
            if (messagePageStep % 2 == 0 && !lastPage() && t.pageComplete == 1) {
                ++t.talkTextNumber;
                --t.pagesLeft;
                ++messagePageStep;
                // This also clears pageComplete, so the press that turned the page fails both
                // closing tests below.
                ResetMessageText();
            }
            if (lastPage() && t.pageComplete == 1 && autoClose == 0) {
                // With a choice, the talk stays open until the choice window's phase lies between
                // Active and Finished.
                const bool answered = m.subPhase >= Phase(WindowPhase::Active) &&
                                      m.subPhase <= Phase(WindowPhase::Finished);
                if (hasChoice != 1 || answered) m.messagePhase = Phase(WindowPhase::Closing);
            }
            if (lastPage() && t.pageComplete == 1 && autoClose == 1 && hasChoice == 0) {
                m.messagePhase = Phase(WindowPhase::Closing);
                m.menuPhase = 0;
                t.talkInProgress = 0;
                // Skips the closing animation: the window drops to size 0 and the clean-up after
                // the switch runs in this same frame.
                m.menuOpen = 0;
                finished = true;
            }
            break;
        case Phase(WindowPhase::Closing):
            if (StepWindowClosing(m.messagePhase, m.menuOpen)) {
                t.talkInProgress = 0;
                m.menuPhase = 0;
                finished = true;
            }
            break;
        case Phase(WindowPhase::Finished):
            if ((b & kConfirmOrCancel) == 0 && autoClose == 0) {
                m.messagePhase = Phase(WindowPhase::Closed);
                // One texture was made for each character slot, so every slot is released, however
                // short the last page was.
                for (int k = 0; k < kMessageTextCapacity; ++k) {
                    graphics_->ReleaseTexture(TextureSlot::MessageGlyphs + k);
                }
            }
            break;
        default:
            break;
    }
    if (!finished) return;
    m.shopPhase = 0;
    m.commandCursor = 0;
    // The two numbers are made to differ on purpose. Talks and descriptions share the typed text,
    // so the next DrawDescriptionWindow must see a change and start its text again.
    t.descriptionTextNumber = 1;
    t.shownDescriptionNumber = 0;
    messagePageStep = 0;
    ResetMessageText();
}

// The window moves to the top when the leader stands low enough to be hidden by it. In a view 720
// high the limit is 576, so a leader at 600 sends it up.
bool CMenuVuDX::TalkWindowAtTop() const {
    const int viewHeight = system_->screen.viewHeight;
    return viewHeight - kWindowHeight < mapScene_->fieldObjects[0].screenY;
}

// Returns the text after the block's hidden first characters, or null for a number outside its
// table, which TypeNextCharacter treats as the end of the page.
const char16_t* CMenuVuDX::PageSource(int kind, int descriptionKind) const {
    const DataTables& d = mapScene_->dataTables;
    const MessageTextState& t = d.messageTextState;
    const auto pick = [](const TextBlock* blocks, int count, int n) -> const char16_t* {
        return n >= 0 && n < count ? blocks[n].text + kLeadingCharacters : nullptr;
    };
    if (kind == 0) return pick(d.talkTexts, kTalkTextBlocks, t.talkTextNumber);
    if (descriptionKind == 0) return pick(d.itemTexts, kItemTextBlocks, t.descriptionTextNumber);
    return pick(d.magicTexts, kMagicTextBlocks, t.descriptionTextNumber);
}

// Copies the character at shownCount and renders it into that slot's own texture. It does not
// advance the count: callers do so after LayOutPage, which must still see the new character as the
// last one.
bool CMenuVuDX::TypeNextCharacter(const char16_t* source, int sourceLength) {
    DataTables& d = mapScene_->dataTables;
    const int k = d.messageTextState.shownCount;
    // A block without its five line breaks ends at its last character or the last slot.
    if (source == nullptr || k < 0 || k >= kMessageTextCapacity || k >= sourceLength) {
        return false;
    }
    d.messageText[k] = source[k];
    const GlyphFont f = FontForChoice(system_->runtime.fontChoice);
    CFontDX().RenderGlyph(TextureSlot::MessageGlyphs + k, &d.messageText[k], f.height, f.width,
                          f.face);
    return true;
}

// Walks the typed characters to find their columns and lines, and marks the page complete at its
// fifth line break. Silent typing needs the same walk for that mark alone, hence the draw switch.
void CMenuVuDX::LayOutPage(int left, int top, bool speakerLine, bool draw) {
    DataTables& d = mapScene_->dataTables;
    MessageTextState& t = d.messageTextState;
    // While typing, shownCount is the index of the newest character, not a total, so the loop
    // includes it.
    const int last = t.shownCount < kMessageTextCapacity ? t.shownCount : kMessageTextCapacity - 1;
    int column = 0;
    int line = 0;
    for (int k = 0; k <= last; ++k) {
        if (draw) {
            const uint32_t colour = speakerLine && line == 0 ? kSpeakerColour : kOpaqueWhite;
            DrawQuad(TextureSlot::MessageGlyphs + k, left + kGlyph * column, top + kGlyph * line,
                     kGlyph, kGlyph, 0, 0, kGlyph, kGlyph, colour);
        }
        ++column;
        // A line ends on the pair of carriage return and line feed; a line feed alone does not
        // break it.
        if (k > 0 && d.messageText[k] == u'\n' && d.messageText[k - 1] == u'\r') {
            column = 0;
            if (++line == kPageLines) t.pageComplete = 1;
        }
    }
}

void CMenuVuDX::TypeMessagePage(int kind, int x, int y, int descriptionKind) {
    MessageTextState& t = mapScene_->dataTables.messageTextState;
    // Only the talk window moves between top and bottom. Descriptions use the y they are given.
    const int top = kind != 0 || TalkWindowAtTop() ? 0 : system_->screen.viewHeight - kWindowHeight;
    const char16_t* source = PageSource(kind, descriptionKind);
    if (t.pageComplete == 0 && !TypeNextCharacter(source, kBlockLength - kLeadingCharacters)) {
        t.pageComplete = 1;  // nothing more to type: the page ends here
        // Typing failed at this index, so no glyph was made for it. After 40 characters, slots 0
        // to 39 are filled and the count goes from 40 back to 39.
        if (t.shownCount > 0) --t.shownCount;
    }
    LayOutPage(x + 36, top + y + 6, kind == 0, true);
    // Once the page is complete the count stands still, and later frames redraw the same
    // characters.
    if (t.pageComplete == 0) {
        ++t.shownCount;
    } else {
        t.retypeWholePage = 0;
    }
}

void CMenuVuDX::TypePageSilently(int kind, int descriptionKind) {
    // The whole page at once: typed without drawing (the caller draws it once), so the
    // batch holds one copy of it rather than one per character.
    MessageTextState& t = mapScene_->dataTables.messageTextState;
    const char16_t* source = PageSource(kind, descriptionKind);
    // Ends at the fifth line break or when the source runs out. The count rises on every other
    // pass, so the capacity check in TypeNextCharacter bounds the loop.
    while (t.pageComplete == 0) {
        if (!TypeNextCharacter(source, kBlockLength - kLeadingCharacters)) {
            t.pageComplete = 1;
            if (t.shownCount > 0) --t.shownCount;
            return;
        }
        LayOutPage(0, 0, false, false);
        if (t.pageComplete == 0) ++t.shownCount;
    }
}

void CMenuVuDX::DrawTalkWindow() {
    MenuState& m = mapScene_->menuState;
    MessageTextState& t = mapScene_->dataTables.messageTextState;
    const ScreenSettings& screen = system_->screen;
    const int y = TalkWindowAtTop() ? 0 : screen.viewHeight - kWindowHeight;
    OpenStyledWindowFromCentre(16, y, screen.viewWidth, kWindowHeight, &m.menuOpen);
    if (m.menuOpen < 8) return;
    if (t.retypeWholePage == 1) {
        ResetMessageText();
        TypePageSilently(0, 0);
    }
    TypeMessagePage(0, 0, 0, 0);
    if (t.pageComplete == 1) DrawNextPageMarker(0);
}

void CMenuVuDX::DrawNextPageMarker(int kind) {
    MessageTextState& t = mapScene_->dataTables.messageTextState;
    const DataTables& d = mapScene_->dataTables;
    const int m = t.markerBlink;
    t.markerBlink = (m + 1) % 48;
    // The marker shows for 30 frames of every 48. The test uses the stepped counter and the bob
    // uses the old one: m from 0 to 28 lowers it by 0 to 4, and m 47 by 1.
    if (t.markerBlink >= 30) return;
    const int bob = m < 30 ? m / 6 : 8 - m / 6;
    const int viewWidth = system_->screen.viewWidth;
    const int viewHeight = system_->screen.viewHeight;
    int x = 1150;
    int y = bob + 50;
    if (kind == 0) {
        x = viewWidth / 2 + 16;
        y = TalkWindowAtTop() ? bob + 130 : bob + viewHeight - 14;
    } else if (kind == 2) {
        x = 1039;
        y = bob + 90;
    } else if (kind == 3) {
        y = bob + 290;
    }
    int length = d.systemWordLengths[kMarkerWord];
    // A length outside the word's width draws no marker rather than reading past the word.
    if (length < 0 || length > kSystemWordWidth) length = 0;
    for (int i = 0; i < length; ++i) {
        GlyphCell cell{};
        cell.character = d.systemWords[kMarkerWord][i];
        GlyphCellFromChar(&cell);
        DrawQuad(cell.textureSlot, x, y, kGlyph, 12, cell.srcX, cell.srcY, kGlyph, kGlyph);
    }
}

void CMenuVuDX::FaceEachOther() {
    MapSceneEntity& scene = *mapScene_;
    const int partner = scene.dataTables.messageTextState.touchedObject;
    // Object 0 is the player, so 0 and below mean there is nobody to turn to.
    if (partner <= 0 || partner >= kFieldObjectCount) return;
    FieldObject& p = scene.fieldObjects[0];
    FieldObject& o = scene.fieldObjects[partner];
    const int dx = (o.worldX > p.worldX) - (o.worldX < p.worldX);
    const int dy = (o.worldY > p.worldY) - (o.worldY < p.worldY);
    // On the same spot there is no direction to take, so both keep their facing.
    if (dx == 0 && dy == 0) return;
    // By (dx + 1) and (dy + 1): the player's facing toward the partner.
    static constexpr FacingCode kToward[3][3] = {
        {FacingCode::UpLeft, FacingCode::Left, FacingCode::DownLeft},
        {FacingCode::Up, FacingCode::Up, FacingCode::Down},
        {FacingCode::UpRight, FacingCode::Right, FacingCode::DownRight},
    };
    p.facing = static_cast<int32_t>(kToward[dx + 1][dy + 1]);
    int storyPhase = scene.playState.storyPhase;
    if (storyPhase < 0 || storyPhase >= kStoryPhases) storyPhase = 0;
    // The partner gets the opposite direction by negating both signs. If it stands to the right,
    // dx is 1 and dy 0: the player takes [2][1], Right, and the partner [0][1], Left. Objects
    // without the mark keep their facing.
    if (o.phases[storyPhase].turnToTalker == 1) {
        o.facing = static_cast<int32_t>(kToward[1 - dx][1 - dy]);
    }
}
