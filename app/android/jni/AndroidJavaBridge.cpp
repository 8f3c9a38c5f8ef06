/*
 * Turns a class name, method name, signature and argument list into a static JNI call.
 * callStaticVoidMethod takes the ids from the method cache and the environment from the current
 * thread, converts the arguments inside a local reference frame and makes the call. A result of
 * true means that the call was made, not that the Java method finished without an exception.
 */
#include "AndroidJavaBridge.h"

#include "JavaMethodCache.h"
#include "engine/base/Log.h"

namespace {

// Room beyond the arguments' strings for the exception and its text.
constexpr jint kLocalFrameSlack = 4;

// The exception's own toString() as text, or "an exception" when that gives none. `thrown` must no
// longer be pending, since JNI allows hardly any calls while an exception is. The class and the
// message are local references, which go with the caller's frame.
std::string describe(JNIEnv* env, jthrowable thrown) {
  jclass type = env->GetObjectClass(thrown);
  jmethodID toString = env->GetMethodID(type, "toString", "()Ljava/lang/String;");
  std::string text = "an exception";
  if (toString != nullptr) {
    auto message = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else if (message != nullptr) {
      if (const char* chars = env->GetStringUTFChars(message, nullptr)) {
        text = chars;
        env->ReleaseStringUTFChars(message, chars);
      }
    }
  } else {
    // A failed GetMethodID leaves its own error pending.
    env->ExceptionClear();
  }
  return text;
}

}  // namespace

AndroidJavaBridge::AndroidJavaBridge(JavaVM* vm, JavaMethodCache& methods)
    : vm_(vm), methods_(methods) {}

// Asked for at each call because a JNIEnv belongs to one thread; GetEnv does not attach a thread
// that the VM does not know.
JNIEnv* AndroidJavaBridge::environment() const {
  JNIEnv* env = nullptr;
  if (vm_ == nullptr || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
    return nullptr;
  }
  return env;
}

bool AndroidJavaBridge::callStaticVoidMethod(const std::string& className,
                                             const std::string& methodName,
                                             const std::string& signature,
                                             const std::vector<JavaValue>& arguments) {
  const JavaMethodCache::Entry* method = methods_.find(className, methodName, signature);
  if (method == nullptr) {
    return false;
  }
  JNIEnv* env = environment();
  if (env == nullptr) {
    engine::logError("JavaBridge: %s.%s called on a thread the VM does not know", className.c_str(),
                     methodName.c_str());
    return false;
  }
  // Every local reference of the call goes with its frame: the host's
  // render loop stays in native code for a whole frame of calls.
  if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + kLocalFrameSlack) != JNI_OK) {
    env->ExceptionClear();
    engine::logError("JavaBridge: no room for the references of %s.%s", className.c_str(),
                     methodName.c_str());
    return false;
  }
  // A jvalue does not record its type, so the order and kinds of `arguments` must match the
  // signature: "(IZ)V" needs an int, then a bool.
  std::vector<jvalue> values(arguments.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (const bool* flag = std::get_if<bool>(&arguments[i])) {
      values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
    } else if (const int* number = std::get_if<int>(&arguments[i])) {
      values[i].i = *number;
    } else {
      values[i].l = env->NewStringUTF(std::get<std::string>(arguments[i]).c_str());
    }
  }
  env->CallStaticVoidMethodA(method->type, method->id, values.data());
  if (jthrowable thrown = env->ExceptionOccurred()) {
    // Cleared before describe(), which calls into Java itself.
    env->ExceptionClear();
    engine::logError("JavaBridge: %s.%s threw %s", className.c_str(), methodName.c_str(),
                     describe(env, thrown).c_str());
  }
  env->PopLocalFrame(nullptr);
  return true;
}
