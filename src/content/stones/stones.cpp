#include "content/stones/stones.h"

#include <array>

#include "content/stones/stone_trail.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/modelling/mesh_builder.h"
#include "engine/render/modelling/noise.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "flow/game_manager.h"
#include "flow/scene_contract.h"
#include "throwing/ball_manager.h"
#include "throwing/rock_controller.h"
#include "throwing/rock_impact_detector.h"
#include "throwing/rock_stuck_detector.h"

namespace {

constexpr float kRadius = 0.125f;
constexpr float kCrawl = 0.25f;  // Metres a second.

// Each is modelled at a radius of 1.

void Granite(MeshBuilder& stone) {
  stone.Icosphere(1).Jitter(0.14f, 3).Scale(1.1f, 0.8f, 0.95f).Paint(Color::Hex(0xB4B1AC)).Speckle(0.16f);
}

void Sandstone(MeshBuilder& stone) {
  stone.Sphere(1, 10)
      .Jitter(0.06f, 5)
      .PaintFaces([](const Shape::Face& face) {
        return std::sin(face.center.y * 6.5f) > 0 ? Color::Hex(0xE8894A) : Color::Hex(0xFBDCA8);
      })
      .Scale(1.15f, 0.9f, 0.9f)
      .Rotate(0, 0, 65)
      .Speckle(0.05f);
}

void Jade(MeshBuilder& stone) {
  stone.Icosphere(1, 2)
      .PaintPoints([](Vec3 point) {
        return Lerp(Color::Hex(0x2FA35C), Color::Hex(0xD3F5B5), 0.4f + FractalNoise(point * 1.6f, 2));
      })
      .Scale(1.2f, 0.7f, 0.95f)
      .Smooth();
}

void Lava(MeshBuilder& stone) {
  stone.Icosphere(1, 2)
      .Jitter(0.07f, 11)
      .PaintFaces([](const Shape::Face& face) {
        const bool isCrack = std::abs(Noise(face.center * 1.7f, 4)) < 0.09f;
        return isCrack ? Color::Hex(0xFF7A1F) : Color::Hex(0x463C48);
      })
      .Speckle(0.15f);
}

void Amethyst(MeshBuilder& stone) {
  stone.Icosphere(0.7f).Jitter(0.1f, 7).Paint(Color::Hex(0x857A92)).Speckle(0.12f);
  for (const Vec3& lean :
       {Vec3{0, 1, 0}, {0.9f, 0.6f, 0.2f}, {-0.7f, 0.6f, 0.6f}, {-0.2f, 0.5f, -0.9f}, {0.3f, -1, 0.3f}}) {
    stone.Lathe({{0.3f, 0}, {0.38f, 0.9f}, {0, 1.35f}}, 5)
        .Gradient(Color::Hex(0x6B2FC9), Color::Hex(0xE6BFFF))
        .Speckle(0.12f)
        .Aim(Normalized(lean));
  }
}

void Nugget(MeshBuilder& stone) {
  stone.Icosphere(0.9f).Jitter(0.2f, 13).Paint(Color::Hex(0xFFC933)).Speckle(0.2f);
  stone.Icosphere(0.55f, 0).Jitter(0.1f, 17).Move(0.6f, 0.3f, 0.2f).Paint(Color::Hex(0xFFE27A)).Speckle(0.2f);
}

struct Kind {
  const char* name;
  void (*model)(MeshBuilder&);
  Color trail;
};

constexpr std::array kKinds{
    Kind{"Granite", Granite, kWhite},
    Kind{"Sandstone", Sandstone, Color::Hex(0xFFE2B8)},
    Kind{"Jade", Jade, Color::Hex(0xD3FFC4)},
    Kind{"Lava", Lava, Color::Hex(0xFFC870)},
    Kind{"Amethyst", Amethyst, Color::Hex(0xEBC9FF)},
    Kind{"Nugget", Nugget, Color::Hex(0xFFE866)},
};

/// A stone spins freely in the air, but is no ball: once it has struck, it must not roll on across a ledge.
class Settling : public Component {
  static constexpr float kAngularDragOnRock = 30;

  void OnContact(const Contact&) override { Object().Get<RigidBody>()->angularDrag = kAngularDragOnRock; }
};

/// This heavy and this draggy, a stone lands where a diver can follow.
void AddStoneBody(SceneObject& stone, int kind) {
  AddMesh(stone, StoneMesh(kind));
  stone.Add<SphereCollider>([](SphereCollider& collider) {
    collider.radius = kRadius;
    collider.bounce = 0.6f;
  });
  stone.Add<RigidBody>([](RigidBody& body) {
    body.mass = 2;
    body.drag = 0.2f;
    body.angularDrag = 1.5f;
    body.SetKinematic(true);
  });
  stone.Add<Settling>();
  stone.Add<RockImpactDetector>();
  AddStoneTrail(stone, kKinds[kind].trail);
}

class StoneOfLevel : public Component {
  void OnEnable() override {
    if (GameManager::Instance)
      Object().Get<MeshRenderer>()->mesh = StoneMesh(GameManager::Instance->CurrentLevel() - 1);
  }
};

}  // namespace

void ShowStoneOfLevel(SceneObject& handStone) { handStone.Add<StoneOfLevel>(); }

SharedMesh StoneMesh(int kind) {
  const Kind& stone = kKinds[kind % kKinds.size()];
  return Assets::Shared<const Mesh>(fmt::format("Stones/{}", stone.name), [&stone] {
    MeshBuilder mesh;
    stone.model(mesh);
    mesh.All().Scale(kRadius);
    return mesh.Build();
  });
}

std::vector<Template> StoneTemplates() {
  std::vector<Template> stones;
  stones.reserve(kKinds.size());
  for (int kind = 0; kind < std::ssize(kKinds); ++kind) {
    stones.push_back(MakeTemplate(kKinds[kind].name, [kind](SceneObject& stone) {
      stone.tag = Tag::kRock;
      stone.layer = Layer::kRock;
      AddStoneBody(stone, kind);
      // The angular drag of `Settling` leaves a stone on a gentle slope rolling on at a steady crawl, 0.12 m/s on
      // 9 degrees and 0.19 on 14, too fast to count as still: the attempt waited up to half a minute for a goal
      // that seldom came. A crawl counts as at rest.
      stone.Add<RockStuckDetector>([](RockStuckDetector& detector) { detector.stuckVelocityThreshold = kCrawl; });
      auto& hand = stone.Add<RockController>();
      hand.tapGroundLayers = MaskOf(Layer::kGround) | MaskOf(Layer::kWater);
      hand.maxSwipeVelocity = 4500;  // So that an easy flick of a mouse is a middling throw.
    }));
  }
  return stones;
}

Template NpcStoneTemplate() {
  return MakeTemplate("NPCRock", [](SceneObject& stone) {
    stone.tag = Tag::kNpcRock;
    stone.layer = Layer::kNpc;
    AddStoneBody(stone, 0);
  });
}

Handle<RockController> StoneInHand() {
  const Handle<SceneObject> stone = BallManager::Instance->GetCurrentBall();
  const Handle<RockController> controller = stone ? stone->Get<RockController>() : nullptr;
  return controller && controller->IsLive() ? controller : nullptr;
}
