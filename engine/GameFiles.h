#pragma once
// The game names its files relative to the working folder, with a backslash
// between folder and file ("Graph\Tablo.bmp"); this turns such a name into a
// path of the platform.

#include <filesystem>
#include <string_view>

namespace kalvo {

std::filesystem::path gamePath(std::string_view gameFile);

}  // namespace kalvo
