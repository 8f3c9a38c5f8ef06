/*
 * Checks the command line at two levels: the parser called directly for refused and accepted
 * combinations, and the built program run with its options and judged by its exit status, output
 * and files. The README takes part as data, since its option block is compared with the help text
 * and its controls table with the settings screen. Small helpers pull those parts out of the text,
 * and a Check turns each run into an empty string or a message. An option added to the README also
 * needs an entry in the table of runs.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "scene/menu/SettingsPanel.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace {

// A file that cannot be opened gives an empty string, not an error, so callers notice it by what
// they fail to find in the text.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "--window WxH" for every option line of a listing, in order.
std::vector<std::string> optionLines(const std::string& listing) {
  // Takes lines that start with two spaces and a long option, then at most one word of letters
  // after a single space as its value. An option without a value therefore needs two or more
  // spaces before its description, or the first word of that would be taken for the value.
  static const std::regex kOption("^  (--[a-z-]+)( [A-Za-z]+)? ");
  std::vector<std::string> options;
  std::istringstream lines(listing);
  std::string line;
  std::smatch match;
  while (std::getline(lines, line)) {
    if (std::regex_search(line, match, kOption)) {
      // The match points into the current line, so its parts are copied out before the next line
      // is read.
      options.push_back(match[1].str() + match[2].str());
    }
  }
  return options;
}

// The README's command-line block, from its heading to the block's end.
std::string readmeOptionBlock() {
  const std::string readme = readText(KOVA_README);
  const size_t section = readme.find("\n## Command line\n");
  // Looks for a bare fence with no language name after it. With such a name the opening fence
  // would be passed over and the closing one taken as the start.
  const size_t open = readme.find("```\n", section);
  const size_t close = readme.find("```\n", open + 4);
  // All three are tested before any text is cut. When the opening fence is missing, adding 4 to
  // npos wraps round to 3, so the last search could still find something.
  if (section == std::string::npos || open == std::string::npos || close == std::string::npos) {
    return "";
  }
  // The 4 is the length of the fence with its line break, so neither fence is part of the result.
  return readme.substr(open + 4, close - open - 4);
}

// Splits at white space only and knows no quotes, so an argument in the tables for the parser
// cannot contain a space.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    all.push_back(word);
  }
  return all;
}

// Drops the parsed options; callers want only whether the line was accepted and the message.
bool parse(const std::string& arguments, std::string& error) {
  LaunchOptions options;
  return CommandLine::parse(words(arguments), options, error);
}

std::string pngSize(const std::string& path) {
  std::string bytes;
  engine::Image image;
  if (!engine::FileUtils::readFile(path, bytes) ||
      !engine::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), path, image)) {
    // Never equal to a size such as 800x600, so a missing or undecodable picture fails the
    // comparison and explains itself in the message.
    return "no picture";
  }
  return std::to_string(image.width) + "x" + std::to_string(image.height);
}

// What a run of the program must show; empty when it does, else what is
// wrong.
using Check = std::function<std::string(const Outcome& run, const TempDir& dir)>;

// The returned function outlives this call, so text and status are captured by value. The status
// is compared first; a run that ended wrongly is reported as such even if the text was printed.
// The text may stand anywhere in the output.
Check prints(const std::string& text, int status = 0) {
  return [text, status](const Outcome& run, const TempDir&) -> std::string {
    if (run.status != status) {
      return "status " + std::to_string(run.status) + ", not " + std::to_string(status);
    }
    return run.output.find(text) == std::string::npos ? "no \"" + text + "\"" : "";
  };
}

// The file is named relative to the run's temporary directory and is looked at only when the
// program ended with status 0.
Check writes(const std::string& file, const std::string& text) {
  return [file, text](const Outcome& run, const TempDir& dir) -> std::string {
    if (run.status != 0) {
      return "status " + std::to_string(run.status);
    }
    return dir.read(file).find(text) == std::string::npos ? file + " lacks \"" + text + "\"" : "";
  };
}

Check drawsPicture(const std::string& file, const std::string& size) {
  return [file, size](const Outcome& run, const TempDir& dir) -> std::string {
    const std::string drawn = pngSize(dir.file(file));
    return run.status != 0 || drawn != size ? file + " is " + drawn + ", not " + size : "";
  };
}

// Puts the directories of one run into an argument string. Paths are set in single quotes so that
// a shell keeps one with spaces whole: {dir}/save becomes '/some/dir'/save, which a shell reads as
// one word.
std::string expand(std::string text, const TempDir& dir) {
  const std::map<std::string, std::string> places = {{"{dir}", dir.path()},
                                                     {"{res}", KOVA_RESOURCES_DIR}};
  for (const auto& place : places) {
    // Each search starts again at the beginning, so the loop ends only because a replaced path
    // does not contain its own mark.
    for (size_t at = text.find(place.first); at != std::string::npos; at = text.find(place.first)) {
      text.replace(at, place.first.size(), "'" + place.second + "'");
    }
  }
  return text;
}

}  // namespace

TEST(CommandLineTest, OptionsThatWouldDoNothingTogetherAreRefusedByOneRule) {
  const struct {
    const char* arguments;
    const char* error;
  } cases[] = {
      {"--print-save --seed 3", "--seed does nothing with --print-save"},
      {"--print-save --stats", "--stats does nothing with --print-save"},
      {"--print-save --mute", "--mute does nothing with --print-save"},
      {"--print-save --window 800x600", "--window does nothing with --print-save"},
      {"--simulate 2 --print-save", "--simulate does nothing with --print-save"},
      {"--simulate 2 --headless", "--headless does nothing with --simulate"},
      {"--simulate 2 --stats", "--stats does nothing with --simulate"},
      {"--simulate 2 --mute", "--mute does nothing with --simulate"},
      {"--simulate 2 --autoplay", "--autoplay does nothing with --simulate"},
      {"--trace-events --simulate 2", "--trace-events does nothing with --simulate"},
      {"--simulate 2 --scene shop", "--scene does nothing with --simulate"},
      {"--reaction 100", "--reaction does nothing without --simulate or --autoplay"},
      {"--headless --reaction 100 --frames 5",
       "--reaction does nothing without --simulate or --autoplay"},
      // Taken together, each of these acts.
      {"--print-save --save-dir s --log-level debug", ""},
      {"--simulate 2 --window 1024x768 --seed 4 --reaction 100 --services failing --save-dir s "
       "--resources r --log-level warning",
       ""},
      {"--headless --autoplay --reaction 0 --stats --frames 9 --mute --seed 1 --window 800x600 "
       "--scene run --trace-events --trace-audio --services unavailable --screenshot a.png "
       "--input i --record r --resources r --save-dir s --log-level debug",
       ""},
      {"-h", ""},
  };
  // An empty message in the table means the line must be accepted, so one row states both the
  // result and the text. Some rows put the two options in reverse order, because the refusal must
  // not depend on which comes first.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(parse(c.arguments, error), c.error[0] == '\0') << c.arguments;
    EXPECT_EQ(error, c.error) << c.arguments;
  }
}

TEST(CommandLineTest, TheWindowOptionIsMarkedGivenSoItWinsOverTheRememberedSize) {
  LaunchOptions plain;
  LaunchOptions sized;
  std::string error;
  ASSERT_TRUE(CommandLine::parse({"--headless"}, plain, error));
  ASSERT_TRUE(CommandLine::parse({"--window", "800x600"}, sized, error));
  // The flag is needed because the size alone cannot tell: a user may ask for exactly the default
  // size.
  EXPECT_FALSE(plain.windowGiven);
  EXPECT_TRUE(sized.windowGiven);
  EXPECT_EQ(sized.windowWidth, 800);
  EXPECT_EQ(sized.windowHeight, 600);
}

TEST(CommandLineTest, HelpAndTheReadmeListTheSameOptions) {
  const Outcome help = runProgram("--help");
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> listed = optionLines(help.output);
  // Without a lower bound two empty lists would count as equal in the next check, and a changed
  // layout that the pattern no longer matches would pass unnoticed.
  ASSERT_GE(listed.size(), 20u) << help.output;
  EXPECT_EQ(optionLines(readmeOptionBlock()), listed);
  std::istringstream lines(help.output);
  std::string line;
  while (std::getline(lines, line)) {
    // Counts bytes, so a character outside ASCII would count more than once against the limit of
    // 80.
    EXPECT_LE(line.size(), 80u) << line;
  }
}

// Each option the README lists, run as the README says, shows what it
// says it does.
TEST(CommandLineTest, EveryOptionTheReadmeNamesDoesWhatItSays) {
  // Added to most cases so that a run starts without a saved game and finds its resources. Cases
  // that test one of these two options spell both out instead.
  const std::string fresh = " --save-dir {dir}/save --resources {res}";
  // The expected text is chosen so that it would be missing if the option did nothing. The input
  // case asks for 50 frames but its script quits at frame 4, so "frames 4, " shows the script was
  // obeyed. Not every case expects success: a missing resource directory and a lone --reaction
  // must end with status 2, and printing a save that does not exist with status 1.
  const struct {
    const char* option;
    std::string arguments;
    // Written to {dir}/script.txt first when not empty.
    const char* script;
    Check check;
  } cases[] = {
      {"--headless", "--headless --frames 5 --log-level debug" + fresh, "", prints("Test\n")},
      {"--window", "--headless --frames 3 --window 800x600 --screenshot {dir}/w.png" + fresh, "",
       drawsPicture("w.png", "800x600")},
      {"--frames", "--headless --frames 7 --stats" + fresh, "", prints("frames 7, ")},
      {"--resources", "--headless --frames 3 --save-dir {dir}/save --resources {dir}/none", "",
       prints("does not exist", 2)},
      {"--save-dir", "--headless --frames 3 --save-dir {dir}/mine --resources {res}", "",
       writes("mine/store.json", "user")},
      {"--trace-events", "--headless --frames 5 --trace-events" + fresh, "", prints("\nevent 4\n")},
      {"--trace-audio", "--headless --mute --frames 320 --trace-audio" + fresh, "",
       prints("music play sounds/bm_main.ogg loop\n")},
      {"--scene", "--headless --frames 30 --scene shop --trace-events" + fresh, "",
       prints("event 400 2\n")},
      {"--input", "--headless --frames 50 --stats --input {dir}/script.txt" + fresh, "4 quit\n",
       prints("frames 4, ")},
      {"--record",
       "--headless --frames 50 --input {dir}/script.txt --record {dir}/record.txt" + fresh,
       "3 key m\n6 quit\n", writes("record.txt", "3 key m\n6 quit\n")},
      {"--mute", "--headless --frames 3 --mute --log-level debug" + fresh, "",
       [](const Outcome& run, const TempDir&) -> std::string {
         // The run logs at debug level, so a message about the audio device would show if one were
         // tried; its absence is the evidence.
         return run.status != 0 || run.output.find("audio") != std::string::npos
                    ? "an audio device was tried:\n" + run.output
                    : "";
       }},
      {"--log-level", "--headless --frames 3 --log-level error" + fresh, "",
       [](const Outcome& run, const TempDir&) -> std::string {
         // The --headless case requires this same word at debug level, which shows that it is the
         // level that silences it here.
         return run.status != 0 || run.output.find("Test") != std::string::npos
                    ? "info lines are printed:\n" + run.output
                    : "";
       }},
      {"--screenshot", "--headless --frames 3 --screenshot {dir}/s.png" + fresh, "",
       drawsPicture("s.png", "1366x768")},
      {"--print-save", "--print-save --save-dir {dir}/save", "",
       prints("there is no saved game in", 1)},
      {"--simulate", "--simulate 1" + fresh, "", prints("1 runs: mean ")},
      {"--seed", "--simulate 1 --seed 5" + fresh, "",
       [fresh](const Outcome& run, const TempDir&) -> std::string {
         // The second run gets its own directory, so nothing saved by the first can affect it. The
         // outputs are compared whole, so they must not mention the directory either.
         TempDir again;
         const Outcome second = runProgram(expand("--simulate 1 --seed 5" + fresh, again));
         return run.status != 0 || run.output != second.output
                    ? "the same seed played another run:\n" + run.output + second.output
                    : "";
       }},
      {"--reaction", "--headless --frames 3 --reaction 100" + fresh, "",
       prints("--reaction does nothing without --simulate or --autoplay", 2)},
      {"--autoplay", "--headless --mute --autoplay --frames 800 --trace-events" + fresh, "",
       prints("event 250\n")},
      {"--stats", "--headless --frames 4 --stats" + fresh, "", prints("frames 4, frame time mean")},
      {"--services", "--headless --frames 150 --trace-events --services failing" + fresh, "",
       prints("event 148\n")},
      {"--help", "--help", "", prints("Usage: kova-running [options]\n")},
  };
  std::vector<std::string> covered;
  for (const auto& c : cases) {
    // Made anew for each case, so no save, script or picture is left over from the one before.
    TempDir dir;
    if (c.script[0] != '\0') {
      dir.write("script.txt", c.script);
    }
    // The timeout utility ends a command after the given number of seconds, so an option that
    // makes the program hang fails its own case instead of stalling the whole test.
    const Outcome run = runProgram(expand(c.arguments, dir), "timeout 120");
    EXPECT_EQ(c.check(run, dir), "") << c.option << "\n" << run.output;
    covered.push_back(c.option);
  }
  // Goes from the README to the table only. An empty block would pass here, but the comparison
  // with the help text rejects one.
  for (const std::string& line : optionLines(readmeOptionBlock())) {
    // Cuts off the value, so "--window WxH" becomes "--window". Without a space find gives npos
    // and the whole line is kept.
    const std::string option = line.substr(0, line.find(' '));
    EXPECT_NE(std::find(covered.begin(), covered.end(), option), covered.end())
        << option << " is in the README but not tried here";
  }
}

// The README's table of controls and the settings screen's card are one
// table: a key added to one is added to the other.
TEST(CommandLineTest, TheReadmesControlsAreTheSettingsCard) {
  const std::string readme = readText(KOVA_README);
  // The search text starts with a line break, so the header is found only at the start of a line;
  // the + 1 below steps over that break.
  const size_t table = readme.find("\n| Action | Keys | Game controller | Mouse |\n");
  ASSERT_NE(table, std::string::npos);
  std::istringstream lines(readme.substr(table + 1));
  std::string line;
  // The two reads drop the header and the separator line under it.
  std::getline(lines, line);
  std::getline(lines, line);
  std::vector<std::string> rows;
  // The first line that does not start like a row ends the table, so text after it is not
  // compared.
  while (std::getline(lines, line) && line.rfind("| ", 0) == 0) {
    rows.push_back(line);
  }
  std::vector<std::string> card;
  for (const ControlRow& row : SettingsPanel::kControls) {
    // Builds a row exactly as the README must write it, with one space on each side of a cell.
    // Columns padded to line up would not match.
    card.push_back(std::string("| ") + row.action + " | " + row.keys + " | " + row.pad + " | " +
                   row.mouse + " |");
  }
  // Order counts as well as content, so a row moved in one place has to be moved in the other.
  EXPECT_EQ(rows, card);
}
