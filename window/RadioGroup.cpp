#include "RadioGroup.h"

#include <QEvent>
#include <QGridLayout>

namespace kalvo {

namespace {
constexpr int Columns = 2;
// A marker pen's yellow, plain on the grey panel.
const QColor FocusLight(0xFF, 0xF0, 0x80);
}  // namespace

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 0, 6, 0);
  grid->setVerticalSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    button->installEventFilter(this);
    grid->addWidget(button, i / Columns, i % Columns);
  }
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  if (in || event->type() == QEvent::FocusOut)
    if (auto* item = qobject_cast<QRadioButton*>(watched)) light(item, in);
  return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::light(QRadioButton* item, bool lit) {
  QPalette p;  // unlit: the group's own colours again
  if (lit) {
    p = item->palette();
    p.setColor(QPalette::Window, FocusLight);
  }
  item->setPalette(p);
  item->setAutoFillBackground(lit);
  item->update();
}

QRadioButton* RadioGroup::item(int i) const {
  return qobject_cast<QRadioButton*>(buttons_->button(i));
}

}  // namespace kalvo
