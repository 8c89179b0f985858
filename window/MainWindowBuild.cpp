// Building the window's controls: every row of the control table in one
// loop, and the controls the game creates while it runs.

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "BevelPanel.h"
#include "DisplayField.h"
#include "FlatButton.h"
#include "Fonts.h"
#include "KeyboardPlay.h"
#include "MainWindow.h"
#include "NotebookPage.h"
#include "PictureBox.h"
#include "Pointers.h"
#include "Pictures.h"
#include "ProgramPictures.h"
#include "QtGeometry.h"
#include "QtText.h"
#include "RadioGroup.h"
#include "ScaledStyle.h"
#include "UpDownArrows.h"

namespace kalvo {

namespace {

constexpr FontLook SlotNameFont{Face::Impact, 13, true, false, false, 0x800080};
constexpr std::uint32_t Silver = 0xC0C0C0;

// Text and background colours of a text field; nothing shows as selected.
void colourField(QWidget* field, std::uint32_t background, std::uint32_t text) {
  QPalette p = field->palette();
  p.setColor(QPalette::Base, rgbColour(background));
  p.setColor(QPalette::Text, rgbColour(text));
  p.setColor(QPalette::Highlight, rgbColour(background));
  p.setColor(QPalette::HighlightedText, rgbColour(text));
  field->setPalette(p);
}

QString indexed(const char* words, int index) {
  return QString::fromUtf8(words) + QString::number(index);
}

}  // namespace

// Rows are in stacking order and a new child lies above its older
// siblings, so building in table order stacks the controls as designed.
void MainWindow::buildControls() {
  for (const ControlDesc& d : controlTable()) {
    if (d.kind == Kind::Timer) {
      buildTimer(d);
      continue;
    }
    QWidget* parent = d.parent == Ctl::None ? page_ : require(d.parent);
    QWidget* w = buildWidget(d, parent);
    setUpCommon(w, d);
    followFirstCaption(w, d);
    remember(d.id, w);
  }
}

void MainWindow::buildTimer(const ControlDesc& d) {
  auto* timer = new QTimer(this);
  timer->setObjectName(toQt(ctlName(d.id)));
  timer->setInterval(d.interval);
  connect(timer, &QTimer::timeout, this, [this, id = d.id] {
    if (sink_) sink_->Tick(id);
  });
  if (d.enabled) timer->start();
  timers_[d.id] = timer;
}

QWidget* MainWindow::buildWidget(const ControlDesc& d, QWidget* parent) {
  switch (d.kind) {
    case Kind::Picture: return new PictureBox(parent, d.picture);
    case Kind::FlatButton: return buildButton(d, parent);
    case Kind::DisplayField: return buildDisplayField(d, parent);
    case Kind::EditField: return buildEditField(d, parent);
    case Kind::Label: return buildLabel(d, parent);
    case Kind::Panel: return buildPanel(d, parent);
    case Kind::UpDown: return buildUpDown(d, parent);
    case Kind::Timer: break;
  }
  throw std::logic_error("no widget for control " + std::string(ctlName(d.id)));
}

void MainWindow::setUpCommon(QWidget* w, const ControlDesc& d) {
  w->setObjectName(toQt(ctlName(d.id)));
  const QFont font = fontFor(d.font, windowFont());
  page_->setNotebookFont(w, font);
  QRect place = toQt(d.place);
  if (!d.fixedHeight) place.setHeight(QFontMetrics(font).height());
  page_->place(w, place);
  w->setAccessibleName(toQt(kalvo::accessibleName(d)));
  if (!d.hint.empty()) w->setToolTip(KeyboardPlay::hintWithShortcut(d.id, toQt(d.hint)));
  applyPointer(w, d.pointer);
  w->setEnabled(d.enabled);
  w->setVisible(d.shown);
  if (d.kind == Kind::EditField || d.kind == Kind::UpDown) useNotebookStyle(w);
}

// A label or button tells screen readers what it shows from the start, as
// it does after every later text (the records places their "-"). A text
// field tells its text itself, and a panel's caption lies under what lies
// on the panel (the records table's under its picture).
void MainWindow::followFirstCaption(QWidget* w, const ControlDesc& d) {
  if (d.kind == Kind::Label || d.kind == Kind::FlatButton) followCaption(d.id, w, toQt(d.text));
}

QWidget* MainWindow::buildButton(const ControlDesc& d, QWidget* parent) {
  auto* button = new FlatButton(parent);
  button->setText(toQt(d.text));
  button->setCaptionColour(rgbColour(d.font.color));
  if (d.id == Ctl::Back) button->setGlyph(backGlyph(pictureScale_));
  connect(button, &QAbstractButton::clicked, this, [this, id = d.id] { buttonClicked(id); });
  return button;
}

// The table's length limit is not set on the field: Qt would cut texts the
// game writes, whereas the limit only ever held back typing, and nobody
// types into a display field.
QWidget* MainWindow::buildDisplayField(const ControlDesc& d, QWidget* parent) {
  auto* field = new DisplayField(parent, d.capitals);
  field->setFitsText(d.id == Ctl::Whomove);
  colourField(field, d.background, d.font.color);
  field->showText(toQt(d.text));
  connect(field, &DisplayField::pressed, this, [this, id = d.id] {
    if (sink_) sink_->MouseDown(id);
  });
  connect(field, &DisplayField::released, this, [this, id = d.id] {
    if (sink_) sink_->MouseUp(id);
  });
  return field;
}

QWidget* MainWindow::buildEditField(const ControlDesc& d, QWidget* parent) {
  auto* field = new QLineEdit(toQt(d.text), parent);
  colourField(field, d.background, d.font.color);
  if (d.maxLength > 0) field->setMaxLength(d.maxLength);
  return field;
}

QWidget* MainWindow::buildLabel(const ControlDesc& d, QWidget* parent) {
  auto* label = new QLabel(toQt(d.text), parent);
  label->setTextFormat(Qt::PlainText);
  const Qt::Alignment across = d.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
  label->setAlignment(across | Qt::AlignTop);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, rgbColour(d.font.color));
  label->setPalette(p);
  return label;
}

