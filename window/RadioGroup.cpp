#include "RadioGroup.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>

#include "NotebookScale.h"

namespace kalvo {

namespace {
constexpr int Columns = 2;
// A marker pen's yellow, plain on the grey panel.
const QColor FocusLight(0xFF, 0xF0, 0x80);
}  // namespace

RadioGroup::RadioGroup(QWidget* parent, const QString& caption, const QStringList& items)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
  QGridLayout* grid = grid_;
  grid->setVerticalSpacing(0);
  // Two columns of one row. The item whose caption is a blank (a human's,
  // named in the edit laid over the group's right half) has the right-hand
  // column; the others share the left-hand one, a size smaller when there
  // are two of them, so that both fit.
  auto* left = new QHBoxLayout;
  left->setSpacing(0);
  grid->addLayout(left, 0, 0);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  const bool shared = items.size() > Columns;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    buttons_->addButton(button, i);
    button->installEventFilter(this);
    if (items[i].trimmed().isEmpty()) {
      grid->addWidget(button, 0, Columns - 1, Qt::AlignLeft);
      continue;
    }
    if (shared) {
      shared_.push_back(button);
      // The columns stay halves: the blank item must stand beside the edit.
      button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // Each its share of the column by the room its caption needs.
    left->addWidget(button, button->sizeHint().width());
  }
  connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
  scaleChanged(notebookScale(this));
}

// The margins and the smaller captions are the notebook's pixels: two
// pixels smaller than the group's own.
void RadioGroup::scaleChanged(qreal scale) {
  const int margin = scaledLength(6, scale);
  grid_->setContentsMargins(margin, 0, margin, 0);
  for (QRadioButton* item : shared_)
    item->setFont(withPixels(font(), pixelsOf(font()) - 2 * scale));
}

void RadioGroup::setCaption(const QString& caption) {
  setTitle(caption);
  setAccessibleName(caption);
}

void RadioGroup::setHint(const QString& hint) {
  setToolTip(hint);
  setAccessibleDescription(hint);
  for (QAbstractButton* item : buttons_->buttons()) {
    item->setToolTip(hint);
    item->setAccessibleDescription(hint);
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
