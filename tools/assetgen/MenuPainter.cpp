#include "MenuPainter.h"

#include <cmath>
#include <string>

#include "BeastRig.h"
#include "Widgets.h"

namespace assetgen {

namespace {
constexpr double kScreenW = 1366;
constexpr double kScreenH = 768;
// A 4:3 screen shows only the middle 1024 columns of a backdrop.
constexpr double kNarrowLeft = (kScreenW - 1024) / 2;

void hills(Canvas& c, double baseY, double amp, const Color& col, double phase) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 0, kScreenH);
  for (int x = 0; x <= kScreenW; x += 20) {
    cairo_line_to(
        cr, x,
        baseY - amp * (0.6 * std::sin(x / 170.0 + phase) + 0.4 * std::sin(x / 71.0 + phase * 2)));
  }
  cairo_line_to(cr, kScreenW, kScreenH);
  cairo_close_path(cr);
  c.fillToon(col, 4, 0.15);
}

void sunburst(Canvas& c, double cx, double cy, const Color& ray, int rays) {
  for (int i = 0; i < rays; ++i) {
    // Turned a quarter step so that no ray's edge lies level with the centre,
    // where two edges would line up into a seam across the whole picture.
    double a0 = (i + 0.25) * 2 * M_PI / rays, a1 = a0 + M_PI / rays;
    c.polygon({{cx, cy},
               {cx + 1600 * std::cos(a0), cy + 1600 * std::sin(a0)},
               {cx + 1600 * std::cos(a1), cy + 1600 * std::sin(a1)}});
    c.fillFlat(ray);
  }
}

void addSceneBackgrounds(PictureBook& book) {
  book.add("background_menu_scene.png", kScreenW, kScreenH, [](Canvas& c) {
    widgets::screenBackdrop(c, Color::hex(0x4fc3f7), Color::hex(0xb3e5fc), 11);
    sunburst(c, kScreenW / 2, 300, ink::white().withAlpha(0.10), 16);
    hills(c, 560, 40, Color::hex(0x66bb6a), 0.3);
    hills(c, 640, 30, Color::hex(0x43a047), 1.7);
    // Within what a 4:3 screen shows, so that no beast is cut at its edge.
    drawBeastParade(c, kNarrowLeft + 30, 730, 0.9, false);
  });
  book.add("background_shop_scene.png", kScreenW, kScreenH, [](Canvas& c) {
    widgets::screenBackdrop(c, Color::hex(0xffb74d), Color::hex(0xffe0b2), 23);
    sunburst(c, kScreenW / 2, 380, ink::white().withAlpha(0.12), 20);
    hills(c, 650, 24, Color::hex(0xa1887f), 0.9);
  });
  book.add("background_beast_scene.png", kScreenW, kScreenH, [](Canvas& c) {
    widgets::screenBackdrop(c, Color::hex(0x4a148c), Color::hex(0x9575cd), 37);
    sunburst(c, kScreenW / 2, 420, ink::white().withAlpha(0.07), 18);
  });
  book.add("foreground_beast_scene.png", kScreenW, kScreenH, [](Canvas& c) {
    c.ellipse(kScreenW / 2, 200 + kScreenH - 200, 520, 120);
    c.fillToon(Color::hex(0x7e57c2), 5, 0.25);
    c.ellipse(kScreenW / 2, kScreenH - 30, 420, 70);
    c.fillFlat(Color::hex(0x5e35b1, 0.8));
    for (int side = -1; side <= 1; side += 2) {
      double x = kScreenW / 2 + side * 600;
      c.roundRect(x - 40, 60, 80, kScreenH, 30);
      c.fillToon(Color::hex(0x6a1b9a), 5, 0.25);
    }
  });
  book.add("background_achievement_scene.png", kScreenW, kScreenH, [](Canvas& c) {
    // Deep enough that the entries' white and grey words read on it.
    widgets::screenBackdrop(c, Color::hex(0x003d33), Color::hex(0x00574b), 41);
    sunburst(c, kScreenW / 2, 380, ink::white().withAlpha(0.05), 18);
  });
  book.add("background_game_over_scene.jpg", kScreenW, kScreenH, [](Canvas& c) {
    widgets::screenBackdrop(c, Color::hex(0x283593), Color::hex(0x5c6bc0), 53);
    hills(c, 680, 26, Color::hex(0x1a237e), 2.2);
  });
  book.add("background_loading.png", kScreenW, kScreenH, [](Canvas& c) {
    widgets::screenBackdrop(c, Color::hex(0x2e7d32), Color::hex(0x81c784), 61);
    sunburst(c, kScreenW / 2, kScreenH / 2, ink::white().withAlpha(0.08), 14);
  });
  book.add("background_shadow.png", kScreenW, kScreenH, [](Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, kScreenW, kScreenH);
    c.fillRadial(Color::hex(0x000000, 0.45), Color::hex(0x000000, 0.75), kScreenW / 2, kScreenH / 2,
                 800);
  });
}

