#pragma once

#include <string>

#include "Canvas.h"

namespace assetgen {

// Pictograms shared by buttons, icons, pickups and effects, so an item reads the same wherever
// it appears. Each draws centred on (cx, cy) within radius r.
enum class Symbol {
  Shield,
  Double,
  Ghost,
  Magnet,
  Wave,
  Soul,
  Play,
  ArrowLeft,
  ArrowRight,
  Pause,
  Trophy,
  Crown,
  Note,
  Speaker,
  Star,
  Lock,
  Infinity,
  Warning,
  Heart,
  Check,
  Boot,
  Clock,
  Gem,
  Skull,
  Flag,
  Paw,
  Gear
};

void drawSymbol(Canvas& c, Symbol s, double cx, double cy, double r);

// The symbol a content source names in lower case ("shield", "arrow-left"); false for a name
// no symbol has.
bool symbolNamed(const std::string& name, Symbol* symbol);

}  // namespace assetgen
