/*
 * Converts between script text and InputAction values in both directions. parse splits the text
 * into lines, wordsOf drops comments and cuts a line into words, parseLine reads the frame, and
 * ActionReader checks and stores the rest according to the verb. format does the reverse and must
 * write the words in the order ActionReader expects them. The key and pad button tables serve both
 * directions as well as the error messages, so a new row is at once readable, writable and listed.
 */
#include "engine/desktop/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/assets/FileUtils.h"

namespace engine {

namespace {

// Frames and pixels are whole numbers from 0 up to these.
constexpr unsigned long long kLargestFrame = 1ull << 40;
constexpr unsigned long long kLargestPixel = 100000;
// This limit and the one for pixels are small enough that the casts to int below lose nothing.
constexpr unsigned long long kLargestSteps = 100000;

// Accepts plain decimal digits only. The check comes first because strtoull alone would skip
// leading spaces and take a sign, turning "-1" into a huge number. Nineteen digits always fit in
// 64 bits, so longer text is refused before converting. "0012" gives 12, while "", "+5" and "1.5"
// fail. `value` may already be overwritten when the result is false because of the maximum.
bool parseNumber(const std::string& text, unsigned long long maximum, unsigned long long& value) {
  if (text.empty() || text.size() > 19 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  errno = 0;
  value = std::strtoull(text.c_str(), nullptr, 10);
  return errno == 0 && value <= maximum;
}

// One table row, pairing the word used in scripts with its SDL value.
template <typename Value>
struct Named {
  const char* name;
  Value value;
};

template <typename Value, size_t N>
std::vector<std::string> namesOf(const Named<Value> (&table)[N]) {
  std::vector<std::string> names;
  for (const Named<Value>& named : table) {
    names.push_back(named.name);
  }
  return names;
}

// Leaves `value` untouched when the name is not found, so a caller's default survives. Out is a
// type of its own because the tables hold SDL enums while callers pass plain integers.
template <typename Value, size_t N, typename Out>
bool valueOf(const Named<Value> (&table)[N], const std::string& name, Out& value) {
  for (const Named<Value>& named : table) {
    if (name == named.name) {
      value = named.value;
      return true;
    }
  }
  return false;
}

// The first matching row wins, and an empty string means the value has no script name.
template <typename Value, size_t N, typename In>
std::string nameOf(const Named<Value> (&table)[N], In value) {
  for (const Named<Value>& named : table) {
    if (value == named.value) {
      return named.name;
    }
  }
  return std::string();
}

// Names must contain no spaces and no "#", since format writes them as a single word and wordsOf
// would split or cut them. The order here is the order in which error messages list them.
const Named<SDL_Keycode> kKeys[] = {
    {"escape", SDLK_ESCAPE}, {"return", SDLK_RETURN}, {"space", SDLK_SPACE},
    {"up", SDLK_UP},         {"down", SDLK_DOWN},     {"left", SDLK_LEFT},
    {"right", SDLK_RIGHT},   {"w", SDLK_w},           {"a", SDLK_a},
    {"s", SDLK_s},           {"d", SDLK_d},           {"p", SDLK_p},
    {"m", SDLK_m},           {"f11", SDLK_F11},       {"backspace", SDLK_BACKSPACE},
    {"tab", SDLK_TAB},       {"pause", SDLK_PAUSE},
};

// Some names, such as "a" and "up", are also in the key table; the verb, key or pad, decides which
// table is searched.
const Named<SDL_GameControllerButton> kPadButtons[] = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

std::string listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) {
    list += (list.empty() ? "" : ", ") + name;
  }
  return list;
}

// A position in this array is cast to and from SwipeDirection, so the order must match the values
// of that enum.
const char* const kDirections[] = {"up", "down", "left", "right"};

std::string directionName(SwipeDirection direction) {
  return kDirections[static_cast<int>(direction)];
}

// Reads the words of one action after its frame; false with `error` set.
class ActionReader {
 public:
  // Keeps references only, so the words, action and error must outlive the reader. parseLine uses
  // it within a single expression.
  ActionReader(const std::vector<std::string>& words, InputAction& action, std::string& error)
      : words_(words), action_(action), error_(error) {}

