// The messages of the network game: every one comes back as it was sent,
// and whatever a hostile peer could send instead is refused.

#include <gtest/gtest.h>

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include "Protocol.h"

namespace kalvo::net {
namespace {

// The samples reach both ends of the rates a game keeps (10 and 310) and the largest int as a move
// count, and the headline carries escaped quotes. Hostile host cases below start from this page's
// encoding and change one field.
NewspaperPage somePage() {
  NewspaperPage page;
  page.samples.push_back({0, {110, 110, 110, 110, 110, 110}});
  page.samples.push_back({7, {10, 310, 11, 309, 110, 99}});
  page.samples.push_back({2147483647, {310, 10, 310, 10, 310, 10}});
  page.headline = "Курс фирмы АО \"Заря\" вырос на 100 ед.";
  return page;
}

// Index 8 is the last run-time row the window-control test accepts for PlayerKindGroup (9 is not
// one), and shown is false, off its default. Its two items are what the nine-item hostile case is
// set against.
NewControl someRow() {
  NewControl row = newControl({Ctl::PlayerKindGroup, 8});
  row.text = "Игрок 8";
  row.items = {"Компьютер", " "};
  row.shown = false;
  return row;
}

// One update holding every operation, each with values off its defaults.
Update everyOperation() {
  // Each operation is given values that a careless encoder could drop: an empty text, a negative
  // coordinate, an empty and a default Placement, a box id of the largest int, and a closing of
  // box 7 after its opening.
  return Update{true,
                {SetText{Ctl::Constext, "Продаёшь акции ?"}, SetText{{Ctl::SlotEdit, 8}, ""},
                 SetShown{Ctl::Panel, true}, SetEnabled{Ctl::K9, false}, SetDown{Ctl::Fir6, true},
                 LoadPicture{Ctl::Tablo, "Graph\\Tablo.bmp"}, LoadGlyph{Ctl::Onn, "Graph\\on._ld"},
                 Place{{Ctl::RateMarker, 6}, Placement{491, {}, -3, 23}},
                 Place{Ctl::Mimage, Placement{}}, Create{someRow()}, Destroy{Ctl::Panel},
                 ShowPage{somePage()}, BoxOpen{7, "Переход хода !", BoxStyle::Plain, 3},
                 BoxOpen{2147483647, "Ошибка", BoxStyle::Error, 0}, BoxClose{7}}};
}

// Every variant of HostMessage goes through encode and back through decodeHostMessage and must
// compare equal. On failure, sent.index() names which alternative of the variant was lost.
TEST(Protocol, EveryMessageOfTheHostComesBackAsSent) {
  const std::vector<HostMessage> messages = {
      Welcome{ProtocolVersion, 8, "a1b2c3", "Борис"},
      everyOperation(),
      SeatChoice{{{1, "Борис", true}, {4, "Аня", false}}},
      HostAsked{8},
      Update{false, {}},
      SeatWaited{3, true},
      SeatWaited{1, false},
      Bye{"Ведущий вышел из игры", true},
      Bye{"", false},
  };
  for (const HostMessage& sent : messages) {
    const Decoded<HostMessage> got = decodeHostMessage(encode(sent));
    ASSERT_TRUE(got.message) << got.error;
    // The decoded message is compared with the sent one as a whole, so a field the decoder reads
    // into the wrong member also fails here.
    EXPECT_EQ(*got.message, sent) << "message " << sent.index();
  }
}

// Both forms of a join are covered: seat 0 with an empty token, and seat 8 with a token. Each
// pointer action and answer appears at least once.
TEST(Protocol, EveryMessageOfAJoinedPlayerComesBackAsSent) {
  const std::vector<JoinerMessage> messages = {
      Join{ProtocolVersion, "K7Q2ZD", "", 0},
      Join{ProtocolVersion, "K7Q2ZD", "token", 8},
      PointerEvent{PointerAction::Click, Ctl::Yes},
      PointerEvent{PointerAction::MouseDown, Ctl::Pontomon},
      PointerEvent{PointerAction::MouseUp, {Ctl::SlotButton, 1}},
      BoxAnswer{1, Answer::Yes},
      BoxAnswer{5, Answer::No},
      BoxAnswer{6, Answer::Ok},
  };
  for (const JoinerMessage& sent : messages) {
    const Decoded<JoinerMessage> got = decodeJoinerMessage(encode(sent));
    ASSERT_TRUE(got.message) << got.error;
    EXPECT_EQ(*got.message, sent) << "message " << sent.index();
  }
}

// A join of another version is read for its version alone, so that it can
// be refused by name whatever its other fields are.
TEST(Protocol, AJoinOfAnotherVersionIsReadForItsVersion) {
  // The first map is an old version with the usual fields, and the second has version 99 with an
  // unknown field and no code. Both must decode, while an extra field on a join of the current
  // version is refused among the hostile cases below.
  for (const QCborMap& join : {QCborMap{{"t", 10}, {"v", 1}, {"code", "K7Q2ZD"}, {"token", ""}},
                               QCborMap{{"t", 10}, {"v", 99}, {"whatever", true}}}) {
    const Decoded<JoinerMessage> got = decodeJoinerMessage(QCborValue(join).toCbor());
    ASSERT_TRUE(got.message) << got.error;
    // Only the version is checked; it must come back as the very integer that was sent.
    EXPECT_EQ(std::get<Join>(*got.message).version, join.value("v").toInteger());
  }
}

TEST(Protocol, AMessageOfOneSideIsNoMessageOfTheOther) {
  // A join read as a host message, and a welcome read as a joiner message, both give no message.
  EXPECT_FALSE(decodeHostMessage(encode(JoinerMessage{Join{}})).message);
  EXPECT_FALSE(decodeJoinerMessage(encode(HostMessage{Welcome{ProtocolVersion, 1, "", ""}})).message);
}

// --- hostile input ---

QByteArray cbor(const QCborValue& v) { return v.toCbor(); }

// A pointer event of type 11 with action 0, whose control is written as the array [kind, index].
// The hostile cases vary the kind and the index one at a time.
QCborMap pointerMap(qint64 kind, qint64 index) {
  return QCborMap{{"t", 11}, {"a", 0}, {"c", QCborArray{kind, index}}};
}

// Takes the map by value, so the valid base it is given stays unchanged for the next case; insert
// replaces a key already present.
QCborMap with(QCborMap m, const QString& key, const QCborValue& v) {
  m.insert(key, v);
  return m;
}

// Adds the integer 1 as a key beside the text keys, so the map holds one key that is not text.
QCborMap withNumberKey(QCborMap m) {
  m.insert(qint64(1), 1);
  return m;
}

// A map with a key twice: QCborMap keeps keys unique, so it is written by hand.
QByteArray twiceTheKey() {
  QByteArray b = cbor(QCborMap{{"t", 12}, {"id", 1}, {"a", 2}});
  b[0] = static_cast<char>(0xA4);  // four pairs
  // Appending the pair "a" → 0 after the patched header makes four pairs, two of which share the
  // key "a", with values 2 and 0.
  return b + cbor(QCborValue(QStringLiteral("a"))) + cbor(QCborValue(0));
}

QByteArray nested(int depth) {
  // Each 0x81 opens a CBOR array of one element, and the final zero byte is the integer 0 that
  // ends the innermost array, so nested(60000) is 60000 arrays deep.
  return QByteArray(depth, static_cast<char>(0x81)) + QByteArray(1, '\0');
}

// what labels the case in a failure's output; bytes is fed to the decoder as it stands.
struct Hostile {
  const char* what;
  QByteArray bytes;
};

// The base join is valid, and each case breaks one thing about it or about a pointer event or a
// box answer.
std::vector<Hostile> hostileFromAJoiner() {
  const QByteArray click = encode(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::Yes}});
  const QCborMap join{
      {"t", 10}, {"v", ProtocolVersion}, {"code", "123456"}, {"token", ""}, {"seat", 0}};
  const int timer = static_cast<int>(Ctl::Quarz);
  const int none = static_cast<int>(Ctl::None);
  const int slotButton = static_cast<int>(Ctl::SlotButton);
  // "truncated" drops the click's last byte, and "bytes after the message" is two whole clicks
  // back to back. Both are refused because the decoder must take exactly one message. For "text
  // not UTF-8", the text "ab" is written as its header byte 0x62, which is 'b', followed by "ab",
  // so "bab" matches it; the replacement keeps the length of 2 and puts 0xFF 0xFE in its place.
  return {
      {"nothing", QByteArray()},
      {"garbage", QByteArray("\xff\xfe\x00garbage", 10)},
      {"text, not CBOR", QByteArray("GET / HTTP/1.1\r\n")},
      {"truncated", click.left(click.size() - 1)},
      {"bytes after the message", click + click},
      {"oversized", cbor(with(join, "code", QString(MaxMessageBytes, 'x')))},
      {"not a map", cbor(QCborArray{11, 0, QCborArray{18, 0}})},
      {"a number", cbor(QCborValue(11))},
      {"unknown type", cbor(QCborMap{{"t", 99}})},
      {"type of the host", cbor(QCborMap{{"t", 1}})},
      {"type is text", cbor(with(join, "t", "join"))},
      {"missing field", cbor(QCborMap{{"t", 10}, {"v", ProtocolVersion}, {"code", "1"}})},
      {"extra field", cbor(with(join, "extra", 3))},
      {"seat past the last", cbor(with(join, "seat", MaxPlayers + 1))},
      {"seat negative", cbor(with(join, "seat", -1))},
      {"key twice", twiceTheKey()},
      {"key not text", cbor(withNumberKey(join))},
      {"code is a number", cbor(with(join, "code", 123456))},
      {"code too long", cbor(with(join, "code", QString(33, '1')))},
      {"version is text", cbor(with(join, "v", "1"))},
      {"version negative", cbor(with(join, "v", -1))},
      {"text not UTF-8", cbor(with(join, "code", "ab")).replace("bab", "b\xff\xfe")},
      {"deep nesting", nested(60000)},
      {"kind out of range", cbor(pointerMap(CtlCount + 5, 0))},
      {"kind negative", cbor(pointerMap(-1, 0))},
      {"kind huge", cbor(pointerMap(std::numeric_limits<qint64>::max(), 0))},
      {"no control", cbor(pointerMap(none, 0))},
      {"a timer", cbor(pointerMap(timer, 0))},
      {"fixed control with an index", cbor(pointerMap(18, 3))},
      {"run-time index 0", cbor(pointerMap(slotButton, 0))},
      {"run-time index past the count", cbor(pointerMap(slotButton, SlotCount + 1))},
      {"index negative", cbor(pointerMap(slotButton, -1))},
      {"control of three parts", cbor(with(pointerMap(18, 0), "c", QCborArray{18, 0, 0}))},
      {"control is a map", cbor(with(pointerMap(18, 0), "c", QCborMap{{"k", 18}}))},
      {"unknown action", cbor(with(pointerMap(18, 0), "a", 3))},
      {"kind is a float", cbor(with(pointerMap(18, 0), "c", QCborArray{18.0, 0}))},
      {"answer out of range", cbor(QCborMap{{"t", 12}, {"id", 1}, {"a", 3}})},
      {"box id 0", cbor(QCborMap{{"t", 12}, {"id", 0}, {"a", 2}})},
      {"box id past int", cbor(QCborMap{{"t", 12}, {"id", qint64(1) << 40}, {"a", 2}})},
  };
}

