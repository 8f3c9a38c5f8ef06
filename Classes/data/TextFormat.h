#pragma once

#include <string>

// The catalogues' texts and file names: printf's formatting into a string.
// A text longer than the catalogues ever write (100 characters) is cut.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
