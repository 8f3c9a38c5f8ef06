/*
 * Catches three signals with one handler that only stores the signal's number, for received() to
 * return later. The handlers found at construction are put back at destruction. This state is
 * file-wide, so two objects must not overlap in time.
 */
#include "engine/desktop/QuitSignals.h"

#include <csignal>

namespace engine {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t gReceived = 0;
struct sigaction gPrevious[sizeof(kSignals) / sizeof(kSignals[0])];
bool gInstalled[sizeof(kSignals) / sizeof(kSignals[0])] = {};

void onSignal(int signal) {
  gReceived = signal;
}

}  // namespace

QuitSignals::QuitSignals() {
  gReceived = 0;
  for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // The old action is read before ours is installed, so an ignored signal is left alone and the
    // destructor restores only what was replaced.
    gInstalled[i] = ::sigaction(kSignals[i], nullptr, &gPrevious[i]) == 0 &&
                    gPrevious[i].sa_handler != SIG_IGN &&
                    ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

QuitSignals::~QuitSignals() {
  for (size_t i = 0; i < sizeof(kSignals) / sizeof(kSignals[0]); ++i) {
    if (gInstalled[i]) {
      ::sigaction(kSignals[i], &gPrevious[i], nullptr);
      gInstalled[i] = false;
    }
  }
}

int QuitSignals::received() {
  return gReceived;
}

}  // namespace engine
