/*
 * Checks the class list's rules and its KettoList model against a store filled horse by horse,
 * without opening a window. The usual path is to store horses, let spbReadDataClick count them
 * into rows by sire, owner, trainer or class item, and then read the order, names, counts or cell
 * texts. Horses are stored by birth year but counted by age, so both sides must use the same
 * current year. Display indexes start at 0 and grid rows at 1, with RowToIndex leading from row to
 * index. Age indexes start at 0 for age 2, so age 31 has index 29.
 */
#include "screens/pedigree/class_lists/ketto_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "ketto_list_fixture.h"
#include "screens/pedigree/class_lists/ketto_list_cells.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

using test::ListHorse;

class KettoListTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    test::StoreFixture::SetUp();
    // Must equal the year that Year() subtracts from, or a horse stored as a 2-year-old would be
    // counted under another age.
    list.CurrentYear = vlm().CurYear;
    list.AgeLow = 2;
    list.AgeHigh = 3;
  }
  // A birth year of the age.
  std::string Year(int age) { return std::to_string(vlm().CurYear - age); }
  void Store(const ListHorse& h) { test::StoreListHorse(vlm(), h); }
  // `count` horses of the sire aged `age`, serials from `first`.
  void Foals(int sire, int age, int count, int first) {
    // The key is a four-digit birth year and a six-digit serial, so first = 10 and count = 3 give
    // serials 100010 to 100012. Calls for the same age need ranges that do not overlap, or two
    // horses would share a key.
    for (int i = 0; i < count; ++i) {
      ListHorse h;
      h.ketto = Year(age) + std::to_string(100000 + first + i);
      h.sire = sire;
      Store(h);
    }
  }
  // The displayed index of the row of the key, or -1.
  int IndexOfKey(int key) const {
    // Walks display indexes from 0, so the result goes to Displayed() or a count method directly
    // and not through RowToIndex. A row hidden by a filter also gives -1.
    for (int i = 0; i < list.DisplayCount(); ++i) {
      if (list.Displayed(i)->RowKey == key) return i;
    }
    return -1;
  }
  // Keys of the displayed rows in grid order.
  std::vector<int> GridKeys() const {
    std::vector<int> keys;
    // Going through RowToIndex makes the keys follow the sort direction, which is what the sorting
    // tests compare.
    for (int r = 1; r <= list.DisplayCount(); ++r) {
      keys.push_back(list.Displayed(list.RowToIndex(r))->RowKey);
    }
    return keys;
  }
  KettoList list;
};

TEST(KettoListRules, ClassIndexStatusAndOriginByTheirTables) {
  struct Case {
    int earned, starts, index;
  };
  // The pairs sit on the edges of the bands: 500 is still index 3 and 501 is index 2, 1000 is
  // index 2 and 1001 is index 1. Without earnings the starts decide, index 4 for a horse that has
  // run and 5 for one that has not.
  for (const Case c : {Case{500, 3, 3}, Case{501, 3, 2}, Case{1000, 1, 2}, Case{1001, 1, 1},
                       Case{1601, 1, 0}, Case{1, 1, 3}, Case{0, 1, 4}, Case{0, 0, 5}}) {
    EXPECT_EQ(ClassIndex(c.earned, c.starts), c.index) << c.earned << " " << c.starts;
  }
  EXPECT_EQ(ClassItemLabel(ClassItemKey(3)), SJ(u8"  500万下"));
  EXPECT_EQ(ClassItemLabel(ClassItemKey(5)), SJ(u8"  未出走"));
  EXPECT_EQ(ClassItemLabel(ClassItemKey(0)), SJ(u8" オープン"));
  // Both bits are set here, which proves that the retired bit is tested before the in-stable bit.
  EXPECT_EQ(HorseStatus(0x0001 | 0x4000), kStatusRetired);
  EXPECT_EQ(HorseStatus(0x4000), kStatusInStable);
  EXPECT_EQ(HorseStatus(0x0000), kStatusOutOfStable);
  EXPECT_EQ(OriginKey(0x0020 | 0x0100), 12);
  EXPECT_EQ(OriginKey(0x0200), 14);
  EXPECT_EQ(OriginKey(0x0040), 0);
  EXPECT_EQ(ClassItemLabel(12), SJ(u8"   [外]"));
  EXPECT_EQ(ClassItemLabel(23), SJ(u8"毛色：鹿毛"));
  EXPECT_EQ(ClassItemLabel(44), SJ(u8"   4月生"));
  EXPECT_EQ(ClassItemLabel(40), SJ(u8" 生月不明"));
  // A key outside the known items gets a fallback label instead of an empty one.
  EXPECT_EQ(ClassItemLabel(99), SJ(u8"  (不明)"));
  EXPECT_EQ(ListNoun(kListTrainers, 2), SJ(u8"調教師の管理馬"));
  EXPECT_EQ(ListNoun(kListClassItems, 3), "");
}

