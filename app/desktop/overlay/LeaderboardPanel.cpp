/*
 * Lays out the given distances as rows on a card, in the order they come, and ends on the button
 * or a key. setUp turns each index into a rank and a height, and addRow draws that row column by
 * column. describeRow builds the same facts as one string and touches no panel state, so it works
 * without a panel.
 */
#include "desktop/overlay/LeaderboardPanel.h"

#include "action/AppHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "scene/OverlayStyle.h"

namespace {

const engine::SizeF kCardSize(700.0f, 600.0f);
// Heights are measured from the card's bottom edge. Rows step down from here: the tenth is centred
// at 470 - 9 * 40 = 110, still above the Close button at 50.
const float kFirstRowY = 470.0f;
const float kRowHeight = 40.0f;
const float kRowTextSize = 26.0f;

}  // namespace

bool LeaderboardPanel::setUp(const std::string& profile,
                             const std::vector<LeaderboardEntry>& entries, int markedRow) {
  if (!OverlayPanel::setUp(kCardSize, "Your best distances")) {
    return false;
  }
  if (entries.empty()) {
    addText("No runs yet. Run, and your best distances show here.", 330.0f, OverlayStyle::kTextSize,
            OverlayStyle::kMutedText);
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    // Ranks start at 1 and indexes at 0, so a markedRow of 2 highlights the row ranked 3. The cast
    // keeps the comparison signed, and -1 matches no row.
    addRow(i + 1, profile, entries[i], kFirstRowY - kRowHeight * i,
           static_cast<int>(i) == markedRow);
  }
  addButton("Close", kCardSize.width * 0.5f, 50.0f, [this](engine::RefCounted*) { finish(); });
  return true;
}

void LeaderboardPanel::keyPressed(engine::KeyCode key) {
  if (key == engine::KeyCode::Escape || key == engine::KeyCode::Back ||
      key == engine::KeyCode::Enter) {
    finish();
  }
}

std::string LeaderboardPanel::describeRow(size_t rank, const std::string& profile,
                                          const LeaderboardEntry& entry) {
  std::string row = std::to_string(rank) + ".  " + profile + "   " +
                    AppHelper::ConvertNumberToString(entry.distance) + " m";
  // A missing date is left off here, while addRow puts a dash in its column.
  if (!entry.date.empty()) {
    row += "   " + entry.date;
  }
  return row;
}

void LeaderboardPanel::addRow(size_t rank, const std::string& profile,
                              const LeaderboardEntry& entry, float y, bool marked) {
  const engine::RectF card = getCardRect();
  if (marked) {
    engine::LayerColor* band = engine::LayerColor::create(engine::ColorRGBA(250, 190, 70, 60),
                                                          card.size.width - 40.0f, kRowHeight);
    // Rows are centred on y, so the band starts half a row lower; it leaves 20 units free on
    // either side of the card.
    band->setPosition(card.origin.x + 20.0f, card.origin.y + y - kRowHeight * 0.5f);
    addChild(band);
  }
  // Columns: rank and distance right-aligned, name and date left-aligned.
  const struct {
    std::string text;
    float x;
    // 1 puts the text's right edge at x and 0 its left edge: ranks end at 80 and names start at
    // 100, whatever their length.
    float anchorX;
  } columns[] = {
      {std::to_string(rank) + ".", 80.0f, 1.0f},
      {profile, 100.0f, 0.0f},
      {AppHelper::ConvertNumberToString(entry.distance) + " m", 410.0f, 1.0f},
      {entry.date.empty() ? std::string("-") : entry.date, 440.0f, 0.0f},
      {marked ? std::string("new best") : std::string(), 590.0f, 0.0f},
  };
  const engine::ColorRGBA colour = marked ? OverlayStyle::kHighlight : OverlayStyle::kText;
  for (const auto& column : columns) {
    engine::Label* label =
        engine::Label::createWithTTF(column.text, OverlayStyle::kFont, kRowTextSize);
    if (label == nullptr) {
      continue;
    }
    label->setTextColor(colour);
    label->setAnchorPoint(engine::PointF(column.anchorX, 0.5f));
    label->setPosition(card.origin.x + column.x, card.origin.y + y);
    // The higher order keeps the text above the band.
    addChild(label, 1);
  }
}
