// The offspring grid: the tabs' titles, the status, price, row-number and
// parents'-age cells, the sort (its first direction, the reversal, rows
// without a sire name, a stop), the fitting of the wide columns and the
// texts a copy or a drag takes.
#include "screens/pedigree/offspring/dsnk_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "support/stop_at_keep_alive.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Checks the offspring grid's column logic without a window: rows go straight into a DsnkList, and
// the cells, order, widths and copy texts come from functions that read it. A tab's columns follow
// from list.Tab only after SelectTabColumns, so a test that needs another tab sets both in that
// order. Rows have a stored order and a shown order; RowToIndex turns a grid row, counted from 1,
// into a stored index and takes the sort direction into account. The options member goes into each
// cell lookup made through Cell.
class DsnkColumnsTest : public test::StoreFixture {
 protected:
  // A row as a search adds it; `price` the sale text already looked up.
  TSankuData& Row(const std::string& key, std::string_view sire = "", int sireCode = 0,
                  const std::string& price = "") {
    TSankuData r;
    r.UXCode = key;
    r.UXPtr = kUXPtrNone;  // completed: nothing is looked up
    r.SireName = sire;
    r.AncestorCodes[kAncestorSire] = sireCode;
    r.SalePriceText = price;
    // A later push_back may move the rows, so the returned reference is to be used before the next
    // call of Row.
    list.Rows.push_back(r);
    return list.Rows.back();
  }
  // Looks the column up by item number, because an item can stand in a different column on another
  // tab. An item the current tab lacks is recorded as a failure and gives an empty cell, so the
  // test goes on.
  KaigaiCell Cell(int item, int gridRow) {
    for (int c = 0; c < list.ColumnCount(); ++c) {
      if (list.ColumnItem(c) == item) return DsnkCellOf(list, c, gridRow, options);
    }
    ADD_FAILURE() << "item " << item << " not on tab " << list.Tab;
    return {};
  }
  // Reads the keys through RowToIndex, so a reversed direction shows here even when no stored row
  // has moved.
  std::vector<std::string> ShownKeys() {
    std::vector<std::string> keys;
    for (int r = 1; r <= list.Count(); ++r) {
      keys.push_back(list.Rows[static_cast<size_t>(list.RowToIndex(r))].UXCode.str());
    }
    return keys;
  }
  DsnkList list;
  DsnkCellOptions options;
};

TEST_F(DsnkColumnsTest, TheTabsTitlesInOrder) {
  const std::vector<std::vector<const char8_t*>> titles = {
      {u8"Ｍ", u8"状態", u8"馬名", u8"Ｃ", u8"性齢", u8"毛色", u8"種牡馬名", u8"母名", u8"母父名",
       u8"生産者", u8"産地", u8"生年月日", u8"    調教師", u8"取引価格", u8"血統登録No",
       u8"更新日"},
      {u8"Ｍ", u8"状態", u8"馬名", u8"Ｃ", u8"性齢", u8"毛色", u8"馬コメント", u8"ﾁｪｯｸ日",
       u8"チェック馬コメント"},
      {u8"  No", u8"性齢", u8"毛色", u8"産地", u8"生年月日", u8"血統登録No", u8"Ｃ", u8"更新日",
       u8"父コード", u8"母コード", u8"母父C", u8"生産者C", u8"取引価格", u8"セール名"},
      {u8"Ｍ", u8"状態", u8"馬名", u8"Ｃ", u8"性齢", u8"由来更新日",
       u8"馬名の意味由来(現在の名前のものではない可能性があります)"},
      {u8"  No", u8"状態", u8"馬名", u8"Ｃ", u8"性齢", u8"兄弟5本賞AV", u8"兄弟5本賞計",
       u8"兄弟(収得1位)", u8"兄弟(収得2位)", u8"兄弟(収得3位)", u8"兄弟(収得4位)",
       u8"兄弟(収得5位)"},
      {u8"  No", u8"状態", u8"馬名", u8"Ｃ", u8"性齢", u8"種牡馬名", u8"父齢", u8"母名", u8"母齢"},
  };
  const char8_t* captions[] = {u8"基本",           u8"コメント", u8"元データ",
                               u8"馬名の意味由来", u8"主な兄弟", u8"誕生時父母年齢"};
  // Both tables above hold six entries indexed by the tab, so a new tab needs an entry in each.
  for (int tab = 0; tab < kDsnkTabs; ++tab) {
    list.Tab = tab;
    list.SelectTabColumns();
    EXPECT_EQ(DsnkTabCaption(tab), detail::SjisFromU8(captions[tab]));
    // Fatal on a mismatch, since the loop below indexes the titles by column.
    ASSERT_EQ(list.ColumnCount(), static_cast<int>(titles[static_cast<size_t>(tab)].size())) << tab;
    for (int c = 0; c < list.ColumnCount(); ++c) {
      EXPECT_EQ(DsnkItemTitle(list.ColumnItem(c)),
                detail::SjisFromU8(titles[static_cast<size_t>(tab)][static_cast<size_t>(c)]))
          << tab << " " << c;
    }
  }
  // A column before the first or after the last gives -1 and no item.
  EXPECT_EQ(list.ColumnItem(-1), -1);
  EXPECT_EQ(list.ColumnItem(list.ColumnCount()), -1);
}

