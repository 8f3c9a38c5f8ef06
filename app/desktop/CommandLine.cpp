/*
 * Turns the words of the command line into LaunchOptions in two passes over one table of options.
 * The first finds each word's row and lets the row's reader check and store the value; the second
 * looks at all the options given and refuses those that the launch would ignore. Since the second
 * pass waits for the whole list, the order of the options does not matter to it. The readers write
 * straight into the caller's options, so a refused command line can leave them partly filled. The
 * usage text walks the same table.
 */
#include "desktop/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/base/Log.h"
#include "scene/SceneTable.h"

namespace {

// Whole decimal numbers only: "12", not "12x", "-3" or "".
bool parseCount(const std::string& text, unsigned long long maximum, unsigned long long& value) {
  // The largest number of 19 digits, 9999999999999999999, is below 2^64, so no text that passes
  // can overflow the conversion. Leading zeros count towards the 19.
  if (text.empty() || text.size() > 19) {
    return false;
  }
  // The digits are checked here because strtoull would take more: it skips leading spaces, accepts
  // a sign (turning "-3" into a huge number) and stops quietly at the "x" of "12x".
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  // strtoull sets errno on an overflow but never clears it, so an older error would otherwise look
  // like one of this call. The value is written even when it is above the maximum; callers may use
  // it only after true.
  errno = 0;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return errno == 0 && value <= maximum;
}

// Splits at the first "x": "1366x768" gives 1366 and 768, while "1x2x3" leaves "2x3" for the
// height, which parseCount refuses. A missing side is an empty text and is refused too. The
// options are touched only after both sides have passed.
bool parseWindowSize(const std::string& text, LaunchOptions& options) {
  const size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  unsigned long long width = 0;
  unsigned long long height = 0;
  const unsigned long long kLargest = 16384;
  if (!parseCount(text.substr(0, x), kLargest, width) ||
      !parseCount(text.substr(x + 1), kLargest, height) || width == 0 || height == 0) {
    return false;
  }
  options.windowWidth = static_cast<int>(width);
  options.windowHeight = static_cast<int>(height);
  options.windowGiven = true;
  return true;
}

// The scenes are named by their rows of the scene table.
bool parseStartScene(const std::string& text, LaunchOptions& options, std::string& error) {
  // The lookup and the names in the message both come from the scene table, so a new row is
  // accepted and listed without a change here. The help text of --scene spells its names out by
  // hand and must be kept in step.
  if (const SceneRow* row = SceneTable::findByName(text)) {
    options.startTarget = row->target;
    return true;
  }
  std::string names;
  for (const SceneRow& row : SceneTable::rows()) {
    names += (names.empty() ? "" : ", ") + row.name;
  }
  error = "--scene wants one of " + names + ", not \"" + text + "\"";
  return false;
}

// What a launch does; an option that acts in none of the modes of a launch
// would be silently ignored, so it is refused instead.
enum Mode : unsigned {
  // Each mode is one bit, so a row can name several with | and checkModes can test them with a
  // single &.
  kPlay = 1u,
  kSimulate = 2u,
  kPrintSave = 4u,
  kEveryMode = kPlay | kSimulate | kPrintSave,
};

using Reader = bool (*)(const std::string& value, LaunchOptions& options, std::string& error);

// One row of the table. It drives reading, the check of modes and the help text together, so these
// cannot disagree about which options there are.
struct Option {
  const char* name;
  // What follows the option on the command line; null for a switch.
  const char* value;
  // The modes the option acts in.
  unsigned modes;
  // The option acts only beside one of these (null: on its own).
  const char* const* needs;
  // What it does, in --help and the README.
  const char* help;
  // Stores the value in the options and returns true, or sets the error and returns false. A
  // switch gets an empty value.
  Reader read;
};

// Every value is refused with the same words: "OPTION wants WHAT, not "TEXT"".
bool refuse(std::string& error, const char* option, const char* wants, const std::string& text) {
  // Returns false so that a reader can end in "parse || refuse". For --seed with "x" the message
  // reads: --seed wants a whole number from 0 to 4294967295, not "x".
  error = std::string(option) + " wants " + wants + ", not \"" + text + "\"";
  return false;
}

// The field is a template argument, so each switch gets a plain function of its own that fits the
// Reader pointer. There is no way to switch a field off again from the command line.
template <bool LaunchOptions::*Field>
bool setSwitch(const std::string&, LaunchOptions& options, std::string&) {
  options.*Field = true;
  return true;
}

// Takes the text as it stands; whether a file or folder of that name exists is not looked at here.
template <std::string LaunchOptions::*Field>
bool setText(const std::string& value, LaunchOptions& options, std::string&) {
  options.*Field = value;
  return true;
}

// The null at the end is needed: checkModes walks the list until it meets it.
const char* const kPilotDrivers[] = {"--simulate", "--autoplay", nullptr};

// The order of the rows is the order of --help. A row with a value name makes parse take the
// following word as its value. The lambdas must capture nothing, or they would not convert to the
// plain function pointer of Reader.
const Option kOptions[] = {
    {"--headless", nullptr, kPlay, nullptr,
     "run without a window and draw nothing; every frame is 0.01 s of game time, so the same "
     "options play the same game",
     setSwitch<&LaunchOptions::headless>},
    {"--window", "WxH", kPlay | kSimulate, nullptr,
     "screen size in pixels (default 1366x768, or the size the window last had); with --simulate "
     "the runs' screen: its visible width is part of the run, so it changes the outcome",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       return parseWindowSize(text, o) ||
              refuse(error, "--window", "WIDTHxHEIGHT in pixels, such as 1366x768", text);
     }},
    {"--frames", "N", kPlay, nullptr, "quit after N frames",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       // The count goes into a local first, so a refused value leaves the option's field as it
       // was. The readers of the other numbers do the same.
       unsigned long long frames = 0;
       if (!parseCount(text, 1ull << 40, frames) || frames == 0) {
         return refuse(error, "--frames", "a whole number above 0", text);
       }
       o.frames = frames;
       return true;
     }},
    {"--resources", "DIR", kPlay | kSimulate, nullptr,
     "the game's Resources folder (default: Resources beside the program)",
     setText<&LaunchOptions::resourcesDir>},
    {"--save-dir", "DIR", kEveryMode, nullptr,
     "where the save lives (default: $XDG_DATA_HOME/kova-running, or ~/.local/share/kova-running "
     "when XDG_DATA_HOME is not set)",
     setText<&LaunchOptions::saveDir>},
    {"--trace-events", nullptr, kPlay, nullptr,
     "print \"event <code>\" for every event handled or fired, with the number it carries when "
     "there is one (\"event 400 1\")",
     setSwitch<&LaunchOptions::traceEvents>},
    {"--trace-audio", nullptr, kPlay, nullptr,
     "print every sound command: \"music play FILE loop\", \"effect play FILE -> ID\", \"effect "
     "stop ID\", ...",
     setSwitch<&LaunchOptions::traceAudio>},
    {"--scene", "NAME", kPlay, nullptr,
     "start at the loading scene of menu, shop, beasts, achievements, run (a new run), game-over "
     "or settings "
     "instead of the splash",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       return parseStartScene(text, o, error);
     }},
    {"--input", "FILE", kPlay, nullptr, "play the input script FILE (see the README)",
     setText<&LaunchOptions::inputPath>},
    {"--record", "FILE", kPlay, nullptr, "write the player's input to FILE as an input script",
     setText<&LaunchOptions::recordPath>},
    {"--mute", nullptr, kPlay, nullptr, "play without sound (no audio device is opened)",
     setSwitch<&LaunchOptions::mute>},
    {"--log-level", "L", kEveryMode, nullptr,
     "print log lines up to L: error, warning, info (the default) or debug (adds a run's progress "
     "and what the sound library says)",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       return engine::logLevelFromName(text, o.logLevel) ||
              refuse(error, "--log-level", "error, warning, info or debug", text);
     }},
    {"--screenshot", "PATH", kPlay, nullptr,
     "write the last frame drawn (with --frames N, the N-th) as a PNG",
     setText<&LaunchOptions::screenshotPath>},
    {"--print-save", nullptr, kPrintSave, nullptr,
     "print the saved progress (the player document, unscrambled) as JSON and quit",
     setSwitch<&LaunchOptions::printSave>},
    {"--simulate", "N", kSimulate, nullptr,
     "play N runs headless with the pilot on a fresh save (or the one --save-dir names), print "
     "each and a summary",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       unsigned long long runs = 0;
       if (!parseCount(text, 100000, runs) || runs == 0) {
         return refuse(error, "--simulate", "a number of runs from 1 to 100000", text);
       }
       o.simulateRuns = runs;
       return true;
     }},
    {"--seed", "S", kPlay | kSimulate, nullptr,
     "seed of every random draw (default: the clock; 1 for --simulate)",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       unsigned long long seed = 0;
       if (!parseCount(text, 0xffffffffull, seed)) {
         return refuse(error, "--seed", "a whole number from 0 to 4294967295", text);
       }
       o.seed = seed;
       // 0 is a valid seed, so the number alone cannot tell whether one was given; this flag does.
       o.seedGiven = true;
       return true;
     }},
    {"--reaction", "MS", kPlay | kSimulate, kPilotDrivers,
     "the pilot's reaction time in milliseconds (default 250), with --simulate or --autoplay",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       unsigned long long ms = 0;
       if (!parseCount(text, 10000, ms)) {
         return refuse(error, "--reaction", "milliseconds from 0 to 10000", text);
       }
       o.reactionMs = ms;
       return true;
     }},
    {"--autoplay", nullptr, kPlay, nullptr,
     "the pilot plays through the buttons and swipes a player uses: it starts runs, swipes, gives "
     "up and plays again; in a window it is drawn (attract mode), headless nothing is (a soak "
     "test)",
     setSwitch<&LaunchOptions::autoplay>},
    {"--stats", nullptr, kPlay, nullptr,
     "at quit, print frames, frame time (mean, p99, max in ms), texture bytes, live nodes and "
     "resident memory, now and at their peak, and the heap in use; the same line at each game over "
     "screen (\"run 3 over: ...\")",
     setSwitch<&LaunchOptions::stats>},
    {"--services", "MODE", kPlay | kSimulate, nullptr,
     "ads and game service: available, unavailable or failing",
     [](const std::string& text, LaunchOptions& o, std::string& error) {
       return parseServiceMode(text, o.services) ||
              refuse(error, "--services", "available, unavailable or failing", text);
     }},
    {"--help", nullptr, kEveryMode, nullptr, "list the options, the keys and the exit statuses",
     setSwitch<&LaunchOptions::help>},
};

