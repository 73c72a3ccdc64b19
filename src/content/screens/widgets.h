#pragma once

#include <string>
#include <string_view>

// The themed pieces that every screen is put together from.

#include "content/screens/motion.h"
#include "content/screens/theme.h"
#include "engine/ui/builders.h"

/// Asset paths of the pictures that several screens share.
namespace Icon {
inline constexpr std::string_view kCoin = "ui/coin";
inline constexpr std::string_view kMovieCoin = "ui/movie_coin";
inline constexpr std::string_view kChannel = "ui/channel";
inline constexpr std::string_view kBank = "ui/bank";
inline constexpr std::string_view kEstate = "ui/estate";
inline constexpr std::string_view kClock = "ui/clock";
inline constexpr std::string_view kCheck = "ui/check";
inline constexpr std::string_view kStar = "ui/star";
inline constexpr std::string_view kBack = "ui/back";
}  // namespace Icon

/// A button with a caption, which is its child "Caption".
Button& AddTextButton(UiParent parent, std::string name, const Place& place, const Swatch& swatch,
                      std::string_view caption);
/// A button with a picture, which is its child "Icon".
Button& AddIconButton(UiParent parent, std::string name, const Place& place, const Swatch& swatch,
                      std::string_view icon);
/// In the top left corner, on the header's row.
Button& AddBackButton(UiParent screen);

/// A pulsing red mark on the parent's top right corner. It starts inactive.
SceneObject& AddBadge(UiParent parent);
/// A pill named `name`, with an icon over its left end. The result is the number in it.
Label& AddCounter(UiParent parent, std::string name, const Place& place, std::string_view icon);
/// A track named `name`. The result is the bar in it, which starts empty.
Image& AddProgressBar(UiParent parent, std::string name, const Place& place, const Swatch& swatch);
