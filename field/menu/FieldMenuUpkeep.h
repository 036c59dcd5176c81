// The party's records kept consistent on every frame of the field menu: the inventory and
// learned magic sorted, vitals within their maxima, levels, learning and derived values.
#pragma once

class MapSceneEntity;

void KeepPartyInOrder(MapSceneEntity& scene);
