// What one repaint of the whole notebook costs: the real window on the
// offscreen platform, a game's look on it (the board with its rows and
// markers, the calculator, the notepad, the console's texts), every widget
// drawn into a picture of the window's size as it would be into the
// window's backing store. Once at 1024 x 768, the notebook's own size, and
// once full screen on a screen of the size given (2560 x 1440 unless told).
//
//   kalvo_notebook_paint [--screen=WIDTHxHEIGHT] [benchmark options]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cstring>
#include <memory>
#include <string>

#include "FakeAudio.h"
#include "FakeHelp.h"
#include "FakeRandom.h"
#include "Fonts.h"
#include "GameFolders.h"
#include "MainWindow.h"
#include "TMain.h"

namespace {

using namespace kalvo;

int screenWidth = 2560;
int screenHeight = 1440;

// The window with the game's start-up done and a game's look on it, made
// for the size it is shown at, as the program makes it.
struct Notebook {
  explicit Notebook(QSize size)
      : window(std::filesystem::path(KALVO_GAME_DIR), size),
        main(window, audio, help, random, {std::filesystem::path(KALVO_GAME_DIR), players()}) {
    window.setEventSink(&main);
    random.queue({0});
    main.FormCreate();
    window.loadPicture(Ctl::Tablo, "Graph\\Tablo.bmp");
    for (int firm = 1; firm <= FirmCount; ++firm) {
      window.setText(firmButton(firm), "АО \"Фирма " + std::to_string(firm) + "\"");
      window.setText(rateField(firm), std::to_string(100 + 20 * firm));
      window.setText(holdingField(firm), "5");
      const Control marker{Ctl::RateMarker, firm};
      window.loadPicture(marker, "Graph\\T0.bmp");
      window.place(marker, {.left = 400 + 30 * firm, .top = 128 + 23 * (firm - 1)});
      window.setShown(marker, true);
    }
    for (Ctl c : {Ctl::Cal, Ctl::LCD, Ctl::Anons, Ctl::Firm1, Ctl::Do1, Ctl::Mon})
      window.setShown(c, true);
    for (Ctl c : calculatorGlyphKeys()) window.setShown(c, true);
    window.setText(Ctl::LCD, "12345");
    window.setText(Ctl::Constext, "Продаёшь акции ?");
    window.setText(Ctl::Whomove, "Ходит Борис");
    window.setText(Ctl::Con, "Ход 1 из 70");
    window.setText(Ctl::Time, "15 . 3 . 2002");
  }
  ~Notebook() { window.setEventSink(nullptr); }

  static std::filesystem::path players() {
    static QTemporaryDir folder;
    return folder.path().toStdString();
  }

  test::FakeAudio audio;
  test::FakeHelp help;
  test::FakeRandom random;
  MainWindow window;
  TMain main;
};

// Once the window is on the screen at its size: a window not yet exposed
// paints nothing.
void repaintEvery(benchmark::State& state, Notebook& notebook, QSize size) {
  QElapsedTimer waited;
  waited.start();
  while ((!notebook.window.windowHandle() || !notebook.window.windowHandle()->isExposed() ||
          notebook.window.size() != size) &&
         waited.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  if (notebook.window.size() != size) state.SkipWithError("the window did not take its size");
  // Every widget drawn into a picture of the screen's pixels, as the
  // window's backing store takes them when the whole window is shown
  // anew: repaint() alone would draw only what was marked dirty.
  QImage screen(size, QImage::Format_RGB32);
  for (auto _ : state) notebook.window.render(&screen);
  state.counters["width"] = notebook.window.width();
  state.counters["height"] = notebook.window.height();
}

void BM_RepaintAtItsOwnSize(benchmark::State& state) {
  Notebook notebook(QSize(1024, 768));
  notebook.window.show();
  notebook.window.resize(1024, 768);
  repaintEvery(state, notebook, QSize(1024, 768));
}
BENCHMARK(BM_RepaintAtItsOwnSize)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RepaintFullScreen(benchmark::State& state) {
  Notebook notebook(QSize(screenWidth, screenHeight));
  notebook.window.showFullScreen();
  repaintEvery(state, notebook, QSize(screenWidth, screenHeight));
}
BENCHMARK(BM_RepaintFullScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The offscreen platform's one screen, of the size asked for.
std::unique_ptr<QTemporaryDir> screenConfig() {
  auto folder = std::make_unique<QTemporaryDir>();
  QFile config(folder->filePath(QStringLiteral("screen.json")));
  if (!config.open(QIODevice::WriteOnly)) return folder;
  config.write(QStringLiteral(R"({"screens": [{"name": "Bench", "x": 0, "y": 0,
      "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screenWidth)
                   .arg(screenHeight)
                   .toUtf8());
  config.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toLocal8Bit());
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--screen=", 9) == 0)
      std::sscanf(argv[i] + 9, "%dx%d", &screenWidth, &screenHeight);
  const auto config = screenConfig();
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  installFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
