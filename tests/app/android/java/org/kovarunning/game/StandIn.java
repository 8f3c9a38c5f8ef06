package org.kovarunning.game;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Iterator;
import java.util.List;

/**
 * What the host's stand-ins for the phone's Java side share: every call the game made on them,
 * and the answers their SDKs owe, each due at a frame of the host's render loop. The host runs
 * the due answers on an SDK thread of its own, as the phone's SDKs answer on theirs.
 */
public final class StandIn {
  /** One call of the game's native code on the Java side. */
  public static final class Call {
    public final String method;
    public final String arguments;
    public final Thread thread;
    public final long frame;

    Call(String method, String arguments, Thread thread, long frame) {
      this.method = method;
      this.arguments = arguments;
      this.thread = thread;
      this.frame = frame;
    }

    @Override
    public String toString() {
      return method + "(" + arguments + ") at frame " + frame + " on " + thread.getName();
    }
  }

  private static final class Answer {
    final long frame;
    final Runnable action;

    Answer(long frame, Runnable action) {
      this.frame = frame;
      this.action = action;
    }
  }

  private static final List<Call> calls = Collections.synchronizedList(new ArrayList<>());
  private static final List<Answer> answers = new ArrayList<>();
  private static volatile long frame;
  private static volatile String failingMethod;
  private static volatile String services = "available";

  private StandIn() {}

  /** The frame the host's render loop is about to run. */
  public static void setFrame(long number) {
    frame = number;
  }

  /** The next call of {@code method} throws, as a Java side with a fault would. */
  public static void failNextCall(String method) {
    failingMethod = method;
  }

  /**
   * "available": the SDKs answer as a working phone's do; "failing": no ad loads and no sign-in
   * succeeds, as the desktop's --services failing.
   */
  public static void setServices(String mode) {
    services = mode;
  }

  static boolean failing() {
    return services.equals("failing");
  }

  public static List<Call> calls() {
    synchronized (calls) {
      return new ArrayList<>(calls);
    }
  }

  /** The answers due by {@code number}, taken out, in the order they were promised. */
  public static synchronized List<Runnable> takeDue(long number) {
    List<Runnable> due = new ArrayList<>();
    for (Iterator<Answer> it = answers.iterator(); it.hasNext(); ) {
      Answer answer = it.next();
      if (answer.frame <= number) {
        due.add(answer.action);
        it.remove();
      }
    }
    return due;
  }

  static void record(String method, Object... arguments) {
    StringBuilder text = new StringBuilder();
    for (Object argument : arguments) {
      if (text.length() > 0) {
        text.append(", ");
      }
      text.append(argument);
    }
    calls.add(new Call(method, text.toString(), Thread.currentThread(), frame));
    if (method.equals(failingMethod)) {
      failingMethod = null;
      throw new IllegalStateException("the stand-in's " + method + " failed on purpose");
    }
  }

  /** The SDK answers {@code frames} frames after the current one. */
  static synchronized void answerAfter(int frames, Runnable action) {
    answers.add(new Answer(frame + frames, action));
  }
}
