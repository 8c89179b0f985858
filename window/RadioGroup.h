#pragma once
// A framed group with a caption and its items as radio buttons laid out in
// two columns. No item is chosen until the player picks one.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

namespace kalvo {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(QWidget* parent, const QString& caption, const QStringList& items);

  // 0-based; -1 while none is chosen.
  int chosenItem() const { return buttons_->checkedId(); }
  QRadioButton* item(int i) const;
  int itemCount() const { return static_cast<int>(buttons_->buttons().size()); }

 private:
  QButtonGroup* buttons_;
};

}  // namespace kalvo