// Every refusal must give no message and also a non-empty error.
TEST(Protocol, WhatAHostileJoinerSendsIsRefused) {
  for (const Hostile& h : hostileFromAJoiner()) {
    const Decoded<JoinerMessage> got = decodeJoinerMessage(h.bytes);
    EXPECT_FALSE(got.message) << h.what;
    EXPECT_FALSE(got.error.empty()) << h.what;
  }
}

QCborMap updateWith(const QCborValue& op) {
  // An update that is not a snapshot and holds the single operation it is given.
  return QCborMap{{"t", 2}, {"snap", false}, {"ops", QCborArray{op}}};
}

// The operation a valid update of one operation holds.
QCborMap firstOp(const Operation& o) {
  // Decodes what encode writes and takes out the one operation map, so a hostile case starts from
  // the encoder's own layout and changes only the field it names.
  return QCborValue::fromCbor(encode(HostMessage{Update{false, {o}}}))
      .toMap()
      .value(QStringLiteral("ops"))
      .toArray()
      .first()
      .toMap();
}

std::vector<Hostile> hostileFromAHost() {
  const QCborMap picture = firstOp(LoadPicture{Ctl::Tablo, "Graph\\Tablo.bmp"});
  const QCborMap create = firstOp(Create{someRow()});
  const QCborMap page = firstOp(ShowPage{somePage()});
  // Nine items, against the two that someRow carries.
  QCborArray nineItems;
  for (int i = 0; i < 9; ++i) nineItems.append("x");
  QCborArray tooManyOps;
  // The loop runs with i <= MaxOpsPerUpdate, so the update holds one operation more than the
  // limit, and tooManySamples likewise holds Newspaper::MostSamples + 1 samples.
  for (std::size_t i = 0; i <= MaxOpsPerUpdate; ++i) tooManyOps.append(firstOp(Destroy{Ctl::K1}));
  QCborArray tooManySamples;
  for (std::size_t i = 0; i <= Newspaper::MostSamples; ++i)
    tooManySamples.append(QCborArray{1, 110, 110, 110, 110, 110, 110});
  // The picture cases admit no name other than a file directly inside Graph. "sample of five
  // rates" has six numbers, the first being the move count, so only five rates follow.
  return {
      {"picture outside Graph", cbor(updateWith(with(picture, "s", "Audio\\1.wav")))},
      {"picture up a folder", cbor(updateWith(with(picture, "s", "Graph\\..\\saved.kvf")))},
      {"picture by absolute path", cbor(updateWith(with(picture, "s", "/etc/passwd")))},
      {"picture in a subfolder", cbor(updateWith(with(picture, "s", "Graph\\a\\b.bmp")))},
      {"picture named by a dot", cbor(updateWith(with(picture, "s", "Graph\\.hidden")))},
      {"picture, folder only", cbor(updateWith(with(picture, "s", "Graph\\")))},
      {"text too long", cbor(updateWith(firstOp(SetText{Ctl::Con, std::string(5000, 'x')})))},
      {"a fixed control created", cbor(updateWith(with(create, "c", QCborArray{18, 0})))},
      {"created on a wrong parent", cbor(updateWith(with(create, "parent", 0)))},
      {"too many items", cbor(updateWith(with(create, "items", nineItems)))},
      {"place past the bound", cbor(updateWith(with(create, "r", QCborArray{0, 0, 99999, 1})))},
      {"unknown operation", cbor(updateWith(QCborMap{{"o", 99}}))},
      {"operation not a map", cbor(updateWith(QCborValue(3)))},
      {"too many operations", cbor(QCborMap{{"t", 2}, {"snap", false}, {"ops", tooManyOps}})},
      {"too many samples", cbor(updateWith(with(page, "samples", tooManySamples)))},
      {"sample of five rates",
       cbor(updateWith(with(page, "samples", QCborArray{QCborArray{1, 2, 3, 4, 5, 6}})))},
      {"rate past 32 bits",
       cbor(updateWith(
           with(page, "samples", QCborArray{QCborArray{1, 110, 110, 110, 110, 110, 1LL << 33}})))},
      // A game keeps its rates within 10 to 310 and counts its moves from 0.
      {"rate below 10",
       cbor(updateWith(
           with(page, "samples", QCborArray{QCborArray{1, 110, 110, 9, 110, 110, 110}})))},
      {"rate above 310",
       cbor(updateWith(
           with(page, "samples", QCborArray{QCborArray{1, 110, 110, 110, 110, 110, 311}})))},
      {"rate of the least Int",
       cbor(updateWith(with(page, "samples",
                            QCborArray{QCborArray{1, -2147483647 - 1, 110, 110, 110, 110, 110}})))},
      {"moves below 0",
       cbor(updateWith(
           with(page, "samples", QCborArray{QCborArray{-1, 110, 110, 110, 110, 110, 110}})))},
      {"unknown box style",
       cbor(updateWith(with(firstOp(BoxOpen{1, "x", BoxStyle::Plain, 0}), "k", 4)))},
      {"seat 0", cbor(QCborMap{{"t", 1}, {"v", 1}, {"seat", 0}, {"token", ""}})},
      {"seat 9", cbor(QCborMap{{"t", 3}, {"seat", 9}, {"b", true}})},
  };
}

