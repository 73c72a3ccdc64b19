/*
 * Registers the tests with their group values, then copies the values assigned to this
 * installation into the fields that the getters read.
 */
#include "flow/ab_tests.h"

using Tavix::HyperCasual::AbTestEntry;
using Tavix::HyperCasual::AbTestValueList;

void AbTests::OnCreateEntries() {
  Set("LevelTable", {"20"});
  Set("AdInterval", {"30", "60"});
}

void AbTests::FetchAssigned(const AbTestValueList& values) {
  // Without a string value the name becomes empty, not DefaultLevelTableName.
  levelTableName = values.GetTestGroupStringValue(Entry("LevelTable")).value_or("");
  adInterval = static_cast<float>(values.GetTestGroupIntValue(Entry("AdInterval")));
}

void AbTests::Set(std::string prefix, std::vector<std::string> values) {
  AbTestsBase::Set<Test>(std::move(prefix), std::move(values), AbTestEntry::RequiredFeature::None);
}
