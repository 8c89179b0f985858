#include "RadioGroup.h"

#include <QEvent>
#include <QGridLayout>
#include <algorithm>
#include <numeric>
#include <vector>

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
  // The items share one row, two columns at least. An item whose caption is
  // a blank (a human's, named in the edit laid over the group's right side)
  // stands last, beside that edit.
  const int columns = std::max(Columns, static_cast<int>(items.size()));
  std::vector<int> order(static_cast<std::size_t>(items.size()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_partition(order.begin(), order.end(),
                        [&](int i) { return !items[i].trimmed().isEmpty(); });
  for (int place = 0; place < static_cast<int>(order.size()); ++place) {
    const int i = order[static_cast<std::size_t>(place)];
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    button->installEventFilter(this);
    grid->addWidget(button, place / columns, place % columns);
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
