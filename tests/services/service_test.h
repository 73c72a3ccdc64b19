/*
 * Base fixture for the service tests: it builds the service layer, starts the service and gives
 * access to its stored record. The order matters: script the outside services first, then Build or
 * Start, since the service must find them in their slots. Start builds if needed, so a test can
 * call Build itself and prepare something in between.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "content/services/service_layer.h"
#include "engine/platform/store.h"
#include "engine/ui/ui_rect.h"
#include "flow/ab_tests.h"
#include "services/hypercasual/system_service.h"
#include "services/scripted_services.h"
#include "services/sound/sound_manager.h"
#include "support/engine_test.h"

using namespace Tavix;
using namespace Tavix::HyperCasual;
using namespace testing;

/// The game's own service layer without the game. It talks to the local stand-ins, unless a test scripts a service.
class ServiceTest : public EngineTest {
 protected:
  void Build() { service = BuildServiceLayer().systemService; }
  void Start() {
    if (!service) Build();
    service->ManualStart(AbTests().CreateEntries());
  }
  // Relies on Relaunch having destroyed the old service. Its handle then reads as empty, and Start
  // builds a new one.
  void Restart() {
    Relaunch();
    Start();
  }

  /// Call these before `Build` or `Start`.
  ScriptedAds& ScriptAds() { return Script<ScriptedAds>(OutsideServices::Connected().ads); }
  ScriptedAnalytics& ScriptAnalytics() { return Script<ScriptedAnalytics>(OutsideServices::Connected().analytics); }
  ScriptedAttribution& ScriptAttribution() {
    return Script<ScriptedAttribution>(OutsideServices::Connected().attribution);
  }
  ScriptedReview& ScriptReview() { return Script<ScriptedReview>(OutsideServices::Connected().review); }

  RoutineHandle TryShowInterstitial(float interval = 0) {
    return service->StartRoutine(service->CoTryShowInterstitial(interval));
  }

  using EngineTest::Tap;
  void Tap(const Component& widget) { Tap(UiRect::ScreenRectOf(widget.Object()).Center()); }
  // The name must exist in the scene, as the result of the search is dereferenced directly.
  void Tap(std::string_view name) { Tap(UiRect::ScreenRectOf(*Scene::FindNamed(name)).Center()); }

  // Reads what was persisted, not what the service holds in memory. Throws if the stored text is
  // not JSON.
  static nlohmann::json StoredRecord() { return nlohmann::json::parse(Store::GetText(SystemService::kSaveKey)); }
  // Takes raw text so that tests can store damaged records too.
  static void StoreRecord(std::string text) { Store::SetText(SystemService::kSaveKey, std::move(text)); }

  Handle<SystemService> service;

 private:
  // Replaces the service in the slot, which owns the new object. The returned reference lasts as
  // long as the slot keeps it; scripting the same service again leaves the older reference
  // dangling unless something else shares the object.
  template <class Scripted, class Sdk>
  static Scripted& Script(std::shared_ptr<Sdk>& slot) {
    slot = std::make_shared<Scripted>();
    return static_cast<Scripted&>(*slot);
  }
};
