/*
 * Draws the back buffer's picture on a grid of 12 by 24 cells, with distortion and motion blur
 * taken from the first live PostProcessing. The constructor sorts the cells into sharp inner ones
 * and blurred outer ones. Each Draw first updates the camera's velocity from the position and time
 * kept by the Draw before, then turns it into a streak in clip space. With neither effect at work,
 * two triangles replace the whole grid.
 */
#include "engine/render/gl/lens_pass.h"

#include "engine/render/post_processing.h"

namespace {

constexpr uint32_t kColumns = 12;
constexpr uint32_t kRows = 24;
constexpr float kSharpRadius = 0.6f;  ///< In clip space. What the camera follows stays within it, and stays sharp.
constexpr float kFullBlurSpeed = 20;  ///< Metres a second.
constexpr float kCutSpeed = 200;      ///< A camera that moved faster was put somewhere else.
constexpr float kMinBlur = 0.05f;     ///< Less than this does not show.

/// Two triangles over a block of the grid's cells.
std::array<uint32_t, 6> CornersOf(uint32_t column, uint32_t row, uint32_t width, uint32_t height) {
  // Vertices lie in rows of 13, one more than the cells. The single cell at column 2, row 1 has
  // bottom 15 and top 28, giving 15, 28, 29 and 15, 29, 16.
  const uint32_t bottom = row * (kColumns + 1) + column;
  const uint32_t top = bottom + height * (kColumns + 1);
  return {bottom, top, top + width, bottom, top + width, bottom + width};
}

float DistortionIntensity() {
  if (PostProcessing::AllLive().empty()) return 0;
  const std::optional<LensDistortion>& lens = PostProcessing::AllLive().front()->lensDistortion;
  return lens && lens->isActive ? std::clamp(lens->intensity, -1.0f, 1.0f) : 0;
}

float BlurIntensity() {
  if (PostProcessing::AllLive().empty()) return 0;
  const std::optional<MotionBlur>& blur = PostProcessing::AllLive().front()->motionBlur;
  // Blur also needs its intensity to be overridden; being active is not enough.
  return blur && blur->isActive && blur->isIntensityOverridden ? Clamp01(blur->intensity) : 0;
}

void BindPicture(const BackBuffer& buffer, GLint filter) {
  BindTexture(TextureUnit::Main, buffer.Picture());
  // Filters belong to the texture and outlast the draw, so they are set each time.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

}  // namespace

LensPass::LensPass(ShaderLibrary& shaderLibrary) : shaders(shaderLibrary) {
  // A vertex's u is how strongly it is blurred.
  std::vector<Vertex> vertices;
  for (uint32_t row = 0; row <= kRows; ++row) {
    for (uint32_t column = 0; column <= kColumns; ++column) {
      const Vec2 place = Vec2(column, row) / Vec2(kColumns, kRows) * 2.0f - 1.0f;
      // The strength is zero at 0.6 from the middle and one half at 0.95.
      vertices.push_back({.position = {place, 0}, .uv = {InverseLerp(kSharpRadius, 1.3f, Length(place)), 0}});
    }
  }

  grid.Upload(vertices, GL_STATIC_DRAW);

  for (uint32_t cell = 0; cell < kColumns * kRows; ++cell) {
    const std::array corners = CornersOf(cell % kColumns, cell / kColumns, 1, 1);
    // One blurred corner is enough, because u is interpolated across the cell.
    const bool isBlurred = std::ranges::any_of(corners, [&](uint32_t corner) { return vertices[corner].uv.x > 0; });
    std::ranges::copy(corners, std::back_inserter(isBlurred ? outerCells : innerCells));
  }
}

void LensPass::Draw(const BackBuffer& buffer, glm::ivec2 viewportSize, const View& view) {
  // Runs even when no effect is on, so that the velocity is current once blur starts.
  FollowCamera(view);
  // At 10 metres a second and an intensity of 0.8 this has length 0.4; at 1 metre a second it is
  // 0.04, too little to show.
  const Vec3 motion = ClampLength(cameraVelocity / kFullBlurSpeed, 1) * BlurIntensity();
  // The w of zero makes the motion a direction, so the camera's own position has no part in it.
  const Vec4 streak = Length(motion) > kMinBlur ? view.worldToClip * Vec4(motion, 0) : Vec4();
  const float distortion = DistortionIntensity();
  const bool isPlain = distortion == 0 && streak == Vec4();

  // A copy from pixel to pixel needs no filtering, which is a third of its cost.
  BindPicture(buffer, isPlain && buffer.Size() == viewportSize ? GL_NEAREST : GL_LINEAR);

  if (isPlain) return DrawCells(CornersOf(0, 0, kColumns, kRows), 0, {});
  DrawCells(innerCells, distortion, {});
  DrawCells(outerCells, distortion, streak);
}

void LensPass::Rehearse(const BackBuffer& buffer) {
  BindPicture(buffer, GL_LINEAR);
  // A zero and a nonzero streak select the two variants of the program that Draw can need.
  for (const float streak : {0.0f, 1.0f}) DrawCells(kEmptyTriangle, 0, Vec4(streak));
}

void LensPass::FollowCamera(const View& view) {
  const float elapsed = Time::Since(std::exchange(lastTime, Time::Now()));
  const Vec3 moved = view.position - std::exchange(lastPosition, view.position);
  // Over 0.02 seconds the limit is 4 metres: a move of 3 counts as motion, one of 5 as a cut with
  // no velocity. When no time has passed, the former velocity stands and nothing is divided by
  // zero.
  if (elapsed > 0) cameraVelocity = Length(moved) < kCutSpeed * elapsed ? moved / elapsed : Vec3();
}

void LensPass::DrawCells(std::span<const uint32_t> cells, float distortion, Vec4 streak) {
  const Program* program = shaders.Use("lens", {streak != Vec4() ? "BLURRED" : ""});
  if (!program) return;
  program->Set("uDistortion", Vec4(distortion));
  program->Set("uStreak", streak);
  grid.Draw(cells);
}
