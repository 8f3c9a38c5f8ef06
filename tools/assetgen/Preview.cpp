/*
 * Draws check pictures of the generated assets and writes them as PNG files: contact sheets of the
 * pictures and skeleton poses, whole map regions, repeating strips and the main menu. Each part
 * renders from the picture book or the skeletons, scales the result into place with paintFitted
 * and saves the finished canvas. The parts run in turn and the first failed write stops the rest,
 * with its path left in the error text.
 */
#include "Preview.h"

#include <algorithm>
#include <cmath>

#include "FileUtil.h"
#include "Font.h"
#include "MapPainter.h"
#include "PngWriter.h"
#include "SkeletonPoser.h"

namespace assetgen {

namespace {
constexpr double kCell = 220;
constexpr double kLabel = 26;
constexpr int kColumns = 8;

// Paints an image scaled to fit a box, centred in it.
void paintFitted(Canvas& c, const Image& img, double x, double y, double w, double h) {
  // An empty image would divide by zero in the scale below.
  if (img.width() == 0 || img.height() == 0)
    return;
  // Cairo draws straight from this buffer without copying it, so it has to live until the surface
  // is destroyed.
  std::vector<uint32_t> argb = img.toCairo();
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, img.width(), img.height(),
      img.width() * 4);
  // The limit of 1 means small images are centred but not enlarged. A 440 by 220 image in a 210 by
  // 210 box gets k = 0.477, becomes 210 by 105 and sits 52.5 below the top of the box.
  double k = std::min({w / img.width(), h / img.height(), 1.0});
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x + (w - img.width() * k) / 2, y + (h - img.height() * k) / 2);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

// A grid of labelled cells on a neutral checkerboard, so transparent edges show.
class ContactSheet {
 public:
  // The rows are rounded up: 48 cells need 6 and 49 need 7. The canvas height is computed from
  // rows_, so rows_ must stay declared before canvas_.
  ContactSheet(const std::string& title, size_t count, const Font* font)
      : rows_((count + kColumns - 1) / kColumns),
        canvas_(kColumns * kCell, 50 + rows_ * (kCell + kLabel), 1.0, font) {
    canvas_.roundRect(0, 0, canvas_.width(), canvas_.height(), 0);
    canvas_.fillFlat(Color::hex(0x3b3f4a));
    canvas_.text(title, canvas_.width() / 2, 25, 26, ink::cream(), ink::outline(), 3);
  }

  void add(const Image& img, const std::string& label) {
    // Cells fill from left to right and then down. The canvas was sized for count cells, so
    // further ones would land below its edge.
    double x = (next_ % kColumns) * kCell, y = 50 + (next_ / kColumns) * (kCell + kLabel);
    ++next_;
    // Eleven squares of 19.1 make 210.1, which covers the box of kCell - 10 that the image is
    // fitted into.
    for (int i = 0; i < 11; ++i) {
      for (int j = 0; j < 11; ++j) {
        canvas_.roundRect(x + 5 + i * 19.1, y + 5 + j * 19.1, 19.1, 19.1, 0);
        canvas_.fillFlat(Color::hex((i + j) % 2 ? 0x8c8f99 : 0x6f727c));
      }
    }
    paintFitted(canvas_, img, x + 5, y + 5, kCell - 10, kCell - 10);
    canvas_.text(label, x + kCell / 2, y + kCell + 8, 13, ink::white(), ink::outline(), 0);
  }

  bool save(const std::string& path, std::string* error) {
    if (writeFile(path, PngWriter::encode(canvas_.toImage())))
      return true;
    *error = "cannot write " + path;
    return false;
  }

 private:
  size_t rows_;
  Canvas canvas_;
  size_t next_ = 0;
};

std::string flatName(const std::string& name) {
  std::string out = name;
  // Turns a skeleton path such as "datas_ani/data_571" into one file name, so no subfolder is
  // needed.
  std::replace(out.begin(), out.end(), '/', '-');
  return out;
}

// A skeleton posed on a large canvas, cropped to what it drew.
Image poseImage(const SkeletonDef& def, const std::string& animation, double time) {
  SkeletonPoser poser(def);
  poser.pose(animation, time);
  // The canvas leaves wide margins around the origin at (900, 1100) for pieces that fly off; the
  // crop then removes what stayed empty.
  Canvas canvas(1800, 1800, 0.5, nullptr);
  poser.draw(canvas, 900, 1100, 1.0);
  Image full = canvas.toImage();
  PixelRect keep = full.opaqueBounds();
  // A pose that drew nothing, such as one fully faded out, becomes a single pixel instead of an
  // empty crop.
  return keep.w == 0 ? Image(1, 1) : full.crop(keep);
}
}  // namespace

