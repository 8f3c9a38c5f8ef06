/*
 * Turns the authored object and map texts into prototypes and placed objects, and writes them out
 * as JSON. Objects must be parsed before maps, because each map cell is looked up by glyph and
 * then points at its prototype. Mistakes go to the diagnostics and parsing carries on, so one run
 * can report many; faulty entries may stay in the lists, and the parsers' return values tell
 * whether anything was reported. The form helpers here also serve the region rules.
 */
#include "ContentDb.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace assetgen {

namespace {
constexpr double kCell = 50;
constexpr double kScreenTop = 768;

// Each form's collision heights and how far its boxes reach in front of the beast's resting x.
struct FormSpan {
  // A single bit, so that several forms fit in one int; y0 to y1 is the height band the form
  // occupies.
  int bit;
  double y0, y1, reach;
};
const FormSpan kForms[] = {{1, 608, 668, 145}, {2, 120, 288, 238}, {4, 120, 180, 100}};

// These numbers are written to the JSON and compared as literals in the code. Zero is left out
// because it marks a prototype whose type was not given.
const std::map<std::string, int> kTypes = {
    {"impediment", 1}, {"block", 2}, {"soul", 3}, {"item", 4}, {"decoration", 5}};
const std::map<std::string, int> kRegionTypes = {
    {"plain", 0}, {"entrance", 1}, {"tutorial", 2}, {"opening", 3}};

bool toNumber(const std::string& s, double* out) {
  std::istringstream in(s);
  in >> *out;
  // The whole word must be used up, so "12" passes and "12z" does not.
  return !in.fail() && in.eof();
}

}  // namespace

// Starts with no form and adds each one whose height band misses all the boxes. Touching edges
// count as a hit, and an object without boxes lets all three pass, giving 7.
int survivingForms(const Prototype& p, double y) {
  int forms = 0;
  for (const FormSpan& f : kForms) {
    bool hit = false;
    for (const Box& b : p.boxes) {
      if (f.y1 >= y + b.y && y + b.y + b.h >= f.y0)
        hit = true;
    }
    // A breakable object stops the other forms but not form 2. A box from 120 to 220 leaves 1, or
    // 3 if it is breakable.
    if (!hit || (p.breakable && f.bit == 2))
      forms |= f.bit;
  }
  return forms;
}

// Takes the largest reach, not the sum: forms 5 (1 and 4) give 145, and no forms give 0.
double frontReach(int forms) {
  double reach = 0;
  for (const FormSpan& f : kForms) {
    if (forms & f.bit)
      reach = std::max(reach, f.reach);
  }
  return reach;
}

// Returns null when no prototype has the glyph; callers must check.
const Prototype* ContentDb::byGlyph(const std::string& g) const {
  auto it = std::find_if(prototypes_.begin(), prototypes_.end(),
                         [&](const Prototype& p) { return p.glyph == g; });
  return it == prototypes_.end() ? nullptr : &*it;
}

const Prototype* ContentDb::byId(const std::string& id) const {
  auto it = std::find_if(prototypes_.begin(), prototypes_.end(),
                         [&](const Prototype& p) { return p.id == id; });
  return it == prototypes_.end() ? nullptr : &*it;
}

