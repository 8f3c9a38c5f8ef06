/*
 * Turns a skeleton definition into Spine JSON, atlas text and page images, and saves them for two
 * resolutions. write builds the JSON once, since it holds design units, then calls atlas for each
 * resolution to render the parts, pack them and describe their places. The helpers above json each
 * produce one section of the document and leave out many values that equal Spine's defaults.
 * Failures come back as an empty atlas text or false, with the reason in *error.
 */
#include "SpineWriter.h"

#include <json/json.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "FileUtil.h"
#include "PictureBook.h"
#include "PvrWriter.h"
#include "SheetPacker.h"

namespace assetgen {

namespace {
// Rounds to three decimals, the precision the JSON writer is set to. A small negative such as
// -0.0001 rounds to negative zero, which the last line replaces with plain 0 so that no "-0.0" is
// written.
double r3(double v) {
  double r = std::round(v * 1000) / 1000;
  return r == 0 ? 0 : r;
}

// Eight hex digits in the order red, green, blue, alpha. Channels are clamped first, so each gives
// exactly two digits; 0.5 becomes 127.5, rounds to 128 and prints as "80".
std::string colorHex(const Color& c) {
  char buf[16];
  auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b), ch(c.a));
  return buf;
}

// Keeps the order of def.bones. Spine loaders resolve a parent among the bones already read, so a
// parent has to stand before its children.
Json::Value bonesJson(const SkeletonDef& def) {
  Json::Value bones(Json::arrayValue);
  for (const BoneDef& b : def.bones) {
    Json::Value j;
    j["name"] = b.name;
    if (!b.parent.empty())
      j["parent"] = b.parent;
    if (b.x != 0)
      j["x"] = r3(b.x);
    if (b.y != 0)
      j["y"] = r3(b.y);
    if (b.rotation != 0)
      j["rotation"] = r3(b.rotation);
    if (b.scaleX != 1)
      j["scaleX"] = r3(b.scaleX);
    if (b.scaleY != 1)
      j["scaleY"] = r3(b.scaleY);
    bones.append(j);
  }
  return bones;
}

// The order of this array is Spine's setup draw order, from back to front.
Json::Value slotsJson(const SkeletonDef& def) {
  Json::Value slots(Json::arrayValue);
  for (const SlotDef& s : def.slots) {
    Json::Value j;
    j["name"] = s.name;
    j["bone"] = s.bone;
    if (!s.attachment.empty())
      j["attachment"] = s.attachment;
    j["color"] = colorHex(s.color);
    if (s.additive)
      j["blend"] = "additive";
    slots.append(j);
  }
  return slots;
}

Json::Value skinsJson(const SkeletonDef& def) {
  Json::Value attachments(Json::objectValue);
  for (const AttachmentDef& a : def.attachments) {
    // Size comes from the part, in design units, so the same JSON fits both atlases. An unknown
    // part name is not reported: it is written with width and height 0.
    const PartDef* p = def.findPart(a.part);
    Json::Value j;
    j["x"] = r3(a.x);
    j["y"] = r3(a.y);
    if (a.rotation != 0)
      j["rotation"] = r3(a.rotation);
    j["width"] = r3(p ? p->width : 0);
    j["height"] = r3(p ? p->height : 0);
    // Keyed by slot, then by part name; a second attachment with the same pair replaces the first.
    attachments[a.slot][a.part] = j;
  }
  Json::Value skin;
  skin["name"] = "default";
  skin["attachments"] = attachments;
  Json::Value skins(Json::arrayValue);
  skins.append(skin);
  return skins;
}

// `b` is null for timelines with one value, such as rotation. A stepped key holds its value until
// the next key; without "curve" Spine interpolates linearly.
Json::Value keysJson(const std::vector<Key>& keys, const char* a, const char* b) {
  Json::Value out(Json::arrayValue);
  for (const Key& k : keys) {
    Json::Value j;
    j["time"] = r3(k.time);
    j[a] = r3(k.a);
    if (b)
      j[b] = r3(k.b);
    if (k.stepped)
      j["curve"] = "stepped";
    out.append(j);
  }
  return out;
}

Json::Value animationJson(const AnimationDef& anim) {
  Json::Value j(Json::objectValue);
  for (const auto& [bone, t] : anim.bones) {
    if (!t.rotate.empty())
      j["bones"][bone]["rotate"] = keysJson(t.rotate, "angle", nullptr);
    if (!t.translate.empty())
      j["bones"][bone]["translate"] = keysJson(t.translate, "x", "y");
    if (!t.scale.empty())
      j["bones"][bone]["scale"] = keysJson(t.scale, "x", "y");
  }
  for (const auto& [slot, t] : anim.slots) {
    for (const AttachmentKey& k : t.attachment) {
      Json::Value key;
      key["time"] = r3(k.time);
      // A null name is how Spine hides the slot from this time on, so an empty part must not be
      // written as an empty string.
      key["name"] = k.part.empty() ? Json::Value(Json::nullValue) : Json::Value(k.part);
      j["slots"][slot]["attachment"].append(key);
    }
    for (const ColorKey& k : t.color) {
      Json::Value key;
      key["time"] = r3(k.time);
      key["color"] = colorHex(k.color);
      j["slots"][slot]["color"].append(key);
    }
  }
  return j;
}
}  // namespace

