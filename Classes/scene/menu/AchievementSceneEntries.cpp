/*
 * Builds the layer of one achievement and redraws it whenever its numbers change.
 * createItemAchievementLayer makes the nodes, tags the ones that vary, and hands the layer to
 * applyEntryState for its first texts and pictures. Later, showInfoLayerItemAchievement finds the
 * same layer by the achievement's type and runs applyEntryState again, so building and refreshing
 * cannot drift apart. The tags join the two halves: a varying node added without its tag would not
 * be found by the refresh.
 */
#include <cstdio>
#include <string>

#include "action/AppHelper.h"
#include "data/Achievement.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "model/MainModel.h"
#include "scene/menu/AchievementScene.h"

// The entries of the achievement list and the three states they show.

namespace {

constexpr float kTitleFontSize = 32.0f;
constexpr float kTextFontSize = 28.0f;
const engine::ColorRGBA kGrey(166, 166, 166);
const engine::ColorRGBA kWhite(255, 255, 255);

// Left-aligned words of an entry start at their position.
engine::Label* entryLabel(NodeFactory& nodes, float size, engine::TextHAlignment alignment) {
  engine::Label* label = nodes.createLabel("", size, alignment);
  // Centred labels keep the anchor they were created with, and a null label is passed through for
  // the caller to check.
  if (label != nullptr && alignment == engine::TextHAlignment::Left) {
    label->setAnchorPoint(engine::PointF(0.0f, 0.5f));
  }
  return label;
}

// The unit follows a space after the total, so an empty unit leaves the text ending in a space.
std::string progressText(const Achievement& achievement) {
  return AppHelper::ConvertNumberToString(achievement.getCurrentValue()) + "/" +
         AppHelper::ConvertNumberToString(achievement.getTotalValue()) + " " +
         achievement.getUnit();
}

}  // namespace

engine::MenuItemImage* AchievementScene::createClaimButton(int type) {
  // Called once per button state, so each picture gets a label of its own. Without a label the
  // bare sprite is returned; without a sprite the result is null.
  auto picture = [this](const char* frame, const engine::ColorRGBA& colour) {
    engine::Sprite* sprite = stage_.getNodes().createSprite(frame);
    engine::Label* label =
        entryLabel(stage_.getNodes(), kTextFontSize, engine::TextHAlignment::Center);
    if (sprite != nullptr && label != nullptr) {
      label->setString("Claim");
      label->setTextColor(colour);
      label->setPosition(sprite->getContentSize().width * 0.5f,
                         sprite->getContentSize().height * 0.5f);
      sprite->addChild(label);
    }
    return sprite;
  };
  engine::MenuItemImage* button = engine::MenuItemImage::create(
      // Grey would hardly stand out from the pressed picture.
      picture("button_cost_normal.png", kWhite), picture("button_cost_selected.png", kWhite),
      nullptr, [this](engine::RefCounted* sender) { claimCallback(sender); });
  if (button != nullptr) {
    // The tag carries the achievement's type on the button that claimCallback receives as its
    // sender.
    button->setTag(type);
  }
  return button;
}

