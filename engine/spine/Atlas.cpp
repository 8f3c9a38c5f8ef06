/*
 * Turns atlas text into pages and regions, then hands out regions by name and page textures on
 * request. The text is read in one pass, line by line: lines without a colon open a page or
 * region, and lines with one fill in whichever is open. A region is finished and stored when the
 * next bare or blank line, or the end of the text, closes it. Page entries must come before the
 * page's first region, because the texture coordinates are divided by the page size. Parsing loads
 * no pictures; those are fetched later through the texture cache.
 */
#include "engine/spine/Atlas.h"

#include <cstdlib>
#include <sstream>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine::spine {

namespace {

// Dropping the carriage return lets files with Windows line ends parse the same. Text of nothing
// but blanks becomes empty, which setUp treats as a blank line.
std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) {
    return "";
  }
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// "key: a, b, c" into the key and its values; false when there is no colon.
bool splitEntry(const std::string& line, std::string& key, std::vector<std::string>& values) {
  // The first colon decides, so a page or region name holding a colon is taken for an entry.
  // Nothing after the colon gives no values at all.
  const size_t colon = line.find(':');
  if (colon == std::string::npos) {
    return false;
  }
  key = trim(line.substr(0, colon));
  values.clear();
  std::istringstream rest(line.substr(colon + 1));
  std::string value;
  while (std::getline(rest, value, ',')) {
    values.push_back(trim(value));
  }
  return true;
}

// Takes exactly `count` whole numbers. On failure `out` may be partly written, so callers must not
// use it then.
bool readInts(const std::vector<std::string>& values, size_t count, int* out) {
  if (values.size() != count) {
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    char* end = nullptr;
    const long number = std::strtol(values[i].c_str(), &end, 10);
    // strtol accepts empty text as 0 with nothing left over, hence the separate test. The range
    // keeps the cast to int, and later sums such as x plus width, from overflowing.
    if (values[i].empty() || *end != '\0' || number < -1000000 || number > 1000000) {
      return false;
    }
    out[i] = static_cast<int>(number);
  }
  return true;
}

// An unknown key is accepted and ignored, while a known key with the wrong number of values is
// refused by the last branch. A single filter value serves for both minifying and magnifying.
bool readPageEntry(AtlasPage& page, const std::string& key,
                   const std::vector<std::string>& values) {
  if (key == "size") {
    int size[2];
    if (!readInts(values, 2, size) || size[0] <= 0 || size[1] <= 0) {
      return false;
    }
    page.width = size[0];
    page.height = size[1];
  } else if (key == "format" && values.size() == 1) {
    page.format = values[0];
  } else if (key == "filter" && (values.size() == 1 || values.size() == 2)) {
    page.minFilter = values[0];
    page.magFilter = values.back();
  } else if (key == "repeat" && values.size() == 1) {
    page.repeat = values[0];
  } else if (key == "format" || key == "filter" || key == "repeat") {
    return false;
  }
  return true;
}

// Only upright and a quarter turn are supported; another angle, such as 180, makes the entry
// malformed.
bool readRotate(AtlasRegion& region, const std::vector<std::string>& values) {
  if (values.size() != 1) {
    return false;
  }
  const std::string& value = values[0];
  if (value == "true" || value == "90") {
    region.rotated = true;
  } else if (value == "false" || value == "0") {
    region.rotated = false;
  } else {
    return false;
  }
  return true;
}

bool readRegionEntry(AtlasRegion& region, const std::string& key,
                     const std::vector<std::string>& values) {
  if (key == "rotate") {
    return readRotate(region, values);
  }
  if (key == "index") {
    return readInts(values, 1, &region.index);
  }
  // Keys of whole numbers and the fields they fill, in order.
  const struct {
    const char* key;
    size_t count;
    int* fields[4];
  } kNumbers[] = {
      {"xy", 2, {&region.x, &region.y}},
      {"size", 2, {&region.width, &region.height}},
      {"orig", 2, {&region.originalWidth, &region.originalHeight}},
      {"offset", 2, {&region.offsetX, &region.offsetY}},
      {"bounds", 4, {&region.x, &region.y, &region.width, &region.height}},
      {"offsets",
       4,
       {&region.offsetX, &region.offsetY, &region.originalWidth, &region.originalHeight}},
  };
  // Numbers land here first, so a malformed entry leaves the region untouched. For example,
  // "bounds: 2, 3, 40, 50" sets x 2, y 3, width 40 and height 50.
  int numbers[4];
  for (const auto& entry : kNumbers) {
    if (key == entry.key) {
      if (!readInts(values, entry.count, numbers)) {
        return false;
      }
      for (size_t i = 0; i < entry.count; ++i) {
        *entry.fields[i] = numbers[i];
      }
      return true;
    }
  }
  // Nine-patch margins are read for their shape only.
  if (key == "split" || key == "pad") {
    return readInts(values, 4, numbers);
  }
  // Unknown keys are let through, so extra entries don't reject the atlas.
  return true;
}