std::string SpineWriter::json(const SkeletonDef& def) {
  Json::Value root;
  root["skeleton"]["spine"] = "3.8.99";
  // The hash is the file name, so it stays the same when the content changes.
  root["skeleton"]["hash"] = def.file;
  root["skeleton"]["images"] = "./";
  root["bones"] = bonesJson(def);
  root["slots"] = slotsJson(def);
  root["skins"] = skinsJson(def);
  // Set to an object first, so a skeleton without animations gets {} and not null.
  root["animations"] = Json::Value(Json::objectValue);
  for (const auto& [name, anim] : def.animations)
    root["animations"][name] = animationJson(anim);
  Json::StreamWriterBuilder w;
  w["indentation"] = " ";
  w["precision"] = 3;
  w["precisionType"] = "decimal";
  return Json::writeString(w, root) + "\n";
}

std::string SpineWriter::atlas(const SkeletonDef& def, double scale, const Font* font,
                               std::vector<Image>* pages, std::string* error) {
  PictureBook renderer;
  std::ostringstream out;
  for (size_t page = 0; page < def.pages.size(); ++page) {
    // These three lists run in parallel: index i means the same part in each, and in packed.places
    // below.
    std::vector<const PartDef*> parts;
    std::vector<Image> images;
    std::vector<PixelRect> sizes;
    for (const PartDef& p : def.parts) {
      if (static_cast<size_t>(p.page) != page)
        continue;
      parts.push_back(&p);
      images.push_back(renderer.render(Picture{p.name, p.width, p.height, p.paint}, scale, font));
      sizes.push_back({0, 0, images.back().width(), images.back().height()});
    }
    SheetPacker::Result packed = SheetPacker().pack(sizes);
    // Pages finished before the failure stay in *pages, so the caller should discard them when it
    // gets an empty string.
    if (!packed.ok) {
      *error = def.file + ": page " + def.pages[page] + " does not fit";
      return "";
    }
    Image img(packed.width, packed.height);
    // A blank line ends a page in the atlas format; the next line is then read as a page name.
    if (page > 0)
      out << "\n";
    out << def.pages[page] << ".pvr\nsize: " << packed.width << "," << packed.height
        << "\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    // Parts are neither turned nor trimmed, so orig equals size and the offset is 0.
    for (size_t i = 0; i < parts.size(); ++i) {
      const PixelRect& r = packed.places[i];
      img.blit(images[i], r.x, r.y, 1);
      out << parts[i]->name << "\n  rotate: false\n  xy: " << r.x << ", " << r.y
          << "\n  size: " << r.w << ", " << r.h << "\n  orig: " << r.w << ", " << r.h
          << "\n  offset: 0, 0\n  index: -1\n";
    }
    pages->push_back(std::move(img));
  }
  return out.str();
}

bool SpineWriter::write(const SkeletonDef& def, const std::string& root, const Font* font,
                        std::string* error) {
  std::string json = SpineWriter::json(def);
  // Everything up to the last slash, or nothing if there is none, as npos + 1 is 0. The atlas
  // names its pages without a folder, so they have to lie beside it.
  std::string folder = def.file.substr(0, def.file.rfind('/') + 1);
  for (int hd = 1; hd >= 0; --hd) {
    std::string prefix = root + (hd ? "/hd/" : "/sd/");
    std::vector<Image> pages;
    // The local name hides the static method, hence the qualified call. Half scale shrinks only
    // the pixels; the JSON size stays.
    std::string atlas = SpineWriter::atlas(def, hd ? 1.0 : 0.5, font, &pages, error);
    if (atlas.empty())
      return false;
    bool ok = writeFile(prefix + def.file + ".json", json) &&
              writeFile(prefix + def.file + ".atlas", atlas);
    // Stops at the first failed write. Files already written, including a complete hd set, remain
    // on disk.
    for (size_t i = 0; i < pages.size() && ok; ++i) {
      ok = writeFile(prefix + folder + def.pages[i] + ".pvr", PvrWriter::encode(pages[i]));
    }
    if (!ok) {
      *error = "cannot write " + prefix + def.file;
      return false;
    }
  }
  return true;
}

}  // namespace assetgen