TEST_F(KettoListTest, EachHorseCountsUnderItsClassAndStatus) {
  const std::string y = Year(2);
  // Earnings of 500 and 501 fall on either side of a class edge. The third horse has run once
  // without earning and the fourth has not run, which separates the two classes without earnings.
  Store({.ketto = y + "100001", .sire = 7, .earned = 500, .main = 300, .wins = 1, .stabled = true});
  Store({.ketto = y + "100002", .sire = 7, .earned = 501, .main = 900, .wins = 2});
  Store({.ketto = y + "100003", .sire = 7, .others = 1, .retired = true, .stabled = true});
  Store({.ketto = y + "100004", .sire = 7});
  list.spbReadDataClick();
  ASSERT_EQ(list.DisplayCount(), 1);
  EXPECT_EQ(list.ClassCount(0, 3, kGroupAll), 1);  // 500万下
  EXPECT_EQ(list.ClassCount(0, 2, kGroupAll), 1);  // 1000万下
  EXPECT_EQ(list.ClassCount(0, 4, kGroupAll), 1);  // 未勝利
  EXPECT_EQ(list.ClassCount(0, 5, kGroupAll), 1);  // 未出走
  // Horses are listed without the century, so a key 2022100003 appears as 22100003.
  EXPECT_EQ(list.ClassHorses(0, 4), y.substr(2) + "100003");
  // The retired bit wins over the in-stable bit.
  EXPECT_EQ(list.AgeCount(0, 0, kGroupRetired), 1);
  // Two horses carry the in-stable bit, but 100003 is also retired, which leaves one. Active is in
  // stable plus out of stable, 1 + 2 = 3.
  EXPECT_EQ(list.AgeCount(0, 0, kGroupInStable), 1);
  EXPECT_EQ(list.AgeCount(0, 0, kGroupOutOfStable), 2);
  EXPECT_EQ(list.AgeCount(0, 0, kGroupActive), 3);
  // The 300 belongs to the first horse. The 900 of the second is out of stable and enters the sum
  // for all, 300 + 900 = 1200.
  EXPECT_EQ(list.PrizeTotal(0, kGroupInStable), 300);
  EXPECT_EQ(list.PrizeTotal(0, kGroupAll), 1200);
  // Lists join in stable, out of stable, retired, each 8 characters a horse.
  const std::string k = y.substr(2);
  EXPECT_EQ(list.AgeHorses(0, 0, kGroupAll),
            k + "100001" + k + "100002" + k + "100004" + k + "100003");
  // With one displayed row, index 5 has no row, and age index 30 lies one past age 31. Both must
  // give an empty answer rather than fail.
  EXPECT_EQ(list.AgeCount(5, 0, kGroupAll), 0);
  EXPECT_EQ(list.AgeHorses(0, 30, kGroupAll), "");
}

TEST_F(KettoListTest, ClassItemsCountOneHorseUnderFourKeys) {
  list.ListKind = kListClassItems;
  // Symbol code 26 carries the bracketed foreign flag alone.
  Store({.ketto = Year(2) + "100001", .earned = 600, .wins = 1, .symbol = 26, .coat = 3});
  // The day is 00 but the month is known, so the horse still counts under May, key 45.
  Store({.ketto = Year(3) + "100002", .coat = 3, .monthDay = "0500"});
  list.spbReadDataClick();
  std::vector<std::string> labels;
  std::vector<int> keys;
  for (int i = 0; i < list.DisplayCount(); ++i) {
    // The names compared further down are there because FillName has run on the rows first.
    list.FillName(*list.Displayed(i));
    keys.push_back(list.Displayed(i)->RowKey);
  }
  // Kind 5 always shows its keys in order, also after a new status filter.
  EXPECT_EQ(GridKeys(), (std::vector<int>{1, 4, 12, 23, 44, 45}));
  list.SetStatusGroup(kGroupActive);
  list.BuildDisplayList();
  EXPECT_EQ(GridKeys(), (std::vector<int>{1, 4, 12, 23, 44, 45}));
  // On the other kinds a click on this column changes the order; here the keys must stay
  // ascending.
  list.SortRows(2);
  EXPECT_EQ(GridKeys(), (std::vector<int>{1, 4, 12, 23, 44, 45}));
  EXPECT_EQ(list.Displayed(IndexOfKey(23))->RowName, SJ(u8"毛色：鹿毛"));
  EXPECT_EQ(list.Displayed(IndexOfKey(44))->RowName, SJ(u8"   4月生"));
  EXPECT_EQ(list.TotalCount(IndexOfKey(23), kGroupAll), 2);
  EXPECT_EQ(list.TotalCount(IndexOfKey(12), kGroupAll), 1);
}

