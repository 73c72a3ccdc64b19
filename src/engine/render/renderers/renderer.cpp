/*
 * Supplies the fallback material and a private copy, which is made anew once `material` has been
 * replaced.
 */
#include "engine/render/renderers/renderer.h"

const SharedMaterial& Renderer::OwnMaterial() {
  if (!material || material != ownCopy.lock()) ownCopy = material = ShownMaterial().Copy();
  return material;
}

const Material& Renderer::DefaultMaterial() const {
  static const Material kPlain = *Material::Lit();
  return kPlain;
}
