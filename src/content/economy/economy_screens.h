#pragma once

// Each of these builds one of the economy's screens with its manager, and sets the `UIManager`'s references to it.

class UIManager;
struct HudHeader;

void BuildChannelScreen(UIManager& ui, const HudHeader& header);
void BuildEstateScreen(UIManager& ui);
void BuildBankScreen(UIManager& ui, const HudHeader& header);
