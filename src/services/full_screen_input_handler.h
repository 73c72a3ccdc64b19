#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <ranges>
#include <vector>

#include "engine/platform/device.h"
#include "engine/ui/pointer_receiver.h"

class Camera;

namespace Tavix {

/// Makes the whole screen one target that lies behind the interface, and keeps a record of each pointer on it.
class FullScreenInputHandler : public Raycaster, public PointerReceiver {
 public:
  /// Positions are in screen pixels; normalised ones in lengths of the screen's shorter side.
  class IPointer {
   public:
    virtual Vec2 ScreenPosition() const = 0;
    virtual Vec2 NormalizedScreenPosition() const = 0;
    virtual Vec2 DownScreenPosition() const = 0;
    virtual Vec2 DownScreenPositionDelta() const = 0;
    virtual Vec2 DownNormalizedScreenPosition() const = 0;
    virtual Vec2 DownNormalizedScreenPositionDelta() const = 0;
    virtual bool Down() const = 0;
    virtual int Id() const = 0;
    virtual Device::TimePoint DownTime() const = 0;
    /// Measures the deltas from where the pointer is now.
    virtual void ResetDownPointer() = 0;

   protected:
    ~IPointer() = default;
  };

  class Pointer final : public IPointer {
   public:
    explicit Pointer(int pointerId) : id(pointerId) {}

    Vec2 ScreenPosition() const override { return position; }
    Vec2 NormalizedScreenPosition() const override { return NormalizePointer(position); }
    Vec2 DownScreenPosition() const override { return downPosition; }
    Vec2 DownScreenPositionDelta() const override { return position - downPosition; }
    Vec2 DownNormalizedScreenPosition() const override { return NormalizePointer(downPosition); }
    Vec2 DownNormalizedScreenPositionDelta() const override { return NormalizePointer(position - downPosition); }
    bool Down() const override { return down; }
    int Id() const override { return id; }
    Device::TimePoint DownTime() const override { return downTime; }
    void ResetDownPointer() override { downPosition = position; }

   private:
    friend class FullScreenInputHandler;

    void MoveTo(Vec2 screenPosition);
    void Press(Vec2 screenPosition);

    int id;
    Vec2 position;
    Vec2 downPosition;
    bool down = false;
    Device::TimePoint downTime;
    int64_t updateFrame = 0;
  };

  Handle<Camera> attachedCamera;
  float distanceFromCamera = 0;  ///< Metres, to the hit that it reports. Anything nearer wins.

  /// Follows whichever pointer did something last.
  IPointer& MainPointer() { return mainPointer; }
  IPointer* GetPointer(int pointerId);  ///< Null when it is not tracked. Valid until `ManualLateUpdate`.
  auto GetPointers() const { return std::views::values(pointers); }
  bool AnyDown() const;
  /// Forgets the pointers that have left. The owner calls it once a frame.
  void ManualLateUpdate();
  static Vec2 NormalizePointer(Vec2 screenPosition);

  Handle<Camera> eventCamera() const { return attachedCamera; }
  void Raycast(const PointerEvent& event, std::vector<PointerHit>& hits) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  Pointer& Track(int pointerId) { return pointers.try_emplace(pointerId, pointerId).first->second; }

  std::map<int, Pointer> pointers;
  Pointer mainPointer{std::numeric_limits<int>::min()};
};

}  // namespace Tavix
