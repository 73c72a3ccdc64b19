/*
 * Fills one tile from its table entry and switches its parts to match the state the manager
 * reports. A click goes to the manager, which refreshes the tiles itself when the purchase
 * succeeds, so the result is not needed here.
 */
#include "interface/real_estate_tile.h"

#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "flow/game_sound.h"
#include "interface/elements.h"
#include "interface/number_formatter.h"
#include "interface/real_estate_manager.h"

void RealEstateTile::Setup(int id, RealEstateManager& owner) {
  propertyId = id;
  manager = owner;
  // Adds a handler at each run, so a tile is set up once.
  if (purchaseButton) purchaseButton->onClick.Add(*this, &RealEstateTile::OnPurchaseButtonClicked);

  const PropertyData* property = owner.GetRealEstateTable() ? owner.GetRealEstateTable()->GetProperty(id) : nullptr;
  if (!property) return;
  propertyData = *property;
  if (propertyImage && Sprite::Exists(property->imagePath)) propertyImage->sprite = Sprite::Load(property->imagePath);
  SetText(rentText, "+" + NumberFormatter::Format(property->rentPerCycle));
  SetText(priceText, NumberFormatter::Format(property->price));
  UpdateDisplay();
}

void RealEstateTile::UpdateDisplay() {
  if (!manager || !propertyData) return;
  const bool isOwned = manager->IsOwned(propertyId);
  const bool isAvailable = manager->CanPurchase(propertyId);
  // CanPurchase refuses an owned property, so exactly one of the three states is true. This one
  // also covers a missing bank.
  const bool isTooExpensive = !isOwned && !isAvailable;

  SetShown(ownedBg, isOwned);
  SetShown(availableBg, isAvailable);
  SetShown(purchaseButton, isAvailable);
  SetShown(unavailableBg, isTooExpensive);
  SetShown(unavailableButton, isTooExpensive);
  SetShown(priceText, !isOwned);
  if (coinIcon) coinIcon->SetEnabled(!isOwned);
}

void RealEstateTile::OnPurchaseButtonClicked() {
  PlayEffect("button");
  if (manager) manager->PurchaseProperty(propertyId);
}
