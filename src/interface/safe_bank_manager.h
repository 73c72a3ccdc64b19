#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/device.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Label;

/// The safe bank: every three minutes of the wall clock it sets aside a share of the subscriber count plus the rent,
/// for the player to collect as coins. Its object stays active while its screen is hidden, and is created after the
/// real-estate manager's, whose rent the first catch-up needs.
class SafeBankManager : public Component {
 public:
  static constexpr std::string_view KEY_COIN = "SafeBank_Coin";
  static constexpr std::string_view KEY_TRANSFER = "SafeBank_Transfer";
  static constexpr std::string_view KEY_LAST_DEPOSIT = "SafeBank_LastDepositTime";
  static constexpr int DEPOSIT_INTERVAL_SECONDS = 180;
  static constexpr float ZUMOCLIP_RATE = 0.01f;   ///< Coins for each subscriber in a deposit.
  static constexpr int MAX_OFFLINE_DEPOSITS = 5;  ///< In one catch-up; the rest wait for the next.
  static constexpr float COUNT_ANIMATION_DURATION = 0.5f;
  static inline Handle<SafeBankManager> Instance;

  // The bank's screen
  Handle<Label> totalDepositNumText, zumoclipDepositNumText, realEstateDepositNumText, realEstateLabelText;
  Handle<Image> realEstateIcon;
  Handle<Label> timerNumText, transferCoinNumText, coinNumText;
  Handle<Button> getButton;

  // The HUD's header
  Handle<Label> headerCoinNumText, headerMovieCoinNumText;
  Handle<SceneObject> headerTimerParent;
  Handle<Label> headerTimerText, headerTimerOutline1, headerTimerOutline2, headerTimerOutline3, headerTimerOutline4;

  /// What the store alone says is waiting, with the deposits of one catch-up but no rent.
  static int64_t EstimateTransfer();

  int64_t Coin() const { return coin; }
  int64_t Transfer() const { return transfer; }  ///< Deposits not yet collected.
  int64_t CalculateZumoClipDeposit() const;

  void RefreshUI();
  void OnGetButtonClicked();
  bool CanSpend(int64_t amount) const { return amount > 0 && amount <= coin; }
  /// Commits the debit together with whatever else is waiting in the store.
  bool SpendCoin(int64_t amount);
  void DebugSetCoin(int64_t value);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override { ProcessTimer(); }
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct DepositParts {
    int64_t subscriberPart;
    int64_t rent;

    friend bool operator==(DepositParts, DepositParts) = default;
  };

  bool IsRegistered() const { return Instance.Get() == this; }
  void LoadAndCatchUp();
  void Save() const;
  Routine FinishStart();

  int64_t CalculateTotalDeposit() const;
  /// A clock set back puts the last deposit after now, which would hold every deposit until the clock passed it
  /// again. The deposits then go on from the new time.
  void FollowClockSetBack(Device::TimePoint now);
  void ProcessTimer();
  void ProcessDeposit();
  void ProcessOfflineDeposits();
  Routine AnimateDeposit(int64_t startTransfer);
  Routine AnimateCollect(int64_t amount, int64_t startCoin);

  void UpdateUI();
  void UpdateTimerUI(double elapsedSeconds);
  void UpdateDepositUI();
  void UpdateHeaderMovieCoinText();
  void ShowBalances(int64_t displayTransfer, int64_t displayCoin);

  int64_t coin = 0;
  int64_t transfer = 0;
  int64_t currentZumoClipDeposit = 0;  ///< The subscribers' part of the next deposit.
  Device::TimePoint lastDepositTime;
  bool isAnimating = false;

  // What the texts say, so that a steady frame formats nothing.
  std::optional<int64_t> shownSeconds;
  std::optional<DepositParts> shownDeposit;
};