QWidget* MainWindow::buildPanel(const ControlDesc& d, QWidget* parent) {
  auto* panel = new BevelPanel(parent, d.bevelWidth, rgbColour(d.background));
  panel->setCaption(toQt(d.text));
  return panel;
}

QWidget* MainWindow::buildUpDown(const ControlDesc& d, QWidget* parent) {
  return new UpDownArrows(parent, requireAs<QLineEdit>(Ctl::Speed), d.range.low, d.range.high,
                          d.range.start);
}

void MainWindow::create(const NewControl& wanted) {
  if (!isRunTimeKind(wanted.id.ctl))
    throw std::logic_error(controlName(wanted.id) + " is not a control made at run time");
  if (widgetOf(wanted.id)) throw std::logic_error(controlName(wanted.id) + " exists already");
  QWidget* parent = wanted.parent == Ctl::None ? page_ : require(wanted.parent);
  QWidget* w = buildRunTime(wanted, parent);
  w->setObjectName(toQt(controlName(wanted.id)));
  page_->place(w, toQt(wanted.place));
  w->setVisible(wanted.shown);
  remember(wanted.id, w);
}

QWidget* MainWindow::buildRunTime(const NewControl& wanted, QWidget* parent) {
  switch (wanted.id.ctl) {
    case Ctl::PlayerKindGroup: return buildPlayerKindGroup(wanted, parent);
    case Ctl::PlayerNameEdit: return buildPlayerNameEdit(wanted, parent);
    case Ctl::SlotButton: return buildSlotButton(wanted, parent);
    case Ctl::SlotEdit: return buildSlotEdit(wanted, parent);
    case Ctl::RateMarker: return buildRateMarker(wanted, parent);
    default: break;
  }
  throw std::logic_error("no widget for control " + controlName(wanted.id));
}