// Names must match whole, so "--seed=5" is not found. "-h" leads to the row of --help, and later
// messages use that longer name.
const Option* findOption(const std::string& name) {
  const std::string wanted = name == "-h" ? "--help" : name;
  for (const Option& option : kOptions) {
    if (wanted == option.name) {
      return &option;
    }
  }
  return nullptr;
}

// Compares the text, not the pointers: equal literals in different places need not share an
// address.
bool given(const std::vector<const Option*>& options, const char* name) {
  return std::any_of(options.begin(), options.end(),
                     [name](const Option* option) { return std::string(option->name) == name; });
}

// One rule for every pair: an option that would act in none of this
// launch's modes is refused, naming the option that chose the mode.
bool checkModes(const std::vector<const Option*>& options, std::string& error) {
  // --print-save is asked first and wins when both are given. "--print-save --simulate 5" is then
  // a print launch, and the message is "--simulate does nothing with --print-save", whichever came
  // first.
  const char* modeOption = given(options, "--print-save") ? "--print-save"
                           : given(options, "--simulate") ? "--simulate"
                                                          : nullptr;
  const unsigned mode = modeOption == nullptr                       ? kPlay
                        : std::string(modeOption) == "--print-save" ? kPrintSave
                                                                    : kSimulate;
  for (const Option* option : options) {
    // modeOption is null only in a play launch, and the two rows that lack kPlay are the ones that
    // set it, so it is never null in this message. A new row without kPlay must choose a mode
    // above as well, or a null pointer would be added to the string.
    if ((option->modes & mode) == 0) {
      error = std::string(option->name) + " does nothing with " + modeOption;
      return false;
    }
    if (option->needs == nullptr) {
      continue;
    }
    // One of the needed options is enough. All their names are gathered even after one is met,
    // since the message lists them: "--reaction does nothing without --simulate or --autoplay".
    std::string names;
    bool met = false;
    for (const char* const* need = option->needs; *need != nullptr; ++need) {
      met = met || given(options, *need);
      names += std::string(names.empty() ? "" : " or ") + *need;
    }
    if (!met) {
      error = std::string(option->name) + " does nothing without " + names;
      return false;
    }
  }
  return true;
}

