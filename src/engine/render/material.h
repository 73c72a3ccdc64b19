#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

enum class Blend {
  Opaque,  ///< Unless the main colour is see-through, which is then drawn as `Alpha`.
  Alpha,
  Additive,
};

class Material;
using SharedMaterial = std::shared_ptr<Material>;

/// How a surface is drawn: a shader from assets/shaders and its values. Vertex colours, the main colour and the texture
/// multiply. A change shows on every renderer that shares the material.
class Material {
 public:
  static constexpr std::string_view kLitShader = "lit";
  static constexpr std::string_view kUnlitShader = "unlit";  ///< The one for particles, lines and markers.

  static constexpr std::string_view kMainColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";  ///< Of the lit shader; needs the keyword.
  static constexpr std::string_view kEmissionKeyword = "_EMISSION";

  struct NamedColor {
    std::string name;
    Color value;
  };

  std::string shader{kLitShader};
  SharedTexture texture;
  Blend blend = Blend::Opaque;
  bool isTwoSided = false;
  bool isAlwaysOnTop = false;  ///< Shows through whatever stands in front of it.
  bool isFogged = true;
  int order = 0;  ///< Among blended surfaces a higher one is drawn later, whatever the distance.

  static SharedMaterial Lit(Color color = kWhite);
  static SharedMaterial Unlit(Color color = kWhite, Blend blending = Blend::Opaque);
  /// Unlit, blended and two-sided: for particles, lines and decals.
  static SharedMaterial Sprite(SharedTexture picture = nullptr, Blend blending = Blend::Alpha);
  SharedMaterial Copy() const { return std::make_shared<Material>(*this); }

  Color MainColor() const { return GetColor(kMainColor); }
  void SetMainColor(Color color) { SetColor(kMainColor, color); }

  /// Each colour goes to the shader's `vec4` uniform of the same name.
  bool HasColor(std::string_view name) const;
  Color GetColor(std::string_view name) const;  ///< White when there is none.
  void SetColor(std::string_view name, Color color);
  const std::vector<NamedColor>& Colors() const { return colors; }

  /// Each keyword is defined as a macro in the shader.
  void SetKeyword(std::string_view keyword, bool enabled);
  const std::vector<std::string>& Keywords() const { return keywords; }

  bool IsBlended() const { return blend != Blend::Opaque || MainColor().a < 1; }

 private:
  std::vector<NamedColor> colors{{std::string(kMainColor), kWhite}};
  std::vector<std::string> keywords;
};
