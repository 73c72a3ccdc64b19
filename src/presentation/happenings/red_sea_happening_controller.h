#pragma once

#include <memory>
#include <string>

#include "presentation/happenings/base_happening_controller.h"

class Material;
class Renderer;

/// Turns the sea red, from the level load until the next one.
class RedSeaHappeningController : public BaseHappeningController {
 public:
  std::shared_ptr<Material> redSeaMaterial;
  std::string waterPlaneTag = "waterPlane";

  void StartIdling() override;
  void ExecuteAction() override;
  void Cleanup() override;

 private:
  void ResetState() override;

  Handle<Renderer> _waterPlaneRenderer;
  std::shared_ptr<Material> _originalMaterial;
  bool _hasSavedOriginal = false;
};
