#include "ScaledStyle.h"

#include <QApplication>
#include <QWidget>

#include "NotebookPage.h"
#include "NotebookScale.h"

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
  return scaledLength(QProxyStyle::pixelMetric(metric, option, widget), notebookScale(widget));
}

void useNotebookStyle(QWidget* w) {
  w->setStyle(ScaledStyle::instance());
  for (QWidget* child : w->findChildren<QWidget*>()) child->setStyle(ScaledStyle::instance());
}

}  // namespace kalvo
