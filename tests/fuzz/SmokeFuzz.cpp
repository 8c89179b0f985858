// The fuzz targets as an ordinary test: seeds built from the real layouts,
// then deterministic mutations of them (flipped bytes, cut and stretched
// records), each handed to the target. The real fuzzing with libFuzzer and
// the sanitizers runs through tests/fuzz/run.sh.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// A target whose input has a shape of its own (the network game's messages)
// gives its own first inputs, beside the shared ones.
std::vector<std::string> fuzzSeeds() __attribute__((weak));

namespace {

std::vector<std::string> seeds() {
  std::string save(4688, '\0');
  save[0] = 3;  // a slot name of three characters
  save[1] = 'a';
  save[152] = 2;
  save[184] = 1;
  save[216] = 100;
  // A stereo 16-bit tune of four frames.
  const std::string tune = std::string(
                               "RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0"
                               "\x10\xB1\x02\0\x04\0\x10\0data\x10\0\0\0",
                               44) +
                           std::string(16, '\x20');
  const std::string news = "Биржа открыта! Новости дня для всех\r\nФирма\r\n+\r\n";
  return {
      "",  std::string(88, '\0'), save, "one\r\ntwo\rthree\n\x1A", std::string(5000, '\xE0'), tune,
      news};
}

}  // namespace

int main() {
  std::mt19937 random(20261215);
  int runs = 0;
  std::vector<std::string> all = seeds();
  if (fuzzSeeds) {
    const std::vector<std::string> own = fuzzSeeds();
    all.insert(all.end(), own.begin(), own.end());
  }
  for (const std::string& seed : all) {
    for (int i = 0; i < 400; ++i) {
      std::string input = seed;
      const int edits = 1 + static_cast<int>(random() % 16);
      for (int e = 0; e < edits && !input.empty(); ++e)
        input[random() % input.size()] = static_cast<char>(random());
      if (random() % 4 == 0) input.resize(random() % (input.size() + 100));
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
      ++runs;
    }
  }
  return runs > 0 ? 0 : 1;
}
