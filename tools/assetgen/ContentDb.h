#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Diagnostics.h"

namespace assetgen {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// One object prototype of content/objects.txt.
struct Prototype {
  std::string code, id, glyph;
  int type = 0;  // GameObjectType: 1 impediment .. 5 decoration
  double width = 0, height = 0;
  bool breakable = false;
  std::vector<Box> boxes;
  int line = 0;
};

struct Placed {
  const Prototype* proto = nullptr;
  double x = 0, y = 0;  // as written into db.json (impediments and decorations one unit higher)
  int line = 0;
};

// Souls of one lane row that belong together: each at most one empty cell from the next.
struct SoulGroup {
  std::vector<int> columns;
  int line = 0;
};

struct Region {
  int id = 0, type = 0, milestone = 0, line = 0;
  double length = 0;
  std::vector<Placed> objects;
  std::vector<SoulGroup> soulGroups;
};

struct MapDef {
  std::string name, id, file;
  // Room to react, in units: between obstacles that need different forms, the free run left in
  // front of the new form once the beast may change into it.
  double minGap = 290;
  std::vector<Region> regions;
};

// The content database as authored: prototypes and the maps' region layouts. Parses the text
// sources, checks the region rules and writes "db.json". Every complaint names file and line.
class ContentDb {
 public:
  // Sizes of pictures by code, so prototypes take their picture's size unless they say otherwise.
  explicit ContentDb(std::map<std::string, std::pair<double, double>> pictureSizes)
      : pictureSizes_(std::move(pictureSizes)) {}

  bool parseObjects(const std::string& text, const std::string& file, Diagnostics& diag);
  bool parseMap(const std::string& text, const std::string& file, Diagnostics& diag);
  bool checkRules(Diagnostics& diag) const;
  std::string json() const;

  const std::deque<Prototype>& prototypes() const { return prototypes_; }
  const std::vector<MapDef>& maps() const { return maps_; }
  const Prototype* byGlyph(const std::string& g) const;
  const Prototype* byId(const std::string& id) const;

 private:
  void parseProperty(Prototype& p, const std::vector<std::string>& words, const std::string& file,
                     const SourceLine& line, Diagnostics& diag) const;
  bool parseRegionRow(const std::string& lane, const std::string& cells, Region& region,
                      const std::string& file, int line, Diagnostics& diag);
  bool checkRegion(const MapDef& map, const Region& r, Diagnostics& diag) const;
  bool checkTutorial(const MapDef& map, const Region& r, Diagnostics& diag) const;
  bool playTutorial(const MapDef& map, const Region& r, double screenWidth,
                    Diagnostics& diag) const;
  bool checkSpacing(const MapDef& map, const Region& r, Diagnostics& diag) const;
  bool checkSoulGroups(const MapDef& map, const Region& r, Diagnostics& diag) const;

  std::map<std::string, std::pair<double, double>> pictureSizes_;
  std::deque<Prototype> prototypes_;  // stable addresses for Placed::proto
  std::vector<MapDef> maps_;
};

// Which beast forms (bit 1 wings, 2 power, 4 tiny) pass an object standing at height y.
int survivingForms(const Prototype& p, double y);
// How far the widest of these forms reaches in front of the beast's resting x.
double frontReach(int forms);

}  // namespace assetgen
