/*
 * Draws cartoon shapes and text onto a Cairo image surface in design units. The shape methods only
 * add to the context's current path; a fill or stroke call then paints that path and clears it, so
 * each shape must be painted before the next one starts. Line, glow and text do both steps
 * themselves. The scale set at construction applies to all later coordinates, line widths and font
 * sizes, and toImage reads the finished pixels.
 */
#include "Canvas.h"

#include <cmath>

#include "Font.h"

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

void setSource(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}
}  // namespace

Canvas::Canvas(double width, double height, double scale, const Font* font)
    : width_(width), height_(height), font_(font) {
  // Rounds up so a partly covered pixel is kept: 75 units at 0.5 give 38 pixels. The 1e-6 absorbs
  // floating-point noise, as 100 * 0.07 comes out just above 7 and would otherwise become 8.
  int pw = std::max(1, static_cast<int>(std::ceil(width * scale - 1e-6)));
  int ph = std::max(1, static_cast<int>(std::ceil(height * scale - 1e-6)));
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cr_ = cairo_create(surface_);
  cairo_scale(cr_, scale, scale);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

Image Canvas::toImage() {
  // Cairo may hold back drawing, so it must be flushed before the raw pixels are read.
  cairo_surface_flush(surface_);
  return Image::fromCairo(
      cairo_image_surface_get_data(surface_), cairo_image_surface_get_width(surface_),
      cairo_image_surface_get_height(surface_), cairo_image_surface_get_stride(surface_));
}

void Canvas::rotate(double degrees) {
  cairo_rotate(cr_, degrees * kPi / 180.0);
}

void Canvas::roundRect(double x, double y, double w, double h, double r) {
  // Caps the radius at half the shorter side so opposite corners cannot overlap: 40 on a 100 by 50
  // box becomes 25.
  r = std::min(r, std::min(w, h) / 2);
  // Without a new subpath, Cairo would join the previous point to the first arc with a straight
  // line.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  // A zero scale cannot be inverted and would put the context into an error state that stops all
  // further drawing, hence the tiny minimum radius.
  cairo_scale(cr_, std::max(rx, 1e-3), std::max(ry, 1e-3));
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr_);
  // The path survives the restore, but the stretched matrix does not, so a later outline has the
  // same thickness all round.
  cairo_restore(cr_);
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts) {
  if (pts.empty())
    return;
  cairo_new_sub_path(cr_);
  cairo_move_to(cr_, pts[0].first, pts[0].second);
  for (size_t i = 1; i < pts.size(); ++i)
    cairo_line_to(cr_, pts[i].first, pts[i].second);
  cairo_close_path(cr_);
}

void Canvas::smoothPolygon(const std::vector<std::pair<double, double>>& pts) {
  size_t n = pts.size();
  if (n < 3)
    return polygon(pts);
  cairo_new_sub_path(cr_);
  cairo_move_to(cr_, pts[0].first, pts[0].second);
  for (size_t i = 0; i < n; ++i) {
    // Indices wrap to close the curve. Adding n before subtracting keeps the unsigned index from
    // underflowing: with 5 points, i = 0 gives 4.
    const auto& p0 = pts[(i + n - 1) % n];
    const auto& p1 = pts[i];
    const auto& p2 = pts[(i + 1) % n];
    const auto& p3 = pts[(i + 2) % n];
    cairo_curve_to(cr_, p1.first + (p2.first - p0.first) / 6,
                   p1.second + (p2.second - p0.second) / 6, p2.first - (p3.first - p1.first) / 6,
                   p2.second - (p3.second - p1.second) / 6, p2.first, p2.second);
  }
  cairo_close_path(cr_);
}

void Canvas::star(double cx, double cy, double outer, double inner, int points, double rotation) {
  std::vector<std::pair<double, double>> pts;
  // Outer and inner corners alternate. Five points give ten corners 36 degrees apart; from -90 the
  // first is at the top, because y points down.
  for (int i = 0; i < points * 2; ++i) {
    double r = (i % 2 == 0) ? outer : inner;
    double a = (rotation + i * 180.0 / points) * kPi / 180.0;
    pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  polygon(pts);
}

void Canvas::outlinePathKeep(const Color& base, double outline) {
  if (outline <= 0)
    return;
  // Mixing with the opaque ink also blends alpha, 0.4 becoming 0.7, so the base's own alpha is put
  // back.
  Color edge = base.darker(0.72).mix(ink::outline(), 0.5).withAlpha(base.a);
  setSource(cr_, edge);
  cairo_set_line_width(cr_, outline);
  cairo_stroke_preserve(cr_);
}

void Canvas::fillToon(const Color& base, double outline, double shine) {
  double x0, y0, x1, y1;
  // The gradient follows the path's own bounds, so any shape gets its full light-to-dark range
  // wherever it stands.
  cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  Color top = base.lighter(shine);
  Color bottom = base.darker(0.12);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, g);
  // The path is kept for the outline, which goes on top of the fill and straddles the edge.
  cairo_fill_preserve(cr_);
  // The context holds its own reference to the pattern, so this only releases ours.
  cairo_pattern_destroy(g);
  outlinePathKeep(base, outline);
  cairo_new_path(cr_);
}

void Canvas::fillFlat(const Color& c) {
  setSource(cr_, c);
  cairo_fill(cr_);
}

// Above y0 and below y1 the end colours simply continue, so the range need not match the shape.
void Canvas::fillVertical(const Color& top, const Color& bottom, double y0, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr_, g);
  cairo_fill(cr_);
  cairo_pattern_destroy(g);
}

void Canvas::fillRadial(const Color& inner, const Color& outer, double cx, double cy, double r) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr_, g);
  cairo_fill(cr_);
  cairo_pattern_destroy(g);
}

void Canvas::stroke(const Color& c, double width) {
  setSource(cr_, c);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Canvas::glow(double cx, double cy, double r, const Color& c) {
  circle(cx, cy, r);
  fillRadial(c, c.withAlpha(0), cx, cy, r);
}

void Canvas::line(double x0, double y0, double x1, double y1, const Color& c, double width) {
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  stroke(c, width);
}

// Returns the advance, which counts side bearings and spaces, unlike the ink width that text()
// centres by. The chosen face and size stay set on the context.
double Canvas::textWidth(const std::string& s, double size) {
  if (font_ && font_->ok())
    cairo_set_font_face(cr_, font_->face());
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  return ext.x_advance;
}

void Canvas::text(const std::string& s, double cx, double cy, double size, const Color& fill,
                  const Color& outline, double outlineWidth) {
  if (font_ && font_->ok())
    cairo_set_font_face(cr_, font_->face());
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr_, s.c_str(), &ext);
  cairo_new_path(cr_);
  // Centres the inked box, not the pen position. With cx 100, width 80 and bearing 4 the pen
  // starts at 56 and the ink covers 60 to 140.
  cairo_move_to(cr_, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr_, s.c_str());
  // Stroked before the fill, which then covers the inner half: a width of 4 shows as 2 units
  // around the letters.
  if (outlineWidth > 0) {
    setSource(cr_, outline);
    cairo_set_line_width(cr_, outlineWidth);
    cairo_stroke_preserve(cr_);
  }
  double y0 = cy - ext.height / 2, y1 = cy + ext.height / 2;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  Color top = fill.lighter(0.25);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(g, 1, fill.r, fill.g, fill.b, fill.a);
  cairo_set_source(cr_, g);
  cairo_fill(cr_);
  cairo_pattern_destroy(g);
}

}  // namespace assetgen
