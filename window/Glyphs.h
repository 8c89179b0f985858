#pragma once
// How bitmaps and key glyphs are drawn: the colour of the bottom-left pixel
// is the see-through colour, and a disabled key shows only the dark strokes
// of its glyph, greyed and embossed.

#include <QImage>

namespace kalvo {

// A copy in which every pixel of the bottom-left pixel's colour is fully
// transparent. An empty image stays empty.
QImage withTransparentKey(const QImage& image);

// Whether a pixel counts as a dark stroke of a glyph: visible and darker
// than half brightness.
bool isDarkStroke(QRgb pixel);

// The disabled look of a glyph (already keyed): one pixel wider and higher;
// each dark stroke becomes grey (808080) with a white shadow one pixel to the
// lower right; everything else is transparent. Pixels of the window: a glyph
// of the large set gets a shadow two of its own pixels away.
QImage embossedGlyph(const QImage& glyph);

}  // namespace kalvo
