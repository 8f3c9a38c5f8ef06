// The region rules a designer must follow; kept apart from the parser in ContentDb.cpp.
#include <algorithm>
#include <cmath>
#include <map>

#include "ContentDb.h"

namespace assetgen {

namespace {
// The tutorial runs at the speed the opening cut scene sets, one frame at a time.
constexpr double kTutorialSpeed = 580;
constexpr double kTick = 0.01;
// The next region is appended while the world ends within this many seconds of the right edge.
constexpr double kLookAheadSeconds = 3;
constexpr double kBeastX = 250;
// Visible widths at the fixed 768 height: 5:4, 4:3, 16:10 and 16:9 screens.
constexpr double kTutorialScreenWidths[] = {960, 1024, 1229, 1366};

// Impediments and decorations are stored one unit higher than they stand, so that unit comes off
// before heights are compared.
double actualY(const Placed& o) {
  return (o.proto->type == 1 || o.proto->type == 5) ? o.y - 1 : o.y;
}

// Collects the impediments and blocks that have boxes, from left to right. Plain floor pieces have
// none and drop out; objects at the same x keep their order. The pointers refer into the region,
// which must outlive the list.
std::vector<const Placed*> boxed(const Region& r) {
  std::vector<const Placed*> out;
  for (const Placed& o : r.objects) {
    bool obstacle = o.proto->type == 1 || o.proto->type == 2;
    if (obstacle && !o.proto->boxes.empty())
      out.push_back(&o);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Placed* a, const Placed* b) { return a->x < b->x; });
  return out;
}

// Expects at least one box, as objects from boxed() have; otherwise the starting value would come
// back.
double boxLeft(const Placed& o) {
  double v = 1e9;
  for (const Box& b : o.proto->boxes)
    v = std::min(v, o.x + b.x);
  return v;
}

double boxRight(const Placed& o) {
  double v = -1e9;
  for (const Box& b : o.proto->boxes)
    v = std::max(v, o.x + b.x + b.w);
  return v;
}

// Sorts an obstacle into the tutorial's steps 1 to 4 by the forms that pass it; 0 fits no step.
int tutorialKind(const Placed& o) {
  int forms = survivingForms(*o.proto, actualY(o));
  if (o.proto->type == 2)
    return forms == 1 ? 4 : 0;
  // Tested before the form bits, because a low breakable obstacle leaves forms 3 and would
  // otherwise count as kind 1.
  if (o.proto->breakable)
    return 3;
  // An obstacle hanging from the top down to 200 clears only the band 120 to 180, so only form 4
  // is left.
  if (forms == 4)
    return 2;
  if (forms & 1)
    return 1;
  return 0;
}
}  // namespace

bool ContentDb::checkSpacing(const MapDef& map, const Region& r, Diagnostics& diag) const {
  bool ok = true;
  std::vector<const Placed*> list = boxed(r);
  for (size_t i = 0; i < list.size(); ++i) {
    int forms = survivingForms(*list[i]->proto, actualY(*list[i]));
    // Objects whose boxes overlap in x must be passed by one form at once.
    for (size_t j = i + 1; j < list.size() && boxLeft(*list[j]) <= boxRight(*list[i]); ++j) {
      // Keeps only the forms that pass both: 1 and 4 leave 0, which is reported below.
      forms &= survivingForms(*list[j]->proto, actualY(*list[j]));
    }
    if (forms == 0) {
      diag.error(map.file, list[i]->line,
                 "region " + std::to_string(r.id) + ": no form survives '" + list[i]->proto->code +
                     "' at x " + std::to_string(static_cast<int>(list[i]->x)));
      ok = false;
    }
    if (i + 1 == list.size())
      continue;
    const Placed& next = *list[i + 1];
    int nextForms = survivingForms(*next.proto, actualY(next));
    // A beast in a form that passes this obstacle but not the next changes once this one is
    // behind it; the new form's own length then eats into the room before the next one.
    double gap = boxLeft(next) - boxRight(*list[i]);
    // Uses the longest form that passes the next obstacle: if only form 1 does, 290 + 145 = 435
    // units are needed.
    double needed = map.minGap + frontReach(nextForms);
    // The mask finds forms that pass here but not there: 3 against 1 leaves 2, so that beast must
    // change. A negative gap means the boxes overlap, which the loop above has covered. With 435
    // needed, a gap of 400 fails and 435 passes.
    if ((forms & ~nextForms) != 0 && gap >= 0 && gap < needed) {
      // Columns are reported from 1, as the designer counts them: x 551 is column 12.
      diag.error(map.file, next.line,
                 "region " + std::to_string(r.id) + ": '" + next.proto->code + "' at column " +
                     std::to_string(static_cast<int>(next.x / 50) + 1) +
                     " may need another form only " + std::to_string(static_cast<int>(gap)) +
                     " units after '" + list[i]->proto->code + "' (at least " +
                     std::to_string(static_cast<int>(needed)) + ")");
      ok = false;
    }
  }
  return ok;
}

