/*
 * Formats into a fixed buffer whose last byte holds the terminator, leaving 99 characters.
 */
#include "data/TextFormat.h"

#include <cstdarg>
#include <cstdio>

std::string formatText(const char* format, ...) {
  char buffer[100];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  return buffer;
}
