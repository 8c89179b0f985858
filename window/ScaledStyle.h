#pragma once
// What the toolkit draws itself on the notebook (the round marks of the
// setup rows, the frames and margins of its fields, the speed's arrow keys)
// at the notebook's scale: every length of the style times the scale of the
// notebook the widget lies on, the application's own style otherwise.

#include <QProxyStyle>

class QWidget;

namespace kalvo {

class ScaledStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // The one style of the notebook's widgets, over the application's.
  static ScaledStyle* instance();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;

 private:
  ScaledStyle();
};

// `w` and everything on it drawn in the notebook's style.
void useNotebookStyle(QWidget* w);

}  // namespace kalvo
