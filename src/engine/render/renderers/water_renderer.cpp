/*
 * Records the sea's height, colours and murkiness in the draw list and centres the mesh on the
 * camera at that height; without a mesh it does neither.
 */
#include "engine/render/renderers/water_renderer.h"

#include "engine/render/draw_list.h"

void WaterRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  const Material& look = ShownMaterial();
  const float height = Object().Position().y;
  list.water = {height, shoreArea, look.GetColor(kShallowColor), look.GetColor(kDeepColor), murkiness};
  list.AddMesh(mesh, Compose(WithY(list.view.position, height), {}), look, false).stage = DrawItem::Stage::Water;
}
