/*
 * Gives five painters empty bodies, so calling them leaves the canvas unchanged.
 */
#include "tools/databuilder/media/Pictures.h"
namespace media {
void PaintFaces(Canvas&) {}
void PaintBackdrop(Canvas&, int) {}
void PaintTitleBackground(Canvas&) {}
void PaintTitleSheet(Canvas&, TextPainter&) {}
void PaintCard(Canvas&, TextPainter&) {}
}
