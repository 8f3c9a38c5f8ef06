package org.kovarunning.host;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

/**
 * The phone host's library driven from a real JVM, checked against the desktop program playing
 * the same script with the same seed on the same save. Each session runs in a JVM of its own
 * under -Xcheck:jni, so the JVM's own checks of every JNI call are part of the test.
 *
 * <p>Options: --library FILE --resources DIR --program FILE --script FILE --classes DIR
 * --missing-classes DIR --work DIR
 */
public final class HostTest {
  private static final long FRAMES = 7000;
  private static final String ACTIVITY = "org/kovarunning/game/AppActivity";
  private static final String SERVICE = "org/kovarunning/game/PlayGameServiceHelper";

  private final List<String> failures = new ArrayList<>();
  private final java.util.Map<String, String> options = new java.util.HashMap<>();
  private Path work;

  /** What one process printed and how it ended. */
  private static final class Run {
    final int status;
    final List<String> out;
    final List<String> err;

    Run(int status, List<String> out, List<String> err) {
      this.status = status;
      this.out = out;
      this.err = err;
    }

    List<String> events() {
      return err.stream().filter(line -> line.startsWith("event ")).collect(Collectors.toList());
    }

    List<String> calls(String method) {
      return out.stream()
          .filter(line -> line.startsWith("call " + method + "("))
          .collect(Collectors.toList());
    }

    long count(List<String> lines, String text) {
      return lines.stream().filter(line -> line.contains(text)).count();
    }
  }

  public static void main(String[] args) throws Exception {
    HostTest test = new HostTest();
    for (int i = 0; i + 1 < args.length; i += 2) {
      test.options.put(args[i].replaceFirst("^--", ""), args[i + 1]);
    }
    test.work = Path.of(test.options.get("work"));
    test.runAll();
    if (!test.failures.isEmpty()) {
      test.failures.forEach(failure -> System.out.println("FAILED: " + failure));
      System.exit(1);
    }
    System.out.println("host test: every check passed");
  }

  private void check(boolean condition, String what) {
    if (!condition) {
      failures.add(what);
    }
  }

  private void runAll() throws Exception {
    deleteTree(work);
    Files.createDirectories(work);
    Path base = work.resolve("base");
    Run made = program("--simulate", "1", "--seed", "1", "--save-dir", base.toString());
    check(made.status == 0, "the desktop program made the starting save");

    Run desktop = program("--headless", "--mute", "--seed", "1", "--trace-events", "--frames",
        String.valueOf(FRAMES), "--input", options.get("script"), "--save-dir",
        copy(base, "desktop").toString());
    check(desktop.status == 0, "the desktop program played the script");

    Run session = host("session", options.get("classes"));
    checkSession(session, desktop);
    checkFailingServices(base);
    checkFaultyJavaSide();
    checkMissingJavaSide(session);
    checkLifecycle(session);
  }

  // The whole scripted session: the same game as the desktop's, every call with its arguments,
  // every answer heard on the render thread.
  private void checkSession(Run session, Run desktop) throws Exception {
    checkClean(session, "session");
    check(session.events().equals(desktop.events()),
        "the session's event trace equals the desktop's ("
            + session.events().size() + " and " + desktop.events().size() + " events)");
    check(printSave(work.resolve("session")).equals(printSave(work.resolve("desktop"))),
        "the progress the session saved equals the desktop's");
    List<String> offThread = session.out.stream()
        .filter(line -> line.startsWith("call ") && !line.endsWith(" render"))
        .collect(Collectors.toList());
    check(offThread.isEmpty(), "every call reached Java on the render thread: " + offThread);

    String service = Files.readString(work.resolve("desktop/game_service.json"));
    check(session.calls("authenticatePlayer").stream().findFirst()
            .map(call -> call.startsWith("call authenticatePlayer(false) ")).orElse(false),
        "the game signs in silently at launch");
    Set<String> posted = argumentsOf(session.calls("postHighScore"));
    check(!posted.isEmpty() && posted.equals(numbersAfter(service, "\"distance\"")),
        "the high scores posted " + posted + " are the desktop service's");
    check(firstFrame(session.calls("postHighScore"))
            > firstFrame(session.calls("authenticatePlayer")),
        "the high score is posted once the sign-in has answered");
    Set<String> unlocked = argumentsOf(session.calls("unlockAchievement"));
    check(!unlocked.isEmpty() && unlocked.equals(idsIn(service)),
        "the achievements unlocked " + unlocked + " are the desktop service's");
    check(session.calls("showInterstitialAd").size() == 1,
        "the gift showed one interstitial");
    check(session.calls("preloadInterstitialAd").size() >= 2,
        "an interstitial is preloaded at launch and again after one was shown");
    check(!session.calls("showAd").isEmpty() && !session.calls("hideAd").isEmpty(),
        "the menus switch the banner");
    check(session.calls("showLeaderboard").size() == 1, "LEADERBOARD shows the service's board");
    for (String event : List.of("event 250", "event 214", "event 400 6", "event 139 1",
             "event 257")) {
      check(session.events().contains(event), "the session played through " + event);
    }
  }

