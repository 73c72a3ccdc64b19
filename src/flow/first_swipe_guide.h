#pragma once

#include <string_view>

/// The store holds 1 under this key once the guide was shown.
inline constexpr std::string_view PREF_HAS_SHOWN_GUIDE = "JumpHuman_HasShownGuide";

/// Shows the swipe guide on level 1, once per installation. The throw and the jump share that one showing.
void ShowGuideIfNeeded();
