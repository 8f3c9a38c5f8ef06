#pragma once

#include <string>

// How the desktop's stand-in for the ad network and the game service
// behaves: as a working service, as one that never answers (no network),
// or as one that answers every request with a failure.
enum class ServiceMode { Available, Unavailable, Failing };

// "available", "unavailable" or "failing"; false for anything else.
bool parseServiceMode(const std::string& text, ServiceMode& mode);
