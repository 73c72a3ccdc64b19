#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/hypercasual/ab_test_entry.h"
#include "services/hypercasual/ab_test_value_list.h"

namespace Tavix::HyperCasual {

/// A game derives from this to declare its A/B tests and to read its groups.
class AbTestsBase {
 public:
  virtual ~AbTestsBase() = default;

  virtual void FetchAssigned(const AbTestValueList& values) = 0;

  /// Declares the tests afresh. The result is for `SystemService::ManualStart`.
  AbTestEntries CreateEntries();
  std::optional<std::string> GetDefaultValue(std::string_view prefix) const;

 protected:
  /// Declares each test with `Set`.
  virtual void OnCreateEntries() = 0;

  /// Declares the test whose index is the member of `Test` named `prefix`. The enumeration comes with a function
  /// `MembersOf(Test)` that lists its (name, member) pairs. An unknown or repeated name is logged and dropped.
  template <class Test>
  void Set(std::string prefix, std::vector<std::string> values, AbTestEntry::RequiredFeature requiredFeature) {
    for (const auto& [name, test] : MembersOf(Test{})) {
      if (prefix == name) return Add({static_cast<int>(test), std::move(prefix), std::move(values), requiredFeature});
    }
    ReportUnknown(prefix);
  }

  const AbTestEntry& Entry(std::string_view prefix) const;  ///< Throws when it was not declared.

 private:
  const AbTestEntry* Find(std::string_view prefix) const;
  void Add(AbTestEntry entry);
  static void ReportUnknown(std::string_view prefix);
  AbTestEntries ExtractActiveEntries() const;

  std::vector<AbTestEntry> entries;  ///< In the order of declaration.
};

}  // namespace Tavix::HyperCasual
