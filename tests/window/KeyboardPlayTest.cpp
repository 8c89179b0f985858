// Keyboard play on the real window: each key presses its on-screen key, only
// when a click could reach that key, text fields keep their typing keys, and
// a whole human move can be played from the keyboard.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <chrono>

#include "FlatButton.h"
#include "KeyboardPlay.h"
#include "QtText.h"
#include "RadioGroup.h"
#include "RealGame.h"
#include "WaitFor.h"

namespace kalvo::test {
namespace {

// A key as the player types it: to the field that has the focus, or to the
// window when none has.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  ASSERT_NE(target, nullptr);
  if (key > 0xFF && key < 0x10000) {  // a letter of the Russian layout
    QTest::sendKeyEvent(QTest::Click, target, key, QString(QChar(key)).toLower(), modifiers);
    return;
  }
  QTest::keyClick(target, key, modifiers);
}

class KeysOnTheWindow : public WindowTest {
 protected:
  using WindowTest::WindowTest;
  void SetUp() override { showActive(window); }
  void enableAll(std::initializer_list<Ctl> keys) {
    for (Ctl key : keys) window.setEnabled(key, true);
  }
};

TEST_F(KeysOnTheWindow, EachKeyPressesItsOnScreenKey) {
  enableAll({Ctl::K0, Ctl::K5, Ctl::K9, Ctl::Yes, Ctl::No, Ctl::Rst, Ctl::Next, Ctl::Mute});
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* click;
  } cases[] = {
      {Qt::Key_5, Qt::NoModifier, "Click K5"},
      {Qt::Key_0, Qt::KeypadModifier, "Click K0"},
      {Qt::Key_9, Qt::KeypadModifier, "Click K9"},
      {Qt::Key_Return, Qt::NoModifier, "Click Yes"},
      {Qt::Key_Enter, Qt::KeypadModifier, "Click Yes"},
      {Qt::Key_Escape, Qt::NoModifier, "Click No"},
      {Qt::Key_Backspace, Qt::NoModifier, "Click Rst"},
      {Qt::Key_Q, Qt::NoModifier, "Click Fir1"},
      {Qt::Key_Y, Qt::ShiftModifier, "Click Fir6"},
      {Qt::Key(0x0423), Qt::NoModifier, "Click Fir3"},  // У, where E lies
      {Qt::Key_F1, Qt::NoModifier, "Click Help"},
      {Qt::Key_S, Qt::ControlModifier, "Click Save"},
      {Qt::Key(0x042B), Qt::ControlModifier, "Click Save"},  // Ctrl+Ы
      {Qt::Key_Q, Qt::ControlModifier, "Click Exitt"},
      {Qt::Key_N, Qt::ControlModifier, "Click Onn"},
      {Qt::Key_M, Qt::NoModifier, "Click Mute"},
      {Qt::Key_N, Qt::NoModifier, "Click Next"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click);
    sink.events.clear();
    type(c.key, c.modifiers);
    EXPECT_EQ(sink.events, std::vector<std::string>{c.click});
  }
}

TEST_F(KeysOnTheWindow, KeysWithOtherModifiersOrNoMeaningPressNothing) {
  enableAll({Ctl::K5, Ctl::Yes, Ctl::Mute});
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {{Qt::Key_5, Qt::ControlModifier}, {Qt::Key_Q, Qt::AltModifier},
               {Qt::Key_M, Qt::ControlModifier}, {Qt::Key_S, Qt::NoModifier},
               {Qt::Key_Return, Qt::ControlModifier}, {Qt::Key_Space, Qt::NoModifier},
               {Qt::Key_F2, Qt::NoModifier}};
  for (const auto& c : cases) type(c.key, c.modifiers);
  EXPECT_TRUE(sink.events.empty());
}

// Right after start-up the digits, Yes, No and erase are disabled.
TEST_F(KeysOnTheWindow, ADisabledOrHiddenKeyIgnoresItsKey) {
  for (Qt::Key key : {Qt::Key_5, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_M})
    type(key);
  window.setShown(Ctl::Help, false);
  type(Qt::Key_F1);
  EXPECT_TRUE(sink.events.empty());
}

