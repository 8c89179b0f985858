// The yardstick for the game's start-up: an empty Qt widgets window of the
// same size, started the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("Minimal");
  window.setFixedSize(1024, 768);
  window.show();
  return app.exec();
}
