/*
 * Drives an achievement from a fixed catalogue. Setting a level finds the row of its type, takes
 * over the target and reward, and rebuilds the texts from them. The level is also the state: up to
 * the maximum there is a target to pursue, and one past it means everything is claimed. Progress
 * is set separately and compared with the target only when asked.
 */
#include "data/Achievement.h"

#include "action/AppHelper.h"
#include "data/TextFormat.h"

namespace {

const int kLevels = 5;

struct AchievementEntry {
  const char* unit;
  const char* reward;
  const char* description;
  int levels;
  // Per level: target, reward (souls or a beast id).
  int rows[kLevels][2];
};

// The entry of a type sits at index type - 1, so the order must follow AchievementType. Entries
// with four levels end in a {0, 0} filler row that is not loaded.
const AchievementEntry kCatalogue[] = {
    {"m",
     "Reward: %s souls",
     "Run over %sm.",
     5,
     {{10000, 1000}, {50000, 3000}, {100000, 5000}, {200000, 7000}, {500000, 15000}}},
    {"m",
     "Reward: %s souls",
     "Reach %sm in one round.",
     5,
     {{750, 1000}, {1200, 3000}, {2000, 5000}, {5000, 7000}, {10000, 15000}}},
    {"m",
     "Reward: Unlock Flying Beast lvl%d",
     "Run %sm with Flying Beast.",
     4,
     {{3000, 2}, {10000, 3}, {30000, 4}, {70000, 5}, {0, 0}}},
    {"m",
     "Reward: Unlock Huge Beast lvl%d",
     "Run %sm with Huge Beast.",
     4,
     {{3000, 7}, {10000, 8}, {30000, 9}, {70000, 10}, {0, 0}}},
    {"m",
     "Reward: Unlock Tiny Beast lvl%d",
     "Run %sm with Tiny Beast.",
     4,
     {{3000, 12}, {10000, 13}, {30000, 14}, {70000, 15}, {0, 0}}},
    {"souls",
     "Reward: %s souls",
     "Collecting %s souls.",
     5,
     {{3000, 500}, {10000, 1000}, {30000, 2500}, {60000, 5000}, {150000, 10000}}},
    {"times",
     "Reward: %s souls",
     "Breaking %s obstacles.",
     5,
     {{500, 500}, {1000, 1000}, {2000, 2500}, {5000, 5000}, {10000, 10000}}},
    {"times",
     "Reward: %s souls",
     "Upgrades item %s times.",
     5,
     {{5, 1000}, {10, 2500}, {20, 5000}, {30, 10000}, {35, 20000}}},
    {"times",
     "Reward: %s souls",
     "Used item %s times.",
     5,
     {{50, 1000}, {200, 2000}, {500, 5000}, {1000, 10000}, {2500, 20000}}},
    {"times",
     "Reward: %s souls",
     "R.I.P %s times.",
     5,
     {{10, 1000}, {50, 2000}, {200, 5000}, {500, 10000}, {1000, 20000}}},
};

const int kTypes = static_cast<int>(sizeof(kCatalogue) / sizeof(kCatalogue[0]));

// The reward text of these types takes a plain number (%d), that of the others an already grouped
// string (%s). This test and the catalogue texts have to agree.
bool isBeastReward(int type) {
  return type >= AchievementType::WingsRun && type <= AchievementType::TinyRun;
}

// Icon names use two digits: type 3 gives achievement_03_icon.png.
std::string twoDigits(int type) {
  return formatText("%02d", type);
}

}  // namespace

Achievement* Achievement::create(int type) {
  return engine::createWithSetUp<Achievement>(type);
}

int Achievement::getType() const {
  return type_;
}

// Stores the number only; target, texts, icons and maximum level stay as they are.
void Achievement::setType(int type) {
  type_ = type;
}

int Achievement::getCurrentLevel() const {
  return currentLevel_;
}

// Progress carries over to the new level. With 60000 m run, RunTotal passes its first target of
// 10000; after the claim level 2 asks for 50000, which is already reached, so it can be claimed at
// once.
void Achievement::setCurrentLevel(int level) {
  if (level == currentLevel_) {
    return;
  }
  currentLevel_ = level;
  switch (type_) {
    case 1:
      changeLevelAchievement_01(level);
      break;
    case 2:
      changeLevelAchievement_02(level);
      break;
    case 3:
      changeLevelAchievement_03(level);
      break;
    case 4:
      changeLevelAchievement_04(level);
      break;
    case 5:
      changeLevelAchievement_05(level);
      break;
    case 6:
      changeLevelAchievement_06(level);
      break;
    case 7:
      changeLevelAchievement_07(level);
      break;
    case 8:
      changeLevelAchievement_08(level);
      break;
    case 9:
      changeLevelAchievement_09(level);
      break;
    case 10:
      changeLevelAchievement_10(level);
      break;
    default:
      break;
  }
}

