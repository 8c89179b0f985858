#pragma once
// Two small arrow keys bound to a text field that holds a whole number: the
// upper one adds 1, the lower one takes 1 away, within a range and without
// wrapping round. When the field holds no number the count goes on from
// the arrows' own last position.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace kalvo {

class UpDownArrows : public QWidget {
  Q_OBJECT

 public:
  UpDownArrows(QWidget* parent, QLineEdit* buddy, int lowest, int highest, int position);

  int position() const { return position_; }
  // Steps the number in the field by `delta`, kept within the range.
  void step(int delta);

  QToolButton* upKey() const { return up_; }
  QToolButton* downKey() const { return down_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* makeKey(Qt::ArrowType arrow, int delta);

  QPointer<QLineEdit> buddy_;
  int lowest_;
  int highest_;
  int position_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace kalvo
