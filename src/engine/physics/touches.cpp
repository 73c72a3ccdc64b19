/*
 * Turns the touches of a step into one-time messages to game objects. Contacts and trigger tests
 * both put ticket pairs in `touchingNow`, and a pair that is not in `touchedBefore` can also leave
 * a `Beginning`. `Deliver` makes the current pairs the previous ones and sends the beginnings in
 * order of time, so it must come after the contacts, the sleepers and the triggers of the step
 * have been noted.
 */
#include "engine/physics/touches.h"

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace {

// The smaller ticket goes first, so that shapes 7 and 3 give (3, 7) whichever is named first, and
// one search finds the pair.
std::pair<uint64_t, uint64_t> PairOf(const PlacedShape& a, const PlacedShape& b) {
  return std::minmax(a.ticket, b.ticket);
}

bool Contains(const auto& pairs, const auto& pair) { return std::ranges::find(pairs, pair) != pairs.end(); }

// The bounds now, joined with those at the start of the step: a shape that spans 4 to 5 after
// moving by +3 gives 1 to 5. Without the earlier place a fast mover could miss a thin trigger.
Bounds PathBounds(const PlacedShape& shape) {
  Bounds bounds = shape.WorldBounds();
  bounds.Enclose({bounds.min - shape.Path(), bounds.max - shape.Path()});
  return bounds;
}

/// Scenery does not trigger scenery, nor a body itself.
bool CanTrigger(const PlacedShape& trigger, const PlacedShape& other) {
  const bool isEitherAnActor = trigger.body || other.body || other.IsWalker();
  const bool isOneBody = trigger.body && trigger.body == other.body;
  // `TestTrigger` casts one of the two as a probe, which must be convex, so a pair with no convex
  // shape is refused.
  return isEitherAnActor && !isOneBody && other.IsInPlay() && !other.collider.isRail &&
         (trigger.IsConvex() || other.IsConvex()) && Physics::LayersCollide(trigger.Layer(), other.Layer());
}

/// Tells the collider's object, then its body's, for as long as both colliders exist.
template <class Send>
void Tell(Handle<Collider> own, Handle<Collider> other, const Send& send) {
  if (!own || !other) return;
  const Handle<RigidBody> body = own->Body();
  send(own->Object(), *own, *other);
  // The first receiver may have destroyed either collider or the body, so all three handles are
  // tested again. An object that holds both collider and body is told once.
  if (own && other && body && &body->Object() != &own->Object()) send(body->Object(), *own, *other);
}

void TellOfContact(Handle<Collider> own, Handle<Collider> other, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
  Tell(own, other, [&](SceneObject& receiver, Collider& ownCollider, Collider& otherCollider) {
    Scene::SendContact(receiver, {ownCollider, otherCollider, point, normal, relativeVelocity});
  });
}

void TellOfEntry(Handle<Collider> own, Handle<Collider> other) {
  Tell(own, other,
       [](SceneObject& receiver, Collider&, Collider& entering) { Scene::SendTriggerEnter(receiver, entering); });
}

}  // namespace

void Touches::NoteContact(const PlacedShape& first, const PlacedShape& second, const Point& point, float moment) {
  const Pair pair = PairOf(first, second);
  // A pair may press at several points in a step; the first one noted stands for them all.
  if (Contains(touchingNow, pair)) return;
  touchingNow.push_back(pair);
  if (!Contains(touchedBefore, pair))
    beginnings.push_back({moment, pair, first.collider, second.collider, true, point});
}

// A sleeper's old pairs are carried over; otherwise the next `Deliver` would forget them, and on
// waking an unbroken contact would be told as new.
void Touches::KeepContactsOf(const PlacedShape& sleeper) {
  for (const Pair& pair : touchedBefore) {
    const bool isOwn = pair.first == sleeper.ticket || pair.second == sleeper.ticket;
    if (isOwn && !Contains(touchingNow, pair)) touchingNow.push_back(pair);
  }
}

