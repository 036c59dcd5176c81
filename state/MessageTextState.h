// MessageTextState: the message window's typing state (14 ints).
#pragma once
#include <cstdint>

struct MessageTextState {
    int32_t pageComplete;
    int32_t markerBlink;
    int32_t reserved2;
    int32_t shownCount;
    int32_t touchedObject;
    int32_t talkInProgress;
    int32_t talkTextNumber;
    int32_t descriptionTextNumber;
    int32_t shownDescriptionNumber;
    int32_t reserved9;
    int32_t retypeWholePage;
    int32_t pagesLeft;
    int32_t glyphCellWidth;
    int32_t glyphCellHeight;
};
// Fails the build unless the struct is exactly 56 bytes, fourteen 4-byte ints with no padding, so
// adding or removing a field means changing this count.
static_assert(sizeof(MessageTextState) == 14 * 4);