// `lead`, then the words of `text` from `column` on, wrapped to fit 80
// columns: "  --window WxH      screen size ...".
std::string wrap(const std::string& lead, const std::string& text, size_t column) {
  // Builds one line at a time and moves it to the result when the next word would pass the width.
  // The lead counts towards the width of the first line.
  const size_t kWidth = 80;
  std::string wrapped;
  std::string line = lead;
  bool lineHasWords = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    const std::string word = text.substr(start, end - start);
    // A line with no words yet is never broken, so a word too long for the width gets a line of
    // its own, running over, instead of an empty line before it.
    if (lineHasWords && line.size() + 1 + word.size() > kWidth) {
      wrapped += line + "\n";
      line.clear();
      lineHasWords = false;
    }
    // Three cases: between words goes one space; the first word of a line is pushed out to the
    // column; a lead that already reaches the column gets one space to keep it apart. "  --window
    // WxH" has 14 characters, so 6 spaces bring it to column 20. A continued line starts empty and
    // is indented by all 20. With column 0 and no lead nothing is added.
    if (lineHasWords) {
      line += " ";
    } else if (line.size() < column) {
      line += std::string(column - line.size(), ' ');
    } else if (!line.empty()) {
      line += " ";
    }
    line += word;
    lineHasWords = true;
    // Steps over the space. After the last word this passes the end of the text, which ends the
    // loop.
    start = end + 1;
  }
  return wrapped + line + "\n";
}

