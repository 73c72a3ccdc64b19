#pragma once

#include <memory>

#include "engine/render/listed.h"
#include "engine/render/material.h"

class DrawList;

/// Anything that shows in the 3D picture. Disable it to hide it.
class Renderer : public Listed<Renderer> {
 public:
  /// Possibly shared with other renderers. Without one, meshes are lit and particles and lines unlit, all in white.
  SharedMaterial material;
  bool castsShadows = true;  ///< Blended surfaces never do.

  /// A material that only this renderer uses: the first call replaces `material` with a copy.
  const SharedMaterial& OwnMaterial();

  virtual Bounds WorldBounds() const = 0;

  /// Adds what it shows from the list's point of view. Called only when a picture is drawn.
  virtual void Submit(DrawList& list) = 0;

 protected:
  const Material& ShownMaterial() const { return material ? *material : DefaultMaterial(); }
  virtual const Material& DefaultMaterial() const;

 private:
  std::weak_ptr<Material> ownCopy;
};