  // SDKs that fail: no ad loads, no sign-in succeeds; the game hears each failure as the
  // desktop's failing services make it hear them.
  private void checkFailingServices(Path base) throws Exception {
    Run desktop = program("--headless", "--mute", "--seed", "1", "--trace-events", "--frames",
        String.valueOf(FRAMES), "--input", options.get("script"), "--services", "failing",
        "--save-dir", copy(base, "desktop-failing").toString());
    Run failing = host("failing", options.get("classes"), "--services", "failing");
    checkClean(failing, "failing");
    check(failing.events().contains("event 148") && failing.events().equals(desktop.events()),
        "with failing services the trace equals the desktop's and the failed ad is heard");
    check(failing.calls("postHighScore").isEmpty() && failing.calls("showInterstitialAd").isEmpty(),
        "without a sign-in no score is posted, and without an ad none is shown");
  }

  // A Java method that throws: the exception is cleared and logged, and the game plays on.
  private void checkFaultyJavaSide() throws Exception {
    Run faulty = host("faulty", options.get("classes"), "--fail", "showAd");
    checkClean(faulty, "faulty");
    check(faulty.count(faulty.err, "JavaBridge: " + ACTIVITY
            + ".showAd threw java.lang.IllegalStateException: the stand-in's showAd failed on"
            + " purpose") == 1,
        "the exception of showAd is logged once");
    check(faulty.calls("showAd").size() > 1, "the banner is still asked for after the exception");
    check(faulty.events().contains("event 400 6"), "the faulty session reaches the game over");
  }

  // A Java side without the game service and without one method: each gap is logged once,
  // and the game plays the whole script.
  private void checkMissingJavaSide(Run session) throws Exception {
    Run missing = host("missing", options.get("missing-classes"));
    checkClean(missing, "missing");
    check(missing.count(missing.err, "the Java side has no class " + SERVICE) == 1,
        "the missing game service is logged once");
    check(missing.count(missing.err, "the Java side has no method " + ACTIVITY + ".hideAd()V")
            == 1,
        "the missing hideAd is logged once");
    check(missing.calls("hideAd").isEmpty() && missing.calls("authenticatePlayer").isEmpty(),
        "nothing missing is called");
    check(lastLine(missing.out, "frames ").equals(lastLine(session.out, "frames ")),
        "the session without them plays every frame of the script");
    check(missing.events().contains("event 400 6"), "the session without them reaches the game over");
  }

  // The host's pause and resume around a frame loop that keeps calling: the run pauses as it
  // goes to the background, and the back key on the first screen ends the game.
  private void checkLifecycle(Run session) throws Exception {
    Run paused = host("paused", options.get("classes"), "--pause-at", "2000", "--resume-at",
        "2100");
    checkClean(paused, "paused");
    check(!session.events().contains("event 207") && paused.events().contains("event 207"),
        "going to the background pauses the run");

    Path back = work.resolve("back.txt");
    Files.writeString(back, "600 key backspace\n");
    Run ended = host("back", options.get("classes"), "--script", back.toString());
    checkClean(ended, "back");
    check(lastLine(ended.out, "frames ").equals("frames 599"),
        "the back key on the main menu ends the game (" + lastLine(ended.out, "frames ") + ")");
    check(!printSave(work.resolve("back")).isEmpty(), "the ended game kept its progress");
  }

