/*
 * Reads display facts from the current Host's setup, and keeps the requested resolution at 1 by 1
 * or more.
 */
#include "engine/platform/screen.h"

#include "engine/platform/host.h"

float Screen::Dpi() { return Host::Current().setup.dpi; }

Screen::RefreshRate Screen::DisplayRefreshRate() { return Host::Current().setup.refreshRate; }

void Screen::SetResolution(int width, int height) { Current().resolution = glm::max(glm::ivec2(width, height), 1); }
