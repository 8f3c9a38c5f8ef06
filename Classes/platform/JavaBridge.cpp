#include "platform/JavaBridge.h"

namespace {

std::unique_ptr<JavaBridge>& installedBridge() {
  static std::unique_ptr<JavaBridge> bridge;
  return bridge;
}

}  // namespace

JavaBridge* JavaBridge::getInstance() {
  return installedBridge().get();
}

void JavaBridge::setInstance(std::unique_ptr<JavaBridge> bridge) {
  // The old bridge may cancel its pending callbacks as it goes; it must not
  // find itself still installed while it does.
  std::unique_ptr<JavaBridge> old = std::move(installedBridge());
  installedBridge() = std::move(bridge);
  old.reset();
}

bool JavaBridge::call(const std::string& className, const std::string& methodName,
                      const std::string& signature, const std::vector<JavaValue>& arguments) {
  JavaBridge* bridge = getInstance();
  return bridge != nullptr &&
         bridge->callStaticVoidMethod(className, methodName, signature, arguments);
}

bool JavaBridge::call(const JavaMethod& method, const std::vector<JavaValue>& arguments) {
  return call(method.className, method.name, method.signature, arguments);
}
