/*
 * Tests two parts of the asset generator in isolation. A sound is encoded, written to a temporary
 * directory and decoded again with libvorbisfile, and only the number of samples is compared. The
 * packer's places are checked against the sizes asked for, the page bounds and one another.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "Image.h"
#include "OggWriter.h"
#include "SheetPacker.h"
#include "support/TempDir.h"

namespace {

size_t decodedLength(const std::vector<uint8_t>& bytes, const TempDir& dir) {
  std::string path = dir.file("clip.ogg");
  dir.write("clip.ogg", std::string(bytes.begin(), bytes.end()));
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0)
    return 0;
  size_t total = 0;
  int section = 0;
  float** pcm = nullptr;
  // ov_read_float gives 0 at the end and a negative value on a fault. Both end the loop, so a
  // damaged stream shows up as a short count.
  long n;
  while ((n = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
    total += static_cast<size_t>(n);
  ov_clear(&vf);
  return total;
}

// Every sample written comes back, whatever the length: a lost tail would cut effects short
// and make loops click.
TEST(GeneratorPartsTest, OggKeepsEverySample) {
  TempDir dir;
  for (size_t length : {size_t{1000}, size_t{4096}, size_t{10000}, size_t{88200}}) {
    std::vector<float> samples(length);
    for (size_t i = 0; i < length; ++i)
      samples[i] = 0.5f * static_cast<float>(std::sin(i * 0.05));
    EXPECT_EQ(decodedLength(assetgen::OggWriter::encode(samples, 44100, 0.4f), dir), length)
        << length;
  }
}

TEST(GeneratorPartsTest, PackerPlacesFramesApartAndOnThePage) {
  std::vector<assetgen::PixelRect> sizes;
  unsigned seed = 7;
  for (int i = 0; i < 60; ++i) {
    // A fixed seed and unsigned wraparound repeat the same sizes on every run: widths 10 to 309,
    // heights 10 to 209.
    seed = seed * 1103515245u + 12345u;
    sizes.push_back(
        {0, 0, 10 + static_cast<int>(seed % 300), 10 + static_cast<int>(seed / 7 % 200)});
  }
  sizes.push_back({0, 0, 1366, 768});
  const int padding = 2;
  assetgen::SheetPacker::Result r = assetgen::SheetPacker(padding, 2048).pack(sizes);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.places.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& a = r.places[i];
    EXPECT_EQ(a.w, sizes[i].w);
    EXPECT_EQ(a.h, sizes[i].h);
    EXPECT_TRUE(a.x >= padding && a.y >= padding && a.x + a.w + padding <= r.width &&
                a.y + a.h + padding <= r.height)
        << i;
    for (size_t j = i + 1; j < sizes.size(); ++j) {
      const auto& b = r.places[j];
      // Each frame keeps its own padding, so neighbours stand two paddings apart: a frame 10 wide
      // at x 2 lets the next begin at 16.
      bool apart = a.x + a.w + 2 * padding <= b.x || b.x + b.w + 2 * padding <= a.x ||
                   a.y + a.h + 2 * padding <= b.y || b.y + b.h + 2 * padding <= a.y;
      EXPECT_TRUE(apart) << i << " and " << j << " overlap";
    }
  }
  // A frame 600 wide cannot fit a limit of 512, and the packer must report that through ok.
  EXPECT_FALSE(assetgen::SheetPacker(padding, 512).pack({{0, 0, 600, 10}}).ok);
}

}  // namespace
