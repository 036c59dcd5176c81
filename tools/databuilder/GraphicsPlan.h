// The sample data's field character graphics: which graphic number shows whom.
// A field object's graphic g is drawn from texture slot 184 + g / 2, even g from the
// sheet's left half, odd g from its right half. The map object files and the
// character sheets both take their numbers from here.
#pragma once

namespace graphics {

constexpr int kFirstSheetSlot = 184;

// The texture slot that holds graphic g, and whether g is the sheet's right half.
constexpr int SheetSlot(int g) { return kFirstSheetSlot + g / 2; }
constexpr bool IsRightHalf(int g) { return g % 2 == 1; }

// Heroes (character ids 40..44). Graphic 1 shares the first sheet with hero 40.
constexpr int kHero40 = 0;
constexpr int kInvisible = 1;  // fully transparent: the look of hidden and step-on objects
constexpr int kHero41 = 2;
constexpr int kHero42 = 3;
constexpr int kHero43 = 4;
constexpr int kHero44 = 5;

// Townspeople.
constexpr int kMan = 6;
constexpr int kWoman = 7;
constexpr int kFarmer = 8;
constexpr int kChild = 9;
constexpr int kShopkeeper = 10;
constexpr int kInnkeeper = 11;
constexpr int kGuard = 12;
constexpr int kPriest = 13;
constexpr int kMerchant = 14;
constexpr int kElder = 15;  // at the start and, set by the story, at the end
constexpr int kSoldier = 16;
constexpr int kSage = 17;
constexpr int kCat = 18;
constexpr int kDog = 19;

// Things.
constexpr int kChestClosed = 20;
constexpr int kChestOpen = 21;
constexpr int kDoorClosed = 22;
constexpr int kDoorOpen = 23;
constexpr int kBossMonster = 24;
constexpr int kSign = 25;
constexpr int kExitMarker = 26;  // transparent step-on marker

// Graphics the field events write into objects as the story goes on; they need
// sheets too. 15 (the elder) is also one of them: his look at the end, as at the start.
constexpr int kEventGatekeeper = 86;  // the two guards of the home town
constexpr int kEventPasserA = 64;     // people who step aside in the market town
constexpr int kEventPasserB = 67;
constexpr int kEventWanderer = 74;     // a townsman who walks about once the party has joined
constexpr int kEventShopkeeper = 128;  // the second counters of the market town

// Every graphic number the sample data uses, for the sheet painter.
constexpr int kAllUsed[] = {kHero40,       kInvisible,    kHero41,        kHero42,
                            kHero43,       kHero44,       kMan,           kWoman,
                            kFarmer,       kChild,        kShopkeeper,    kInnkeeper,
                            kGuard,        kPriest,       kMerchant,      kElder,
                            kSoldier,      kSage,         kCat,           kDog,
                            kChestClosed,  kChestOpen,    kDoorClosed,    kDoorOpen,
                            kBossMonster,  kSign,         kExitMarker,    kEventGatekeeper,
                            kEventPasserA, kEventPasserB, kEventWanderer, kEventShopkeeper};

}  // namespace graphics

// Battle monster sheets: a formation slot's picture number p is drawn from texture slot
// 296 + p. Each of the five monster groups (kinds 1..4, 17..20, 33..36, 49..52, 65..68)
// has one sheet of four Small (64x80) monsters in its top-left quadrant, cell n = the
// kind's place in its group (0..3, kind 1 -> cell 0). Picture 5 (slot 301) is the
// fighter-form foe sheet the battle stage always uses for human foes; the boss (kind 81)
// is a Large (128x160) picture of its own.
namespace monsters {

constexpr int kFirstSheetSlot = 296;
constexpr int kGroupCount = 5;
constexpr int kGroupFirstKind[kGroupCount] = {1, 17, 33, 49, 65};
constexpr int kFighterFormPicture = 5;  // slot 301
constexpr int kBossKind = 81;
constexpr int kBossPicture = 6;  // slot 302

constexpr int kSizeSmall = 0;
constexpr int kSizeLarge = 3;

// The picture of group g (0..4) is g.
constexpr int GroupPicture(int group) { return group; }

}  // namespace monsters
