package org.kovarunning.game;

/**
 * The game's native library as the host drives it. Every method is called on
 * the host's render thread, the one that called {@link #create}: that thread is
 * the game's main thread. The SDKs' answers go to the native methods of
 * {@code InterstitialAdDelegate} and {@code PlayGameServiceHelper}, from any
 * thread.
 */
public final class GameLibrary {
  private GameLibrary() {}

  /** For the next {@link #create}: a fixed seed (0: the clock) and an event trace in the log. */
  public static native void setDebugOptions(long seed, boolean traceEvents);

  /**
   * Starts the game once the surface is ready. {@code filesDir} holds the save, {@code
   * resourcesDir} the unpacked Resources; the size is the surface's, in pixels. False when the
   * game cannot start (the log says why).
   */
  public static native boolean create(String filesDir, String resourcesDir, int width, int height);

  /** One frame of the render loop; false once the game has ended and the activity should finish. */
  public static native boolean frame(float seconds);

  public static native void pause();

  public static native void resume();

  /** Surface pixels, origin top left; {@code id} follows one finger from down to up. */
  public static native void touchBegan(int id, float x, float y);

  public static native void touchMoved(int id, float x, float y);

  public static native void touchEnded(int id, float x, float y);

  public static native void touchCancelled(int id);

  public static native void backPressed();

  /** The surface is going away: the progress is saved, then the game ends. */
  public static native void destroy();
}
