/*
 * Turns the content folder and the painters into the game's resource files. The constructor
 * gathers the pictures and skeletons, loadContent parses and checks the sheet plan, objects and
 * maps, and writeResources then writes sheets, skeletons, sounds and loose files in that order.
 * loadContent has to come before writing, as it fills the plan and the database that are written.
 * Worker threads share the output folder and report failures under a lock.
 */
#include "Generator.h"

#include <filesystem>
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

// The sheets the run scene holds while the first map, the jungle, plays: the common list and
// the jungle's own, as the loading scene preloads them.
std::vector<std::string> runSceneSheets() {
  // These names have to match the sheets written: writeResources looks up each one's size and
  // fails on a missing file.
  std::vector<std::string> names;
  // Both ends are included, so 106 to 115 adds ten names.
  auto range = [&](const char* folder, int from, int to) {
    for (int n = from; n <= to; ++n)
      names.push_back(std::string(folder) + std::to_string(n));
  };
  for (int n : {101, 102, 104})
    names.push_back("datas/data_" + std::to_string(n));
  range("datas/data_", 106, 115);
  range("datas/data_", 151, 157);
  range("datas/data_", 501, 513);
  for (int n : {519, 589, 591, 592, 593, 594})
    names.push_back("datas/data_" + std::to_string(n));
  range("datas_ani/data_", 136, 144);
  for (const char* n : {"145_a", "145_b"})
    names.push_back(std::string("datas_ani/data_") + n);
  range("datas_ani/data_", 146, 150);
  for (const char* n : {"400_a", "400_b", "400_c", "401_a", "401_b", "402", "405", "406", "407_a",
                        "407_b", "590_a", "590_b", "590_c", "590_d", "590_e"})
    names.push_back(std::string("datas_ani/data_") + n);
  range("datas/data_", 561, 570);
  range("datas_ani/data_", 571, 574);
  return names;
}
}  // namespace

Generator::Generator(GeneratorOptions options) : options_(std::move(options)) {
  std::string itemText;
  std::string itemFile = options_.contentDir + "/items.txt";
  // The constructor has no caller's Diagnostics to report to, so complaints wait in
  // itemDiagnostics_ until loadContent passes them on.
  if (!readFile(itemFile, &itemText))
    itemDiagnostics_.error(itemFile, 0, "cannot read");
  items_.parse(itemText, itemFile, itemDiagnostics_);
  addUiPictures(book_, items_.items());
  addMenuPictures(book_);
  addSoulPictures(book_, items_.items());
  addMapPictures(book_);
  addBeastIcons(book_);
  std::map<std::string, std::pair<double, double>> sizes;
  // Art is stored under its code plus ".png"; the loop over the names below cuts that ending off
  // again, so the database knows sizes by the bare code.
  for (auto list : {makeWorldObjectArt(), makeObstacleArt()}) {
    for (ObjectArt& art : list) {
      book_.add(art.code + ".png", art.width, art.height, art.paint, art.period);
    }
  }
  for (const std::string& name : book_.names()) {
    const Picture* p = book_.find(name);
    // A name of four characters or fewer would have nothing left once the ending is cut, so it is
    // passed over. "gift-1.png" becomes "gift-1".
    if (name.size() > 4)
      sizes[name.substr(0, name.size() - 4)] = {p->width, p->height};
  }
  // Made only now because it takes the sizes of the pictures, which must all be in the book first.
  db_ = std::make_unique<ContentDb>(sizes);
  for (int id = 1; id <= 15; ++id)
    skeletons_.push_back(makeBeast(id));
  skeletons_.push_back(makeTsunami());
  // Elements of a braced list are const, so `auto` copies each vector, and the skeletons can then
  // be moved out of the copy.
  for (auto list : {makeEffectRigs(items_.items()), makeObstacleRigs(), makeMenuRigs()}) {
    for (SkeletonDef& s : list)
      skeletons_.push_back(std::move(s));
  }
}