// The setup rows show the game's pointer, like the panel they lie on. A
// click on an item reaches the game once the item is chosen.
QWidget* MainWindow::buildPlayerKindGroup(const NewControl& wanted, QWidget* parent) {
  QStringList items;
  for (const std::string& item : wanted.items) items << toQt(item);
  auto* group = new RadioGroup(parent, toQt(wanted.text), items);
  group->setAccessibleName(toQt(wanted.text));
  connect(group, &RadioGroup::itemClicked, this, [this, id = wanted.id] {
    if (sink_) sink_->Click(id);
  });
  // The blank item stands for a human at the seat.
  for (int i = 0; i < group->itemCount(); ++i)
    group->item(i)->setAccessibleName(items[i].trimmed().isEmpty() ? QStringLiteral("Человек")
                                                                   : items[i]);
  applyPointer(group, Pointer::Game);
  useNotebookStyle(group);
  return group;
}

QWidget* MainWindow::buildPlayerNameEdit(const NewControl& wanted, QWidget* parent) {
  auto* edit = new QLineEdit(toQt(wanted.text), parent);
  edit->setReadOnly(wanted.readOnly);
  edit->setAccessibleName(indexed("Имя игрока ", wanted.id.index));
  applyPointer(edit, Pointer::Game);
  useNotebookStyle(edit);
  return edit;
}

QWidget* MainWindow::buildSlotButton(const NewControl& wanted, QWidget* parent) {
  auto* button = new FlatButton(parent);
  button->setAccessibleName(indexed("Ячейка сохранения ", wanted.id.index));
  const Control id = wanted.id;
  connect(button, &QAbstractButton::clicked, this, [this, id] { buttonClicked(id); });
  return button;
}

QWidget* MainWindow::buildSlotEdit(const NewControl& wanted, QWidget* parent) {
  auto* edit = new QLineEdit(toQt(wanted.text), parent);
  edit->setReadOnly(wanted.readOnly);
  edit->setFrame(false);
  page_->setNotebookFont(edit, fontFor(SlotNameFont, windowFont()));
  colourField(edit, Silver, SlotNameFont.color);
  edit->setAccessibleName(indexed("Название сохранения ", wanted.id.index));
  applyPointer(edit, Pointer::Text);
  useNotebookStyle(edit);
  return edit;
}

// The markers lie on the window over the board and its labels, but under
// the text fields, which all lie above pictures and buttons.
QWidget* MainWindow::buildRateMarker(const NewControl& wanted, QWidget* parent) {
  auto* marker = new PictureBox(parent, PictureLook::Transparent);
  marker->setAccessibleName(indexed("Метка курса фирмы ", wanted.id.index));
  if (QWidget* firstField = widgetOf(Ctl::Pontomon); firstField && parent == page_)
    marker->stackUnder(firstField);
  return marker;
}

}  // namespace kalvo

namespace kalvo {

void MainWindow::showOwnSeat(const std::string& name) {
  const QString text = QStringLiteral("Вы играете за игрока %1").arg(QString::fromStdString(name));
  setWindowTitle(QStringLiteral("Kalvo 2: %1").arg(QString::fromStdString(name)));
  auto* note = findChild<QLabel*>(QStringLiteral("OwnSeat"));
  if (!note) {
    note = new QLabel(page_);
    note->setObjectName(QStringLiteral("OwnSeat"));
    page_->place(note, toQt(layout::OwnSeat));
    note->setAlignment(Qt::AlignCenter);
    note->setTextFormat(Qt::PlainText);  // a name typed at the host
    page_->setNotebookFont(
        note, fontFor(FontLook{Face::MsSansSerif, 13, false, true, false, 0xFF0000}, windowFont()));
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(palette);
    note->show();
  }
  note->setText(text);
  note->setAccessibleName(text);
}

}  // namespace kalvo
