// The field events of every playable map: which object starts which event, with its
// messages, rewards, destinations and flags.
#pragma once
#include <cstdint>
#include <span>

class MapSceneEntity;
struct FieldObjectPhase;

namespace events {

inline constexpr int kNoFacing = -1;
inline constexpr int kNoFlag = -1;

// A map exit: touching one of objects first..last warps the player.
struct Exit {
    int map, first, last, destination, x, y;
    int facing = kNoFacing;
    int previousMap = 0;  // nonzero: PlayState.previousMapId after the warp
};

struct Door {
    int map, object, destination, x, y;
};

struct Chest {
    int map, object, flag, message;
    int item;  // 0: a gold reward
    int gold;
};

// A flag condition: flag == value (kNoFlag: none).
struct Condition {
    int flag = kNoFlag;
    int value = 0;
};

struct Talk {
    int map, object;
    Condition condition;
    int message, pages;
};

inline constexpr int kGoodsCapacity = 15;

struct Shop {
    int map, object;
    Condition condition;
    int greeting;
    int goods[kGoodsCapacity];
    int goodsCount;
    bool endsOnClosedOnly;  // the farewell ends only once the window is closed
};

inline constexpr int kInnMap = 902;
inline constexpr int kInnObject = 32;
inline constexpr int kInnPrice = 15;

inline constexpr int kQuestionMap = 911;
inline constexpr int kQuestionObject = 1;
inline constexpr int kJoinFlag = 22;

inline constexpr int kBossMap = 913;
inline constexpr int kBossObject = 1;
inline constexpr int kBossFlag = 19;
inline constexpr int kBossRewardItem = 147;

inline constexpr int kCardMap = 901;
inline constexpr int kCardObject = 9;

std::span<const Exit> Exits();
std::span<const Door> Doors();
std::span<const Chest> Chests();
std::span<const Talk> Talks();
std::span<const Shop> Shops();

// The phase block in force of an object.
FieldObjectPhase& PhaseInForce(MapSceneEntity& scene, int object);

// The phase-block fields the story and chest flags rewrite, for the current map.
void ApplyAppearanceRules(MapSceneEntity& scene);

}  // namespace events
