/*
 * Turns a beast id into the full record of that beast. setUp splits the id into a form and a
 * level, copies the matching catalogue row, and builds the label, skeleton and picture names from
 * the same numbers. State and claim get only starting values here; DataModel replaces them from
 * the player's save through setState and setIsClaimed.
 */
#include "data/Beast.h"

#include "data/TextFormat.h"

namespace {

// One row of kCatalogue, found at id - 1, so the rows must stay in id order: moving one would hand
// its price and bonuses to another beast.
struct BeastEntry {
  int price;
  int soulBonus;
  int magnetBonus;
  int invisibleBonus;
  int protectBonus;
};

// Ids 1 to 15; the form and the level within it follow from the id.
const BeastEntry kCatalogue[Beast::kBeastCount] = {
    {0, 0, 0, 0, 0},          {3000, 5, 15, 0, 0},      {10000, 10, 25, 0, 0},
    {40000, 15, 40, 40, 0},   {100000, 35, 40, 30, 20}, {0, 0, 0, 0, 0},
    {3000, 5, 0, 0, 15},      {10000, 10, 0, 0, 25},    {40000, 15, 40, 0, 40},
    {100000, 25, 20, 40, 60}, {0, 0, 0, 0, 0},          {3000, 5, 0, 15, 0},
    {10000, 15, 0, 15, 0},    {40000, 25, 0, 40, 0},    {100000, 25, 60, 50, 20},
};

// Per form: the label and the word in the selector pictures' names.
const char* const kLabels[] = {"[Flying Beast lvl%d]", "[Huge Beast lvl%d]", "[Tiny Beast lvl%d]"};
// Indexed by form counted from 0, in the same order as kLabels, so a further form needs an entry
// in both arrays.
const char* const kIconWords[] = {"swings", "power", "tiny"};

// The skeleton files of beast 1 are data_136; the others follow in id order.
const int kFirstSkeleton = 136;

// Form 0, kind "normal" and level 2 give "beast_icon_swings_normal_02.png".
std::string icon(int form, const char* kind, int level) {
  return formatText("beast_icon_%s_%s_%02d.png", kIconWords[form], kind, level);
}

}  // namespace

Beast* Beast::create(int id) {
  return engine::createWithSetUp<Beast>(id);
}

// The type counts from 1, unlike the form index in setUp: type 2 gives (2 - 1) * 5 + 1 = 6.
int Beast::getFirstBeastId(int type) {
  return (type - 1) * kBeastsPerForm + 1;
}

int Beast::getId() const {
  return id_;
}

void Beast::setId(int id) {
  id_ = id;
}

int Beast::getType() const {
  return type_;
}

void Beast::setType(int type) {
  type_ = type;
}

int Beast::getState() const {
  return state_;
}

void Beast::setState(int state) {
  state_ = state;
}

int Beast::getPrice() const {
  return price_;
}

void Beast::setPrice(int price) {
  price_ = price;
}

int Beast::getSoulBonus() const {
  return soulBonus_;
}

void Beast::setSoulBonus(int percent) {
  soulBonus_ = percent;
}

int Beast::getMagnetBonus() const {
  return magnetBonus_;
}

void Beast::setMagnetBonus(int percent) {
  magnetBonus_ = percent;
}

int Beast::getInvisibleBonus() const {
  return invisibleBonus_;
}

void Beast::setInvisibleBonus(int percent) {
  invisibleBonus_ = percent;
}

int Beast::getProtectBonus() const {
  return protectBonus_;
}

void Beast::setProtectBonus(int percent) {
  protectBonus_ = percent;
}

const std::string& Beast::getAchievementRequied() const {
  return achievementRequied_;
}

const std::string& Beast::getBeastJson() const {
  return beastJson_;
}

const std::string& Beast::getBeastAtlas() const {
  return beastAtlas_;
}

const std::string& Beast::getIconNormal() const {
  return iconNormal_;
}

const std::string& Beast::getIconSelected() const {
  return iconSelected_;
}

const std::string& Beast::getIconSelecting() const {
  return iconSelecting_;
}

bool Beast::getIsClaimed() const {
  return isClaimed_;
}

void Beast::setIsClaimed(bool isClaimed) {
  isClaimed_ = isClaimed;
}

bool Beast::setUp(int id) {
  id_ = id;
  state_ = BeastState::Locked;
  isClaimed_ = false;
  // Keeps the id from indexing outside kCatalogue. Such a beast has its id, the Locked state and
  // no claim, and setUp still reports success.
  if (id < 1 || id > kBeastCount) {
    return true;
  }
  // Id 7 gives form 6 / 5 = 1 and level 6 % 5 + 1 = 2, so it is type 2, costs 3000 and is labelled
  // "[Huge Beast lvl2]".
  const int form = (id - 1) / kBeastsPerForm;
  const int level = (id - 1) % kBeastsPerForm + 1;
  const BeastEntry& entry = kCatalogue[id - 1];
  type_ = form + 1;
  price_ = entry.price;
  soulBonus_ = entry.soulBonus;
  magnetBonus_ = entry.magnetBonus;
  invisibleBonus_ = entry.invisibleBonus;
  protectBonus_ = entry.protectBonus;
  achievementRequied_ = formatText(kLabels[form], level);
  // Id 7 gives 136 + 7 - 1 = 142, so its files are "datas_ani/data_142.json" and
  // "datas_ani/data_142.atlas".
  const std::string skeleton = "datas_ani/data_" + std::to_string(kFirstSkeleton + id - 1);
  beastJson_ = skeleton + ".json";
  beastAtlas_ = skeleton + ".atlas";
  iconNormal_ = icon(form, "normal", level);
  iconSelected_ = icon(form, "selected", level);
  iconSelecting_ = icon(form, "selecting", level);
  // The first beast of each form is owned from the start and never new.
  isClaimed_ = level == 1;
  return true;
}
