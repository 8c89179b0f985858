// Writes one of the game's UTF-8 text sources as the game reads it: code page
// 1251 with CR LF line ends. Refuses a character the code page cannot hold,
// so that no text reaches the game with a silent "?".
// Usage: kalvo_textconv SOURCE.txt TARGET.kvf
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Cp1251.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kalvo_textconv SOURCE TARGET\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::string out;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!kalvo::fitsCp1251(line)) {
      std::cerr << argv[1] << ":" << number << ": a character outside code page 1251\n";
      return 1;
    }
    out += kalvo::toCp1251(line);
    out += "\r\n";
  }
  std::ofstream target(argv[2], std::ios::binary | std::ios::trunc);
  target << out;
  if (!target.flush()) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