// Each branch also tests the word count, so a known key with too few or too many words ends up in
// the final error.
void ContentDb::parseProperty(Prototype& p, const std::vector<std::string>& w,
                              const std::string& file, const SourceLine& line,
                              Diagnostics& diag) const {
  const std::string& key = w[0];
  if (key == "type" && w.size() == 2 && kTypes.count(w[1])) {
    p.type = kTypes.at(w[1]);
  } else if (key == "id" && w.size() == 2) {
    // The prototype being filled is already in the list, so giving it the same id twice is
    // reported too.
    if (byId(w[1]))
      diag.error(file, line.number, "id " + w[1] + " is already taken");
    // Set even when taken, so the object does not also get a "has no id" complaint; lookups still
    // find the earlier holder.
    p.id = w[1];
  } else if (key == "glyph" && w.size() == 2 && w[1].size() == 1) {
    if (byGlyph(w[1]))
      diag.error(file, line.number, "glyph '" + w[1] + "' is already taken");
    p.glyph = w[1];
  } else if (key == "breakable" && w.size() == 1) {
    p.breakable = true;
  } else if (key == "width" && w.size() == 2 && toNumber(w[1], &p.width)) {
  } else if (key == "box" && w.size() == 5) {
    Box b;
    if (!toNumber(w[1], &b.x) || !toNumber(w[2], &b.y) || !toNumber(w[3], &b.w) ||
        !toNumber(w[4], &b.h)) {
      diag.error(file, line.number, "box needs four numbers: x y width height");
      return;
    }
    // Measured against the width known so far, so a width property must come before the boxes that
    // rely on it. The 0.01 allows for rounding.
    if (b.x < 0 || b.y < 0 || b.x + b.w > p.width + 0.01 || b.y + b.h > p.height + 0.01) {
      diag.error(file, line.number, "box lies outside the picture of '" + p.code + "'");
    }
    p.boxes.push_back(b);
  } else {
    diag.error(file, line.number,
               "unknown or malformed property '" + line.text.substr(line.indent) + "'");
  }
}

bool ContentDb::parseObjects(const std::string& text, const std::string& file, Diagnostics& diag) {
  // Success means that this call added no message, whatever earlier calls reported.
  size_t before = diag.messages().size();
  for (const SourceLine& line : readSourceLines(text)) {
    std::vector<std::string> w = splitWords(line.text);
    if (w.empty())
      continue;
    if (line.indent == 0) {
      if (w.size() != 2 || w[0] != "object") {
        diag.error(file, line.number, "expected 'object <code>'");
        continue;
      }
      Prototype p;
      p.code = w[1];
      p.line = line.number;
      auto size = pictureSizes_.find(p.code);
      if (size == pictureSizes_.end()) {
        diag.error(file, line.number, "no picture is drawn for code '" + p.code + "'");
      } else {
        p.width = size->second.first;
        p.height = size->second.second;
      }
      // Added even without a picture, so that the indented lines below attach to this object and
      // not to the one before.
      prototypes_.push_back(p);
      continue;
    }
    if (prototypes_.empty()) {
      diag.error(file, line.number, "property outside of an object");
      continue;
    }
    parseProperty(prototypes_.back(), w, file, line, diag);
  }
  // Checked after the last line because an object's properties may come in any order.
  for (const Prototype& p : prototypes_) {
    if (p.type == 0)
      diag.error(file, p.line, "object '" + p.code + "' has no type");
    if (p.id.empty())
      diag.error(file, p.line, "object '" + p.code + "' has no id");
    if (p.glyph.empty())
      diag.error(file, p.line, "object '" + p.code + "' has no glyph");
  }
  return diag.messages().size() == before;
}

namespace {
// How high the middle soul of an arc rises over its lane. Sky souls still pass within the
// winged form's reach; run souls within the tiny form's and the power form's.
constexpr double kSkyArc = 60, kRunArc = 48;

// Splits a row's soul columns into groups of souls at most one empty cell apart.
std::vector<SoulGroup> groupSouls(const std::vector<int>& columns, int line) {
  std::vector<SoulGroup> groups;
  for (int c : columns) {
    // A difference of 2 is one empty cell. Columns 3, 5, 6, 9 give the groups 3, 5, 6 and 9. The
    // columns must be ascending.
    if (groups.empty() || c - groups.back().columns.back() > 2)
      groups.push_back({{}, line});
    groups.back().columns.push_back(c);
  }
  return groups;
}
}  // namespace

