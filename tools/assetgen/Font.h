#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// The game's font opened through FreeType for Cairo, so the words on buttons are drawn in the
// same face the game's labels use. Owns the FreeType library, face and Cairo font face.
class Font {
 public:
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return face_ != nullptr; }
  cairo_font_face_t* face() const { return face_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  void* library_ = nullptr;
  void* ftFace_ = nullptr;
  cairo_font_face_t* face_ = nullptr;
};

}  // namespace assetgen
