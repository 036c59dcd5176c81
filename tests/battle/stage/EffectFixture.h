// The stage pass with an acting member: the party and the foes where the set-up puts them,
// member 0 casting, and the action's steps walked frame by frame as the flow pass counts
// them (eight frames a step; step 0 begins on its frame 1).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "battle/stage/EffectAnimation.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"

// One quad of the effect texture as the renderer holds it: corners in logical pixels.
struct EffectQuadDrawn {
    float x[4], y[4];
    float u, v;  // texels of the first corner's source
    uint32_t colour;
    int32_t blend;
    float CentreX() const { return (x[0] + x[1] + x[2] + x[3]) / 4; }
    float CentreY() const { return (y[0] + y[1] + y[2] + y[3]) / 4; }
};

class StageEffectTest : public BattleTest {
protected:
    static constexpr int kStepFrames = 8;
    static constexpr int kLastStep = 12;

    void SetUp() override {
        BattleTest::SetUp();
        const int partyX[kPartySlots] = {741, 920, 825, 1004, 909};
        for (int i = 0; i < kPartySlots; ++i) {
            PartyBattler& m = battle().party[i];
            m.hp = m.maxHp = 50, m.colour = -1;
            m.screenX = partyX[i], m.screenY = 18 + 81 * i;
        }
        for (int k = 0; k < kEnemySlots; ++k) {
            EnemyBattler& e = battle().enemies[k];
            e.hp = e.maxHp = 50, e.colour = -1;
            e.screenX = 231 - 48 * k + (k % 2 == 1 ? 207 : 0), e.screenY = 81 * k;
        }
        AssetTables& t = scene().assetTables;
        for (int k = 0; k < 256; ++k) {
            t.cosTable[k] = std::cos(k * std::numbers::pi / 128.0);
            t.sinTable[k] = std::sin(k * std::numbers::pi / 128.0);
        }
        game().graphics->Init(&system(), &scene());  // the quads turn by the same tables
        system().screen.viewWidth = 1248;
        system().screen.viewHeight = 720;
        play().turnInProgress = 1;
        battle().currentBattler = 0;
    }

    // Member 0 casts magic `id` (or uses item `item` with id 0) on `target` of `side`.
    void Cast(int32_t id, TargetSide side, int32_t target, bool all = false, int32_t item = 0) {
        PartyBattler& a = battle().party[0];
        battle().currentBattler = 0;
        play().battleCommands[0] =
            static_cast<int32_t>(id != 0 ? PartyCommand::Magic : PartyCommand::Item);
        a.magicId[0] = id;
        a.itemId[0] = item;
        a.targetSide[0] = static_cast<int32_t>(side);
        a.allTargets[0] = all ? 1 : 0;
        (side == TargetSide::OwnSide ? a.allyTarget[0] : a.enemyTarget[0]) = target;
    }

    // Enemy 2 acts with magic `id` on `side` (one target, or all).
    void EnemyCasts(int32_t id, TargetSide side, int32_t target, bool all = false) {
        battle().currentBattler = kPartySlots + 2;
        battle().currentEnemy = 2;
        EnemyBattler& e = battle().enemies[2];
        e.magicFlag[0] = 1;
        e.magicId[0] = id;
        e.targetSide[0] = static_cast<int32_t>(side);
        e.allTargets[0] = all ? 1 : 0;
        (side == TargetSide::OwnSide ? e.enemyTarget[0] : e.partyTarget[0]) = target;
    }

    // One stage pass at (step, frame); the effect quads it submitted.
    std::vector<EffectQuadDrawn> Frame(int32_t step, int32_t frame) {
        battle().actionStep = step;
        battle().stepFrame = frame;
        game().graphics->ClearSprites();
        CObjectVuDXBtl30().DrawFightersAndEffects();
        return EffectQuads();
    }

    // Every frame of an action, step 0 frame 1 to the finished step 12.
    void RunAction(const std::function<void(int32_t step, int32_t frame,
                                            const std::vector<EffectQuadDrawn>&)>& seen) {
        for (int32_t step = 0; step <= kLastStep; ++step)
            for (int32_t frame = step == 0 ? 1 : 0; frame < (step == kLastStep ? 1 : kStepFrames);
                 ++frame)
                seen(step, frame, Frame(step, frame));
    }

    std::vector<EffectQuadDrawn> EffectQuads();
    // `text` against the golden file `name` in tests/data/effects (TAVIN_UPDATE_GOLDEN=1
    // records it again).
    void ExpectGolden(const std::string& name, const std::string& text);
    // The reflect ring's quads show the ring cell.
    static bool IsRing(const EffectQuadDrawn& q) {
        return std::lround(q.u) == 64 && std::lround(q.v) == 160;
    }
    static std::vector<EffectQuadDrawn> Rings(const std::vector<EffectQuadDrawn>& quads) {
        std::vector<EffectQuadDrawn> out;
        std::copy_if(quads.begin(), quads.end(), std::back_inserter(out), IsRing);
        return out;
    }
    // The anchor a member's effect is drawn at, and a small foe's.
    static int MemberAnchorX(const PartyBattler& m) { return 3 * m.rowOffsetX + m.screenX + 48; }
    static int MemberAnchorY(const PartyBattler& m) { return m.screenY + 96; }
};
