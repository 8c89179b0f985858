#pragma once
// The financial paper lying on the desk below the notebook. Its printed
// picture is part of the background; during a game this view prints the
// game over the paper's headline and index chart: a headline of the latest
// news and the average of the six rates after every move. It lies just above
// the background and below every control, takes no mouse, and draws its page
// once per change: repainting costs one copy of a picture.

#include <QPixmap>
#include <QTransform>
#include <QWidget>

#include "Newspaper.h"

namespace kalvo {

// From the sheet's own coordinates to the window's, where the background
// picture has the paper (layout::newspaper).
QTransform sheetToWindow();

class NewspaperView : public QWidget {
  Q_OBJECT

 public:
  // Hidden until the first page: the printed picture shows. It lies on the
  // notebook's page, at notebookPlace() of the notebook.
  explicit NewspaperView(QWidget* page);
  static QRect notebookPlace();

  void showPage(const NewspaperPage& page);
  const NewspaperPage& page() const { return page_; }
  // How many times the page has been drawn (not merely repainted).
  int printings() const { return printings_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void print();

  NewspaperPage page_;
  QPixmap printed_;
  int printings_ = 0;
};

}  // namespace kalvo