  private void checkClean(Run run, String name) {
    check(run.status == 0, name + ": the host ended normally (status " + run.status + ")");
    List<String> warnings = new ArrayList<>();
    for (List<String> lines : List.of(run.out, run.err)) {
      lines.stream().filter(line -> line.contains("WARNING") || line.contains("FATAL ERROR"))
          .forEach(warnings::add);
    }
    check(warnings.isEmpty(), name + ": -Xcheck:jni found nothing: " + warnings);
  }

  private Run host(String name, String classes, String... extra) throws Exception {
    List<String> command = new ArrayList<>(Arrays.asList(
        Path.of(System.getProperty("java.home"), "bin", "java").toString(), "-Xcheck:jni",
        "-cp", classes, "org.kovarunning.host.HostRun",
        "--library", options.get("library"), "--resources", options.get("resources"),
        "--files", copy(work.resolve("base"), name).toString(), "--frames",
        String.valueOf(FRAMES), "--seed", "1"));
    List<String> rest = new ArrayList<>(Arrays.asList(extra));
    if (!rest.contains("--script")) {
      rest.add("--script");
      rest.add(options.get("script"));
    }
    command.addAll(rest);
    return start(command, name);
  }

  private Run program(String... arguments) throws Exception {
    List<String> command = new ArrayList<>();
    command.add(options.get("program"));
    command.addAll(Arrays.asList(arguments));
    return start(command, "program-" + Math.abs(command.hashCode()));
  }

  private String printSave(Path folder) throws Exception {
    Run printed = program("--print-save", "--save-dir", folder.toString());
    return printed.status == 0 ? String.join("\n", printed.out) : "";
  }

  private Run start(List<String> command, String name) throws Exception {
    Path out = work.resolve(name + ".out");
    Path err = work.resolve(name + ".err");
    Process process = new ProcessBuilder(command)
        .redirectOutput(out.toFile()).redirectError(err.toFile()).start();
    int status = process.waitFor();
    return new Run(status, Files.readAllLines(out, StandardCharsets.UTF_8),
        Files.readAllLines(err, StandardCharsets.UTF_8));
  }

  private Path copy(Path from, String name) throws IOException {
    Path to = work.resolve(name);
    deleteTree(to);
    Files.createDirectories(to);
    try (var files = Files.list(from)) {
      for (Path file : (Iterable<Path>) files::iterator) {
        Files.copy(file, to.resolve(file.getFileName()));
      }
    }
    return to;
  }

  private static void deleteTree(Path path) throws IOException {
    if (!Files.exists(path)) {
      return;
    }
    try (var walk = Files.walk(path)) {
      for (Path each : walk.sorted((a, b) -> b.compareTo(a)).collect(Collectors.toList())) {
        Files.delete(each);
      }
    }
  }

  private static Set<String> argumentsOf(List<String> calls) {
    Set<String> arguments = new TreeSet<>();
    for (String call : calls) {
      arguments.add(call.substring(call.indexOf('(') + 1, call.indexOf(')')));
    }
    return arguments;
  }

  // -1 when there is no call.
  private static long firstFrame(List<String> calls) {
    Matcher frame = Pattern.compile(" frame (\\d+) ").matcher(calls.isEmpty() ? "" : calls.get(0));
    return frame.find() ? Long.parseLong(frame.group(1)) : -1;
  }

  private static Set<String> numbersAfter(String json, String key) {
    Set<String> numbers = new TreeSet<>();
    Matcher number = Pattern.compile(Pattern.quote(key) + "\\s*:\\s*(\\d+)").matcher(json);
    while (number.find()) {
      numbers.add(number.group(1));
    }
    return numbers;
  }

  private static Set<String> idsIn(String json) {
    Set<String> ids = new TreeSet<>();
    Matcher id = Pattern.compile("\"(kova\\.achievement\\.[a-z_]+\\.\\d)\"").matcher(json);
    while (id.find()) {
      ids.add(id.group(1));
    }
    return ids;
  }

  private static String lastLine(List<String> lines, String prefix) {
    String found = "";
    for (String line : lines) {
      if (line.startsWith(prefix)) {
        found = line;
      }
    }
    return found;
  }
}
