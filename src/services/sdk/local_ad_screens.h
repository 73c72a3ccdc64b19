/*
 * Holds the widgets for local ads and their debug report, and remembers one callback between the
 * opening of a card and the press of a close button. What closing means is up to the caller of
 * ShowCard.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/sdk/ad_sdk.h"

class Button;
class Image;
class Label;
class UiGroup;

namespace Tavix {

/// What `LocalAds` puts on screen. The card, the banner and the report start inactive.
class LocalAdScreens : public Component {
 public:
  Handle<UiGroup> card;
  std::vector<Handle<Button>> cardCloseButtons;
  float cardFadeDuration = 0.2f;  ///< Real seconds.
  Handle<Image> banner;
  Handle<SceneObject> report;
  Handle<Label> reportTitle;
  Handle<Label> reportText;
  Handle<Button> reportCloseButton;

  void ShowCard(std::function<void()> onClosed);
  void PlaceBanner(BannerPosition position);
  void SetBannerBackground(Color color);
  void SetBannerVisible(bool visible);
  void ShowReport(std::string_view title, std::string_view text);

 protected:
  void OnCreate() override;

 private:
  void CloseCard();
  void CloseReport() { report->SetActive(false); }

  // Filled by ShowCard and emptied by CloseCard, so it is empty when nobody waits for a card.
  std::function<void()> onCardClosed;
};

}  // namespace Tavix
