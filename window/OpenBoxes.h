#pragma once
// The message boxes a window has open, each under the id it opened with,
// counted up from 1: whoever opened a box closes that one and no other, and
// a box of that id that has ended already closes nothing.

#include <QMessageBox>
#include <QPointer>
#include <vector>

namespace kalvo {

class OpenBoxes {
 public:
  // The id the next box gets.
  int nextId() const { return lastId_ + 1; }
  // Shows the box modally, under the next id, until it ends.
  void run(QMessageBox& box);
  // Ends the box as Escape would, though neither its buttons nor Escape
  // could; false, closing nothing, when no box of that id is open.
  bool close(int id);
  // The box open under `id`; nullptr when none is.
  QMessageBox* find(int id) const;
  // The ids of the open boxes, the innermost last.
  std::vector<int> ids() const;

 private:
  struct Open {
    int id;
    QPointer<QMessageBox> box;
  };

  std::vector<Open> open_;
  int lastId_ = 0;
};

}  // namespace kalvo
