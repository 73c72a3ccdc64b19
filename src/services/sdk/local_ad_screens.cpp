/*
 * Shows and hides the card, banner and report used for local ads. OnCreate wires the buttons;
 * after that, ShowCard stores the caller's callback and CloseCard hands control back through it,
 * while the banner and the report work without callbacks.
 */
#include "services/sdk/local_ad_screens.h"

#include "engine/ui/ui_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace Tavix {

void LocalAdScreens::OnCreate() {
  for (const auto button : cardCloseButtons) button->onClick.Add(*this, &LocalAdScreens::CloseCard);
  reportCloseButton->onClick.Add(*this, &LocalAdScreens::CloseReport);
}

void LocalAdScreens::ShowCard(std::function<void()> onClosed) {
  onCardClosed = std::move(onClosed);
  card->Object().SetActive(true);
  const auto fadeIn = [this](float progress) { card->alpha = SmoothStep(progress); };
  StartRoutine(Tween(cardFadeDuration, fadeIn, Clock::Real));
}

void LocalAdScreens::CloseCard() {
  card->Object().SetActive(false);
  // The callback leaves the member before it runs, so it may itself call ShowCard and store a new
  // one without that being wiped. A second close finds nothing to call.
  if (const auto onClosed = std::exchange(onCardClosed, nullptr)) onClosed();
}

void LocalAdScreens::PlaceBanner(BannerPosition position) {
  UiRect& rect = banner->Rectangle();
  rect.anchorMin = rect.anchorMax = rect.pivot = position == BannerPosition::TopCenter ? Anchor::Top : Anchor::Bottom;
}

void LocalAdScreens::SetBannerBackground(Color color) { banner->color = color; }

void LocalAdScreens::SetBannerVisible(bool visible) { banner->Object().SetActive(visible); }

void LocalAdScreens::ShowReport(std::string_view title, std::string_view text) {
  reportTitle->SetText(title);
  reportText->SetText(text);
  report->SetActive(true);
}

}  // namespace Tavix