  // Word 0 is the frame, word 1 the verb, and values start at word 2. count must come first in
  // each chain: && stops when it fails, which keeps the later indices inside the vector. The first
  // failing check sets the error, and fields read before it stay changed.
  bool read() {
    const std::string& verb = words_[1];
    if (verb == "tap") {
      action_.kind = InputAction::Kind::Tap;
      return count(2) && pixel(2, action_.x1) && pixel(3, action_.y1);
    }
    if (verb == "drag") {
      action_.kind = InputAction::Kind::Drag;
      return count(5) && pixel(2, action_.x1) && pixel(3, action_.y1) && pixel(4, action_.x2) &&
             pixel(5, action_.y2) && steps(6);
    }
    if (verb == "swipe") {
      action_.kind = InputAction::Kind::Swipe;
      return count(1) && direction(2);
    }
    if (verb == "wheel") {
      action_.kind = InputAction::Kind::Wheel;
      return count(3) && pixel(2, action_.x1) && pixel(3, action_.y1) && wheelDirection(4);
    }
    if (verb == "key") {
      action_.kind = InputAction::Kind::Key;
      return count(1) && key(2);
    }
    if (verb == "pad") {
      action_.kind = InputAction::Kind::Pad;
      return count(1) && padButton(2);
    }
    if (verb == "quit") {
      action_.kind = InputAction::Kind::Quit;
      return count(0);
    }
    error_ = "unknown action \"" + verb + "\" (tap, drag, swipe, wheel, key, pad or quit)";
    return false;
  }

 private:
  // Needs at least two words, or the unsigned subtraction would wrap; parseLine makes sure of
  // that. "5 tap 10" gives "tap takes 2 values, not 1", and surplus words are refused too.
  bool count(size_t wanted) {
    if (words_.size() - 2 != wanted) {
      error_ = words_[1] + " takes " + std::to_string(wanted) + " value" +
               (wanted == 1 ? "" : "s") + ", not " + std::to_string(words_.size() - 2);
      return false;
    }
    return true;
  }
  bool pixel(size_t index, int& out) {
    unsigned long long value = 0;
    if (!parseNumber(words_[index], kLargestPixel, value)) {
      error_ = "\"" + words_[index] + "\" is no window pixel (a whole number from 0 to " +
               std::to_string(kLargestPixel) + ")";
      return false;
    }
    out = static_cast<int>(value);
    return true;
  }
  bool steps(size_t index) {
    unsigned long long value = 0;
    if (!parseNumber(words_[index], kLargestSteps, value) || value == 0) {
      error_ = "a drag takes 1 to " + std::to_string(kLargestSteps) + " frames, not \"" +
               words_[index] + "\"";
      return false;
    }
    action_.steps = static_cast<int>(value);
    return true;
  }
  bool direction(size_t index) {
    for (int i = 0; i < 4; ++i) {
      if (words_[index] == kDirections[i]) {
        action_.direction = static_cast<SwipeDirection>(i);
        return true;
      }
    }
    error_ = "swipe up, down, left or right, not \"" + words_[index] + "\"";
    return false;
  }
  // The wheel shares the swipe's direction type but accepts only two of its values.
  bool wheelDirection(size_t index) {
    for (SwipeDirection way : {SwipeDirection::Up, SwipeDirection::Down}) {
      if (words_[index] == directionName(way)) {
        action_.direction = way;
        return true;
      }
    }
    error_ = "the wheel turns up or down, not \"" + words_[index] + "\"";
    return false;
  }
  // The lookup only proves that the name is known. The action keeps the name itself, which format
  // can write back and playback looks up again.
  bool key(size_t index) {
    int32_t sdlKey = 0;
    if (!InputScript::sdlKeyForName(words_[index], sdlKey)) {
      error_ = "unknown key \"" + words_[index] + "\" (" + listed(InputScript::keyNames()) + ")";
      return false;
    }
    action_.key = words_[index];
    return true;
  }
  bool padButton(size_t index) {
    int button = 0;
    if (!InputScript::padButtonForName(words_[index], button)) {
      error_ = "unknown pad button \"" + words_[index] + "\" (" +
               listed(InputScript::padButtonNames()) + ")";
      return false;
    }
    action_.key = words_[index];
    return true;
  }

