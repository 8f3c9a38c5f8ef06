#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/JavaMethod.h"

// One argument of a call to the Java side: a boolean ("Z"), an int ("I") or
// a string ("Ljava/lang/String;", made from the UTF-8 bytes).
using JavaValue = std::variant<bool, int, std::string>;

// How native code reaches the application's Java side: static methods that
// return nothing, looked up by class, method name and signature. The bridge
// in use is installed once at launch; while none is installed every call is
// a no-op, as on a device whose Java side lacks the method.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // False when the method cannot be found; nothing is called then.
  virtual bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                    const std::string& signature,
                                    const std::vector<JavaValue>& arguments) = 0;

  // Null while no bridge is installed.
  static JavaBridge* getInstance();
  // Takes the bridge over and frees the previous one; null uninstalls.
  static void setInstance(std::unique_ptr<JavaBridge> bridge);
  // Looks the method up on the installed bridge and calls it; false when
  // there is no bridge or no such method.
  static bool call(const std::string& className, const std::string& methodName,
                   const std::string& signature, const std::vector<JavaValue>& arguments = {});
  static bool call(const JavaMethod& method, const std::vector<JavaValue>& arguments = {});
};