std::string describeAll() {
  std::string text;
  for (const Option& option : kOptions) {
    const std::string name =
        std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
    // The longest lead, "  --screenshot PATH", has 19 characters, so column 20 still leaves a
    // space after it. A longer name would push its first line out of line with the others.
    text += wrap(name, option.help, 20);
  }
  return text;
}

}  // namespace

// Stops at the first word it cannot accept, so only one error is reported. An option given twice
// is read twice, and the later value stands. --help does not end the reading early: the words
// after it must be valid too.
bool CommandLine::parse(const std::vector<std::string>& arguments, LaunchOptions& options,
                        std::string& error) {
  std::vector<const Option*> givenOptions;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const Option* option = findOption(arguments[i]);
    if (option == nullptr) {
      error = "unknown option \"" + arguments[i] + "\"";
      return false;
    }
    std::string value;
    if (option->value != nullptr) {
      if (i + 1 >= arguments.size()) {
        error = std::string(option->name) + " needs a value";
        return false;
      }
      // The next word is the value whatever it looks like: "--input --mute" names a file called
      // "--mute" and mutes nothing. The index moves on so that the loop does not read the value as
      // an option.
      value = arguments[++i];
    }
    if (!option->read(value, options, error)) {
      return false;
    }
    givenOptions.push_back(option);
  }
  // Runs last because an option may depend on one that comes after it, as in "--reaction 100
  // --autoplay".
  return checkModes(givenOptions, error);
}

// The table supplies the option list, but these paragraphs are written by hand and must follow
// changes to the keys or the exit statuses. Each is wrapped from column 0, after a blank line.
std::string CommandLine::usage() {
  const char* const paragraphs[] = {
      "Options that would do nothing beside another are refused: --print-save and "
      "--simulate take only the options that act in them.",
      "Keys (a game controller's in brackets): in a run the arrows or W A S D (the "
      "direction pad or the left stick) swipe; Esc or Backspace (B, Back) is the scene's "
      "back button, pauses and resumes a run, closes a popup, and on the main menu asks "
      "before quitting; P or Pause (Start) pauses and resumes; M mutes and unmutes; outside "
      "a run Tab and the arrows (the direction pad) move the highlight over the buttons, in "
      "a run only Tab does; Enter or Space (A) presses the highlighted button; the mouse "
      "wheel scrolls the list under the pointer; F11 or Alt+Enter switches fullscreen.",
      "Exit statuses: 0 the game ended normally; 1 it could not start, or --print-save "
      "found no save it can read; 2 refused before playing (a bad command line or folder, "
      "or no display: use --headless or name a driver in SDL_VIDEODRIVER); 3 the "
      "screenshot could not be written, or a save of --simulate failed.",
  };
  std::string text = "Usage: kova-running [options]\n" + describeAll();
  for (const char* paragraph : paragraphs) {
    text += "\n" + wrap("", paragraph, 0);
  }
  return text;
}
