// The level of a computer seat in the real setup panel: the computer's item
// clicked again with the mouse, or the space bar on it, steps the level; the
// row's caption names it, and what a screen reader reads of the row and of
// the item says it too.

#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "RadioGroup.h"
#include "RealGame.h"
#include "WindowHands.h"

namespace kalvo::test {
namespace {

class SetupLevels : public RealGameTest<> {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(startUp());
    showActive(window);
  }

  RadioGroup& row(int seat) { return widget<RadioGroup>({Ctl::PlayerKindGroup, seat}); }
  QRadioButton& computerItem(int seat) { return *row(seat).item(0); }

  // What a screen reader is told of a widget.
  static QString readOut(QWidget& w, QAccessible::Text what) {
    return QAccessible::queryAccessibleInterface(&w)->text(what);
  }

  // The row as the player sees it and as a screen reader reads it, the
  // level the same in each.
  void expectRowSays(int seat, const char* caption, const char* level) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(window.text({Ctl::PlayerKindGroup, seat}), caption);
    EXPECT_EQ(readOut(row(seat), QAccessible::Name), QString::fromUtf8(caption));
    const QString heard = readOut(computerItem(seat), QAccessible::Description);
    if (*level)
      EXPECT_TRUE(heard.startsWith(
          QStringLiteral("Компьютер играет на уровне «%1»").arg(QString::fromUtf8(level))))
          << heard.toStdString();
    else
      EXPECT_FALSE(heard.contains(QStringLiteral("играет на уровне"))) << heard.toStdString();
    EXPECT_EQ(computerItem(seat).toolTip(), heard) << "the pointer's hint says the same";
  }

  void stepTheLevels();

  WindowHands hands{window, main};
};

// Seats 1 and 2 are the computer's, seat 3 Анна's, as the setup chose
// them; the player then changes the computers' levels.
void SetupLevels::stepTheLevels() {
  expectRowSays(1, "Игрок 1 (обычный)", "обычный");
  expectRowSays(3, "Игрок 3", "");

  // The mouse: a click on the chosen computer, and another.
  QTest::mouseClick(&computerItem(1), Qt::LeftButton);
  expectRowSays(1, "Игрок 1 (сильный)", "сильный");
  QTest::mouseClick(&computerItem(1), Qt::LeftButton);
  expectRowSays(1, "Игрок 1 (новичок)", "новичок");
  QTest::mouseClick(&computerItem(1), Qt::LeftButton);
  expectRowSays(1, "Игрок 1 (обычный)", "обычный");
  QTest::mouseClick(&computerItem(1), Qt::LeftButton);
  expectRowSays(1, "Игрок 1 (сильный)", "сильный");

  // The keys: the space bar on the computer steps it; an arrow moves the
  // choice to the human and back, which keeps the level the row had.
  computerItem(2).setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(computerItem(2).hasFocus());
  QTest::keyClick(&computerItem(2), Qt::Key_Space);
  expectRowSays(2, "Игрок 2 (сильный)", "сильный");
  QTest::keyClick(&computerItem(2), Qt::Key_Space);
  expectRowSays(2, "Игрок 2 (новичок)", "новичок");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(window.chosenItem({Ctl::PlayerKindGroup, 2}), 1);
  expectRowSays(2, "Игрок 2", "");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(window.chosenItem({Ctl::PlayerKindGroup, 2}), 0);
  expectRowSays(2, "Игрок 2 (новичок)", "новичок");
}

TEST_F(SetupLevels, TheMouseAndTheKeysStepTheComputersLevel) {
  ASSERT_NO_THROW(setUpGame(
      hands,
      {.seats = {{Seat::Kind::Computer}, {Seat::Kind::Computer}, {Seat::Kind::Human, "Анна"}},
       .beforeStart = [this] { stepTheLevels(); }}));

  const GameState& g = main.game();
  EXPECT_EQ(g.Levels[1], ComputerLevel::Strong);
  EXPECT_EQ(g.Levels[2], ComputerLevel::Beginner);
  EXPECT_EQ(g.Levels[3], ComputerLevel::Rule);
}

}  // namespace
}  // namespace kalvo::test
