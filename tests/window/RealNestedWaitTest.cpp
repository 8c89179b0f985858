// The game on the real window, with real event processing: a human move
// played with clicks on the widgets through the market event, whose wait
// for the typewriter runs a joke box nested inside it, to the turn-pass box.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "RealGame.h"
#include "SeededRandom.h"
#include "WaitFor.h"
#include "WindowHands.h"

namespace kalvo::test {
namespace {

// The same game every run.
struct SeedThree : SeededRandom {
  SeedThree() : SeededRandom(3) {}
};

class RealNestedWait : public RealGameTest<SeedThree> {
 protected:
  void SetUp() override {
    startUp();
    window.show();
    // Every box is answered as soon as it is up: the screen warning with No
    // (stay in the game), every other box with its default button.
    QObject::connect(&boxes, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      shown.push_back(box->text());
      QTest::keyClick(box, box->text().contains(QStringLiteral("Выйти")) ? Qt::Key_Escape
                                                                        : Qt::Key_Return);
    });
    boxes.start(5);
  }
  void TearDown() override { boxes.stop(); }

  void click(Control c) {
    QWidget* w = window.widgetOf(c);
    ASSERT_NE(w, nullptr) << controlName(c);
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << controlName(c);
    QTest::mouseClick(w, Qt::LeftButton);
  }
  bool waitForMode(std::string_view m) {
    return waitFor([&] { return main.game().Mode == m; });
  }
  bool inSelectMode() const { return main.game().Mode.str().rfind("select", 0) == 0; }

  QTimer boxes;
  std::vector<QString> shown;
};

TEST_F(RealNestedWait, AHumanMoveThroughTheMarketEventToTheTurnPass) {
  // Two humans, two moves each.
  WindowHands hands(window, main);
  const Seat human{Seat::Kind::Human};
  ASSERT_NO_THROW(setUpGame(
      hands, {.seats = {human, human}, .moves = "2", .speed = "1", .waitForTheQuestion = false}));
  window.setTimerInterval(Ctl::Quarz, 50);  // the move timer, hurried

  ASSERT_TRUE(waitForMode("guess1"));
  click(Ctl::No);
  ASSERT_TRUE(waitForMode("guess2"));
  // While the market event waits for the typewriter, the joke key is pressed:
  // its box opens nested inside the wait and is answered there.
  QTimer::singleShot(30, &window, [this] { click(Ctl::Cucumber); });
  click(Ctl::No);
  ASSERT_TRUE(inSelectMode()) << main.game().Mode.str();
  ASSERT_EQ(shown.size(), 1u) << "the joke, inside the wait";
  EXPECT_FALSE(window.widgetOf(Ctl::Firm1)->isHidden());

  // Firm after firm until the event takes its choices.
  for (int tries = 0; inSelectMode() && tries < 30; ++tries) {
    click(firmButton(tries % FirmCount + 1));
    click(Ctl::Yes);
    QTest::qWait(1);
  }
  ASSERT_TRUE(waitForMode("guess1")) << "the second half";
  EXPECT_EQ(main.game().MovePhase, 2);
  click(Ctl::No);
  ASSERT_TRUE(waitForMode("guess2"));
  click(Ctl::No);
  ASSERT_TRUE(waitForMode("move.1"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.back(), QStringLiteral(u"Переход хода !"));
  EXPECT_EQ(main.game().CurPlayer, 2);
  EXPECT_EQ(window.text(Ctl::Con), "Ход 2 из 4");
}

}  // namespace
}  // namespace kalvo::test
