/*
 * Checks how test groups are declared, drawn, stored and read back. A declaration pairs a prefix
 * with its values, the prefix's enum value decides the slot, and the draw stores "prefix_value" at
 * that index. `DeclaredTests` feeds invented declarations through the same base class as the real
 * `AbTests`, so that clashes and mistakes can be tried out. The last test reads a hand-made list
 * without any service.
 */
#include <set>

#include "services/service_test.h"

namespace {

using Feature = AbTestEntry::RequiredFeature;

// Two names share the value 0, so two declarations can compete for one slot. 100 is the first
// index that is too high.
enum class Slot { First = 0, AlsoFirst = 0, Second = 1, Third = 2, TooHigh = 100 };

// The argument only selects the overload by its type. Names are mapped explicitly because `First`
// and `AlsoFirst` cannot be told apart by value, and they match by exact case: "first" has no
// index.
auto MembersOf(Slot) {
  return std::map<std::string, Slot>{{"First", Slot::First},
                                     {"AlsoFirst", Slot::AlsoFirst},
                                     {"Second", Slot::Second},
                                     {"Third", Slot::Third},
                                     {"TooHigh", Slot::TooHigh}};
}

struct Declaration {
  std::string prefix;
  std::vector<std::string> values;
  Feature feature = Feature::None;
};

class DeclaredTests : public AbTestsBase {
 public:
  explicit DeclaredTests(std::vector<Declaration> given) : declarations(std::move(given)) {}
  // Left empty because these cases look at the stored groups, not at values fetched from them.
  void FetchAssigned(const AbTestValueList&) override {}

 private:
  void OnCreateEntries() override {
    // Entries are made in the order of the declarations, which the cases below vary to show where
    // that order matters.
    for (const auto& [prefix, values, feature] : declarations) Set<Slot>(prefix, values, feature);
  }
  std::vector<Declaration> declarations;
};

using AbTestTest = ServiceTest;

TEST_F(AbTestTest, DeclarationsCompeteForSlotsAndTheDrawFillsThem) {
  // Without a vibrator, a test that requires one is stored as "null" in place of a drawn value.
  host.setup.hasVibrator = false;
  // `two` holds the same value twice: it counts as two values when competing for a slot, yet the
  // drawn result does not depend on chance.
  const std::vector<std::string> one{"x"}, two{"y", "y"};
  // The cases show the rules for a slot: the declaration with more values wins in either order,
  // and a tie between two real tests is an error that keeps the first. `stored` goes by index and
  // not by declaration, with an empty string for a gap. A case without `error` leaves it empty.
  const struct {
    std::vector<Declaration> declarations;
    std::vector<std::string> stored;
    std::string error;
  } cases[] = {
      {{{"Third", one}, {"First", one}}, {"First_x", "", "Third_x"}},
      {{{"First", one}, {"AlsoFirst", two}}, {"AlsoFirst_y"}},
      {{{"AlsoFirst", two}, {"First", one}}, {"AlsoFirst_y"}},
      {{{"First", two, Feature::Vibrator}}, {"First_null"}},
      {{{"First", two}, {"AlsoFirst", two}}, {"First_y"}, "AB Test Index Duplication: 0: First and AlsoFirst values:2"},
      {{{"First", one}, {"TooHigh", one}}, {}, "AB Test index over 100. BUG!"},
      {{{"First", one}, {"First", two}}, {"First_x"}, "twice"},
      {{{"first", one}}, {}, "no index"},
      {{{"First", {}}, {"Second", one}}, {"", "Second_x"}, "Entry has no value. index=0 prefix=First"},
  };
  for (const auto& [declarations, stored, error] : cases) {
    // The store is wiped before the relaunch, so that each case draws as a new installation and
    // not from the groups of the case before.
    Store::DeleteAll();
    Relaunch();
    Build();
    service->ManualStart(DeclaredTests(declarations).CreateEntries());
    EXPECT_EQ(StoredRecord()["testGroupValues"], nlohmann::json(stored));
    if (!error.empty()) {
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
  }
}

TEST_F(AbTestTest, ADrawOverLeftoverSlotsStillPutsEachGroupAtItsIndex) {
  // Three old groups but no mark that groups were assigned, so a draw takes place. The exact match
  // below also requires that the third leftover is gone.
  StoreRecord(R"({"testGroupValues":["Old_1","Old_2","Old_3"]})");
  Start();
  EXPECT_THAT(StoredRecord()["testGroupValues"].get<std::vector<std::string>>(),
              ElementsAre("LevelTable_20", StartsWith("AdInterval_")));
}

TEST_F(AbTestTest, InstallationsGetOneLevelTableAndEitherInterval) {
  std::set<float> intervals;
  // The seed itself is the loop variable, so each restart draws with another one, and twelve draws
  // have to turn up both intervals.
  for (host.setup.seed = 1; host.setup.seed <= 12; ++host.setup.seed) {
    Store::DeleteAll();
    Restart();
    AbTests tests;
    tests.CreateEntries();
    tests.FetchAssigned(service->GetAbTestValueList());
    EXPECT_EQ(tests.LevelTableName(), "20");
    intervals.insert(tests.AdInterval());
  }
  EXPECT_THAT(intervals, ElementsAre(30, 60));
}

TEST(AbTestValueListTest, ReadsAGroupByItsPrefixOrFallsBackToTheFirstValue) {
  const AbTestValueList list(
      std::make_shared<std::vector<std::string>>(std::vector<std::string>{"A_OFF", "Other_7", "C_null", "D_-12"}));
  EXPECT_FALSE(list.GetTestGroupBoolValue(AbTestEntry::CreateBool(0, "A", Feature::None)));
  // Slot 1 holds "Other_7", whose prefix is not "B", so the first value, 5, is used and not the 7.
  EXPECT_EQ(list.GetTestGroupIntValue({1, "B", {"5", "7"}}), 5);
  EXPECT_EQ(list.GetTestGroupStringValue({2, "C", {"1"}}), "null");
  EXPECT_EQ(list.GetTestGroupIntNullableValue({2, "C", {"1"}}), std::nullopt);
  EXPECT_EQ(list.GetTestGroupIntValue({3, "D", {"1"}}), -12);
  // Index 4 lies past the four stored groups, which must fall back to the first value as well and
  // not read beyond the end.
  EXPECT_TRUE(list.GetTestGroupBoolValue(AbTestEntry::CreateBool(4, "Late", Feature::None)));

  EXPECT_EQ(AbTestValueList::ToBool("yes"), std::nullopt);
  // The whole text has to be one number that fits an int: 2147483648 is one more than the largest
  // 32-bit value.
  for (const char* text : {"", "1.5", "12x", "2147483648", "+-1"}) {
    EXPECT_EQ(AbTestValueList::ToInt(text), std::nullopt);
  }
}

}  // namespace
