#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

/// A number or colour that changes over 0..1, in straight lines between keys: `{{0, 0.2f}, {0.3f, 1}, {1, 0}}`.
template <class T>
class Ramp {
 public:
  struct Key {
    float at;
    T value;
  };

  explicit Ramp(T constant) : keys{Key{0, constant}} {}
  Ramp(std::initializer_list<Key> inOrder) : keys(inOrder) {}

  T At(float t) const {
    for (size_t i = 1; i < keys.size(); ++i) {
      if (t < keys[i].at) return Lerp(keys[i - 1].value, keys[i].value, InverseLerp(keys[i - 1].at, keys[i].at, t));
    }
    return keys.back().value;
  }

 private:
  std::vector<Key> keys;
};
