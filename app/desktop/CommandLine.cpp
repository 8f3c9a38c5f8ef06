/*
 * Turns the argument list into LaunchOptions. parse walks the arguments once, takes a value from
 * the following argument where an option needs one and leaves numbers, sizes and scene names to
 * the helpers above it, which write to the options only after their check has passed. The first
 * problem ends the reading with a message in error; options read before it stay set, so the result
 * is to be used only when parse returns true. Rules about options that exclude or need each other
 * are checked last, when the whole list is known.
 */
#include "desktop/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "engine/base/Log.h"
#include "scene/LoadingTarget.h"

namespace {

// Whole decimal numbers only: "12", not "12x", "-3" or "".
bool parseCount(const std::string& text, unsigned long long maximum, unsigned long long& value) {
  // Nineteen digits are at most 9999999999999999999, which still fits in 64 bits (the largest
  // value is 18446744073709551615), so the conversion below cannot overflow. Leading zeros count
  // towards the nineteen.
  if (text.empty() || text.size() > 19) {
    return false;
  }
  // strtoull alone would skip leading blanks, stop quietly at the x of "12x" and turn "-3" into a
  // huge positive number, so each character is checked first.
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  // strtoull sets errno on failure but does not clear it on success; an older error would
  // otherwise be taken for this call's.
  errno = 0;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return errno == 0 && value <= maximum;
}

bool parseWindowSize(const std::string& text, LaunchOptions& options) {
  // Split at the first x: "1366x768" gives 1366 and 768. In "800x600x2" the second part is
  // "600x2", which parseCount refuses, and "800x" leaves an empty height, refused as well.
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
  return true;
}

// --simulate N (1 to 100000 runs), --seed S, --reaction MS (up to 10 s).
bool parseSimulationValue(const std::string& option, const std::string& text,
                          LaunchOptions& options, std::string& error) {
  unsigned long long number = 0;
  if (option == "--simulate") {
    if (!parseCount(text, 100000, number) || number == 0) {
      error = "--simulate wants a number of runs from 1 to 100000, not \"" + text + "\"";
      return false;
    }
    options.simulateRuns = number;
  } else if (option == "--seed") {
    // The limit is the largest 32-bit number, 4294967295. Zero is a valid seed, so seedGiven is
    // what tells "--seed 0" from no seed at all.
    if (!parseCount(text, 0xffffffffull, number)) {
      error = "--seed wants a whole number from 0 to 4294967295, not \"" + text + "\"";
      return false;
    }
    options.seed = number;
    options.seedGiven = true;
  } else {
    // Reached for --reaction only, as parse sends just three options here; a fourth would need its
    // own branch or be read as a reaction time.
    if (!parseCount(text, 10000, number)) {
      error = "--reaction wants milliseconds from 0 to 10000, not \"" + text + "\"";
      return false;
    }
    options.reactionMs = number;
  }
  return true;
}

// The names --scene accepts. The error message lists them from this table, while the list in usage
// is written by hand.
const struct {
  const char* name;
  int target;
} kStartScenes[] = {
    {"menu", LoadingTarget::MainMenu}, {"shop", LoadingTarget::Shop},
    {"beasts", LoadingTarget::Beasts}, {"achievements", LoadingTarget::Achievements},
    {"run", LoadingTarget::Run},       {"game-over", LoadingTarget::GameOver}};

bool parseStartScene(const std::string& text, LaunchOptions& options, std::string& error) {
  std::string names;
  for (const auto& scene : kStartScenes) {
    if (text == scene.name) {
      options.startTarget = scene.target;
      return true;
    }
    // Collects the names passed over on the way, so that when no entry matches the message can
    // list the whole table.
    names += std::string(names.empty() ? "" : ", ") + scene.name;
  }
  error = "--scene wants one of " + names + ", not \"" + text + "\"";
  return false;
}

// Options that would be silently ignored beside another one.
const struct {
  const char* option;
  // Places a row does not fill are null, and checkCombinations skips them. The longest row uses 14
  // of the 16; one with more than 16 would not compile.
  const char* others[16];
} kIgnoredBeside[] = {
    {"--simulate", {"--frames", "--screenshot", "--scene", "--input", "--record"}},
    {"--print-save",
     {"--headless", "--window", "--frames", "--resources", "--screenshot", "--simulate",
      "--reaction", "--services", "--mute", "--trace-events", "--trace-audio", "--scene", "--input",
      "--record"}},
};

bool given(const std::vector<std::string>& options, const std::string& option) {
  return std::find(options.begin(), options.end(), option) != options.end();
}

// Looks only at which options were given, not at their order: "--frames 10 --simulate 5" and the
// reverse both end in "--frames does nothing with --simulate".
bool checkCombinations(const std::vector<std::string>& options, std::string& error) {
  for (const auto& rule : kIgnoredBeside) {
    if (!given(options, rule.option)) {
      continue;
    }
    for (const char* other : rule.others) {
      if (other != nullptr && given(options, other)) {
        error = std::string(other) + " does nothing with " + rule.option;
        return false;
      }
    }
  }
  if (given(options, "--reaction") && !given(options, "--simulate") &&
      !given(options, "--autoplay")) {
    error = "--reaction is the pilot's: give it with --simulate or --autoplay";
    return false;
  }
  return true;
}

}  // namespace

