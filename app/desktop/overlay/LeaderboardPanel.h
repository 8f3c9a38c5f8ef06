#pragma once

#include <string>
#include <vector>

#include "desktop/overlay/LeaderboardEntry.h"
#include "scene/OverlayPanel.h"

// The player's best distances, best first, with the row the latest run
// set marked as the new best; closed with its button or Esc.
class LeaderboardPanel : public OverlayPanel {
 public:
  static LeaderboardPanel* create(const std::string& profile,
                                  const std::vector<LeaderboardEntry>& entries, int markedRow) {
    return engine::createWithSetUp<LeaderboardPanel>(profile, entries, markedRow);
  }
  // `markedRow` indexes `entries`; -1 marks none.
  bool setUp(const std::string& profile, const std::vector<LeaderboardEntry>& entries,
             int markedRow);
  void keyPressed(engine::KeyCode key) override;

  // A row as one line of text, as the log shows it.
  static std::string describeRow(size_t rank, const std::string& profile,
                                 const LeaderboardEntry& entry);

 private:
  void addRow(size_t rank, const std::string& profile, const LeaderboardEntry& entry, float y,
              bool marked);
};