void Touches::FindTriggerEntries(std::span<PlacedShape* const> movers, const ShapeIndex& stills) {
  // Scenery does not trigger scenery, so a still trigger need only meet the few things that move, and only those that
  // pass near it: a cliff holds hundreds of kill zones.
  actors.clear();
  for (const PlacedShape* shape : movers) actors.emplace_back(shape, PathBounds(*shape));
  candidates.clear();
  for (const auto& [actor, path] : actors) {
    stills.Visit(path, [&](const PlacedShape& still) {
      if (still.collider.isTrigger) candidates.push_back({&still, actor, path});
    });
    if (!actor->collider.isTrigger) continue;
    // For a trigger without a body, `CanTrigger` would accept a still shape only if that one had a
    // body or was a walker.
    if (actor->body) {
      stills.Visit(PathBounds(*actor), [&](const PlacedShape& still) {
        candidates.push_back({actor, &still, still.WorldBounds()});
      });
    }
    // This also pairs the actor with itself; the ticket comparison below drops that one.
    for (const auto& [other, otherPath] : actors) candidates.push_back({actor, other, otherPath});
  }

  // In the order of the triggers' making, then of the others'.
  std::ranges::sort(candidates, {}, [](const Candidate& candidate) {
    return std::pair(candidate.trigger->order, candidate.other->order);
  });
  for (const auto& [trigger, other, path] : candidates) {
    if (!trigger->collider.isTrigger || !trigger->IsInPlay()) continue;
    // Two moving triggers come up twice, once each way round. With tickets 5 and 9, only the round
    // in which 9 is the trigger goes on, so the entry is not told twice.
    const bool isPairedLater = other->collider.isTrigger && other->ticket >= trigger->ticket;
    if (!isPairedLater && Intersect(PathBounds(*trigger), path) && CanTrigger(*trigger, *other)) {
      TestTrigger(*trigger, *other);
    }
  }
}

void Touches::TestTrigger(const PlacedShape& trigger, const PlacedShape& other) {
  const PlacedShape& mover = other.IsConvex() ? other : trigger;
  const PlacedShape& target = other.IsConvex() ? trigger : other;
  const Pair pair = PairOf(trigger, other);
  const bool isInside = target.Overlaps(mover.AsProbe());
  // Noted before the return below, so that a shape which stays inside is still known in the next
  // step.
  if (isInside && !Contains(touchingNow, pair)) touchingNow.push_back(pair);
  if (Contains(touchedBefore, pair)) return;

  // The target is treated as still and the mover is given all the relative motion. If they moved
  // by 3 and 1, the probe starts 2 behind its present place and sweeps 2 forward.
  const Vec3 motion = mover.Path() - target.Path();
  if (!isInside && motion == Vec3()) return;
  const auto hit = target.Sweep(mover.AsProbe().Moved(-motion), motion);
  // A sweep can hit although the shapes are apart again by now: that is an entry, yet no lasting
  // touch. Being inside without a hit counts as the end of the step, 1.
  if (hit || isInside) beginnings.push_back({hit ? hit->fraction : 1, pair, trigger.collider, other.collider});
}

void Touches::Deliver() {
  touchedBefore.assign(touchingNow.begin(), touchingNow.end());
  touchingNow.clear();

  // Equal moments are settled by tickets, so the order does not hang on which touch was found
  // first.
  std::ranges::sort(beginnings, {}, [](const Beginning& touch) { return std::pair(touch.moment, touch.pair); });
  for (const auto& [moment, pair, first, second, isSolid, point] : beginnings) {
    if (isSolid) {
      TellOfContact(first, second, point.position, point.normal, point.relativeVelocity);
      // The other side gets the same point, with the directions turned round to its own view.
      TellOfContact(second, first, point.position, -point.normal, -point.relativeVelocity);
    } else {
      TellOfEntry(first, second);
      TellOfEntry(second, first);
    }
  }
  beginnings.clear();
}
