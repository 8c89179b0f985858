/*
 * Builds the first inputs of the two network fuzz targets from real HostMessage and JoinerMessage
 * values, each encoded by the protocol's own encode and copied into a std::string. Two private
 * builders, snapshot and setupRows, each assemble a whole Update, and hostMessageSeeds wraps them
 * beside smaller hand-made messages. Control ids, slot and firm counts and glyph and picture lists
 * come from the control table, so the seeds follow the real layout.
 */
#include "NetSeeds.h"

#include "ControlTable.h"
#include "Protocol.h"

namespace kalvo::fuzz {

namespace {

using namespace kalvo::net;

// Copies the encoded bytes into the std::string form that the seed lists hold.
std::string bytesOf(const QByteArray& b) { return b.toStdString(); }

// Builds a BoxOpen from its id, text and style, so that box ops fit inside an ops list in one
// expression.
BoxOpen box(int id, std::string text, BoxStyle style) {
  BoxOpen b;
  b.id = id;
  b.text = std::move(text);
  b.style = style;
  return b;
}

// The table as a host that has just started a game sends it to a window that
// joins: the setup gone, the save panel's slots made, the markers on the
// board, every key's glyph and every picture, the console, a lowered firm.
Update snapshot() {
  Update u;
  // Marked as a snapshot, so the joiner target calls startAgain on its table before applying the
  // ops.
  u.snapshot = true;
  // The setup panel goes first; StrictDisplay's destroy also drops every control lying on the
  // panel.
  u.ops.push_back(Destroy{Ctl::Panel});
  for (int slot = 1; slot <= SlotCount; ++slot) {
    // Each slot gets a button and a read-only edit named by its number, both kinds that
    // StrictDisplay's create takes at run time.
    u.ops.push_back(Create{newControl({Ctl::SlotButton, slot})});
    NewControl name = newControl({Ctl::SlotEdit, slot});
    name.text = "Игра " + std::to_string(slot);
    name.readOnly = true;
    u.ops.push_back(Create{name});
  }
  for (int firm = 1; firm <= FirmCount; ++firm) {
    const Control marker{Ctl::RateMarker, firm};
    u.ops.push_back(Create{newControl(marker)});
    // Firm 1's marker takes T1.bmp and every other firm's takes T0.bmp.
    u.ops.push_back(LoadPicture{marker, firm == 1 ? "Graph\\T1.bmp" : "Graph\\T0.bmp"});
    const Rect at = rateMarkerPlace(firm, 110);
    // Only left and top are set from rateMarkerPlace's point for 110.
    u.ops.push_back(Place{marker, {.left = at.x, .top = at.y}});
  }
  // Every console and calculator key gets the glyph its control description names.
  for (Ctl key : consoleGlyphKeys())
    u.ops.push_back(LoadGlyph{key, std::string(describe(key).glyph)});
  for (Ctl key : calculatorGlyphKeys())
    u.ops.push_back(LoadGlyph{key, std::string(describe(key).glyph)});
  for (const PictureFile& p : startUpPictures())
    u.ops.push_back(LoadPicture{p.picture, std::string(p.file)});
  u.ops.push_back(LoadPicture{Ctl::Tablo, "Graph\\Tablo.bmp"});
  u.ops.push_back(SetText{Ctl::Constext, "ПРОДАЁШЬ АКЦИИ ?"});
  u.ops.push_back(SetText{Ctl::Con, "Ход 1 из 70"});
  u.ops.push_back(SetShown{Ctl::Saod, false});
  u.ops.push_back(SetEnabled{Ctl::K9, false});
  u.ops.push_back(SetDown{Ctl::Fir2, true});
  NewspaperPage page;
  // Two samples: the first holds all six values at 110, the second spreads them from 10 to 310.
  page.samples.push_back({0, {110, 110, 110, 110, 110, 110}});
  page.samples.push_back({1, {210, 60, 110, 10, 310, 110}});
  page.headline = "Торги открыты";
  u.ops.push_back(ShowPage{page});
  // Opens box 3, the id that the joiner seed's BoxAnswer answers.
  u.ops.push_back(box(3, "Переход хода !", BoxStyle::Plain));
  return u;
}

// The setup's rows, as a host that sets up a game sends them.
Update setupRows() {
  Update u;
  for (int seat = 1; seat <= MaxPlayers; ++seat) {
    NewControl row = newControl({Ctl::PlayerKindGroup, seat});
    row.text = "Игрок " + std::to_string(seat);
    // Each seat's kind group carries three items, the last a single space.
    row.items = {"Компьютер", "По сети", " "};
    u.ops.push_back(Create{row});
    u.ops.push_back(Create{newControl({Ctl::PlayerNameEdit, seat})});
    u.ops.push_back(SetText{{Ctl::PlayerNameEdit, seat}, "Борис"});
  }
  return u;
}

}  // namespace

std::vector<std::string> hostMessageSeeds() {
  Welcome welcome;
  welcome.seat = 2;
  // A 32-character token; the second join in joinerMessageSeeds carries the same one.
  welcome.token = "0123456789abcdef0123456789abcdef";
  std::vector<std::string> seeds = {
      bytesOf(encode(HostMessage{welcome})),
      bytesOf(encode(HostMessage{snapshot()})),
      bytesOf(encode(HostMessage{setupRows()})),
      bytesOf(encode(HostMessage{Update{false, {SetText{Ctl::Constext, "ПРОДАЁШЬ"}}}})),
      // One of each look a control takes, few bytes apart.
      bytesOf(encode(HostMessage{
          Update{false,
                 {LoadGlyph{Ctl::K1, "Graph\\K1._ld"}, LoadPicture{Ctl::Tablo, "Graph\\Tablo.bmp"},
                  SetDown{Ctl::Fir2, true}, SetText{Ctl::Con, "Ход 2"}}}})),
      bytesOf(encode(HostMessage{Update{false,
                                        {box(4, "Продаёшь ?", BoxStyle::Confirmation), BoxClose{4},
                                         box(5, "Ошибка", BoxStyle::Error)}}})),
      bytesOf(
          encode(HostMessage{Update{false, {Destroy{{Ctl::SlotButton, 3}}, Destroy{Ctl::Saod}}}})),
      bytesOf(encode(HostMessage{SeatWaited{3, true}})),
      bytesOf(encode(HostMessage{Bye{"Ведущий вышел из игры. Игра окончена.", true}})),
  };
  return seeds;
}

std::vector<std::string> joinerMessageSeeds() {
  Join join;
  join.code = "K7Q2ZD";
  // A copy of the first join that also carries the token, so one seed has it and one lacks it.
  Join again = join;
  again.token = "0123456789abcdef0123456789abcdef";
  return {
      bytesOf(encode(JoinerMessage{join})),
      bytesOf(encode(JoinerMessage{again})),
      bytesOf(encode(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::Yes}})),
      bytesOf(encode(JoinerMessage{PointerEvent{PointerAction::Click, Ctl::Fir3}})),
      bytesOf(encode(JoinerMessage{PointerEvent{PointerAction::MouseDown, Ctl::Pontomon}})),
      bytesOf(encode(JoinerMessage{PointerEvent{PointerAction::Click, {Ctl::SlotButton, 2}}})),
      bytesOf(encode(JoinerMessage{BoxAnswer{3, Answer::Yes}})),
  };
}

}  // namespace kalvo::fuzz
