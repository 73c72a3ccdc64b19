/*
 * Turns elapsed wall-clock time into deposits that wait in transfer until the player collects them
 * into coin. A running game pays one deposit at a time from ProcessTimer, while a load or a return
 * from pause pays the missed ones together in ProcessOfflineDeposits; both move lastDepositTime,
 * from which the countdown is derived. Balances change and are saved before a count starts, so
 * stopping one loses no coins. While isAnimating is set, no timed deposit or collection starts,
 * and UpdateUI leaves the balances to the running count.
 */
#include "interface/safe_bank_manager.h"

#include "engine/core/scope_exit.h"
#include "engine/platform/store.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "flow/game_sound.h"
#include "flow/levels/level_table.h"
#include "interface/count_up.h"
#include "interface/elements.h"
#include "interface/number_formatter.h"
#include "interface/real_estate_manager.h"
#include "interface/stored_values.h"
#include "interface/ui_manager.h"
#include "interface/zumo_clip_manager.h"

namespace {

constexpr std::chrono::seconds kInterval{SafeBankManager::DEPOSIT_INTERVAL_SECONDS};

int GetSubscribersCount() {
  const Handle<ZumoClipManager> channel = ZumoClipManager::Instance;
  return channel && channel->IsInitialized() ? channel->Subscribers() : LoadCount(ZumoClipManager::KEY_SUBSCRIBERS);
}

int64_t SubscriberPart(int subscribers) {
  return WholeCount<int64_t>(static_cast<float>(subscribers) * SafeBankManager::ZUMOCLIP_RATE);
}

int64_t Rent() { return RealEstateManager::Instance ? RealEstateManager::Instance->TotalRentPerCycle() : 0; }

/// How many deposits one catch-up credits.
int64_t DepositsDueSince(Device::TimePoint lastDeposit) {
  // After 2000 seconds 11 intervals have passed, and 5 are credited. A last deposit in the future
  // gives 0.
  return std::clamp<int64_t>((Device::UtcNow() - lastDeposit) / kInterval, 0, SafeBankManager::MAX_OFFLINE_DEPOSITS);
}

void RefreshBankBadge() {
  if (UIManager::Instance) UIManager::Instance->UpdateBankButtonBadge();
}

}  // namespace

// Lifecycle and store

void SafeBankManager::OnCreate() {
  if (Instance) {
    SetEnabled(false);
    Object().Destroy();
    return;
  }
  Instance = *this;
  LoadAndCatchUp();
  UpdateHeaderMovieCoinText();
}

void SafeBankManager::OnEnable() { RefreshUI(); }

void SafeBankManager::OnStart() {
  if (getButton) getButton->onClick.Add(*this, &SafeBankManager::OnGetButtonClicked);
  StartRoutine(FinishStart());
}

Routine SafeBankManager::FinishStart() {
  // A frame later the channel may be ready, so its live count can replace the stored one.
  co_await NextFrame();
  SetShown(headerTimerParent, TableEnables(&LevelTable::enableSafeBankCountdown));
  currentZumoClipDeposit = CalculateZumoClipDeposit();
  UpdateUI();
}

void SafeBankManager::OnPause(bool paused) {
  if (!IsRegistered()) return;
  if (paused) return Save();
  ProcessOfflineDeposits();
  UpdateUI();
}

void SafeBankManager::OnDestroy() {
  // A duplicate never loaded the balances, and its zeros would overwrite the stored ones.
  if (IsRegistered()) Save();
}

void SafeBankManager::RefreshUI() {
  LoadAndCatchUp();
  UpdateUI();
}

void SafeBankManager::LoadAndCatchUp() {
  coin = LoadLongWithMigration(KEY_COIN);
  transfer = LoadLongWithMigration(KEY_TRANSFER);
  // Without a stored time the first interval starts now and nothing is owed.
  lastDepositTime = LoadTime(KEY_LAST_DEPOSIT).value_or(Device::UtcNow());
  // ProcessOfflineDeposits pays with this cached part, so it must be current first.
  currentZumoClipDeposit = CalculateZumoClipDeposit();
  ProcessOfflineDeposits();
}

void SafeBankManager::Save() const {
  StoreLong(KEY_COIN, coin);
  StoreLong(KEY_TRANSFER, transfer);
  StoreTime(KEY_LAST_DEPOSIT, lastDepositTime);
  Store::Save();
}

// Deposits

int64_t SafeBankManager::CalculateZumoClipDeposit() const { return SubscriberPart(GetSubscribersCount()); }

int64_t SafeBankManager::CalculateTotalDeposit() const { return SaturatingAdd(currentZumoClipDeposit, Rent()); }

int64_t SafeBankManager::EstimateTransfer() {
  const std::optional<Device::TimePoint> lastDeposit = LoadTime(KEY_LAST_DEPOSIT);
  const int64_t due = lastDeposit ? DepositsDueSince(*lastDeposit) : 0;
  const int64_t each = SubscriberPart(LoadCount(ZumoClipManager::KEY_SUBSCRIBERS));
  // The product cannot overflow: due is at most 5, and one percent of the largest int is about 21
  // million.
  return SaturatingAdd(LoadLongWithMigration(KEY_TRANSFER), due * each);
}

void SafeBankManager::FollowClockSetBack(Device::TimePoint now) {
  if (lastDepositTime <= now) return;
  lastDepositTime = now;
  // Saved at once, or the next load would bring the future time back.
  Save();
}

void SafeBankManager::ProcessTimer() {
  const Device::TimePoint now = Device::UtcNow();
  FollowClockSetBack(now);
  const double elapsed = SecondsBetween(lastDepositTime, now);
  if (elapsed >= DEPOSIT_INTERVAL_SECONDS) ProcessDeposit();
  UpdateTimerUI(elapsed);
  UpdateDepositUI();
}

