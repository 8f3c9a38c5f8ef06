/*
 * Describes one shop item and times its effect during play. setUp copies the fixed texts, pictures
 * and price from the catalogue, and every change of level goes through setCurrentLevel, which
 * picks the table for the item's type and renews the upgrade cost, the duration and the info text
 * together. While the effect runs, step adds up the time and moves the state through a short
 * ending phase to Expired. resetState makes the item ready for another use.
 */
#include "data/ItemShop.h"

#include "data/TextFormat.h"

namespace {

// A row of kCatalogue, found at type - 1, so the rows must follow the order of the item types. The
// text pointers refer to string literals, which live as long as the program.
struct ItemEntry {
  const char* name;
  const char* description;
  const char* normalFileName;
  const char* selectedFileName;
  const char* disableFileName;
  const char* iconFileName;
  int buyCost;
};

const ItemEntry kCatalogue[] = {
    {"PROTECT", "Helps Protect you from obstacles !", "button_protect_toggle_normal.png",
     "button_protect_toggle_selected.png", "button_protect_toggle_disable.png", "icon_protect.png",
     300},
    {"DOUBLE", "Double souls earned, more soul - more upgrades !",
     "button_double_toggle_normal.png", "button_double_toggle_selected.png",
     "button_double_toggle_disable.png", "icon_double.png", 500},
    {"INVISIBLE", "Very useful, pass through obstacles like Superman !",
     "button_invisible_toggle_normal.png", "button_invisible_toggle_selected.png",
     "button_invisible_toggle_disable.png", "icon_invisible.png", 300},
    {"MAGNETO", "Soul is your life, don't wasted it !", "button_magnet_toggle_normal.png",
     "button_magnet_toggle_selected.png", "button_magnet_toggle_disable.png", "icon_magnet.png",
     500},
    {"TSUNAMI", "TSUNAMI is COMING, but you can STOP it !", "button_tsunami_toggle_normal.png",
     "button_tsunami_toggle_selected.png", "button_tsunami_toggle_disable.png", "icon_tsunami.png",
     1000},
};

// Per level 1 to 8: upgrade cost, effect seconds.
const int kProtectLevels[ItemShop::kMaxLevel][2] = {{500, 15},   {1000, 20}, {3000, 25},
                                                    {5000, 30},  {7000, 35}, {10000, 40},
                                                    {15000, 45}, {15000, 50}};
// These figures equal those of kMagnetLevels, yet the tables are separate: changing one does not
// change the other item.
const int kDoubleLevels[ItemShop::kMaxLevel][2] = {{500, 10},   {1000, 12},  {3000, 15},
                                                   {6000, 17},  {10000, 20}, {15000, 22},
                                                   {20000, 25}, {20000, 30}};
const int kInvisibleLevels[ItemShop::kMaxLevel][2] = {
    {500, 6}, {1000, 7}, {3000, 9}, {5000, 10}, {7000, 12}, {10000, 13}, {15000, 15}, {15000, 17}};
const int kMagnetLevels[ItemShop::kMaxLevel][2] = {{500, 10},   {1000, 12},  {3000, 15},
                                                   {6000, 17},  {10000, 20}, {15000, 22},
                                                   {20000, 25}, {20000, 30}};
// This item has no duration column, because its level sets how many times it works rather than how
// long.
const int kTsunamiCosts[ItemShop::kMaxLevel] = {1000,  5000,  10000, 15000,
                                                25000, 35000, 50000, 50000};

// The seconds left when the effect starts ending.
const float kEndingSeconds = 3.0f;

// Guards every table lookup by level. Levels count from 1 and rows from 0, so callers subtract 1
// after this test.
bool isLevel(int level) {
  return level >= 1 && level <= ItemShop::kMaxLevel;
}

}  // namespace

ItemShop* ItemShop::create(int type) {
  return engine::createWithSetUp<ItemShop>(type);
}

int ItemShop::getType() const {
  return type_;
}

void ItemShop::setType(int type) {
  type_ = type;
}

float ItemShop::getTimeCount() const {
  return timeCount_;
}

void ItemShop::setTimeCount(float timeCount) {
  timeCount_ = timeCount;
}

int ItemShop::getTimeAffected() const {
  return timeAffected_;
}

void ItemShop::setTimeAffected(int seconds) {
  timeAffected_ = seconds;
}

int ItemShop::getState() const {
  return state_;
}

void ItemShop::setState(int state) {
  state_ = state;
}

int ItemShop::getCurrentLevel() const {
  return currentLevel_;
}

// Renews everything that depends on the level. setUpgradeCost, setTimeAffected and setInfo change
// single values, which the next change of level may overwrite.
void ItemShop::setCurrentLevel(int level) {
  // An unchanged level is not looked up again. For setUp to load the first row through this
  // method, currentLevel_ must therefore start at a value other than 1.
  if (level == currentLevel_) {
    return;
  }
  // The level is stored even when it lies outside the tables; the cost and duration then stay
  // those of the level before.
  currentLevel_ = level;
  switch (type_) {
    case ItemType::Protect:
      changeLevelProtect(level);
      break;
    case ItemType::Double:
      changeLevelDouble(level);
      break;
    case ItemType::Invisible:
      changeLevelInvisible(level);
      break;
    case ItemType::Magnet:
      changeLevelMagnet(level);
      break;
    case ItemType::Tsunami:
      changeLevelTsunami(level);
      break;
    default:
      break;
  }
}

int ItemShop::getUpgradeCost() const {
  return upgradeCost_;
}

void ItemShop::setUpgradeCost(int cost) {
  upgradeCost_ = cost;
}

