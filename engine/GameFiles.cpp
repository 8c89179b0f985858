/*
 * Turns a game file name written with backslashes into a platform path using slashes.
 */
#include "GameFiles.h"

#include <string>

namespace kalvo {

std::filesystem::path gamePath(std::string_view gameFile) {
  std::string name(gameFile);
  for (char& c : name)
    if (c == '\\') c = '/';
  return std::filesystem::path(name);
}

}  // namespace kalvo
