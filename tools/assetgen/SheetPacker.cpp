/*
 * Packs boxes by keeping a skyline, the top edge of what is already placed, and putting each box
 * where it rests lowest. pack sorts the boxes once, runs packAtWidth for a range of page widths
 * and keeps the result with the smallest area. The segments run from left to right and cover the
 * page width without gaps; restingY relies on that and raise preserves it.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <numeric>

namespace assetgen {

namespace {
struct Segment {
  int x, y, w;
};

// Lowest top edge a box of width w would rest on when its left edge is at segment i.
int restingY(const std::vector<Segment>& sky, size_t i, int w, int pageWidth) {
  if (sky[i].x + w > pageWidth)
    return -1;
  int y = 0;
  int left = w;
  for (size_t j = i; j < sky.size() && left > 0; ++j) {
    y = std::max(y, sky[j].y);
    left -= sky[j].w;
  }
  return y;
}

// Cuts the span under the new box out of the skyline and adds the box's top edge. On a flat 64
// wide sky, a box at x 0 with w 20 and top 12 leaves {0,12,20} and {20,0,44}.
void raise(std::vector<Segment>& sky, int x, int w, int top) {
  std::vector<Segment> next;
  for (const Segment& s : sky) {
    int s0 = s.x, s1 = s.x + s.w;
    if (s1 <= x || s0 >= x + w) {
      next.push_back(s);
      continue;
    }
    if (s0 < x)
      next.push_back({s0, s.y, x - s0});
    if (s1 > x + w)
      next.push_back({x + w, s.y, s1 - (x + w)});
  }
  next.push_back({x, top, w});
  // The new segment was appended last, so left-to-right order has to be restored.
  std::sort(next.begin(), next.end(), [](const Segment& a, const Segment& b) { return a.x < b.x; });
  sky.swap(next);
}
}  // namespace

SheetPacker::Result SheetPacker::packAtWidth(const std::vector<PixelRect>& sizes,
                                             const std::vector<size_t>& order, int width) const {
  Result r;
  r.width = width;
  r.places.resize(sizes.size());
  std::vector<Segment> sky{{0, 0, width}};
  int used = 0;
  for (size_t idx : order) {
    int w = sizes[idx].w + 2 * padding_, h = sizes[idx].h + 2 * padding_;
    int bestY = -1, bestX = 0;
    for (size_t i = 0; i < sky.size(); ++i) {
      int y = restingY(sky, i, w, width);
      if (y < 0)
        continue;
      if (bestY < 0 || y + h < bestY + h || (y == bestY && sky[i].x < bestX)) {
        bestY = y;
        bestX = sky[i].x;
      }
    }
    if (bestY < 0 || bestY + h > max_)
      return Result{};
    raise(sky, bestX, w, bestY + h);
    r.places[idx] = {bestX + padding_, bestY + padding_, sizes[idx].w, sizes[idx].h};
    used = std::max(used, bestY + h);
  }
  // Rounds the height up to a multiple of 4, so 61 becomes 64.
  r.height = (used + 3) / 4 * 4;
  r.ok = true;
  return r;
}

SheetPacker::Result SheetPacker::pack(const std::vector<PixelRect>& sizes) const {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  // Tall boxes go first, then wide ones; the stable sort keeps equal sizes in input order, so the
  // result is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (sizes[a].h != sizes[b].h)
      return sizes[a].h > sizes[b].h;
    return sizes[a].w > sizes[b].w;
  });
  int widest = 0;
  long area = 0;
  for (const PixelRect& s : sizes) {
    widest = std::max(widest, s.w + 2 * padding_);
    area += static_cast<long>(s.w + 2 * padding_) * (s.h + 2 * padding_);
  }
  Result best;
  for (int width = 64; width <= max_; width += 32) {
    if (width < widest)
      continue;
    // Skips widths too narrow even at full height: with max_ 2048 and an area of 200000, 96 is
    // skipped and 128 is tried.
    if (static_cast<long>(width) * max_ < area)
      continue;
    Result r = packAtWidth(sizes, order, width);
    if (!r.ok)
      continue;
    long a = static_cast<long>(r.width) * r.height;
    if (!best.ok || a < static_cast<long>(best.width) * best.height)
      best = r;
  }
  if (best.ok && sizes.empty())
    best.height = 4;
  return best;
}

}  // namespace assetgen
