#pragma once

class SceneObject;

/// The caption that talks a beginner through the first levels, one step at a time.
void AddLessons(SceneObject& canvas);
