// Any bytes as the help page: a page within the bounds is laid out by the
// help's own browser (a page that takes more than libFuzzer's -timeout is a
// finding); a page beyond them is refused with a reason.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "HelpBrowser.h"

namespace {

// Made once and never destroyed (at exit Qt's own globals may be gone
// first), but kept where LeakSanitizer sees them.
kalvo::HelpBrowser& browser() {
  static kalvo::HelpBrowser* browser = nullptr;
  if (!browser) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kalvo_fuzz_HelpPage";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static QApplication* app = new QApplication(argc, argv);
    static QTemporaryDir* folder = new QTemporaryDir();
    browser = new kalvo::HelpBrowser();
    browser->resize(640, 600);
    browser->setGameFolder(folder->path());
  }
  return *browser;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString page =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!kalvo::HelpBrowser::pageProblem(page).isEmpty()) return 0;
  kalvo::HelpBrowser& help = browser();
  help.setHtml(page);
  (void)help.document()->size();  // the whole layout
  return 0;
}
