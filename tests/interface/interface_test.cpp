/*
 * Builds the small scene that the interface tests share: the service layer, a level manager that
 * is switched off, and the screens. The constructor fills the level table, which tests may still
 * change until they launch.
 */
#include "interface/interface_test.h"

#include "content/screens/interface.h"
#include "content/services/service_layer.h"
#include "flow/ab_tests.h"
#include "flow/levels/level_manager.h"
#include "interface/real_estate_table.h"
#include "services/hypercasual/system_service.h"

InterfaceTest::InterfaceTest() {
  table->enableZumoClipMode = true;
  table->enableRealEstate = true;
  table->realEstateTable =
      std::make_shared<RealEstateTable>(RealEstateTable{{{2, 100, 10}, {5, 200, 7}, {9, 300, 3, "no/such/picture"}}});
}

void InterfaceTest::Launch() {
  // Declared outside the builder because the services are started only after the scene has been
  // loaded.
  ServiceLayer services;
  Scene::Load([&] {
    services = BuildServiceLayer();
    SceneObject& managers = Scene::Create("Managers");
    LevelManager& levels = managers.Add<LevelManager>();
    levels.SetEnabled(false);  // It then loads no level.
    levels.Init({}, {}, table);
    AddInterface(managers);
  });
  services.systemService->ManualStart(AbTests().CreateEntries());
  RunSeconds(0.5f);
}

void InterfaceTest::ComeBackAfter(std::chrono::seconds absence) {
  Relaunch();
  // The clock moves between shutdown and launch, so the game sees the time as absence; a negative
  // value sets the clock back.
  host.wallClock += absence;
  Launch();
}

void InterfaceTest::Click(Handle<Component> element) { Tap(UiRect::ScreenRectOf(element->Object()).Center()); }

void InterfaceTest::Open(Handle<Button> button) {
  Click(button);
  RunSeconds(0.6f);
}
