package org.kovarunning.game;

/** The advertising SDK's listener: its answers go straight to the game's native side. */
public final class InterstitialAdDelegate {
  private InterstitialAdDelegate() {}

  public static native void onAdLoaded();

  public static native void onAdFailedToLoad(int errorCode);

  public static native void onAdOpened();

  public static native void onAdLeftApplication();

  public static native void onAdClosed();
}
