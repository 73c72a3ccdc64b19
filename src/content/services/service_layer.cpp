#include "content/services/service_layer.h"

#include "content/services/ad_screens.h"
#include "content/services/service_screens.h"
#include "engine/assets/assets.h"
#include "engine/render/quality_preset.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "flow/ad_keys_zephrunda.h"
#include "services/debug/fps_view.h"
#include "services/debug/hidden_command.h"
#include "services/hypercasual/ad_service.h"
#include "services/hypercasual/attribution_wrapper.h"
#include "services/hypercasual/cpi_test_kit.h"
#include "services/hypercasual/system_service.h"
#include "services/no_connection_window.h"
#include "services/sdk/local_ad_screens.h"
#include "services/sdk/local_ads.h"
#include "services/sdk/local_journal.h"
#include "services/sdk/outside_services.h"
#include "services/sound/sound_manager.h"

using namespace Tavix;
using namespace Tavix::HyperCasual;

namespace {

constexpr const char* kTapCode = "79317931";  ///< The corners, twice round: longer than play hits by chance.
constexpr int kShadowMapSizes[] = {1280, 1536, 2048};

// The card covers the service canvas, so the emergency button shows only when an ad has vanished without closing.
enum Order { kBannerOrder = 900, kServiceOrder = 910, kAdOrder = 920 };

void BuildCpiTestKit(SceneObject& root) { root.Add<CpiTestKit>(); }

void RegisterTemplates() {
  Assets::RegisterTemplate(FpsView::kTemplatePath, BuildFpsView);
  Assets::RegisterTemplate(NoConnectionWindow::kTemplatePath, BuildNoConnectionWindow);
  Assets::RegisterTemplate(CpiTestKitLauncher::kTemplatePath, BuildCpiTestKit);
}

void ConnectStandIns(SceneObject& root) {
  OutsideServices& services = OutsideServices::Connected();
  const auto journal = std::make_shared<LocalJournal>(Device::DataFolder());
  if (!services.analytics) services.analytics = journal;
  if (!services.attribution) services.attribution = journal;
  if (!services.review) services.review = journal;
  if (!services.ads) services.ads = std::make_shared<LocalAds>(AddAdScreens(root, kBannerOrder, kAdOrder));
}

void AddServiceCanvas(SceneObject& root, SystemService& service) {
  SceneObject& canvas = root.AddChild("ServiceCanvas");
  service.canvas = AddCanvas(canvas, kServiceOrder);
  service.canvasTransform = canvas;
  service.debugMenuPrefab = MakeTemplate("DebugMenu", BuildDebugMenu);
  service.adService->emergencyNextButton = AddEmergencyButton(canvas);
  AddLevelButtons(canvas, service);
}

void TuneResolution(ResolutionSettings& settings) {
  for (const int size : kShadowMapSizes) {
    settings.urpAssets.push_back(std::make_shared<QualityPreset>(QualityPreset{.shadowMapResolution = size}));
  }
  // Frame rate counts five times what it does by default, and a costly step is remembered for longer. Otherwise a slow
  // machine drifts up past the size of its window and stays there, and a fair one retries anti-aliasing every few
  // levels at twice the frame time.
  settings.resolutionPremium = 0.05f;
  settings.resoScorePower = 320;
  settings.fpsResoRatioUpdate = 0.2f;
}

void BuildSystemService(SceneObject& root) {
  SystemService& service = root.Add<SystemService>();
  service.adService = root.Add<AdService>();
  service.attributionWrapper = root.Add<AttributionWrapper>();
  service.hiddenCommand = root.Add<HiddenCommand>();
  service.hiddenCommand->password = kTapCode;
  service.soundManager = root.AddChild("SoundManager").Add<SoundManager>();
  service.soundManager->assetRootPath = "Sounds";
  TuneResolution(service.resolutionSettings);
  AddServiceCanvas(root, service);
  ConnectStandIns(root);
}

}  // namespace

ServiceLayer BuildServiceLayer() {
  AdKeys::RegisterDerivative<AdKeysZephrunda>();
  RegisterTemplates();

  Handle<SystemService> service = SystemService::Instance;  // It outlives the scene that made it.
  if (!service) service = Scene::Build("SystemService", BuildSystemService).Get<SystemService>();
  return {service, Scene::Build("CpiTestKit", BuildCpiTestKit).Get<CpiTestKit>()};
}
