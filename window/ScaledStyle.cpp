#include "ScaledStyle.h"

#include <QApplication>
#include <QWidget>

#include <cmath>

#include "NotebookPage.h"

namespace kalvo {

// Made once, over the style the application has then, and never deleted:
// widgets hold it until the very end.
ScaledStyle* ScaledStyle::instance() {
  static ScaledStyle* const style = new ScaledStyle;
  return style;
}

ScaledStyle::ScaledStyle() : QProxyStyle(QApplication::style()->name()) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  const int length = QProxyStyle::pixelMetric(metric, option, widget);
  const qreal scale = widget ? notebookScale(widget) : 1.0;
  if (scale == 1.0 || length <= 0) return length;
  return std::max(1, static_cast<int>(std::lround(length * scale)));
}

void useNotebookStyle(QWidget* w) {
  w->setStyle(ScaledStyle::instance());
  for (QWidget* child : w->findChildren<QWidget*>()) child->setStyle(ScaledStyle::instance());
}

}  // namespace kalvo