int Achievement::getMaxLevel() const {
  return maxLevel_;
}

int Achievement::getCurrentValue() const {
  return currentValue_;
}

void Achievement::setCurrentValue(int value) {
  currentValue_ = value;
}

int Achievement::getTotalValue() const {
  return totalValue_;
}

const std::string& Achievement::getUnit() const {
  return unit_;
}

// Null until a row is loaded or a reward is set. The next row replaces the box, so do not keep the
// pointer across a level change.
engine::IntBox* Achievement::getRewardValue() const {
  return rewardValue_.get();
}

void Achievement::setRewardValue(engine::IntBox* reward) {
  rewardValue_ = reward;
}

const std::string& Achievement::getIconAchievement() const {
  return iconAchievement_;
}

const std::string& Achievement::getIconAchievementComplete() const {
  return iconAchievementComplete_;
}

const std::string& Achievement::getReward() const {
  return reward_;
}

const std::string& Achievement::getDescription() const {
  return description_;
}

const std::string& Achievement::getIconIncomplete() const {
  return iconIncomplete_;
}

const std::string& Achievement::getIconComplete() const {
  return iconComplete_;
}

bool Achievement::setUp(int type) {
  // The type must be in place first, because setCurrentLevel picks the row by it. The level still
  // being 0 matters too: a level that is already 1 would load nothing.
  type_ = type;
  setCurrentLevel(1);
  currentValue_ = 0;
  iconIncomplete_ = "achievement_incomplete.png";
  iconComplete_ = "achievement_complete.png";
  if (type >= 1 && type <= kTypes) {
    iconAchievement_ = "achievement_" + twoDigits(type) + "_icon.png";
    iconAchievementComplete_ = "achievement_" + twoDigits(type) + "_icon_complete.png";
    maxLevel_ = kCatalogue[type - 1].levels;
  }
  return true;
}

bool Achievement::isClaimable() const {
  // Both tests are needed, since the last target stays in place after the last claim. Souls at
  // level 6 with 150000 collected still meets the target of 150000, but 6 is above the maximum of
  // 5.
  return currentValue_ >= totalValue_ && currentLevel_ <= maxLevel_;
}

bool Achievement::isCompleted() const {
  // Also true from the start for a type outside the catalogue: its maximum stays 0 while its level
  // is 1.
  return currentLevel_ > maxLevel_;
}

// The type is used as an index without a check, so it must be 1 to 10.
void Achievement::applyLevel(int type, int level) {
  const AchievementEntry& entry = kCatalogue[type - 1];
  // Checked against the entry's own count, not kLevels: level 5 of a beast achievement would
  // otherwise load the filler row and set a target of 0.
  const bool isRow = level >= 1 && level <= entry.levels;
  if (isRow) {
    totalValue_ = entry.rows[level - 1][0];
    setRewardValue(engine::IntBox::create(entry.rows[level - 1][1]));
  }
  unit_ = entry.unit;
  // Past the last row the texts keep showing the last target and reward.
  const int reward = rewardValue_ ? rewardValue_->getValue() : 0;
  // The reward value of a beast type is an id that runs on across the beasts, so the text shows
  // the level instead: PowerRun at level 1 unlocks id 7, shown as lvl2.
  reward_ = isBeastReward(type)
                ? formatText(entry.reward, level + 1)
                : formatText(entry.reward, AppHelper::ConvertNumberToString(reward).c_str());
  description_ =
      formatText(entry.description, AppHelper::ConvertNumberToString(totalValue_).c_str());
}

// This method and its siblings load the row of their own fixed type, whatever type_ holds, and
// leave currentLevel_ alone. Going through setCurrentLevel keeps level and row in step.
void Achievement::changeLevelAchievement_01(int level) {
  applyLevel(1, level);
}

void Achievement::changeLevelAchievement_02(int level) {
  applyLevel(2, level);
}

void Achievement::changeLevelAchievement_03(int level) {
  applyLevel(3, level);
}

void Achievement::changeLevelAchievement_04(int level) {
  applyLevel(4, level);
}

void Achievement::changeLevelAchievement_05(int level) {
  applyLevel(5, level);
}

void Achievement::changeLevelAchievement_06(int level) {
  applyLevel(6, level);
}

void Achievement::changeLevelAchievement_07(int level) {
  applyLevel(7, level);
}

void Achievement::changeLevelAchievement_08(int level) {
  applyLevel(8, level);
}

void Achievement::changeLevelAchievement_09(int level) {
  applyLevel(9, level);
}

// A further catalogue entry also needs a method like this and a case in setCurrentLevel; kTypes
// grows by itself.
void Achievement::changeLevelAchievement_10(int level) {
  applyLevel(10, level);
}
