package org.kovarunning.host;

import java.nio.file.Path;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import org.kovarunning.game.GameLibrary;
import org.kovarunning.game.StandIn;

/**
 * One session of the game as a phone host plays it, in this JVM: loads the library, makes the
 * game on a render thread of its own, plays an input script frame by frame at a fixed 0.01 s,
 * runs the SDKs' answers on an SDK thread, and prints every call the game made on the Java
 * side ("call NAME(ARGS) frame N render|sdk|other"). The game's log, with its event trace, goes
 * to stderr.
 *
 * <p>Options: --library FILE --resources DIR --files DIR --script FILE --frames N [--seed S]
 * [--services available|failing] [--fail METHOD] [--pause-at N --resume-at N]
 */
public final class HostRun {
  private static final float FRAME_SECONDS = 0.01f;

  private final Map<String, String> options;
  private final ExecutorService sdk =
      Executors.newSingleThreadExecutor(task -> new Thread(task, "sdk"));
  private Thread render;
  private long framesPlayed;
  private String failure;

  private HostRun(Map<String, String> options) {
    this.options = options;
  }

  public static void main(String[] args) throws Exception {
    Map<String, String> options = new HashMap<>();
    for (int i = 0; i + 1 < args.length; i += 2) {
      options.put(args[i].replaceFirst("^--", ""), args[i + 1]);
    }
    System.load(Path.of(options.get("library")).toAbsolutePath().toString());
    HostRun run = new HostRun(options);
    run.render = new Thread(run::play, "render");
    run.render.start();
    run.render.join();
    run.sdk.shutdown();
    for (StandIn.Call call : StandIn.calls()) {
      System.out.println("call " + call.method + "(" + call.arguments + ") frame " + call.frame
          + " " + run.threadName(call.thread));
    }
    System.out.println("frames " + run.framesPlayed);
    if (run.failure != null) {
      System.out.println("failure " + run.failure);
      System.exit(1);
    }
  }

  private String threadName(Thread thread) {
    if (thread == render) {
      return "render";
    }
    return thread.getName().equals("sdk") ? "sdk" : "other";
  }

  private long number(String name, long fallback) {
    String value = options.get(name);
    return value == null ? fallback : Long.parseLong(value);
  }

  private void play() {
    try {
      InputScript script = InputScript.read(Path.of(options.get("script")));
      if (options.containsKey("fail")) {
        StandIn.failNextCall(options.get("fail"));
      }
      StandIn.setServices(options.getOrDefault("services", "available"));
      GameLibrary.setDebugOptions(number("seed", 1), true);
      // The launch comes before the first frame, as that frame's input does.
      StandIn.setFrame(1);
      if (!GameLibrary.create(options.get("files"), options.get("resources"), 1366, 768)) {
        failure = "create refused";
        return;
      }
      loop(script, number("frames", 1000), number("pause-at", -1), number("resume-at", -1));
      GameLibrary.destroy();
    } catch (Exception e) {
      failure = e.toString();
    }
  }

  private void loop(InputScript script, long frames, long pauseAt, long resumeAt)
      throws Exception {
    for (long frame = 1; frame <= frames; ++frame) {
      StandIn.setFrame(frame);
      if (frame == pauseAt) {
        GameLibrary.pause();
      }
      if (frame == resumeAt) {
        GameLibrary.resume();
      }
      for (InputScript.Step step : script.take(frame)) {
        if (!play(step)) {
          return;
        }
      }
      // As a phone's SDK answers: on its own thread, here at a frame the
      // host chose, so that a session plays the same every time.
      for (Runnable answer : StandIn.takeDue(frame)) {
        sdk.submit(answer).get();
      }
      if (!GameLibrary.frame(FRAME_SECONDS)) {
        return;
      }
      framesPlayed = frame;
    }
  }

  private boolean play(InputScript.Step step) {
    switch (step.kind) {
      case BEGAN:
        GameLibrary.touchBegan(0, step.x, step.y);
        return true;
      case MOVED:
        GameLibrary.touchMoved(0, step.x, step.y);
        return true;
      case ENDED:
        GameLibrary.touchEnded(0, step.x, step.y);
        return true;
      case BACK:
        GameLibrary.backPressed();
        return true;
      default:
        return false;
    }
  }
}
