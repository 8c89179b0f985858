// A fair floor for the game's start-up: a Qt widgets window of the same size
// that shows one 1024 x 768 JPEG, decoded by the game's own libjpeg loader.
// Usage: kalvo_jpeg_window PICTURE.jpg
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "JpegLoader.h"

namespace {

class Picture : public QWidget {
 public:
  explicit Picture(const QString& path) : picture_(QPixmap::fromImage(kalvo::loadJpeg(path))) {
    setFixedSize(1024, 768);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

 private:
  QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  Picture window(QString::fromLocal8Bit(argv[1]));
  window.setWindowTitle("Picture");
  window.show();
  return app.exec();
}
