/*
 * Collects a game's test declarations and lays them out by index. `CreateEntries` empties the
 * list, lets the subclass declare its tests, then gives each slot to one of the tests that ask for
 * it. Mistakes in the declarations are logged and do not stop the start; only `Entry` throws, for
 * a name that is not there.
 */
#include "services/hypercasual/ab_tests_base.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace Tavix::HyperCasual {
namespace {

constexpr int kSlotLimit = 100;

void ReportMistake(const std::string& message) { Log::Exception(std::logic_error(message)); }

/// A test with one group splits nobody, so it gives way to another test at its index.
bool Splits(const AbTestEntry& entry) { return entry.values.size() >= 2; }

void Claim(std::optional<AbTestEntry>& slot, const AbTestEntry& entry) {
  // The first test with two or more groups keeps the slot, and a second such test is reported. A
  // test with one group is replaced by whatever comes later, and is passed over silently if it
  // comes second.
  if (!slot || !Splits(*slot)) {
    slot = entry;
  } else if (Splits(entry)) {
    ReportMistake(fmt::format("AB Test Index Duplication: {0}: {1} and {2} values:{3}", entry.index, slot->prefix,
                              entry.prefix, entry.values.size()));
  }
}

void LogActive(const AbTestEntries& slots) {
  std::string text = "[Active AB Tests]";
  for (size_t i = 0; i < slots.size(); ++i) text += fmt::format("\n{0}\t{1}", i, slots[i] ? slots[i]->prefix : "");
  Log::Info("{}", text);
}

}  // namespace

AbTestEntries AbTestsBase::CreateEntries() {
  // Without this, a second call would report each test as declared twice.
  entries.clear();
  OnCreateEntries();
  return ExtractActiveEntries();
}

std::optional<std::string> AbTestsBase::GetDefaultValue(std::string_view prefix) const {
  const AbTestEntry* entry = Find(prefix);
  return entry ? entry->DefaultValue() : std::nullopt;
}

const AbTestEntry& AbTestsBase::Entry(std::string_view prefix) const {
  const AbTestEntry* entry = Find(prefix);
  if (!entry) throw std::out_of_range(fmt::format("AB Test {} is not declared", prefix));
  return *entry;
}

const AbTestEntry* AbTestsBase::Find(std::string_view prefix) const {
  const auto found = std::ranges::find(entries, prefix, &AbTestEntry::prefix);
  // Points into the vector, so it holds only until the next declaration.
  return found != entries.end() ? &*found : nullptr;
}

void AbTestsBase::Add(AbTestEntry entry) {
  if (Find(entry.prefix)) return ReportMistake(fmt::format("AB Test {} is declared twice", entry.prefix));
  entries.push_back(std::move(entry));
}

void AbTestsBase::ReportUnknown(std::string_view prefix) {
  ReportMistake(fmt::format("AB Test {} has no index", prefix));
}

AbTestEntries AbTestsBase::ExtractActiveEntries() const {
  int maxIndex = -1;
  for (const AbTestEntry& entry : entries) maxIndex = std::max(maxIndex, entry.index);
  if (maxIndex >= kSlotLimit) {
    ReportMistake("AB Test index over 100. BUG!");
    // One index of 100 or more discards the whole layout: no entry passes the range test below,
    // and the result is empty.
    maxIndex = -1;
  }

  // Indices 0 and 3 give four slots, with 1 and 2 left empty. With no entries the size is 0.
  AbTestEntries slots(maxIndex + 1);
  for (const AbTestEntry& entry : entries) {
    if (entry.index >= 0 && entry.index <= maxIndex) Claim(slots[entry.index], entry);
  }
  LogActive(slots);
  return slots;
}

}  // namespace Tavix::HyperCasual
