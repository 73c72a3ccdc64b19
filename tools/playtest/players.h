#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

class Driver;

/// A way of playing.
class Player {
 public:
  virtual ~Player() = default;

  /// "aim", "sloppy" or "monkey"; null for any other name.
  static std::unique_ptr<Player> Named(std::string_view name, uint64_t seed);

  /// Plays on for an attempt or a gesture. False when the game did not answer.
  virtual bool Play(Driver& driver) = 0;
};
