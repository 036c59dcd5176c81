// BattleSceneEntity: the battle record, one heap object for the whole run.
#pragma once

class BattleSceneEntity {
public:
    virtual ~BattleSceneEntity() = default;
};
