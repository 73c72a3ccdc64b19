#pragma once

#include <string_view>

// What the service layer puts on its own canvas.

#include "engine/ui/builders.h"

namespace Tavix::HyperCasual {
class SystemService;
}

// Templates
void BuildDebugMenu(SceneObject& root);
void BuildFpsView(SceneObject& root);
void BuildNoConnectionWindow(SceneObject& root);

// These start inactive.
Button& AddEmergencyButton(SceneObject& canvas);
void AddLevelButtons(SceneObject& canvas, Tavix::HyperCasual::SystemService& service);

/// A titled card in the middle of the dimmed screen.
struct Sheet {
  SceneObject& body;
  Label& title;
  Button& closeButton;
};
Sheet AddSheet(SceneObject& screen, std::string_view title, Vec2 size);
/// `offset` is from the parent's top right corner.
Button& AddCloseButton(UiParent parent, Vec2 offset);
