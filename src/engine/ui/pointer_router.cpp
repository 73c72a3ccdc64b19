/*
 * Follows every pointer from frame to frame and turns its state into calls on receivers. Route
 * forgets the pointers that are gone, then Follow updates a pointer's track, finds what is under
 * it, and runs Press or Drag before Release. The track carries the pressed and the draggable
 * object between those steps. All calls go out through Send, which looks again at what is live
 * before each one.
 */
#include "engine/ui/pointer_router.h"

#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_group.h"

namespace {

constexpr float kDragThreshold = 24;  ///< Screen pixels, about 1.5 mm: a tap may wobble this much.

enum class Wanted { Any, Drags };

// The cast goes sideways, since a component has PointerReceiver as a second base and not as its
// own.
PointerReceiver* AsReceiver(Component& component, Wanted wanted) {
  auto* receiver = component.IsLive() ? dynamic_cast<PointerReceiver*>(&component) : nullptr;
  return receiver && (wanted == Wanted::Any || receiver->TakesDrags()) ? receiver : nullptr;
}

// One enabled group that is not interactable, anywhere up the chain, blocks everything below it.
bool IsInteractable(Handle<SceneObject> object) {
  for (; object; object = object->Parent()) {
    const Handle<UiGroup> group = object->Get<UiGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

/// The object itself or its nearest ancestor with a receiver.
Handle<SceneObject> FindListener(Handle<SceneObject> object, Wanted wanted) {
  // A blocked object swallows the event: its ancestors are not tried instead.
  if (!IsInteractable(object)) return {};
  const auto listens = [wanted](Component* component) { return AsReceiver(*component, wanted) != nullptr; };
  while (object && std::ranges::none_of(object->Components(), listens)) object = object->Parent();
  return object;
}

/// Receivers may add and destroy components, and the object itself, while they are being called.
template <class Parameter, class Argument>
void Send(Handle<SceneObject> object, Wanted wanted, void (PointerReceiver::*callback)(Parameter), Argument argument) {
  // Goes by index and checks the handle and the count anew each round, because a callback may
  // change the list or destroy the object.
  for (size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (PointerReceiver* receiver = AsReceiver(component, wanted)) {
      Scene::Guarded(component, "pointer event", [&] { (receiver->*callback)(argument); });
    }
  }
}

// On a tie the first hit in the list wins, which is the canvas graphic, as Raycast puts it in
// first.
bool IsInFront(const PointerHit& a, const PointerHit& b) {
  return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.distance < b.distance;
}

}  // namespace

void PointerRouter::Route(const std::vector<Handle<Raycaster>>& liveRaycasters) {
  raycasters = liveRaycasters;
  // A pointer that comes back later under the same id starts with a fresh track.
  std::erase_if(tracks, [](const Track& track) {
    return std::ranges::find(Input::Pointers(), track.event.id, &Pointer::id) == Input::Pointers().end();
  });
  for (const Pointer& pointer : Input::Pointers()) Follow(pointer);
}

bool PointerRouter::IsOverUi(const Pointer& pointer) const {
  const auto track = std::ranges::find(tracks, pointer.id, [](const Track& known) { return known.event.id; });
  // Uses the answer of the last hit test if there was one; otherwise only the graphics are tested
  // here.
  if (track != tracks.end() && track->wasOverUi) return *track->wasOverUi;
  return static_cast<bool>(Ui::ObjectAt(pointer.position));
}

PointerRouter::Track& PointerRouter::TrackOf(const Pointer& pointer) {
  for (Track& track : tracks) {
    if (track.event.id == pointer.id) return track;
  }
  // Starting at the pointer's own position makes its first delta zero.
  return tracks.emplace_back(Track{.event = {.id = pointer.id, .position = pointer.position}});
}

void PointerRouter::Follow(const Pointer& pointer) {
  Track& track = TrackOf(pointer);
  // Must come before the position is overwritten.
  track.event.delta = pointer.position - track.event.position;
  track.event.position = pointer.position;
  track.event.isDown = pointer.held;
  if (pointer.pressed) track.event.pressPosition = pointer.position;

  const float wheel = pointer.id == Pointer::kMouse ? Input::Wheel() : 0;
  // Graphics are tested only in frames with a press, a release or a wheel turn; the raycasters run
  // in every frame.
  const Handle<SceneObject> hit = Raycast(track, pointer.pressed || pointer.released || wheel != 0);
  if (pointer.pressed) {
    Press(track, hit);
  } else if (track.draggable) {
    Drag(track);
  }
  // Comes after Press and Drag, so a tap that starts and ends within one frame is complete, and
  // the last movement arrives before the drag ends.
  if (pointer.released) Release(track, hit);
  if (wheel != 0) Send(FindListener(hit, Wanted::Drags), Wanted::Drags, &PointerReceiver::OnWheel, wheel);
}

Handle<SceneObject> PointerRouter::Raycast(Track& track, bool needsGraphics) {
  hits.clear();
  if (const Handle<SceneObject> graphic = needsGraphics ? Ui::ObjectAt(track.event.position) : nullptr) {
    hits.push_back({.object = graphic, .sortingOrder = graphic->GetInParents<Canvas>()->sortingOrder});
  }
  for (const Handle<Raycaster> raycaster : raycasters) {
    // An earlier raycaster, or a receiver called for another pointer, may have destroyed this one
    // or switched it off since the copy was made.
    if (!raycaster || !raycaster->IsLive()) continue;
    Scene::Guarded(*raycaster, "Raycast", [&] { raycaster->Raycast(track.event, hits); });
  }
  // Without a graphics test an empty list proves nothing, so the answer stays unknown; a
  // raycaster's hit is enough for a yes.
  track.wasOverUi = needsGraphics || !hits.empty() ? std::optional(!hits.empty()) : std::nullopt;
  return hits.empty() ? nullptr : std::ranges::min_element(hits, IsInFront)->object;
}

void PointerRouter::Press(Track& track, Handle<SceneObject> hit) {
  // The two may differ: for a button inside a scrolling list, the button is pressed and the list
  // is draggable.
  track.pressed = FindListener(hit, Wanted::Any);
  track.draggable = FindListener(hit, Wanted::Drags);
  track.isDragging = false;
  Send(track.draggable, Wanted::Drags, &PointerReceiver::OnGrab, track.event);
  Send(track.pressed, Wanted::Any, &PointerReceiver::OnPointerDown, track.event);
}

void PointerRouter::Drag(Track& track) {
  if (!track.isDragging) {
    // Moving by (18, 15) is 23.4 pixels and still a tap; (20, 15) is 25 and starts the drag.
    if (Distance(track.event.position, track.event.pressPosition) < kDragThreshold) return;
    track.isDragging = true;
    if (track.pressed != track.draggable) {
      // Emptying `pressed` means that Release later sends this object neither a second up nor a
      // click.
      Send(std::exchange(track.pressed, {}), Wanted::Any, &PointerReceiver::OnPointerUp, track.event);
    }
    Send(track.draggable, Wanted::Drags, &PointerReceiver::OnBeginDrag, track.event);
  }
  Send(track.draggable, Wanted::Drags, &PointerReceiver::OnDrag, track.event);
}

void PointerRouter::Release(Track& track, Handle<SceneObject> hit) {
  // The track is cleared before any receiver is called.
  const Handle<SceneObject> pressed = std::exchange(track.pressed, {});
  const Handle<SceneObject> draggable = std::exchange(track.draggable, {});
  Send(pressed, Wanted::Any, &PointerReceiver::OnPointerUp, track.event);
  // After a drag has taken the press over, both sides may be empty, and Send then does nothing.
  if (FindListener(hit, Wanted::Any) == pressed)
    Send(pressed, Wanted::Any, &PointerReceiver::OnPointerClick, track.event);
  if (std::exchange(track.isDragging, false)) Send(draggable, Wanted::Drags, &PointerReceiver::OnEndDrag, track.event);
}
