#pragma once

namespace engine {
class Node;
}

// Presses a node as a finger would: down and up on its centre, through the
// director's touch dispatch.
void pressNode(engine::Node* node);
