// Any bytes as a message of the host, read as a joined window reads it: a
// message that is decoded comes back the same when encoded again, and each
// operation of an update goes through the joined table onto a display that
// throws wherever the real window would throw (StrictDisplay.h), so an
// operation that gets past the table's checks to a control that cannot take
// it is a finding. The newspaper's page is printed as the window prints it.
// Boxes are the joined window's own business and are only recorded here.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "JoinedTable.h"
#include "NetSeeds.h"
#include "NewspaperPrint.h"
#include "Protocol.h"
#include "StrictDisplay.h"

namespace {

using namespace kalvo::net;

// Made once and never destroyed, like the help page's target.
void printPage(const kalvo::NewspaperPage& page) {
  static QGuiApplication* app = nullptr;
  if (!app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kalvo_fuzz_JoinerReads";
    static char* argv[] = {name, nullptr};
    app = new QGuiApplication(argc, argv);
  }
  QImage sheet(400, 300, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&sheet);
  kalvo::printNewspaper(painter, page);
}

}  // namespace

std::vector<std::string> fuzzSeeds() { return kalvo::fuzz::hostMessageSeeds(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const Decoded<HostMessage> got = decodeHostMessage(bytes);
  if (!got.message) {
    if (got.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const Decoded<HostMessage> again = decodeHostMessage(encode(*got.message));
  if (!again.message || !(*again.message == *got.message)) __builtin_trap();

  const auto* update = std::get_if<Update>(&*got.message);
  if (!update) return 0;
  kalvo::fuzz::StrictDisplay display;
  display.printer(printPage);
  JoinedTable table(display);
  if (update->snapshot) table.startAgain();
  for (const Operation& op : update->ops) {
    if (std::holds_alternative<BoxOpen>(op) || std::holds_alternative<BoxClose>(op)) continue;
    if (!table.apply(op).empty()) break;  // the joined window ends here
  }
  // The table knows the controls the window has.
  for (const auto& [id, wanted] : table.controls().created())
    if (!display.has(id)) __builtin_trap();
  return 0;
}