// Lanes: "sky" floats things at flying height, "top" hangs them from the top of the screen,
// "run" stands them on the ground, "deco" puts scenery in front of the floor. "sky^" and
// "run^" hold souls only, each group rising in an even arc over its lane.
bool ContentDb::parseRegionRow(const std::string& name, const std::string& cells, Region& region,
                               const std::string& file, int line, Diagnostics& diag) {
  // "sky^" becomes lane "sky" with arc set; "top^" and "deco^" are refused below.
  bool arc = !name.empty() && name.back() == '^';
  std::string lane = arc ? name.substr(0, name.size() - 1) : name;
  bool known = lane == "sky" || lane == "run" || (!arc && (lane == "top" || lane == "deco"));
  if (!known) {
    diag.error(file, line, "unknown lane '" + name + "' (sky, top, run, deco, sky^, run^)");
    return false;
  }
  // The longest row sets the region's length, trailing dots included: 60 cells make 3000 units.
  region.length = std::max(region.length, cells.size() * kCell);
  std::vector<int> soulColumns;
  // Runs parallel to soulColumns and holds indices, because pointers would break when the objects
  // vector grows.
  std::vector<size_t> soulObjects;
  for (size_t i = 0; i < cells.size(); ++i) {
    std::string g(1, cells[i]);
    if (g == "." || g == " ")
      continue;
    const Prototype* p = byGlyph(g);
    if (!p) {
      diag.error(file, line,
                 "column " + std::to_string(i + 1) + ": no object has glyph '" + g + "'");
      continue;
    }
    if (arc && p->type != 3) {
      diag.error(file, line, "column " + std::to_string(i + 1) + ": arc lanes hold souls only");
      continue;
    }
    double y = 0;
    if (p->type == 3) {
      // 625 lies in the band of form 1 (608 to 668), and 140 in the bands of forms 2 and 4.
      y = lane == "sky" ? 625 : 140;
      soulColumns.push_back(static_cast<int>(i));
      soulObjects.push_back(region.objects.size());
    } else if (p->type == 4) {
      y = lane == "sky" ? 600 : 130;
    } else if (lane == "sky") {
      y = 561;
    } else if (lane == "top") {
      // Puts the upper edge at the screen top once the extra unit is taken off: an impediment 200
      // high gets 569, stands at 568 and ends at 768.
      y = kScreenTop - p->height + 1;
    } else if (lane == "run") {
      // Blocks rise from the bottom of the screen. Other things get 121, which for an impediment
      // means 120, the lower edge of both ground forms.
      y = p->type == 2 ? 0 : 121;
    } else {
      y = 1;
    }
    // The extra unit keeps column 0 at x = 1, since blocks must lie at x > 0.
    region.objects.push_back({p, i * kCell + 1, y, line});
  }
  // Walks soulObjects in step with the groups, which works because grouping keeps every column in
  // order.
  size_t next = 0;
  for (const SoulGroup& g : groupSouls(soulColumns, line)) {
    region.soulGroups.push_back(g);
    // Two souls would both sit at the ends of the arc, where the lift is zero, and so form a flat
    // line.
    if (arc && g.columns.size() < 3) {
      diag.error(file, line,
                 "column " + std::to_string(g.columns.front() + 1) + ": an arc needs three souls");
    }
    double span = g.columns.back() - g.columns.front();
    for (int c : g.columns) {
      // Half a sine wave across the group: five adjacent sky souls rise by 0, 42, 60, 42, 0. The
      // span test avoids dividing by zero for a lone soul.
      double lift = arc && span > 0 ? std::sin(M_PI * (c - g.columns.front()) / span) : 0;
      region.objects[soulObjects[next++]].y +=
          std::round(lift * (lane == "sky" ? kSkyArc : kRunArc));
    }
  }
  return true;
}

