#pragma once

#include <memory>

#include "engine/assets/bitmap.h"

class Overlay;
struct Viewport;

/// Draws the scene and the overlay. It needs a current GLES 3 context for as long as it lives, and leaves nothing
/// behind in it.
class Graphics {
 public:
  Graphics();
  ~Graphics();

  void Draw(const Viewport& viewport, const Overlay& overlay);
  /// Uses each common shader once, to no visible effect. A driver compiles a shader for each state that it is first
  /// drawn in, which would otherwise hold up a frame in the middle of play.
  void Rehearse(const Viewport& viewport);
  /// Lets go of what the driver keeps for compiling shaders, megabytes of built-in functions among it. The next shader
  /// to be compiled has them made again, which only adds to a frame that waits for a compiler anyway.
  void ReleaseShaderCompiler();
  Bitmap ReadPicture(const Viewport& viewport) const;  ///< What was last drawn, before it is presented.

 private:
  struct Passes;

  bool DrawScene(const Viewport& viewport);
  void AwaitLastPicture();

  std::unique_ptr<Passes> passes;
};
