#pragma once

class SceneObject;
class UIManager;

/// The screens of a clear, with what it earned, and the screen of a failure.
void BuildResultScreens(SceneObject& canvas, UIManager& ui);
