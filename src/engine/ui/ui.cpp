/*
 * Connects the canvases with the pointer and the renderer. Drawing goes through the canvases from
 * back to front, and hit tests go the other way, so the first hit is the one seen on top. Both
 * walk `UiNode` trees, which keeps hits in line with what is drawn.
 */
#include "engine/ui/ui.h"

#include <ranges>

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_renderer.h"

namespace {

bool TakesHits(Component* component) {
  const auto* graphic = dynamic_cast<const Graphic*>(component);
  return graphic && graphic->takesHits && graphic->IsEnabled();
}

// Children are drawn after their parent and over it, so they are asked first, the last one
// foremost. A node that lets hits through, or whose clip misses the point, rules out everything
// below it.
Handle<SceneObject> HitTest(const UiNode& node, Vec2 point) {
  if (!node.blocksHits || !node.clip.Contains(point)) return {};
  for (const Handle<SceneObject> child : node.object->Children() | std::views::reverse) {
    const std::optional<UiNode> inner = node.Enter(*child, UiNode::Use::Hits);
    if (const Handle<SceneObject> hit = inner ? HitTest(*inner, point) : nullptr) return hit;
  }
  const bool isHit = node.frame.Contains(point) && std::ranges::any_of(node.object->Components(), TakesHits);
  return isHit ? node.object : nullptr;
}

}  // namespace

Ui::Ui() : router(std::make_unique<PointerRouter>()) {}

Ui::~Ui() = default;

bool Ui::IsPointerOverUi() { return Current().router->IsOverUi(Input::Pointers()[Input::TouchCount() > 0 ? 1 : 0]); }

Handle<SceneObject> Ui::ObjectAt(Vec2 screenPoint) {
  for (const Handle<Canvas> canvas : Current().CanvasesBackToFront() | std::views::reverse) {
    if (!canvas->takesHits) continue;
    if (const Handle<SceneObject> hit = HitTest(UiNode::Root(*canvas, UiNode::Use::Hits), screenPoint)) return hit;
  }
  return {};
}

void Ui::RoutePointers() { router->Route(raycasters); }

void Ui::Draw(Overlay& overlay) { Renderer().Draw(CanvasesBackToFront(), overlay); }

void Ui::Rehearse(float pixelScale) {
  for (const Handle<Canvas> canvas : Scene::FindAll<Canvas>(Inactive::Include))
    Renderer().Rehearse(*canvas, pixelScale);
}

UiRenderer& Ui::Renderer() {
  // Made at first use, so that routing pointers and testing hits work without a renderer.
  if (!renderer) renderer = std::make_unique<UiRenderer>();
  return *renderer;
}

const std::vector<Handle<Canvas>>& Ui::CanvasesBackToFront() {
  // Sorted at each call, so a changed `sortingOrder` counts at once. The serial settles ties.
  std::ranges::sort(canvases, {},
                    [](Handle<Canvas> canvas) { return std::pair(canvas->sortingOrder, canvas->Serial()); });
  return canvases;
}
