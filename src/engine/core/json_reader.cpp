/*
 * Reads typed values from a parsed JSON tree and throws `JsonError` for one that does not fit.
 * `Parse` makes the reader of the root; `Member` and `Elements` make readers for the values inside
 * it, extending the path that `Fail` reports. These readers share ownership of the whole tree, so
 * one may outlive the reader it came from.
 */
#include "engine/core/json_reader.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

JsonReader::JsonReader(std::shared_ptr<const nlohmann::json> value, std::string fieldPath)
    : node(std::move(value)), field(std::move(fieldPath)) {}

JsonReader JsonReader::Parse(std::string_view text) {
  try {
    return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), ""};
  } catch (const nlohmann::json::parse_error& error) {
    throw JsonError(fmt::format("not JSON at byte {}", error.byte));
  } catch (const nlohmann::json::exception&) {
    throw JsonError("not JSON: a number is out of range");
  }
}

bool JsonReader::Has(std::string_view key) const {
  RequireObject();
  const auto member = node->find(key);
  // Null counts as absent, which is how `Read` comes to leave the default alone.
  return member != node->end() && !member->is_null();
}

JsonReader JsonReader::Member(std::string_view key) const {
  if (!Has(key)) Fail(fmt::format("a member \"{}\"", key));
  // The pointer aims at the member but shares ownership of the tree. Key "size" under "door" gets
  // the path "door.size".
  return {{node, &*node->find(key)}, field.empty() ? std::string(key) : fmt::format("{}.{}", field, key)};
}

std::vector<JsonReader> JsonReader::Elements() const {
  if (!node->is_array()) Fail("a list");
  std::vector<JsonReader> elements;
  for (const nlohmann::json& element : *node) {
    // The size before the push is this element's index, so the first is "doors[0]".
    elements.push_back({{node, &element}, fmt::format("{}[{}]", field, elements.size())});
  }
  return elements;
}

void JsonReader::To(bool& value) const {
  if (!node->is_boolean()) Fail("true or false");
  value = node->get<bool>();
}

void JsonReader::To(int& value) const {
  int64_t wide = 0;
  To(wide);
  // 3000000000 fits the 64-bit read but is rejected here instead of wrapping to a negative number.
  if (!std::in_range<int>(wide)) Fail("a 32-bit whole number");
  value = static_cast<int>(wide);
}

void JsonReader::To(int64_t& value) const {
  // 3.0 is refused as well, since the parser stores it as a floating-point number.
  if (!node->is_number_integer()) Fail("a whole number");
  // The parser keeps large positive numbers unsigned; one above 9223372036854775807 would turn
  // negative in the conversion below.
  if (node->is_number_unsigned() && !std::in_range<int64_t>(node->get<uint64_t>())) Fail("a 64-bit whole number");
  value = node->get<int64_t>();
}

void JsonReader::To(float& value) const {
  double wide = 0;
  To(wide);
  // 1e39 is a valid double but lies beyond the largest float, about 3.4e38.
  if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("a smaller number");
  value = static_cast<float>(wide);
}

void JsonReader::To(double& value) const {
  if (!node->is_number()) Fail("a number");
  value = node->get<double>();
}

void JsonReader::To(std::string& value) const {
  if (!node->is_string()) Fail("a text");
  value = node->get<std::string>();
}

void JsonReader::To(Vec3& value) const {
  std::vector<float> xyz;
  To(xyz);
  if (xyz.size() != 3) Fail("[x, y, z]");
  value = {xyz[0], xyz[1], xyz[2]};
}

void JsonReader::To(Color& value) const {
  std::vector<float> rgba;
  To(rgba);
  if (rgba.size() != 4) Fail("[r, g, b, a]");
  value = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void JsonReader::RequireObject() const {
  if (!node->is_object()) Fail("an object");
}

void JsonReader::Fail(std::string_view expected) const {
  throw JsonError(field.empty() ? fmt::format("expected {}", expected)
                                : fmt::format("field \"{}\": expected {}", field, expected));
}