TEST_F(KettoListTest, AWideRangeStopsAtThirtyOneAndReadsEachAgeOnce) {
  Foals(1, 2, 2, 1);
  Foals(1, 31, 1, 10);
  Foals(1, 32, 1, 20);  // too old to be read
  list.AgeLow = 2;
  // The upper age is cut to 31, so the 32-year-old stays uncounted and the total is 2 + 1 = 3.
  list.AgeHigh = 99;
  list.spbReadDataClick();
  for (bool loaded : list.LoadedAges) EXPECT_TRUE(loaded);
  ASSERT_EQ(list.DisplayCount(), 1);
  EXPECT_EQ(list.TotalCount(0, kGroupAll), 3);
  EXPECT_EQ(list.AgeCount(0, 29, kGroupAll), 1);
  // Ages already marked as loaded are not counted again; otherwise the total would double to 6.
  list.spbReadDataClick();
  EXPECT_EQ(list.TotalCount(0, kGroupAll), 3);
  // Cleared and read again: the same rows.
  list.ClearAllData();
  EXPECT_EQ(list.DisplayCount(), 0);
  // Clearing must reset the loaded marks along with the rows, or the next read would skip those
  // ages and leave the list empty.
  EXPECT_FALSE(list.LoadedAges[0]);
  list.spbReadDataClick();
  EXPECT_EQ(list.DisplayCount(), 1);
  EXPECT_EQ(list.TotalCount(0, kGroupAll), 3);
  EXPECT_EQ(list.DataCountText(), SJ(u8"該当データ数 1 件/ 1 件"));
}

TEST_F(KettoListTest, StatusTypeAndNameFiltersChooseTheDisplayedRows) {
  list.ListKind = kListOwners;
  const std::string y = Year(2);
  ASSERT_TRUE(vlm().EntJvBN(test::PersonRecord("BN", 11, SJ(u8"ゼルク商事"))));
  ASSERT_TRUE(vlm().EntJvBN(test::PersonRecord("BN", 12, SJ(u8"山田ゼルク"))));
  ASSERT_TRUE(vlm().EntJvBN(test::PersonRecord("BN", 13, SJ(u8"北野太郎"))));
  // Six horses give five rows, because owner 13 has two and code 0 gets a row of its own.
  Store({.ketto = y + "100001", .owner = 11, .retired = true});
  Store({.ketto = y + "100002", .owner = 12});
  Store({.ketto = y + "100003", .owner = 13, .retired = true});
  Store({.ketto = y + "100004", .owner = 13});
  Store({.ketto = y + "100005", .owner = 0});
  Store({.ketto = y + "100006", .owner = 14});
  list.spbReadDataClick();
  EXPECT_EQ(list.DataCountText(), SJ(u8"該当データ数 5 件/ 5 件"));

  // Rows with no horse in the chosen status group are now hidden. Retired horses exist for owners
  // 11 and 13, hence 2 of 5, while the second number keeps counting all rows.
  list.DispZeroData = false;
  list.SetStatusGroup(kGroupRetired);
  EXPECT_EQ(list.DataCountText(), SJ(u8"該当データ数 2 件/ 5 件"));
  EXPECT_EQ(IndexOfKey(12), -1);
  list.SetStatusGroup(kGroupAll);

  // The prefix matches owner 11 alone; the contains mode adds owner 12, whose name ends with the
  // text. The filter fields take effect at the next BuildDisplayList call.
  list.NameFilter = SJ(u8"ゼルク");
  list.NameFilterMode = kGenteiPrefix;
  list.BuildDisplayList();
  EXPECT_EQ(list.DisplayCount(), 1);
  EXPECT_GE(IndexOfKey(11), 0);
  list.NameFilterMode = kGenteiContains;
  list.BuildDisplayList();
  EXPECT_EQ(list.DisplayCount(), 2);
  EXPECT_GE(IndexOfKey(12), 0);
  list.NameFilter.clear();

  // The type filter works through the registered check name: owner 13 is registered with type 4
  // and is the one row left. The value -1 turns the filter off.
  ASSERT_TRUE(AddCheckOwner(SJ(u8"北野太郎"), 4));
  list.TypeFilter = 4;
  list.BuildDisplayList();
  ASSERT_EQ(list.DisplayCount(), 1);
  EXPECT_EQ(list.Displayed(0)->RowKey, 13);
  list.TypeFilter = -1;
  list.BuildDisplayList();
  EXPECT_EQ(list.DisplayCount(), 5);

  // Names of a row without a code and of a code without a record.
  list.FillName(*list.Displayed(IndexOfKey(0)));
  EXPECT_EQ(list.Displayed(IndexOfKey(0))->RowName, SJ(u8"(不明・無)"));
  list.FillName(*list.Displayed(IndexOfKey(14)));
  EXPECT_EQ(list.Displayed(IndexOfKey(14))->RowName, "(000014)");

  // Marked rows go; the others stay.
  list.Displayed(IndexOfKey(13))->RowFlags |= kRowMarked;
  list.DeleteMarkedRows();
  EXPECT_EQ(list.DataCountText(), SJ(u8"該当データ数 4 件/ 4 件"));
  EXPECT_EQ(IndexOfKey(13), -1);
}