bool Generator::loadContent(Diagnostics& diag) {
  // These messages already carry their file and line, so they go through the overload that takes
  // only a message.
  for (const std::string& message : itemDiagnostics_.messages())
    diag.error(message);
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
      // A map that cannot be read is left out, but the rest are still parsed, so one run can
      // report problems in several maps.
      continue;
    }
    db_->parseMap(text, path, diag);
  }
  // The rules look across the parsed content, so they wait until it has all been read without
  // complaint. Complaints already in `diag` before the call also stop them and make the result
  // false.
  if (diag.ok())
    db_->checkRules(diag);
  return diag.ok();
}

bool Generator::writeSheets(GeneratorStats* stats, std::string* error) {
  SheetBuilder builder(book_, options_.fontPath);
  if (!builder.writeAll(plan_, options_.outDir, options_.workers, error))
    return false;
  stats->sheets = static_cast<int>(plan_.sheets().size());
  // Frames are added to the count while sheets are set outright, so the caller's stats must start
  // at zero.
  for (const SheetLayout& s : plan_.sheets())
    stats->frames += static_cast<int>(s.frames.size());
  return true;
}

bool Generator::writeSkeletons(GeneratorStats* stats, std::string* error) {
  // One font per worker, picked by the worker's number, because a FreeType face must not be used
  // by two threads at once.
  std::vector<std::unique_ptr<Font>> fonts(options_.workers);
  for (auto& f : fonts)
    f = std::make_unique<Font>(options_.fontPath);
  std::mutex lock;
  bool ok = true;
  parallelFor(skeletons_.size(), options_.workers, [&](size_t i, unsigned w) {
    std::string err;
    bool wrote = SpineWriter::write(skeletons_[i], options_.outDir, fonts[w].get(), &err);
    // The writing itself runs outside the lock, which guards only `ok` and `error`. The other
    // skeletons carry on after a failure, and the last one to fail leaves its message.
    std::lock_guard<std::mutex> guard(lock);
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
    // Making and encoding the clip happen before the lock is taken, so the workers do the slow
    // part side by side.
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
    // Each picture is written twice: at full size under /hd/, then at half size under /sd/.
    for (int hd = 1; hd >= 0; --hd) {
      Image img = book_.render(*p, hd ? 1.0 : 0.5, &font);
      std::string path = options_.outDir + (hd ? "/hd/" : "/sd/") + name;
      if (!writeFile(path, PngWriter::encode(img))) {
        *error = "cannot write " + path;
        return false;
      }
    }
  }
  // Both files are read before either is written, so the font is not copied without its licence
  // text at hand.
  std::string fontBytes, licence;
  if (!readFile(options_.fontPath, &fontBytes) || !readFile(options_.licencePath, &licence)) {
    *error = "cannot read the font or its licence";
    return false;
  }
  // db.json goes last: the build takes it as the mark of a complete Resources/.
  return writeFile(options_.outDir + "/fonts/comicbd.ttf", fontBytes) &&
         writeFile(options_.outDir + "/fonts/comicbd-LICENSE.txt", licence) &&
         writeFile(options_.outDir + "/db.json", db_->json());
}

bool Generator::writeResources(GeneratorStats* stats, std::string* error) {
  // The chain stops at the first failure. writeLoose has to stay last because it writes db.json,
  // which must not appear after a failed step.
  if (!writeSheets(stats, error) || !writeSkeletons(stats, error) || !writeSounds(stats, error) ||
      !writeLoose(error)) {
    return false;
  }
  // Adds up the full-size sheets the run scene holds at once. Passing `ec` makes a missing file an
  // error to report here instead of an exception.
  for (const std::string& sheet : runSceneSheets()) {
    std::error_code ec;
    auto size = std::filesystem::file_size(options_.outDir + "/hd/" + sheet + ".pvr", ec);
    if (ec) {
      *error = "the run scene's sheet " + sheet + " was not written";
      return false;
    }
    stats->hdBytesRun += size;
  }
  return true;
}

}  // namespace assetgen
