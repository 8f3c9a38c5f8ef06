#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "platform/JavaBridge.h"

class JavaMethodCache;

// The bridge on Android: the Java side's static methods called through JNI
// on the game's render thread, which the host's own thread is. A method the
// Java side lacks is skipped (the cache said so once); an exception a Java
// method throws is logged and cleared, so the game plays on.
class AndroidJavaBridge : public JavaBridge {
 public:
  // `methods` outlives the bridge.
  AndroidJavaBridge(JavaVM* vm, JavaMethodCache& methods);

  bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                            const std::string& signature,
                            const std::vector<JavaValue>& arguments) override;

 private:
  // Null when the calling thread is not attached to the VM.
  JNIEnv* environment() const;

  JavaVM* vm_;
  JavaMethodCache& methods_;
};
