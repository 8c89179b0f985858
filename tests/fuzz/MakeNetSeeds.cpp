// Writes the network game's real messages into the corpus folders of the two
// fuzz targets that read them: kalvo_fuzz_net_seeds HOST_READS JOINER_READS
// (the host reads the joined windows' messages, a joined window the host's).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "NetSeeds.h"

namespace {

bool write(const std::string& folder, const std::vector<std::string>& seeds) {
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream out(folder + "/seed-" + std::to_string(i) + ".cbor", std::ios::binary);
    out << seeds[i];
    if (!out.flush()) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s HOST_READS_FOLDER JOINER_READS_FOLDER\n", argv[0]);
    return 2;
  }
  return write(argv[1], kalvo::fuzz::joinerMessageSeeds()) &&
                 write(argv[2], kalvo::fuzz::hostMessageSeeds())
             ? 0
             : 1;
}
