#include "Generator.h"

#include <memory>
#include <mutex>

#include "BeastRig.h"
#include "EffectRigs.h"
#include "FileUtil.h"
#include "Font.h"
#include "MapPainter.h"
#include "MenuPainter.h"
#include "ObstacleRig.h"
#include "OggWriter.h"
#include "Parallel.h"
#include "PngWriter.h"
#include "SheetBuilder.h"
#include "SoulPainter.h"
#include "SoundBook.h"
#include "SpineWriter.h"
#include "UiPainter.h"
#include "WorldArt.h"

namespace assetgen {

namespace {
const char* const kMapFiles[] = {"maps/jungle.txt", "maps/bridge.txt", "maps/cave.txt",
                                 "maps/dusk.txt"};

// The sheets the run scene holds while the first map plays.
bool inRunScene(const std::string& sheet) {
  static const char* const kOnlyElsewhere[] = {
      "datas/data_0",      "datas/data_5",       "datas/data_6",      "datas/data_7",
      "datas/data_103",    "datas/data_105",     "datas/data_2",      "datas/data_3",
      "datas_ani/data_71", "datas_ani/data_205", "datas_ani/data_35", "datas_ani/data_40"};
  bool runOnly = sheet.rfind("datas/data_5", 0) == 0 && sheet.size() == 15;
  if (runOnly) {
    int n = std::atoi(sheet.c_str() + 12);
    return n >= 501 && n <= 594 ? (n < 520 || n > 560 || n >= 561) && !(n >= 520 && n <= 551)
                                : false;
  }
  for (const char* prefix : kOnlyElsewhere) {
    if (sheet.rfind(prefix, 0) == 0 && sheet.size() <= std::string(prefix).size() + 2)
      return false;
  }
  return true;
}
}  // namespace

Generator::Generator(GeneratorOptions options) : options_(std::move(options)) {
  addUiPictures(book_);
  addMenuPictures(book_);
  addSoulPictures(book_);
  addMapPictures(book_);
  addBeastIcons(book_);
  std::map<std::string, std::pair<double, double>> sizes;
  for (auto list : {makeWorldObjectArt(), makeObstacleArt()}) {
    for (ObjectArt& art : list) {
      book_.add(art.code + ".png", art.width, art.height, art.paint);
    }
  }
  for (const std::string& name : book_.names()) {
    const Picture* p = book_.find(name);
    if (name.size() > 4)
      sizes[name.substr(0, name.size() - 4)] = {p->width, p->height};
  }
  db_ = std::make_unique<ContentDb>(sizes);
  for (int id = 1; id <= 15; ++id)
    skeletons_.push_back(makeBeast(id));
  skeletons_.push_back(makeTsunami());
  for (auto list : {makeEffectRigs(), makeObstacleRigs(), makeMenuRigs()}) {
    for (SkeletonDef& s : list)
      skeletons_.push_back(std::move(s));
  }
}

bool Generator::loadContent(Diagnostics& diag) {
  std::string text;
  std::string sheets = options_.contentDir + "/sheets.txt";
  if (!readFile(sheets, &text))
    diag.error(sheets, 0, "cannot read");
  plan_.parse(text, sheets, diag);
  SheetBuilder(book_, options_.fontPath).check(plan_, diag);
  std::string objects = options_.contentDir + "/objects.txt";
  if (!readFile(objects, &text))
    diag.error(objects, 0, "cannot read");
  db_->parseObjects(text, objects, diag);
  for (const char* m : kMapFiles) {
    std::string path = options_.contentDir + "/" + m;
    if (!readFile(path, &text)) {
      diag.error(path, 0, "cannot read");
      continue;
    }
    db_->parseMap(text, path, diag);
  }
  if (diag.ok())
    db_->checkRules(diag);
  return diag.ok();
}

bool Generator::writeSheets(GeneratorStats* stats, std::map<std::string, size_t>* bytes,
                            std::string* error) {
  SheetBuilder builder(book_, options_.fontPath);
  if (!builder.writeAll(plan_, options_.outDir, options_.workers, bytes, error))
    return false;
  stats->sheets = static_cast<int>(plan_.sheets().size());
  for (const SheetSpec& s : plan_.sheets())
    stats->frames += static_cast<int>(s.frames.size());
  return true;
}

bool Generator::writeSkeletons(GeneratorStats* stats, std::map<std::string, size_t>* bytes,
                               std::string* error) {
  std::vector<std::unique_ptr<Font>> fonts(options_.workers);
  for (auto& f : fonts)
    f = std::make_unique<Font>(options_.fontPath);
  std::mutex lock;
  bool ok = true;
  parallelFor(skeletons_.size(), options_.workers, [&](size_t i, unsigned w) {
    size_t hd = 0;
    std::string err;
    bool wrote = SpineWriter::write(skeletons_[i], options_.outDir, fonts[w].get(), &hd, &err);
    std::lock_guard<std::mutex> guard(lock);
    (*bytes)[skeletons_[i].file] = hd;
    if (!wrote) {
      ok = false;
      *error = err;
    }
  });
  stats->skeletons = static_cast<int>(skeletons_.size());
  return ok;
}

bool Generator::writeSounds(GeneratorStats* stats, std::string* error) {
  std::vector<std::string> files = soundFileNames();
  std::mutex lock;
  bool ok = true;
  parallelFor(files.size(), options_.workers, [&](size_t i, unsigned) {
    SoundClip clip = makeSound(files[i]);
    bool wrote = writeFile(options_.outDir + "/" + clip.file,
                           OggWriter::encode(clip.samples, clip.rate, 0.4f));
    std::lock_guard<std::mutex> guard(lock);
    if (!wrote) {
      ok = false;
      *error = "cannot write " + clip.file;
    }
  });
  stats->sounds = static_cast<int>(files.size());
  return ok;
}

bool Generator::writeLoose(std::string* error) {
  Font font(options_.fontPath);
  for (const char* name : {"splash_screen.png", "gift-1.png", "gift-2.png"}) {
    const Picture* p = book_.find(name);
    for (int hd = 1; hd >= 0; --hd) {
      Image img = book_.render(*p, hd ? 1.0 : 0.5, &font);
      std::string path = options_.outDir + (hd ? "/hd/" : "/sd/") + name;
      if (!writeFile(path, PngWriter::encode(img))) {
        *error = "cannot write " + path;
        return false;
      }
    }
  }
  std::string fontBytes, licence;
  if (!readFile(options_.fontPath, &fontBytes) || !readFile(options_.licencePath, &licence)) {
    *error = "cannot read the font or its licence";
    return false;
  }
  return writeFile(options_.outDir + "/fonts/comicbd.ttf", fontBytes) &&
         writeFile(options_.outDir + "/fonts/comicbd-LICENSE.txt", licence) &&
         writeFile(options_.outDir + "/db.json", db_->json());
}

bool Generator::writeResources(GeneratorStats* stats, std::string* error) {
  std::map<std::string, size_t> bytes;
  if (!writeSheets(stats, &bytes, error) || !writeSkeletons(stats, &bytes, error) ||
      !writeSounds(stats, error) || !writeLoose(error)) {
    return false;
  }
  for (const auto& [sheet, size] : bytes) {
    if (inRunScene(sheet))
      stats->hdBytesRun += size;
  }
  return true;
}

}  // namespace assetgen
