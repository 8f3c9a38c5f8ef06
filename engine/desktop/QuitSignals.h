#pragma once

namespace engine {

// While one lives, SIGTERM, SIGINT and SIGHUP (a shutdown, a Ctrl+C, a
// closed terminal) only ask the game to close, so that it ends as closing
// its window does, after its exit save, instead of dying with what only
// memory held. A signal the program was started with ignored (nohup) stays
// ignored.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // The last of those signals that came, 0 for none yet.
  static int received();
};

}  // namespace engine
