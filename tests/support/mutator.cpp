/*
 * Turns the contents of a good file into damaged ones, repeatably for a given seed and round.
 * `File` chooses the kind of damage by the extension: JSON is parsed and changed as a tree, SVG
 * gets other numbers, and PNG and Ogg files have their checksums recomputed. This way the damage
 * gets past the first checks of a reader and into the code behind them. Some results are cut or
 * scribbled on as plain bytes instead.
 */
#include "support/mutator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Ordinary values beside the limits of 32 and 64 bits. For example, 1 << 31 is one more than an
// `int` can hold.
constexpr int64_t kWholeNumbers[] = {0,
                                     1,
                                     -1,
                                     2,
                                     7,
                                     9999,
                                     10'000,
                                     1'000'000,
                                     INT32_MAX,
                                     INT32_MAX - 1,
                                     INT32_MIN,
                                     int64_t{1} << 31,
                                     int64_t{1} << 62,
                                     INT64_MAX,
                                     INT64_MIN,
                                     INT64_MIN + 3'155'378'975'999'999'999};
// 1e300 fits a double but not a float, whose largest value is about 3.4e38, and 1e-45 is close to
// the smallest that a float can hold.
constexpr double kFractions[] = {0.0,  -0.0, 1e-45, 1e-20, 1e-4, 0.5,  -0.5,  10.7, 50,
                                 -900, 1e4,  -1e6,  1e12,  1e25, 3e38, -3e38, 1e300};
constexpr std::string_view kTexts[] = {"",
                                       " ",
                                       "_",
                                       "/",
                                       "../../etc/passwd",
                                       "{}",
                                       "[",
                                       "{0} %s %n",
                                       "null",
                                       "nan",
                                       "-1e99",
                                       "\n\n",
                                       "岩を投げる、",
                                       "🌊‍🪨️",
                                       "\U0010FFFF",
                                       {"a\0b", 3},
                                       "LevelTables/20"};
constexpr std::string_view kSvgNumbers[] = {"0", "-1", "1e-30", "4096", "100000", "1e38", "-1e38", "1e999", "nan", ""};

// Lists the value itself and everything below it, containers included. The pointers hold only
// until the tree is changed.
void Collect(json& value, std::vector<json*>& places) {
  places.push_back(&value);
  if (!value.is_structured()) return;
  for (json& part : value) Collect(part, places);
}

// The CRC-32 that PNG uses: lowest bit first, starting from all ones and inverted at the end.
uint32_t PngChecksum(std::string_view bytes) {
  uint32_t sum = ~0u;
  for (const uint8_t byte : bytes) {
    sum ^= byte;
    for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
  }
  return ~sum;
}

// Uses the same polynomial as the PNG checksum, but unmirrored: highest bit first, starting from
// zero and not inverted, as Ogg requires.
uint32_t OggChecksum(std::string_view bytes) {
  uint32_t sum = 0;
  for (const uint8_t byte : bytes) {
    sum ^= uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit) sum = sum << 1 ^ (sum >> 31 ? 0x04C11DB7 : 0);
  }
  return sum;
}

}  // namespace

// The test run's seed fills the upper 32 bits and the round the lower ones, so each round differs
// and can be repeated with the same seed. `round` must not be negative, or its sign would fill the
// upper bits.
Mutator::Mutator(int round) : random(static_cast<uint64_t>(GTEST_FLAG_GET(random_seed)) << 32 | round) {}

std::string Mutator::File(std::string_view name, const std::string& contents) {
  // Comes before the chance of plain byte damage, because `Json` has a chance of its own.
  if (name.ends_with(".json")) return Json(contents);
  if (OneIn(5)) return Bytes(contents);
  if (name.ends_with(".svg")) return Svg(contents);
  if (name.ends_with(".png")) return Png(contents);
  if (name.ends_with(".ogg")) return Ogg(contents);
  return Text();
}

int64_t Mutator::WholeNumber() { return Pick(kWholeNumbers); }

std::string Mutator::Text() {
  if (OneIn(4)) return std::to_string(WholeNumber());
  std::string text;
  for (int pieces = OneIn(8) ? 300 : 1; pieces > 0; --pieces) text += Pick(kTexts);
  return text;
}

std::string Mutator::Bytes(std::string bytes) {
  // May equal the size, which all three calls below accept: the cut then keeps everything, and the
  // others remove or repeat nothing.
  const size_t at = Below(bytes.size() + 1);
  const size_t length = Below(64);
  if (OneIn(4)) return bytes.substr(0, at);
  if (OneIn(4)) return bytes.erase(at, length);
  if (OneIn(4)) return bytes.insert(at, bytes.substr(at, length));
  Scribble(bytes, 0, bytes.size());
  return bytes;
}

