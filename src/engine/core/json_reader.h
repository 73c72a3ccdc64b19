#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// Text that is not JSON, or a field of the wrong type or out of range. The message names the field.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads plain records from JSON. A record is any type with `void Read(const JsonReader&)`.
class JsonReader {
 public:
  /// Throws `JsonError`, as every read does.
  static JsonReader Parse(std::string_view text);

  /// Reads a member of this object. An absent or null member leaves `value` at its default.
  template <class T>
  void Read(std::string_view key, T& value) const {
    if (Has(key)) Member(key).To(value);
  }

  bool Has(std::string_view key) const;
  JsonReader Member(std::string_view key) const;
  std::vector<JsonReader> Elements() const;

  void To(bool& value) const;
  void To(int& value) const;
  void To(int64_t& value) const;
  void To(float& value) const;
  void To(double& value) const;
  void To(std::string& value) const;
  void To(Vec3& value) const;   ///< [x, y, z]
  void To(Color& value) const;  ///< [r, g, b, a]

  template <class T>
  void To(std::vector<T>& values) const {
    values.clear();
    for (const JsonReader& element : Elements()) element.To(values.emplace_back());
  }

  template <class Record>
  void To(Record& record) const {
    RequireObject();
    record.Read(*this);
  }

  /// Rejects this value; `expected` completes "expected ...".
  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  JsonReader(std::shared_ptr<const nlohmann::json> value, std::string fieldPath);
  void RequireObject() const;

  std::shared_ptr<const nlohmann::json> node;
  std::string field;
};
