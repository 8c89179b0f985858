#pragma once
// The pictures that travel inside the program rather than in Graph/: the
// game's pointer, the window icon and the glyph of the Back key. While one of
// them is missing from the build, the toolkit's own arrow, no icon and no
// glyph stand in.

#include <QCursor>
#include <QIcon>
#include <QImage>

namespace kalvo {

// An arrow pointing up and to the left, hot spot at its top-left pixel.
QCursor gameCursor();
QIcon programIcon();
// The Back glyph of the set of this scale (PictureScale.h), its
// see-through colour already removed.
QImage backGlyph(int pictureScale);

}  // namespace kalvo