TEST_F(KettoListTest, SireAndTrainerNames) {
  // No record is stored for this sire, so the name falls back to the code in brackets.
  Foals(20000001, 2, 1, 1);
  list.spbReadDataClick();
  list.FillName(*list.Displayed(0));
  EXPECT_EQ(list.Displayed(0)->RowName, "(20000001)");

  KettoList trainers;
  trainers.CurrentYear = vlm().CurYear;
  trainers.ListKind = kListTrainers;
  trainers.AgeLow = trainers.AgeHigh = 2;
  devtools::JvRecordBuilder ch("CH");
  ch.Header('1', "20240101")
      .Set("ChokyosiCode", 777)
      .Set("ChokyosiRyakusyo", SJ(u8"栗東師"))
      .Set("ChokyosiNameKana", SJ(u8"ﾘｯﾄｳ          ｼ"))
      .Set("TozaiCD", 2);
  ASSERT_GT(vlm().DispatchRecord(ch.Take()), 0);
  // The files are closed and the tables reloaded before the trainer list is read, because its
  // names depend on the record dispatched above.
  vlm().CloseStoreFiles();
  vlm().ReloadStoredKCTables();
  Store({.ketto = Year(2) + "100101", .trainer = 777});
  Store({.ketto = Year(2) + "100102", .trainer = 1234});
  trainers.spbReadDataClick();
  std::vector<std::string> names;
  for (int i = 0; i < trainers.DisplayCount(); ++i) {
    trainers.FillName(*trainers.Displayed(i));
    if (trainers.Displayed(i)->RowKey == 1234) {
      // The leading digit is the record's TozaiCD, 2 for trainer 777, and 0 where no record
      // exists. The code is padded to six digits.
      EXPECT_EQ(trainers.Displayed(i)->RowName, "0(001234)");
    }
    if (trainers.Displayed(i)->RowKey == 777) {
      // Positions are Shift-JIS bytes: one digit and four double-byte characters make 9, and the
      // half-width kana, one byte each, start at offset 9.
      EXPECT_EQ(trainers.Displayed(i)->RowName.substr(0, 9), "2" + SJ(u8"栗東師　"));
      EXPECT_EQ(trainers.Displayed(i)->RowName.substr(9, 6), SJ(u8"ﾘｯﾄｳ  "));
    }
  }
}