bool CommandLine::parse(const std::vector<std::string>& arguments, LaunchOptions& options,
                        std::string& error) {
  std::vector<std::string> givenOptions;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Option names only: value steps past the argument it takes. In "--input --mute" the second
    // word is the path, so it neither mutes nor counts in the combination check.
    givenOptions.push_back(option);
    // Moves i on to the value, so it may be called just once per option. The message can still
    // name the option, because option refers to its own element of the list and not to i.
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) {
        error = option + " needs a value";
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string text;
    // Reading goes on after --help, so a mistake later in the line is still reported and makes
    // parse return false.
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--trace-events") {
      options.traceEvents = true;
    } else if (option == "--trace-audio") {
      options.traceAudio = true;
    } else if (option == "--mute") {
      options.mute = true;
    } else if (option == "--print-save") {
      options.printSave = true;
    } else if (option == "--autoplay") {
      options.autoplay = true;
    } else if (option == "--stats") {
      options.stats = true;
    } else if (option == "--window") {
      if (!value(text)) {
        return false;
      }
      if (!parseWindowSize(text, options)) {
        error = "--window wants WIDTHxHEIGHT in pixels, such as 1366x768, not \"" + text + "\"";
        return false;
      }
    } else if (option == "--frames") {
      unsigned long long frames = 0;
      if (!value(text)) {
        return false;
      }
      // The limit is 1099511627776 frames. Zero is refused here because parseCount lets it
      // through.
      if (!parseCount(text, 1ull << 40, frames) || frames == 0) {
        error = "--frames wants a whole number above 0, not \"" + text + "\"";
        return false;
      }
      options.frames = frames;
    } else if (option == "--resources") {
      // Paths are stored as given; only a missing value is refused here. When an option is
      // repeated, the last one wins.
      if (!value(options.resourcesDir)) {
        return false;
      }
    } else if (option == "--save-dir") {
      if (!value(options.saveDir)) {
        return false;
      }
    } else if (option == "--simulate" || option == "--seed" || option == "--reaction") {
      // The order matters: if the value is missing, value has already set the message and the
      // second check is not run with an empty text.
      if (!value(text) || !parseSimulationValue(option, text, options, error)) {
        return false;
      }
    } else if (option == "--log-level") {
      if (!value(text)) {
        return false;
      }
      if (!engine::logLevelFromName(text, options.logLevel)) {
        error = "--log-level wants error, warning, info or debug, not \"" + text + "\"";
        return false;
      }
    } else if (option == "--services") {
      if (!value(text)) {
        return false;
      }
      if (!parseServiceMode(text, options.services)) {
        error = "--services wants available, unavailable or failing, not \"" + text + "\"";
        return false;
      }
    } else if (option == "--scene") {
      if (!value(text) || !parseStartScene(text, options, error)) {
        return false;
      }
    } else if (option == "--input") {
      if (!value(options.inputPath)) {
        return false;
      }
    } else if (option == "--record") {
      if (!value(options.recordPath)) {
        return false;
      }
    } else if (option == "--screenshot") {
      if (!value(options.screenshotPath)) {
        return false;
      }
    } else {
      error = "unknown option \"" + option + "\"";
      return false;
    }
  }
  return checkCombinations(givenOptions, error);
}

// Adjacent literals form one string. Names, limits and defaults are repeated here by hand, so a
// change to parse or to the start scenes has to be made in this text as well.
std::string CommandLine::usage() {
  return "Usage: kova-running [options]\n"
         "  --headless        run without a window\n"
         "  --window WxH      screen size in pixels (default 1366x768)\n"
         "  --frames N        quit after N frames\n"
         "  --resources DIR   the game's Resources folder (default: beside the program)\n"
         "  --save-dir DIR    where the save lives (default: $XDG_DATA_HOME/kova-running)\n"
         "  --screenshot PATH write the last frame (with --frames N, the N-th) as a PNG\n"
         "  --trace-events    print \"event <code>\" for every event handled or fired,\n"
         "                    with the number it carries (\"event 400 1\")\n"
         "  --trace-audio     print every sound command: \"music play FILE loop\",\n"
         "                    \"effect play FILE -> ID\", \"effect stop ID\", ...\n"
         "  --scene NAME      start at the loading scene of menu, shop, beasts,\n"
         "                    achievements, run or game-over instead of the splash\n"
         "  --input FILE      play the input script FILE (see the README)\n"
         "  --record FILE     write the player's input to FILE as an input script\n"
         "  --mute            play without sound\n"
         "  --log-level L     print log lines up to L: error, warning, info (default)\n"
         "                    or debug (a run's progress)\n"
         "  --print-save      print the saved progress as JSON and quit\n"
         "  --simulate N      play N runs headless with the pilot on a fresh save (or the\n"
         "                    one --save-dir names), print each and a summary\n"
         "  --seed S          seed of every random draw (default: the clock; 1 for --simulate)\n"
         "  --reaction MS     the pilot's reaction time in milliseconds (default 250)\n"
         "  --autoplay        the pilot plays: it starts runs, swipes, gives up and\n"
         "                    plays again, through the buttons and swipes a player uses\n"
         "  --stats           at quit, print frames, frame time (mean, p99, max ms),\n"
         "                    texture bytes, live nodes and resident memory (now and\n"
         "                    at their peak) and the heap in use; the same at each\n"
         "                    game over screen\n"
         "  --services MODE   ads and game service: available, unavailable or failing\n"
         "  --help            this text\n"
         "Keys: swipe with the arrows or W A S D; Esc (a pad's B) goes back, pauses and\n"
         "resumes a run, closes a popup and on the main menu asks before quitting;\n"
         "P or Pause pauses; M mutes and unmutes; Tab and the arrows (a pad's direction\n"
         "pad) move the highlight over the buttons outside a run, where only Tab does;\n"
         "Enter or Space (a pad's A) presses it; F11 or Alt+Enter: fullscreen.\n";
}