void SafeBankManager::ProcessDeposit() {
  // lastDepositTime is left alone, so the deposit is made on a later frame, once the count has
  // ended.
  if (isAnimating) return;
  currentZumoClipDeposit = CalculateZumoClipDeposit();
  const int64_t amount = CalculateTotalDeposit();
  if (amount <= 0) return;  // The countdown waits at zero for something to deposit.

  const int64_t startTransfer = transfer;
  transfer = SaturatingAdd(transfer, amount);
  lastDepositTime = Device::UtcNow();
  Save();
  if (IsOnScreen(transferCoinNumText)) StartRoutine(AnimateDeposit(startTransfer));
  RefreshBankBadge();
}

void SafeBankManager::ProcessOfflineDeposits() {
  FollowClockSetBack(Device::UtcNow());
  const int64_t due = DepositsDueSince(lastDepositTime);
  if (due == 0) return;
  transfer = SaturatingAdd(transfer, SaturatingMultiply(CalculateTotalDeposit(), due));
  // Moves by whole intervals and not to now, which keeps the remainder: after 400 seconds two
  // deposits are paid and 40 seconds already count towards the next. Past the limit of 5, the
  // unpaid intervals stay due as well.
  lastDepositTime += kInterval * due;
  Save();
  RefreshBankBadge();
}

Routine SafeBankManager::AnimateDeposit(int64_t startTransfer) {
  {
    isAnimating = true;
    const ScopeExit done([this] { isAnimating = false; });
    co_await Tween(COUNT_ANIMATION_DURATION,
                   [this, startTransfer](float t) { ShowBalances(CountUp(startTransfer, transfer, t), coin); });
  }
  // The block above has ended by now and cleared isAnimating; otherwise UpdateUI would skip the
  // balances.
  UpdateUI();
}

// Coins

void SafeBankManager::OnGetButtonClicked() {
  if (transfer <= 0 || isAnimating) return;
  PlayEffect("transfer_button");
  const int64_t startCoin = coin;
  // With 30 waiting and 100 coins, transfer becomes 0 and coin 130 at once; the routine gets 30
  // and 100 as the starting points of its count.
  const int64_t amount = std::exchange(transfer, 0);
  coin = SaturatingAdd(coin, amount);
  Save();
  StartRoutine(AnimateCollect(amount, startCoin));
}

Routine SafeBankManager::AnimateCollect(int64_t amount, int64_t startCoin) {
  isAnimating = true;
  const ScopeExit done([this] { isAnimating = false; });
  co_await Tween(COUNT_ANIMATION_DURATION, [this, amount, startCoin](float t) {
    // The targets are read at each step, so coins spent during the count are reflected in where it
    // ends.
    ShowBalances(CountUp(amount, transfer, t), CountUp(startCoin, coin, t));
  });
  RefreshBankBadge();
  if (UIManager::Instance) UIManager::Instance->UpdateRealEstateButtonBadge();
}

bool SafeBankManager::SpendCoin(int64_t amount) {
  if (!CanSpend(amount)) return false;
  coin -= amount;
  Save();
  UpdateUI();
  return true;
}

void SafeBankManager::DebugSetCoin(int64_t value) {
  coin = std::max<int64_t>(value, 0);
  Save();
  UpdateUI();
}

// Texts

void SafeBankManager::UpdateUI() {
  // The deposit texts are not part of a count, so they may change during one.
  UpdateDepositUI();
  if (isAnimating) return;
  ShowBalances(transfer, coin);
  UpdateHeaderMovieCoinText();
}

void SafeBankManager::ShowBalances(int64_t displayTransfer, int64_t displayCoin) {
  SetText(transferCoinNumText, NumberFormatter::Format(displayTransfer));
  for (const Handle<Label> label : {coinNumText, headerCoinNumText}) {
    SetText(label, NumberFormatter::Format(displayCoin));
  }
}

void SafeBankManager::UpdateHeaderMovieCoinText() {
  SetText(headerMovieCoinNumText, std::to_string(LoadCount(ZumoClipManager::KEY_COIN)));
}

void SafeBankManager::UpdateTimerUI(double elapsedSeconds) {
  // 75 seconds gone leave 105, shown as 01:45.
  const auto seconds = WholeCount<int64_t>(DEPOSIT_INTERVAL_SECONDS - elapsedSeconds);
  // shownSeconds starts empty, so the first call writes the text.
  if (std::exchange(shownSeconds, seconds) == seconds) return;
  const std::string text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  for (const Handle<Label> label : {timerNumText, headerTimerText, headerTimerOutline1, headerTimerOutline2,
                                    headerTimerOutline3, headerTimerOutline4}) {
    SetText(label, text);
  }
}

void SafeBankManager::UpdateDepositUI() {
  const DepositParts next{CalculateZumoClipDeposit(), Rent()};
  if (std::exchange(shownDeposit, next) == next) return;
  SetText(zumoclipDepositNumText, NumberFormatter::Format(next.subscriberPart));
  SetText(realEstateDepositNumText, NumberFormatter::Format(next.rent));
  SetText(totalDepositNumText, NumberFormatter::Format(SaturatingAdd(next.subscriberPart, next.rent)));
  // Without rent its amount, label and icon are hidden, and the total is the subscribers' part
  // alone.
  SetShown(realEstateDepositNumText, next.rent > 0);
  SetShown(realEstateLabelText, next.rent > 0);
  SetShown(realEstateIcon, next.rent > 0);
}
