/*
 * Draws the mesh around the camera without shadows, taking only rotation and scale from its
 * object.
 */
#include "engine/render/renderers/sky_renderer.h"

#include "engine/render/draw_list.h"

void SkyRenderer::Submit(DrawList& list) {
  if (!mesh) return;
  const Mat4 aroundCamera = Compose(list.view.position, Object().Rotation(), Object().Scale());
  list.AddMesh(mesh, aroundCamera, ShownMaterial(), false).stage = DrawItem::Stage::Sky;
}
