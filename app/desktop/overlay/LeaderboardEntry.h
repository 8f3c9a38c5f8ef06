#pragma once

#include <string>

// One best distance of the local leaderboard and the day it was run
// ("YYYY-MM-DD"; empty for entries kept before dates were recorded).
struct LeaderboardEntry {
  int distance = 0;
  std::string date;
};
