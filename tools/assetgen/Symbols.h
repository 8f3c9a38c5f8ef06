#pragma once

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

// The colour that belongs to each item (1 protect .. 5 tsunami) everywhere in the game.
Color itemColor(int itemType);
Symbol itemSymbol(int itemType);

}  // namespace assetgen
