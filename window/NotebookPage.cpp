/*
 * Each widget's notebook place and font are kept as properties on the widget itself, and the page
 * sets them at the current scale. place() and setNotebookFont() store a value, then apply it.
 * setScale() re-applies what is stored to the page and every widget under it, then tells
 * ScaledLayouts and restyles ScaledStyle widgets. The free functions find a widget's page by
 * walking up its parents.
 */
#include "NotebookPage.h"

#include <QCoreApplication>
#include <QEvent>

#include "NotebookScale.h"
#include "ScaledStyle.h"

namespace kalvo {

namespace {
// What the page keeps on each widget, so that it goes with the widget.
constexpr char PlaceKey[] = "kalvoNotebookPlace";
constexpr char FontKey[] = "kalvoNotebookFont";
}  // namespace

NotebookPage::NotebookPage(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("Notebook"));
}

void NotebookPage::setScale(qreal scale) {
  // An exact comparison: an equal scale returns without moving, resizing or restyling anything.
  if (scale == scale_) return;
  scale_ = scale;
  apply(this);
  // Every kept place and font is set first, in this loop, so layouts and styles are told only once
  // all widgets stand at the new scale.
  for (QWidget* w : findChildren<QWidget*>()) apply(w);
  for (QWidget* w : findChildren<QWidget*>()) {
    if (auto* layout = dynamic_cast<ScaledLayout*>(w)) layout->scaleChanged(scale);
    // The style's lengths follow the scale: what the widget keeps of them
    // is measured again.
    if (qobject_cast<ScaledStyle*>(w->style())) {
      QEvent change(QEvent::StyleChange);
      QCoreApplication::sendEvent(w, &change);
    }
  }
  update();
}

void NotebookPage::place(QWidget* w, const QRect& place) {
  w->setProperty(PlaceKey, place);
  // Parent origin (0,0), place (10,10,20,20) at scale 1.5: left lround(15)=15, right
  // lround(45)-1=44, width 30.
  w->setGeometry(scaledPlace(place, originOfParent(w), scale_));
}

QRect NotebookPage::placeOf(const QWidget* w) const {
  const QVariant kept = w->property(PlaceKey);
  // A widget that was never placed gives its geometry, in window pixels rather than the
  // notebook's.
  return kept.isValid() ? kept.toRect() : w->geometry();
}

void NotebookPage::setNotebookFont(QWidget* w, const QFont& font) {
  w->setProperty(FontKey, font);
  w->setFont(scaledFont(font, scale_));
}

QFont NotebookPage::notebookFont(const QWidget* w) const {
  const QVariant kept = w->property(FontKey);
  return kept.isValid() ? kept.value<QFont>() : w->font();
}

QPoint NotebookPage::originOf(const QWidget* w) const {
  return w == this ? QPoint() : originOfParent(w) + placeOf(w).topLeft();
}

QPoint NotebookPage::originOfParent(const QWidget* w) const {
  QPoint origin;
  // Stops at the page; a widget not on it adds up every ancestor's place.
  for (const QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
    origin += placeOf(p).topLeft();
  return origin;
}

void NotebookPage::apply(QWidget* w) const {
  if (const QVariant font = w->property(FontKey); font.isValid())
    w->setFont(scaledFont(font.value<QFont>(), scale_));
  // The page's own geometry is set by the window, so only its font is applied here.
  if (w == this) return;
  if (const QVariant place = w->property(PlaceKey); place.isValid())
    w->setGeometry(scaledPlace(place.toRect(), originOfParent(w), scale_));
}

qreal notebookScale(const QWidget* w) {
  const NotebookPage* page = notebookPageOf(w);
  return page ? page->scale() : 1.0;
}

QSize notebookSizeOf(const QWidget* w) {
  const NotebookPage* page = notebookPageOf(w);
  return page ? page->placeOf(w).size() : w->size();
}

QRect scaledWithin(const QWidget* w, const QRect& rect) {
  const NotebookPage* page = notebookPageOf(w);
  if (!page || page->scale() == 1.0) return rect;
  return scaledPlace(rect, page->originOf(w), page->scale());
}

NotebookPage* notebookPageOf(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (auto* page = qobject_cast<NotebookPage*>(const_cast<QWidget*>(p))) return page;
    // At a window only its direct children are searched.
    if (p->isWindow()) return p->findChild<NotebookPage*>(QString(), Qt::FindDirectChildrenOnly);
  }
  return nullptr;
}

}  // namespace kalvo
