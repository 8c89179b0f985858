#include "RadioGroup.h"

#include <QGridLayout>

namespace kalvo {

namespace {
constexpr int Columns = 2;
}

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 0, 6, 0);
  grid->setVerticalSpacing(0);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    grid->addWidget(button, i / Columns, i % Columns);
  }
}

QRadioButton* RadioGroup::item(int i) const {
  return qobject_cast<QRadioButton*>(buttons_->button(i));
}

}  // namespace kalvo