TEST_F(KettoListTest, HeaderClicksReverseAndAgeColumnsBreakTiesByTheYoungerAge) {
  Foals(1, 2, 1, 1);  // sire 1: one 2-year-old, three 3-year-olds
  Foals(1, 3, 3, 10);
  Foals(2, 2, 3, 20);  // sire 2: three 2-year-olds, three 3-year-olds
  Foals(2, 3, 3, 30);
  Foals(3, 2, 1, 40);  // sire 3: one of each
  Foals(3, 3, 1, 50);
  list.spbReadDataClick();
  // The first order: the largest totals first.
  EXPECT_EQ(GridKeys(), (std::vector<int>{2, 1, 3}));
  // The totals are 4, 6 and 2 for sires 1, 2 and 3. The list is already sorted on the total
  // column, so this click reverses it.
  list.SortRows(2);
  EXPECT_EQ(GridKeys(), (std::vector<int>{3, 1, 2}));
  list.SortRows(2);
  EXPECT_EQ(GridKeys(), (std::vector<int>{2, 1, 3}));
  // The 3-year-olds' column: 1 and 2 both have three, 2 has more 2-year-olds.
  list.SortRows(4);
  EXPECT_TRUE(list.SortForward);
  EXPECT_EQ(GridKeys(), (std::vector<int>{2, 1, 3}));
  // A reversed direction stays reversed on another column.
  list.SortRows(4);
  // Sire 2 has three 2-year-olds and the others one each, so the reversed order puts it last.
  list.SortRows(3);
  EXPECT_FALSE(list.SortForward);
  EXPECT_EQ(GridKeys(), (std::vector<int>{3, 1, 2}));
}

TEST_F(KettoListTest, ClassTabCellsShowCountsRatesAndPrizes) {
  const std::string y = Year(2);
  // Counts on across all calls of add, so that no two horses share a key.
  int serial = 100001;
  const auto add = [&](int sire, int earned, int main, int wins, int others) {
    Store({.ketto = y + std::to_string(serial++),
           .sire = sire,
           .earned = earned,
           .main = main,
           .wins = wins,
           .others = others});
  };
  // Sire 1: ten horses, three in 500万下, three in 1000万下, two maidens, two unraced.
  for (int i = 0; i < 3; ++i) add(1, 300, i == 0 ? 1234 : 0, 1, 0);
  for (int i = 0; i < 3; ++i) add(1, 800, 0, 2, 0);
  for (int i = 0; i < 2; ++i) add(1, 0, 0, 0, 1);
  for (int i = 0; i < 2; ++i) add(1, 0, 0, 0, 0);
  add(2, 0, 0, 0, 0);    // sire 2: one unraced horse
  add(3, 300, 0, 1, 0);  // sire 3: two winners
  add(3, 300, 0, 1, 0);
  list.AgeHigh = 2;
  list.spbReadDataClick();
  list.CurrentTab = kKettoTabClasses;
  const KettoListView view;
  // Finds the row by sire, because a sire's grid row depends on the sort. An absent sire gives an
  // empty cell.
  const auto cell = [&](int sire, int column) {
    for (int r = 1; r <= list.DisplayCount(); ++r) {
      if (list.Displayed(list.RowToIndex(r))->RowKey == sire) {
        return KettoListCellOf(list, kKettoTabClasses, column, r, view);
      }
    }
    return KettoListCell{};
  };
  EXPECT_EQ(cell(1, 8).text, SJ(u8"   3頭( 30.0%)"));
  EXPECT_EQ(cell(1, 7).text, SJ(u8"   3頭( 30.0%)"));
  EXPECT_EQ(cell(1, 5).text, "");
  // Six of the eight horses that have run are winners, 6 / 8 = 75%. Sire 2 has no started horse,
  // so its rate is blank instead of a division by zero.
  EXPECT_EQ(cell(1, 11).text, "  75.0%");
  EXPECT_EQ(cell(1, 11).color, 0x800000u);
  EXPECT_EQ(cell(2, 11).text, "");
  EXPECT_EQ(cell(1, 12).text, SJ(u8"     1234万円"));
  // The prize divided by all ten horses, 1234 / 10 = 123.4.
  EXPECT_EQ(cell(1, 13).text, SJ(u8"    123.4万円"));
  EXPECT_EQ(cell(2, 12).text, SJ(u8"          0円"));
  EXPECT_EQ(cell(2, 12).color, 0x808080u);
  EXPECT_EQ(cell(2, 14).text, "");
  EXPECT_EQ(cell(1, 2).text, SJ(u8"   10頭"));
  EXPECT_EQ(cell(1, 2).color, 0xFF0000u);
  EXPECT_EQ(cell(1, 3).text, SJ(u8"   0頭"));
  EXPECT_EQ(cell(1, 4).text, SJ(u8"  10頭"));
  EXPECT_TRUE(cell(1, 4).leftLine);
  // The winners' rate, largest first: the row without started horses last.
  list.SortRows(11);
  // The rates are 100% for sire 3 and 75% for sire 1.
  EXPECT_EQ(GridKeys(), (std::vector<int>{3, 1, 2}));
  list.SortRows(11);
  EXPECT_EQ(GridKeys(), (std::vector<int>{2, 1, 3}));
}

