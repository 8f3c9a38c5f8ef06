#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ResourceFiles.h"

namespace content {
namespace {

// A picture that a scene draws again and again beside itself: the next copy starts `period`
// design units after the last one began, on top of it, or `overlap` units inside its end.
struct RepeatingPicture {
  std::string frame;
  double period = 0;
  double overlap = 0;
};

// Mean difference of two columns, over rows and premultiplied channels, so that the colour
// hidden under a clear pixel does not count.
double columnDifference(const engine::Image& a, int ca, const engine::Image& b, int cb) {
  double sum = 0;
  for (int y = 0; y < a.height; ++y) {
    const uint8_t* p = &a.pixels[(static_cast<size_t>(y) * a.width + ca) * 4];
    const uint8_t* q = &b.pixels[(static_cast<size_t>(y) * b.width + cb) * 4];
    for (int k = 0; k < 4; ++k) {
      double u = k == 3 ? p[3] : p[k] * p[3] / 255.0;
      double v = k == 3 ? q[3] : q[k] * q[3] / 255.0;
      sum += std::fabs(u - v);
    }
  }
  return sum / (a.height * 4.0);
}

// The run scene's foreground strips, the second copy one unit inside the first, and the floor
// pieces, laid end to end at their width and drawn a unit wider on each side.
std::vector<RepeatingPicture> repeatingPictures() {
  std::vector<RepeatingPicture> out;
  for (int map = 1; map <= 4; ++map)
    out.push_back({"foreground_0" + std::to_string(map) + ".png", 0, 1});
  std::string text;
  Json::Value root;
  if (!readText("db.json", text) || !Json::Reader().parse(text, root))
    return out;
  for (const Json::Value& o : root["game-objects"]) {
    if (o["type"].asInt() == 2 && o["bounding-boxes"].empty())
      out.push_back({o["code"].asString() + ".png", o["width"].asDouble(), 0});
  }
  return out;
}

// The typical difference between two neighbouring columns in the middle half of a picture.
double typicalNeighbourDifference(const engine::Image& picture) {
  std::vector<double> d;
  for (int c = picture.width / 4; c < picture.width * 3 / 4; ++c)
    d.push_back(columnDifference(picture, c, picture, c + 1));
  std::nth_element(d.begin(), d.begin() + d.size() / 2, d.end());
  return d[d.size() / 2];
}

// A join that differs more than its picture's own neighbouring columns shows as a seam
// passing by; the allowance keeps flat pictures from failing on rounding.
TEST(SeamTest, RepeatingPicturesJoinLikeTheirOwnNeighbouringColumns) {
  constexpr double kFactor = 2.0, kAllowance = 0.25;
  std::vector<RepeatingPicture> pictures = repeatingPictures();
  ASSERT_EQ(pictures.size(), 7u) << "four foreground strips and three floors";
  for (const RepeatingPicture& r : pictures) {
    for (const char* prefix : kPrefixes) {
      engine::Image picture;
      std::string error;
      ASSERT_TRUE(readPicture(prefix, r.frame, picture, error)) << error;
      double scale = prefix == std::string("hd/") ? 1.0 : 0.5;
      // The next copy covers every column from where it starts; the last column with a part
      // still showing meets its first.
      double period = r.period > 0 ? r.period : picture.width / scale - r.overlap;
      int last = static_cast<int>(std::ceil(period * scale - 1e-9)) - 1;
      ASSERT_TRUE(last > 0 && last < picture.width) << prefix << r.frame << " period " << period;
      double join = columnDifference(picture, last, picture, 0);
      double middle = typicalNeighbourDifference(picture);
      EXPECT_LE(join, kFactor * middle + kAllowance)
          << prefix << r.frame << ": column " << last << " against column 0 differs by " << join
          << ", neighbouring columns in the middle by " << middle;
    }
  }
}

}  // namespace
}  // namespace content
