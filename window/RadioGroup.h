#pragma once
// A framed group with a caption and its items as radio buttons laid out in
// one row of two columns, a blank item alone in the right one. No item is
// chosen until the player picks one. The item with the keyboard focus is lit: the
// style would frame only its caption, and the caption of a human's item is
// a blank. Every click on an item is told, the chosen one's again too (the
// setup steps a computer's level by it), whether from the mouse or from the
// keys (the space bar, or an arrow that moves the choice). The group's hint
// is its items' too, so that a screen reader on an item reads it.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include <vector>

#include "NotebookPage.h"

class QGridLayout;

namespace kalvo {

class RadioGroup : public QGroupBox, public ScaledLayout {
  Q_OBJECT

 public:
  RadioGroup(QWidget* parent, const QString& caption, const QStringList& items);

  // 0-based; -1 while none is chosen.
  int chosenItem() const { return buttons_->checkedId(); }
  QRadioButton* item(int i) const;
  int itemCount() const { return static_cast<int>(buttons_->buttons().size()); }

  void scaleChanged(qreal scale) override;

  // The caption, which also names the group to screen readers.
  void setCaption(const QString& caption);
  // The hint over the group and each item, which screen readers read as
  // their description.
  void setHint(const QString& hint);

 signals:
  void itemClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void light(QRadioButton* item, bool lit);

  QButtonGroup* buttons_;
  QGridLayout* grid_;
  std::vector<QRadioButton*> shared_;  // the items that share the left column
};

}  // namespace kalvo
