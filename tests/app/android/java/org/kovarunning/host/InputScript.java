package org.kovarunning.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The desktop's input scripts as a phone host plays them: taps and drags become the touches
 * the host's surface would report at the same frames, the back key is the phone's back button,
 * and a quit is the activity going away. The desktop program reads the same files, so one
 * script plays the same session in both.
 */
final class InputScript {
  enum Kind { BEGAN, MOVED, ENDED, BACK, QUIT }

  /** One touch or key, before the frame it belongs to. */
  static final class Step {
    final long frame;
    final Kind kind;
    final float x;
    final float y;

    Step(long frame, Kind kind, float x, float y) {
      this.frame = frame;
      this.kind = kind;
      this.x = x;
      this.y = y;
    }
  }

  private final List<Step> steps = new ArrayList<>();

  static InputScript read(Path file) throws IOException {
    InputScript script = new InputScript();
    int number = 0;
    for (String raw : Files.readAllLines(file)) {
      ++number;
      String line = raw.replaceAll("#.*", "").trim();
      if (line.isEmpty()) {
        continue;
      }
      String[] word = line.split("\\s+");
      long frame = Long.parseLong(word[0]);
      switch (word[1]) {
        case "tap":
          script.touch(frame, Kind.BEGAN, word[2], word[3]);
          script.touch(frame + 1, Kind.ENDED, word[2], word[3]);
          break;
        case "drag":
          script.drag(frame, Integer.parseInt(word[2]), Integer.parseInt(word[3]),
              Integer.parseInt(word[4]), Integer.parseInt(word[5]), Integer.parseInt(word[6]));
          break;
        case "key":
          if (!word[2].equals("backspace") && !word[2].equals("escape")) {
            throw new IOException(file + ":" + number + ": a phone has no key " + word[2]);
          }
          script.steps.add(new Step(frame, Kind.BACK, 0, 0));
          break;
        case "quit":
          script.steps.add(new Step(frame, Kind.QUIT, 0, 0));
          break;
        default:
          throw new IOException(file + ":" + number + ": a phone cannot play " + word[1]);
      }
    }
    script.steps.sort((a, b) -> Long.compare(a.frame, b.frame));
    return script;
  }

  private void touch(long frame, Kind kind, String x, String y) {
    steps.add(new Step(frame, kind, Integer.parseInt(x), Integer.parseInt(y)));
  }

  // The same points, frame by frame, as the desktop's playback moves the mouse.
  private void drag(long frame, int x1, int y1, int x2, int y2, int count) {
    steps.add(new Step(frame, Kind.BEGAN, x1, y1));
    for (int k = 1; k <= count; ++k) {
      float t = (float) k / (float) count;
      steps.add(new Step(frame + k, Kind.MOVED, x1 + (int) ((x2 - x1) * t),
          y1 + (int) ((y2 - y1) * t)));
    }
    steps.add(new Step(frame + count, Kind.ENDED, x2, y2));
  }

  /** The steps due by {@code frame}, taken out, in script order. */
  List<Step> take(long frame) {
    List<Step> due = new ArrayList<>();
    while (!steps.isEmpty() && steps.get(0).frame <= frame) {
      due.add(steps.remove(0));
    }
    return due;
  }
}
