#pragma once
// The notebook drawn at any size. Its controls keep their places in the
// notebook's own pixels (1024 x 768, the control table's); the window draws
// it at one scale, window pixels per notebook pixel, as large as the window
// lets it with its 4:3 kept, in the middle, and the margins left over are
// the desk's. Every place is scaled by its edges, so that controls that meet
// in the notebook meet at every scale; texts are set in their fonts at the
// scaled size.

#include <QFont>
#include <QRect>
#include <QSize>

namespace kalvo {

// The scale at which the notebook fills a window of this size.
qreal scaleToFill(QSize window);

// Where the notebook lies in a window of this size.
QRect notebookArea(QSize window);

// The window that shows the notebook whole at `scale`.
QSize windowAtScale(qreal scale);

// A place in the notebook in pixels at `scale`, relative to its parent,
// which lies at `parentOrigin` of the notebook.
QRect scaledPlace(const QRect& place, QPoint parentOrigin, qreal scale);

// A length such as a bevel's width: never less than one pixel of one.
int scaledLength(int length, qreal scale);

// The font at the scaled size; at a whole number of pixels the size stays
// in pixels, as the control table gives it.
QFont scaledFont(const QFont& font, qreal scale);

// The font's size in pixels, and the font at another size in pixels.
qreal pixelsOf(const QFont& font);
QFont withPixels(const QFont& font, qreal pixels);

}  // namespace kalvo
