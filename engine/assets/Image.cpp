/*
 * Turns the bytes of a PNG or PVR file into an Image. decodeImage picks the decoder from the
 * leading bytes; the name serves only for messages. Both decoders finish their checks before they
 * touch the image, so a failure leaves the caller's picture as it was. Failures pass through fail,
 * which fills the error text, and the overload without an error parameter logs that text.
 */
#include "engine/assets/Image.h"

#include <png.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Bounds each side, which keeps the largest RGBA picture, 16384 x 16384 x 4 bytes, at 1 GiB.
constexpr uint32_t kLargestSide = 16384;

bool fail(std::string& error, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The result is always false, so a decoder can set the message and leave in one statement.
// Messages longer than 511 characters are cut.
bool fail(std::string& error, const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  error = buffer;
  return false;
}

bool isPng(const std::vector<uint8_t>& bytes) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool decodePng(const std::vector<uint8_t>& bytes, const std::string& name, Image& image,
               std::string& error) {
  png_image png;
  // libpng's simplified API needs the struct zeroed and its version set before reading begins.
  std::memset(&png, 0, sizeof(png));
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    return fail(error, "Image: \"%s\": %s", name.c_str(), png.message);
  }
  // The size is known once the header is read, so a huge picture is refused before its pixels are
  // allocated. Leaving early after a successful begin means freeing the libpng state by hand.
  if (png.width > kLargestSide || png.height > kLargestSide) {
    png_image_free(&png);
    return fail(error, "Image: \"%s\": PNG size %ux%u is too large", name.c_str(), png.width,
                png.height);
  }
  // Must be set before PNG_IMAGE_SIZE, which works from it. It also makes libpng convert gray,
  // palette and 16-bit pictures to four bytes a pixel.
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return fail(error, "Image: \"%s\": %s", name.c_str(), png.message);
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.pixels = std::move(pixels);
  return true;
}

constexpr uint32_t kPvrVersion = 0x03525650u;
// The same four bytes in reverse order, which shows that the header's numbers were stored in the
// opposite byte order.
constexpr uint32_t kPvrVersionSwapped = 0x50565203u;
constexpr size_t kPvrHeaderSize = 52;
constexpr uint64_t kPvrRgba8888 = 0x0808080861626772ull;
constexpr uint64_t kPvrRgb888 = 0x0008080800626772ull;
constexpr uint32_t kPvrPremultiplied = 0x02u;

uint32_t readU32(const uint8_t* p, bool swapped) {
  // Building the number from single bytes works on any host byte order and at any alignment.
  const uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return swapped ? __builtin_bswap32(v) : v;
}

bool isPvr(const std::vector<uint8_t>& bytes) {
  // This check is what lets decodePvr read header fields up to offset 48 + 4 = 52 without testing
  // the length again.
  if (bytes.size() < kPvrHeaderSize) {
    return false;
  }
  const uint32_t version = readU32(bytes.data(), false);
  return version == kPvrVersion || version == kPvrVersionSwapped;
}

// Stored premultiplied: our pictures keep straight alpha.
void unpremultiply(std::vector<uint8_t>& pixels) {
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    // Alpha 0 would divide by zero, and at 255 the colours are already straight.
    if (alpha == 0 || alpha == 255) {
      continue;
    }
    for (size_t c = 0; c < 3; ++c) {
      // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128
      // = 128. A colour above its alpha would pass 255, as 200 at alpha 100 gives 510, so it is
      // capped.
      pixels[i + c] =
          static_cast<uint8_t>(std::min(255u, (pixels[i + c] * 255u + alpha / 2) / alpha));
    }
  }
}

// Version 3 containers with uncompressed 8-bit RGBA or RGB; the top level of
// the first surface is the picture.
bool decodePvr(std::vector<uint8_t>& bytes, const std::string& name, Image& image,
               std::string& error) {
  const uint8_t* header = bytes.data();
  const bool swapped = readU32(header, false) == kPvrVersionSwapped;
  const uint32_t flags = readU32(header + 4, swapped);
  // The format is one 64-bit number, so in a swapped file its high half comes first.
  const uint64_t format =
      swapped
          ? (static_cast<uint64_t>(readU32(header + 8, true)) << 32 | readU32(header + 12, true))
          : (static_cast<uint64_t>(readU32(header + 12, false)) << 32 | readU32(header + 8, false));
  const uint32_t height = readU32(header + 24, swapped);
  const uint32_t width = readU32(header + 28, swapped);
  const uint32_t metaSize = readU32(header + 48, swapped);
  if (format != kPvrRgba8888 && format != kPvrRgb888) {
    return fail(error, "Image: \"%s\": PVR pixel format 0x%016llx is not one this game reads",
                name.c_str(), static_cast<unsigned long long>(format));
  }
  const size_t channels = format == kPvrRgba8888 ? 4 : 3;
  // Added in 64 bits, so a metadata size near the 32-bit limit cannot wrap round to a small
  // offset.
  const uint64_t start = kPvrHeaderSize + static_cast<uint64_t>(metaSize);
  const uint64_t need = static_cast<uint64_t>(width) * height * channels;
  // The side limits also cover a product that wrapped in `need`, which takes sides far above them.
  // `start` is compared before it is subtracted, because the unsigned difference would wrap if it
  // were larger.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      start > bytes.size() || bytes.size() - start < need) {
    return fail(error, "Image: \"%s\": PVR file is cut short or has a bad size %ux%u", name.c_str(),
                width, height);
  }
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  const size_t count = static_cast<size_t>(width) * height;
  if (channels == 4) {
    // The pixels are already in order: the file's bytes become the picture.
    std::memmove(bytes.data(), bytes.data() + start, count * 4);
    // Drops whatever followed the top picture. memmove was needed above because the pixels slide
    // down within one buffer and the ranges can overlap.
    bytes.resize(count * 4);
    image.pixels = std::move(bytes);
  } else {
    image.pixels.resize(count * 4);
    const uint8_t* source = bytes.data() + start;
    uint8_t* target = image.pixels.data();
    for (size_t i = 0; i < count; ++i, source += 3, target += 4) {
      target[0] = source[0];
      target[1] = source[1];
      target[2] = source[2];
      target[3] = 255;
    }
  }
  // RGB pixels were just given alpha 255, so there is nothing to undo for them.
  if (channels == 4 && (flags & kPvrPremultiplied) != 0) {
    unpremultiply(image.pixels);
  }
  return true;
}

}  // namespace

bool decodeImage(std::vector<uint8_t> bytes, const std::string& name, Image& image,
                 std::string& error) {
  if (isPng(bytes)) {
    return decodePng(bytes, name, image, error);
  }
  if (isPvr(bytes)) {
    return decodePvr(bytes, name, image, error);
  }
  return fail(error, "Image: \"%s\" is not a picture this game can read", name.c_str());
}

bool decodeImage(std::vector<uint8_t> bytes, const std::string& name, Image& image) {
  std::string error;
  if (!decodeImage(std::move(bytes), name, image, error)) {
    logWarning("%s", error.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
