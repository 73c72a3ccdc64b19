#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/random.h"

/// Damages files and values in ways that get past a reader's first checks. A seed repeats the damage exactly.
///
/// The tests run a short fixed series. `--gtest_random_seed=N` gives another one for each N.
class Mutator {
 public:
  explicit Mutator(int round);

  /// Knows JSON, SVG, PNG and Ogg by the file's ending.
  std::string File(std::string_view name, const std::string& contents);
  /// Sets members to extreme or mistyped values, drops and repeats them. JSON within a text is damaged too.
  std::string Json(const std::string& text);
  /// Overwrites, cuts out, repeats or truncates.
  std::string Bytes(std::string bytes);

  int64_t WholeNumber();
  std::string Text();

  bool OneIn(int count) { return Below(count) == 0; }
  size_t Below(size_t limit) { return random.Range(0, static_cast<int>(limit)); }
  template <class List>
  auto Pick(const List& list) {
    return std::data(list)[Below(std::size(list))];
  }

 private:
  void Damage(nlohmann::json& value);
  nlohmann::json ValueLike(const nlohmann::json& value);
  std::string Svg(std::string svg);
  std::string Png(std::string png);
  std::string Ogg(std::string ogg);
  void Scribble(std::string& bytes, size_t from, size_t count);

  RandomStream random;
};
