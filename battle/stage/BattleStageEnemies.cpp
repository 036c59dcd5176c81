// CObjectVuDXBtl30: the enemies' side of the stage: shadows, foes drawn as armed fighters or
// as monsters from their formation's sheet, target marks and the hit overlay of an attack.
#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/stage/BattleStageKinds.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"
#include "state/MapSceneEntity.h"

namespace {

// The texture that both DrawFighterFoe and DrawActingEnemy cut their 80-texel-high cells from.
constexpr int32_t kFighterFoes = 301;

// The clamp keeps loops over the foes inside the enemies array, whatever count the play state
// holds.
int EnemyCount(const PlayState& play) {
    return std::clamp<int32_t>(play.enemySlotCount, 0, kEnemySlots);
}

// Sizes in texels, tripled when drawn; v is the row of the shadow's cell on the sheet, and yOffset
// the drop from the foe's top edge.
struct ShadowShape {
    int32_t w, h, v, yOffset;
};

// Tall and Large differ from Small and Wide by 80 in yOffset alone, the extra height of their
// cells, so the shadow stays at the feet.
ShadowShape ShadowOf(int32_t sizeClass) {
    switch (static_cast<MonsterSizeClass>(sizeClass)) {
        case MonsterSizeClass::Small:
            return {64, 16, 32, 64};
        case MonsterSizeClass::Wide:
            return {128, 32, 80, 56};
        case MonsterSizeClass::Tall:
            return {64, 16, 32, 144};
        case MonsterSizeClass::Large:
            return {128, 32, 80, 136};
    }
    // A size outside the four classes yields a quad without width or height.
    return {0, 0, 0, 0};
}

// The caller supplies x because it depends on the width of the foe's cell; y is 48 below the foe's
// top for every size.
SpriteRecord FoeMark(const EnemyBattler& foe, int32_t x, uint32_t colour) {
    SpriteRecord s =
        StageSprite(TextureSlot::UiCells, x, foe.screenY + 48, 48, 48, 64, 0, 16, 16, colour);
    s.pivotX = 48, s.pivotY = 24;
    return s;
}

}  // namespace

// Runs over the whole array, not just EnemyCount slots. DrawFoeActor reads the weapon cells stored
// here, so they must be refreshed after weaponItem changes and before it draws.
void CObjectVuDXBtl30::SetEnemyWeaponCells() {
    const ItemRecord* items = mapScene_->GetDataTables()->items;
    for (EnemyBattler& foe : battleScene_->enemies) {
        const WeaponCells c = WeaponCellsOf(items, foe.weaponItem);
        foe.weaponQuadrant = c.weaponQuadrant;
        foe.weaponColumn = c.weaponColumn, foe.weaponRow = c.weaponRow;
        foe.hitQuadrant = c.hitQuadrant;
        foe.hitColumn = c.hitColumn, foe.hitRow = c.hitRow;
    }
}

// The colour is made unsigned before it is halved: opaque white is -1 as int32_t, and -1 / 2 would
// give 0 instead of 0x7FFFFFFF. Dead foes need no test, as StepTurnEnd sets dead once their alpha
// is 0.
void CObjectVuDXBtl30::DrawEnemyShadows() {
    const PlayState& play = *mapScene_->GetPlayState();
    for (int j = 0; j < EnemyCount(play); ++j) {
        const EnemyBattler& foe = battleScene_->enemies[j];
        const ShadowShape s = ShadowOf(SizeClassOf(j));
        // Half the colour: a fading foe's shadow fades with it.
        SubmitSprite(StageSprite(TextureSlot::UiCells, foe.screenX,
                                 foe.screenY + 3 * s.yOffset + 12, 3 * s.w, 3 * s.h, 0, s.v, s.w,
                                 s.h, static_cast<uint32_t>(foe.colour) / 2));
    }
}

