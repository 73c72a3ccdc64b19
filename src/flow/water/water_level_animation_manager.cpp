/*
 * Moves the water object vertically from one height to another over a set time, along a curve,
 * with one animation at a time. `AnimateWaterLevel` either starts the frame-by-frame routine,
 * which calls `onComplete` at its end, or settles the request at once. Both the routine and the
 * immediate setter write the height through `SetHeight`, which needs the water object to exist.
 */
#include "flow/water/water_level_animation_manager.h"

void WaterLevelAnimationManager::OnStart() {
  if (!waterObject) {
    Log::Error("[korvane] [WaterLevelAnimationManager] waterObjectが設定されていません！Inspectorで設定してください。");
    return SetEnabled(false);
  }
  Log::InfoIf(enableDebugLogs, "[korvane] [WaterLevelAnimationManager] 初期化完了 - Water: {}", waterObject->name);
}

void WaterLevelAnimationManager::AnimateWaterLevel(float fromHeight, float toHeight, std::function<void()> onComplete) {
  if (isAnimating) {
    // The skipped request's `onComplete` is dropped, so a caller must not rely on it while another
    // animation runs.
    return Log::WarningIf(
        enableDebugLogs,
        "[korvane] [水位アニメーション] 既にアニメーション実行中のため、新しいアニメーションをスキップ");
  }
  if (!waterObject) {
    Log::Error("[korvane] [水位アニメーション] waterObjectが設定されていないため、アニメーションを実行できません");
  } else if (animationDuration <= 0) {
    Log::Warning("[korvane] [水位アニメーション] animationDurationが0以下のため、即座に水位を設定します");
    SetWaterHeightImmediate(toHeight);
  } else {
    Log::InfoIf(enableDebugLogs, "[korvane] [水位アニメーション] 開始 - From: {:.2f}, To: {:.2f}, Duration: {:.1f}秒",
                fromHeight, toHeight, animationDuration);
    currentAnimationCoroutine = StartRoutine(Animate(fromHeight, toHeight, std::move(onComplete)));
    return;
  }
  // Reached when nothing was animated, because the object is missing or the duration is not
  // positive. The callback still runs, so whatever waits for the water can go on.
  if (onComplete) onComplete();
}

Routine WaterLevelAnimationManager::Animate(float fromHeight, float toHeight, std::function<void()> onComplete) {
  isAnimating = true;
  for (float elapsed = 0; elapsed < animationDuration; elapsed += Time::Delta()) {
    // With a duration of 2 s, the curve is read at 0.25 after 0.5 s.
    SetHeight(Lerp(fromHeight, toHeight, animationCurve(elapsed / animationDuration)));
    co_await NextFrame();
  }
  // The loop ends without sampling the curve at 1, so the exact target is set here, whatever the
  // curve's last value was.
  SetHeight(toHeight);
  // Cleared before the callback, so that the callback can itself start the next animation.
  isAnimating = false;
  Log::InfoIf(enableDebugLogs, "[korvane] [水位アニメーション] 完了 - 最終水位: {:.2f}", toHeight);
  if (onComplete) onComplete();
}

void WaterLevelAnimationManager::SetWaterHeightImmediate(float height) {
  if (!waterObject) return Log::Error("[korvane] [水位設定] waterObjectが設定されていません");
  SetHeight(height);
  Log::InfoIf(enableDebugLogs, "[korvane] [水位設定] 即座に設定 - Height: {:.2f}", height);
}

void WaterLevelAnimationManager::StopAnimation() {
  currentAnimationCoroutine.Stop();
  // The stopped routine never reaches its own reset, and a flag left set would make every later
  // animation be skipped. The water stays at the height it had reached, and `onComplete` is not
  // called.
  isAnimating = false;
  Log::InfoIf(enableDebugLogs, "[korvane] [水位アニメーション] 停止");
}

void WaterLevelAnimationManager::SetHeight(float height) {
  waterObject->SetPosition(WithY(waterObject->Position(), height));
}

void WaterLevelAnimationManager::DebugStatus() const {
  Log::Info("[korvane] [水位アニメーション] water: {}, animating: {}, duration: {:.1f}",
            waterObject ? fmt::format("{:.2f}", waterObject->Position().y) : "未設定", isAnimating, animationDuration);
}

void WaterLevelAnimationManager::TestAnimation(float rise) {
  const float from = waterObject ? waterObject->Position().y : 0;
  Log::Info("[korvane] [テスト] 水位アニメーション実行: {:.2f} → {:.2f}", from, from + rise);
  AnimateWaterLevel(from, from + rise, [] { Log::Info("[korvane] [テスト] 水位アニメーション完了"); });
}
