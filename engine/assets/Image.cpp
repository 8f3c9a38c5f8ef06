#include "engine/assets/Image.h"

#include <png.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool isPng(const std::vector<uint8_t>& bytes) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool decodePng(const std::vector<uint8_t>& bytes, const std::string& name, Image& image) {
  png_image png;
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    log("Image: \"%s\": %s", name.c_str(), png.message);
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    log("Image: \"%s\": %s", name.c_str(), png.message);
    png_image_free(&png);
    return false;
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels = std::move(pixels);
  return true;
}

}  // namespace

bool decodeImage(const std::vector<uint8_t>& bytes, const std::string& name, Image& image) {
  if (isPng(bytes)) {
    return decodePng(bytes, name, image);
  }
  log("Image: \"%s\" is not a picture this game can read", name.c_str());
  return false;
}

}  // namespace engine
