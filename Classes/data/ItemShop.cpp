/*
 * Holds one item's live values: texts and prices copied from its table row, the numbers of its
 * current level, and a timer for its effect. Setting the level looks the row up by type and
 * refreshes cost, seconds and info together. During a run the caller drives the timer through
 * step, which moves the state from Running towards Expired, and resetState makes it ready for
 * another use.
 */
#include "data/ItemShop.h"

namespace {

// The seconds left when the effect starts ending.
const float kEndingSeconds = 3.0f;

bool isLevel(int level) {
  return level >= 1 && level <= ItemShop::kMaxLevel;
}

// Applies the level table of the item of `type`, whatever `shop` is.
void changeLevelOf(ItemShop* shop, int type, int level) {
  if (const ItemDefinition* item = ItemTable::find(type)) {
    shop->changeLevel(*item, level);
  }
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

// The level is stored even when it lies outside the table or the type has no row; changeLevel then
// decides what else follows.
void ItemShop::setCurrentLevel(int level) {
  if (level == currentLevel_) {
    return;
  }
  currentLevel_ = level;
  if (const ItemDefinition* item = getDefinition()) {
    changeLevel(*item, level);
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
  type_ = type;
  // Needs type_ set first, since the row is found through it. A new item starts at level 0, so
  // level 1 counts as a change and its row is applied.
  setCurrentLevel(1);
  if (const ItemDefinition* item = getDefinition()) {
    name_ = item->name;
    description_ = item->description;
    normalFileName_ = item->normalFileName;
    selectedFileName_ = item->selectedFileName;
    disableFileName_ = item->disableFileName;
    iconFileName_ = item->iconFileName;
    buyCost_ = item->buyCost;
  }
  return true;
}

const ItemDefinition* ItemShop::getDefinition() const {
  return ItemTable::find(type_);
}

// Time advances in every state, Idle included, so the caller decides when to step. With 15 seconds
// and steps of one second, the state is Ending at 12, EndWarned at 13 and Expired at 15.
bool ItemShop::step(float dt) {
  timeCount_ += dt;
  if (static_cast<float>(timeAffected_) - timeCount_ <= kEndingSeconds) {
    // The else keeps Ending for one whole step before EndWarned, so a caller checking after each
    // step can see it once.
    if (state_ == Running) {
      state_ = Ending;
    } else if (state_ == Ending) {
      state_ = EndWarned;
    }
  }
  if (timeCount_ >= static_cast<float>(timeAffected_)) {
    // The count restarts here but the state stays Expired until someone changes it.
    timeCount_ = 0.0f;
    state_ = Expired;
    return true;
  }
  return false;
}

bool ItemShop::changeState(int state) {
  if (state == state_) {
    return false;
  }
  state_ = state;
  return true;
}

void ItemShop::resetState() {
  timeCount_ = 0.0f;
  changeState(Idle);
}

// Leaves currentLevel_ alone. Level 3 of the protect item reads levels[2], giving a cost of 3000
// and 25 seconds.
void ItemShop::changeLevel(const ItemDefinition& item, int level) {
  if (isLevel(level)) {
    upgradeCost_ = item.levels[level - 1].upgradeCost;
    if (item.timed) {
      timeAffected_ = item.levels[level - 1].seconds;
    }
  }
  // Comes last because the text is built from the seconds set above.
  info_ = item.info(level, timeAffected_);
}

void ItemShop::changeLevelProtect(int level) {
  changeLevelOf(this, ItemType::Protect, level);
}

void ItemShop::changeLevelDouble(int level) {
  changeLevelOf(this, ItemType::Double, level);
}

void ItemShop::changeLevelInvisible(int level) {
  changeLevelOf(this, ItemType::Invisible, level);
}

void ItemShop::changeLevelMagnet(int level) {
  changeLevelOf(this, ItemType::Magnet, level);
}

void ItemShop::changeLevelTsunami(int level) {
  changeLevelOf(this, ItemType::Tsunami, level);
}