TEST_F(DsnkColumnsTest, StatusTextsColoursAndOrder) {
  struct Case {
    uint8_t status;
    const char8_t* text;
    Color back;
  } cases[] = {
      {0, u8"未登", 0x80FFFF}, {1, u8"未出", 0x80FF80}, {2, u8"地方", vga::kSilver},
      {3, u8"既出", 0xFFFF80}, {4, u8"抹消", 0x8080FF}, {5, u8"未登", 0x80FFFF},
  };
  const char* keys[] = {"22100000", "22100001", "22100002", "22100003", "22100004", "22100005"};
  // The statuses run from 0 to 5 in order, so status n lands in grid row n + 1, which the loop
  // below relies on. The last digit of each key repeats the status.
  for (const Case& c : cases) Row(keys[c.status]).RowStatus = c.status;
  for (const Case& c : cases) {
    const KaigaiCell cell = Cell(1, c.status + 1);
    EXPECT_EQ(cell.text, detail::SjisFromU8(c.text)) << int{c.status};
    EXPECT_EQ(cell.back, c.back) << int{c.status};
  }
  // The sort does not follow the status number: 0 and 5, which look the same, stand together, and
  // 2 comes before 1.
  list.SortByItem(1);
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"22100000", "22100005", "22100002", "22100001",
                                                   "22100003", "22100004"}));
}

TEST_F(DsnkColumnsTest, SalePriceCells) {
  // The prices are in units of 10,000 yen: 1200 is blue and 10000 is red. The price followed by
  // "他" is told apart by its background and keeps the default font colour, and the dashes of a
  // missing price are silver.
  struct Case {
    std::string price;
    Color font, back;
  } cases[] = {
      {SJ(u8"  1200万円"), vga::kBlue, GridBgColor(false)},
      {SJ(u8"10000万円"), vga::kRed, GridBgColor(false)},
      {SJ(u8"   500万円 他"), 0, vga::kAqua},
      {"      --", vga::kSilver, GridBgColor(false)},
  };
  for (const Case& c : cases) Row("22100001", "", 0, c.price);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const KaigaiCell cell = Cell(kDsnkItemMarketPrice, static_cast<int>(i) + 1);
    EXPECT_EQ(cell.text, cases[i].price);
    EXPECT_EQ(cell.font, cases[i].font) << cases[i].price;
    EXPECT_EQ(cell.back, cases[i].back) << cases[i].price;
  }
}

TEST_F(DsnkColumnsTest, ThePriceSortsHighestFirstAndASecondClickOnlyReverses) {
  Row("22100001", "", 0, SJ(u8"   500万円"));
  Row("22100002", "", 0, SJ(u8"  3000万円"));
  Row("22100003", "", 0, "      --");
  Row("22100004", "", 0, SJ(u8"  1200万円"));
  list.SortByItem(kDsnkItemMarketPrice);
  // The first click stores the rows from the lowest up (3, 1, 4, 2 by last digit) and reads them
  // from the end, so the highest price is in grid row 1. The row without a price ranks below the
  // others.
  EXPECT_FALSE(list.SortAscending);
  EXPECT_EQ(ShownKeys(),
            (std::vector<std::string>{"22100002", "22100004", "22100001", "22100003"}));
  const std::vector<std::string> stored = {list.Rows[0].UXCode.str(), list.Rows[3].UXCode.str()};
  // The second click changes just the direction: the same stored rows are now read from the start,
  // which puts the row without a price on top.
  list.SortByItem(kDsnkItemMarketPrice);
  EXPECT_TRUE(list.SortAscending);
  EXPECT_EQ(ShownKeys(),
            (std::vector<std::string>{"22100003", "22100001", "22100004", "22100002"}));
  EXPECT_EQ(list.Rows[0].UXCode.str(), stored[0]);  // not sorted again
  EXPECT_EQ(list.Rows[3].UXCode.str(), stored[1]);
}

