/*
 * Calls static void Java methods from C++ by class name, method name and JNI signature. Each call
 * fetches the thread's environment, finds the class and method, converts the arguments and drops
 * the local references it made. The result tells whether the call was made, not whether the Java
 * code succeeded.
 */
#include "AndroidJavaBridge.h"

AndroidJavaBridge::AndroidJavaBridge(JavaVM* vm) : vm_(vm) {}

JNIEnv* AndroidJavaBridge::environment() const {
  // A JNIEnv belongs to one thread, so it is fetched per call; a thread not attached to the VM
  // gets null.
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
  JNIEnv* env = environment();
  if (env == nullptr) {
    return false;
  }
  jclass type = env->FindClass(className.c_str());
  if (type == nullptr) {
    // A failed lookup leaves a Java exception pending, which must be cleared before further JNI
    // calls.
    env->ExceptionClear();
    return false;
  }
  jmethodID method = env->GetStaticMethodID(type, methodName.c_str(), signature.c_str());
  if (method == nullptr) {
    env->ExceptionClear();
    env->DeleteLocalRef(type);
    return false;
  }
  std::vector<jvalue> values(arguments.size());
  std::vector<jstring> strings;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (const bool* flag = std::get_if<bool>(&arguments[i])) {
      // Each value goes into the union member for its type, so the arguments must match the
      // signature in order and type: true, 5 and a text fit (ZILjava/lang/String;)V.
      values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
    } else if (const int* number = std::get_if<int>(&arguments[i])) {
      values[i].i = *number;
    } else {
      strings.push_back(env->NewStringUTF(std::get<std::string>(arguments[i]).c_str()));
      values[i].l = strings.back();
    }
  }
  env->CallStaticVoidMethodA(type, method, values.data());
  if (env->ExceptionCheck()) {
    // An exception thrown by the Java method is dropped, and the result is still true.
    env->ExceptionClear();
  }
  for (jstring text : strings) {
    // Freed by hand because local references otherwise last until control returns to Java.
    env->DeleteLocalRef(text);
  }
  env->DeleteLocalRef(type);
  return true;
}
