/*
 * Finds a test's slot, checks that its text begins with the test's prefix, and turns the rest into
 * a string, bool or int. The getters build on one another: raw slot, prefix check, default of the
 * entry, conversion. A failure travels as an empty optional until an outer getter puts a plain
 * value in its place.
 */
#include "services/hypercasual/ab_test_value_list.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Tavix::HyperCasual {

std::optional<std::string> AbTestValueList::GetTestGroupRawValue(int index) const {
  if (!values || index < 0 || index >= std::ssize(*values)) return std::nullopt;
  return (*values)[index];
}

std::optional<std::string> AbTestValueList::TryGetTestGroupStringValue(int index, std::string_view prefix) const {
  const std::optional<std::string> slot = GetTestGroupRawValue(index);
  // The underscore is part of the match: for the prefix "speed", "speed_2" gives "2", while
  // "speedup_2" counts as missing.
  const std::string head = std::string(prefix) + '_';
  if (!slot || !slot->starts_with(head)) return std::nullopt;
  return slot->substr(head.size());
}

bool AbTestValueList::HasTestGroupValue(const AbTestEntry& entry) const {
  return TryGetTestGroupStringValue(entry.index, entry.prefix).has_value();
}

std::string AbTestValueList::GetTestGroupStringValue(int index, std::string_view prefix,
                                                     std::string_view defaultValue) const {
  return TryGetTestGroupStringValue(index, prefix).value_or(std::string(defaultValue));
}

std::optional<std::string> AbTestValueList::GetTestGroupStringValue(const AbTestEntry& entry) const {
  const std::optional<std::string> drawn = TryGetTestGroupStringValue(entry.index, entry.prefix);
  return drawn ? drawn : entry.DefaultValue();
}

bool AbTestValueList::GetTestGroupBoolValue(const AbTestEntry& entry) const {
  // A drawn word other than "on" or "off" gives false, not the entry's default.
  return ToBool(GetTestGroupStringValue(entry).value_or("")).value_or(false);
}

int AbTestValueList::GetTestGroupIntValue(const AbTestEntry& entry) const {
  return GetTestGroupIntNullableValue(entry).value_or(0);
}

std::optional<int> AbTestValueList::GetTestGroupIntNullableValue(const AbTestEntry& entry) const {
  return ToInt(GetTestGroupStringValue(entry).value_or(""));
}

std::optional<bool> AbTestValueList::ToBool(std::string_view text) {
  const auto is = [text](std::string_view word) {
    // Only the letters of `text` are lowered, so `word` has to be in lower case already. The
    // unsigned parameter keeps `tolower` defined for bytes above 127.
    return std::ranges::equal(text, word, {}, [](unsigned char letter) { return std::tolower(letter); });
  };
  if (is("on")) return true;
  if (is("off")) return false;
  return std::nullopt;
}

std::optional<int> AbTestValueList::ToInt(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
  // `from_chars` accepts a minus but no plus, so one plus is dropped and "+7" gives 7. "+-7" keeps
  // its plus and is refused instead of passing as -7.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow sets the error, and trailing text stops the reading early, so "12a" is refused as a
  // whole.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Tavix::HyperCasual
