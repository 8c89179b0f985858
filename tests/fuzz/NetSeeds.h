#pragma once
// Real messages of the network game, as both sides encode them: the first
// inputs of the fuzz targets that read them.

#include <string>
#include <vector>

namespace kalvo::fuzz {

// What a host sends: the welcome, a snapshot of the whole table, the
// typewriter's letters, boxes, the newspaper, a seat waited for, the leaving.
std::vector<std::string> hostMessageSeeds();
// What a joined window sends: the join, its player's keys, box answers.
std::vector<std::string> joinerMessageSeeds();

}  // namespace kalvo::fuzz
