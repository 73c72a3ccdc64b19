/*
 * Keeps two running averages of the frame time and prints them as frame rates beside the screen,
 * ad timer and quality figures. The averages also advance while the view is hidden, so they are
 * current when it appears; the text is built only when it can be seen.
 */
#include "services/debug/fps_view.h"

#include "engine/platform/screen.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "services/hypercasual/system_service.h"

namespace Tavix {

void FpsView::Show(HyperCasual::SystemService& service) {
  systemService = service;
  SetVisible(true);
}

bool FpsView::Visible() const { return text->IsEnabled(); }

void FpsView::SetVisible(bool visible) {
  text->SetEnabled(visible);
  background->SetEnabled(visible);
}

void FpsView::OnFrame() {
  frameTime = Lerp(frameTime, Time::RealDelta(), interpolation);
  // At power 8 a frame twice as long counts 256 times as much, so slow frames dominate.
  // `UpdateText` takes the matching root to get back to seconds.
  frameTimePowered = Lerp(frameTimePowered, std::pow(Time::RealDelta(), spikePower), interpolation);
  if (Visible() && systemService) UpdateText();
}

void FpsView::UpdateText() {
  const Vec2 size = Screen::Resolution();
  fmt::memory_buffer line;
  fmt::format_to(fmt::appender(line),
                 "AVG: {0:.1f}\nSPK: {1:.1f}\n{2:.0f}x{3:.0f}({4})\nadT: {5:.1f}\naa{6} cs{7:d} pFPS:{8}",
                 1 / frameTime, 1 / std::pow(frameTimePowered, 1 / spikePower), size.x, size.y,
                 systemService->ScreenDpi(), systemService->InterstitialTimer(), systemService->MsaaSamples(),
                 systemService->ShadowCascaded(), std::lrint(1 / Time::PhysicsStep()));
  text->SetText({line.data(), line.size()});
}

}  // namespace Tavix
