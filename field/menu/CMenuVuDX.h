// CMenuVuDX: the field-menu view. The field frame, the picture card, the field events, the
// battle menu and the title build one on the stack for each use.
#pragma once
#include "field/windows/Menu.h"

class System;
class MapSceneEntity;
class BattleSceneEntity;
class CDx_Gr;
class CXi;
class CXa2;
class GameRandom;
namespace fieldmenu {
struct CursorKeys;
}

// The press and release count of the message on screen.
extern int32_t messagePageStep;

class CMenuVuDX : public Menu {
public:
    // Copies Game's six members.
    CMenuVuDX();
    ~CMenuVuDX() override;

    // The save-slot list's contents, once per frame while its window is fully open: the play
    // time of every slot that has a file, then the labels and the saved parties' faces.
    void DrawSaveSlotPlayTimes();
    // 0 when an existing save file could not be read (the later slots wait for the next
    // frame), else 1.
    int DrawSaveSlotSummaries();

    // The message window: one frame of its phases (a field event calls it every frame from
    // the Opening it sets until Finished or Closed).
    void StepMessageWindow(int messageNumber, int pageCount, int hasChoice, int autoClose);
    // The talk window, its page typed one character a frame, and its next-page marker.
    void DrawTalkWindow();
    // Kind 0 talk, 1 description (descriptionKind 0 item text, 1 magic text); (x, y) offsets
    // the text.
    void TypeMessagePage(int kind, int x, int y, int descriptionKind);
    // Kind 0 under the talk window; 1..3 the description windows' places.
    void DrawNextPageMarker(int kind);
    // The description of the entry under a field-menu or shop cursor.
    void DrawDescriptionWindow(int list, int equipMode, int callKind);
    void ResetMessageText();
    // The player and the talk partner turn toward each other.
    void FaceEachOther();
    // The two-row question window beside the talk window; its row becomes the answer.
    void UpdateYesNoWindow();

    // The field menu: its windows' phases and cursors, then (later in the same field frame,
    // while the command window is present) the confirmed actions, the party upkeep and the
    // drawing. False when a swap's leader sprite or a save file failed; the field frame
    // goes on.
    void HandleFieldMenuInput();
    bool UpdateFieldMenu();
    // Every field frame: a confirmed quit to the title resets the game once the fade is full.
    void FinishQuitToTitle();

    // The shop (Shop*.cpp), every field frame while PlayState.shopOpen is set: its windows'
    // phases, stages and cursors; then the inventory order, a confirmed trade and the
    // drawing.
    void HandleShopInput();
    void UpdateShop();
    // At full fade only: battle and game state back to the title, the map left, and the
    // scene the card (nonzero) or the title, faded in (the card, scene requests, the quit).
    void ResetGame(int toCard);

protected:
    // The field menu's pieces (FieldMenu*.cpp).
    void StepFieldCommandWindow();
    void StepFieldListWindow();
    void StepFieldMemberWindow();
    void MoveFieldMenuCursors();
    void ClearDescriptionText();
    void DrawFieldMenuText();
    void DrawPartyWindowText();
    void ToggleRowOnConfirm();
    bool SwapPartyOrderOnConfirm();
    void DrawStatusScreen();
    void DrawStatusColumn(int column, int character);
    bool SaveOnConfirm();
    void DrawSaveScreen();
    void DrawQuitWindow();
    void UpdateQuitChoice();

    // The items and magic screens (FieldMenuItems*.cpp, FieldMenuMagic*.cpp).
    bool ItemOrMagicListStepped(bool memberChosen) const;
    void StepItemWindows();
    void StepEmptiedEntryWindows();
    void StepMagicTargetWindow();
    void MoveItemAndMagicCursors(const fieldmenu::CursorKeys& keys);
    void DiscardOnConfirm();
    void DrawItemOrMagicListWindows();
    void DrawItemConfirmWindows();
    void UseItemOnConfirm(GameRandom& random);
    void CastMagicOnConfirm(GameRandom& random);
    void DrawTargetMarkers(bool wholeParty);
    void DrawItemsAndMagicText();
    void DrawItemList();
    void DrawMagicList();
    // The equipment screen (FieldMenuEquip*.cpp): the member chosen is present and without
    // Stone; the equipment list window; the slot and list cursors; the change of equipment
    // on Confirm; the windows and bars; the text, numbers and icons.
    bool EquipMemberReady() const;
    void StepEquipmentListWindow();
    void MoveEquipmentCursors();
    void ChangeEquipmentOnConfirm();
    void DrawEquipmentScreen();
    void DrawEquipmentText();
    void DrawEquipmentSlots(int character);
    void DrawEquipmentList(int character);
    // The settings screen (FieldMenuSettings*.cpp): Cancel leaves the list open on the pad
    // rows; the row and value cursors; the values applied and the window drawn every frame;
    // the labels, gauges and value names.
    bool SettingsListHeldOpen() const;
    void MoveSettingsCursors();
    void UpdateSettingsScreen();
    void DrawSettingsText();

    // One character of the page into the text and its glyph slot; false when the page or
    // the block has no room left.
    bool TypeNextCharacter(const char16_t* source, int sourceLength);
    // The page so far; the fifth line break completes it.
    void LayOutPage(int left, int top, bool speakerLine, bool draw);
    // Types the rest of the page at once without drawing it.
    void TypePageSilently(int kind, int descriptionKind);
    // The shown part of the page's text block, or null when its number is out of range.
    const char16_t* PageSource(int kind, int descriptionKind) const;
    bool TalkWindowAtTop() const;

    System* system_ = nullptr;
    MapSceneEntity* mapScene_ = nullptr;
    BattleSceneEntity* battleScene_ = nullptr;
    CDx_Gr* graphics_ = nullptr;
    CXi* input_ = nullptr;
    CXa2* audio_ = nullptr;
};
