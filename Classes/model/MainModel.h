#pragma once

#include <string>

#include "framework/Model.h"

// The one model of the game: content, save, skeletons and the state of the
// current run. A process-wide singleton, created on first use.
class MainModel : public Model {
 public:
  static MainModel* getInstance();
  // Drops the singleton's own reference; the next getInstance makes a new
  // model. For tests and the end of the program.
  static void destroyInstance();

  bool setUp() override;

  virtual const std::string& getFolderPrefix() const;
  virtual void setFolderPrefix(const std::string& prefix);

  // Loads the content database, the player save and the skeletons.
  void loadDatas();

 private:
  std::string folderPrefix_;
};
