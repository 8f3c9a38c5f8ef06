/*
 * Opens the library, then the FreeType face, then the Cairo face; a failed FreeType call leaves
 * face_ null, so ok() is false.
 */
#include "Font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace assetgen {

Font::Font(const std::string& path) : path_(path) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0)
    return;
  library_ = lib;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &face) != 0)
    return;
  ftFace_ = face;
  face_ = cairo_ft_font_face_create_for_ft_face(face, 0);
}

Font::~Font() {
  // The Cairo face uses the FreeType face, so it goes first.
  if (face_)
    cairo_font_face_destroy(face_);
  if (ftFace_)
    FT_Done_Face(static_cast<FT_Face>(ftFace_));
  if (library_)
    FT_Done_FreeType(static_cast<FT_Library>(library_));
}

}  // namespace assetgen
