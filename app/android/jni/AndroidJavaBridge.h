#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "platform/JavaBridge.h"

// The bridge on Android: static Java methods called through JNI on the
// engine's main thread, which the Java side has attached to the VM.
class AndroidJavaBridge : public JavaBridge {
 public:
  explicit AndroidJavaBridge(JavaVM* vm);

  bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                            const std::string& signature,
                            const std::vector<JavaValue>& arguments) override;

 private:
  // Null when the calling thread is not attached to the VM.
  JNIEnv* environment() const;

  JavaVM* vm_;
};
