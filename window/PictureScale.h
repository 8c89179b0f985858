#pragma once
// Two sets of pictures. The standard set is drawn in the window's own pixels;
// on a screen of high density (a 4K laptop at 200 %) Qt would stretch it and
// it would look soft, so the art generator also draws every picture at twice
// the size. The large set lies in "Graph\@2x" (and ":/program/@2x") under the
// same names, its bitmaps and glyphs packed as PNG; a large picture carries a
// device pixel ratio of 2, so that it fills the same place as the standard
// one with four times the pixels.

#include <QtGlobal>

#include <string>
#include <string_view>

namespace kalvo {

// 2 for a device pixel ratio of 1.5 or more, else 1.
int pictureScaleFor(qreal devicePixelRatio);

// The scale for the screen the window opens on.
int screenPictureScale();

// The large set's name of a game file: "Graph\Tablo.bmp" is
// "Graph\@2x\Tablo.png", "Graph\Notebook.jpg" is "Graph\@2x\Notebook.jpg".
std::string largePictureName(std::string_view gameFile);

}  // namespace kalvo
