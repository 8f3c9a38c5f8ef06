#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ContentDb.h"
#include "Diagnostics.h"
#include "ItemList.h"
#include "PictureBook.h"
#include "SheetPlan.h"
#include "Skeleton.h"

namespace assetgen {

struct GeneratorOptions {
  std::string contentDir;  // content sources
  std::string outDir;      // Resources folder to write
  std::string fontPath;    // Comic Neue Bold
  std::string licencePath;
  unsigned workers = 2;
};

struct GeneratorStats {
  int sheets = 0, frames = 0, skeletons = 0, sounds = 0;
  size_t hdBytesRun = 0;  // hd texture bytes of the run scene's sheets while the jungle plays
};

// Everything the generator knows how to make: pictures, skeletons and content. Built once per
// run; the writers and the preview read it.
class Generator {
 public:
  explicit Generator(GeneratorOptions options);

  bool loadContent(Diagnostics& diag);
  bool writeResources(GeneratorStats* stats, std::string* error);

  const PictureBook& pictures() const { return book_; }
  const std::vector<SkeletonDef>& skeletons() const { return skeletons_; }
  const ContentDb& content() const { return *db_; }
  const SheetPlan& plan() const { return plan_; }
  const ItemList& items() const { return items_; }
  const GeneratorOptions& options() const { return options_; }

 private:
  bool writeSheets(GeneratorStats* stats, std::string* error);
  bool writeSkeletons(GeneratorStats* stats, std::string* error);
  bool writeSounds(GeneratorStats* stats, std::string* error);
  bool writeLoose(std::string* error);

  GeneratorOptions options_;
  // The item list comes first: the pictures are drawn from it. Its complaints wait here for
  // loadContent, which reports every content source's.
  Diagnostics itemDiagnostics_;
  ItemList items_;
  PictureBook book_;
  std::vector<SkeletonDef> skeletons_;
  SheetPlan plan_;
  std::unique_ptr<ContentDb> db_;
};

}  // namespace assetgen