// The re-spacing of obstacles must not leave a line of souls looking like "o.oo": within a
// group the souls stand evenly.
bool ContentDb::checkSoulGroups(const MapDef& map, const Region& r, Diagnostics& diag) const {
  bool ok = true;
  for (const SoulGroup& g : r.soulGroups) {
    for (size_t i = 2; i < g.columns.size(); ++i) {
      // The first distance sets the measure. Columns 3, 5, 7 pass and 3, 5, 6 fail; groups of one
      // or two always pass.
      if (g.columns[i] - g.columns[i - 1] == g.columns[1] - g.columns[0])
        continue;
      diag.error(map.file, g.line,
                 "region " + std::to_string(r.id) + ": the souls from column " +
                     std::to_string(g.columns.front() + 1) +
                     " stand unevenly; lay them out as an even line or arc");
      ok = false;
      // One message per group is enough, since one misplaced soul often upsets several distances.
      break;
    }
  }
  return ok;
}

bool ContentDb::checkTutorial(const MapDef& map, const Region& r, Diagnostics& diag) const {
  std::vector<const Placed*> list = boxed(r);
  std::vector<int> kinds;
  for (const Placed* o : list)
    kinds.push_back(tutorialKind(*o));
  if (kinds != std::vector<int>{1, 2, 3, 4}) {
    diag.error(map.file, r.line,
               "tutorial region " + std::to_string(r.id) +
                   " must hold, in order, a ground obstacle, an overhead obstacle, a breakable "
                   "obstacle and a terrain wall, and nothing else with a box");
    return false;
  }
  bool ok = true;
  for (double width : kTutorialScreenWidths) {
    if (!playTutorial(map, r, width, diag))
      ok = false;
  }
  return ok;
}

