// The trade-price list's grid: the tabs' columns, the price cells, the
// trade count, the sort orders with their reversal and a stopped sort.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/vga_colors.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "seri_fixture.h"
#include "support/sjis_text.h"
#include "support/stop_at_keep_alive.h"

namespace zelq {
namespace {

using test::S;

class SeriColumnsTest : public test::SeriFixture {
 protected:
  // Makes a one-day trade. The birth year comes from the first two digits of the key, so
  // "22100001" gives 2000 + 22 = 2022; a key of the 1900s would get a year a century too late.
  test::Trade T(const char* key, const char* firstDay, long long price,
                const char* organiser = "日本競走馬協会") {
    test::Trade t;
    t.key = key;
    t.birthYear = 2000 + std::stoi(std::string(key).substr(0, 2));
    t.firstDay = firstDay;
    t.lastDay = firstDay;
    t.price = price;
    t.organiser = S(organiser);
    return t;
  }
  // Turns a column id into its position in the current tab, the form that Cell expects. An id the
  // tab does not show gives -1.
  int ColumnOf(int id) {
    const auto at = std::find(list.Columns.begin(), list.Columns.end(), id);
    return at == list.Columns.end() ? -1 : static_cast<int>(at - list.Columns.begin());
  }
  // Reads the keys from the top row of the grid to the bottom. Grid rows count from 1 and go
  // through RowToIndex, so the result reflects a reversed display even though Rows itself is not
  // reordered.
  std::vector<std::string> GridKeys() {
    std::vector<std::string> keys;
    for (int r = 1; r <= list.ShownCount(); ++r)
      keys.push_back(list.Rows[static_cast<size_t>(list.RowToIndex(r))].Uma.UXCode.str());
    return keys;
  }
  // Setting the sort column to 0 before loading gives the default order by first day. Without it
  // the list stays in load order, which the stopped-sort test uses.
  void Load() {
    list.SortColumn = 0;
    list.LoadSaleYear(2024, {}, 2024);
  }
  SeriList list;
};

TEST_F(SeriColumnsTest, TheTabsColumns) {
  list.Tab = 0;
  list.SelectTabColumns();
  EXPECT_EQ(list.ColumnCount(), 14);
  list.Tab = 4;
  list.SelectTabColumns();
  EXPECT_EQ(list.ColumnCount(), 37);
  // Changes of Mode and Tab reach the columns only through the next SelectTabColumns, so both are
  // set first. The market mode leaves out ids 2 and 3.
  list.Mode = kSeriByMarket;
  list.Tab = 5;
  list.SelectTabColumns();
  EXPECT_EQ(list.ColumnCount(), 11);
  EXPECT_EQ(ColumnOf(2), -1);
  EXPECT_EQ(ColumnOf(3), -1);
  EXPECT_EQ(SeriList::LongTitle(5), S("市場取引価格"));
  EXPECT_EQ(SeriList::HeaderTitle(36), " No.");
}

TEST_F(SeriColumnsTest, AFreshListIsByDayOrganiserAndHigherPrice) {
  Add(T("22100001", "20240708", 10000000, "Ｂ協会"));
  Add(T("22100002", "20240520", 5000000));
  Add(T("22100003", "20240708", 30000000, "Ｂ協会"));
  Add(T("22100004", "20240708", 1000000, "Ａ協会"));
  Load();
  // The trade of May 20 leads. Among those of July 8 the organiser "Ａ協会" precedes "Ｂ協会", although
  // its price is the lowest, and within "Ｂ協会" 30,000,000 yen stands before 10,000,000.
  EXPECT_EQ(GridKeys(), (std::vector<std::string>{"22100002", "22100004", "22100003", "22100001"}));
  EXPECT_EQ(list.SortStatusText(), S(" ソート状態 : 開催開始日順"));
  EXPECT_EQ(list.SelectionStatusText(), S(" 選択 4 件 / 全 4 件"));
  // By price the highest comes first.
  list.SortByColumn(5);
  EXPECT_EQ(GridKeys(), (std::vector<std::string>{"22100003", "22100001", "22100002", "22100004"}));
  // The sorted header again reverses without sorting; a third click restores.
  list.Rows[0].Price = 99;  // a new sort would move this row
  list.SortByColumn(5);
  EXPECT_TRUE(list.Reverse);
  EXPECT_EQ(GridKeys(), (std::vector<std::string>{"22100004", "22100002", "22100001", "22100003"}));
  list.SortByColumn(5);
  EXPECT_FALSE(list.Reverse);
  EXPECT_EQ(GridKeys(), (std::vector<std::string>{"22100003", "22100001", "22100002", "22100004"}));
}

TEST_F(SeriColumnsTest, ByStatusTheNamedUnregisteredComeBeforeLocalHorses) {
  Add(T("22100001", "20240708", 1000000));
  Add(T("22100002", "20240708", 2000000));
  Add(T("22100003", "20240708", 3000000));
  Load();
  for (TSeriData& r : list.Rows) r.DetailState = kSeriNoRecord;  // nothing to read
  // Finds a row by key, since positions in Rows depend on the sort. The result is dereferenced
  // unchecked, so the key must be in the list.
  const auto row = [&](const char* key) -> TSeriData& {
    return *std::find_if(list.Rows.begin(), list.Rows.end(),
                         [&](const TSeriData& r) { return r.Uma.UXCode.str() == key; });
  };
  row("22100001").Status = kSeriLocal;
  row("22100002").Status = kSeriNamed;
  row("22100003").Status = 0;
  list.SortByColumn(18);
  EXPECT_EQ(GridKeys(), (std::vector<std::string>{"22100003", "22100002", "22100001"}));
}

TEST_F(SeriColumnsTest, AStoppedSortKeepsTheOrder) {
  Add(T("22100001", "20240708", 1000000));
  Add(T("22100002", "20240708", 3000000));
  list.LoadSaleYear(2024, {}, 2024);  // no sort column: load order
  const std::vector<std::string> before = GridKeys();
  test::StopAtKeepAlive stop;
  // The former sink is kept and put back right after the sort, before the local stop object goes
  // out of scope.
  ProgressSink& sink = vlm().progress();
  vlm().set_progress(stop);
  EXPECT_FALSE(list.SortByColumn(5));
  vlm().set_progress(sink);
  // An abandoned sort leaves no column marked as sorted, so the status text below has nothing
  // between the colon and "順".
  EXPECT_EQ(list.SortColumn, -1);
  EXPECT_EQ(GridKeys(), before);
  EXPECT_EQ(list.SortStatusText(), S(" ソート状態 : 順"));
}

TEST_F(SeriColumnsTest, PriceCells) {
  test::Trade a = T("22100001", "20240708", 12345678);
  test::Trade b = T("22100002", "20240708", 20000000);
  Add(a);
  Add(b);
  test::SeriHorse h;
  h.key = "22100002";
  h.name = S("ゼルクホース");
  h.main = 5000;
  h.earned = 2500;
  h.first = 3;
  AddHorse(h);
  Load();
  list.Tab = 4;
  list.SelectTabColumns();
  // 20,000,000 yen sorts above 12,345,678, so row 1 is the horse with a record and row 2 the one
  // without.
  list.SortByColumn(5);  // 22100002 first
  SeriCellOptions yen;
  KaigaiCell c = list.Cell(ColumnOf(5), 2, yen);
  EXPECT_EQ(c.text, S("  12345678円"));
  EXPECT_EQ(c.font, vga::kBlue);
  SeriCellOptions man;
  man.manPrice = true;
  // The unit of 10,000 yen cuts the rest off: 12,345,678 / 10,000 is 1234.57 and shows as 1234,
  // not 1235.
  EXPECT_EQ(list.Cell(ColumnOf(5), 2, man).text, S("   1234万円"));
  // The main prize of 5000 is in units of 10,000 yen and the price is 2000 such units. The ratio
  // is 5000 / 2000 = 250.0% and the difference below is 5000 - 2000 = 3000. The earned 2500 takes
  // no part; it would give 125%.
  EXPECT_EQ(list.Cell(ColumnOf(35), 1, yen).text, "   250.0%");
  EXPECT_EQ(list.Cell(ColumnOf(34), 1, yen).text, S("    3000万"));
  // One trade each.
  EXPECT_EQ(list.Cell(ColumnOf(32), 1, yen).text, " -");
}

TEST_F(SeriColumnsTest, NoSaleDataForTheHorse) {
  Add(T("22100001", "20240708", 1000000));
  Load();
  list.Tab = 0;
  list.SelectTabColumns();
  // A horse born before the sale files began has no sale data.
  list.Rows[0].Uma.UXCode = "94100001";
  EXPECT_EQ(list.Cell(ColumnOf(32), 1, {}).text, "E1");
  EXPECT_EQ(list.Cell(ColumnOf(32), 1, {}).back, vga::kLime);
}

}  // namespace
}  // namespace zelq
