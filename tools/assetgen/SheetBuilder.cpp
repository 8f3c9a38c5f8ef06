/*
 * Renders each planned sheet at full and at half scale: a frame is drawn, cropped to its opaque
 * pixels, packed and copied onto the page, which is then written beside its plist. check has to
 * pass before build or writeAll runs, because build relies on every frame having a painter. build
 * reports failure only through its error string, so an empty string means success.
 */
#include "SheetBuilder.h"

#include <memory>
#include <mutex>

#include "FileUtil.h"
#include "Font.h"
#include "Parallel.h"
#include "PvrWriter.h"
#include "SheetPacker.h"

namespace assetgen {

namespace {
// The plist names its texture without a folder: "datas/data_101" gives "data_101".
std::string baseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

bool SheetBuilder::check(const SheetPlan& plan, Diagnostics& diag) const {
  bool ok = true;
  for (const SheetLayout& s : plan.sheets()) {
    for (const std::string& f : s.frames) {
      if (!book_.find(f)) {
        diag.error(plan.file(), s.line, "sheet '" + s.name + "': no painter draws '" + f + "'");
        ok = false;
      }
    }
  }
  return ok;
}

BuiltSheet SheetBuilder::build(const SheetLayout& layout, double scale, const Font* font,
                               std::string* error) const {
  BuiltSheet out;
  std::vector<Image> trimmed;
  std::vector<PixelRect> sizes;
  for (const std::string& name : layout.frames) {
    const Picture* pic = book_.find(name);
    Image full = book_.render(*pic, scale, font);
    PixelRect keep = full.opaqueBounds();
    // A picture with no opaque pixel keeps one pixel, so it still gets a place and a frame entry.
    if (keep.w == 0)
      keep = {0, 0, 1, 1};
    trimmed.push_back(full.crop(keep));
    sizes.push_back({0, 0, keep.w, keep.h});
    // The place on the sheet stays blank until packing is done; keep and the full size record what
    // the crop took away.
    out.frames.push_back({name, {}, keep, full.width(), full.height()});
  }
  SheetPacker::Result packed = SheetPacker().pack(sizes);
  if (!packed.ok) {
    *error = "sheet " + layout.name + " does not fit on one 2048 x 2048 texture";
    return out;
  }
  out.page = Image(packed.width, packed.height);
  for (size_t i = 0; i < trimmed.size(); ++i) {
    out.frames[i].onSheet = packed.places[i];
    out.page.blit(trimmed[i], packed.places[i].x, packed.places[i].y, 1);
  }
  return out;
}

bool SheetBuilder::writeAll(const SheetPlan& plan, const std::string& root, unsigned workers,
                            std::string* error) const {
  const auto& sheets = plan.sheets();
  std::vector<std::unique_ptr<Font>> fonts(workers);
  for (auto& f : fonts)
    f = std::make_unique<Font>(fontPath_);
  std::mutex lock;
  bool ok = true;
  // Two jobs per sheet, even for hd and odd for sd: job 5 is the sd version of sheet 2, counting
  // from zero.
  parallelFor(sheets.size() * 2, workers, [&](size_t job, unsigned worker) {
    const SheetLayout& layout = sheets[job / 2];
    bool hd = job % 2 == 0;
    std::string err;
    BuiltSheet built = build(layout, hd ? 1.0 : 0.5, fonts[worker].get(), &err);
    std::string prefix = root + (hd ? "/hd/" : "/sd/") + layout.name;
    std::string texture = baseName(layout.name) + ".pvr";
    bool wrote =
        err.empty() && writeFile(prefix + ".pvr", PvrWriter::encode(built.page)) &&
        writeFile(prefix + ".plist", PlistWriter::write(built.frames, texture, built.page.width(),
                                                        built.page.height()));
    // Guards ok and *error, which the jobs share; when several fail, the last one to get here
    // leaves its message.
    std::lock_guard<std::mutex> guard(lock);
    if (!wrote) {
      ok = false;
      *error = err.empty() ? "cannot write " + prefix : err;
    }
  });
  return ok;
}

}  // namespace assetgen
