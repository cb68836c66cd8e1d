// The trade-price list's rows: which trades a sale year or a range of
// generations loads, the age and price filters, the range labels, the
// horse's status from its record and the display name of a horse the
// database does not know.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/data_paths.h"
#include "foundation/vga_colors.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "screens/extras/trade_prices/seri_outputs.h"
#include "seri_fixture.h"
#include "support/sjis_text.h"

namespace zelq {
namespace {

using test::S;

class SeriRowsTest : public test::SeriFixture {
 protected:
  test::Trade Born(int birthYear, int serial, const char* firstDay = "20240708") {
    test::Trade t;
    t.birthYear = birthYear;
    t.key = StrKey(birthYear, serial);
    t.firstDay = firstDay;
    t.lastDay = firstDay;
    return t;
  }
  static std::string StrKey(int birthYear, int serial) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2.2d1%05d", birthYear % 100, serial);
    return buf;
  }
  std::vector<std::string> ShownKeys() {
    std::vector<std::string> keys;
    for (int i : list.Shown) keys.push_back(list.Rows[static_cast<size_t>(i)].Uma.UXCode.str());
    return keys;
  }
  SeriList list;
};

TEST_F(SeriRowsTest, ASaleYearListsTheLastFourGenerations) {
  Add(Born(2024, 1));
  Add(Born(2021, 2));
  Add(Born(2020, 3));              // traded at 4: an older generation
  Add(Born(2022, 4, "20230710"));  // another sale year
  list.LoadSaleYear(2024, {}, 2024);
  std::vector<std::string> keys = ShownKeys();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{StrKey(2021, 2), StrKey(2024, 1)}));
  EXPECT_EQ(list.SaleYear, 2024);
  list.LoadSaleYear(2025, {}, 2024);
  EXPECT_TRUE(list.Rows.empty());
  list.LoadSaleYear(1989, {}, 2024);
  EXPECT_TRUE(list.Rows.empty());
}

TEST_F(SeriRowsTest, OneMarketOfTheYear) {
  test::Trade a = Born(2023, 1);
  test::Trade b = Born(2023, 2);
  b.market = "000202";
  Add(a);
  Add(b);
  list.LoadSaleYear(2024, "000202", 2024);
  EXPECT_EQ(ShownKeys(), std::vector<std::string>{StrKey(2023, 2)});
}

TEST_F(SeriRowsTest, GenerationsLoadEveryTradeOfTheirHorses) {
  Add(Born(2022, 1, "20230710"));
  Add(Born(2022, 2));
  Add(Born(2021, 3));
  list.LoadGenerations(2022, 2022, 2024);
  EXPECT_EQ(list.Rows.size(), 2u);
  // A highest age below the lowest loads nothing.
  list.AgeLow = 3;
  list.AgeHigh = 2;
  list.LoadGenerations(2024 - list.AgeHigh, 2024 - list.AgeLow, 2024);
  EXPECT_TRUE(list.Rows.empty());
  list.AgeLow = 2;
  list.AgeHigh = 2;
  EXPECT_EQ(list.AgeRangeLabel(2024), S("2歳～2歳 (2022～2022年産)"));
}

TEST_F(SeriRowsTest, TheAgeButtonsKeepOlderHorses) {
  for (int age = 0; age <= 3; ++age) Add(Born(2024 - age, age + 1));
  list.LoadSaleYear(2024, {}, 2024);
  EXPECT_EQ(list.ShownCount(), 4);
  list.AgeDown[1] = true;  // "１歳"
  list.ApplyFilter();
  std::vector<std::string> keys = ShownKeys();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{StrKey(2021, 4), StrKey(2023, 2)}));
}

