#include "Protocol.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <limits>
#include <set>

namespace kalvo::net {

namespace {

// The message types, as numbers on the wire. Numbers are never reused.
enum Type : int {
  TWelcome = 1,
  TUpdate = 2,
  TSeatWaited = 3,
  TBye = 4,
  TSeatChoice = 5,
  THostAsked = 6,
  TJoin = 10,
  TPointer = 11,
  TBoxAnswer = 12,
};

// The operations inside an update.
enum OpType : int {
  OSetText = 1,
  OSetShown,
  OSetEnabled,
  OSetDown,
  OLoadPicture,
  OLoadGlyph,
  OPlace,
  OCreate,
  ODestroy,
  OShowPage,
  OBoxOpen,
  OBoxClose,
};

QCborValue text(const std::string& s) { return QCborValue(QString::fromStdString(s)); }

QCborArray control(Control c) {
  return QCborArray{static_cast<qint64>(c.ctl), static_cast<qint64>(c.index)};
}

// --- encoding the operations ---

QCborMap op(int type, Control c) { return QCborMap{{"o", type}, {"c", control(c)}}; }

QCborMap encodeOp(const SetText& o) {
  QCborMap m = op(OSetText, o.control);
  m.insert(QStringLiteral("s"), text(o.text));
  return m;
}

QCborMap flagOp(int type, Control c, bool on) {
  QCborMap m = op(type, c);
  m.insert(QStringLiteral("b"), on);
  return m;
}
QCborMap encodeOp(const SetShown& o) { return flagOp(OSetShown, o.control, o.on); }
QCborMap encodeOp(const SetEnabled& o) { return flagOp(OSetEnabled, o.control, o.on); }
QCborMap encodeOp(const SetDown& o) { return flagOp(OSetDown, o.control, o.on); }

QCborMap encodeOp(const LoadPicture& o) {
  QCborMap m = op(OLoadPicture, o.control);
  m.insert(QStringLiteral("s"), text(o.gameFile));
  return m;
}
QCborMap encodeOp(const LoadGlyph& o) {
  QCborMap m = op(OLoadGlyph, o.control);
  m.insert(QStringLiteral("s"), text(o.gameFile));
  return m;
}

// The four parts of a placement; a part not set is null.
QCborArray placement(const Placement& p) {
  QCborArray a;
  for (const std::optional<int>& v : {p.left, p.top, p.width, p.height})
    a.append(v ? QCborValue(*v) : QCborValue(nullptr));
  return a;
}

QCborMap encodeOp(const Place& o) {
  QCborMap m = op(OPlace, o.control);
  m.insert(QStringLiteral("p"), placement(o.placement));
  return m;
}

QCborMap encodeOp(const Create& o) {
  const NewControl& w = o.wanted;
  QCborMap m = op(OCreate, w.id);
  m.insert(QStringLiteral("parent"), static_cast<qint64>(w.parent));
  m.insert(QStringLiteral("r"), QCborArray{w.place.x, w.place.y, w.place.w, w.place.h});
  m.insert(QStringLiteral("s"), text(w.text));
  QCborArray items;
  for (const std::string& item : w.items) items.append(text(item));
  m.insert(QStringLiteral("items"), items);
  m.insert(QStringLiteral("ro"), w.readOnly);
  m.insert(QStringLiteral("b"), w.shown);
  return m;
}

QCborMap encodeOp(const Destroy& o) { return op(ODestroy, o.control); }

QCborMap encodeOp(const ShowPage& o) {
  QCborArray samples;
  for (const RateSample& s : o.page.samples) {
    QCborArray sample{static_cast<qint64>(s.moves)};
    for (Int r : s.rates) sample.append(static_cast<qint64>(r));
    samples.append(sample);
  }
  return QCborMap{{"o", OShowPage}, {"samples", samples}, {"s", text(o.page.headline)}};
}

QCborMap encodeOp(const BoxOpen& o) {
  return QCborMap{{"o", OBoxOpen},
                  {"id", o.id},
                  {"s", text(o.text)},
                  {"k", static_cast<int>(o.style)},
                  {"seat", o.seat}};
}
QCborMap encodeOp(const BoxClose& o) { return QCborMap{{"o", OBoxClose}, {"id", o.id}}; }

// --- encoding the messages ---

QCborMap encodeMessage(const Welcome& m) {
  return QCborMap{{"t", TWelcome},
                  {"v", m.version},
                  {"seat", m.seat},
                  {"token", text(m.token)},
                  {"name", text(m.name)}};
}

QCborMap encodeMessage(const Update& m) {
  QCborArray ops;
  for (const Operation& o : m.ops)
    ops.append(std::visit([](const auto& x) { return encodeOp(x); }, o));
  return QCborMap{{"t", TUpdate}, {"snap", m.snapshot}, {"ops", ops}};
}

QCborMap encodeMessage(const SeatWaited& m) {
  return QCborMap{{"t", TSeatWaited}, {"seat", m.seat}, {"b", m.waiting}};
}

QCborMap encodeMessage(const Bye& m) {
  return QCborMap{{"t", TBye}, {"s", text(m.reason)}, {"b", m.hostLeft}};
}

QCborMap encodeMessage(const SeatChoice& m) {
  QCborArray seats;
  for (const FreeSeat& s : m.seats) seats.append(QCborArray{s.seat, text(s.name), s.dropped});
  return QCborMap{{"t", TSeatChoice}, {"seats", seats}};
}

QCborMap encodeMessage(const HostAsked& m) { return QCborMap{{"t", THostAsked}, {"seat", m.seat}}; }

QCborMap encodeMessage(const Join& m) {
  return QCborMap{{"t", TJoin},
                  {"v", m.version},
                  {"code", text(m.code)},
                  {"token", text(m.token)},
                  {"seat", m.seat}};
}

QCborMap encodeMessage(const PointerEvent& m) {
  return QCborMap{{"t", TPointer}, {"a", static_cast<int>(m.action)}, {"c", control(m.control)}};
}

QCborMap encodeMessage(const BoxAnswer& m) {
  return QCborMap{{"t", TBoxAnswer}, {"id", m.id}, {"a", static_cast<int>(m.answer)}};
}

// --- strict reading ---

// Thrown while reading a message; the decoder turns it into the refusal.
struct Refused {
  std::string why;
};

// The fields of one map, each taken once; a field left over is refused.
class Fields {
 public:
  Fields(const QCborValue& v, const char* what) {
    if (!v.isMap()) throw Refused{std::string(what) + " is not a map"};
    map_ = v.toMap();
    for (auto it = map_.constBegin(); it != map_.constEnd(); ++it) {
      if (!it.key().isString()) throw Refused{std::string(what) + " has a key that is no text"};
    }
  }

