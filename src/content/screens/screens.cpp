/*
 * Creates a canvas for each layer shown over the game and has the guides, the result screens and
 * the HUD built on them. The sorting orders decide what lies in front, not the order of the calls,
 * so the HUD can come last and its header be returned directly.
 */
#include "content/screens/screens.h"

#include "content/screens/guides.h"
#include "content/screens/hud.h"
#include "content/screens/result_screens.h"
#include "content/screens/widgets.h"
#include "engine/scene/scene.h"
#include "interface/ui_manager.h"

namespace {

SceneObject& MakeCanvas(std::string name, Theme::Order order) {
  return AddCanvas(Scene::Create(std::move(name)), order).Object();
}

Image& AddHiddenTint(SceneObject& canvas, std::string name, Color color) {
  // Without a sprite, the image is a flat colour over the whole canvas. It stays inactive until it
  // is wanted.
  Image& tint = AddImage(canvas, std::move(name), Place::Fill(), nullptr, color);
  tint.Object().SetActive(false);
  return tint;
}

}  // namespace

HudHeader BuildScreens(UIManager& ui) {
  SceneObject& guides = MakeCanvas("GuideCanvas", Theme::kOverlayOrder);
  ui.underwaterOverlay = AddHiddenTint(guides, "Underwater", Color::Hex(0x19C8F0, 0.08f));
  BuildGuides(guides, ui);

  BuildResultScreens(MakeCanvas("ResultCanvas", Theme::kResultOrder), ui);

  ui.levelFadeColor = Theme::kInk;
  ui.levelTransitionFadeImage = AddHiddenTint(MakeCanvas("FadeCanvas", Theme::kFadeOrder), "LevelFade", Theme::kInk);
  return BuildHud(MakeCanvas("HudCanvas", Theme::kHudOrder), ui);
}