// The achievement must not be null, as it is read at once. Returns null if a single node could not
// be made.
engine::Layer* AchievementScene::createItemAchievementLayer(Achievement* achievement) {
  engine::Layer* entry = engine::Layer::create();
  engine::Sprite* shadow = stage_.getNodes().createSprite("achievement_icon_shadow.png");
  engine::Sprite* line = stage_.getNodes().createSprite("achievement_line.png");
  engine::Sprite* icon = stage_.getNodes().createSprite(achievement->getIconAchievement());
  engine::Sprite* rewardIcon = stage_.getNodes().createSprite(achievement->getIconIncomplete());
  engine::Label* level =
      entryLabel(stage_.getNodes(), kTitleFontSize, engine::TextHAlignment::Center);
  engine::Label* reward =
      entryLabel(stage_.getNodes(), kTitleFontSize, engine::TextHAlignment::Left);
  engine::Label* description =
      entryLabel(stage_.getNodes(), kTextFontSize, engine::TextHAlignment::Left);
  engine::Label* progress =
      entryLabel(stage_.getNodes(), kTextFontSize, engine::TextHAlignment::Left);
  engine::MenuItemImage* claim = createClaimButton(achievement->getType());
  engine::Menu* claimMenu = claim != nullptr ? engine::Menu::create(claim) : nullptr;
  // Tested before anything is added, so a failure leaves no half-filled entry. claim needs no test
  // of its own: claimMenu is null whenever claim is, which is why claim can be used freely further
  // down.
  if (entry == nullptr || shadow == nullptr || line == nullptr || icon == nullptr ||
      rewardIcon == nullptr || level == nullptr || reward == nullptr || description == nullptr ||
      progress == nullptr || claimMenu == nullptr) {
    return nullptr;
  }
  entry->setContentSize(engine::SizeF(kEntryWidth, kEntryHeight));
  // findEntry looks an entry up by this tag.
  entry->setTag(achievement->getType());
  description->setTextColor(kGrey);
  progress->setTextColor(kGrey);
  // With the menu at the entry's origin, the claim button's position reads in the entry's own
  // coordinates.
  claimMenu->setPosition(0.0f, 0.0f);
  claimMenu->setVisible(false);
  entry->addChild(shadow);
  entry->addChild(line);
  // From here on the children carry the tags applyEntryState asks for. The shadow and the line
  // have none because they stay the same in every state.
  entry->addChild(icon, 0, kIconTag);
  entry->addChild(level, 0, kLevelLabelTag);
  entry->addChild(reward, 0, kRewardLabelTag);
  entry->addChild(description, 0, kDescriptionTag);
  entry->addChild(progress, 0, kProgressLabelTag);
  entry->addChild(rewardIcon, 0, kRewardIconTag);
  entry->addChild(claimMenu, 0, kClaimMenuTag);

  const engine::SizeF shadowSize = shadow->getContentSize();
  // A shadow 100 wide is centred at x 60, which leaves 10 free at its left.
  shadow->setPosition(shadowSize.width * 0.5f + 10.0f, kEntryHeight * 0.5f);
  icon->setPosition(shadow->getPositionX(), shadow->getPositionY() + 10.0f);
  // Anchored at its left end, the line starts at x 50 whatever its length, and rests on the
  // entry's bottom edge.
  line->setAnchorPoint(engine::PointF(0.0f, 0.5f));
  line->setPosition(50.0f, line->getContentSize().height * 0.5f);
  rewardIcon->setPosition(kEntryWidth - rewardIcon->getContentSize().width * 0.5f - 20.0f,
                          kEntryHeight * 0.5f);
  level->setPosition(icon->getPositionX() + 33.0f, icon->getPositionY() - 43.0f);
  // The texts begin 20 to the right of the shadow: for a width of 100 that is 60 + 50 + 20 = 130.
  const float textX = shadow->getPositionX() + shadowSize.width * 0.5f + 20.0f;
  description->setPosition(textX, kEntryHeight * 0.5f + 10.0f);
  progress->setPosition(textX, 40.0f);
  claim->setPosition(kEntryWidth - claim->getContentSize().width * 0.5f - 96.0f, 40.0f);
  // Has to follow the addChild calls, since it reaches the nodes through the entry's children.
  applyEntryState(entry, *achievement);
  // The reward's height is known once it has its text.
  reward->setPosition(textX, kEntryHeight - reward->getContentSize().height);
  return entry;
}

// Goes through the list in order and returns the first match, or null. The list keeps its own hold
// on the layer.
engine::Layer* AchievementScene::findEntry(int type) const {
  for (const auto& entry : *layerAchievementList_) {
    if (entry->getTag() == type) {
      return entry.get();
    }
  }
  return nullptr;
}

// A type unknown to the model, or one without an entry in the list, changes nothing.
void AchievementScene::showInfoLayerItemAchievement(int type) {
  Achievement* achievement = stage_.getModel()->findAchievementInList(type);
  engine::Layer* entry = findEntry(type);
  if (achievement != nullptr && entry != nullptr) {
    applyEntryState(entry, *achievement);
  }
}

// Expects an entry from createItemAchievementLayer, as the tagged children are cast and used
// without a check. The states are laid over each other: first the look of an unfinished level,
// then that of a reached total, last that of a fully completed achievement.
void AchievementScene::applyEntryState(engine::Layer* entry, const Achievement& achievement) {
  auto* icon = static_cast<engine::Sprite*>(entry->getChildByTag(kIconTag));
  auto* rewardIcon = static_cast<engine::Sprite*>(entry->getChildByTag(kRewardIconTag));
  auto* level = static_cast<engine::Label*>(entry->getChildByTag(kLevelLabelTag));
  auto* reward = static_cast<engine::Label*>(entry->getChildByTag(kRewardLabelTag));
  auto* description = static_cast<engine::Label*>(entry->getChildByTag(kDescriptionTag));
  auto* progress = static_cast<engine::Label*>(entry->getChildByTag(kProgressLabelTag));
  engine::Node* claimMenu = entry->getChildByTag(kClaimMenuTag);

  icon->setSpriteFrame(achievement.getIconAchievement());
  rewardIcon->setSpriteFrame(achievement.getIconIncomplete());
  reward->setString(achievement.getReward());
  description->setString(achievement.getDescription());
  level->setString(std::to_string(achievement.getCurrentLevel()));
  progress->setString(progressText(achievement));
  // A refresh may find the button still showing from an earlier state, so it starts hidden each
  // time.
  claimMenu->setVisible(false);
  // Values past the total count as reached too: 120 of 100 shows the button just as 100 of 100
  // does.
  if (achievement.getCurrentValue() >= achievement.getTotalValue()) {
    icon->setSpriteFrame(achievement.getIconAchievementComplete());
    rewardIcon->setSpriteFrame(achievement.getIconComplete());
    claimMenu->setVisible(true);
  }
  // Stands last because a completed achievement can also pass the test above; its button must go
  // and its icon be replaced.
  if (achievement.isCompleted()) {
    claimMenu->setVisible(false);
    icon->setSpriteFrame("achievement_icon_complete_all.png");
    reward->setString("U'RE AWESOME !");
    description->setString("Complete all level.");
  }
  // Set in both directions, so the outcome does not depend on what the entry showed before.
  progress->setVisible(!achievement.isCompleted());
  level->setVisible(!achievement.isCompleted());
  rewardIcon->setVisible(!achievement.isCompleted());
}
