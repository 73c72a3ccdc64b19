// The way into the economy's three screens: their buttons, the badges on those, and the header.

#include "engine/platform/store.h"
#include "engine/ui/widgets/button.h"
#include "flow/game_sound.h"
#include "flow/levels/level_manager.h"
#include "interface/elements.h"
#include "interface/real_estate_manager.h"
#include "interface/safe_bank_manager.h"
#include "interface/stored_values.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"

namespace {

constexpr std::string_view kChannelMusic = "BGM_ZumoClip";
constexpr std::string_view kBankMusic = "BGM_bunk";

/// True when the screen was closed until now.
bool OpenScreen(Handle<SceneObject> canvas, std::string_view music) {
  // The sound and the music come before the check, so they play even if the screen is already open
  // or has no canvas.
  PlayEffect("button");
  PlayMusic(music);
  if (!canvas || canvas->IsActiveSelf()) return false;
  canvas->SetActive(true);
  return true;
}

// Goes back to the "BGM" track, whatever was playing before the screen was opened.
void CloseScreen(Handle<SceneObject> canvas) {
  PlayEffect("back");
  PlayMusic("BGM");
  SetShown(canvas, false);
}

}  // namespace

// Runs once from InitializeUI: closes screens, connects the buttons and applies the unlock rules.
// The header panels depend on the table's channel mode alone, not on an unlock level.
void UIManager::InitializeMetaScreens() {
  SetShown(canvasZumoClip, false);
  SetShown(canvasSafeBank, false);
  Listen(zumoClipButton, &UIManager::ShowZumoClipUI);
  Listen(zumoClipBackButton, &UIManager::HideZumoClipUI);
  Listen(bankButton, &UIManager::ShowSafeBankUI);
  Listen(safeBankBackButton, &UIManager::HideSafeBankUI);
  Listen(realEstateButton, &UIManager::ShowRealEstateUI);
  ApplyChannelButtonRules();
  UpdateRealEstateButtonVisibility();

  const bool hasChannel = TableHas(&LevelTable::enableZumoClipMode);
  SetShown(headerCoinPanel, hasChannel);
  SetShown(headerMovieCoinPanel, hasChannel);
}

// Takes the handler as a member pointer, so one helper serves all five buttons and skips those
// that are not set.
void UIManager::Listen(Handle<Button> button, void (UIManager::*handler)()) {
  if (button) button->onClick.Add(*this, handler);
}

// Which buttons are shown

void UIManager::UpdateZumoClipButtonVisibility() {
  // Without a table nothing changes. With a table that has no channel mode, the rules below still
  // run and hide both buttons.
  if (!Table()) return;
  ApplyChannelButtonRules();
  if (!Table()->enableZumoClipMode) return;
  UpdateZumoClipButtonBadge();
  UpdateRealEstateButtonVisibility();
}

void UIManager::ApplyChannelButtonRules() {
  SetShown(zumoClipButton, IsReleased(&LevelTable::zumoClipButtonUnlockLevel));
  SetShown(bankButton, IsReleased(&LevelTable::safeBankButtonUnlockLevel));
}

// TableHas is false without a table, so the reads after it have one, and a table implies a
// levelManager, from which it came. With phased release and an unlock level of 5, level 4 gives
// false and level 5 true; without phased release the level does not matter.
bool UIManager::IsReleased(int LevelTable::*unlockLevel) const {
  if (!TableHas(&LevelTable::enableZumoClipMode)) return false;
  return !Table()->enableZumoClipModePhasedRelease || levelManager->CurrentLevel() >= Table()->*unlockLevel;
}

// Has its own switch in the table and works through LevelManager::Instance, not the levelManager
// reference. Hiding the button takes its badge along; showing it leaves the badge to
// UpdateRealEstateButtonBadge.
void UIManager::UpdateRealEstateButtonVisibility() {
  const Handle<LevelManager> levels = LevelManager::Instance;
  const LevelTable* table = levels ? levels->CurrentLevelTable() : nullptr;
  const bool isShown = table && table->enableRealEstate && levels->CurrentLevel() >= table->realEstateButtonUnlockLevel;
  SetShown(realEstateButton, isShown);
  if (!isShown) SetShown(realEstateButtonBadge, false);
}

