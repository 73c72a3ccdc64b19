#pragma once

class ParabolicJumpTrajectory;

/// Makes the aiming line with its landing marker. Call it after `AddCameraRig`.
ParabolicJumpTrajectory& AddAimingLine();
