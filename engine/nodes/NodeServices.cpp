/*
 * Holds one process-wide pointer to the services: install() sets it without taking ownership, and
 * get() checks it before use, ending the program when it is null.
 */
#include "engine/nodes/NodeServices.h"

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The engine runs on one thread.
NodeServices* gServices = nullptr;

}  // namespace

NodeServices* NodeServices::installed() {
  return gServices;
}

NodeServices& NodeServices::get() {
  if (gServices == nullptr) {
    logError("NodeServices: a node was used with no director to serve it");
    std::abort();
  }
  return *gServices;
}

void NodeServices::install(NodeServices* services) {
  gServices = services;
}

}  // namespace engine