  QCborValue take(const char* key) {
    QCborValue v = map_.value(QLatin1String(key));
    if (v.isUndefined()) throw Refused{std::string("missing field ") + key};
    taken_.insert(key);
    return v;
  }

  qint64 integer(const char* key, qint64 low, qint64 high) {
    const QCborValue v = take(key);
    if (!v.isInteger()) throw Refused{std::string("field ") + key + " is no integer"};
    const qint64 n = v.toInteger();
    if (n < low || n > high) throw Refused{std::string("field ") + key + " out of range"};
    return n;
  }
  int number(const char* key, int low, int high) {
    return static_cast<int>(integer(key, low, high));
  }

  bool flag(const char* key) {
    const QCborValue v = take(key);
    if (!v.isBool()) throw Refused{std::string("field ") + key + " is no boolean"};
    return v.toBool();
  }

  std::string string(const char* key, std::size_t maxBytes = MaxTextBytes) {
    return textOf(take(key), key, maxBytes);
  }

  QCborArray array(const char* key, qsizetype maxCount) {
    const QCborValue v = take(key);
    if (!v.isArray()) throw Refused{std::string("field ") + key + " is no array"};
    QCborArray a = v.toArray();
    if (a.size() > maxCount) throw Refused{std::string("field ") + key + " too long"};
    return a;
  }

  // Every field has been read: no more, no fewer.
  void end() const {
    if (static_cast<std::size_t>(map_.size()) != taken_.size()) throw Refused{"unknown field"};
  }

  static std::string textOf(const QCborValue& v, const char* key, std::size_t maxBytes) {
    if (!v.isString()) throw Refused{std::string("field ") + key + " is no text"};
    const std::string s = v.toString().toStdString();
    if (s.size() > maxBytes) throw Refused{std::string("field ") + key + " too long"};
    return s;
  }

