#pragma once
// Every message of the network game declared once: its number on the wire,
// its fields in the order they are written, each field's key, type and
// bounds, and the rules a record keeps beyond the bounds of its fields. The
// writer and the strict reader (Protocol.cpp) both run these descriptions,
// so a field cannot be written one way and read another, and no bound lives
// on one side only.
//
// A description is a function that names each field to a visitor:
//   v(key, member, bound)
// The writer turns the member into CBOR and leaves the bound to the reader;
// the reader takes the key, checks the value's type and bound and fills the
// member. The member's type says what goes on the wire:
//   an integer or an enum, with a Range    a CBOR integer
//   bool                                    true or false
//   std::string, with a Text                a UTF-8 text
//   std::optional<int>, with a Range        an integer, or null when unset
//   std::vector, with a Many                an array
//   a record of its own Shape               an array of its fields (a part)
//                                           or a map (a message, an operation)
//   an Operation, a HostMessage, ...        the map of the kind it holds
// A visitor is a template run over `const` members to write and over plain
// ones to read, so that a field named with the wrong kind of bound does not
// compile.

#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <variant>

#include "Protocol.h"

namespace kalvo::net::fields {

// An integer, or an enum by its number, from low to high.
struct Range {
  qint64 low = 0;
  qint64 high = 0;
};

// A text of at most `maxBytes` bytes in UTF-8; when `rule` is set, the text
// must pass it too, else it is refused as `broken`.
struct Text {
  std::size_t maxBytes = 0;
  bool (*rule)(const std::string&) = nullptr;
  const char* broken = "";
};

// An element described by its own Shape.
struct Whole {};

// An array of at most `most` elements, each within `each`.
template <typename Each = Whole>
struct Many {
  std::size_t most = 0;
  Each each{};
};
Many(std::size_t)->Many<Whole>;
template <typename Each>
Many(std::size_t, Each) -> Many<Each>;

// The description of a record: `fields(v, record)`, and either `number`, the
// kind's number under its variant's key in a map, or `name`, a part written
// as an array whose fields are known by their places. `fault(record)`, where
// given, names what breaks a rule of the record as a whole, or is empty.
template <typename T>
struct Shape {};

template <typename T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;
template <typename T>
concept Kind = requires {
  Shape<T>::number;
};
template <typename T>
concept Part = requires {
  Shape<T>::name;
};

// The key that names the kind of each alternative of a variant.
template <typename Variant>
struct Kinds {};

template <>
struct Kinds<HostMessage> {
  static constexpr const char* key = "t";
  static constexpr const char* what = "message";
};
template <>
struct Kinds<JoinerMessage> {
  static constexpr const char* key = "t";
  static constexpr const char* what = "message";
};
template <>
struct Kinds<Operation> {
  static constexpr const char* key = "o";
  static constexpr const char* what = "operation";
};

template <typename Variant>
concept Tagged = requires {
  Kinds<Variant>::key;
};

// The numbers of an enum, from its first to its last.
template <typename E>
constexpr Range enumRange(E first, E last) {
  return Range{static_cast<qint64>(first), static_cast<qint64>(last)};
}

inline constexpr Range Coordinate{-MaxCoordinate, MaxCoordinate};
inline constexpr Range BoxId{1, std::numeric_limits<int>::max()};
inline constexpr Range AnyVersion{0, std::numeric_limits<int>::max()};
inline constexpr Range PlayerSeat{1, MaxPlayers};
inline constexpr Range SeatOrNone{0, MaxPlayers};  // 0: a box no joined player answers
inline constexpr Text Token{64};
inline constexpr Text PlayerName{MaxNameBytes};
inline constexpr Text ControlText{MaxTextBytes};
inline constexpr Text PictureName{64, isPictureFileName, "not a picture of the game"};

// --- parts of messages, written as arrays ---

template <>
struct Shape<Control> {
  static constexpr const char* name = "control";
  static void fields(auto& v, auto& c) {
    v("kind", c.ctl, Range{0, CtlCount - 1});
    v("index", c.index, Range{0, 1000});
  }
  static std::string fault(const Control& c) {
    return isWindowControl(c) ? std::string() : "no such control: " + controlName(c);
  }
};

// A part not set is null.
template <>
struct Shape<Placement> {
  static constexpr const char* name = "placement";
  static void fields(auto& v, auto& p) {
    v("left", p.left, Coordinate);
    v("top", p.top, Coordinate);
    v("width", p.width, Coordinate);
    v("height", p.height, Coordinate);
  }
};

template <>
struct Shape<Rect> {
  static constexpr const char* name = "place";
  static void fields(auto& v, auto& r) {
    v("x", r.x, Coordinate);
    v("y", r.y, Coordinate);
    v("w", r.w, Coordinate);
    v("h", r.h, Coordinate);
  }
};

// The moves made so far, and the rates as the game keeps them after every
// change: 10 to 310.
template <>
struct Shape<RateSample> {
  static constexpr const char* name = "rate sample";
  static void fields(auto& v, auto& s) {
    v("moves", s.moves, Range{0, std::numeric_limits<Int>::max()});
    for (auto& rate : s.rates) v("rate", rate, Range{LowestRate, HighestRate});
  }
};

template <>
struct Shape<FreeSeat> {
  static constexpr const char* name = "free seat";
  static void fields(auto& v, auto& s) {
    v("seat", s.seat, PlayerSeat);
    v("name", s.name, PlayerName);
    v("dropped", s.dropped);
  }
};

// --- the window's operations ---

template <>
struct Shape<SetText> {
  static constexpr int number = 1;
  static void fields(auto& v, auto& o) {
    v("c", o.control);
    v("s", o.text, ControlText);
  }
};

template <int Number>
struct FlagShape {
  static constexpr int number = Number;
  static void fields(auto& v, auto& o) {
    v("c", o.control);
    v("b", o.on);
  }
};
template <>
struct Shape<SetShown> : FlagShape<2> {};
template <>
struct Shape<SetEnabled> : FlagShape<3> {};
template <>
struct Shape<SetDown> : FlagShape<4> {};

template <int Number>
struct PictureShape {
  static constexpr int number = Number;
  static void fields(auto& v, auto& o) {
    v("c", o.control);
    v("s", o.gameFile, PictureName);
  }
};
template <>
struct Shape<LoadPicture> : PictureShape<5> {};
template <>
struct Shape<LoadGlyph> : PictureShape<6> {};

template <>
struct Shape<Place> {
  static constexpr int number = 7;
  static void fields(auto& v, auto& o) {
    v("c", o.control);
    v("p", o.placement);
  }
};

template <>
struct Shape<Create> {
  static constexpr int number = 8;
  static void fields(auto& v, auto& o) {
    v("c", o.wanted.id);
    v("parent", o.wanted.parent, Range{0, CtlCount - 1});
    v("r", o.wanted.place);
    v("s", o.wanted.text, ControlText);
    v("items", o.wanted.items, Many{MaxItems, ControlText});
    v("ro", o.wanted.readOnly);
    v("b", o.wanted.shown);
  }
  static std::string fault(const Create& o) {
    if (!isRunTimeKind(o.wanted.id.ctl)) return "only run-time controls are created";
    if (o.wanted.parent != runTimeParent(o.wanted.id.ctl)) return "created on a wrong parent";
    return {};
  }
};

template <>
struct Shape<Destroy> {
  static constexpr int number = 9;
  static void fields(auto& v, auto& o) { v("c", o.control); }
};

template <>
struct Shape<ShowPage> {
  static constexpr int number = 10;
  static void fields(auto& v, auto& o) {
    v("samples", o.page.samples, Many{Newspaper::MostSamples});
    v("s", o.page.headline, ControlText);
  }
};

template <>
struct Shape<BoxOpen> {
  static constexpr int number = 11;
  static void fields(auto& v, auto& o) {
    v("id", o.id, BoxId);
    v("s", o.text, ControlText);
    v("k", o.style, enumRange(BoxStyle::Warning, BoxStyle::Error));
    v("seat", o.seat, SeatOrNone);
  }
};

template <>
struct Shape<BoxClose> {
  static constexpr int number = 12;
  static void fields(auto& v, auto& o) { v("id", o.id, BoxId); }
};

// --- host to joiner ---

template <>
struct Shape<Welcome> {
  static constexpr int number = 1;
  static void fields(auto& v, auto& m) {
    v("v", m.version, AnyVersion);
    v("seat", m.seat, PlayerSeat);
    v("token", m.token, Token);
    v("name", m.name, PlayerName);
  }
};

template <>
struct Shape<Update> {
  static constexpr int number = 2;
  static void fields(auto& v, auto& m) {
    v("snap", m.snapshot);
    v("ops", m.ops, Many{MaxOpsPerUpdate});
  }
};

template <>
struct Shape<SeatWaited> {
  static constexpr int number = 3;
  static void fields(auto& v, auto& m) {
    v("seat", m.seat, PlayerSeat);
    v("b", m.waiting);
  }
};

template <>
struct Shape<Bye> {
  static constexpr int number = 4;
  static void fields(auto& v, auto& m) {
    v("s", m.reason, Text{1024});
    v("b", m.hostLeft);
  }
};

template <>
struct Shape<SeatChoice> {
  static constexpr int number = 5;
  static void fields(auto& v, auto& m) { v("seats", m.seats, Many{std::size_t{MaxPlayers}}); }
  static std::string fault(const SeatChoice& m) {
    if (m.seats.empty()) return "no free seat to choose";
    std::set<int> seen;
    for (const FreeSeat& s : m.seats)
      if (!seen.insert(s.seat).second) return "a free seat twice";
    return {};
  }
};

template <>
struct Shape<HostAsked> {
  static constexpr int number = 6;
  static void fields(auto& v, auto& m) { v("seat", m.seat, PlayerSeat); }
};

// --- joiner to host ---

template <>
struct Shape<Join> {
  static constexpr int number = 10;
  static void fields(auto& v, auto& m) {
    v("v", m.version, AnyVersion);
    // Any version is read, so that a different one can be refused by name;
    // the other fields are that version's business: the reader takes the
    // rest, and refuses fields it does not know, only for this version.
    if (!v.goesOnIf(m.version == ProtocolVersion)) return;
    v("code", m.code, Text{32});
    v("token", m.token, Token);
    v("seat", m.seat, SeatOrNone);
  }
};

template <>
struct Shape<PointerEvent> {
  static constexpr int number = 11;
  static void fields(auto& v, auto& m) {
    v("a", m.action, enumRange(PointerAction::Click, PointerAction::MouseUp));
    v("c", m.control);
  }
};

template <>
struct Shape<BoxAnswer> {
  static constexpr int number = 12;
  static void fields(auto& v, auto& m) {
    v("id", m.id, BoxId);
    v("a", m.answer, enumRange(Answer::Yes, Answer::Ok));
  }
};

// --- the variants ---

// Each alternative has a number, and no two the same: a number is never
// reused for another kind.
template <typename... Alternatives>
constexpr bool numbersDistinct(const std::variant<Alternatives...>*) {
  constexpr int numbers[] = {Shape<Alternatives>::number...};
  for (std::size_t i = 0; i < sizeof...(Alternatives); ++i)
    for (std::size_t j = i + 1; j < sizeof...(Alternatives); ++j)
      if (numbers[i] == numbers[j]) return false;
  return true;
}
static_assert(numbersDistinct(static_cast<const HostMessage*>(nullptr)));
static_assert(numbersDistinct(static_cast<const JoinerMessage*>(nullptr)));
static_assert(numbersDistinct(static_cast<const Operation*>(nullptr)));

}  // namespace kalvo::net::fields
