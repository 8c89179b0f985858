#include "JoinedTable.h"

#include <stdexcept>
#include <type_traits>

#include "Errors.h"

namespace kalvo::net {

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
          display_.create(o.wanted);
          controls_.create(o.wanted);
        } else if constexpr (std::is_same_v<T, ShowPage>) {
          display_.showNewspaper(o.page);
        } else if constexpr (std::is_same_v<T, BoxOpen> || std::is_same_v<T, BoxClose>) {
          throw std::logic_error("a box is no operation on the table");
        } else {
          if (!controls_.exists(o.control)) return refuse(o.control, "no such control:");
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