 private:
  QCborMap map_;
  std::set<std::string> taken_;
};

qint64 integerOf(const QCborValue& v, qint64 low, qint64 high, const char* what) {
  if (!v.isInteger()) throw Refused{std::string(what) + " is no integer"};
  const qint64 n = v.toInteger();
  if (n < low || n > high) throw Refused{std::string(what) + " out of range"};
  return n;
}

Control readControl(Fields& f) {
  const QCborArray a = f.array("c", 2);
  if (a.size() != 2) throw Refused{"control is not a pair"};
  Control c;
  c.ctl = static_cast<Ctl>(integerOf(a[0], 0, CtlCount - 1, "control kind"));
  c.index = static_cast<int>(integerOf(a[1], 0, 1000, "control index"));
  if (!isWindowControl(c)) throw Refused{"no such control: " + controlName(c)};
  return c;
}

Placement readPlacement(Fields& f) {
  const QCborArray a = f.array("p", 4);
  if (a.size() != 4) throw Refused{"placement has not four parts"};
  std::optional<int> part[4];
  for (qsizetype i = 0; i < 4; ++i) {
    if (a[i].isNull()) continue;
    part[i] = static_cast<int>(integerOf(a[i], -MaxCoordinate, MaxCoordinate, "placement"));
  }
  return Placement{part[0], part[1], part[2], part[3]};
}

std::string readPictureName(Fields& f) {
  std::string name = f.string("s", 64);
  if (!isPictureFileName(name)) throw Refused{"not a picture of the game: " + name};
  return name;
}

Operation readCreate(Fields& f) {
  NewControl w;
  w.id = readControl(f);
  if (!isRunTimeKind(w.id.ctl)) throw Refused{"only run-time controls are created"};
  w.parent = static_cast<Ctl>(f.integer("parent", 0, CtlCount - 1));
  if (w.parent != runTimeParent(w.id.ctl)) throw Refused{"created on a wrong parent"};
  const QCborArray r = f.array("r", 4);
  if (r.size() != 4) throw Refused{"place has not four parts"};
  int part[4];
  for (qsizetype i = 0; i < 4; ++i)
    part[i] = static_cast<int>(integerOf(r[i], -MaxCoordinate, MaxCoordinate, "place"));
  w.place = Rect{part[0], part[1], part[2], part[3]};
  w.text = f.string("s");
  for (const QCborValue& item : f.array("items", MaxItems))
    w.items.push_back(Fields::textOf(item, "item", MaxTextBytes));
  w.readOnly = f.flag("ro");
  w.shown = f.flag("b");
  return Create{std::move(w)};
}

Operation readPage(Fields& f) {
  ShowPage o;
  const QCborArray samples = f.array("samples", Newspaper::MostSamples);
  for (const QCborValue& v : samples) {
    if (!v.isArray() || v.toArray().size() != 1 + FirmCount) throw Refused{"broken rate sample"};
    const QCborArray a = v.toArray();
    RateSample s;
    // The moves made so far, and the rates as the game keeps them after
    // every change: 10 to 310.
    s.moves =
        static_cast<Int>(integerOf(a[0], 0, std::numeric_limits<Int>::max(), "sample's moves"));
    for (int firm = 0; firm < FirmCount; ++firm)
      s.rates[static_cast<std::size_t>(firm)] =
          static_cast<Int>(integerOf(a[firm + 1], LowestRate, HighestRate, "sample's rate"));
    o.page.samples.push_back(s);
  }
  o.page.headline = f.string("s");
  return o;
}

Operation readOp(const QCborValue& v) {
  Fields f(v, "operation");
  const int type = f.number("o", OSetText, OBoxClose);
  Operation result;
  switch (type) {
    case OSetText: {
      Control c = readControl(f);
      result = SetText{c, f.string("s")};
      break;
    }
    case OSetShown: result = SetShown{readControl(f), f.flag("b")}; break;
    case OSetEnabled: result = SetEnabled{readControl(f), f.flag("b")}; break;
    case OSetDown: result = SetDown{readControl(f), f.flag("b")}; break;
    case OLoadPicture: {
      Control c = readControl(f);
      result = LoadPicture{c, readPictureName(f)};
      break;
    }
    case OLoadGlyph: {
      Control c = readControl(f);
      result = LoadGlyph{c, readPictureName(f)};
      break;
    }
    case OPlace: {
      Control c = readControl(f);
      result = Place{c, readPlacement(f)};
      break;
    }
    case OCreate: result = readCreate(f); break;
    case ODestroy: result = Destroy{readControl(f)}; break;
    case OShowPage: result = readPage(f); break;
    case OBoxOpen: {
      BoxOpen o;
      o.id = f.number("id", 1, std::numeric_limits<int>::max());
      o.text = f.string("s");
      o.style = static_cast<BoxStyle>(
          f.number("k", static_cast<int>(BoxStyle::Warning), static_cast<int>(BoxStyle::Error)));
      o.seat = f.number("seat", 0, MaxPlayers);
      result = std::move(o);
      break;
    }
    case OBoxClose: result = BoxClose{f.number("id", 1, std::numeric_limits<int>::max())}; break;
  }
  f.end();
  return result;
}

HostMessage readHostMessage(const QCborValue& v) {
  Fields f(v, "message");
  const int type = f.number("t", TWelcome, THostAsked);
  HostMessage result;
  switch (type) {
    case TWelcome: {
      Welcome m;
      m.version = f.number("v", 0, std::numeric_limits<int>::max());
      m.seat = f.number("seat", 1, MaxPlayers);
      m.token = f.string("token", 64);
      m.name = f.string("name", MaxNameBytes);
      result = std::move(m);
      break;
    }
    case TUpdate: {
      Update m;
      m.snapshot = f.flag("snap");
      for (const QCborValue& o : f.array("ops", MaxOpsPerUpdate)) m.ops.push_back(readOp(o));
      result = std::move(m);
      break;
    }
    case TSeatWaited: {
      const int seat = f.number("seat", 1, MaxPlayers);
      result = SeatWaited{seat, f.flag("b")};
      break;
    }
    case TBye: {
      std::string reason = f.string("s", 1024);
      result = Bye{std::move(reason), f.flag("b")};
      break;
    }
    case TSeatChoice: {
      SeatChoice m;
      std::set<int> seen;
      for (const QCborValue& v : f.array("seats", MaxPlayers)) {
        if (!v.isArray() || v.toArray().size() != 3) throw Refused{"broken free seat"};
        const QCborArray a = v.toArray();
        FreeSeat s;
        s.seat = static_cast<int>(integerOf(a[0], 1, MaxPlayers, "free seat"));
        if (!seen.insert(s.seat).second) throw Refused{"a free seat twice"};
        s.name = Fields::textOf(a[1], "free seat's name", MaxNameBytes);
        if (!a[2].isBool()) throw Refused{"free seat's flag is no boolean"};
        s.dropped = a[2].toBool();
        m.seats.push_back(std::move(s));
      }
      if (m.seats.empty()) throw Refused{"no free seat to choose"};
      result = std::move(m);
      break;
    }
    case THostAsked: result = HostAsked{f.number("seat", 1, MaxPlayers)}; break;
    default: throw Refused{"not a message of the host"};
  }
  f.end();
  return result;
}

JoinerMessage readJoinerMessage(const QCborValue& v) {
  Fields f(v, "message");
  const int type = f.number("t", TJoin, TBoxAnswer);
  JoinerMessage result;
  switch (type) {
    case TJoin: {
      Join m;
      // Any version is read, so that a different one can be refused by name;
      // the other fields are that version's business.
      m.version = f.number("v", 0, std::numeric_limits<int>::max());
      if (m.version != ProtocolVersion) return m;
      m.code = f.string("code", 32);
      m.token = f.string("token", 64);
      m.seat = f.number("seat", 0, MaxPlayers);
      result = std::move(m);
      break;
    }
    case TPointer: {
      const auto action = static_cast<PointerAction>(f.number(
          "a", static_cast<int>(PointerAction::Click), static_cast<int>(PointerAction::MouseUp)));
      result = PointerEvent{action, readControl(f)};
      break;
    }
    case TBoxAnswer: {
      BoxAnswer m;
      m.id = f.number("id", 1, std::numeric_limits<int>::max());
      m.answer = static_cast<Answer>(
          f.number("a", static_cast<int>(Answer::Yes), static_cast<int>(Answer::Ok)));
      result = m;
      break;
    }
    default: throw Refused{"not a message of a joined player"};
  }
  f.end();
  return result;
}

// Qt's CBOR value cannot hold every integer that CBOR can: -2^64 comes out
// as 0, and the others below -2^63 or above 2^63 - 1 as floating point. So
// the bytes are walked first, and an integer outside the 64-bit range is
// refused there, as is nesting far deeper than any message has. A broken
// stream only ends the walk: the reading proper tells what is broken.
constexpr int MostNesting = 16;

void checkIntegers(QCborStreamReader& reader, int depth) {
  while (reader.lastError() == QCborError::NoError && reader.isTag()) reader.next();
  if (reader.lastError() != QCborError::NoError) return;
  if (reader.isNegativeInteger()) {
    // The magnitude, 1 to 2^64; 2^64 wraps to 0.
    const quint64 magnitude = quint64(reader.toNegativeInteger());
    if (magnitude == 0 || magnitude > quint64{1} << 63) throw Refused{"integer beyond 64 bits"};
  } else if (reader.isUnsignedInteger()) {
    if (reader.toUnsignedInteger() > quint64{std::numeric_limits<qint64>::max()})
      throw Refused{"integer beyond 64 bits"};
  } else if (reader.isContainer()) {
    if (depth >= MostNesting) throw Refused{"nested too deeply"};
    if (!reader.enterContainer()) return;
    while (reader.lastError() == QCborError::NoError && reader.hasNext())
      checkIntegers(reader, depth + 1);
    if (reader.lastError() == QCborError::NoError) reader.leaveContainer();
    return;
  }
  reader.next();
}

// One CBOR value filling the whole message, within the size limit.
QCborValue readValue(const QByteArray& bytes) {
  if (bytes.size() > MaxMessageBytes) throw Refused{"message too large"};
  {
    QCborStreamReader walk(bytes);
    checkIntegers(walk, 0);
  }
  QCborStreamReader reader(bytes);
  QCborValue v = QCborValue::fromCbor(reader);
  if (reader.lastError() != QCborError::NoError)
    throw Refused{"broken CBOR: " + reader.lastError().toString().toStdString()};
  if (reader.currentOffset() != bytes.size()) throw Refused{"bytes after the message"};
  return v;
}

template <typename Message, typename Reader>
Decoded<Message> decode(const QByteArray& bytes, Reader read) {
  Decoded<Message> d;
  try {
    d.message = read(readValue(bytes));
  } catch (const Refused& r) {
    d.error = r.why;
  }
  return d;
}

}  // namespace

QByteArray encode(const HostMessage& m) {
  return std::visit([](const auto& x) { return QCborValue(encodeMessage(x)).toCbor(); }, m);
}

QByteArray encode(const JoinerMessage& m) {
  return std::visit([](const auto& x) { return QCborValue(encodeMessage(x)).toCbor(); }, m);
}

Decoded<HostMessage> decodeHostMessage(const QByteArray& bytes) {
  return decode<HostMessage>(bytes, readHostMessage);
}

Decoded<JoinerMessage> decodeJoinerMessage(const QByteArray& bytes) {
  return decode<JoinerMessage>(bytes, readJoinerMessage);
}

bool isWindowControl(Control c) {
  if (c.ctl == Ctl::None || isTimer(c.ctl)) return false;
  if (!isRunTimeKind(c.ctl)) return c.index == 0;
  for (const RunTimeKind& k : runTimeKinds())
    if (k.kind == c.ctl) return c.index >= 1 && c.index <= k.count;
  return false;
}

bool isSeatKey(PointerAction action, Control c) {
  if (c.index != 0) return false;
  if (action != PointerAction::Click) return c.ctl == Ctl::Pontomon;
  const auto within = [&](Ctl first, Ctl last) { return offsetIn(c.ctl, first, last) >= 0; };
  return within(Ctl::K0, Ctl::K9) || within(Ctl::Yes, Ctl::Rst) || within(Ctl::Fir1, Ctl::Fir6) ||
         within(Ctl::C0, Ctl::Cr) || c.ctl == Ctl::Calcon || c.ctl == Ctl::Trans;
}

bool isPictureFileName(const std::string& gameFile) {
  static constexpr std::string_view folder = "Graph\\";
  if (gameFile.size() <= folder.size() || gameFile.compare(0, folder.size(), folder) != 0)
    return false;
  const std::string_view name = std::string_view(gameFile).substr(folder.size());
  if (name.find("..") != std::string_view::npos || name.front() == '.') return false;
  for (char ch : name) {
    const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                       (ch >= '0' && ch <= '9') || ch == '_' || ch == '-' || ch == '.' || ch == '@';
    if (!plain) return false;
  }
  return true;
}

}  // namespace kalvo::net
