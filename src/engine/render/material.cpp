/*
 * Makes materials for the common looks and keeps their colours and keywords. Colours stand in a
 * short list that is searched by name, and a keyword is on exactly while it stands in its own
 * list. The factories change only what differs from a default material.
 */
#include "engine/render/material.h"

#include <algorithm>

SharedMaterial Material::Lit(Color color) {
  auto material = std::make_shared<Material>();
  material->SetMainColor(color);
  // Without an entry of its own the emission would read as white, a full glow, once the keyword is
  // set.
  material->SetColor(kEmissionColor, kBlack);
  return material;
}

SharedMaterial Material::Unlit(Color color, Blend blending) {
  auto material = std::make_shared<Material>();
  material->shader = kUnlitShader;
  material->blend = blending;
  material->SetMainColor(color);
  return material;
}

SharedMaterial Material::Sprite(SharedTexture picture, Blend blending) {
  SharedMaterial material = Unlit(kWhite, blending);
  material->texture = std::move(picture);
  material->isTwoSided = true;
  return material;
}

bool Material::HasColor(std::string_view name) const {
  return std::ranges::find(colors, name, &NamedColor::name) != colors.end();
}

Color Material::GetColor(std::string_view name) const {
  const auto found = std::ranges::find(colors, name, &NamedColor::name);
  return found != colors.end() ? found->value : kWhite;
}

void Material::SetColor(std::string_view name, Color color) {
  const auto found = std::ranges::find(colors, name, &NamedColor::name);
  if (found != colors.end()) {
    found->value = color;
  } else {
    colors.push_back({std::string(name), color});
  }
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  // Erasing first keeps a keyword that is enabled twice from being listed twice.
  std::erase(keywords, keyword);
  if (enabled) keywords.emplace_back(keyword);
}