TEST_F(DsnkColumnsTest, RowsWithoutASireNameSortAmongThemselvesBySireCode) {
  Row("22100001", "", 300);
  Row("22100002", SJ(u8"イチバン"), 900);
  Row("22100003", "", 200);
  Row("22100004", SJ(u8"アトカラ"), 100);
  list.SortByItem(6);
  EXPECT_TRUE(list.SortAscending);
  // Rows with a name come first, in name order, even where the code is high (900 stands before
  // 200). The nameless rows follow by code, 200 before 300.
  EXPECT_EQ(ShownKeys(),
            (std::vector<std::string>{"22100004", "22100002", "22100003", "22100001"}));
  // Without a name the cell shows the code in brackets, padded to eight digits.
  EXPECT_EQ(Cell(6, 3).text, "(00000200)");
  EXPECT_EQ(Cell(6, 3).font, vga::kGray);
  EXPECT_EQ(list.SortItem, 6);
}

TEST_F(DsnkColumnsTest, AStopKeepsTheOrderAndClearsTheSortItem) {
  Row("22100003", SJ(u8"ウ"));
  Row("22100001", SJ(u8"ア"));
  Row("22100002", SJ(u8"イ"));
  test::StopAtKeepAlive stop;
  ProgressSink& before = vlm().progress();
  vlm().set_progress(stop);
  list.SortByItem(kDsnkItemMarketPrice);
  // The stop object is local to this test, so the previous sink has to be back before it goes out
  // of scope.
  vlm().set_progress(before);
  // The rows are not in price order after a stop, so no item may count as the sorted one.
  EXPECT_EQ(list.SortItem, -1);
  EXPECT_EQ(ShownKeys(), (std::vector<std::string>{"22100003", "22100001", "22100002"}));
}

TEST_F(DsnkColumnsTest, RowNumbersCountGridRowsInEitherDirection) {
  list.Tab = 2;
  list.SelectTabColumns();
  Row("22100001");
  Row("22100002").RowMark = 1;
  for (bool ascending : {true, false}) {
    list.SortAscending = ascending;
    // With the direction reversed, grid row 1 is the second stored row, yet it is still numbered
    // 1.
    EXPECT_EQ(Cell(kDsnkItemNumber, 1).text, "    1");
    EXPECT_EQ(Cell(kDsnkItemNumber, 2).text, "    2");
  }
  // The mark sits on the second stored row, which is grid row 2 only in the ascending direction.
  list.SortAscending = true;
  EXPECT_EQ(Cell(kDsnkItemNumber, 2).back, vga::kRed);
  EXPECT_EQ(Cell(kDsnkItemNumber, 2).font, vga::kWhite);
  EXPECT_EQ(Cell(kDsnkItemNumber, 1).back, static_cast<Color>(0xFFC0C0));
}

TEST_F(DsnkColumnsTest, ParentsAgeCells) {
  list.Tab = 5;
  list.SelectTabColumns();
  struct Case {
    uint8_t age;
    const char8_t* text;
    Color font;
  } cases[] = {
      {12, u8"12歳", vga::kRed},
      {16, u8"16歳", vga::kBlue},
      {22, u8"22歳", 0},
      {1, u8"不明", vga::kSilver},
  };
  for (const Case& c : cases) {
    TSankuData& r = Row("22100001");
    // Both parents get the same age, so one expected text and colour serves items 32 and 33 alike.
    // An age of 1 counts as unknown.
    r.DamAgeAtBirth = c.age;
    r.SireAgeAtBirth = c.age;
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (int item : {32, 33}) {
      const KaigaiCell cell = Cell(item, static_cast<int>(i) + 1);
      EXPECT_EQ(cell.text, detail::SjisFromU8(cases[i].text)) << item;
      EXPECT_EQ(cell.font, cases[i].font) << item;
    }
  }
}