// The shop drops this popup to 180 points under the top of the screen, so that is its height.
// It writes the item's details in white from 40 points left of the middle, 65 points below the
// top, and the row of eight 28 point stars (224 points long) 50 points above the bottom; the
// width holds them with a margin, and the emblem fills the room to their left. Narrow, so that
// it fits beside the soul counter on a 4:3 screen.
void addUpgradePopup(PictureBook& book) {
  book.add("background_upgrades_popup.png", 432, 180, [](Canvas& c) {
    const Color base = Color::hex(0x8e24aa);
    widgets::panel(c, 0, 4, 432, 176, base, "", widgets::Well::Dark);
    c.circle(94, 88, 50);
    c.fillToon(base.darker(0.2), 4, 0.25);
    drawSymbol(c, Symbol::Star, 94, 88, 36);
  });
}

// The run scene sets the resume, restart and quit column 265 points in from the right edge,
// from 130 under the top, and the sound and music toggles side by side from 219 points in, 20
// above the middle: this size keeps the toggles clear of the column and the whole inside the
// popup's well. The words name each toggle under it.
void addOptionPopup(PictureBook& book) {
  book.add("background_option.png", 860, 400, [](Canvas& c) {
    widgets::panel(c, 0, 20, 860, 380, Color::hex(0x1e88e5), "PAUSED");
    c.roundRect(130, 126, 330, 156, 26);
    c.fillFlat(Color::hex(0x1e88e5, 0.14));
    const Color words = Color::hex(0x5d4037);
    c.text("SOUND", 219, 240, 28, words, ink::cream(), 0);
    c.text("MUSIC", 370, 240, 28, words, ink::cream(), 0);
  });
}

void addPopups(PictureBook& book) {
  book.add("background_status.png", 520, 78, [](Canvas& c) {
    c.roundRect(4, 6, 512, 66, 33);
    c.fillToon(Color::hex(0x5d4037, 0.92), 4, 0.25);
    c.roundRect(16, 16, 488, 44, 22);
    c.fillFlat(Color::hex(0x3e2723, 0.55));
  });
  // Tall enough that the item name (210 points up) clears the prices under the item row
  // (130 points below the top), wide enough for the row of five items 125 points apart.
  book.add("background_item_shop_popup.png", 700, 460, [](Canvas& c) {
    // The scenes write on their popups in white and light grey.
    widgets::panel(c, 0, 20, 700, 440, Color::hex(0xfb8c00), "POWER UPS", widgets::Well::Dark);
  });
  addUpgradePopup(book);
  addOptionPopup(book);
  // The game over scene writes its titles from 160 points in and its values up to 160 points
  // from the right, the two-line title centred 10 points above the middle: at this size each
  // value sits level with its title and none runs into another.
  book.add("background_game_over.png", 700, 400, [](Canvas& c) {
    widgets::panel(c, 0, 20, 700, 380, Color::hex(0x3949ab), "GAME OVER", widgets::Well::Dark);
  });
  book.add("light_effect_01.png", 160, 160,
           [](Canvas& c) { c.glow(80, 80, 80, Color::hex(0xfff59d, 0.95)); });
  book.add("light_effect_02.png", 160, 160, [](Canvas& c) {
    for (int i = 0; i < 12; ++i) {
      double a = i * M_PI / 6;
      c.polygon({{80, 80},
                 {80 + 80 * std::cos(a - 0.12), 80 + 80 * std::sin(a - 0.12)},
                 {80 + 80 * std::cos(a + 0.12), 80 + 80 * std::sin(a + 0.12)}});
      c.fillRadial(Color::hex(0xffffff, 0.7), Color::hex(0xffffff, 0), 80, 80, 80);
    }
  });
}

void addLoading(PictureBook& book) {
  book.add("loading_logo.png", 640, 380, [](Canvas& c) {
    c.glow(320, 170, 300, ink::white().withAlpha(0.25));
    drawTitle(c, 320, 170, 110);
  });
  for (int full = 0; full < 2; ++full) {
    book.add(full ? "loading_bar_02.png" : "loading_bar_01.png", 460, 44, [=](Canvas& c) {
      c.roundRect(3, 3, 454, 38, 19);
      if (full) {
        c.fillToon(Color::hex(0xffca28), 3, 0.45);
        for (int x = 20; x < 440; x += 36) {
          c.polygon({{x * 1.0, 40}, {x + 14.0, 40}, {x + 28.0, 4}, {x + 14.0, 4}});
          c.fillFlat(ink::white().withAlpha(0.25));
        }
      } else {
        c.fillToon(Color::hex(0x4e342e), 3, 0.1);
      }
    });
  }
  book.add("splash_screen.png", kScreenW, kScreenH, [](Canvas& c) {
    widgets::screenBackdrop(c, Color::hex(0x29b6f6), Color::hex(0xe1f5fe), 71);
    sunburst(c, kScreenW / 2, 330, ink::white().withAlpha(0.14), 18);
    hills(c, 600, 36, Color::hex(0x66bb6a), 0.7);
    hills(c, 680, 28, Color::hex(0x388e3c), 2.1);
    drawBeastParade(c, 120, 700, 1.3, true);
    drawTitle(c, kScreenW / 2, 320, 150);
    c.text("a friendly beast game", kScreenW / 2, 470, 40, ink::white(), Color::hex(0x01579b), 6);
  });
}

