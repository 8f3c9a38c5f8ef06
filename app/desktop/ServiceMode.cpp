/*
 * Matches the text exactly and case-sensitively against three words; any other text leaves `mode`
 * unchanged.
 */
#include "desktop/ServiceMode.h"

bool parseServiceMode(const std::string& text, ServiceMode& mode) {
  if (text == "available") {
    mode = ServiceMode::Available;
  } else if (text == "unavailable") {
    mode = ServiceMode::Unavailable;
  } else if (text == "failing") {
    mode = ServiceMode::Failing;
  } else {
    return false;
  }
  return true;
}
