#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "interface/real_estate_table.h"

class Button;
class Image;
class Label;
class RealEstateManager;

/// One property on the real-estate screen: owned, affordable or too expensive.
class RealEstateTile : public Component {
 public:
  Handle<SceneObject> availableBg, unavailableBg, ownedBg;
  Handle<Image> propertyImage;
  Handle<Label> rentText, priceText;
  Handle<Button> purchaseButton;
  Handle<SceneObject> unavailableButton;  ///< A grey look-alike of the purchase button.
  Handle<Image> coinIcon;

  void Setup(int id, RealEstateManager& owner);
  void UpdateDisplay();
  void OnPurchaseButtonClicked();

 private:
  int propertyId = 0;
  Handle<RealEstateManager> manager;
  std::optional<PropertyData> propertyData;
};
