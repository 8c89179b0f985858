#include "OpenBoxes.h"

#include <algorithm>

namespace kalvo {

void OpenBoxes::run(QMessageBox& box) {
  const int id = ++lastId_;
  open_.push_back({id, &box});
  // Off the list whichever way the box ends.
  struct Ended {
    std::vector<Open>& open;
    int id;
    ~Ended() {
      std::erase_if(open, [this](const Open& o) { return o.id == id; });
    }
  } ended{open_, id};
  box.exec();
}

// Off the list at once: a box with another over it ends its wait only once
// that one has gone, and is not to be closed twice meanwhile.
bool OpenBoxes::close(int id) {
  QMessageBox* box = find(id);
  if (!box) return false;
  std::erase_if(open_, [id](const Open& o) { return o.id == id; });
  box->done(QDialog::Rejected);
  return true;
}

QMessageBox* OpenBoxes::find(int id) const {
  const auto it =
      std::find_if(open_.begin(), open_.end(), [id](const Open& o) { return o.id == id; });
  return it == open_.end() ? nullptr : it->box.data();
}

std::vector<int> OpenBoxes::ids() const {
  std::vector<int> ids;
  for (const Open& o : open_) ids.push_back(o.id);
  return ids;
}

}  // namespace kalvo
