/*
 * Keeps the ids of the owned properties, sells entries of the current table for the bank's coins
 * and caches the total rent, which the bank reads for its deposits. The ids are loaded before the
 * table, because setting a table adds up their rent. A purchase updates the ids, the rent and the
 * store before the coins go, and the texts then count towards values that are already final. The
 * tiles ask this class for their state again at each update.
 */
#include "interface/real_estate_manager.h"

#include <fmt/ranges.h>

#include "engine/core/json_reader.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/store.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "flow/game_sound.h"
#include "flow/levels/level_manager.h"
#include "flow/levels/level_table.h"
#include "interface/count_up.h"
#include "interface/elements.h"
#include "interface/number_formatter.h"
#include "interface/real_estate_table.h"
#include "interface/real_estate_tile.h"
#include "interface/safe_bank_manager.h"
#include "interface/ui_manager.h"

namespace {

int64_t Coins() { return SafeBankManager::Instance ? SafeBankManager::Instance->Coin() : 0; }

std::shared_ptr<const RealEstateTable> TableNamedByLevelTable() {
  if (!LevelManager::Instance || !LevelManager::Instance->CurrentLevelTable()) return nullptr;
  return LevelManager::Instance->CurrentLevelTable()->realEstateTable;
}

}  // namespace

// Lifecycle

void RealEstateManager::OnCreate() {
  if (Instance) {
    SetEnabled(false);
    Object().Destroy();
    return;
  }
  Instance = *this;
  LoadOwnedProperties();
  LoadRealEstateTableFromLevelTable();  // Already now, because the bank's first catch-up comes next and pays rent.
}

void RealEstateManager::OnEnable() {
  if (!isInitialized) {
    if (backButton) {
      backButton->onClick.Clear();
      backButton->onClick.Add(*this, &RealEstateManager::OnBackButtonClicked);
    }
    GenerateTiles();
    // Set before RefreshUI, which may find another table: SetRealEstateTable rebuilds the tiles
    // only once this is true.
    isInitialized = true;
  }
  RefreshUI();
}

void RealEstateManager::OnPause(bool paused) {
  if (paused) SaveOwnedProperties();
}

// The owned list

void RealEstateManager::OwnedPropertiesData::Read(const JsonReader& json) { json.Member("ids").To(ids); }

void RealEstateManager::LoadOwnedProperties() {
  if (!Store::Has(KEY_OWNED_PROPERTIES)) return;
  // An integer under the key gives the fallback, and so counts as unreadable rather than as empty.
  const std::string text = Store::GetText(KEY_OWNED_PROPERTIES, "not a text");
  if (text.empty()) return;
  try {
    OwnedPropertiesData data;
    // The store holds a bare array such as [3,7], so it is wrapped into an object whose member can
    // be read by name. The ids are moved over only after parsing succeeds.
    JsonReader::Parse("{\"ids\":" + text + "}").To(data);
    ownedPropertyIds = std::move(data.ids);
  } catch (const JsonError& error) {
    Log::Error("The saved list of owned properties cannot be read: {}", error.what());
    isStoredListUnreadable = true;
  }
}

// Leaves the commit to the caller: SaveOwnedProperties does it itself, while a purchase leaves it
// to the bank's SpendCoin.
void RealEstateManager::StoreOwnedProperties() const {
  Store::SetText(KEY_OWNED_PROPERTIES, fmt::format("[{}]", fmt::join(ownedPropertyIds, ",")));
}

void RealEstateManager::SaveOwnedProperties() const {
  // A duplicate is destroyed without having loaded anything, and its empty list must not overwrite
  // the real one.
  if (!IsRegistered() || isStoredListUnreadable) return;
  StoreOwnedProperties();
  Store::Save();
}

bool RealEstateManager::IsOwned(int propertyId) const { return std::ranges::count(ownedPropertyIds, propertyId) > 0; }

// The table

void RealEstateManager::LoadRealEstateTableFromLevelTable() {
  std::shared_ptr<const RealEstateTable> table = TableNamedByLevelTable();
  if (!table) table = realEstateTable ? realEstateTable : RealEstateTable::LoadDefault();
  SetRealEstateTable(table);
}

void RealEstateManager::TryReloadTableFromLevelTable() {
  const std::shared_ptr<const RealEstateTable> table = TableNamedByLevelTable();
  // When the level table names none, the null differs from the current table but
  // SetRealEstateTable ignores it, so the current one stays.
  if (table != realEstateTable) SetRealEstateTable(table);
}

