#pragma once

// The detectors that fail an attempt which cannot end in the water. Each function acts on all of them in the scene.

/// The rocks' stuck detectors and the kill-zone detectors.
void SetFailureDetectorsEnabled(bool enabled);

/// Those and the divers' stuck detectors: stopped and disabled between attempts, then enabled afresh.
void StopStuckDetectors();
void RearmStuckDetectors();

/// The rocks' controllers and stuck detectors, which rest while an ad shows.
void SetRockComponentsEnabled(bool enabled);
