#pragma once
// Fixed tables indexed from 1, as the game counts players and firms. An index
// outside the table is a fault of the program and throws, so that a bad value
// from a file can never read or write beside the table.

#include <array>
#include <stdexcept>
#include <string>

namespace kalvo {

template <typename T, int N>
class Table {
 public:
  static constexpr int size = N;

  T& operator[](int i) { return items_[slot(i)]; }
  const T& operator[](int i) const { return items_[slot(i)]; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  friend bool operator==(const Table&, const Table&) = default;

 private:
  static std::size_t slot(int i) {
    if (i < 1 || i > N)
      throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
    return static_cast<std::size_t>(i - 1);
  }

  std::array<T, N> items_{};
};

}  // namespace kalvo
