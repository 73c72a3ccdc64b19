#pragma once

/// Registers every cliff under "Cliffs/", by the paths that the levels name.
void RegisterCliffs();
