// The pose cell every fighter shows this frame: idle, struck, weak, status and knocked-out
// poses, the acting fighter's pose by command, weapon and action step, the walk of a row
// change, the run of an escape (its roll made here) and the victory poses.
#pragma once

class BattleSceneEntity;
class GameRandom;
struct PlayState;
struct DataTables;

// Writes cellWidth, cellU and cellV by combined index, and a member's rowOffsetX and flip
// while it walks or runs; the flow pass calls it once a frame with its random source.
void ChooseBattlerPoseCells(BattleSceneEntity& battle, const PlayState& play,
                            const DataTables& data, GameRandom& random);