// The ten achievements' medals, grey and dimmed until reached, gold once complete.
void addAchievementIcons(PictureBook& book) {
  const Symbol symbols[10] = {Symbol::Boot,   Symbol::Soul, Symbol::Star,  Symbol::Wave,
                              Symbol::Paw,    Symbol::Gem,  Symbol::Clock, Symbol::Heart,
                              Symbol::Shield, Symbol::Crown};
  const uint32_t colours[10] = {0x8d6e63, 0x4fc3f7, 0xffca28, 0x29b6f6, 0xa1887f,
                                0xba68c8, 0xffb74d, 0xf06292, 0x64b5f6, 0xffd54f};
  for (int i = 0; i < 10; ++i) {
    char stem[32];
    std::snprintf(stem, sizeof stem, "achievement_%02d_icon", i + 1);
    for (int done = 0; done < 2; ++done) {
      std::string name = std::string(stem) + (done ? "_complete.png" : ".png");
      book.add(name, 124, 124, [=](Canvas& c) {
        Color ring = done ? Color::hex(0xffc107) : Color::hex(0x90a4ae);
        c.circle(62, 62, 56);
        c.fillToon(ring, 5, 0.4);
        c.circle(62, 62, 44);
        c.fillToon(done ? Color::hex(colours[i]).lighter(0.3) : Color::hex(0xcfd8dc), 3, 0.3);
        drawSymbol(c, symbols[i], 62, 62, 32);
        if (!done) {
          c.circle(62, 62, 44);
          c.fillFlat(Color::hex(0x607d8b, 0.35));
        }
      });
    }
  }
}

void addAchievementParts(PictureBook& book) {
  addAchievementIcons(book);
  book.add("achievement_icon_shadow.png", 140, 140,
           [](Canvas& c) { c.glow(70, 74, 70, Color::hex(0x000000, 0.4)); });
  book.add("achievement_line.png", 840, 8, [](Canvas& c) {
    c.roundRect(0, 1, 840, 6, 3);
    c.fillFlat(Color::hex(0x80cbc4, 0.35));
  });
  book.add("achievement_icon_complete_all.png", 124, 124, [](Canvas& c) {
    c.glow(62, 62, 62, Color::hex(0xfff176, 0.9));
    drawSymbol(c, Symbol::Trophy, 62, 62, 52);
  });
  book.add("achievement_complete.png", 56, 56,
           [](Canvas& c) { drawSymbol(c, Symbol::Soul, 28, 28, 26); });
  book.add("achievement_incomplete.png", 56, 56, [](Canvas& c) {
    drawSymbol(c, Symbol::Soul, 28, 28, 26);
    c.circle(28, 28, 26);
    c.fillFlat(Color::hex(0x546e7a, 0.45));
  });
  book.add("background_scroll_bar_01.png", 610, 18, [](Canvas& c) {
    c.roundRect(2, 2, 606, 14, 7);
    c.fillToon(Color::hex(0x80cbc4, 0.35), 2, 0.1);
  });
  book.add("background_scroll_bar_02.png", 60, 26, [](Canvas& c) {
    c.roundRect(2, 2, 56, 22, 11);
    c.fillToon(Color::hex(0xffca28), 3, 0.4);
  });
  book.add("foreground_achievement_scene_top.png", kScreenW, 130, [](Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, kScreenW, 104);
    c.fillVertical(Color::hex(0x00796b), Color::hex(0x00897b), 0, 104);
    for (int x = 0; x < kScreenW; x += 60) {
      c.circle(x + 30, 104, 26);
      c.fillFlat(Color::hex(0x00897b));
    }
    // Left of the middle, so the soul counter at the top right leaves it whole on a 4:3 screen.
    c.text("ACHIEVEMENTS", (kScreenW - 1024) / 2 + 310, 58, 52, ink::white(), Color::hex(0x004d40),
           8);
  });
  book.add("foreground_achievement_scene.png", kScreenW, 90, [](Canvas& c) {
    for (int x = 0; x < kScreenW; x += 60) {
      c.circle(x + 30, 26, 26);
      c.fillFlat(Color::hex(0x00897b));
    }
    cairo_rectangle(c.cr(), 0, 26, kScreenW, 64);
    c.fillVertical(Color::hex(0x00897b), Color::hex(0x00695c), 26, 90);
  });
}