TEST_F(DsnkColumnsTest, TwoWideColumnsShareTheRoomLeft) {
  list.Tab = 1;  // items 23 and 22 wide
  list.SelectTabColumns();
  const std::vector<int> widths = {20, 40, 100, 20, 40, 40, 200, 100, 200};
  const int others = 20 + 40 + 100 + 20 + 40 + 40 + 100;
  // With a grid width of 1000 this is 1000 - 360 - 16 - 9 - 7 = 608, so each wide column gets 304.
  // The 9 is one for each column; the tab with seven columns below takes 7 in its place.
  const int room = [&](int gridWidth) { return gridWidth - others - 16 - 9 - 7; }(1000);
  std::vector<int> fitted = FitDsnkWideColumns(list, widths, 1000, 16, true);
  EXPECT_EQ(fitted[6], room / 2);
  EXPECT_EQ(fitted[8], room / 2);
  EXPECT_EQ(fitted[7], 100);
  // Too little room: the layout widths.
  fitted = FitDsnkWideColumns(list, widths, others + 16 + 9 + 7 + 158, 16, true);
  EXPECT_EQ(fitted, widths);
  // The limit is 80 for each wide column: a room of 160 gives 80 each and is used, while 158 would
  // give 79 and leaves the layout widths.
  fitted = FitDsnkWideColumns(list, widths, others + 16 + 9 + 7 + 160, 16, true);
  EXPECT_EQ(fitted[6], 80);
  // With the last argument false the layout widths come back unchanged, however much room there
  // is.
  EXPECT_EQ(FitDsnkWideColumns(list, widths, 1000, 16, false), widths);
  // One wide column takes it all.
  list.Tab = 3;
  list.SelectTabColumns();
  const std::vector<int> meaning = {20, 40, 100, 20, 40, 50, 200};
  fitted = FitDsnkWideColumns(list, meaning, 1000, 16, true);
  EXPECT_EQ(fitted[6], 1000 - 270 - 16 - 7 - 7);
}

TEST_F(DsnkColumnsTest, HorseCommentsWithTheSearchWordAsTyped) {
  list.Tab = 1;
  list.SelectTabColumns();
  Row("22100001");
  Row("22100002");
  // The comments are stored under the horse's key and not in the row; the cell has to find them by
  // UXCode.
  ASSERT_TRUE(SetUmaComment("22100001", "ABC123", false));
  ASSERT_TRUE(SetUmaComment("22100002", "xyz", false));
  struct Case {
    const char* word;
    bool regex;
    Color first, second;
  } cases[] = {
      {"abc", false, vga::kRed, 0},
      {"\\d{3}", true, vga::kRed, 0},
      {"\\D{3}", true, vga::kRed, vga::kRed},
      {"", false, 0, 0},
  };
  // Plain words ignore case, so "abc" finds "ABC123". A pattern must keep its case: \d{3} matches
  // only the first comment, while \D{3} matches both, so folding the pattern would change the
  // result. An empty word colours nothing.
  for (const Case& c : cases) {
    list.CommentWord = c.word;
    options.regex = c.regex;
    EXPECT_EQ(Cell(23, 1).text, "ABC123");
    EXPECT_EQ(Cell(23, 1).font, c.first) << c.word;
    EXPECT_EQ(Cell(23, 2).font, c.second) << c.word;
  }
}

TEST_F(DsnkColumnsTest, TextsForCopyAndDrag) {
  TSankuData& r = Row("22100001", SJ(u8"チチウマ"), 101);
  r.DamName = SJ(u8"ハハウマ");
  r.NameMeaning = SJ(u8"桜の姫");
  list.Tab = 0;
  list.SelectTabColumns();
  EXPECT_EQ(DsnkCellEditText(list, 6, 1, ""), SJ(u8"チチウマ"));
  // The horse has no name, so the text is built from the dam's name in half-width kana and the
  // "22" of the key.
  EXPECT_EQ(DsnkCellEditText(list, 2, 1, ""), SJ(u8"ﾊﾊｳﾏの22"));
  // With a comment passed in, the sire column of this tab gives no text, whereas column 6 of the
  // name-meaning tab below still gives its own.
  EXPECT_EQ(DsnkCellEditText(list, 6, 1, SJ(u8"コメント")), "");
  EXPECT_EQ(DsnkCellEditText(list, 14, 1, ""), "");
  list.Tab = 3;
  list.SelectTabColumns();
  EXPECT_EQ(DsnkCellEditText(list, 6, 1, SJ(u8"コメント")), SJ(u8"桜の姫"));
  EXPECT_TRUE(DsnkDragItem(6));
  EXPECT_FALSE(DsnkDragItem(13));
}

}  // namespace
}  // namespace zelq
