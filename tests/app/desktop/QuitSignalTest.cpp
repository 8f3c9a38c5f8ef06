#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace {

// Starts `argv` with `extraEnvironment` added, its output thrown away, and
// with the signals as this process has them: a shell would start a
// background game with SIGINT ignored. `keep` stays open in the child.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment,
            int keep = -1) {
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) {
    environment.emplace_back(*entry);
  }
  std::vector<char*> args;
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment) {
    envp.push_back(const_cast<char*>(entry.c_str()));
  }
  envp.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (keep >= 0) {
      ::fcntl(keep, F_SETFD, 0);
    }
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  return pid;
}

// The status `pid` ends with within `seconds`; -1 (and killed) when it
// does not end.
int waitFor(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 20; ++i) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  return -1;
}

// A virtual screen for the windowed game, gone with the object.
class VirtualScreen {
 public:
  VirtualScreen() {
    int ends[2];
    if (::access("/usr/bin/Xvfb", X_OK) != 0 || ::pipe(ends) != 0) {
      return;
    }
    server_ = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten", "tcp",
                     "-screen", "0", "1024x768x24"},
                    {}, ends[1]);
    ::close(ends[1]);
    char number[16] = {};
    const ssize_t n = ::read(ends[0], number, sizeof(number) - 1);
    ::close(ends[0]);
    if (n > 0) {
      display_ = ":" + std::string(number, static_cast<size_t>(n - 1));
    }
  }
  ~VirtualScreen() {
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t server_ = -1;
  std::string display_;
};

// Plays the game on a fresh save until its store is there, then sends it
// `signal`; the status it ended with, -1 when it did not start or end.
int playUntilSignalled(const std::string& display, const TempDir& save, int signal) {
  std::vector<std::string> argv = {KOVA_PROGRAM,  "--frames",         "100000000",  "--mute",
                                   "--resources", KOVA_RESOURCES_DIR, "--save-dir", save.path()};
  std::vector<std::string> environment;
  if (display.empty()) {
    argv.push_back("--headless");
  } else {
    argv.insert(argv.end(), {"--window", "640x480"});
    // What the software GL driver leaks would change the status; the
    // headless runs are the ones checked for leaks.
    environment = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"};
  }
  const pid_t game = spawn(argv, environment);
  for (int i = 0; i < 600 && save.read("store.json").empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(game, signal);
  return waitFor(game, 60);
}

}  // namespace

TEST(QuitSignalTest, EachSignalEndsTheGameAfterItsExitSave) {
  const VirtualScreen screen;
  std::vector<std::string> displays = {""};
  if (!screen.display().empty()) {
    displays.push_back(screen.display());
  }
  for (const std::string& display : displays) {
    const std::string mode = display.empty() ? "headless" : "windowed";
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
      TempDir save;
      EXPECT_EQ(playUntilSignalled(display, save, signal), 128 + signal) << mode << " " << signal;
      // The first launch stores the default document as it is spelt; only
      // a save through the writer ends it with a line feed.
      EXPECT_NE(save.read("store.json").find("\\n\""), std::string::npos)
          << mode << " " << signal << ": no exit save";
    }
  }
}
