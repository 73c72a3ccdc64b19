/*
 * Turns a clip's key poses into bone offsets at one moment. The constructor does the work that all
 * bones share: it finds the two keys around the moment, their outer neighbours and the eased
 * progress between them. Sample then only blends, so one cursor serves any number of bones. It
 * points into the caller's key poses, which must outlive it.
 */
#include "engine/animation/clip_cursor.h"

namespace {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InOut:
      return SmoothStep(t);
    case Ease::Flow:
    case Ease::Linear:
      break;
  }
  return t;
}

/// The slope at a key between two stretches. It is zero where the motion turns round, so the curve cannot overshoot.
Vec3 SlopeBetween(Vec3 riseBefore, float spanBefore, Vec3 riseAfter, float spanAfter) {
  Vec3 slope;
  if (spanBefore <= 0 || spanAfter <= 0) return slope;
  for (int i = 0; i < 3; ++i) {
    const float before = riseBefore[i] / spanBefore, after = riseAfter[i] / spanAfter;
    // This mean leans to the gentler side: slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5. The positive
    // product also rules out a zero sum.
    if (before * after > 0) slope[i] = 2 * before * after / (before + after);
  }
  return slope;
}

}  // namespace

ClipCursor::ClipCursor(const AnimationClip& clip, std::span<const std::vector<BoneOffset>> keys, float phase) {
  const float time = phase * clip.Duration();
  // There must be at least one key, or this wraps round.
  const size_t last = keys.size() - 1;
  size_t to = std::min<size_t>(1, last);
  while (to < last && clip.keys[to].time <= time) ++to;
  const size_t from = to > 0 ? to - 1 : 0;
  const auto spanUpTo = [&clip](size_t key) { return key > 0 ? clip.keys[key].time - clip.keys[key - 1].time : 0; };

  // In a loop the first key and the last are one, so each has the other's neighbour.
  const size_t arriving = from == 0 && clip.loops ? last : from;
  // With looping keys at 0, 1 and 2 seconds, a moment at 1.5 leaves through key 0, so the fourth
  // pose is key 1.
  const size_t leaving = to == last && clip.loops ? 0 : to;
  around = {&keys[arriving > 0 ? arriving - 1 : 0], &keys[from], &keys[to], &keys[std::min(leaving + 1, last)]};
  spans = {spanUpTo(arriving), spanUpTo(to), leaving < last ? spanUpTo(leaving + 1) : 0};
  progress = Eased(clip.keys[to].ease, Progress(time - clip.keys[from].time, spans[1]));
  flows = clip.keys[to].ease == Ease::Flow;
}

BoneOffset ClipCursor::Sample(size_t bone) const {
  return {Blend(bone, &BoneOffset::angles), Blend(bone, &BoneOffset::shift), Blend(bone, &BoneOffset::scale)};
}

Vec3 ClipCursor::Blend(size_t bone, Vec3 BoneOffset::*channel) const {
  const auto at = [&](int key) { return (*around[key])[bone].*channel; };
  const Vec3 rise = at(2) - at(1);
  if (!flows || rise == Vec3()) return at(1) + rise * progress;

  const Vec3 startSlope = SlopeBetween(at(1) - at(0), spans[0], rise, spans[1]);
  const Vec3 endSlope = SlopeBetween(rise, spans[1], at(3) - at(2), spans[2]);
  const float t = progress;
  // The slope term vanishes at t = 0 and t = 1, so the curve meets both keys exactly. The span
  // turns slopes per second into slopes per stretch.
  return at(1) + rise * SmoothStep(t) + (startSlope * (1 - t) - endSlope * t) * (t * (1 - t) * spans[1]);
}