// The tutorial region played as the game plays it, by a player who swipes as each prompt says
// and does nothing else: every obstacle must reach the prompt line before the region's end comes
// near enough for the next region to be appended (which ends the tutorial), and no obstacle may
// reach the beast in the form its prompt taught while the previous one is still being passed.
bool ContentDb::playTutorial(const MapDef& map, const Region& r, double screenWidth,
                             Diagnostics& diag) const {
  // Form bits (1 wings, 2 power, 4 tiny) the four prompts teach.
  const int kTaught[] = {1, 4, 2, 1};
  const double promptLine = screenWidth * 2.0 / 3.0;
  const double appendLine = screenWidth + kLookAheadSeconds * kTutorialSpeed;
  const double stepLength = kTutorialSpeed * kTick;
  std::vector<const Placed*> list = boxed(r);
  double lastBlock = 0;
  for (const Placed& o : r.objects) {
    if (o.proto->type == 2)
      lastBlock = std::max(lastBlock, o.x);
  }
  // The region goes in once the world before it ends inside the append line.
  double offset = appendLine;
  std::vector<bool> destroyed(list.size(), false);
  size_t prompts = 0;
  int form = 2;
  std::string where = "tutorial region " + std::to_string(r.id) + " at a screen " +
                      std::to_string(static_cast<int>(screenWidth)) + " units wide: ";
  while (true) {
    while (prompts < list.size() && offset + list[prompts]->x < promptLine) {
      form = kTaught[std::min<size_t>(prompts, 3)];
      ++prompts;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      const Placed& o = *list[i];
      double left = offset + boxLeft(o), right = offset + boxRight(o);
      bool touches = right >= kBeastX && left <= kBeastX + frontReach(form);
      if (destroyed[i] || !touches || (survivingForms(*o.proto, actualY(o)) & form))
        continue;
      if (o.proto->breakable && form == 2) {
        destroyed[i] = true;
        continue;
      }
      diag.error(map.file, o.line,
                 where + "the beast dies on '" + o.proto->code + "' at column " +
                     std::to_string(static_cast<int>(o.x / 50) + 1) +
                     " in the form the last prompt taught; move it further from the one before");
      return false;
    }
    offset -= stepLength;
    if (offset + lastBlock < appendLine)
      break;
  }
  if (prompts == list.size())
    return true;
  const Placed& missed = *list[prompts];
  diag.error(map.file, missed.line,
             where + "the tutorial ends before '" + missed.proto->code + "' at column " +
                 std::to_string(static_cast<int>(missed.x / 50) + 1) +
                 " raises its prompt; the region must run on at least " +
                 std::to_string(static_cast<int>(
                     std::ceil(screenWidth / 3.0 + kLookAheadSeconds * kTutorialSpeed))) +
                 " units past it");
  return false;
}

// Runs every check that applies and only collects the result, so a designer sees all complaints
// about a region at once.
bool ContentDb::checkRegion(const MapDef& map, const Region& r, Diagnostics& diag) const {
  bool ok = true;
  int pickups = 0;
  const Placed* last = nullptr;
  for (const Placed& o : r.objects) {
    if (o.proto->type == 4)
      ++pickups;
    // Finds the right-most block. At equal x the later one wins, and floor pieces are added after
    // the rows, so the floor wins such a tie.
    if (o.proto->type == 2 && (!last || o.x >= last->x))
      last = &o;
    if (o.proto->type == 2 && o.x <= 0) {
      diag.error(map.file, o.line, "map blocks must lie at x > 0");
      ok = false;
    }
  }
  std::string name = "region " + std::to_string(r.id);
  // A floor piece is told from a terrain block by having no boxes.
  if (last && !last->proto->boxes.empty()) {
    diag.error(map.file, r.line, name + ": must end with a floor piece, not a terrain block");
    ok = false;
  }
  if ((r.type == 1 || r.type == 3) && (!boxed(r).empty() || pickups > 1)) {
    diag.error(map.file, r.line,
               name +
                   ": openings and entrances hold only floor, souls, "
                   "scenery and at most one pickup");
    ok = false;
  }
  // Both limits are allowed, which means 40 to 100 cells of 50 units.
  if (r.type == 0 && (r.length < 2000 || r.length > 5000)) {
    diag.error(map.file, r.line,
               name + ": plain regions run 2000 to 5000 units, this one " +
                   std::to_string(static_cast<int>(r.length)));
    ok = false;
  }
  if (r.type == 2 && !checkTutorial(map, r, diag))
    ok = false;
  // Tutorial regions are held to their fixed order instead of the spacing rule.
  if (r.type != 2 && !checkSpacing(map, r, diag))
    ok = false;
  if (!checkSoulGroups(map, r, diag))
    ok = false;
  return ok;
}

bool ContentDb::checkRules(Diagnostics& diag) const {
  bool ok = true;
  for (const MapDef& m : maps_) {
    std::map<int, int> counts;
    for (const Region& r : m.regions) {
      ++counts[r.type];
      if (!checkRegion(m, r, diag))
        ok = false;
    }
    // Covers the four region types the parser knows. Looking up a type that was not counted yields
    // 0, so missing ones show up here.
    for (int t = 0; t <= 3; ++t) {
      if (counts[t] == 0) {
        diag.error(m.file, 1, "map " + m.name + " has no region of type " + std::to_string(t));
        ok = false;
      }
    }
  }
  return ok;
}

}  // namespace assetgen
