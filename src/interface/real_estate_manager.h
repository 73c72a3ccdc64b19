#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

class Button;
class JsonReader;
class Label;
class RealEstateTile;
struct PropertyData;
struct RealEstateTable;

/// Sells properties for the bank's coins, and totals the rent that they add to each deposit.
class RealEstateManager : public Component {
 public:
  static constexpr std::string_view KEY_OWNED_PROPERTIES = "RealEstate_OwnedProperties";
  static constexpr float PURCHASE_ANIMATION_DURATION = 0.3f;
  static inline Handle<RealEstateManager> Instance;

  /// The table in use. The level table's takes precedence, and without either the default one is loaded.
  std::shared_ptr<const RealEstateTable> realEstateTable;
  Handle<SceneObject> tilesContainer;
  Template tilePrefab;  ///< Carries a `RealEstateTile`.
  Handle<Label> coinNumText, totalPaymentText;
  Handle<Button> backButton;

  bool IsInitialized() const { return isInitialized; }
  int64_t TotalRentPerCycle() const { return cachedTotalRent; }
  bool IsOwned(int propertyId) const;
  bool CanPurchase(int propertyId) const;
  int GetAffordablePropertyCount() const;
  const std::shared_ptr<const RealEstateTable>& GetRealEstateTable() const { return realEstateTable; }
  void SetRealEstateTable(std::shared_ptr<const RealEstateTable> table);

  /// Refused while the previous purchase is still counting up.
  bool PurchaseProperty(int propertyId);
  void RefreshUI();
  void OnBackButtonClicked();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnPause(bool paused) override;
  void OnDestroy() override { SaveOwnedProperties(); }

 private:
  struct OwnedPropertiesData {
    std::vector<int> ids;

    void Read(const JsonReader& json);
  };

  bool IsRegistered() const { return Instance.Get() == this; }
  const PropertyData* FindProperty(int propertyId) const;
  void LoadOwnedProperties();
  void StoreOwnedProperties() const;
  void SaveOwnedProperties() const;
  void LoadRealEstateTableFromLevelTable();
  void TryReloadTableFromLevelTable();
  int64_t CalculateTotalRent() const;

  void GenerateTiles();
  void ClearTiles();
  void UpdateTiles();
  void ShowTotals(int64_t coins, int64_t rent);
  Routine AnimatePurchase(int64_t oldCoins, int64_t oldRent);

  std::vector<int> ownedPropertyIds;  ///< In order of purchase.
  std::vector<Handle<RealEstateTile>> tiles;
  int64_t cachedTotalRent = 0;
  bool isStoredListUnreadable = false;  ///< It then stays in the store until a purchase replaces it.
  bool isInitialized = false;
  bool isAnimating = false;
};
