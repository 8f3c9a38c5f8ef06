#pragma once

#include <jni.h>

#include <map>
#include <set>
#include <string>

// The Java side's classes and methods that the game calls, looked up once
// when the library is loaded: a thread the native side attaches later sees
// only the system's classes, and a look-up per call would cost every frame
// that calls. What the Java side lacks is logged once, at the look-up, and
// then found as missing.
class JavaMethodCache {
 public:
  struct Entry {
    jclass type = nullptr;
    jmethodID id = nullptr;
  };

  // Looks every method the game calls up with `env`, the loading thread's.
  void load(JNIEnv* env);
  // Lets go of the classes; nothing is found afterwards.
  void release(JNIEnv* env);
  // Null for a method the Java side lacks, or one the game never declared
  // (logged the first time it is asked for).
  const Entry* find(const std::string& className, const std::string& name,
                    const std::string& signature);

 private:
  static std::string keyOf(const std::string& className, const std::string& name,
                           const std::string& signature);

  // Global references, null for a missing class.
  std::map<std::string, jclass> classes_;
  std::map<std::string, Entry> methods_;
  std::set<std::string> undeclared_;
};
