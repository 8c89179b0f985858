#pragma once
// The messages of the network game. One WebSocket binary message carries one
// CBOR value: a map whose key "t" names the message and whose other keys are
// its fields. The host runs the game and sends what its window shows; a
// joined window sends back its player's clicks and box answers.
//
// A peer is outside input: decoding is strict. A message larger than
// MaxMessageBytes, anything that is not one well-formed CBOR map, an unknown
// type, a missing, extra or mistyped field, a control that the window does
// not have or a text over its bound is refused with a reason, and the
// connection that sent it is closed.

#include <QByteArray>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Display.h"

namespace kalvo::net {

// Raised whenever a message changes its meaning; a peer of another version
// is refused at the join.
inline constexpr int ProtocolVersion = 2;
inline constexpr qsizetype MaxMessageBytes = 64 * 1024;
inline constexpr std::size_t MaxTextBytes = 4096;  // one text of a control or a box
inline constexpr std::size_t MaxOpsPerUpdate = 4096;
inline constexpr std::size_t MaxNameBytes = 64;  // a player's name, 12 letters in UTF-8
inline constexpr std::size_t MaxItems = 8;   // items of a radio group
inline constexpr int MaxCoordinate = 10000;  // places and sizes, either sign

// --- the window's operations, as the host sends them ---

// The boxes of the window, the error box included.
enum class BoxStyle { Warning, Confirmation, Plain, Error };

struct SetText {
  Control control;
  std::string text;
  friend bool operator==(const SetText&, const SetText&) = default;
};
struct SetShown {
  Control control;
  bool on = false;
  friend bool operator==(const SetShown&, const SetShown&) = default;
};
struct SetEnabled {
  Control control;
  bool on = false;
  friend bool operator==(const SetEnabled&, const SetEnabled&) = default;
};
struct SetDown {
  Control control;
  bool on = false;
  friend bool operator==(const SetDown&, const SetDown&) = default;
};
// A picture or glyph by its game file name: the joined window reads its own
// copy from its own game folder.
struct LoadPicture {
  Control control;
  std::string gameFile;
  friend bool operator==(const LoadPicture&, const LoadPicture&) = default;
};
struct LoadGlyph {
  Control control;
  std::string gameFile;
  friend bool operator==(const LoadGlyph&, const LoadGlyph&) = default;
};
struct Place {
  Control control;
  Placement placement;
  friend bool operator==(const Place&, const Place&) = default;
};
struct Create {
  NewControl wanted;
  friend bool operator==(const Create&, const Create&) = default;
};
struct Destroy {
  Control control;
  friend bool operator==(const Destroy&, const Destroy&) = default;
};
struct ShowPage {
  NewspaperPage page;
  friend bool operator==(const ShowPage&, const ShowPage&) = default;
};
// A box opened on the host; boxes nest, and close in the reverse order. Only
// the player of `seat` answers it, the seat whose move it belongs to; every
// other window shows it with buttons that do not act until the host closes
// it. Seat 0: no joined player answers it.
struct BoxOpen {
  int id = 0;
  std::string text;
  BoxStyle style = BoxStyle::Plain;
  int seat = 0;
  friend bool operator==(const BoxOpen&, const BoxOpen&) = default;
};
struct BoxClose {
  int id = 0;
  friend bool operator==(const BoxClose&, const BoxClose&) = default;
};

using Operation = std::variant<SetText, SetShown, SetEnabled, SetDown, LoadPicture, LoadGlyph,
                               Place, Create, Destroy, ShowPage, BoxOpen, BoxClose>;

// --- host to joiner ---

// The join was taken: the seat this peer plays, and the token that gets the
// same seat back after a drop.
struct Welcome {
  int version = ProtocolVersion;
  int seat = 0;
  std::string token;
  std::string name;  // the seat's player, as the host's setup names him
  friend bool operator==(const Welcome&, const Welcome&) = default;
};
// Operations in the order the host did them. A snapshot's first update
// starts the table again: what the joined window made before goes.
struct Update {
  bool snapshot = false;
  std::vector<Operation> ops;
  friend bool operator==(const Update&, const Update&) = default;
};
// A network seat's player dropped (waiting) or is back.
struct SeatWaited {
  int seat = 0;
  bool waiting = false;
  friend bool operator==(const SeatWaited&, const SeatWaited&) = default;
};
// The host ends this connection, for the reason shown to the joined player;
// `hostLeft` when the host's game is over.
struct Bye {
  std::string reason;
  bool hostLeft = false;
  friend bool operator==(const Bye&, const Bye&) = default;
};

// A seat a player without a token may ask for.
struct FreeSeat {
  int seat = 0;
  std::string name;
  bool dropped = false;  // its player dropped: the host must agree
  friend bool operator==(const FreeSeat&, const FreeSeat&) = default;
};
// The joiner must choose his seat by its player's name: he joins again
// with the seat chosen.
struct SeatChoice {
  std::vector<FreeSeat> seats;
  friend bool operator==(const SeatChoice&, const SeatChoice&) = default;
};
// The seat asked for was a dropped player's: the host is asked whether to
// give it away, and the joiner waits for his answer.
struct HostAsked {
  int seat = 0;
  friend bool operator==(const HostAsked&, const HostAsked&) = default;
};

using HostMessage = std::variant<Welcome, Update, SeatWaited, Bye, SeatChoice, HostAsked>;

// --- joiner to host ---

struct Join {
  int version = ProtocolVersion;
  std::string code;
  std::string token;  // empty, or a Welcome's token: the seat back
  int seat = 0;       // the seat chosen from a SeatChoice, 0 before
  friend bool operator==(const Join&, const Join&) = default;
};
enum class PointerAction { Click, MouseDown, MouseUp };
struct PointerEvent {
  PointerAction action = PointerAction::Click;
  Control control;
  friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};
struct BoxAnswer {
  int id = 0;
  Answer answer = Answer::Ok;
  friend bool operator==(const BoxAnswer&, const BoxAnswer&) = default;
};

using JoinerMessage = std::variant<Join, PointerEvent, BoxAnswer>;

// --- encoding ---

QByteArray encode(const HostMessage& m);
QByteArray encode(const JoinerMessage& m);

// A decoded message, or the reason it was refused (English, for the log of a
// test; the peer is told a Russian reason).
template <typename Message>
struct Decoded {
  std::optional<Message> message;
  std::string error;
};

Decoded<HostMessage> decodeHostMessage(const QByteArray& bytes);
Decoded<JoinerMessage> decodeJoinerMessage(const QByteArray& bytes);

// A control of the window: a fixed one but a timer, with index 0, or a
// run-time control with an index within its kind's count.
bool isWindowControl(Control c);
// The keys a seat plays its move with, which a joined window sends to the
// host: the keypad, Yes, No, erase, the firm buttons, the calculator and its
// transfer key, and a press on the currency switch. Help, jokes, music and
// leaving stay with each player's own window; start, save and load with the
// host's.
bool isSeatKey(PointerAction action, Control c);
// A game file name the joined window may open: "Graph\..." with plain
// letters, digits, '_', '-', '.' and '@', no "..", no other folder.
bool isPictureFileName(const std::string& gameFile);

}  // namespace kalvo::net
