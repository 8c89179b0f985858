#pragma once
// The notebook inside the window: the widget that every control of the
// game lies on. Each control is placed and given its font in the
// notebook's own pixels; the page sets it at that place and size times its
// scale, so that the widgets themselves, and with them the clicks, the
// hover, the focus and what screen readers are told, are where the notebook
// shows them. A widget that draws lengths of its own (a bevel, a glyph, a
// picture) asks notebookScale() as it draws; one that lays out children of
// its own is a ScaledLayout and is told when the scale changes.

#include <QWidget>

namespace kalvo {

class ScaledLayout {
 public:
  virtual ~ScaledLayout() = default;
  virtual void scaleChanged(qreal scale) = 0;
};

class NotebookPage : public QWidget {
  Q_OBJECT

 public:
  explicit NotebookPage(QWidget* window);

  qreal scale() const { return scale_; }
  // Sets every widget on the page at its place and font times `scale`.
  void setScale(qreal scale);

  // `w`, on this page or on a control on it, at a place of the notebook
  // relative to its parent, kept there at every scale.
  void place(QWidget* w, const QRect& place);
  // The place it was given; its own geometry when it was given none.
  QRect placeOf(const QWidget* w) const;
  // `w`'s font at the notebook's own size, kept at every scale. The page's
  // own font is the one every widget without a font of its own takes.
  void setNotebookFont(QWidget* w, const QFont& font);
  QFont notebookFont(const QWidget* w) const;
  // Where `w`'s top-left corner lies in the notebook.
  QPoint originOf(const QWidget* w) const;

 private:
  // Where `w`'s parent lies in the notebook.
  QPoint originOfParent(const QWidget* w) const;
  void apply(QWidget* w) const;

  qreal scale_ = 1.0;
};

// The scale of the notebook `w` lies on; 1 for a widget on none, and for
// no widget.
qreal notebookScale(const QWidget* w);

// The size `w` was placed at in the notebook's pixels; its own size when it
// lies on no notebook.
QSize notebookSizeOf(const QWidget* w);

// A rectangle of `w` in the notebook's pixels, from its top-left corner, in
// `w`'s own pixels: by its edges, as the controls themselves are placed.
QRect scaledWithin(const QWidget* w, const QRect& rect);

// The page of the window that `w` is, or lies on; nullptr when it has none.
NotebookPage* notebookPageOf(const QWidget* w);

}  // namespace kalvo