TEST_F(KettoListTest, TitlesShowAgesOrBirthYearsAndWhatIsLoadedAndSorted) {
  Foals(1, 2, 1, 1);
  list.AgeHigh = 2;
  list.spbReadDataClick();
  EXPECT_EQ(KettoListColumnTitle(list, 0, 3, false), SJ(u8"  ２歳"));
  EXPECT_EQ(KettoListColumnTitle(list, 0, 13, false), SJ(u8"  12歳"));
  EXPECT_EQ(KettoListColumnTitle(list, 0, 3, true), std::to_string(vlm().CurYear - 2) + SJ(u8"産"));
  EXPECT_EQ(KettoListColumnTitle(list, 0, 1, false), SJ(u8"種牡馬名"));
  const KettoListCell loaded = KettoListTitleCell(list, 0, 3, false);
  EXPECT_EQ(loaded.background, 0x008000u);
  EXPECT_EQ(loaded.color, 0xFFFFFFu);
  // Age 3 lies outside the range that was read, so its title is grey and its cell below stays
  // blank rather than showing 0.
  const KettoListCell missing = KettoListTitleCell(list, 0, 4, false);
  EXPECT_EQ(missing.background, 0x808080u);
  EXPECT_EQ(missing.color, 0xC0C0C0u);
  EXPECT_EQ(KettoListTitleCell(list, 1, 2, false).background, 0x00FF00u);
  EXPECT_EQ(KettoListCellOf(list, 0, 3, 1, KettoListView{}).text, SJ(u8"   1頭"));
  EXPECT_EQ(KettoListCellOf(list, 0, 4, 1, KettoListView{}).text, "");
  EXPECT_EQ(KettoListCellOf(list, 0, 3, 2, KettoListView{}).text, "");
  // The width is a number of characters times 8 plus margins, here 3 + 104 + 4 = 111.
  EXPECT_EQ(KettoListColumnWidth(kListSires, 1, 12, 8, 3, false), 3 + 13 * 8 + 4);
  EXPECT_EQ(KettoListColumnWidth(kListTrainers, 0, 1, 8, 3, false), 12 * 8);
  EXPECT_EQ(KettoListColumnWidth(kListOwners, 0, 0, 8, 3, true), 3 + 8 * 8 + 4);
  EXPECT_TRUE(KettoListHasTab(kListSires, 2));
  EXPECT_FALSE(KettoListHasTab(kListSires, 3));
  EXPECT_FALSE(KettoListHasTab(kListClassItems, 2));
}

TEST_F(KettoListTest, ResultsSortByWinsThenSecondsThenFewerUnplacedRuns) {
  for (int sire = 1; sire <= 4; ++sire) Foals(sire, 2, 1, sire * 10);
  list.AgeHigh = 2;
  list.spbReadDataClick();
  const std::array<std::array<int32_t, 6>, 4> counts = {{
      {1, 2, 0, 0, 0, 5},  // sire 1
      {1, 3, 0, 0, 0, 9},  // sire 2: more seconds
      {2, 0, 0, 0, 0, 0},  // sire 3: more wins
      {1, 2, 0, 0, 0, 3},  // sire 4: as sire 1 with fewer unplaced runs
  }};
  // Rows are matched to the table by RowKey, since the display order need not follow the sire
  // numbers.
  for (int i = 0; i < list.DisplayCount(); ++i) {
    TKettoListTable& row = *list.Displayed(i);
    row.YearCounts = counts[static_cast<size_t>(row.RowKey - 1)];
  }
  // The tab has to be set before sorting, because column 3 means the 2-year-olds on the age tab
  // and the results here.
  list.CurrentTab = kKettoTabYear;
  list.SortRows(3);
  EXPECT_EQ(GridKeys(), (std::vector<int>{3, 2, 4, 1}));
  const int r = 1;  // sire 3 first
  EXPECT_EQ(KettoListCellOf(list, kKettoTabYear, 3, r, KettoListView{}).text,
            "   2-   0-   0-   0-   0-   0");
  EXPECT_EQ(KettoListCellOf(list, kKettoTabYear, 5, r, KettoListView{}).text, " 100.0%");
  // Two places count as placed: (1 + 2) of 8 runs is 37.5%.
  EXPECT_DOUBLE_EQ(PlaceRate(counts[0], 2), 37.5);
}

}  // namespace
}  // namespace zelq
