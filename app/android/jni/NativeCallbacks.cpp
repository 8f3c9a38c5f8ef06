// The native methods the Java side declares for its SDKs' answers. The SDKs
// call them on threads of their own; each only queues its callback, which
// the game hears on its render thread at the start of the next frame.

#include <jni.h>

#include "HostState.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_kovarunning_game_InterstitialAdDelegate_onAdLoaded(JNIEnv*,
                                                                                   jclass) {
  hostState().callbacks->push(NativeCallback::AdLoaded, 0);
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_InterstitialAdDelegate_onAdFailedToLoad(JNIEnv*, jclass, jint code) {
  hostState().callbacks->push(NativeCallback::AdFailedToLoad, static_cast<int>(code));
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_InterstitialAdDelegate_onAdOpened(JNIEnv*,
                                                                                   jclass) {
  hostState().callbacks->push(NativeCallback::AdOpened, 0);
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_InterstitialAdDelegate_onAdLeftApplication(JNIEnv*, jclass) {
  hostState().callbacks->push(NativeCallback::AdLeftApplication, 0);
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_InterstitialAdDelegate_onAdClosed(JNIEnv*,
                                                                                   jclass) {
  hostState().callbacks->push(NativeCallback::AdClosed, 0);
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_PlayGameServiceHelper_onPlayerAuthenticated(JNIEnv*, jclass) {
  hostState().callbacks->push(NativeCallback::PlayerAuthenticated, 0);
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_PlayGameServiceHelper_onPlayerAuthenticateFailed(JNIEnv*, jclass) {
  hostState().callbacks->push(NativeCallback::PlayerAuthenticateFailed, 0);
}

}  // extern "C"
