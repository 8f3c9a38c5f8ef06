#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/JavaBridge.h"
#include "platform/NativeCallback.h"

// One call that reached the bridge.
struct JavaCall {
  std::string className;
  std::string methodName;
  std::string signature;
  std::vector<JavaValue> arguments;
};

// A Java side for tests: records every call with its arguments, can play a
// Java side that lacks some methods, and lets the test deliver any callback
// when it chooses.
class RecordingJavaBridge : public JavaBridge {
 public:
  bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                            const std::string& signature,
                            const std::vector<JavaValue>& arguments) override;

  // Every call found, in order. Calls to missing methods are not recorded.
  const std::vector<JavaCall>& getCalls() const { return calls_; }
  int countCalls(const std::string& methodName) const;
  // The calls to one method, in order.
  std::vector<JavaCall> getCallsTo(const std::string& methodName) const;
  void clear() { calls_.clear(); }

  // A missing method fails its look-up, as on a Java side without it.
  void setMissing(const std::string& methodName, bool missing = true);

  void deliver(NativeCallback callback, int errorCode = 0) const;

 private:
  std::vector<JavaCall> calls_;
  std::set<std::string> missing_;
};
