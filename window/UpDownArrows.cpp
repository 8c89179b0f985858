/*
 * Each click on an auto-repeating arrow key goes through step, which starts from the field's
 * number or else the last position, adds the key's delta, clamps the sum and writes it back.
 */
#include "UpDownArrows.h"

#include <QToolButton>

#include <algorithm>

namespace kalvo {

UpDownArrows::UpDownArrows(QWidget* parent, QLineEdit* buddy, int lowest, int highest,
                           int position)
    : QWidget(parent),
      buddy_(buddy),
      lowest_(lowest),
      highest_(highest),
      position_(position),
      up_(makeKey(Qt::UpArrow, +1)),
      down_(makeKey(Qt::DownArrow, -1)) {
  up_->setAccessibleName(QStringLiteral("Больше"));
  down_->setAccessibleName(QStringLiteral("Меньше"));
}

QToolButton* UpDownArrows::makeKey(Qt::ArrowType arrow, int delta) {
  auto* key = new QToolButton(this);
  key->setArrowType(arrow);
  key->setFocusPolicy(Qt::NoFocus);
  key->setAutoRepeat(true);
  connect(key, &QToolButton::clicked, this, [this, delta] { step(delta); });
  return key;
}

void UpDownArrows::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  // The lower key takes the remainder, so a height of 21 splits into 10 and 11 with no gap.
  down_->setGeometry(0, upper, width(), height() - upper);
}

void UpDownArrows::step(int delta) {
  int value = position_;
  if (buddy_) {
    bool isNumber = false;
    const int typed = buddy_->text().trimmed().toInt(&isNumber);
    if (isNumber) value = typed;
  }
  // With highest 99, a typed 99 stepped up stays 99.
  position_ = std::clamp(value + delta, lowest_, highest_);
  if (buddy_) buddy_->setText(QString::number(position_));
}

}  // namespace kalvo
