#include "NewspaperView.h"

#include <QPainter>

#include "NewspaperPrint.h"
#include "NotebookPage.h"
#include "Pictures.h"

namespace kalvo {

QTransform sheetToWindow() {
  QTransform t;
  t.translate(layout::newspaper::Origin.x, layout::newspaper::Origin.y);
  t.rotate(layout::newspaper::Angle);
  return t;
}

NewspaperView::NewspaperView(QWidget* page) : QWidget(page) {
  setObjectName(QStringLiteral("Newspaper"));
  setAccessibleName(QStringLiteral("Газета"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(notebookPlace());
  hide();
}

// One pixel more all round for the smoothed edges of the turned print.
QRect NewspaperView::notebookPlace() {
  return sheetToWindow().map(newspaperPrintArea()).boundingRect().toAlignedRect().adjusted(-1, -1,
                                                                                          1, 1);
}

void NewspaperView::showPage(const NewspaperPage& page) {
  page_ = page;
  printed_ = QPixmap();
  if (page_.samples.empty()) {
    hide();
    return;
  }
  show();
  update();
}

// Printed into a picture of the screen's own density at the notebook's
// scale, so that a repaint (a tooltip passing over, the window shown again)
// only copies it.
void NewspaperView::print() {
  const qreal ratio = devicePixelRatioF();
  printed_ = QPixmap(size() * ratio);
  printed_.setDevicePixelRatio(ratio);
  printed_.fill(Qt::transparent);
  QPainter painter(&printed_);
  painter.translate(-pos());
  const qreal scale = notebookScale(this);
  painter.scale(scale, scale);
  painter.setTransform(sheetToWindow(), true);
  printNewspaper(painter, page_);
  ++printings_;
}

void NewspaperView::paintEvent(QPaintEvent*) {
  if (printed_.isNull() || printed_.devicePixelRatio() != devicePixelRatioF() ||
      printed_.deviceIndependentSize() != QSizeF(size()))
    print();
  QPainter painter(this);
  painter.drawPixmap(0, 0, printed_);
}

}  // namespace kalvo