void addBeastSymbols(PictureBook& book) {
  book.add("beast_symble_01.png", 360, 140, [](Canvas& c) {
    c.ellipse(180, 90, 170, 44);
    c.fillToon(Color::hex(0x8d6e63), 5, 0.3);
    c.ellipse(180, 70, 150, 34);
    c.fillToon(Color::hex(0xbcaaa4), 4, 0.4);
  });
  book.add("beast_symble_02.png", 360, 140, [](Canvas& c) {
    c.ellipse(180, 70, 130, 26);
    c.fillRadial(Color::hex(0xfff176, 0.8), Color::hex(0xfff176, 0), 180, 70, 130);
  });
}

void addRunPictures(PictureBook& book) {
  const char* dirs[] = {"up", "down", "right"};
  for (int d = 0; d < 3; ++d) {
    book.add(std::string("tut_swipe_") + dirs[d] + ".png", 240, 240, [=](Canvas& c) {
      c.circle(120, 120, 112);
      c.fillFlat(Color::hex(0x000000, 0.35));
      c.save();
      c.translate(120, 120);
      c.rotate(d == 0 ? -90 : d == 1 ? 90 : 0);
      drawSymbol(c, Symbol::ArrowRight, 10, 0, 84);
      c.restore();
      c.ellipse(d == 2 ? 80 : 150, d == 2 ? 170 : 150, 26, 32);
      c.fillToon(Color::hex(0xffe0b2), 4, 0.3);
    });
  }
  // The sign hangs below the status bar (78 high at the top of the screen), which the gate
  // passes under on its way across.
  book.add("gate.png", 320, 768, [](Canvas& c) {
    for (int side = 0; side < 2; ++side) {
      double x = side ? 240 : 20;
      c.roundRect(x, 180, 60, 588, 20);
      c.fillToon(Color::hex(0x8d6e63), 5, 0.25);
      for (double y = 220; y < 760; y += 90) {
        c.roundRect(x - 6, y, 72, 24, 10);
        c.fillToon(Color::hex(0x6d4c41), 3, 0.2);
      }
    }
    c.roundRect(0, 100, 320, 110, 40);
    c.fillToon(Color::hex(0x6d4c41), 5, 0.25);
    c.text("GO!", 160, 155, 64, Color::hex(0xffeb3b), Color::hex(0x3e2723), 8);
    c.roundRect(80, 210, 160, 558, 30);
    c.fillRadial(Color::hex(0xfff9c4, 0.55), Color::hex(0xfff9c4, 0.0), 160, 480, 300);
  });
  // Small enough to sit inside the right end of the status bar (78 high), beside the souls.
  constexpr double kGift = 72, kGiftScale = kGift / 100;
  for (int open = 0; open < 2; ++open) {
    book.add(open ? "gift-2.png" : "gift-1.png", kGift, kGift, [=](Canvas& c) {
      c.scale(kGiftScale, kGiftScale);
      if (open)
        c.glow(50, 44, 50, Color::hex(0xfff59d, 0.9));
      c.roundRect(16, 46, 68, 48, 8);
      c.fillToon(Color::hex(0xe53935), 4, 0.3);
      c.roundRect(44, 46, 12, 48, 2);
      c.fillFlat(Color::hex(0xffeb3b));
      double lift = open ? -12 : 0;
      c.save();
      c.translate(50, 40 + lift);
      c.rotate(open ? -12 : 0);
      c.roundRect(-40, -8, 80, 20, 6);
      c.fillToon(Color::hex(0xef5350), 4, 0.3);
      c.ellipse(-12, -14, 14, 9);
      c.fillToon(Color::hex(0xffeb3b), 3, 0.3);
      c.ellipse(12, -14, 14, 9);
      c.fillToon(Color::hex(0xffeb3b), 3, 0.3);
      c.restore();
    });
  }
}
}  // namespace

void drawTitle(Canvas& c, double cx, double cy, double size) {
  c.text("KOVA", cx, cy - size * 0.5, size, Color::hex(0xffca28), Color::hex(0x3e2723),
         size * 0.14);
  c.text("RUNNING", cx, cy + size * 0.45, size * 0.72, Color::hex(0x66bb6a), Color::hex(0x1b5e20),
         size * 0.11);
}

void addMenuPictures(PictureBook& book) {
  addSceneBackgrounds(book);
  addPopups(book);
  addLoading(book);
  addAchievementParts(book);
  addBeastSymbols(book);
  addRunPictures(book);
}

}  // namespace assetgen
