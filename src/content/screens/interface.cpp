#include "content/screens/interface.h"

#include "content/economy/economy_screens.h"
#include "content/screens/screens.h"
#include "flow/levels/level_manager.h"
#include "interface/ui_manager.h"

UIManager& AddInterface(SceneObject& managers) {
  UIManager& ui = managers.Add<UIManager>();
  ui.levelManager = managers.Get<LevelManager>();
  const HudHeader header = BuildScreens(ui);

  // The bank comes last, because its first catch-up pays for the subscribers and the rent of the other two.
  BuildChannelScreen(ui, header);
  BuildEstateScreen(ui);
  BuildBankScreen(ui, header);
  return ui;
}