// The setup panel lies over the firm buttons: the mouse cannot reach them,
// and neither can their keys.
TEST_F(KeysOnTheWindow, AKeyCoveredByAPanelIgnoresItsKey) {
  window.setShown(Ctl::Panel, true);
  type(Qt::Key_Q);
  EXPECT_TRUE(sink.events.empty());
  window.setShown(Ctl::Panel, false);
  type(Qt::Key_Q);
  EXPECT_EQ(sink.events, std::vector<std::string>{"Click Fir1"});
}

TEST_F(KeysOnTheWindow, EscapeLeavesTheSavePanelByItsBackKey) {
  window.setEnabled(Ctl::No, true);
  window.setShown(Ctl::Saod, true);
  type(Qt::Key_Escape);
  window.setShown(Ctl::Saod, false);
  type(Qt::Key_Escape);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"Click Back", "Click No"}));
}

TEST_F(KeysOnTheWindow, CtrlQOnTheRecordsScreenPressesItsLeaveKey) {
  window.setShown(Ctl::Rec, true);
  type(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(sink.events, std::vector<std::string>{"Click RecExit"});
}

// A firm key toggles the firm button as a click does, and every key shows
// its pressed look for a moment.
TEST_F(KeysOnTheWindow, AFirmKeyLowersAndRaisesLikeAClickAndTheKeyFlashes) {
  auto& fir2 = widget<FlatButton>(Ctl::Fir2);
  type(Qt::Key_W);
  EXPECT_TRUE(window.isDown(Ctl::Fir2));
  EXPECT_TRUE(fir2.isFlashing());
  type(Qt::Key_E);
  EXPECT_FALSE(window.isDown(Ctl::Fir2));
  EXPECT_TRUE(window.isDown(Ctl::Fir3));
  type(Qt::Key_E);
  EXPECT_FALSE(window.isDown(Ctl::Fir3));
  EXPECT_TRUE(waitFor([&] { return !fir2.isFlashing(); }, std::chrono::seconds(1)));
  EXPECT_FALSE(window.isDown(Ctl::Fir2)) << "the flash leaves the group's state alone";
}

// The field keeps the digits, letters and erase it types with; Enter,
// Escape, F1 and the Ctrl keys, which it has no use for, reach the game.
TEST_F(KeysOnTheWindow, AnEditableFieldKeepsItsTypingKeys) {
  enableAll({Ctl::K5, Ctl::Yes, Ctl::No, Ctl::Rst, Ctl::Mute});
  window.setShown(Ctl::Panel, true);
  auto& moves = widget<QLineEdit>(Ctl::Ma);
  moves.setFocus();
  ASSERT_TRUE(waitFor([&] { return moves.hasFocus(); }));
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_5, Qt::Key_Q, Qt::Key_M})
    type(key);
  EXPECT_EQ(moves.text(), QStringLiteral("5qm"));
  EXPECT_TRUE(sink.events.empty());
  type(Qt::Key_Return);
  type(Qt::Key_Escape);
  type(Qt::Key_F1);
  type(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(sink.events,
            (std::vector<std::string>{"Click Yes", "Click No", "Click Help", "Click Save"}));
  EXPECT_EQ(moves.text(), QStringLiteral("5qm"));
}

TEST_F(KeysOnTheWindow, TheHintsNameTheShortcuts) {
  const struct {
    Ctl key;
    const char16_t* hint;
  } cases[] = {{Ctl::Onn, u"Начать игру (Ctrl+N)"},
               {Ctl::Rst, u"Стереть запись (Backspace)"},
               {Ctl::Next, u"Следующая мелодия (N)"},
               {Ctl::Mute, u"Вкл/Выкл музыку (M)"},
               {Ctl::Help, u"Помощь (F1)"},
               {Ctl::Save, u"Загрузить\\Сохранить (Ctrl+S)"},
               {Ctl::Exitt, u"Выход (Ctrl+Q)"},
               {Ctl::Calcon, u"Калькулятор"}};
  for (const auto& c : cases)
    EXPECT_EQ(window.widgetOf(c.key)->toolTip(), QString::fromUtf16(c.hint)) << ctlName(c.key);
}

// Silent music changes the hints of its keys; the shortcut stays in them and
// a screen reader tells the new hint too.
TEST_F(KeysOnTheWindow, AHintTheGameSetsKeepsTheShortcut) {
  window.setHint(Ctl::Next, "Музыка не играет: нет звукового устройства");
  const QWidget* next = window.widgetOf(Ctl::Next);
  EXPECT_EQ(next->toolTip(), QStringLiteral("Музыка не играет: нет звукового устройства (N)"));
  EXPECT_EQ(next->accessibleDescription(),
            QStringLiteral("Музыка не играет: нет звукового устройства"));
}