bool Preview::write(const std::string& folder, std::string* error) const {
  return writeSheets(folder, error) && writeSkeletons(folder, error) && writeMaps(folder, error) &&
         writeStrips(folder, error) && writeMainMenu(folder, error);
}

bool Preview::writeSheets(const std::string& folder, std::string* error) const {
  Font font(gen_.options().fontPath);
  const PictureBook& book = gen_.pictures();
  std::vector<std::string> frames;
  std::vector<std::string> labels;
  for (const SheetLayout& s : gen_.plan().sheets()) {
    for (const std::string& f : s.frames) {
      frames.push_back(f);
      // Keeps what follows the last underscore of the sheet name. Without an underscore rfind
      // gives npos, npos + 1 wraps to 0 and the whole name is kept.
      labels.push_back(s.name.substr(s.name.rfind('_') + 1) + ": " + f);
    }
  }
  for (const char* loose : {"splash_screen.png", "gift-1.png", "gift-2.png"}) {
    frames.push_back(loose);
    labels.push_back(std::string("loose: ") + loose);
  }
  // Six rows to a page make 48 cells, so 100 pictures give pages of 48, 48 and 4.
  const size_t perPage = kColumns * 6;
  for (size_t first = 0, page = 1; first < frames.size(); first += perPage, ++page) {
    size_t count = std::min(perPage, frames.size() - first);
    ContactSheet sheet("pictures, page " + std::to_string(page), count, &font);
    for (size_t i = first; i < first + count; ++i)
      sheet.add(book.render(*book.find(frames[i]), 1.0, &font), labels[i]);
    if (!sheet.save(folder + "/pictures-" + std::to_string(page) + ".png", error))
      return false;
  }
  return true;
}

bool Preview::writeSkeletons(const std::string& folder, std::string* error) const {
  Font font(gen_.options().fontPath);
  for (const SkeletonDef& def : gen_.skeletons()) {
    size_t count = def.animations.size() * 4;
    ContactSheet sheet(def.file, count, &font);
    for (const auto& [name, anim] : def.animations) {
      // The floor keeps d above zero for an animation without length.
      double d = std::max(anim.duration(), 0.001);
      for (int k = 0; k < 4; ++k) {
        // Samples the start and each quarter but not the end: a duration of 0.6 gives 0, 0.15,
        // 0.30 and 0.45.
        double t = d * k / 4;
        char label[96];
        std::snprintf(label, sizeof label, "%s  t=%.2f", name.c_str(), t);
        sheet.add(poseImage(def, name, t), label);
      }
    }
    if (!sheet.save(folder + "/skeleton-" + flatName(def.file) + ".png", error))
      return false;
  }
  return true;
}

namespace {
constexpr double kScreenW = 1366, kScreenH = 768;
// The run scene scrolls the foreground at a fifth of the world's speed.
constexpr double kForegroundSpeed = 0.2;

// One screen of a region as the run scene shows it once the world has scrolled to `left`: the
// background still, the foreground strip's copies side by side at their own scroll.
void paintScreen(Canvas& canvas, const Image& back, const Image& front, double period,
                 double left) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // The clip is needed because the first and last foreground copies can stick out into the
  // neighbouring screens.
  cairo_rectangle(cr, left, 0, kScreenW, kScreenH);
  cairo_clip(cr);
  paintFitted(canvas, back, left, 0, kScreenW, kScreenH);
  // At left = 1366 the strip has moved 273.2. With a period of 200 that leaves 73.2, so the first
  // copy starts at 1292.8 and covers the screen's left edge. The period has to be positive.
  double scroll = std::fmod(left * kForegroundSpeed, period);
  for (double x = left - scroll; x < left + kScreenW; x += period)
    paintFitted(canvas, front, x, kScreenH - kForegroundHeight, front.width(), front.height());
  cairo_restore(cr);
}
}  // namespace

