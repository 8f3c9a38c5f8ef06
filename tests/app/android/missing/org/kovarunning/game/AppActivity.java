package org.kovarunning.game;

/**
 * An activity of an older Java side: it has no hideAd, and the game service's class is not
 * there at all. The game must log each gap once and play on.
 */
public final class AppActivity {
  private AppActivity() {}

  public static void showAd() {
    StandIn.record("showAd");
  }

  public static void preloadInterstitialAd() {
    StandIn.record("preloadInterstitialAd");
  }

  public static void showInterstitialAd() {
    StandIn.record("showInterstitialAd");
  }
}
