package org.kovarunning.game;

/**
 * The activity's advertising calls as the game makes them, answered when the desktop's own
 * stand-in answers: an interstitial loads a second after it is asked for, opens at once when
 * shown and is closed three seconds later. The desktop's answers come after the steps of the
 * frame they fall in; an answer here comes before its frame, so each is one frame later.
 */
public final class AppActivity {
  static final int LOAD_FRAMES = 101;
  static final int OPEN_FRAMES = 1;
  static final int SHOWN_FRAMES = 300;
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
    StandIn.answerAfter(SHOWN_FRAMES, InterstitialAdDelegate::onAdClosed);
  }
}
