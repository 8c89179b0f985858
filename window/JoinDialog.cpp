/*
 * Asks for the host's address and the game's code before joining a network game. askJoinAddress
 * fills a modal JoinDialog from the given NetworkStart and copies the dialog's choice back only
 * when it is accepted. On Войти, take checks the address with readJoinAddress and then the code
 * with isJoinCode. Each failure writes its reason under the fields, moves focus to that field and
 * keeps the dialog open.
 */
#include "JoinDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "NotebookPage.h"
#include "NotebookScale.h"

namespace kalvo {

namespace {

// Wide enough for its whole hint and a letter to spare: the text's width, the
// edit's own margin of two pixels a side and the text margins, with what the
// style draws around them.
void fitHint(QLineEdit& edit) {
  // The option describes a sunken edit with its frame, so the size the style returns for it
  // includes what it draws around the text.
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QFontMetrics metrics = edit.fontMetrics();
  const QMargins margins = edit.textMargins();
  const QSize text(metrics.horizontalAdvance(edit.placeholderText() + QLatin1Char('x')) + 2 * 2 +
                       margins.left() + margins.right(),
                   metrics.height());
  edit.setMinimumWidth(
      edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width());
}

class JoinDialog : public QDialog {
 public:
  JoinDialog(const NetworkStart& network, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Игра по сети"));
    // At the size of the notebook's texts, whose window it opens over.
    if (owner) setFont(scaledFont(font(), notebookScale(owner)));
    auto* form = new QFormLayout(this);
    address_ = new QLineEdit(this);
    address_->setPlaceholderText(QStringLiteral("192.168.1.5 или 192.168.1.5:47474"));
    fitHint(*address_);
    // A known host is shown with its port, so the field reads back as HOST:PORT.
    if (!network.host.isEmpty())
      address_->setText(network.host + QLatin1Char(':') + QString::number(network.port));
    code_ = new QLineEdit(network.code, this);
    // The field holds no more than the sixteen characters the code check allows.
    code_->setMaxLength(16);
    problem_ = new QLabel(this);
    // Plain text, so a message is shown as written and never read as markup.
    problem_->setTextFormat(Qt::PlainText);
    form->addRow(QStringLiteral("Адрес ведущего:"), address_);
    form->addRow(QStringLiteral("Код игры:"), code_);
    form->addRow(problem_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Войти"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &JoinDialog::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }

  // Set only by take, once both fields pass.
  NetworkStart chosen;

 private:
  void take() {
    NetworkStart n;
    n.role = NetworkStart::Role::Join;
    if (!readJoinAddress(address_->text(), n)) {
      problem_->setText(QStringLiteral("Неверный адрес: нужно HOST или HOST:PORT."));
      // Returning without accept keeps the dialog open for the player to correct the field.
      return address_->setFocus();
    }
    n.code = code_->text().trimmed();
    if (!isJoinCode(n.code)) {
      problem_->setText(QStringLiteral("Неверный код: от 4 до 16 латинских букв и цифр."));
      return code_->setFocus();
    }
    // chosen comes from a fresh NetworkStart, so askJoinAddress replaces the whole of `network`,
    // not only its host, port and code.
    chosen = n;
    accept();
  }

  QLineEdit* address_;
  QLineEdit* code_;
  QLabel* problem_;
};

}  // namespace

bool askJoinAddress(NetworkStart& network, QWidget* owner) {
  JoinDialog dialog(network, owner);
  // On cancel or close `network` is left as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  network = dialog.chosen;
  return true;
}

}  // namespace kalvo
