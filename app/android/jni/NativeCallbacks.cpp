// The native methods the Java side declares. The Java side calls them on
// the engine's main thread; each hands its callback to the bridge classes.

#include <jni.h>

#include <memory>

#include "AndroidJavaBridge.h"
#include "platform/AdmobHelper.h"
#include "platform/GameServiceHelper.h"

extern "C" {

// The VM calls this once, when the library is loaded and before Java can enter the functions
// below, so the bridge is in place for the first callback. It keeps the VM and not a JNIEnv, since
// a JNIEnv is valid only on its own thread.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JavaBridge::setInstance(std::make_unique<AndroidJavaBridge>(vm));
  // The JNI version the library needs; the VM refuses to load the library when it does not support
  // the number returned.
  return JNI_VERSION_1_6;
}

// The VM finds these functions by their symbol, spelled from package, class and method name, so a
// rename on the Java side needs the same rename here.
JNIEXPORT void JNICALL Java_org_kovarunning_game_InterstitialAdDelegate_onAdLoaded(JNIEnv*,
                                                                                   jclass) {
  AdmobHelper::onAdLoaded();
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_InterstitialAdDelegate_onAdFailedToLoad(JNIEnv*, jclass, jint code) {
  AdmobHelper::onAdFailedToLoad(static_cast<int>(code));
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_InterstitialAdDelegate_onAdOpened(JNIEnv*,
                                                                                   jclass) {
  AdmobHelper::onAdOpened();
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_InterstitialAdDelegate_onAdLeftApplication(JNIEnv*, jclass) {
  AdmobHelper::onAdLeftApplication();
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_InterstitialAdDelegate_onAdClosed(JNIEnv*,
                                                                                   jclass) {
  AdmobHelper::onAdClosed();
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_PlayGameServiceHelper_onPlayerAuthenticated(JNIEnv*, jclass) {
  GameServiceHelper::onPlayerAuthenticated();
}

JNIEXPORT void JNICALL
Java_org_kovarunning_game_PlayGameServiceHelper_onPlayerAuthenticateFailed(JNIEnv*, jclass) {
  GameServiceHelper::onPlayerAuthenticateFailed();
}

}  // extern "C"
