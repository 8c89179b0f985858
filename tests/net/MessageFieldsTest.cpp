// Each message of the network game is declared once (MessageFields.h) and
// both the writer and the strict reader run that declaration: every kind
// comes back as it was sent, its bytes stay those of its protocol version,
// and the reader holds every bound the declaration names at its very edge.

#include <gtest/gtest.h>

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <limits>
#include <set>
#include <type_traits>
#include <utility>

#include "MessageFields.h"
#include "Protocol.h"

namespace kalvo::net {
namespace {

using namespace fields;

NewspaperPage samplePage() {
  NewspaperPage page;
  page.samples.push_back({0, {110, 110, 110, 110, 110, 110}});
  page.samples.push_back({7, {10, 310, 11, 309, 110, 99}});
  page.headline = "Курс фирмы АО \"Заря\" вырос на 100 ед.";
  return page;
}

NewControl sampleRow() {
  NewControl row = newControl({Ctl::PlayerKindGroup, 8});
  row.text = "Игрок 8";
  row.items = {"Компьютер", "По сети", " "};
  row.readOnly = true;
  row.shown = false;
  return row;
}

// Every operation, the smallest first: an update filled up with copies of
// its first operation stays within the size of a message.
std::vector<Operation> sampleOperations() {
  return {Destroy{Ctl::Panel},
          SetText{Ctl::Constext, "Продаёшь акции ?"},
          SetShown{{Ctl::RateMarker, 6}, true},
          SetEnabled{Ctl::K9, false},
          SetDown{Ctl::Fir6, true},
          LoadPicture{Ctl::Tablo, "Graph\\Tablo.bmp"},
          LoadGlyph{Ctl::Onn, "Graph\\on._ld"},
          Place{{Ctl::RateMarker, 6}, Placement{491, {}, -3, 23}},
          Create{sampleRow()},
          ShowPage{samplePage()},
          BoxOpen{7, "Переход хода !", BoxStyle::Confirmation, 3},
          BoxClose{7}};
}

std::vector<HostMessage> hostSamples() {
  return {Welcome{ProtocolVersion, 3, "0123456789abcdef", "Борис"},
          Update{true, sampleOperations()},
          SeatWaited{4, true},
          Bye{"Ведущий вышел из игры. Игра окончена.", true},
          SeatChoice{{{2, "Аня", false}, {5, "Борис", true}}},
          HostAsked{5}};
}

std::vector<JoinerMessage> joinerSamples() {
  return {Join{ProtocolVersion, "K7Q2ZD", "0123456789abcdef", 2},
          PointerEvent{PointerAction::MouseDown, {Ctl::SlotButton, 3}}, BoxAnswer{7, Answer::No}};
}

// Each kind of the variant is held by one of the samples.
template <typename Variant>
void expectEveryKind(const std::vector<Variant>& samples) {
  std::set<std::size_t> kinds;
  for (const Variant& s : samples) kinds.insert(s.index());
  EXPECT_EQ(kinds.size(), std::variant_size_v<Variant>);
}

TEST(MessageFields, EveryKindComesBackAsSent) {
  expectEveryKind(hostSamples());
  expectEveryKind(joinerSamples());
  expectEveryKind(sampleOperations());
  for (const HostMessage& sent : hostSamples()) {
    const Decoded<HostMessage> got = decodeHostMessage(encode(sent));
    ASSERT_TRUE(got.message) << got.error;
    EXPECT_EQ(*got.message, sent) << "kind " << sent.index();
  }
  for (const JoinerMessage& sent : joinerSamples()) {
    const Decoded<JoinerMessage> got = decodeJoinerMessage(encode(sent));
    ASSERT_TRUE(got.message) << got.error;
    EXPECT_EQ(*got.message, sent) << "kind " << sent.index();
  }
}

// Programs of one protocol version talk to each other however they were
// built: each kind's bytes, its keys in their order, stay as they are here.
TEST(MessageFields, TheBytesOfEveryKindStayAsTheyWere) {
  struct Case {
    const char* kind;
    QByteArray bytes;
    const char* hex;
  };
  const Case cases[] = {
      {"Welcome", encode(hostSamples()[0]),
       "a561740161760264736561740365746f6b656e7030313233343536373839616263646566"
       "646e616d656ad091d0bed180d0b8d181"},
      {"SeatWaited", encode(hostSamples()[2]), "a36174036473656174046162f5"},
      {"Bye", encode(hostSamples()[3]),
       "a361740461737843d092d0b5d0b4d183d189d0b8d0b920d0b2d18bd188d0b5d0bb20d0b8"
       "d0b720d0b8d0b3d180d18b2e20d098d0b3d180d0b020d0bed0bad0bed0bdd187d0b5d0bd"
       "d0b02e6162f5"},
      {"SeatChoice", encode(hostSamples()[4]),
       "a261740565736561747382830266d090d0bdd18ff483056ad091d0bed180d0b8d181f5"},
      {"HostAsked", encode(hostSamples()[5]), "a2617406647365617405"},
      {"Join", encode(joinerSamples()[0]),
       "a561740a61760264636f6465664b3751325a4465746f6b656e7030313233343536373839"
       "616263646566647365617402"},
      {"PointerEvent", encode(joinerSamples()[1]), "a361740b616101616382186203"},
      {"BoxAnswer", encode(joinerSamples()[2]), "a361740c62696407616101"},
      {"Destroy", encode(HostMessage{Update{false, {sampleOperations()[0]}}}),
       "a361740264736e6170f4636f707381a2616f09616382184900"},
      {"SetText", encode(HostMessage{Update{false, {sampleOperations()[1]}}}),
       "a361740264736e6170f4636f707381a3616f016163821842006173781dd09fd180d0bed0"
       "b4d0b0d191d188d18c20d0b0d0bad186d0b8d0b8203f"},
      {"SetShown", encode(HostMessage{Update{false, {sampleOperations()[2]}}}),
       "a361740264736e6170f4636f707381a3616f026163821864066162f5"},
      {"SetEnabled", encode(HostMessage{Update{false, {sampleOperations()[3]}}}),
       "a361740264736e6170f4636f707381a3616f036163820e006162f4"},
      {"SetDown", encode(HostMessage{Update{false, {sampleOperations()[4]}}}),
       "a361740264736e6170f4636f707381a3616f046163821830006162f5"},
      {"LoadPicture", encode(HostMessage{Update{false, {sampleOperations()[5]}}}),
       "a361740264736e6170f4636f707381a3616f05616382040061736f47726170685c546162"
       "6c6f2e626d70"},
      {"LoadGlyph", encode(HostMessage{Update{false, {sampleOperations()[6]}}}),
       "a361740264736e6170f4636f707381a3616f066163820f0061736c47726170685c6f6e2e"
       "5f6c64"},
      {"Place", encode(HostMessage{Update{false, {sampleOperations()[7]}}}),
       "a361740264736e6170f4636f707381a3616f076163821864066170841901ebf62217"},
      {"Create", encode(HostMessage{Update{false, {sampleOperations()[8]}}}),
       "a361740264736e6170f4636f707381a8616f0861638218600866706172656e7418496172"
       "841901301880190109182161736cd098d0b3d180d0bed0ba2038656974656d738372d09a"
       "d0bed0bcd0bfd18cd18ed182d0b5d1806dd09fd0be20d181d0b5d182d0b8612062726ff5"
       "6162f4"},
      {"ShowPage", encode(HostMessage{Update{false, {sampleOperations()[9]}}}),
       "a361740264736e6170f4636f707381a3616f0a6773616d706c6573828700186e186e186e"
       "186e186e186e87070a1901360b190135186e18636173783dd09ad183d180d18120d184d0"
       "b8d180d0bcd18b20d090d09e2022d097d0b0d180d18f2220d0b2d18bd180d0bed18120d0"
       "bdd0b02031303020d0b5d0b42e"},
      {"BoxOpen", encode(HostMessage{Update{false, {sampleOperations()[10]}}}),
       "a361740264736e6170f4636f707381a5616f0b6269640761737819d09fd0b5d180d0b5d1"
       "85d0bed0b420d185d0bed0b4d0b02021616b01647365617403"},
      {"BoxClose", encode(HostMessage{Update{false, {sampleOperations()[11]}}}),
       "a361740264736e6170f4636f707381a2616f0c62696407"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes.toHex(), QByteArray(c.hex)) << c.kind;
}

// --- the bounds of the declaration, at their edges ---

template <typename T>
struct Underlying {
  using type = T;
};
template <typename T>
requires std::is_enum_v<T>
struct Underlying<T> {
  using type = std::underlying_type_t<T>;
};

// Walks a message by its declaration and moves the n-th edge of a bound it
// meets to the last value the bound takes, or to the first it refuses. A
// range has two edges, its low and its high end; a text's length and an
// array's count one each. An edge that the member's own type cannot go past
// (a box's id up to the largest int) is not counted.
class Edge {
 public:
  Edge(int n, bool past) : n_(n), past_(past) {}

  // The field moved, or nothing when the message has fewer edges.
  template <typename Message>
  std::string move(Message& m) {
    visit("", m);
    return moved_;
  }

  void operator()(const char* key, auto& x, const auto&... bound) {
    if (moved_.empty()) visit(path_ + key, x, bound...);
  }
  bool goesOnIf(bool) { return true; }

 private:
  void at(const std::string& edge, const auto& change) {
    if (seen_++ != n_) return;
    change();
    moved_ = edge;
  }

  template <typename Limit>
  void edges(const std::string& name, Range r, const auto& set) {
    if (r.low > std::numeric_limits<Limit>::min())
      at(name + " low", [&] { set(past_ ? r.low - 1 : r.low); });
    if (r.high < std::numeric_limits<Limit>::max())
      at(name + " high", [&] { set(past_ ? r.high + 1 : r.high); });
  }

  template <Number T>
  void visit(const std::string& name, T& x, Range r) {
    edges<typename Underlying<T>::type>(name, r, [&](qint64 v) { x = static_cast<T>(v); });
  }
  void visit(const std::string& name, std::optional<int>& x, Range r) {
    edges<int>(name, r, [&](qint64 v) { x = static_cast<int>(v); });
  }
  void visit(const std::string&, bool&) {}
  void visit(const std::string& name, std::string& x, Text t) {
    at(name + " length", [&] { x.resize(t.maxBytes + past_, 'x'); });
  }
  template <typename T, typename Each>
  void visit(const std::string& name, std::vector<T>& xs, Many<Each> many) {
    if (xs.empty()) return;
    const T first = xs.front();
    at(name + " count", [&] { xs.resize(many.most + past_, first); });
    for (std::size_t i = 0; i < xs.size() && moved_.empty(); ++i)
      visit(name + "[" + std::to_string(i) + "]", xs[i], many.each);
  }
  template <typename T>
  void visit(const std::string& name, T& x, Whole) {
    visit(name, x);
  }
  template <Part T>
  void visit(const std::string& name, T& x) {
    const std::string outer = std::exchange(path_, name + ".");
    Shape<T>::fields(*this, x);
    path_ = outer;
  }
  template <Tagged Variant>
  void visit(const std::string& name, Variant& x) {
    std::visit(
        [&](auto& m) {
          const std::string outer = std::exchange(path_, name.empty() ? "" : name + ".");
          Shape<std::decay_t<decltype(m)>>::fields(*this, m);
          path_ = outer;
        },
        x);
  }

  const int n_;
  const bool past_;
  int seen_ = 0;
  std::string path_;
  std::string moved_;
};

// Each edge of every bound the sample's declaration names: one past it is
// refused, and the edge itself is taken, or refused only by a rule beyond
// the bound (a control's kind at its end is no control of the window).
template <typename Message>
int expectEveryBoundHeld(const Message& sample, Decoded<Message> (*decode)(const QByteArray&)) {
  int n = 0;
  for (;; ++n) {
    Message at = sample;
    Message past = sample;
    const std::string field = Edge(n, false).move(at);
    if (field.empty()) break;
    EXPECT_EQ(Edge(n, true).move(past), field);
    SCOPED_TRACE(field);
    const Decoded<Message> refused = decode(encode(past));
    EXPECT_FALSE(refused.message);
    const Decoded<Message> taken = decode(encode(at));
    EXPECT_TRUE(taken.message || taken.error != refused.error) << taken.error;
  }
  return n;
}

TEST(MessageFields, EveryBoundIsHeldAtItsEdge) {
  for (const HostMessage& sample : hostSamples())
    EXPECT_GT(expectEveryBoundHeld(sample, decodeHostMessage), 0) << "kind " << sample.index();
  for (const JoinerMessage& sample : joinerSamples())
    EXPECT_GT(expectEveryBoundHeld(sample, decodeJoinerMessage), 0) << "kind " << sample.index();
}

// The bounds a host and a window of this version both count on, by number:
// the last value taken and the first refused.
TEST(MessageFields, TheBoundsAreThoseOfThisVersion) {
  const auto letters = [](int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += "Ж";  // two bytes in UTF-8
    return s;
  };
  const auto update = [](Operation o) { return HostMessage{Update{false, {std::move(o)}}}; };
  struct Case {
    const char* what;
    std::variant<HostMessage, JoinerMessage> message;
    bool taken;
  };
  const Case cases[] = {
      {"a name of 64 bytes", Welcome{ProtocolVersion, 1, "", letters(32)}, true},
      {"a name of 66 bytes", Welcome{ProtocolVersion, 1, "", letters(33)}, false},
      {"a token of 64", Welcome{ProtocolVersion, 1, std::string(64, 'a'), ""}, true},
      {"a token of 65", Welcome{ProtocolVersion, 1, std::string(65, 'a'), ""}, false},
      {"a reason of 1024 bytes", Bye{std::string(1024, 'x'), false}, true},
      {"a reason of 1025 bytes", Bye{std::string(1025, 'x'), false}, false},
      {"seat 8", SeatWaited{8, true}, true},
      {"seat 9", HostAsked{9}, false},
      {"a text of 4096 bytes", update(SetText{Ctl::Con, letters(2048)}), true},
      {"a text of 4098 bytes", update(SetText{Ctl::Con, letters(2049)}), false},
      {"places at 10000", update(Place{Ctl::Mimage, Placement{-10000, 10000, {}, {}}}), true},
      {"a place at 10001", update(Place{Ctl::Mimage, Placement{{}, {}, 10001, {}}}), false},
      {"a box for seat 8", update(BoxOpen{1, "", BoxStyle::Error, 8}), true},
      {"a code of 32", Join{ProtocolVersion, std::string(32, '1'), "", 0}, true},
      {"a code of 33", Join{ProtocolVersion, std::string(33, '1'), "", 0}, false},
      {"a join for seat 9", Join{ProtocolVersion, "1", "", 9}, false},
  };
  for (const Case& c : cases) {
    const bool taken = std::visit(
        [](const auto& m) {
          if constexpr (std::is_same_v<std::decay_t<decltype(m)>, HostMessage>)
            return decodeHostMessage(encode(m)).message.has_value();
          else
            return decodeJoinerMessage(encode(m)).message.has_value();
        },
        c.message);
    EXPECT_EQ(taken, c.taken) << c.what;
  }
}

}  // namespace
}  // namespace kalvo::net
