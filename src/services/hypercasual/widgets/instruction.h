#pragma once

#include "engine/scene/component.h"

class Image;

namespace Tavix::HyperCasual {

/// A finger that shows a swipe: it slides from `start` to `end`, slowing and fading, again and again.
class Instruction : public Component {
 public:
  Vec2 start;  ///< Canvas units.
  Vec2 end;
  float moveDuration = 1;  ///< Seconds.
  Handle<SceneObject> root;
  Handle<Image> fingerImage;

  void Show();
  void Hide() { root->SetActive(false); }
  bool Visible() const { return root->IsActive(); }
  void ManualUpdate(float deltaTime);

 private:
  float time = 0;
};

}  // namespace Tavix::HyperCasual
