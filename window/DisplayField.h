#pragma once
// A borderless read-only one-line field on lime, as the console display and
// the counters are drawn. It takes no focus and selects nothing; a press and
// a release of the mouse are reported, since the currency switch acts on
// them. A capitals field shows, and reads back, its text in capital letters.
//
// Nobody types here, so it is a label that draws itself rather than an
// editor: an editor lays its text out as soon as it gets a font, and the
// start-up would load the faces of fields still hidden or empty. Screen
// readers hear the text as the field's description.

#include <QLabel>

namespace kalvo {

class DisplayField : public QLabel {
  Q_OBJECT

 public:
  DisplayField(QWidget* parent, bool capitals);

  bool capitals() const { return capitals_; }
  // Shows the text, in capitals when the field asks for them.
  void showText(const QString& text);
  // A field that fits its text draws one too long for it in a smaller
  // font, down to a little over two thirds of its own, before any of it is
  // cut; other fields cut it at once. The line naming who moves fits, so
  // that a long name and a computer's level after it are read whole.
  void setFitsText(bool fits) { fitsText_ = fits; }
  // The font the text is drawn in now.
  QFont fontDrawn() const;

 signals:
  void pressed();
  void released();

 protected:
  // The mouse neither selects nor places a caret here: the events are only
  // reported.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The text starts at the left edge, its beginning shown however long it
  // is, and is centred in height: the console line lies over the top rows
  // of the name and currency fields below it.
  void paintEvent(QPaintEvent* event) override;

 private:
  bool capitals_;
  bool fitsText_ = false;
};

}  // namespace kalvo