void CObjectVuDXBtl30::DrawFighterFoe(int j, bool withMark) {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    const EnemyBattler& foe = b.enemies[j];
    // The cell tables are indexed by battler here, with the foes after the party: with three
    // members, foe 0 reads entry 3.
    const int bi = play.partySize + j;
    if (foe.emptySlot || bi < 0 || bi >= kBattlerCount) return;
    // A 32-texel cell is 96 wide on screen instead of 192, so it moves right by 48 to stay
    // centred. A dead foe's cell is 16 texels wider; the products rely on dead being 0 or 1.
    const int32_t w = b.cellWidth[bi];
    SpriteRecord s = StageSprite(kFighterFoes, (w == 32 ? 48 : 0) + foe.screenX, foe.screenY,
                                 3 * w + 48 * foe.dead, 240, b.cellU[bi], b.cellV[bi],
                                 w + 16 * foe.dead, 80, static_cast<uint32_t>(foe.colour));
    s.flip = foe.flip;
    s.pivotX = 96, s.pivotY = 120;
    SubmitSprite(s);
    if (withMark && mapScene_->GetMenuState()->menuOpen > 7 && play.cursorMarksShown &&
        foe.cursor == 1)
        SubmitSprite(FoeMark(foe, foe.screenX + foe.hitShake + 72, b.cursorColour));
}

// Position comes from currentEnemy and the cell from currentBattler, so both must name the same
// foe. The cell is taken as 64 texels wide without looking at cellWidth.
void CObjectVuDXBtl30::DrawActingEnemy() {
    const BattleSceneEntity& b = *battleScene_;
    const int e = b.currentEnemy, c = b.currentBattler;
    if (e < 0 || e >= kEnemySlots || c < 0 || c >= kBattlerCount || b.enemies[e].emptySlot) return;
    const EnemyBattler& foe = b.enemies[e];
    SpriteRecord s =
        StageSprite(kFighterFoes, foe.screenX, foe.screenY, 192 + 48 * foe.dead, 240, b.cellU[c],
                    b.cellV[c], 64 + 16 * foe.dead, 80, static_cast<uint32_t>(foe.colour));
    s.flip = foe.flip;
    s.pivotX = 96, s.pivotY = 120;
    g_game->graphics->DrawSprite(&s);
}

// The acting foe with its weapon; false when it shows no acting form.
bool CObjectVuDXBtl30::DrawFoeActor() {
    BattleSceneEntity& b = *battleScene_;
    const int e = b.currentEnemy;
    // Clamped so that a slot outside the action range still reads a valid entry.
    const int k = std::clamp<int32_t>(b.enemyActionSlot, 0, kActionSlots - 1);
    if (e < 0 || e >= kEnemySlots) return false;
    const EnemyBattler& foe = b.enemies[e];
    // A spell counts as armed from id 87 up, and then just with targetSide 0; for others the
    // caller draws the ordinary body.
    const bool armed = foe.attackFlag[k] == 1 ||
                       (foe.magicFlag[k] == 1 && foe.magicId[k] >= 87 && foe.targetSide[k] == 0);
    if (foe.dead || b.outcomeFrame != 0 || !armed) return false;
    // Comes after the refusals, so the swing does not advance on frames where no acting form is
    // drawn.
    StepSwing();
    if (!WeaponShown()) {
        // Still true: the body has been drawn, and false would make the caller draw the foe once
        // more.
        DrawActingEnemy();
        return true;
    }
    const WeaponPoseCategory kind =
        WeaponPoseCategoryOf(WeaponCategoryOf(mapScene_->GetDataTables()->items, foe.weaponItem));
    SpriteRecord q = WeaponQuad(foe.weaponQuadrant, foe.weaponColumn, foe.weaponRow);
    q.flip = foe.flip;
    WeaponPose pose{};
    // Both pose rows are the enemy slot; a member uses its party position and its character id
    // instead.
    pose.xRow = e, pose.yRow = e;
    pose.originX = foe.screenX, pose.originY = foe.screenY;
    pose.held = foe.weaponItem != 0;
    pose.fixedRotZ = 64;
    DrawWeaponAndBody(mapScene_->GetAssetTables()->enemyWeaponPoses, kind, q, pose, true);
    return true;
}

