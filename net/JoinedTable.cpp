#include "JoinedTable.h"

#include <optional>
#include <stdexcept>
#include <type_traits>

#include "ControlTable.h"
#include "Errors.h"

namespace kalvo::net {

namespace {

// What the window's widget of a control takes besides being shown, enabled,
// placed and destroyed, which every widget takes: a caption or a text (the
// fields, labels, panels, buttons and the setup's framed groups), a lowered
// look and a glyph (the flat buttons), a picture (the picture boxes, the
// board's markers among them). The window throws at anything else, so it
// must never reach the window.
struct Takes {
  bool text = false, down = false, glyph = false, picture = false;
};

Takes takesOf(Ctl ctl) {
  constexpr Takes button{.text = true, .down = true, .glyph = true};
  constexpr Takes textOnly{.text = true};
  constexpr Takes picture{.picture = true};
  switch (ctl) {
    case Ctl::PlayerKindGroup:
    case Ctl::PlayerNameEdit:
    case Ctl::SlotEdit: return textOnly;
    case Ctl::SlotButton: return button;
    case Ctl::RateMarker: return picture;
    default: break;
  }
  switch (describe(ctl).kind) {
    case Kind::Picture: return picture;
    case Kind::FlatButton: return button;
    case Kind::DisplayField:
    case Kind::EditField:
    case Kind::Label:
    case Kind::Panel: return textOnly;
    case Kind::UpDown:
    case Kind::Timer: break;
  }
  return {};
}

// The operation's demand on the control's kind, or null when every widget
// takes it.
template <typename T>
constexpr bool Takes::*demand() {
  if constexpr (std::is_same_v<T, SetText>) return &Takes::text;
  if constexpr (std::is_same_v<T, SetDown>) return &Takes::down;
  if constexpr (std::is_same_v<T, LoadGlyph>) return &Takes::glyph;
  if constexpr (std::is_same_v<T, LoadPicture>) return &Takes::picture;
  return nullptr;
}

constexpr bool negative(const std::optional<int>& size) { return size && *size < 0; }

}  // namespace

std::string JoinedTable::refuse(Control c, const char* what) const {
  return std::string(what) + " " + controlName(c);
}

void JoinedTable::startAgain() {
  std::vector<Control> made;
  for (const auto& [id, wanted] : controls_.created()) made.push_back(id);
  for (Control c : made) {
    if (!controls_.exists(c)) continue;  // gone with its panel
    display_.destroy(c);
    controls_.destroy(c);
  }
}

std::string JoinedTable::apply(const Operation& op) {
  return std::visit(
      [&](const auto& o) -> std::string {
        using T = std::decay_t<decltype(o)>;
        if constexpr (std::is_same_v<T, Create>) {
          if (controls_.exists(o.wanted.id)) return refuse(o.wanted.id, "made twice:");
          if (o.wanted.parent != Ctl::None && !controls_.exists(o.wanted.parent))
            return refuse(o.wanted.id, "made on a panel that is gone:");
          if (o.wanted.place.w < 0 || o.wanted.place.h < 0)
            return refuse(o.wanted.id, "made with a negative size:");
          display_.create(o.wanted);
          controls_.create(o.wanted);
        } else if constexpr (std::is_same_v<T, ShowPage>) {
          display_.showNewspaper(o.page);
        } else if constexpr (std::is_same_v<T, BoxOpen> || std::is_same_v<T, BoxClose>) {
          throw std::logic_error("a box is no operation on the table");
        } else {
          if (!controls_.exists(o.control)) return refuse(o.control, "no such control:");
          if constexpr (constexpr auto takes = demand<T>(); takes != nullptr) {
            if (!(takesOf(o.control.ctl).*takes))
              return refuse(o.control, "not for this kind of control:");
          }
          if constexpr (std::is_same_v<T, Place>) {
            if (negative(o.placement.width) || negative(o.placement.height))
              return refuse(o.control, "placed with a negative size:");
          }
          if constexpr (std::is_same_v<T, SetText>) display_.setText(o.control, o.text);
          if constexpr (std::is_same_v<T, SetShown>) display_.setShown(o.control, o.on);
          if constexpr (std::is_same_v<T, SetEnabled>) display_.setEnabled(o.control, o.on);
          if constexpr (std::is_same_v<T, SetDown>) display_.setDown(o.control, o.on);
          if constexpr (std::is_same_v<T, Place>) display_.place(o.control, o.placement);
          if constexpr (std::is_same_v<T, Destroy>) {
            display_.destroy(o.control);
            controls_.destroy(o.control);
          }
          try {
            if constexpr (std::is_same_v<T, LoadPicture>)
              display_.loadPicture(o.control, o.gameFile);
            if constexpr (std::is_same_v<T, LoadGlyph>) display_.loadGlyph(o.control, o.gameFile);
          } catch (const PictureError& e) {
            pictureError_ = e.what();
          }
        }
        return {};
      },
      op);
}

}  // namespace kalvo::net
