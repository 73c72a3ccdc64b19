#pragma once

#include "engine/render/material.h"

class SceneObject;

struct SeaColors {
  Color shallow = Color::Hex(0x52E6D2);
  Color middle = Color::Hex(0x0FB2C6);
  Color deep = Color::Hex(0x0767AE);
  Color foam = kWhite.WithAlpha(0.55f);  ///< Its alpha is how far the surf reaches, as a share of 6 m.
};

/// Adds the surface that is drawn, as a child of the water object, whose height it follows.
void AddSea(SceneObject& water);

SharedMaterial SeaMaterial();
/// Each place has water of its own colours. A red sea stays red.
void TintSea(const SeaColors& colors);
SharedMaterial RedSeaMaterial();
