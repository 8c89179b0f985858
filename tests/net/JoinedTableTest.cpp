// The joined window's table against operations on controls of the wrong
// kind: the real window throws at a text on a picture, a lowered picture or a
// glyph on a text field, so each such operation is refused before it reaches
// the display, and each one the control takes is applied.

#include <gtest/gtest.h>

#include "FakeDisplay.h"
#include "JoinedTable.h"

namespace kalvo::net::test {
namespace {

using kalvo::test::FakeDisplay;

struct KindCase {
  const char* what;
  Operation op;
  bool taken;
};

// What the fake display shows of the operation once it is applied.
bool appliedOn(const FakeDisplay& d, const Operation& op) {
  if (const auto* o = std::get_if<SetText>(&op)) return d.state(o->control).text == o->text;
  if (const auto* o = std::get_if<SetDown>(&op)) return d.state(o->control).down == o->on;
  if (const auto* o = std::get_if<LoadGlyph>(&op)) return d.state(o->control).glyph == o->gameFile;
  if (const auto* o = std::get_if<LoadPicture>(&op))
    return d.state(o->control).picture == o->gameFile;
  if (const auto* o = std::get_if<Place>(&op)) {
    const Rect at = d.state(o->control).place;
    return at.w == o->placement.width.value_or(at.w) && at.h == o->placement.height.value_or(at.h);
  }
  if (const auto* o = std::get_if<Create>(&op)) return d.exists(o->wanted.id);
  return false;
}

NewControl sized(Control id, int w, int h) {
  NewControl n = newControl(id);
  n.place.w = w;
  n.place.h = h;
  return n;
}

TEST(JoinedTable, AppliesWhatAControlTakesAndRefusesWhatItsKindCannot) {
  const Control group{Ctl::PlayerKindGroup, 1}, slot{Ctl::SlotButton, 2},
      slotName{Ctl::SlotEdit, 2}, marker{Ctl::RateMarker, 3};
  const std::vector<KindCase> cases = {
      // texts: fields, labels, panels, buttons and the setup's framed groups
      {"text on a display field", SetText{Ctl::Constext, "ПРОДАЁШЬ АКЦИИ ?"}, true},
      {"text on an edit field", SetText{Ctl::Ma, "35"}, true},
      {"text on a label", SetText{Ctl::Label1, "Ходов"}, true},
      {"text on a panel", SetText{Ctl::Rec, "Итоги"}, true},
      {"text on a button", SetText{Ctl::Con, "Ход 3 из 70"}, true},
      {"text on a setup row", SetText{group, "Игрок 1"}, true},
      {"text on a slot's name", SetText{slotName, "Первая"}, true},
      {"text on the notebook picture", SetText{Ctl::Mimage, "x"}, false},
      {"text on the board", SetText{Ctl::Tablo, "x"}, false},
      {"text on the up-down arrows", SetText{Ctl::UpDown1, "x"}, false},
      {"text on a board marker", SetText{marker, "x"}, false},
      // lowered: only flat buttons
      {"a firm button down", SetDown{Ctl::Fir4, true}, true},
      {"a slot button down", SetDown{slot, true}, true},
      {"the console down", SetDown{Ctl::Constext, true}, false},
      {"a picture down", SetDown{Ctl::Mimage, true}, false},
      {"a panel down", SetDown{Ctl::Panel, true}, false},
      {"a slot's name down", SetDown{slotName, true}, false},
      {"a board marker down", SetDown{marker, true}, false},
      // glyphs: only flat buttons
      {"a key's glyph", LoadGlyph{Ctl::K1, "Graph\\K1._ld"}, true},
      {"a glyph on a picture", LoadGlyph{Ctl::Tablo, "Graph\\K1._ld"}, false},
      {"a glyph on a field", LoadGlyph{Ctl::Constext, "Graph\\K1._ld"}, false},
      {"a glyph on a setup row", LoadGlyph{group, "Graph\\K1._ld"}, false},
      {"a glyph on a board marker", LoadGlyph{marker, "Graph\\K1._ld"}, false},
      // pictures: only picture boxes, the board's markers among them
      {"the board's picture", LoadPicture{Ctl::Tablo, "Graph\\Tablo.bmp"}, true},
      {"a board marker's picture", LoadPicture{marker, "Graph\\Fishka1.bmp"}, true},
      {"a picture on a key", LoadPicture{Ctl::K1, "Graph\\Tablo.bmp"}, false},
      {"a picture on a field", LoadPicture{Ctl::Constext, "Graph\\Tablo.bmp"}, false},
      {"a picture on a slot button", LoadPicture{slot, "Graph\\Tablo.bmp"}, false},
      // sizes
      {"a marker placed", Place{marker, {.left = 500, .top = 125}}, true},
      {"a field resized", Place{Ctl::Constext, {.width = 100, .height = 0}}, true},
      {"a negative width", Place{Ctl::Constext, {.width = -1}}, false},
      {"a negative height", Place{marker, {.height = -5}}, false},
      {"a slot made", Create{sized({Ctl::SlotButton, 5}, 13, 13)}, true},
      {"a slot made with a negative size", Create{sized({Ctl::SlotButton, 6}, -13, 13)}, false},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDisplay display;
    JoinedTable table(display);
    for (Control made : {group, slot, slotName, marker})
      ASSERT_EQ(table.apply(Create{newControl(made)}), "") << "a control the game makes";

    const std::string refused = table.apply(c.op);
    if (c.taken) {
      EXPECT_EQ(refused, "");
      EXPECT_TRUE(appliedOn(display, c.op));
    } else {
      EXPECT_NE(refused, "");
      EXPECT_FALSE(appliedOn(display, c.op)) << "reached the display";
    }
  }
}

}  // namespace
}  // namespace kalvo::net::test
