#pragma once
// A panel: a raised outer bevel, a lowered inner bevel inside it, a filled
// background and a caption centred under whatever lies on the panel.
// Hiding the panel hides everything on it.

#include <QColor>
#include <QFrame>
#include <QString>

namespace kalvo {

class BevelPanel : public QFrame {
  Q_OBJECT

 public:
  BevelPanel(QWidget* parent, int bevelWidth, const QColor& background);

  void setCaption(const QString& caption);
  const QString& caption() const { return caption_; }
  int bevelWidth() const { return bevelWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int bevelWidth_;
  QString caption_;
};

}  // namespace kalvo
