// Any bytes as a message of a joined window, read as the host reads it: a
// message that is decoded comes back the same when encoded again, and the
// host's checks on it run over its mirror of a display that throws wherever
// the real window would throw (StrictDisplay.h): the join's version and
// code, whether a pointer event is a key a seat plays with and whether a
// click could reach it, the group button a click lowers, a box's answer.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "MirrorDisplay.h"
#include "NetSeeds.h"
#include "Protocol.h"
#include "StrictDisplay.h"

using namespace kalvo::net;

std::vector<std::string> fuzzSeeds() { return kalvo::fuzz::joinerMessageSeeds(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const Decoded<JoinerMessage> got = decodeJoinerMessage(bytes);
  if (!got.message) {
    if (got.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const Decoded<JoinerMessage> again = decodeJoinerMessage(encode(*got.message));
  if (!again.message || !(*again.message == *got.message)) __builtin_trap();

  kalvo::fuzz::StrictDisplay window;
  MirrorDisplay mirror(window);
  if (const auto* join = std::get_if<Join>(&*got.message)) {
    if (join->version == ProtocolVersion)
      (void)(QString::fromStdString(join->code).toUpper() == QStringLiteral("K7Q2ZD"));
  } else if (const auto* event = std::get_if<PointerEvent>(&*got.message)) {
    if (!isWindowControl(event->control)) __builtin_trap();  // the decoder let it through
    if (!isSeatKey(event->action, event->control)) return 0;
    if (event->action == PointerAction::Click && mirror.reachable(event->control))
      mirror.clickGroupButton(event->control);
  } else {
    const BoxAnswer answer = std::get<BoxAnswer>(*got.message);
    // Answered by the seat whose move the open box belongs to.
    mirror.setBoxOwner([] { return 1; });
    window.duringBoxes([&] { mirror.answerBox(1, answer.id, answer.answer); });
    (void)mirror.messageBox("Переход хода !", kalvo::BoxKind::Warning);
  }
  mirror.flush();
  return 0;
}