// As with the joiner, a hostile host message gives no message and a non-empty error.
TEST(Protocol, WhatAHostileHostSendsIsRefused) {
  for (const Hostile& h : hostileFromAHost()) {
    const Decoded<HostMessage> got = decodeHostMessage(h.bytes);
    EXPECT_FALSE(got.message) << h.what;
    EXPECT_FALSE(got.error.empty()) << h.what;
  }
}

// CBOR writes integers down to -2^64, and Qt's CBOR value reads -2^64 as 0:
// a version or a control's index of -2^64 must not pass for 0. Each case is
// a message with one integer, written by hand as the bytes 3B FF FF FF FF
// FF FF FF FF; the same message with 0 there is read, where 0 is a value the
// field takes, so that it is the integer that is refused.
TEST(Protocol, IntegersBeyondSixtyFourBitsAreRefused) {
  // The marker's encoding is searched for in the message's bytes and then replaced, so it must
  // occur nowhere else in them.
  constexpr qint64 marker = 0x0BADC0DE;  // written as 1A 0B AD C0 DE
  const QByteArray markerBytes = QByteArray::fromHex("1a0badc0de");
  const QByteArray minus2To64 = QByteArray::fromHex("3bffffffffffffffff");
  const QCborMap text = firstOp(SetText{Ctl::Con, "x"});
  const QCborMap place = firstOp(Place{Ctl::Mimage, Placement{1, 2, 3, 4}});
  const QCborMap create = firstOp(Create{someRow()});
  const QCborMap page = firstOp(ShowPage{somePage()});
  // zeroTaken is true where 0 is a value the field accepts. For box ids, seats, types and kinds it
  // is false, because 0 is refused there on its own.
  struct Case {
    const char* what;
    bool host;  // a message of the host, else of a joined player
    QCborMap message;
    bool zeroTaken;
  };
  const Case cases[] = {
      {"message type", false, QCborMap{{"t", marker}, {"id", 1}, {"a", 2}}, false},
      {"message type", true, QCborMap{{"t", marker}, {"seat", 1}, {"b", true}}, false},
      {"version of a join", false,
       QCborMap{{"t", 10}, {"v", marker}, {"code", "K7Q2ZD"}, {"token", ""}}, true},
      {"control kind", false, pointerMap(marker, 0), false},
      {"control index", false, pointerMap(static_cast<qint64>(Ctl::Yes), marker), true},
      {"pointer action", false, with(pointerMap(static_cast<qint64>(Ctl::Yes), 0), "a", marker),
       true},
      {"box id of an answer", false, QCborMap{{"t", 12}, {"id", marker}, {"a", 2}}, false},
      {"answer", false, QCborMap{{"t", 12}, {"id", 1}, {"a", marker}}, true},
      {"seat", true, QCborMap{{"t", 3}, {"seat", marker}, {"b", true}}, false},
      {"operation type", true, updateWith(with(text, "o", marker)), false},
      {"control index of an operation", true,
       updateWith(with(text, "c", QCborArray{static_cast<qint64>(Ctl::Con), marker})), true},
      {"place", true, updateWith(with(place, "p", QCborArray{marker, 2, 3, 4})), true},
      {"size of a control made", true, updateWith(with(create, "r", QCborArray{1, 2, 3, marker})),
       true},
      {"moves of a rate sample", true,
       updateWith(
           with(page, "samples", QCborArray{QCborArray{marker, 110, 110, 110, 110, 110, 110}})),
       true},
      {"box id of a closing", true, updateWith(QCborMap{{"o", 12}, {"id", marker}}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QByteArray bytes = cbor(c.message);
    // Exactly one match means the replacement below changes this one integer and nothing else.
    ASSERT_EQ(bytes.count(markerBytes), 1);
    const auto read = [&](const QByteArray& b) {
      return c.host ? decodeHostMessage(b).message.has_value()
                    : decodeJoinerMessage(b).message.has_value();
    };
    // CBOR integers carry their own length, so swapping the 5 bytes for 9 leaves the rest of the
    // message readable.
    EXPECT_FALSE(read(QByteArray(bytes).replace(markerBytes, minus2To64)));
    if (c.zeroTaken) {
      // The single byte 0x00 is CBOR's integer 0, and it is read, so the -2^64 above was refused
      // for its value and not for the message's shape.
      EXPECT_TRUE(read(QByteArray(bytes).replace(markerBytes, QByteArray(1, '\0'))));
    }
  }
}

TEST(Protocol, PictureNamesOfTheGameAreTaken) {
  // A dot inside a name, as in "._ld", is taken, whereas a name that begins with a dot is refused
  // among the hostile cases.
  for (const char* name : {"Graph\\Tablo.bmp", "Graph\\on._ld", "Graph\\Notebook.jpg",
                           "Graph\\T0.bmp", "Graph\\Calcon._ld"})
    EXPECT_TRUE(isPictureFileName(name)) << name;
}

TEST(Protocol, WindowControlsAreTheControlTableAndTheRunTimeRows) {
  struct Case {
    Control control;
    bool window;
  };
  // Run-time rows count from 1 up to a limit per kind, as with PlayerKindGroup 8 in and 9 out, and
  // SlotEdit 0 out. A control of the fixed table takes no index, so K1 with index 1 is out. Timers
  // and None are never window controls.
  const Case cases[] = {
      {Ctl::Mimage, true},
      {Ctl::Exitt, true},
      {Ctl::UpDown1, true},
      {{Ctl::RateMarker, 6}, true},
      {{Ctl::PlayerKindGroup, 8}, true},
      {{Ctl::PlayerKindGroup, 9}, false},
      {{Ctl::SlotEdit, 0}, false},
      {{Ctl::K1, 1}, false},
      {Ctl::Timer1, false},
      {Ctl::Clndr, false},
      {Ctl::None, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isWindowControl(c.control), c.window) << controlName(c.control);
}

}  // namespace
}  // namespace kalvo::net
