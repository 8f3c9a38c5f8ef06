/*
 * Encodes one engine image, four bytes a pixel, into a PNG file through libpng. Each failure path
 * leaves its reason in `error` and returns false, and the file handle closes itself on every
 * return.
 */
#include "PngFile.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool PngFile::write(const engine::Image& image, const std::string& path, std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = "cannot write \"" + path + "\": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    error = "out of memory encoding \"" + path + "\"";
    return false;
  }
  // Built before setjmp, so a jump back from libpng skips no construction and the vector is still
  // freed on return.
  std::vector<png_bytep> rows(static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Rows are packed without padding: at 100 pixels wide, row 3 starts at byte 1200.
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(
        image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width) * 4);
  }
  // With no error handler given, libpng reports a failure by jumping back here, where setjmp then
  // returns nonzero.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed on \"" + path + "\"";
    return false;
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  // Bytes still buffered may fail only now, and FileCloser drops the result of fclose.
  if (std::fflush(file.get()) != 0) {
    error = "cannot write \"" + path + "\": " + std::strerror(errno);
    return false;
  }
  return true;
}
