// CObjectVuDXBtl40::DrawStatusIcons: the status icons of the party window.
#include "battle/BattleSceneEntity.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "engine/System.h"
#include "engine/render/TextureSlot.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

int CObjectVuDXBtl40::DrawStatusIcons() {
    const MenuState& menu = *mapScene_->GetMenuState();
    const PlayState& play = *mapScene_->GetPlayState();
    if (menu.menuPhase == 9 || menu.menuPhase == 10 || play.magicListOpen == 1 ||
        play.itemListOpen == 1 || battleScene_->outcomeFrame != 0) {
        return 1;
    }
    const int h = system_->GetScreenSettings()->viewHeight;
    // Capped from above only; a negative size just leaves the loop with nothing to do.
    const int size = play.partySize < kPartySlots ? play.partySize : kPartySlots;
    for (int s = 0; s < size; ++s) {
        const PartyBattler& member = battleScene_->party[s];
        // The skipped member keeps its line, since y comes from s and not from a running count.
        if (member.absent != 0) continue;
        // Down has no icon.
        for (int k = 0; k < static_cast<int>(BattleStatus::Down); ++k) {
            if (member.status[k] == 0) continue;
            // Member 1 with status 2 on a view 960 high: x = 1104 + 56 = 1160, y = 960 - 136 + 25
            // = 849, source u = 96 + 32 = 128.
            DrawQuad(TextureSlot::UiCells, 1104 + 28 * k, h - 136 + 25 * s, 32, 32, 96 + 16 * k, 0,
                     16, 16);
        }
    }
    return 1;
}