bool Preview::writeMaps(const std::string& folder, std::string* error) const {
  Font font(gen_.options().fontPath);
  const PictureBook& book = gen_.pictures();
  const auto& maps = gen_.content().maps();
  for (size_t m = 0; m < maps.size(); ++m) {
    // Maps count from 0 and their picture names from 1.
    const Picture* fg = book.find("foreground_0" + std::to_string(m + 1) + ".png");
    Image back =
        book.render(*book.find("background_0" + std::to_string(m + 1) + ".png"), 1.0, &font);
    Image front = book.render(*fg, 1.0, &font);
    for (const Region& region : maps[m].regions) {
      // Regions of other types get no preview.
      if (region.type != 0 && region.type != 2)
        continue;
      // A region of length 2000 needs 2100 / 1366 = 1.54, so two screens. The lower limit keeps
      // one screen for a very short region.
      double screens = std::max(1.0, std::ceil((region.length + 100) / kScreenW));
      Canvas canvas(screens * kScreenW, kScreenH, 0.5, &font);
      for (double left = 0; left < canvas.width(); left += kScreenW)
        paintScreen(canvas, back, front, fg->period, left);
      for (const Placed& o : region.objects) {
        const Picture* pic = book.find(o.proto->code + ".png");
        // Types 1 and 5 are drawn one unit lower. Object heights count up from the bottom of the
        // screen and the canvas counts down, so an object 150 high at y = 100 has its top edge at
        // 768 - 100 - 150 = 518.
        double y = (o.proto->type == 1 || o.proto->type == 5) ? o.y - 1 : o.y;
        paintFitted(canvas, book.render(*pic, 1.0, &font), o.x, kScreenH - y - pic->height,
                    pic->width, pic->height);
      }
      // Each screen is one view of the game; the lines say where one ends and the next begins.
      for (double left = kScreenW; left < canvas.width(); left += kScreenW)
        canvas.line(left, 0, left, kScreenH, ink::white().withAlpha(0.7), 4);
      canvas.text(maps[m].name + " region " + std::to_string(region.id), 300, 40, 40, ink::cream(),
                  ink::outline(), 4);
      std::string path = folder + "/map-" + maps[m].name + "-" + std::to_string(region.id) + ".png";
      if (!writeFile(path, PngWriter::encode(canvas.toImage()))) {
        *error = "cannot write " + path;
        return false;
      }
    }
  }
  return true;
}

bool Preview::writeStrips(const std::string& folder, std::string* error) const {
  Font font(gen_.options().fontPath);
  const PictureBook& book = gen_.pictures();
  for (const std::string& name : book.names()) {
    const Picture* pic = book.find(name);
    if (pic->period <= 0)
      continue;
    Image img = book.render(*pic, 1.0, &font);
    // Three copies, each later one drawn over the one before, as the game lays them.
    Canvas canvas(pic->period * 2 + pic->width, pic->height, 1.0, &font);
    for (int copy = 0; copy < 3; ++copy)
      paintFitted(canvas, img, copy * pic->period, 0, pic->width, pic->height);
    std::string path = folder + "/strip-" + name;
    if (!writeFile(path, PngWriter::encode(canvas.toImage()))) {
      *error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

// The main menu at the narrowest and the widest screen: its buttons stacked from the play
// button down by their heights, the sound toggles in the top-left corner.
bool Preview::writeMainMenu(const std::string& folder, std::string* error) const {
  Font font(gen_.options().fontPath);
  const PictureBook& book = gen_.pictures();
  auto picture = [&](const char* name) { return book.render(*book.find(name), 1.0, &font); };
  const char* column[] = {"button_play_normal.png", "button_upgrade_normal.png",
                          "button_beast_normal.png", "button_achivement_normal.png",
                          "button-leaderboard-normal.png"};
  for (double width : {1024.0, kScreenW}) {
    Canvas canvas(width, kScreenH, 0.5, &font);
    Image back = picture("background_menu_scene.png");
    // Centred, so a screen narrower than the background cuts the same amount from both sides.
    paintFitted(canvas, back, (width - back.width()) / 2, 0, back.width(), back.height());
    double y = kScreenH / 2 + 100;  // y up, centres
    for (size_t i = 0; i < 5; ++i) {
      Image b = picture(column[i]);
      // The centre drops by the height of the button about to be drawn, and by 40 more below the
      // play button. The top edge is then kScreenH - y less half the height: a play button 200
      // high starts at 768 - 484 - 100 = 184.
      if (i > 0)
        y -= b.height() + (i == 1 ? 40 : 0);
      paintFitted(canvas, b, (width - b.width()) / 2, kScreenH - y - b.height() / 2.0, b.width(),
                  b.height());
    }
    Image music = picture("button_toggle_music_selected.png");
    Image sound = picture("button_toggle_soundfx_selected.png");
    paintFitted(canvas, music, 10, 10, music.width(), music.height());
    // For two toggles of equal width this leaves a gap of 4: at 80 wide the second starts at 94.
    paintFitted(canvas, sound, 10 + music.width() / 2.0 + sound.width() / 2.0 + 4, 10,
                sound.width(), sound.height());
    std::string path = folder + "/menu-main-" + std::to_string(static_cast<int>(width)) + ".png";
    if (!writeFile(path, PngWriter::encode(canvas.toImage()))) {
      *error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace assetgen
