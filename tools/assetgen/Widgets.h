#pragma once

#include <string>

#include "Canvas.h"
#include "Symbols.h"

namespace assetgen {

// The three looks of a button: at rest, pressed (darker, sunk) and disabled (grey).
enum class Press { Normal, Selected, Disabled };

// Building blocks of the game's interface, drawn to fill the whole canvas.
namespace widgets {
void pillButton(Canvas& c, const Color& base, const std::string& label, Press press,
                double fontSize = 0);
// A pill with a pictogram in a disc at its left and the word beside it, drawn `inset` units in
// from the top and bottom of the canvas so that buttons stacked edge to edge stay apart.
void symbolPillButton(Canvas& c, const Color& base, const std::string& label, Symbol symbol,
                      Press press, double inset);
void roundButton(Canvas& c, const Color& base, Symbol symbol, Press press, bool crossed = false);
// The inside of a popup: light under dark words, dark under white and grey ones.
enum class Well { Light, Dark };
void panel(Canvas& c, double x, double y, double w, double h, const Color& base,
           const std::string& title = "", Well well = Well::Light);
void screenBackdrop(Canvas& c, const Color& top, const Color& bottom, unsigned seed);
Color pressed(const Color& base, Press press);
}  // namespace widgets

}  // namespace assetgen
