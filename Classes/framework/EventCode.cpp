/*
 * Turns a code into its name through a switch generated from the shared list.
 */
#include "framework/EventCode.h"

namespace EventCode {

const char* nameOf(int32_t code) {
  switch (code) {
#define KOVA_EVENT_CODE_NAME(name, number) \
  case name:                               \
    return #name;
    KOVA_EVENT_CODES(KOVA_EVENT_CODE_NAME)
#undef KOVA_EVENT_CODE_NAME
    default:
      return nullptr;
  }
}

}  // namespace EventCode
