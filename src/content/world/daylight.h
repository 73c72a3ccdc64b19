#pragma once

/// Adds the sun, tagged "MainLight", and the sky, and sets the haze and the ambient light of a summer afternoon.
void AddDaylight();
