package org.kovarunning.game;

/**
 * The activity's advertising calls as the game makes them, answered when the desktop's own
 * stand-in answers: an interstitial loads (or, failing, reports no fill) a second after it is
 * asked for; when shown it opens at once, the player follows its link, and it is closed three
 * seconds after it showed. The desktop's timers count the frame they were set in and fire
 * within their last frame; an answer here comes before the frame it is due at. So n frames
 * here are n hundredths of a second there, and what the desktop answers at once comes at the
 * next frame here.
 */
public final class AppActivity {
  static final int LOAD_FRAMES = 100;
  static final int OPEN_FRAMES = 1;
  static final int SHOWN_FRAMES = 300;
  static final int NO_FILL_ERROR = 3;
  private static boolean loaded;

  private AppActivity() {}

  public static void showAd() {
    StandIn.record("showAd");
  }

  public static void hideAd() {
    StandIn.record("hideAd");
  }

  public static void preloadInterstitialAd() {
    StandIn.record("preloadInterstitialAd");
    if (StandIn.failing()) {
      StandIn.answerAfter(LOAD_FRAMES, () -> InterstitialAdDelegate.onAdFailedToLoad(NO_FILL_ERROR));
      return;
    }
    StandIn.answerAfter(LOAD_FRAMES, () -> {
      loaded = true;
      InterstitialAdDelegate.onAdLoaded();
    });
  }

  public static void showInterstitialAd() {
    StandIn.record("showInterstitialAd");
    if (!loaded) {
      return;
    }
    loaded = false;
    StandIn.answerAfter(OPEN_FRAMES, InterstitialAdDelegate::onAdOpened);
    StandIn.answerAfter(OPEN_FRAMES, InterstitialAdDelegate::onAdLeftApplication);
    StandIn.answerAfter(SHOWN_FRAMES, InterstitialAdDelegate::onAdClosed);
  }
}