// Keeps the slash so a page name can be appended directly: "ui/hero.atlas" gives "ui/", and a bare
// file name gives "".
std::string directoryOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

}  // namespace

Atlas* Atlas::createWithFile(const FileUtils& files, const std::string& file) {
  if (!files.isFileExist(file)) {
    logWarning("Atlas: missing file \"%s\"", file.c_str());
    return nullptr;
  }
  return createWithText(files.getStringFromFile(file), directoryOf(file), file);
}

Atlas* Atlas::createWithText(const std::string& text, const std::string& directory,
                             const std::string& name) {
  return createWithSetUp<Atlas>(text, directory, name);
}

bool Atlas::setUp(const std::string& text, const std::string& directory, const std::string& name) {
  std::istringstream in(text);
  std::string raw;
  std::string key;
  std::vector<std::string> values;
  int lineNumber = 0;
  bool pageOpen = false;
  bool inRegion = false;
  AtlasRegion region;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = trim(raw);
    bool ok = true;
    if (line.empty() || !splitEntry(line, key, values)) {
      // A bare name starts a page, or a region inside an open page; a blank
      // line closes the page.
      if (inRegion && !addRegion(region, name)) {
        return false;
      }
      inRegion = false;
      if (line.empty()) {
        pageOpen = false;
      } else if (!pageOpen) {
        pages_.emplace_back();
        pages_.back().name = line;
        pages_.back().path = directory + line;
        pageOpen = true;
      } else {
        region = AtlasRegion();
        region.name = line;
        region.page = static_cast<int>(pages_.size()) - 1;
        inRegion = true;
      }
    } else if (!pageOpen) {
      // An entry needs an open page, so one at the start of the text or straight after a blank
      // line is malformed.
      ok = false;
    } else if (inRegion) {
      ok = readRegionEntry(region, key, values);
    } else {
      ok = readPageEntry(pages_.back(), key, values);
    }
    if (!ok) {
      logWarning("Atlas: \"%s\" line %d is malformed: \"%s\"", name.c_str(), lineNumber,
                 line.c_str());
      return false;
    }
  }
  // The last region has no following line to close it when the text ends without a blank one.
  if (inRegion && !addRegion(region, name)) {
    return false;
  }
  if (pages_.empty()) {
    logWarning("Atlas: \"%s\" has no pages", name.c_str());
    return false;
  }
  pageMissing_.assign(pages_.size(), false);
  return true;
}

bool Atlas::addRegion(AtlasRegion& region, const std::string& name) {
  const AtlasPage& page = pages_[static_cast<size_t>(region.page)];
  if (page.width <= 0 || page.height <= 0 || region.width < 0 || region.height < 0) {
    logWarning("Atlas: \"%s\" region \"%s\" has no page size or a negative size", name.c_str(),
               region.name.c_str());
    return false;
  }
  // Without an original size the picture counts as untrimmed.
  if (region.originalWidth == 0 && region.originalHeight == 0) {
    region.originalWidth = region.width;
    region.originalHeight = region.height;
  }
  // A rotated region lies on the page as wide as it is high upright.
  const int footprintW = region.rotated ? region.height : region.width;
  const int footprintH = region.rotated ? region.width : region.height;
  // On a 256 by 128 page, a rotated region of width 40 and height 20 at (64, 32) covers 20 by 40
  // pixels: u 0.25, v 0.25, u2 84/256, v2 72/128.
  region.u = static_cast<float>(region.x) / static_cast<float>(page.width);
  region.v = static_cast<float>(region.y) / static_cast<float>(page.height);
  region.u2 = static_cast<float>(region.x + footprintW) / static_cast<float>(page.width);
  region.v2 = static_cast<float>(region.y + footprintH) / static_cast<float>(page.height);
  // The size before the push is the new region's index. emplace keeps an existing entry, so the
  // first of several regions with one name is the one found.
  regionByName_.emplace(region.name, regions_.size());
  regions_.push_back(region);
  return true;
}

// The pointer aims into regions_, so it holds only while the atlas lives and no region is added.
const AtlasRegion* Atlas::findRegion(const std::string& name) const {
  auto found = regionByName_.find(name);
  return found == regionByName_.end() ? nullptr : &regions_[found->second];
}

Texture* Atlas::loadPageTexture(TextureCache& cache, int page) const {
  if (page < 0 || static_cast<size_t>(page) >= pages_.size()) {
    return nullptr;
  }
  const std::string& path = pages_[static_cast<size_t>(page)].path;
  // The cache is asked before the missing flag, so a page that failed here is still found once
  // something else has loaded it.
  if (Texture* loaded = cache.getTextureForKey(path)) {
    return loaded;
  }
  if (pageMissing_[static_cast<size_t>(page)]) {
    return nullptr;
  }
  Texture* texture = cache.addImage(path);
  pageMissing_[static_cast<size_t>(page)] = texture == nullptr;
  return texture;
}

}  // namespace engine::spine
