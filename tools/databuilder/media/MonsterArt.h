// The sample data's monster pictures: which monster sheet, quadrant and cell shows each
// monster kind. A formation's picture number p is drawn from texture slot 296 + p; the
// formation files and the monster sheets both take their values from here.
#pragma once

namespace monsterart {

// Size classes of a formation slot (the battle stage's cell sizes).
constexpr int kSmall = 0;  // 64x80 cell
constexpr int kWide = 1;   // 128x80
constexpr int kTall = 2;   // 64x160
constexpr int kLarge = 3;  // 128x160

// Picture 5 (slot 301) is the sheet of foes that fight like party members; a formation of
// that class should name picture 5, quadrant 0, cell 0, size class Small.
constexpr int kFighterPicture = 5;

struct MonsterLook {
    int kind;       // monster kind (1-based, as in the formation files)
    int picture;    // formation picture number: texture slot 296 + picture
    int quadrant;   // sheet quadrant 0..3
    int cell;       // cell within the quadrant
    int sizeClass;  // kSmall .. kLarge
    const char* what;
};

// Pictures 0..4 hold four monsters each, one a quadrant, drawn in Small cell 0; Small cells
// 1..3 of every quadrant hold recoloured variants of the same monster. Picture 6 holds the
// boss in quadrant 0 as a Large cell.
constexpr MonsterLook kLooks[] = {
    {1, 0, 0, 0, kSmall, "green slime"},      {2, 0, 1, 0, kSmall, "meadow bird"},
    {3, 0, 2, 0, kSmall, "walking mushroom"}, {4, 0, 3, 0, kSmall, "grey wolf"},
    {17, 1, 0, 0, kSmall, "cave bat"},        {18, 1, 1, 0, kSmall, "rock snake"},
    {19, 1, 2, 0, kSmall, "cave spider"},     {20, 1, 3, 0, kSmall, "pale ghost"},
    {33, 2, 0, 0, kSmall, "goblin"},          {34, 2, 1, 0, kSmall, "skeleton"},
    {35, 2, 2, 0, kSmall, "floating eye"},    {36, 2, 3, 0, kSmall, "scorpion"},
    {49, 3, 0, 0, kSmall, "stone golem"},     {50, 3, 1, 0, kSmall, "fire wisp"},
    {51, 3, 2, 0, kSmall, "lizard warrior"},  {52, 3, 3, 0, kSmall, "horned beetle"},
    {65, 4, 0, 0, kSmall, "imp"},             {66, 4, 1, 0, kSmall, "haunted armour"},
    {67, 4, 2, 0, kSmall, "young dragon"},    {68, 4, 3, 0, kSmall, "shadow slime"},
    {81, 6, 0, 0, kLarge, "dark dragon (boss)"},
};

constexpr int kMonsterPictures = 7;  // pictures 0..6 exist; the common list names null above

}  // namespace monsterart
