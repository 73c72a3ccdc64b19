#pragma once

class SceneObject;
class UIManager;

/// The arrows, the gauge and the notices of a throw and a dive. None of them takes the pointer.
void BuildGuides(SceneObject& canvas, UIManager& ui);
