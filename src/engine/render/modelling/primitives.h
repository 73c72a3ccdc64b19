#pragma once

#include <string>

#include "engine/render/mesh.h"

class SceneObject;

/// A smooth white sphere of radius 0.5, shared.
SharedMesh SphereMesh();

/// A new root object with a `MeshRenderer` of that sphere and a matching `SphereCollider`.
SceneObject& CreateSphere(std::string name);
