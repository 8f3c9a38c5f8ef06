#pragma once

class MainModel;
class View;

// Which scene each loading target leads to. Navigation asks here on event
// 400; a target whose scene is not built yet has no factory.
namespace SceneFactories {

// Builds a target scene for the model; null when the scene cannot be built.
using SceneFactory = View* (*)(MainModel* model);

// The factory of a loading target's scene; null for a target whose scene
// does not exist yet and for any target outside 1 to 6.
SceneFactory forTarget(int target);

}  // namespace SceneFactories
