// The modal boxes, answered from inside their own event loop as soon as
// they are up.

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "MessageBoxes.h"
#include "WindowTestSupport.h"

namespace kalvo::test {
namespace {

using WindowMessageBox = WindowTest;

struct SeenBox {
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
  bool modal = false, onTopOfAll = false, overTheWindow = false;
  QWidget* owner = nullptr;
  QString okText;
};

SeenBox look(const QMessageBox& box) {
  return {box.windowTitle(),
          box.text(),
          box.icon(),
          box.standardButtons(),
          box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton,
          box.isModal(),
          box.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
          box.windowHandle() && box.parentWidget() &&
              box.windowHandle()->transientParent() == box.parentWidget()->windowHandle(),
          box.parentWidget(),
          box.button(QMessageBox::Ok) ? box.button(QMessageBox::Ok)->text() : QString()};
}

// Looks at the box, then presses `key` in it.
Answer askPressing(MainWindow& window, BoxKind kind, Qt::Key key, SeenBox* seen,
                   const std::string& text = "Вопрос ?") {
  whenBoxShows([key, seen](QMessageBox& box) {
    *seen = look(box);
    QTest::keyClick(&box, key);
  });
  return window.messageBox(text, kind);
}

TEST_F(WindowMessageBox, EachKindHasItsCaptionSignAndButtons) {
  const struct {
    BoxKind kind;
    QString caption;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton byDefault;
  } cases[] = {
      {BoxKind::Warning, QStringLiteral("Предупреждение"), QMessageBox::Warning,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
      {BoxKind::Confirmation, QStringLiteral("Подтверждение"), QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
      {BoxKind::Plain, "Kalvo 2", QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    SeenBox seen;
    askPressing(window, c.kind, Qt::Key_Escape, &seen);
    EXPECT_EQ(seen.caption, c.caption);
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, c.buttons);
    EXPECT_EQ(seen.byDefault, c.byDefault);
    EXPECT_TRUE(seen.modal);
    // It belongs to the window, and stays over it only.
    EXPECT_TRUE(seen.overTheWindow);
    EXPECT_FALSE(seen.onTopOfAll);
    EXPECT_EQ(seen.owner, &window);
  }
}

// Enter answers the default button: Yes to a confirmation, No to a warning,
// whose question is whether to give the game up.
TEST_F(WindowMessageBox, EnterAnswersTheDefaultAndEscapeNo) {
  const struct {
    BoxKind kind;
    Qt::Key key;
    Answer answer;
  } cases[] = {
      {BoxKind::Confirmation, Qt::Key_Return, Answer::Yes},
      {BoxKind::Confirmation, Qt::Key_Enter, Answer::Yes},
      {BoxKind::Confirmation, Qt::Key_Escape, Answer::No},
      {BoxKind::Warning, Qt::Key_Return, Answer::No},
      {BoxKind::Warning, Qt::Key_Escape, Answer::No},
      {BoxKind::Plain, Qt::Key_Return, Answer::Ok},
      {BoxKind::Plain, Qt::Key_Escape, Answer::Ok},
  };
  for (const auto& c : cases) {
    SeenBox seen;
    EXPECT_EQ(askPressing(window, c.kind, c.key, &seen), c.answer)
        << static_cast<int>(c.kind) << " key " << c.key;
  }
}

// The toolkit names the buttons in English unless its Russian translation
// is installed, as the program does at its start; OK is named by the game.
TEST_F(WindowMessageBox, TheButtonsAreNamedInRussian) {
  const struct {
    QMessageBox::StandardButton button;
    QString text;
  } cases[] = {
      {QMessageBox::Yes, QStringLiteral("&Да")},
      {QMessageBox::No, QStringLiteral("&Нет")},
      {QMessageBox::Ok, QStringLiteral("ОК")},
  };
  for (const auto& c : cases) {
    QString seen;
    whenBoxShows([&](QMessageBox& box) {
      if (QAbstractButton* b = box.button(c.button)) seen = b->text();
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    window.messageBox("Вопрос ?", c.button == QMessageBox::Ok ? BoxKind::Plain
                                                               : BoxKind::Confirmation);
    EXPECT_EQ(seen, c.text) << c.text.toStdString();
  }
}

TEST_F(WindowMessageBox, ClickingNoAnswersNo) {
  whenBoxShows([](QMessageBox& box) { box.button(QMessageBox::No)->click(); });
  EXPECT_EQ(window.messageBox("Выйти из игры ?", BoxKind::Confirmation), Answer::No);
}

TEST_F(WindowMessageBox, ACarriageReturnStartsANewLine) {
  SeenBox seen;
  askPressing(window, BoxKind::Plain, Qt::Key_Return, &seen, "Переход хода !\rИван");
  EXPECT_EQ(seen.text, QStringLiteral(u"Переход хода !\nИван"));
  EXPECT_EQ(boxText("a\r\nb\rc"), QStringLiteral("a\nb\nc"));
}

// A joke, a news line or an error text that looks like markup is shown as
// the letters it is; as markup it could make the box read a device without
// end.
TEST_F(WindowMessageBox, TextsAreShownAsPlainTextNeverAsMarkup) {
  const std::string hostile = "<img src=\"/dev/zero\"><b>Шутка</b>";
  std::vector<Qt::TextFormat> formats;
  std::vector<QString> texts;
  const auto take = [&](QMessageBox& box) {
    formats.push_back(box.textFormat());
    texts.push_back(box.text());
    QTest::keyClick(&box, Qt::Key_Escape);
  };
  for (BoxKind kind : {BoxKind::Plain, BoxKind::Warning, BoxKind::Confirmation}) {
    whenBoxShows(take);
    window.messageBox(hostile, kind);
  }
  whenBoxShows(take);
  window.errorMessage(hostile);
  ASSERT_EQ(formats.size(), 4u);
  for (std::size_t i = 0; i < formats.size(); ++i) {
    EXPECT_EQ(formats[i], Qt::PlainText) << i;
    EXPECT_EQ(texts[i], QString::fromStdString(hostile)) << i;
  }
}

// The move timer and the typewriter go on while a box waits.
TEST_F(WindowMessageBox, TimersKeepTickingWhileABoxWaits) {
  for (Ctl t : {Ctl::Timer1, Ctl::Quarz, Ctl::Timer2}) window.setTimerRunning(t, false);
  window.setTimerInterval(Ctl::Timer2, 1);
  window.setTimerRunning(Ctl::Timer2, true);
  bool answeredFromATick = false;
  sink.onTick = [&](Ctl timer) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (timer != Ctl::Timer2 || !box || answeredFromATick) return;
    answeredFromATick = true;
    box->button(QMessageBox::Ok)->click();
  };
  EXPECT_EQ(window.messageBox("Переход хода !", BoxKind::Plain), Answer::Ok);
  EXPECT_TRUE(answeredFromATick);
  sink.onTick = nullptr;
}

TEST_F(WindowMessageBox, TheErrorBoxShowsTheLayersTextWithACriticalSign) {
  SeenBox seen;
  whenBoxShows([&seen](QMessageBox& box) {
    seen = look(box);
    QTest::keyClick(&box, Qt::Key_Return);
  });
  window.errorMessage("Не удаётся открыть файл Graph/Tablo.bmp: файл не найден");
  EXPECT_EQ(seen.caption, QStringLiteral("Kalvo 2"));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_EQ(seen.text, QStringLiteral(u"Не удаётся открыть файл Graph/Tablo.bmp: файл не найден"));
  EXPECT_EQ(seen.okText, QStringLiteral("ОК"));
  EXPECT_EQ(seen.owner, &window);
}

// A box that another computer's player answers: its buttons are greyed,
// and neither Escape nor the window's close button ends it; closing it by
// the id it opened with does.
TEST_F(WindowMessageBox, AWatchedBoxEndsOnlyWhenClosedByItsId) {
  const int id = window.nextBoxId();
  std::vector<int> openAfterEscape;
  bool greyed = false;
  whenBoxShows([&](QMessageBox& box) {
    greyed = !box.buttons().isEmpty();
    for (const QAbstractButton* b : box.buttons()) greyed = greyed && !b->isEnabled();
    QTest::keyClick(&box, Qt::Key_Escape);
    box.close();
    QCoreApplication::processEvents();
    openAfterEscape = window.openBoxes().ids();
    EXPECT_EQ(window.openBoxes().find(id), &box);
    EXPECT_FALSE(window.closeBox(id + 1));
    EXPECT_TRUE(window.closeBox(id));
  });
  window.watchBox("Переход хода !", BoxKind::Plain, false);
  EXPECT_TRUE(greyed);
  EXPECT_EQ(openAfterEscape, std::vector<int>{id});
  EXPECT_TRUE(window.openBoxes().ids().empty());
  EXPECT_EQ(window.openBoxes().find(id), nullptr);
}

}  // namespace
}  // namespace kalvo::test
