#pragma once

#include <string>
#include <vector>

namespace assetgen {

// A music loop by track name ("bm_main", "bm_in_game_01".."04", "bm_game_over"): a melody over a
// chord progression with bass and drums, one mood per track, a whole number of bars so the end
// meets the start.
std::vector<float> composeMusic(const std::string& track, int rate);

}  // namespace assetgen
