#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/hypercasual/ab_test_entry.h"

namespace Tavix::HyperCasual {

/// Reads the groups drawn for this installation. A slot holds "<prefix>_<value>"; under another prefix it counts as
/// missing. Later changes to the list show through.
class AbTestValueList {
 public:
  explicit AbTestValueList(std::shared_ptr<const std::vector<std::string>> slots) : values(std::move(slots)) {}

  std::optional<std::string> GetTestGroupRawValue(int index) const;
  std::optional<std::string> TryGetTestGroupStringValue(int index, std::string_view prefix) const;
  bool HasTestGroupValue(const AbTestEntry& entry) const;
  std::string GetTestGroupStringValue(int index, std::string_view prefix, std::string_view defaultValue) const;

  // These read the entry's first value where no group was drawn.
  std::optional<std::string> GetTestGroupStringValue(const AbTestEntry& entry) const;
  bool GetTestGroupBoolValue(const AbTestEntry& entry) const;
  int GetTestGroupIntValue(const AbTestEntry& entry) const;
  std::optional<int> GetTestGroupIntNullableValue(const AbTestEntry& entry) const;

  static std::optional<bool> ToBool(std::string_view text);  ///< "on" or "off", in any letter case.
  static std::optional<int> ToInt(std::string_view text);

 private:
  std::shared_ptr<const std::vector<std::string>> values;
};

}  // namespace Tavix::HyperCasual
