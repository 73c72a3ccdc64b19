#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tavix::HyperCasual {

/// The declaration of one A/B test.
struct AbTestEntry {
  enum class RequiredFeature { None = 0, Vibrator = 1 };

  int index = 0;                    ///< Its slot in the saved record, 0..99.
  std::string prefix;               ///< Its name, which also begins the stored value.
  std::vector<std::string> values;  ///< The groups; the first is the default.
  RequiredFeature requiredFeature = RequiredFeature::None;

  static AbTestEntry CreateBool(int index, std::string prefix, RequiredFeature requiredFeature) {
    return {index, std::move(prefix), {"on", "off"}, requiredFeature};
  }

  std::optional<std::string> DefaultValue() const {
    return values.empty() ? std::nullopt : std::optional(values.front());
  }
};

/// The active tests by index. A slot without a test is empty.
using AbTestEntries = std::vector<std::optional<AbTestEntry>>;

}  // namespace Tavix::HyperCasual
