// The calls the phone host makes into the game: the library's loading, the
// surface's life and a frame per turn of the host's render loop, all from
// the render thread, which becomes the game's main thread.

#include <jni.h>

#include <string>

#include "AndroidJavaBridge.h"
#include "HostState.h"
#include "engine/base/Log.h"

namespace {

// An owned copy of a Java string; null, or characters the VM cannot provide, give an empty one.
// The copy is needed because the VM's characters are given back before returning.
std::string toString(JNIEnv* env, jstring text) {
  if (text == nullptr) {
    return std::string();
  }
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (chars == nullptr) {
    env->ExceptionClear();
    return std::string();
  }
  std::string copy(chars);
  env->ReleaseStringUTFChars(text, chars);
  return copy;
}

// The host's calls before create or after destroy find no game.
HostSession* running() {
  return hostState().session.get();
}

}  // namespace

// Built at the first call and kept until the process ends, so it outlasts each session and holds
// what one game leaves for the next.
HostState& hostState() {
  static HostState state;
  return state;
}

extern "C" {

// The VM calls this as the library loads. The method cache is filled here because FindClass sees
// the app's own classes during this call. Returning JNI_ERR makes the load fail.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
    return JNI_ERR;
  }
  hostState().vm = vm;
  hostState().methods.load(env);
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  // Goes before the methods are released, since the session's bridge refers to that cache and may
  // be used while the game ends.
  hostState().session.reset();
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) {
    hostState().methods.release(env);
  }
}

// The VM finds this function, like the others below, by its name, so a renamed Java package, class
// or method needs the same change here. The options are only stored until create reads them; a
// game already running keeps its own.
JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_setDebugOptions(JNIEnv*, jclass,
                                                                             jlong seed,
                                                                             jboolean trace) {
  hostState().seed = static_cast<long>(seed);
  hostState().traceEvents = trace == JNI_TRUE;
}

// True when a game exists afterwards, whether new or already there; in the second case the
// arguments are ignored. After a failure the session stays null, so create can be called again.
JNIEXPORT jboolean JNICALL Java_org_kovarunning_game_GameLibrary_create(JNIEnv* env, jclass,
                                                                        jstring filesDir,
                                                                        jstring resourcesDir,
                                                                        jint width, jint height) {
  HostState& state = hostState();
  if (state.session) {
    engine::logWarning("GameLibrary: create while a game runs; the running one goes on");
    return JNI_TRUE;
  }
  HostConfig config;
  config.filesDir = toString(env, filesDir);
  config.resourcesDir = toString(env, resourcesDir);
  config.screenSize = engine::SizeF(static_cast<float>(width), static_cast<float>(height));
  config.bridge = std::make_unique<AndroidJavaBridge>(state.vm, state.methods);
  // Shared rather than handed over: the same queue serves one game after another, and the SDKs'
  // threads can push to it between games.
  config.callbacks = state.callbacks;
  config.seed = state.seed;
  config.traceEvents = state.traceEvents;
  // A chosen seed, such as 7, turns on fixed texture timing as well, because the seed alone would
  // not make a run repeatable; 0 leaves it off.
  config.deterministicLoading = state.seed != 0;
  // Answers meant for an earlier game are no one's now.
  state.callbacks->take();
  state.session = HostSession::create(std::move(config));
  return state.session ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_kovarunning_game_GameLibrary_frame(JNIEnv*, jclass,
                                                                       jfloat seconds) {
  HostSession* session = running();
  // False both when there is no game and when the game has ended. An ended session is not
  // destroyed here: it stays, and keeps create from starting a new one, until destroy is called.
  return session != nullptr && session->frame(static_cast<float>(seconds)) ? JNI_TRUE : JNI_FALSE;
}

// Does nothing without a game, as do resume, the touches and the back key below.
JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_pause(JNIEnv*, jclass) {
  if (HostSession* session = running()) {
    session->pause();
  }
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_resume(JNIEnv*, jclass) {
  if (HostSession* session = running()) {
    session->resume();
  }
}

// The coordinates go on as they came; the session turns them into design units.
JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_touchBegan(JNIEnv*, jclass, jint id,
                                                                        jfloat x, jfloat y) {
  if (HostSession* session = running()) {
    session->touchBegan(static_cast<int>(id), static_cast<float>(x), static_cast<float>(y));
  }
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_touchMoved(JNIEnv*, jclass, jint id,
                                                                        jfloat x, jfloat y) {
  if (HostSession* session = running()) {
    session->touchMoved(static_cast<int>(id), static_cast<float>(x), static_cast<float>(y));
  }
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_touchEnded(JNIEnv*, jclass, jint id,
                                                                        jfloat x, jfloat y) {
  if (HostSession* session = running()) {
    session->touchEnded(static_cast<int>(id), static_cast<float>(x), static_cast<float>(y));
  }
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_touchCancelled(JNIEnv*, jclass,
                                                                            jint id) {
  if (HostSession* session = running()) {
    session->touchCancelled(static_cast<int>(id));
  }
}

JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_backPressed(JNIEnv*, jclass) {
  if (HostSession* session = running()) {
    session->backPressed();
  }
}

// Ends the game through HostSession's destructor. The options, the method cache and the queue stay
// in place, so create can start another game; a second destroy does nothing.
JNIEXPORT void JNICALL Java_org_kovarunning_game_GameLibrary_destroy(JNIEnv*, jclass) {
  // Saves first; what the SDKs answer from now on waits for the next game.
  hostState().session.reset();
}

}  // extern "C"
