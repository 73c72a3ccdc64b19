#pragma once

#include "engine/render/modelling/mesh_builder.h"

/// A column of layered rock that widens downward in ledges: a sea stack, or one buttress of a cliff.
struct Crag {
  Vec3 top;             ///< The middle of its flat top.
  Vec2 radii{4, 4};     ///< Of the top, in x and z.
  float foot = -60;     ///< The height at which it ends; well below the water.
  float flare = 0.08f;  ///< Metres that it widens for each metre down.
  int sides = 13;
  bool isGrassy = true;
  uint32_t seed = 0;
};

/// The layers lie at the same heights in every crag, so that neighbours read as one formation.
Shape& AddCrag(MeshBuilder& builder, const Crag& crag);

/// A loose, weathered block of the same rock.
Shape& AddBoulder(MeshBuilder& builder, Vec3 center, float radius, uint32_t seed);

/// Tufts and flowers on a crag's top. They are too fine for the scenery's shadow map: give them a mesh of their own.
void AddMeadow(MeshBuilder& builder, const Crag& crag, int plants);