// Opening and closing

void UIManager::ShowZumoClipUI() {
  // The tap is recorded first, so it counts even if the screen is already open.
  OnZumoClipButtonTapped();
  OpenScreen(canvasZumoClip, kChannelMusic);
}

void UIManager::HideZumoClipUI() {
  const Handle<ZumoClipManager> channel = ZumoClipManager::Instance;
  // Returns before CloseScreen, so the screen and its music stay while the upload is brought to
  // its end.
  if (channel && channel->IsUploading()) return channel->RequestFastForwardAndBack();
  CloseScreen(canvasZumoClip);
}

void UIManager::ShowSafeBankUI() {
  // OpenScreen has to stand on the left of the &&: it does the opening, and a missing bank manager
  // on that side would keep the screen shut. The refresh runs only when the screen was closed
  // until now.
  if (OpenScreen(canvasSafeBank, kBankMusic) && SafeBankManager::Instance) SafeBankManager::Instance->RefreshUI();
  SetShown(bankButtonBadge, false);
}

void UIManager::HideSafeBankUI() { CloseScreen(canvasSafeBank); }

void UIManager::ShowRealEstateUI() {
  OnRealEstateWindowOpened();
  if (OpenScreen(canvasRealEstate, kBankMusic) && RealEstateManager::Instance) RealEstateManager::Instance->RefreshUI();
}

void UIManager::HideRealEstateUI() { CloseScreen(canvasRealEstate); }

bool UIManager::IsShowingZumoClipUI() const { return IsShown(canvasZumoClip); }
bool UIManager::IsShowingSafeBankUI() const { return IsShown(canvasSafeBank); }
bool UIManager::IsShowingRealEstateUI() const { return IsShown(canvasRealEstate); }

// Badges and header

void UIManager::OnZumoClipButtonTapped() {
  // The badge's update compares with this 1. Saving at once keeps the badge from returning after a
  // restart.
  Store::SetInt(KEY_ZUMOCLIP_BUTTON_TAPPED, 1);
  Store::Save();
  SetShown(zumoClipButtonBadge, false);
}

void UIManager::OnRealEstateWindowOpened() { SetShown(realEstateButtonBadge, false); }

// Reads the button's shown state, so the button's visibility has to be settled first, as
// UpdateZumoClipButtonVisibility does.
void UIManager::UpdateZumoClipButtonBadge() {
  const bool isOffered = IsShown(zumoClipButton) && TableHas(&LevelTable::enableZumoClipMode);
  SetShown(zumoClipButtonBadge, isOffered && Store::GetInt(KEY_ZUMOCLIP_BUTTON_TAPPED) != 1);
}

// The waiting amount is worked out only when the button is offered, since the && stops early.
void UIManager::UpdateBankButtonBadge() {
  const bool isOffered = IsShown(bankButton) && TableHas(&LevelTable::enableZumoClipMode);
  SetShown(bankButtonBadge, isOffered && GetTransferWithOfflineDeposits() > 0);
}

void UIManager::UpdateRealEstateButtonBadge() {
  // Includes the manager's presence, which is what allows the use of Instance in the next line.
  const bool isOffered = IsShown(realEstateButton) && RealEstateManager::Instance;
  SetShown(realEstateButtonBadge, isOffered && RealEstateManager::Instance->GetAffordablePropertyCount() > 0);
}

int64_t UIManager::GetTransferWithOfflineDeposits() const {
  return SafeBankManager::Instance ? SafeBankManager::Instance->Transfer() : SafeBankManager::EstimateTransfer();
}

// Reads the count from the store, so the header has a number even without a ZumoClipManager. A
// negative value shows as 0.
void UIManager::UpdateHeaderMovieCoinText() {
  SetText(headerMovieCoinNumText, std::to_string(LoadCount(ZumoClipManager::KEY_COIN)));
}
