// Faces for the save list: one 32x80 portrait per character id, 8 to a row.
#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

void PaintFaces(Canvas& c) {
    for (int id = 0; id < 48; ++id) {
        // Heroes 40..44 have their own looks; the other ids borrow the townspeople's.
        Look look = id >= 40 && id <= 44 ? HeroLook(id) : FieldLook(6 + id % 12);
        int x = (id % 8) * 32, y = (id / 8) * 80;
        c.SetClip(x, y, 32, 80);
        DrawFace(c, x, y, look);
    }
    c.ClearClip();
}

}  // namespace media
