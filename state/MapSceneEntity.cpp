#include "state/MapSceneEntity.h"

MapSceneEntity::MapSceneEntity() = default;

MapSceneEntity::~MapSceneEntity() { delete[] playState.mapCells; }
