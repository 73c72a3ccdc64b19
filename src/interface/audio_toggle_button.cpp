/*
 * Lets a button turn the sound of the whole game on and off, and remembers the choice between
 * launches. One flag holds the state, and the master volume, the saved value and the button's
 * picture all follow it. At the start the flag is read from the store and passed on to the picture
 * and the volume. A click flips it and passes it to the volume, the store and the picture.
 */
#include "interface/audio_toggle_button.h"

#include "engine/platform/input.h"
#include "engine/platform/store.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "flow/game_sound.h"
#include "services/sound/sound_manager.h"

namespace {

constexpr std::string_view kSoundEnabledKey = "SoundEnabled";
constexpr std::string_view kLogTag = "[korvane] [AudioToggleButton]";

// Nothing saved yet reads as 1, so the first launch has sound. Values other than 1 mean off.
bool IsSavedAsEnabled() { return Store::GetInt(kSoundEnabledKey, 1) == 1; }
std::string_view StateName(bool enabled) { return enabled ? "ON" : "OFF"; }

}  // namespace

void AudioToggleButton::OnCreate() {
  if (!buttonImage) buttonImage = Object().Get<Image>();
  button = Object().Get<Button>();
  if (!button) return Log::Error("{} Buttonコンポーネントが見つかりません", kLogTag);
  button->onClick.Add(*this, &AudioToggleButton::OnButtonClicked);
}

void AudioToggleButton::OnStart() {
  SyncWithSoundManager();
  ApplyVolume();
}

void AudioToggleButton::OnButtonClicked() {
  Log::Info("{} ボタンクリック検出 | Time: {:.2f} | TimeScale: {:.2f} | 現在の状態: {} | タッチ数: {}", kLogTag,
            Time::Now(), Time::Scale(), StateName(isAudioEnabled), Input::TouchCount());
  isAudioEnabled = !isAudioEnabled;
  // The choice is saved only if the volume could be set. Otherwise the flag and picture still
  // change, but the next start goes back to the saved value.
  if (ApplyVolume()) {
    Store::SetInt(kSoundEnabledKey, isAudioEnabled ? 1 : 0);
    Store::Save();
    Log::Info("{} SoundManager更新完了 | 新しい状態: {}", kLogTag, StateName(isAudioEnabled));
  } else {
    Log::Warning("{} SoundManagerが見つかりません", kLogTag);
  }
  UpdateButtonVisual();
  Log::Info("{} サウンド{}完了", kLogTag, isAudioEnabled ? "有効化" : "無効化");
}

void AudioToggleButton::SyncWithSoundManager() {
  isAudioEnabled = IsSavedAsEnabled();
  UpdateButtonVisual();
}

bool AudioToggleButton::ApplyVolume() const {
  const Handle<Tavix::SoundManager> sound = GameSoundManager();
  if (!sound) return false;
  // The volume is in decibels, so 0 is the unchanged level and not silence.
  sound->SetMasterVolume(isAudioEnabled ? 0 : sound->silenceDb);
  return true;
}

void AudioToggleButton::UpdateButtonVisual() {
  if (!buttonImage) return Log::Warning("{} buttonImageが設定されていません", kLogTag);
  const SpriteRef& sprite = isAudioEnabled ? soundOnSprite : soundOffSprite;
  // A missing sprite leaves the picture as it was, while the sound itself has still switched.
  if (!sprite) {
    return Log::Warning("{} {}が設定されていません", kLogTag, isAudioEnabled ? "soundOnSprite" : "soundOffSprite");
  }
  buttonImage->sprite = sprite;
}