  const std::vector<std::string>& words_;
  InputAction& action_;
  std::string& error_;
};

// The words of a line without its comment.
std::vector<std::string> wordsOf(const std::string& line) {
  // Without a "#", find returns npos and substr keeps the whole line. A "#" ends the line even
  // inside a word, so "12 tap 3 4#x" yields four words. Reading by whitespace also drops the
  // carriage return of Windows line ends.
  std::istringstream stream(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  std::string word;
  while (stream >> word) {
    words.push_back(word);
  }
  return words;
}

// Expects at least one word, which parse ensures by skipping empty lines. Frame 0 is refused
// because frames count from 1.
bool parseLine(const std::vector<std::string>& words, InputAction& action, std::string& error) {
  unsigned long long frame = 0;
  if (!parseNumber(words[0], kLargestFrame, frame) || frame == 0) {
    error = "a line starts with its frame, a whole number from 1, not \"" + words[0] + "\"";
    return false;
  }
  action.frame = frame;
  if (words.size() < 2) {
    error = "frame " + words[0] + " has no action";
    return false;
  }
  return ActionReader(words, action, error).read();
}

}  // namespace

bool InputScript::parse(const std::string& text, const std::string& fileName, InputScript& script,
                        std::string& error) {
  // Earlier actions are dropped even if parsing then fails, and after a failure the script holds
  // the actions of the lines before the bad one.
  script.actions_.clear();
  std::istringstream lines(text);
  std::string line;
  // Blank and comment lines are counted too, so the number in a message matches the line in the
  // file. Frames need not rise from line to line.
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::vector<std::string> words = wordsOf(line);
    if (words.empty()) {
      continue;
    }
    // A fresh action for each line keeps values of an earlier one from leaking into fields this
    // verb does not set.
    InputAction action;
    std::string message;
    if (!parseLine(words, action, message)) {
      error = fileName + ":" + std::to_string(number) + ": " + message;
      return false;
    }
    script.actions_.push_back(action);
  }
  return true;
}

bool InputScript::load(const std::string& path, InputScript& script, std::string& error) {
  std::string text;
  // When the file cannot be read, the script keeps its previous actions, unlike after a parse
  // error.
  if (!FileUtils::readFile(path, text)) {
    error = path + ": cannot be read";
    return false;
  }
  return parse(text, path, script, error);
}

// Writes only the fields the kind uses. A tap at frame 12 on 30, 40 becomes "12 tap 30 40",
// without a line end, which the caller adds.
std::string InputScript::format(const InputAction& action) {
  std::string line = std::to_string(action.frame);
  auto add = [&line](const std::string& word) { line += " " + word; };
  switch (action.kind) {
    case InputAction::Kind::Tap:
      add("tap");
      add(std::to_string(action.x1));
      add(std::to_string(action.y1));
      break;
    case InputAction::Kind::Drag:
      add("drag");
      // The order is fixed by the grammar: start, end, then the number of frames.
      for (int value : {action.x1, action.y1, action.x2, action.y2, action.steps}) {
        add(std::to_string(value));
      }
      break;
    case InputAction::Kind::Swipe:
      add("swipe");
      add(directionName(action.direction));
      break;
    case InputAction::Kind::Wheel:
      add("wheel");
      add(std::to_string(action.x1));
      add(std::to_string(action.y1));
      add(directionName(action.direction));
      break;
    case InputAction::Kind::Key:
      add("key");
      add(action.key);
      break;
    case InputAction::Kind::Pad:
      add("pad");
      add(action.key);
      break;
    case InputAction::Kind::Quit:
      add("quit");
      break;
  }
  return line;
}

std::vector<std::string> InputScript::keyNames() {
  return namesOf(kKeys);
}

bool InputScript::sdlKeyForName(const std::string& name, int32_t& key) {
  return valueOf(kKeys, name, key);
}

std::string InputScript::nameForSdlKey(int32_t key) {
  return nameOf(kKeys, key);
}

std::vector<std::string> InputScript::padButtonNames() {
  return namesOf(kPadButtons);
}

// On an unknown name `button` keeps what the caller put there, as the key lookup does.
bool InputScript::padButtonForName(const std::string& name, int& button) {
  return valueOf(kPadButtons, name, button);
}

std::string InputScript::nameForPadButton(int button) {
  return nameOf(kPadButtons, button);
}

}  // namespace engine
