#include "Protocol.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <algorithm>
#include <limits>
#include <set>
#include <type_traits>

#include "MessageFields.h"

namespace kalvo::net {

namespace {

using fields::Kind;
using fields::Kinds;
using fields::Many;
using fields::Number;
using fields::Part;
using fields::Range;
using fields::Shape;
using fields::Tagged;
using fields::Text;
using fields::Whole;

// --- writing ---

// A message as its description says, every field in its order; the bounds
// are the reader's business.
class Writer {
 public:
  template <Number T>
  static QCborValue value(const T& x, Range) {
    return static_cast<qint64>(x);
  }
  static QCborValue value(bool x) { return x; }
  static QCborValue value(const std::string& s, Text) { return QString::fromStdString(s); }
  static QCborValue value(const std::optional<int>& x, Range) {
    return x ? QCborValue(*x) : QCborValue(nullptr);
  }
  template <typename T, typename Each>
  static QCborValue value(const std::vector<T>& xs, Many<Each> many) {
    QCborArray a;
    for (const T& x : xs) a.append(value(x, many.each));
    return a;
  }
  template <typename T>
  static QCborValue value(const T& x, Whole) {
    return value(x);
  }
  template <Part T>
  static QCborValue value(const T& x) {
    QCborArray a;
    Put<QCborArray> put{a};
    Shape<T>::fields(put, x);
    return a;
  }
  template <Tagged Variant>
  static QCborValue value(const Variant& x) {
    return std::visit(
        [](const auto& m) {
          using M = std::decay_t<decltype(m)>;
          QCborMap map{{QLatin1String(Kinds<Variant>::key), Shape<M>::number}};
          Put<QCborMap> put{map};
          Shape<M>::fields(put, m);
          return map;
        },
        x);
  }

 private:
  // Adds each field to a map under its key, or to an array in its place.
  template <typename Container>
  struct Put {
    Container& to;
    void operator()(const char* key, const auto& x, const auto&... bound) {
      if constexpr (std::is_same_v<Container, QCborMap>)
        to.insert(QLatin1String(key), value(x, bound...));
      else
        to.append(value(x, bound...));
    }
    bool goesOnIf(bool) { return true; }  // every field is written
  };
};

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

  // Every field has been read: no more, no fewer.
  void end() const {
    if (static_cast<std::size_t>(map_.size()) != taken_.size()) throw Refused{"unknown field"};
  }

 private:
  QCborMap map_;
  std::set<std::string> taken_;
};

// A message as its description says: each value of the type and within the
// bounds its field is declared with, each rule of a record kept, nothing
// missing and nothing more. `name` names the value in a refusal.
class Reader {
 public:
  template <Number T>
  static void read(const std::string& name, const QCborValue& v, T& x, Range r) {
    x = static_cast<T>(integer(name, v, r));
  }
  static void read(const std::string& name, const QCborValue& v, bool& x) {
    if (!v.isBool()) throw Refused{name + " is no boolean"};
    x = v.toBool();
  }
  static void read(const std::string& name, const QCborValue& v, std::string& x, Text t) {
    if (!v.isString()) throw Refused{name + " is no text"};
    x = v.toString().toStdString();
    if (x.size() > t.maxBytes) throw Refused{name + " too long"};
    if (t.rule && !t.rule(x)) throw Refused{std::string(t.broken) + ": " + x};
  }
  static void read(const std::string& name, const QCborValue& v, std::optional<int>& x, Range r) {
    x.reset();
    if (!v.isNull()) x = static_cast<int>(integer(name, v, r));
  }
  template <typename T, typename Each>
  static void read(const std::string& name, const QCborValue& v, std::vector<T>& xs,
                   Many<Each> many) {
    if (!v.isArray()) throw Refused{name + " is no array"};
    const QCborArray a = v.toArray();
    if (static_cast<std::size_t>(a.size()) > many.most) throw Refused{name + " too long"};
    xs.clear();
    for (const QCborValue& element : a) {
      T x{};
      read("element of " + name, element, x, many.each);
      xs.push_back(std::move(x));
    }
  }
  template <typename T>
  static void read(const std::string& name, const QCborValue& v, T& x, Whole) {
    read(name, v, x);
  }
  template <Part T>
  static void read(const std::string& name, const QCborValue& v, T& x) {
    if (!v.isArray()) throw Refused{name + " is no array"};
    const QCborArray a = v.toArray();
    if (a.size() != partsOf<T>())
      throw Refused{name + " has not " + std::to_string(partsOf<T>()) + " parts"};
    TakeInTurn take{a, Shape<T>::name};
    Shape<T>::fields(take, x);
    keepsTheRules(x);
  }
  template <Tagged Variant>
  static void read(const std::string&, const QCborValue& v, Variant& x) {
    Fields f(v, Kinds<Variant>::what);
    const qint64 number =
        integerField(f, Kinds<Variant>::key, numbersOf(static_cast<const Variant*>(nullptr)));
    if (!readKindOf(f, number, x, static_cast<const Variant*>(nullptr)))
      throw Refused{std::string("unknown ") + Kinds<Variant>::what};
  }

