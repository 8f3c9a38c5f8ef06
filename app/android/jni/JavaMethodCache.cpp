/*
 * Resolves the game's declared Java methods once and answers look-ups from a map. load walks the
 * declared table, turning classes into global references and methods into ids; find reads the
 * results until release drops them. A method the Java side lacks is stored too, with a null id,
 * which lets find tell it from an undeclared one.
 */
#include "JavaMethodCache.h"

#include "engine/base/Log.h"
#include "platform/JavaMethod.h"

std::string JavaMethodCache::keyOf(const std::string& className, const std::string& name,
                                   const std::string& signature) {
  // The signature keeps overloads apart: "a/B", "run" and "(I)V" give "a/B.run(I)V".
  return className + "." + name + signature;
}

void JavaMethodCache::load(JNIEnv* env) {
  for (const JavaMethod& method : JavaMethods::kAll) {
    auto type = classes_.find(method.className);
    if (type == classes_.end()) {
      jclass local = env->FindClass(method.className);
      jclass global = nullptr;
      if (local == nullptr) {
        env->ExceptionClear();
        engine::logError("JavaBridge: the Java side has no class %s; its calls are skipped",
                         method.className);
      } else {
        // The local reference would not outlast the native call that made it; the global one does,
        // and keeps the class loaded so that its method ids stay valid.
        global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
      }
      // A missing class is stored as null, so its other methods neither search nor log it again.
      type = classes_.emplace(method.className, global).first;
    }
    Entry entry;
    if (type->second != nullptr) {
      entry.id = env->GetStaticMethodID(type->second, method.name, method.signature);
      if (entry.id == nullptr) {
        env->ExceptionClear();
        engine::logError("JavaBridge: the Java side has no method %s; its calls are skipped",
                         keyOf(method.className, method.name, method.signature).c_str());
      } else {
        entry.type = type->second;
      }
    }
    methods_[keyOf(method.className, method.name, method.signature)] = entry;
  }
}

void JavaMethodCache::release(JNIEnv* env) {
  for (auto& type : classes_) {
    if (type.second != nullptr) {
      env->DeleteGlobalRef(type.second);
    }
  }
  classes_.clear();
  methods_.clear();
}

const JavaMethodCache::Entry* JavaMethodCache::find(const std::string& className,
                                                    const std::string& name,
                                                    const std::string& signature) {
  const std::string key = keyOf(className, name, signature);
  auto found = methods_.find(key);
  if (found == methods_.end()) {
    if (undeclared_.insert(key).second) {
      engine::logError("JavaBridge: %s is not a method the game declared; its calls are skipped",
                       key.c_str());
    }
    return nullptr;
  }
  // The pointer leads into methods_, so it must not be kept past release.
  return found->second.id != nullptr ? &found->second : nullptr;
}