// The real game behind the window: a human move from the first question to
// the turn pass, every step by a key.
class KeyboardMove : public RealGameTest<> {
 protected:
  void SetUp() override {
    ASSERT_NO_THROW(startUp());
    showActive(window);
  }

  std::string console() const { return window.text(Ctl::Constext); }
  // A player reads the question to its end before answering it.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_TRUE(waitFor([&] { return main.rooms().console.state().Typing == 0; }));
    type(key, modifiers);
  }
  bool modeIs(std::string_view m) const { return main.game().Mode == m; }
  // Digits shown before the next one is typed, as a player watching the
  // console would type.
  void typeNumber(const std::string& digits) {
    std::string shown;
    for (char d : digits) {
      press(Qt::Key(Qt::Key_0 + (d - '0')));
      shown += d;
      ASSERT_TRUE(waitFor([&] { return console() == shown; })) << console();
    }
  }
};

TEST_F(KeyboardMove, AHumanMovePlayedWithKeysOnly) {
  // Starting: Ctrl+N, the number of players, and the setup panel filled in
  // as the mouse would.
  press(Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(modeIs("Howpl"));
  type(Qt::Key_2);  // a digit need not wait for the question
  ASSERT_TRUE(waitFor([&] { return console() == "2"; }));
  type(Qt::Key_Return);
  ASSERT_TRUE(modeIs("EntPl"));
  for (int seat : {1, 2}) widget<RadioGroup>({Ctl::PlayerKindGroup, seat}).item(1)->click();
  widget<QLineEdit>(Ctl::Speed).setText(QStringLiteral("1"));
  random.queue({2, 14});  // the calendar's first date
  press(Qt::Key_Return);
  ASSERT_TRUE(modeIs("move.1"));
  window.setTimerInterval(Ctl::Quarz, 100);  // no need to wait 2.5 s for a move

  // First half: sell 2 of firm 3, buy 10 of firm 1.
  ASSERT_TRUE(waitFor([&] { return modeIs("guess1"); }));
  press(Qt::Key_Return);
  press(Qt::Key_E);
  press(Qt::Key_Return);
  ASSERT_TRUE(modeIs("Howsll")) << main.game().Mode.str();
  typeNumber("2");
  press(Qt::Key_Return);
  ASSERT_TRUE(modeIs("alsosll")) << main.game().Mode.str();
  press(Qt::Key_Escape);
  press(Qt::Key_Return);
  press(Qt::Key_Q);
  press(Qt::Key_Return);
  typeNumber("10");
  press(Qt::Key_Return);
  ASSERT_TRUE(modeIs("alsobuy")) << main.game().Mode.str();

  // The market event doubles firm 1; the player halves firm 2 as "X".
  random.queue({1, 0, 0});
  press(Qt::Key_Escape);
  ASSERT_TRUE(modeIs("selectX1")) << main.game().Mode.str();
  press(Qt::Key_W);
  press(Qt::Key_Return);
  ASSERT_TRUE(modeIs("move.2")) << main.game().Mode.str();

  // Second half: no selling, no buying, and Enter closes the turn pass box.
  ASSERT_TRUE(waitFor([&] { return modeIs("guess1"); }));
  press(Qt::Key_Escape);
  ASSERT_TRUE(modeIs("guess2"));
  ASSERT_TRUE(waitFor([&] { return main.rooms().console.state().Typing == 0; }));
  std::string box;
  whenBoxShows([&](QMessageBox& b) {
    box = fromQt(b.text());
    QTest::keyClick(&b, Qt::Key_Return);
  });
  type(Qt::Key_Escape);

  EXPECT_EQ(box, "Переход хода !");
  const TPlayer& first = main.game().Players[1];
  EXPECT_EQ(first.Shares[3], 3);
  EXPECT_EQ(first.Shares[1], 15);
  EXPECT_EQ(first.Rubles, 5000 + 2 * 110 - 10 * 110);
  EXPECT_EQ(main.game().Rates[1].Rate, 220);
  EXPECT_EQ(main.game().Rates[2].Rate, 60);
  EXPECT_EQ(main.game().MoveNo, 2);
  EXPECT_EQ(main.game().CurPlayer, 2);
}

}  // namespace
}  // namespace kalvo::test
