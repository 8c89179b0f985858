#pragma once
// Two sets of pictures. The standard set is drawn in the notebook's own
// pixels; on a notebook drawn larger (a large window, a screen of high
// density, a 4K laptop at 200 %) it would be stretched and look soft, so the
// art generator also draws every picture at twice the size. The large set
// lies in "Graph\@2x" (and ":/program/@2x") under the same names, its bitmaps
// and glyphs packed as PNG; a large picture carries a device pixel ratio of
// 2, so that it fills the same place as the standard one with four times the
// pixels.

#include <QtGlobal>

#include <string>
#include <string_view>

namespace kalvo {

// 2 when a picture's pixel is drawn over more than 1.25 pixels of the
// screen each way (the notebook's scale times the device pixel ratio), else 1.
int pictureScaleFor(qreal devicePixelsPerPicturePixel);

// The set for pictures drawn at their own size on the primary screen: the
// pointer and the icon.
int screenPictureScale();

// The large set's name of a game file: "Graph\Tablo.bmp" is
// "Graph\@2x\Tablo.png", "Graph\Notebook.jpg" is "Graph\@2x\Notebook.jpg".
std::string largePictureName(std::string_view gameFile);

}  // namespace kalvo
