/*
 * Models a head with face, hair and goggles from simple shapes. Nearly everything is placed by a
 * direction, given as yaw and pitch, which is then projected onto one skull formula with a small
 * lift above the skin. A change to that formula therefore carries face, hair and strap along. The
 * lifts decide what covers what, so those of neighbouring layers have to be changed together.
 */
#include "content/figures/head_model.h"

#include "engine/core/random.h"

namespace {

const Vec3 kSkullRadii{0.132f, 0.145f, 0.138f};
constexpr Color kPupil = Color::Hex(0x2A1B1E);
constexpr Color kGoggleFrame = Color::Hex(0xFFD23F);
constexpr Color kGoggleLens = Color::Hex(0x43C8F5);

/// Degrees to the right of the nose, and above the ears.
Vec3 Toward(float yaw, float pitch) { return Euler(-pitch, yaw, 0) * kForward; }

/// The point `lift` metres above the skin. Below the ears the skull narrows to a jaw.
Vec3 OnSkull(Vec3 direction, float lift = 0) {
  // Zero for directions above the ears, and 1 straight down. At a y of -0.5 it is 0.5, which makes
  // the head 8 % narrower and moves it 15 mm forward. `direction` must have length 1, or the point
  // leaves the skin.
  const float jaw = SmoothStep(-direction.y);
  const Vec3 point = direction * (kSkullRadii + lift);
  return {point.x * (1 - 0.16f * jaw), point.y, point.z + 0.03f * jaw};
}

/// A flattened ball that lies on the skin.
Shape& AddPatch(MeshBuilder& head, float yaw, float pitch, Vec3 radii, float lift, Color color) {
  // The ball is scaled while it still faces forward, so the radii mean width, height and
  // thickness. It is then turned by the same angles that Toward uses, which lays it flat on the
  // skin.
  return head.Sphere(1, 8)
      .Rotate(90, 0, 0)
      .Scale(radii)
      .Rotate(-pitch, yaw, 0)
      .Move(OnSkull(Toward(yaw, pitch), lift))
      .Paint(color)
      .Smooth(100);
}

/// A line on the skin through points of (yaw, pitch, radius).
void AddStroke(MeshBuilder& head, std::initializer_list<Vec3> points, Color color) {
  std::vector<MeshBuilder::Section> sections;
  for (const Vec3& point : points) sections.push_back({OnSkull(Toward(point.x, point.y)), point.z});
  head.Tube(sections, 4, kForward).Paint(color).Smooth(100);
}

void AddSkull(MeshBuilder& head, const Look& look, int sides) {
  // Sends the points of a unit sphere through OnSkull, so the skin agrees with whatever is placed
  // on it.
  head.Sphere(1, sides).Warp([](Vec3 point) { return OnSkull(point); }).Paint(look.skin).Smooth();
}

void AddFace(MeshBuilder& head, const Look& look) {
  const Color blush = look.skin * Color{1, 0.86f, 0.84f};
  // With a swim cap `hairColor` is the colour of the cap, which would not suit the brows.
  const Color brow = look.hair == Look::Hair::SwimCap ? kPupil : look.hairColor.Shaded(0.7f);
  AddSkull(head, look, 16);
  AddPatch(head, 0, -15, {0.019f, 0.018f, 0.024f}, 0, blush);
  AddStroke(head,
            {{-21, -28, 0.002f}, {-11, -34, 0.0045f}, {0, -35.5f, 0.0055f}, {11, -34, 0.0045f}, {21, -28, 0.002f}},
            Color::Hex(0x6E2A26));

  // Holds the right eye, brow and ear, which are then mirrored. The nose and mouth cross the
  // middle and go straight into the head.
  MeshBuilder half;
  AddPatch(half, 24, -1, {0.024f, 0.028f, 0.009f}, -0.001f, kWhite);
  // The pupil's front lies at 0.003 + 0.008 = 0.011 above the skin and that of the white at 0.008,
  // so the pupil stays visible.
  AddPatch(half, 22.5f, -1, {0.018f, 0.024f, 0.008f}, 0.003f, kPupil);
  half.Icosphere(0.0055f, 0).Move(OnSkull(Toward(25, 3), 0.01f));
  AddStroke(half, {{11, 16, 0.007f}, {24, 19, 0.009f}, {39, 15, 0.004f}}, brow);
  AddPatch(half, 92, -8, {0.022f, 0.033f, 0.02f}, 0.002f, blush);
  head.Add(half).MirrorX();
}

/// Covers the skull from the brow, round the ears, to the nape.
Shape& AddScalp(MeshBuilder& head, float thickness) {
  constexpr int kRows = 6;
  const auto pointAt = [thickness](float u, float v) {
    // Runs once round the head from 180 to -180, so the two ends meet at the nape.
    const float yaw = 180 - 360 * u;
    const float round = std::abs(yaw);
    // The lower edge in degrees: 33 over the forehead, falling to 6 at the temples by a yaw of 75,
    // and to -38 at the nape from 145 on. It relies on SmoothStep holding its ends outside 0 to 1.
    const float hairline = 33 - 27 * SmoothStep((round - 35) / 40) - 44 * SmoothStep((round - 95) / 50);
    // Rows 0 and 1 share the hairline: row 0 lies 5 mm under the skin and row 1 at full thickness,
    // which closes the rim. The other rows climb to the top of the head.
    const float rise = std::max(0.0f, (v * kRows - 1) / (kRows - 1));  // The first row is the edge.
    return OnSkull(Toward(yaw, Lerp(hairline, 90.0f, rise)), v > 0 ? thickness : -0.005f);
  };
  return head.Surface(20, kRows, pointAt).Smooth();
}

/// A tuft that lies along the skull and lifts its tip by `flick`.
void AddLock(MeshBuilder& head, Vec3 root, Vec3 tip, float width, float flick, Color color) {
  // The flick grows with the square of `t`, so it bends mainly the tip: with 0.05 the tip ends
  // 0.07 m above the skin. A negative flick tucks it in: -0.01 leaves 0.01, below the 0.014 of a
  // combed scalp. Root and tip must not be opposite, or the line between them would pass through
  // the centre.
  const auto section = [&](float t, float lift, float girth) {
    return MeshBuilder::Section{OnSkull(Normalized(Lerp(root, tip, t)), lift + flick * t * t), width * girth, 0.55f};
  };
  head.Tube({section(0, 0.006f, 0.5f), section(0.35f, 0.022f, 1), section(0.7f, 0.024f, 0.75f), section(1, 0.02f, 0)},
            5, Normalized(Cross(root, tip)))
      .Gradient(color.Shaded(0.85f), color.Shaded(1.3f), tip - root)
      .Smooth(60);
}

/// Rings of tufts swirl out from the crown, since that is the side of a head that the player sees.
void AddTousledHair(MeshBuilder& head, Color color) {
  struct Ring {
    int tufts;
    float from, to;  ///< Degrees from the crown.
    float width, flick;
  };
  // Tips the centre of the swirl from the top towards the back of the head.
  const Quat crown = Euler(-24, 0, 0);
  // The fixed seed gives the same hair each time the model is built.
  RandomStream random(7);
  AddScalp(head, 0.012f).Paint(color.Shaded(0.8f));
  // The rings overlap, so the roots of one are covered by the tips of the ring above it: the first
  // reaches 46 degrees and the second starts at 28.
  for (const Ring ring :
       {Ring{6, 2, 46, 0.042f, 0.05f}, Ring{10, 28, 74, 0.046f, 0.034f}, Ring{11, 58, 104, 0.042f, 0.012f}}) {
    for (int tuft = 0; tuft < ring.tufts; ++tuft) {
      const float yaw = 360 * (static_cast<float>(tuft) + 0.3f) / static_cast<float>(ring.tufts);
      const Vec3 tip = crown * Toward(yaw + 14, 90 - ring.to - random.Range(-5.0f, 5.0f));
      const Color shade = color.Shaded(random.Range(0.92f, 1.08f));
      const bool hidesTheFace = tip.z > 0.3f && tip.y < 0.4f;
      // Skipped only after both random numbers are drawn, so a change to this test leaves the
      // other tufts as they were.
      if (!hidesTheFace) AddLock(head, crown * Toward(yaw, 90 - ring.from), tip, ring.width, ring.flick, shade);
    }
  }
}

/// Hair combed back from a parting to where it is tied.
void AddCombedHair(MeshBuilder& head, const Look& look, Vec3 tie) {
  AddScalp(head, 0.014f).Paint(look.hairColor.Shaded(0.9f));
  for (const float side : {-1.0f, 1.0f}) {
    AddLock(head, Toward(side * -6, 52), Toward(side * 66, 8), 0.042f, -0.008f, look.hairColor);
    for (const float yaw : {20.0f, 55.0f, 90.0f}) {
      // Three locks on each side start lower the further back they are, at pitches of 56, 38.5 and
      // 21, and all meet at the tie.
      AddLock(head, Toward(side * yaw, 66 - yaw / 2), tie, 0.04f, -0.01f, look.hairColor.Shaded(0.92f));
    }
  }
  head.Torus(0.034f, 0.014f, 8, 5).Aim(tie).Move(OnSkull(tie, 0.024f)).Paint(look.cloth).Smooth();
}

void AddCurls(MeshBuilder& head, Color color) {
  constexpr int kCurls = 46;
  constexpr float kGoldenAngle = 137.5f;
  AddScalp(head, 0.016f).Paint(color);
  for (int curl = 0; curl < kCurls; ++curl) {
    // The square root spreads the curls evenly over the area, since rings further out have more
    // room. Curl 0 sits on the crown and curl 23 at about 59 degrees; without the root they would
    // crowd at the crown.
    const float fromCrown = 84 * std::sqrt(static_cast<float>(curl) / kCurls);
    const Vec3 direction = Euler(-32, 0, 0) * Toward(kGoldenAngle * static_cast<float>(curl), 90 - fromCrown);
    head.Icosphere(0.044f, 0).Move(OnSkull(direction, 0.018f)).Gradient(color, color.Shaded(1.5f), direction).Smooth();
  }
}

void AddHair(MeshBuilder& head, const Look& look) {
  const Color color = look.hairColor;
  switch (look.hair) {
    case Look::Hair::Tousled:
      return AddTousledHair(head, color);
    case Look::Hair::Curls:
      return AddCurls(head, color);
    case Look::Hair::Ponytail:
      AddCombedHair(head, look, Toward(180, 38));
      // These points are fixed and do not follow the tie. The first lies close to where (180, 38)
      // meets the skull, so moving the tie means moving them too.
      head.Tube(Rounded({{{0, 0.1f, -0.12f}, 0.026f},
                         {{0, 0.12f, -0.2f}, 0.054f},
                         {{0.01f, 0, -0.26f}, 0.048f},
                         {{0.02f, -0.16f, -0.24f}, 0}}))
          .Gradient(color.Shaded(0.9f), color.Shaded(1.1f))
          .Smooth();
      return;
    case Look::Hair::Bun:
      AddCombedHair(head, look, Toward(180, 58));
      // The ball reaches in to 0.075 - 0.062 = 0.013, just under the scalp's 0.014, so no gap
      // shows.
      head.Icosphere(0.062f).Move(OnSkull(Toward(180, 58), 0.075f)).Gradient(color, color.Shaded(1.4f)).Smooth();
      return;
    case Look::Hair::SwimCap:
      AddScalp(head, 0.009f).PaintFaces([&](const Shape::Face& face) {
        // Marks a stripe from front to back, about 18 degrees to either side of the middle.
        return std::abs(face.center.x) < 0.33f * std::abs(face.center.z) ? look.trim : color;
      });
      return;
  }
}

/// Pushed up on the forehead, where they show from above which way the person faces.
void AddGoggles(MeshBuilder& head, float lift) {
  constexpr float kPitch = 44;
  constexpr int kStrapPoints = 18;
  std::vector<MeshBuilder::Section> strap;
  // Runs up to and including the last point, which falls on the first again and so closes the
  // open-ended tube.
  for (int point = 0; point <= kStrapPoints; ++point) {
    // A ring 12 degrees up, tilted by 32, passes the forehead at 44, where the lenses sit, and the
    // back of the head at -20.
    const Vec3 direction = Euler(12 - kPitch, 0, 0) * Toward(360.0f * static_cast<float>(point) / kStrapPoints, 12);
    strap.push_back({OnSkull(direction, lift), 0.014f, 0.5f});
  }
  head.Tube(strap, 4, Toward(180, 90 - kPitch + 12), MeshBuilder::Ends::Open).Paint(kGoggleFrame).Smooth();

  for (const float yaw : {-23.0f, 23.0f}) {
    const Vec3 direction = Toward(yaw, kPitch);
    head.Torus(0.036f, 0.011f, 10, 5)
        .Aim(direction)
        .Move(OnSkull(direction, lift + 0.014f))
        .Paint(kGoggleFrame)
        .Smooth();
    // The gradient replaces the flat colour that AddPatch has painted.
    AddPatch(head, yaw, kPitch, {0.036f, 0.036f, 0.016f}, lift + 0.012f, kGoggleLens)
        .Gradient(kGoggleLens.Shaded(0.7f), Lerp(kGoggleLens, kWhite, 0.5f));
  }
}

}  // namespace

MeshBuilder HeadModel(const Look& look, ModelDetail detail) {
  MeshBuilder head;
  // The face brings its own skull of 16 sides; the other detail gets a bare one of 10. Hair and
  // goggles are added to both, so the outline stays alike.
  if (detail == ModelDetail::Shown) {
    AddFace(head, look);
  } else {
    AddSkull(head, look, 10);
  }
  AddHair(head, look);
  // A lift of 0.011 just clears the swim cap's 0.009, while hair is thicker and needs more.
  if (look.hasGoggles) AddGoggles(head, look.hair == Look::Hair::SwimCap ? 0.011f : 0.04f);
  return head;
}
