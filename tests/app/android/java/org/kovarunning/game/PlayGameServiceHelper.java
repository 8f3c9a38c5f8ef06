package org.kovarunning.game;

/**
 * The game service's calls as the game makes them: a sign-in succeeds (or, failing, fails) half
 * a second after it is asked for, as the desktop's stand-in's does.
 */
public final class PlayGameServiceHelper {
  static final int SIGN_IN_FRAMES = 50;

  private PlayGameServiceHelper() {}

  public static void authenticatePlayer(boolean interactive) {
    StandIn.record("authenticatePlayer", interactive);
    StandIn.answerAfter(SIGN_IN_FRAMES, StandIn.failing()
        ? PlayGameServiceHelper::onPlayerAuthenticateFailed
        : PlayGameServiceHelper::onPlayerAuthenticated);
  }

  public static void postHighScore(int score) {
    StandIn.record("postHighScore", score);
  }

  public static void showLeaderboard() {
    StandIn.record("showLeaderboard");
  }

  public static void unlockAchievement(String id) {
    StandIn.record("unlockAchievement", id);
  }

  public static native void onPlayerAuthenticated();

  public static native void onPlayerAuthenticateFailed();
}