void CObjectVuDXBtl30::DrawFighterFoes() {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    if (play.formationClass[FormationIndex()] != static_cast<int32_t>(FormationClass::HumanFoes))
        return;
    const int n = EnemyCount(play);
    // Foes up to and including the current battler come first; the rest follow the actor.
    const int upTo = std::min(b.currentBattler - play.partySize, n - 1);
    // While a member is the current battler upTo is negative, for example 1 - 3 = -2, so the loop
    // draws nothing and DrawMonsterFoes shows these foes instead.
    if (play.turnInProgress != 1 || b.currentBattler < play.partySize || b.turnFinished) {
        for (int j = 0; j <= upTo; ++j) DrawFighterFoe(j, true);
        return;
    }
    for (int j = 0; j <= upTo; ++j) DrawFighterFoe(j, false);
    const int actor = b.currentBattler - play.partySize;
    // When DrawFoeActor refuses, the loop starts at the actor itself so that it still appears in
    // its ordinary form.
    const int from = DrawFoeActor() ? actor + 1 : actor;
    for (int j = std::max(from, 0); j < n; ++j) DrawFighterFoe(j, false);
}

void CObjectVuDXBtl30::DrawMonsterFoes() {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    const int f = FormationIndex();
    const int32_t kind = play.formationClass[f];
    const bool human = kind == static_cast<int32_t>(FormationClass::HumanFoes);
    // Human foes are drawn here between turns or while a member is the current battler; during
    // their own actions DrawFighterFoes takes over.
    const bool shown = kind == static_cast<int32_t>(FormationClass::Ordinary) ||
                       kind == static_cast<int32_t>(FormationClass::Special) ||
                       (human && play.turnInProgress == 0) || b.currentBattler < play.partySize;
    if (!shown) return;
    for (int j = 0; j < EnemyCount(play); ++j) {
        const EnemyBattler& foe = b.enemies[j];
        const int32_t size = SizeClassOf(j);
        const int32_t q = play.formationSheetQuadrant[f][j], n = play.formationSheetCell[f][j];
        // Start of the monster's entry: its quarter first, then its cell within that quarter. A
        // Small monster in quarter 1, cell 2 starts at (256 + 0, 0 + 80); cellU and cellV then add
        // the pose offset.
        int32_t w = 64, h = 80, u = QuadrantU(q), v = QuadrantV(q);
        switch (static_cast<MonsterSizeClass>(size)) {
            case MonsterSizeClass::Small:
                u += n == 1 || n == 3 ? 128 : 0;
                v += n == 2 ? 80 : n == 3 ? 160 : 0;
                break;
            case MonsterSizeClass::Wide:
                w = 128;
                v += n == 1 ? 80 : n == 2 ? 160 : 0;
                break;
            case MonsterSizeClass::Tall:
                h = 160;
                u += n == 1 ? 128 : 0;
                break;
            case MonsterSizeClass::Large:
                w = 128, h = 160;
                break;
            default:
                break;  // a plain 64 x 80 cell of the quarter
        }
        // Human foes ignore quarter and cell, so their source position comes from cellU and cellV
        // alone; w and h still follow the size class.
        if (human) u = 0, v = 0;
        // Foe cells are read from entry 5 on, whatever the party size; DrawHitOverlay reads the
        // same entries.
        SpriteRecord s = StageSprite(play.formationMonsterTexture[f][j], foe.screenX + foe.hitShake,
                                     foe.screenY, 3 * w, 3 * h, u + b.cellU[5 + j],
                                     v + b.cellV[5 + j], w, h, static_cast<uint32_t>(foe.colour));
        s.flip = foe.flip;
        s.pivotX = 96, s.pivotY = 120;
        SubmitSprite(s);
        if (mapScene_->GetMenuState()->menuOpen > 7 && play.cursorMarksShown && foe.cursor == 1) {
            // Half the cell's width in texels. The mark is 48 wide, so 3 * 64 - 24 = 168 centres
            // it on a 384-wide monster and 3 * 32 - 24 = 72 on a 192-wide one.
            const int32_t m = size == 1 || size == 3 ? 64 : 32;
            SpriteRecord mark =
                FoeMark(foe, 3 * m + foe.screenX + foe.hitShake - 24, b.cursorColour);
            mark.flip = foe.flip;
            SubmitSprite(mark);
        }
    }
}