void Mutator::Scribble(std::string& bytes, size_t from, size_t count) {
  // An empty range is left alone, since there is no position to pick in it. Half of the changes
  // use a byte at the edge of a range, which a random one would seldom hit.
  for (size_t changes = 1 + Below(4); changes > 0 && count > 0; --changes) {
    const size_t value = OneIn(2) ? Below(256) : Pick(std::array<size_t, 4>{0, 1, 0x7F, 0xFF});
    bytes.at(from + Below(count)) = static_cast<char>(value);
  }
}

std::string Mutator::Json(const std::string& text) {
  json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse has no tree to change, so it is damaged as bytes.
  if (root.is_discarded() || OneIn(12)) return Bytes(text);
  for (size_t changes = 1 + Below(4); changes > 0; --changes) {
    // Collected anew for each change, because the one before may have removed or moved the values
    // that the pointers refer to.
    std::vector<json*> places;
    Collect(root, places);
    Damage(*Pick(places));
  }
  // Texts may have been cut in the middle of a UTF-8 character, on which a plain `dump` would
  // throw. This setting writes a replacement character instead.
  return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// One wrong type spoils a whole record, so most changes keep the type.
void Mutator::Damage(json& value) {
  if (OneIn(15)) {
    // Picks among all the types, so the new value often has another type than the old one.
    value = ValueLike(Pick(json{nullptr, true, 1, 0.5, "", json::array(), json::object()}.get<json::array_t>()));
  } else if (!value.is_structured() || value.empty()) {
    value = ValueLike(value);
  } else if (const auto part = std::next(value.begin(), static_cast<int>(Below(value.size()))); OneIn(2)) {
    value.erase(part);
  } else if (value.is_array()) {
    value = json::array_t(Pick(std::array<size_t, 3>{0, 3, 100}), *part);
  }
}

json Mutator::ValueLike(const json& value) {
  if (value.is_boolean()) return !value.get<bool>();
  // Must come before the next test, because `is_number` is true for fractions as well.
  if (value.is_number_float()) return Pick(kFractions);
  if (value.is_number()) return OneIn(6) ? json(Pick(kFractions)) : json(WholeNumber());
  if (!value.is_string()) return value;
  const auto text = value.get<std::string>();
  // A string that holds JSON itself is damaged as a tree, so that it mostly still parses and the
  // values inside get tested.
  if (text.starts_with('{')) return Json(text);
  return OneIn(3) ? text.substr(0, Below(text.size() + 1)) + Text() : Text();
}

std::string Mutator::Svg(std::string svg) {
  constexpr size_t kRootLength = 100;
  for (size_t changes = 1 + Below(3); changes > 0; --changes) {
    // One search in four starts within the first 100 characters, where the root element has its
    // size. It can also start inside a number: from the 2 of "128" only "28" is replaced, so
    // "4096" gives "14096".
    const size_t first = svg.find_first_of("0123456789", Below(OneIn(4) ? kRootLength : svg.size()));
    if (first != std::string::npos)
      svg.replace(first, svg.find_first_not_of("0123456789.", first) - first, Pick(kSvgNumbers));
  }
  return svg;
}

/// Damages the header's chunk, and mends its checksum.
std::string Mutator::Png(std::string png) {
  // The header's chunk has its name at byte 12, 13 bytes of fields from 16 and the checksum at 29.
  // The checksum covers name and fields, 17 bytes in all, and is stored with the highest byte
  // first. The file must have at least 33 bytes.
  constexpr size_t kName = 12, kFields = 16, kChecksum = 29;
  Scribble(png, kFields, kChecksum - kFields);
  const uint32_t sum = PngChecksum(std::string_view(png).substr(kName, kChecksum - kName));
  for (int i = 0; i < 4; ++i) png[kChecksum + i] = static_cast<char>(sum >> (24 - 8 * i));
  return png;
}

/// Damages one page, and mends its checksum. The first states the format, and the last the length.
std::string Mutator::Ogg(std::string ogg) {
  constexpr size_t kChecksum = 22, kPosition = 6;
  std::vector<size_t> starts;
  for (size_t at = 0; at != std::string::npos; at = ogg.find("OggS", at + 1)) starts.push_back(at);
  // Half of the time any page, otherwise the first or the last with equal chance.
  const size_t page = OneIn(2) ? Below(starts.size()) : OneIn(2) ? 0 : starts.size() - 1;
  // Marks the end of the last page, so that its size can be computed like the others. It must
  // follow the choice above, which would otherwise count it as a page.
  starts.push_back(ogg.size());

  const size_t start = starts[page], size = starts[page + 1] - start;
  OneIn(4) ? Scribble(ogg, start + kPosition, 8) : Scribble(ogg, start, size);
  // Ogg computes the checksum with its own field set to zero, so it is cleared first. The result
  // is stored with the lowest byte first, the reverse of PNG.
  ogg.replace(start + kChecksum, 4, 4, '\0');
  const uint32_t sum = OggChecksum(std::string_view(ogg).substr(start, size));
  for (int i = 0; i < 4; ++i) ogg[start + kChecksum + i] = static_cast<char>(sum >> (8 * i));
  return ogg;
}
