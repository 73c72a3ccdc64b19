#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/hypercasual/ab_tests_base.h"

/// The game's A/B tests, and the groups that this installation is in.
class AbTests : public Tavix::HyperCasual::AbTestsBase {
 public:
  static constexpr std::string_view DefaultLevelTableName = "17NS";

  /// Each value is a slot in the saved record, so never renumber one.
  enum class Test { LevelTable = 0, AdInterval = 1 };

  const std::string& LevelTableName() const { return levelTableName; }
  float AdInterval() const { return adInterval; }  ///< Seconds between interstitials.

  void FetchAssigned(const Tavix::HyperCasual::AbTestValueList& values) override;

 protected:
  void OnCreateEntries() override;

 private:
  friend constexpr auto MembersOf(Test) {
    return std::array{std::pair{"LevelTable", Test::LevelTable}, std::pair{"AdInterval", Test::AdInterval}};
  }

  void Set(std::string prefix, std::vector<std::string> values);

  std::string levelTableName;
  float adInterval = 0;
};