int ItemShop::getBuyCost() const {
  return buyCost_;
}

void ItemShop::setBuyCost(int cost) {
  buyCost_ = cost;
}

const std::string& ItemShop::getName() const {
  return name_;
}

void ItemShop::setName(const std::string& name) {
  name_ = name;
}

const std::string& ItemShop::getDescription() const {
  return description_;
}

void ItemShop::setDescription(const std::string& description) {
  description_ = description;
}

const std::string& ItemShop::getInfo() const {
  return info_;
}

void ItemShop::setInfo(const std::string& info) {
  info_ = info;
}

const std::string& ItemShop::getNormalFileName() const {
  return normalFileName_;
}

void ItemShop::setNormalFileName(const std::string& fileName) {
  normalFileName_ = fileName;
}

const std::string& ItemShop::getSelectedFileName() const {
  return selectedFileName_;
}

void ItemShop::setSelectedFileName(const std::string& fileName) {
  selectedFileName_ = fileName;
}

const std::string& ItemShop::getDisableFileName() const {
  return disableFileName_;
}

void ItemShop::setDisableFileName(const std::string& fileName) {
  disableFileName_ = fileName;
}

const std::string& ItemShop::getIconFileName() const {
  return iconFileName_;
}

void ItemShop::setIconFileName(const std::string& fileName) {
  iconFileName_ = fileName;
}

bool ItemShop::setUp(int type) {
  // Must be set before setCurrentLevel, which chooses the level table by type_.
  type_ = type;
  setCurrentLevel(1);
  // Keeps the catalogue index in range. For another type the texts, pictures and price are left
  // alone, and setUp still returns true.
  if (type >= ItemType::Protect && type <= ItemType::Tsunami) {
    const ItemEntry& entry = kCatalogue[type - 1];
    name_ = entry.name;
    description_ = entry.description;
    normalFileName_ = entry.normalFileName;
    selectedFileName_ = entry.selectedFileName;
    disableFileName_ = entry.disableFileName;
    iconFileName_ = entry.iconFileName;
    buyCost_ = entry.buyCost;
  }
  return true;
}

// Advances the clock by dt seconds and returns true only in the call that ends the effect. The
// clock runs whatever the state is, so the caller decides when the item is stepped.
bool ItemShop::step(float dt) {
  timeCount_ += dt;
  // With a duration of 15 seconds this holds from 12 seconds on. The first such step turns Running
  // into Ending and the next turns Ending into EndWarned, so Ending lasts for one step and can
  // trigger a warning once.
  if (static_cast<float>(timeAffected_) - timeCount_ <= kEndingSeconds) {
    if (state_ == Running) {
      state_ = Ending;
    } else if (state_ == Ending) {
      state_ = EndWarned;
    }
  }
  // Tested after the ending phase, so Expired wins when one long step crosses both limits. Time
  // beyond the end is dropped: a clock at 15.2 of 15 seconds restarts at 0, not 0.2.
  if (timeCount_ >= static_cast<float>(timeAffected_)) {
    timeCount_ = 0.0f;
    state_ = Expired;
    return true;
  }
  return false;
}

// Unlike setState, this tells the caller whether the state really changed, so a reaction to the
// change can be limited to one time. It accepts the states in any order.
bool ItemShop::changeState(int state) {
  if (state == state_) {
    return false;
  }
  state_ = state;
  return true;
}

// The clock is cleared even if the item is already Idle, so the next effect gets its full
// duration.
void ItemShop::resetState() {
  timeCount_ = 0.0f;
  changeState(Idle);
}

// The table must have kMaxLevel rows of cost and seconds, since the pointer carries no row count.
// Level 3 of kProtectLevels gives a cost of 3000 and 25 seconds. A level out of range leaves both
// values as they were.
void ItemShop::applyLevelRow(const int (*table)[2], int level) {
  if (isLevel(level)) {
    upgradeCost_ = table[level - 1][0];
    timeAffected_ = table[level - 1][1];
  }
}

void ItemShop::changeLevelProtect(int level) {
  // The row has to be applied before the text is made, because the text quotes the new
  // timeAffected_. The other timed items follow the same order.
  applyLevelRow(kProtectLevels, level);
  info_ = formatText("Protect duration by %d seconds", timeAffected_);
}

void ItemShop::changeLevelDouble(int level) {
  applyLevelRow(kDoubleLevels, level);
  info_ = formatText("Double duration by %d seconds", timeAffected_);
}

void ItemShop::changeLevelInvisible(int level) {
  // Level 1 lasts 6 seconds and reads 6 * 20 - 60 = 60 meters; level 8 lasts 17 seconds and reads
  // 280. A duration of 3 seconds or less would give zero or a negative distance.
  applyLevelRow(kInvisibleLevels, level);
  // The invisible run is told in metres covered at its speed.
  info_ = formatText("Pass through obstacles in %d meters", timeAffected_ * 20 - 60);
}

void ItemShop::changeLevelMagnet(int level) {
  applyLevelRow(kMagnetLevels, level);
  info_ = formatText("Magneto duration by %d seconds", timeAffected_);
}

// The level itself is the number of uses told in the text: level 4 costs 15000 to upgrade and
// reads "Stop the Tsunami 4 times". Level 1 has its own wording for the singular, and
// timeAffected_ is not touched.
void ItemShop::changeLevelTsunami(int level) {
  if (isLevel(level)) {
    upgradeCost_ = kTsunamiCosts[level - 1];
  }
  info_ = level == 1 ? std::string("Stop the Tsunami one time")
                     : formatText("Stop the Tsunami %d times", level);
}
