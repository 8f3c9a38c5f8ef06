/*
 * Plays the Java side by appending each call to a list in place of making it, and passes callbacks
 * straight on to deliverNativeCallback.
 */
#include "platform/RecordingJavaBridge.h"

bool RecordingJavaBridge::callStaticVoidMethod(const std::string& className,
                                               const std::string& methodName,
                                               const std::string& signature,
                                               const std::vector<JavaValue>& arguments) {
  // The test is on the method name alone, so a name marked missing fails for every class and
  // signature.
  if (missing_.count(methodName) != 0) {
    return false;
  }
  calls_.push_back(JavaCall{className, methodName, signature, arguments});
  return true;
}

int RecordingJavaBridge::countCalls(const std::string& methodName) const {
  return static_cast<int>(getCallsTo(methodName).size());
}

// Returns copies, so the result stays usable after clear() or after further calls grow the record.
std::vector<JavaCall> RecordingJavaBridge::getCallsTo(const std::string& methodName) const {
  std::vector<JavaCall> found;
  for (const JavaCall& call : calls_) {
    if (call.methodName == methodName) {
      found.push_back(call);
    }
  }
  return found;
}

void RecordingJavaBridge::setMissing(const std::string& methodName, bool missing) {
  if (missing) {
    missing_.insert(methodName);
  } else {
    missing_.erase(methodName);
  }
}

void RecordingJavaBridge::deliver(NativeCallback callback, int errorCode) const {
  deliverNativeCallback(callback, errorCode);
}