TEST_F(SeriRowsTest, ThePriceRangeHoldsItsBounds) {
  const long long prices[] = {4999999, 5000000, 25000000, 25000001, 2500000000LL};
  int serial = 0;
  for (long long p : prices) {
    test::Trade t = Born(2023, ++serial);
    t.price = p;
    Add(t);
  }
  list.LoadSaleYear(2024, {}, 2024);
  EXPECT_EQ(list.ShownCount(), 5);
  // Ten digits of yen stay positive.
  int64_t highest = 0;
  for (const TSeriData& r : list.Rows) highest = std::max(highest, r.Price);
  EXPECT_EQ(highest, 2500000000LL);
  EXPECT_EQ(list.PriceRangeLabel(), S("0 ～ 9999999万円"));
  list.PriceLow = 500;
  list.PriceHigh = 2500;
  list.ApplyFilter();
  EXPECT_EQ(list.ShownCount(), 2);
  list.PriceHigh = 0;
  EXPECT_EQ(list.PriceRangeLabel(), S("500万 ～ 0円"));
}

TEST_F(SeriRowsTest, TheStatusComesFromTheHorseRecord) {
  struct Case {
    char deregistered, inStable;
    const char* status;
  } cases[] = {
      {'1', '1', "抹消"},
      {'0', '0', "不在"},
      {'0', '1', "在厩"},
      {'0', '2', "不明"},
  };
  int serial = 0;
  for (const Case& c : cases) {
    test::SeriHorse h;
    h.key = StrKey(2021, ++serial);
    h.name = S("ゼルクホース");
    h.deregistered = c.deregistered;
    h.inStable = c.inStable;
    AddHorse(h);
    Add(Born(2021, serial));
  }
  list.LoadSaleYear(2024, {}, 2024);
  list.SortColumn = 27;  // by registration number
  list.Resort();
  list.Tab = 0;
  list.SelectTabColumns();
  const int statusColumn = static_cast<int>(
      std::find(list.Columns.begin(), list.Columns.end(), 18) - list.Columns.begin());
  ASSERT_EQ(list.ShownCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(list.Cell(statusColumn, i + 1, {}).text, S(cases[i].status)) << i;
  }
}

// A market-sale file cut short, or a line that only begins with "HS", holds
// no trade; a row whose last day is short still draws and writes.
TEST_F(SeriRowsTest, ShortHsLinesAreNoTrades) {
  Add(Born(2021, 1));
  {
    std::ofstream file(SaleFilePath(StrKey(2021, 1)), std::ios::binary | std::ios::app);
    file << "HS\r\nHS1\r\n" << test::HsRecord(Born(2021, 2)).substr(0, 120) << "\r\n";
  }
  list.LoadGenerations(2021, 2021, 2024);
  ASSERT_EQ(list.Rows.size(), 1u);
  EXPECT_EQ(list.Rows[0].Uma.UXCode.str(), StrKey(2021, 1));
  list.Tab = 4;  // "全て", with the last day in column 1
  list.SelectTabColumns();
  ASSERT_EQ(list.ColumnId(2), 1);
  for (const char* lastDay : {"", "7", "070"}) {
    list.Rows[0].LastDay = lastDay;
    EXPECT_NO_THROW(list.Cell(2, 1, {})) << lastDay;
    SeriOutputs out(list, [](const std::string&) {});
    EXPECT_NO_THROW(out.CsvFields(1, 1)) << lastDay;
  }
  list.Rows[0].LastDay = "7";
  EXPECT_EQ(list.Cell(2, 1, {}).text, " 7. 0");
}

TEST_F(SeriRowsTest, AnUnknownHorseIsNamedByItsDamOrItsNumber) {
  Add(Born(2021, 5432));
  list.LoadSaleYear(2024, {}, 2024);
  ASSERT_EQ(list.ShownCount(), 1);
  list.SelectTabColumns();
  const int nameColumn = 4;  // "No.", "開催開始日", "市場名", "取齢", "馬名"
  ASSERT_EQ(list.ColumnId(nameColumn), 6);
  const KaigaiCell c = list.Cell(nameColumn, 1, {});
  EXPECT_EQ(c.text, "(2021105432)");
  EXPECT_EQ(c.font, vga::kGray);
  EXPECT_EQ(list.Rows[0].DetailState, kSeriNoRecord);
  // A known dam names the horse.
  list.Rows[0].DamName = S("サクラヒメ");
  EXPECT_EQ(list.HorseDisplayName(0), S("ｻｸﾗﾋﾒの21"));
}

}  // namespace
}  // namespace zelq