bool ContentDb::parseMap(const std::string& text, const std::string& file, Diagnostics& diag) {
  size_t before = diag.messages().size();
  MapDef map;
  map.file = file;
  const Prototype* floor = nullptr;
  for (const SourceLine& line : readSourceLines(text)) {
    std::vector<std::string> w = splitWords(line.text);
    if (w.empty())
      continue;
    if (w[0] == "map" && w.size() == 3) {
      map.name = w[1];
      map.id = w[2];
    } else if (w[0] == "gap" && w.size() == 2 && toNumber(w[1], &map.minGap)) {
    } else if (w[0] == "floor" && w.size() == 2) {
      // Needs the glyph to exist already, so the objects have to be parsed first.
      floor = byGlyph(w[1]);
      if (!floor || floor->type != 2)
        diag.error(file, line.number, "floor needs a block glyph");
    } else if (w[0] == "region" && (w.size() == 3 || w.size() == 5) && kRegionTypes.count(w[2])) {
      Region r;
      r.id = std::atoi(w[1].c_str());
      r.type = kRegionTypes.at(w[2]);
      r.line = line.number;
      if (w.size() == 5)
        r.milestone = std::atoi(w[4].c_str());
      map.regions.push_back(r);
    } else if (w.size() == 2 && w[0].back() == ':' && !map.regions.empty()) {
      // The result can be ignored, because a failed row adds a message and the count at the end
      // catches it.
      parseRegionRow(w[0].substr(0, w[0].size() - 1), w[1], map.regions.back(), file, line.number,
                     diag);
    } else {
      diag.error(file, line.number, "cannot read '" + line.text.substr(line.indent) + "'");
    }
  }
  if (map.id.empty())
    diag.error(file, 1, "missing 'map <name> <id>'");
  if (!floor)
    diag.error(file, 1, "missing 'floor <glyph>'");
  // Laid after all lines are read, when each region's length is final and the floor line may have
  // stood anywhere.
  for (Region& r : map.regions) {
    if (!floor)
      break;
    // The floor runs from x = 1 without gaps; the last piece is the region's right-most block.
    for (double x = 1; x < r.length || x == 1; x += floor->width) {
      // With a floor 400 wide and a length of 1000, pieces go to x = 1, 401 and 801. The test for
      // x == 1 gives even an empty region one piece.
      r.objects.push_back({floor, x, 0, r.line});
    }
  }
  maps_.push_back(map);
  return diag.messages().size() == before;
}

// Regions of all maps go into one flat list and name their map by "map-id". Objects are likewise
// referred to by prototype id.
std::string ContentDb::json() const {
  Json::Value root;
  // Typed as an array up front so that an empty list is written as [] and not as null.
  root["game-objects"] = Json::Value(Json::arrayValue);
  for (const Prototype& p : prototypes_) {
    Json::Value o;
    o["code"] = p.code;
    o["id"] = p.id;
    o["type"] = p.type;
    o["width"] = p.width;
    o["height"] = p.height;
    o["bounding-boxes"] = Json::Value(Json::arrayValue);
    for (const Box& b : p.boxes) {
      Json::Value j;
      // Positions lose their fraction, 12.7 becoming 12, while box sizes keep theirs.
      j["x"] = static_cast<int>(b.x);
      j["y"] = static_cast<int>(b.y);
      j["width"] = b.w;
      j["height"] = b.h;
      o["bounding-boxes"].append(j);
    }
    root["game-objects"].append(o);
  }
  root["map-games"] = Json::Value(Json::arrayValue);
  root["map-regions"] = Json::Value(Json::arrayValue);
  for (const MapDef& m : maps_) {
    Json::Value mg;
    mg["id"] = m.id;
    root["map-games"].append(mg);
    for (const Region& r : m.regions) {
      Json::Value jr;
      jr["map-id"] = m.id;
      jr["id"] = r.id;
      jr["milestone"] = r.milestone;
      jr["type"] = r.type;
      jr["game-objects"] = Json::Value(Json::arrayValue);
      for (const Placed& o : r.objects) {
        Json::Value jo;
        jo["x"] = static_cast<int>(o.x);
        jo["y"] = static_cast<int>(o.y);
        jo["id"] = o.proto->id;
        jr["game-objects"].append(jo);
      }
      root["map-regions"].append(jr);
    }
  }
  Json::StreamWriterBuilder w;
  w["indentation"] = " ";
  return Json::writeString(w, root) + "\n";
}

}  // namespace assetgen
