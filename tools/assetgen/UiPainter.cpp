#include "UiPainter.h"

#include <cmath>
#include <string>

#include "Widgets.h"

namespace assetgen {

namespace {

// Indexed by the integer value of Press, so the order must follow that enum: 0 Normal, 1 Selected,
// 2 Disabled. Loops that run to 3 and cast p to Press rely on it.
const char* kPressNames[] = {"normal", "selected", "disable"};

// Adds the resting and pressed pictures of one pill: the stem button_quit gives
// button_quit_normal.png and button_quit_selected.png. With an empty label widgets::pillButton
// stops after the body, which leaves a blank pill.
void addPill(PictureBook& book, const std::string& stem, const std::string& label, double w,
             double h, uint32_t rgb) {
  for (int p = 0; p < 2; ++p) {
    Press press = p == 0 ? Press::Normal : Press::Selected;
    book.add(stem + "_" + kPressNames[p] + ".png", w, h,
             [=](Canvas& c) { widgets::pillButton(c, Color::hex(rgb), label, press); });
  }
}

// Takes both file names in full because they follow no single pattern: the pause button's resting
// picture has no _normal suffix.
void addRound(PictureBook& book, const std::string& normal, const std::string& selected,
              double size, uint32_t rgb, Symbol symbol) {
  book.add(normal, size, size,
           [=](Canvas& c) { widgets::roundButton(c, Color::hex(rgb), symbol, Press::Normal); });
  book.add(selected, size, size,
           [=](Canvas& c) { widgets::roundButton(c, Color::hex(rgb), symbol, Press::Selected); });
}

// The main menu stacks its five buttons from the play button down, each centre one button
// height below the last and 40 points more under play, from half the screen height plus 100.
// At these heights the column ends 156 points above the bottom of the 768 point screen.
// The game over scene sets try again at 130 points under the middle, the menu button 30
// points under it and the upgrade button one menu button height lower: the upgrade button is
// no taller than the menu button, so that it keeps clear of it, and the three end 30 points
// above the bottom. All are one family: a pictogram in a disc at the left, the word beside it.
void addColumnButtons(PictureBook& book) {
  struct Entry {
    const char* normal;
    const char* selected;
    const char* label;
    uint32_t rgb;
    Symbol symbol;
    // Canvas height, on which the column's spacing depends. With play centred at 384 + 100 = 484,
    // the next centre is 484 - 64 - 40 = 380, then 316, 252 and 188, and the last button ends at
    // 188 - 32 = 156.
    double height;
  };
  const Entry entries[] = {
      {"button_play_normal.png", "button_play_selected.png", "PLAY", 0x43a047, Symbol::Play, 112},
      {"button_upgrade_normal.png", "button_upgrade_selected.png", "UPGRADE", 0xfb8c00,
       Symbol::Star, 64},
      {"button_beast_normal.png", "button_beast_selected.png", "BEASTS", 0x8e24aa, Symbol::Paw, 64},
      {"button_achivement_normal.png", "button_achivement_selected.png", "ACHIEVEMENTS", 0xfdb300,
       Symbol::Trophy, 64},
      {"button-leaderboard-normal.png", "button-leaderboard-selected.png", "LEADERBOARD", 0x26a69a,
       Symbol::Crown, 64},
      {"button_try_again_normal.png", "button_try_again_selected.png", "TRY AGAIN", 0x43a047,
       Symbol::Play, 90},
      {"button_menu_normal.png", "button_menu_selected.png", "MENU", 0x1e88e5, Symbol::ArrowLeft,
       72},
  };
  for (const Entry& e : entries) {
    for (Press press : {Press::Normal, Press::Selected}) {
      // The capture copies the whole entry although e is a reference, so the painter does not
      // depend on the local array.
      book.add(press == Press::Normal ? e.normal : e.selected, 380, e.height, [=](Canvas& c) {
        widgets::symbolPillButton(c, Color::hex(e.rgb), e.label, e.symbol, press, 4);
      });
    }
  }
}

void addMenuButtons(PictureBook& book) {
  addColumnButtons(book);
  addPill(book, "button_resume", "RESUME", 250, 80, 0x43a047);
  addPill(book, "button_restart", "RESTART", 250, 80, 0xfb8c00);
  addPill(book, "button_quit", "QUIT", 250, 80, 0xe53935);
  addPill(book, "button_buy", "BUY", 200, 76, 0xfb8c00);
  addPill(book, "button_cost", "", 190, 70, 0x43a047);
  addPill(book, "button_beast_scene", "", 250, 84, 0xfb8c00);
  addPill(book, "button_revival", "", 300, 130, 0x00796b);
  book.add("button_start_game_scene.png", 250, 96, [](Canvas& c) {
    widgets::pillButton(c, Color::hex(0xe53935), "START!", Press::Normal);
  });
  book.add("button_revival_highlight.png", 280, 64, [](Canvas& c) {
    c.ellipse(140, 32, 136, 28);
    // The gradient is round and has the ellipse's long radius, 136, so it fades out fully only at
    // the left and right tips; the top and bottom edges, 28 from the centre, stay strongly
    // coloured.
    c.fillRadial(Color::hex(0xfff59d, 0.95), Color::hex(0xfff59d, 0), 140, 32, 136);
  });
  addRound(book, "button_back_normal.png", "button_back_selected.png", 92, 0xef6c00,
           Symbol::ArrowLeft);
  addRound(book, "button_pause.png", "button_pause_selected.png", 84, 0x1e88e5, Symbol::Pause);
}

// A sub-item 0 (normal) toggle shows its sound switched off, sub-item 1 (selected) switched on.
void addSoundToggles(PictureBook& book) {
  // Both pictures pass Press::Normal because they stand for off and on, not for a finger down. The
  // last argument is !on, so the off picture gets the red stroke.
  for (int on = 0; on < 2; ++on) {
    const char* state = on ? "selected" : "normal";
    book.add(std::string("button_toggle_music_") + state + ".png", 92, 92, [=](Canvas& c) {
      widgets::roundButton(c, Color::hex(on ? 0x7e57c2 : 0x9e9e9e), Symbol::Note, Press::Normal,
                           !on);
    });
    book.add(std::string("button_toggle_soundfx_") + state + ".png", 92, 92, [=](Canvas& c) {
      widgets::roundButton(c, Color::hex(on ? 0x7e57c2 : 0x9e9e9e), Symbol::Speaker, Press::Normal,
                           !on);
    });
  }
  for (int on = 0; on < 2; ++on) {
    book.add(on ? "button_toggle_on.png" : "button_toggle_off.png", 124, 60, [=](Canvas& c) {
      Color track = Color::hex(on ? 0x43a047 : 0x9e9e9e);
      c.roundRect(4, 6, 116, 48, 24);
      c.fillToon(track, 4, 0.2);
      // The word takes the side the knob leaves free: on has the knob at 92 and the word at 44,
      // off has them at 32 and 80.
      c.text(on ? "ON" : "OFF", on ? 44 : 80, 30, 22, ink::white(), track.darker(0.5), 3);
      c.circle(on ? 92 : 32, 30, 22);
      c.fillToon(ink::white(), 4, 0);
    });
  }
}

// The settings: the gear that leads there, the volume sliders with their - and + buttons, and
// the pill that shows the window's size (its words are drawn by the game).
void addSettingsPictures(PictureBook& book) {
  addRound(book, "button_settings_normal.png", "button_settings_selected.png", 92, 0x546e7a,
           Symbol::Gear);
  addPill(book, "button_settings_wide", "SETTINGS", 250, 64, 0x546e7a);
  addPill(book, "button_minus", "-", 64, 56, 0x1e88e5);
  addPill(book, "button_plus", "+", 64, 56, 0x1e88e5);
  addPill(book, "button_window_size", "", 230, 64, 0x00897b);
  book.add("slider_track.png", 160, 20, [](Canvas& c) {
    c.roundRect(2, 3, 156, 14, 7);
    c.fillToon(Color::hex(0x37474f), 2, 0.1);
  });
  // Stretched to the value, so its ends stay square.
  book.add("slider_progress.png", 160, 20, [](Canvas& c) {
    c.roundRect(0, 5, 160, 10, 2);
    c.fillFlat(Color::hex(0x66bb6a));
  });
  book.add("slider_thumb.png", 40, 40, [](Canvas& c) {
    c.circle(20, 20, 16);
    c.fillToon(ink::white(), 3, 0.2);
  });
}

void addItemButtons(PictureBook& book, const std::vector<ItemArt>& items) {
  for (const ItemArt& item : items) {
    const Color colour = item.colour;
    const Symbol symbol = item.symbol;
    for (int p = 0; p < 3; ++p) {
      std::string name = "button_" + item.code + "_toggle_" + kPressNames[p] + ".png";
      book.add(name, 124, 124, [=](Canvas& c) {
        Press press = static_cast<Press>(p);
        Color ring = widgets::pressed(colour, press);
        c.roundRect(4, 6, 116, 116, 30);
        c.fillFlat(ring.darker(0.45));
        c.roundRect(4, 2 + (p == 1 ? 3 : 0), 116, 114, 30);
        c.fillToon(p == 1 ? Color::hex(0xfff59d) : ink::cream(), 4, 0.2);
        c.roundRect(14, 12 + (p == 1 ? 3 : 0), 96, 94, 22);
        c.fillToon(ring, 3, 0.35);
        drawSymbol(c, symbol, 62, 60 + (p == 1 ? 3 : 0), 36);
        if (p == 2) {
          c.roundRect(14, 12, 96, 94, 22);
          c.fillFlat(Color::hex(0x616161, 0.45));
        }
      });
    }
    book.add("icon_" + item.code + ".png", 72, 72, [=](Canvas& c) {
      c.circle(36, 36, 32);
      c.fillToon(colour, 4, 0.35);
      drawSymbol(c, symbol, 36, 36, 22);
    });
  }
}

void addBadges(PictureBook& book) {
  book.add("icon_soul.png", 52, 52, [](Canvas& c) { drawSymbol(c, Symbol::Soul, 26, 26, 25); });
  book.add("icon_unlimited.png", 48, 30,
           [](Canvas& c) { drawSymbol(c, Symbol::Infinity, 24, 15, 20); });
  for (int i = 1; i <= 2; ++i) {
    book.add("icon_new_0" + std::to_string(i) + ".png", 70, 44, [=](Canvas& c) {
      Color base = Color::hex(i == 1 ? 0xe53935 : 0xffb300);
      c.roundRect(3, 3, 64, 38, 19);
      c.fillToon(base, 3, 0.3);
      c.text("NEW", 35, 22, 24, ink::white(), base.darker(0.55), 4);
    });
  }
  book.add("icon_warning_01.png", 132, 120,
           [](Canvas& c) { drawSymbol(c, Symbol::Warning, 66, 62, 56); });
  book.add("icon_warning_02.png", 132, 120, [](Canvas& c) {
    // The glow lies behind the symbol and the red tint over it. The symbol sits where the first
    // picture has it, so it does not jump if the two are swapped.
    c.glow(66, 62, 64, Color::hex(0xff5252, 0.85));
    drawSymbol(c, Symbol::Warning, 66, 62, 56);
    c.smoothPolygon({{66, 6}, {124, 112}, {8, 112}});
    c.fillFlat(Color::hex(0xff1744, 0.35));
  });
  // The game over panel pins this mark by its size near its top right corner: small enough
  // to keep clear of the panel's title and of the longest run's line under it.
  book.add("best_score.png", 96, 56, [](Canvas& c) {
    c.roundRect(4, 14, 84, 38, 19);
    c.fillToon(Color::hex(0xe53935), 3, 0.3);
    c.text("BEST!", 46, 33, 24, ink::white(), Color::hex(0x7f0000), 4);
    c.star(80, 16, 14, 6, 5);
    c.fillToon(Color::hex(0xffd54f), 3, 0.5);
  });
  book.add("new_map.png", 460, 110, [](Canvas& c) {
    // The tails are painted first and reach in to 60 and 400, so the banner from 40 to 420 hides
    // their inner ends.
    c.polygon({{10, 30}, {60, 30}, {60, 96}, {10, 96}, {30, 63}});
    c.fillToon(Color::hex(0xc62828), 4);
    c.polygon({{450, 30}, {400, 30}, {400, 96}, {450, 96}, {430, 63}});
    c.fillToon(Color::hex(0xc62828), 4);
    c.roundRect(40, 10, 380, 80, 20);
    c.fillToon(Color::hex(0xef5350), 5, 0.3);
    c.text("NEW RECORD!", 230, 50, 46, Color::hex(0xfff176), Color::hex(0x7f0000), 7);
  });
}

void addArrowsAndLocks(PictureBook& book) {
  for (int p = 0; p < 3; ++p) {
    book.add(std::string("button_arrow_") + kPressNames[p] + ".png", 84, 104, [=](Canvas& c) {
      Color base = widgets::pressed(Color::hex(0xfb8c00), static_cast<Press>(p));
      double sink = p == 1 ? 3 : 0;
      c.smoothPolygon({{66, 10 + sink},
                       {74, 16 + sink},
                       {74, 88 + sink},
                       {66, 94 + sink},
                       {12, 58 + sink},
                       {12, 46 + sink}});
      c.fillToon(base, 5, 0.35);
    });
  }
  for (int s = 0; s < 2; ++s) {
    book.add(s ? "beast_icon_lock_selected.png" : "beast_icon_lock.png", 124, 124, [=](Canvas& c) {
      c.circle(62, 62, 56);
      // The selected disc is lighter, not darker, which is why it does not go through
      // widgets::pressed.
      c.fillToon(Color::hex(s ? 0x78909c : 0x546e7a), 5, 0.3);
      drawSymbol(c, Symbol::Lock, 62, 60, 40);
    });
  }
  book.add("beast_shadow.png", 144, 138, [](Canvas& c) {
    c.circle(72, 69, 64);
    // Both stops share one colour and differ in alpha, so the shadow thins out without changing
    // hue.
    c.fillRadial(Color::hex(0x1a0d2e, 0.55), Color::hex(0x1a0d2e, 0.0), 72, 69, 66);
  });
}

}  // namespace

void addUiPictures(PictureBook& book, const std::vector<ItemArt>& items) {
  addMenuButtons(book);
  addSoundToggles(book);
  addSettingsPictures(book);
  addItemButtons(book, items);
  addBadges(book);
  addArrowsAndLocks(book);
}

}  // namespace assetgen