void RealEstateManager::SetRealEstateTable(std::shared_ptr<const RealEstateTable> table) {
  if (!table) return;
  realEstateTable = std::move(table);
  cachedTotalRent = CalculateTotalRent();
  if (!isInitialized) return;
  ClearTiles();
  GenerateTiles();
}

const PropertyData* RealEstateManager::FindProperty(int propertyId) const {
  return realEstateTable ? realEstateTable->GetProperty(propertyId) : nullptr;
}

int64_t RealEstateManager::CalculateTotalRent() const {
  int64_t total = 0;
  for (const int id : ownedPropertyIds) {
    // An owned id that this table lacks adds no rent but stays in the list, and counts again under
    // a table that has it.
    if (const PropertyData* property = FindProperty(id)) total = SaturatingAdd(total, property->rentPerCycle);
  }
  return total;
}

// Purchases

bool RealEstateManager::CanPurchase(int propertyId) const {
  const PropertyData* property = FindProperty(propertyId);
  // The bank is checked by itself because Coins() reads 0 without one, which would let a price of
  // 0 pass, and PurchaseProperty dereferences it.
  return property && !IsOwned(propertyId) && SafeBankManager::Instance && property->price <= Coins();
}

int RealEstateManager::GetAffordablePropertyCount() const {
  if (!realEstateTable) return 0;
  return static_cast<int>(std::ranges::count_if(realEstateTable->properties, [this](const PropertyData& property) {
    return !IsOwned(property.id) && property.price <= Coins();
  }));
}

bool RealEstateManager::PurchaseProperty(int propertyId) {
  if (isAnimating || !CanPurchase(propertyId)) return false;
  SafeBankManager& bank = *SafeBankManager::Instance;
  const int64_t price = FindProperty(propertyId)->price;
  // Asked before anything changes, since the deed is recorded first and the debit must not be
  // refused after that.
  if (!bank.CanSpend(price)) return false;
  const int64_t oldCoins = bank.Coin();
  const int64_t oldRent = cachedTotalRent;

  ownedPropertyIds.push_back(propertyId);
  cachedTotalRent = CalculateTotalRent();
  isStoredListUnreadable = false;
  StoreOwnedProperties();
  bank.SpendCoin(price);  // One commit for both, so that a crash cannot part the coins from the deed.

  PlayEffect("transfer_button");
  // Updates the whole row, because the smaller balance can put other properties out of reach.
  UpdateTiles();
  StartRoutine(AnimatePurchase(oldCoins, oldRent));
  return true;
}

Routine RealEstateManager::AnimatePurchase(int64_t oldCoins, int64_t oldRent) {
  isAnimating = true;
  const ScopeExit done([this] { isAnimating = false; });  // Closing the screen may stop us mid-count.
  co_await Tween(PURCHASE_ANIMATION_DURATION, [this, oldCoins, oldRent](float t) {
    // From 1000 coins and a price of 300, t = 0.5 is eased to 0.75, so 225 of the 300 are gone and
    // 775 shows. The targets are read at each step and follow a balance that changes meanwhile.
    ShowTotals(CountUp(oldCoins, Coins(), t), CountUp(oldRent, cachedTotalRent, t));
  });
}

// The screen

void RealEstateManager::RefreshUI() {
  // May change the rent total and the tiles, so it comes before both are shown.
  TryReloadTableFromLevelTable();
  ShowTotals(Coins(), cachedTotalRent);
  UpdateTiles();
}

void RealEstateManager::OnBackButtonClicked() {
  if (UIManager::Instance) UIManager::Instance->HideRealEstateUI();
}

void RealEstateManager::ShowTotals(int64_t coins, int64_t rent) {
  SetText(coinNumText, NumberFormatter::Format(coins));
  SetText(totalPaymentText, NumberFormatter::Format(rent));
}

// Appends to tiles, so an earlier set has to be cleared first.
void RealEstateManager::GenerateTiles() {
  if (!realEstateTable || !tilesContainer || !tilePrefab) return;
  for (const PropertyData& property : realEstateTable->properties) {
    const Handle<RealEstateTile> tile =
        Scene::Instantiate(tilePrefab, {.parent = tilesContainer}).Get<RealEstateTile>();
    if (!tile) continue;
    tile->Setup(property.id, *this);
    tiles.push_back(tile);
  }
}

void RealEstateManager::ClearTiles() {
  for (const Handle<RealEstateTile> tile : std::exchange(tiles, {})) {
    if (tile) tile->Object().Destroy();
  }
}

void RealEstateManager::UpdateTiles() {
  for (const Handle<RealEstateTile> tile : tiles) {
    if (tile) tile->UpdateDisplay();
  }
}
