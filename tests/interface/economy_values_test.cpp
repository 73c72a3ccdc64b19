/*
 * Pins down how the economy's numbers are written for the player and how counts and times survive
 * in the store. Each test feeds values in directly, without a scene; stored values that cannot be
 * used must read as zero or as no time.
 */
#include <limits>

#include "engine/platform/store.h"
#include "interface/number_formatter.h"
#include "interface/stored_values.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;
using EconomyValuesTest = EngineTest;

TEST_F(EconomyValuesTest, CountsReadInShortForm) {
  // Digits are chosen before rounding: 9.999 million keeps two decimals and becomes 10.00M, while
  // from 100 of a unit the fraction is cut, so 999,999 gives 999K. Letter pairs advance by a
  // thousand: ab is 1e15, az 1e87 and ba 1e90.
  const std::pair<double, std::string_view> cases[] = {
      {-5, "0"},           {0, "0"},         {999, "999"},        {9999.9, "9,999"}, {10000, "10.0K"},
      {12345, "12.3K"},    {12250, "12.3K"}, {99960, "100.0K"},   {999999, "999K"},  {1e6, "1.00M"},
      {9.999e6, "10.00M"}, {2.5e9, "2.50B"}, {999999999, "999M"}, {999e12, "999T"},  {1e15, "1.00ab"},
      {3.2e17, "320ab"},   {2e90, "2.00ba"}, {INFINITY, "0"},     {NAN, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberFormatter::Format(value), text) << value;
  EXPECT_EQ(NumberFormatter::Format(std::numeric_limits<int64_t>::max()), "9.22ac");
}

TEST_F(EconomyValuesTest, SeparatorsFollowTheLocale) {
  host.setup.locale = {.decimalSeparator = ",", .groupSeparator = "\u202F"};
  Relaunch();
  EXPECT_EQ(NumberFormatter::Format(12345), "12,3K");
  EXPECT_EQ(NumberFormatter::Grouped(-123456789), "-123\u202F456\u202F789");
}

TEST_F(EconomyValuesTest, ATimeIsPackedAsMarkedUtcTicksInAnyZone) {
  const Device::TimePoint time = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1} + 1500ms;
  host.utcOffset = 9h;
  StoreTime("time", time);
  EXPECT_EQ(Store::GetText("time"), "-8592549220839775808");  // 630,822,816,015,000,000 - 2^63
  // The zone changes between writing and reading, which must not move the time.
  host.utcOffset = -5h;
  EXPECT_EQ(LoadTime("time"), time);
}

TEST_F(EconomyValuesTest, WhatIsUnreadableOrOutOfRangeReadsAsAbsent) {
  // The last text fits 64 bits, but adding 2^63 back gives 2^62 - 1 ticks, some seven times the
  // count for the year 2000.
  for (const char* text : {"", "soon", "12x", "-1", "99999999999999999999", "-4611686018427387905"}) {
    Store::SetText("value", text);
    EXPECT_EQ(LoadTime("value"), std::nullopt) << text;
    EXPECT_EQ(LoadLongWithMigration("value"), 0) << text;
    EXPECT_EQ(LoadCount("value"), 0) << text;
  }
  Store::SetInt("value", -3);
  EXPECT_EQ(LoadCount("value"), 0);
  EXPECT_EQ(LoadLongWithMigration("value"), 0);
}
