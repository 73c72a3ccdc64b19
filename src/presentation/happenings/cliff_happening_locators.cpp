#include "presentation/happenings/cliff_happening_locators.h"

namespace {

template <class Row>
std::vector<Row> UsableFor(HappeningType type, std::vector<Row> rows) {
  std::erase_if(rows, [type](const Row& row) { return row.happeningType != type || !row.IsUsable(); });
  return rows;
}

}  // namespace

std::vector<HappeningLocator> CliffHappeningLocators::UsableLocators(HappeningType type) const {
  return UsableFor(type, locators);
}

std::vector<HappeningPath> CliffHappeningLocators::UsablePaths(HappeningType type) const {
  return UsableFor(type, paths);
}

bool CliffHappeningLocators::HasAnyPlace() const {
  return std::ranges::any_of(locators, &HappeningLocator::IsUsable) ||
         std::ranges::any_of(paths, &HappeningPath::IsUsable);
}