 private:
  static qint64 integer(const std::string& name, const QCborValue& v, Range r) {
    if (!v.isInteger()) throw Refused{name + " is no integer"};
    const qint64 n = v.toInteger();
    if (n < r.low || n > r.high) throw Refused{name + " out of range"};
    return n;
  }
  static qint64 integerField(Fields& f, const char* key, Range r) {
    return integer(std::string("field ") + key, f.take(key), r);
  }

  template <typename T>
  static void keepsTheRules(const T& x) {
    if constexpr (requires { Shape<T>::fault(x); }) {
      if (std::string fault = Shape<T>::fault(x); !fault.empty()) throw Refused{std::move(fault)};
    }
  }

  // The first and the last number of a variant's kinds.
  template <typename... Alternatives>
  static constexpr Range numbersOf(const std::variant<Alternatives...>*) {
    return Range{std::min({qint64{Shape<Alternatives>::number}...}),
                 std::max({qint64{Shape<Alternatives>::number}...})};
  }

  // Reads the kind of that number, if the variant has one.
  template <typename Variant, typename... Alternatives>
  static bool readKindOf(Fields& f, qint64 number, Variant& x,
                         const std::variant<Alternatives...>*) {
    return ((number == Shape<Alternatives>::number && (x = readKind<Alternatives>(f), true)) ||
            ...);
  }
  template <Kind M>
  static M readKind(Fields& f) {
    M m{};
    TakeByKey take{f};
    Shape<M>::fields(take, m);
    if (take.goesOn) f.end();
    keepsTheRules(m);
    return m;
  }

  // Takes each field from the map by its key.
  struct TakeByKey {
    Fields& from;
    bool goesOn = true;
    void operator()(const char* key, auto& x, const auto&... bound) {
      read(std::string("field ") + key, from.take(key), x, bound...);
    }
    bool goesOnIf(bool more) { return goesOn = more; }
  };
  // Takes each field from the array in its place.
  struct TakeInTurn {
    const QCborArray& from;
    const char* name;
    qsizetype next = 0;
    void operator()(const char* key, auto& x, const auto&... bound) {
      read(std::string(name) + " " + key, from.at(next++), x, bound...);
    }
    bool goesOnIf(bool more) { return more; }
  };
  // Counts the fields of a part.
  struct Count {
    qsizetype fields = 0;
    void operator()(const char*, const auto&, const auto&...) { ++fields; }
    bool goesOnIf(bool more) { return more; }
  };
  template <typename T>
  static qsizetype partsOf() {
    Count count;
    const T none{};
    Shape<T>::fields(count, none);
    return count.fields;
  }
};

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

template <typename Message>
Decoded<Message> decode(const QByteArray& bytes) {
  Decoded<Message> d;
  try {
    Message m;
    Reader::read("message", readValue(bytes), m);
    d.message = std::move(m);
  } catch (const Refused& r) {
    d.error = r.why;
  }
  return d;
}

}  // namespace

QByteArray encode(const HostMessage& m) { return Writer::value(m).toCbor(); }

QByteArray encode(const JoinerMessage& m) { return Writer::value(m).toCbor(); }

Decoded<HostMessage> decodeHostMessage(const QByteArray& bytes) {
  return decode<HostMessage>(bytes);
}

Decoded<JoinerMessage> decodeJoinerMessage(const QByteArray& bytes) {
  return decode<JoinerMessage>(bytes);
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
