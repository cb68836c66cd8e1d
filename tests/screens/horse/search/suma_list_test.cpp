// The horse search list: display order, key texts and key lists, the status
// line, closing, and the tabs' columns with the settings they come from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_settings.h"
#include "suma_records.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::SumaHorse;

// Pads n to five digits behind "211", so Key(12) is "21100012". n may have at most five digits;
// with more, the unsigned subtraction would wrap round.
std::string Key(int n) { return "211" + std::string(5 - std::to_string(n).size(), '0') + std::to_string(n); }

class SumaListTest : public test::VlmTest {
 protected:
  // Horses 1..n stored.
  void StoreHorses(int n) {
    for (int i = 1; i <= n; ++i) {
      SumaHorse h;
      h.key = Key(i);
      // A failed ASSERT leaves only this helper; the calling test runs on with the horses stored
      // so far.
      ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
    }
  }
  std::vector<int> Items(const std::vector<SumaColumn>& columns) {
    std::vector<int> items;
    for (const SumaColumn& c : columns) items.push_back(c.item);
    return items;
  }
  SumaList list_;
};

TEST_F(SumaListTest, DescendingDisplayShowsTheLastEntryFirst) {
  StoreHorses(3);
  list_.StartText = Key(1) + Key(2) + Key(3);
  list_.LoadKeyText({});
  ASSERT_EQ(list_.count(), 3);
  // Rows are counted from 1 and indexes from 0. Row 0 and rows past the list give -1, whatever the
  // direction.
  EXPECT_EQ(list_.RowToIndex(1), 0);
  list_.SortAscending = false;
  // With three horses, descending row 1 is index 3 - 1 = 2.
  EXPECT_EQ(list_.RowToIndex(1), 2);
  EXPECT_EQ(list_.RowToIndex(3), 0);
  EXPECT_EQ(list_.RowToIndex(4), -1);
  EXPECT_EQ(list_.RowToIndex(0), -1);
}

TEST_F(SumaListTest, KeyTextIsReadInGroupsOfEightUntilStopped) {
  StoreHorses(3);
  // The 28 characters make three groups: two good keys, then "99992110". The four left over,
  // "0002", are too few for a group, so the second horse is never found.
  list_.StartText = Key(3) + Key(1) + "9999" + Key(2);  // "9999" + the next key's first half is no key
  std::vector<std::string> texts;
  // In the load callbacks false means carry on and true means stop, the reverse of the callback of
  // WriteHorseList.
  EXPECT_EQ(list_.LoadKeyText([&](std::string_view t) { texts.emplace_back(t); return false; }),
            SJ(u8"2 頭 読み込みました"));
  // One progress text is given per group, the unusable one included.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2], SJ(u8"2/3 頭 読み込み済み   検索中 "));
  // The load uses the text up, so it has to be set again before another load.
  EXPECT_TRUE(list_.StartText.empty());
  EXPECT_EQ(list_.Horses[0].UXCode, Key(3));
  EXPECT_EQ(list_.Horses[1].UXCode, Key(1));

  // Emptied first, so that the count below speaks of the second load alone.
  list_.ClearList();
  list_.StartText = Key(1) + Key(2) + Key(3);
  // Stopped in the second step: that step's horse is still read.
  int polls = 0;
  list_.LoadKeyText([&](std::string_view) { return ++polls == 2; });
  EXPECT_EQ(list_.count(), 2);
  // The test has not cleared the two horses read before, yet an empty text reports that nothing
  // was found.
  list_.StartText.clear();
  EXPECT_EQ(list_.LoadKeyText({}), SJ(u8"見つかりませんでした"));
}

TEST_F(SumaListTest, KeyListGivesEachHorseTheRestOfItsLine) {
  StoreHorses(2);
  // Three cases in one text: a rest whose trailing blanks and line end are dropped, a key with no
  // stored horse, whose line is skipped, and a key with nothing after it.
  const std::string lines = Key(2) + SJ(u8"[2024060105010101] 東京") + "  \r\n" + "21199999 none\r\n" + Key(1) + "\r\n";
  EXPECT_EQ(list_.OpenKeyList(lines, {}), SJ(u8"2 頭 読み込みました"));
  ASSERT_EQ(list_.count(), 2);
  EXPECT_EQ(list_.Horses[0].WorkData, SJ(u8"[2024060105010101] 東京"));
  EXPECT_EQ(list_.Horses[1].WorkData, "");
  EXPECT_TRUE(list_.NoCloseConfirm);
}

TEST_F(SumaListTest, StartWithAThousandHorsesAsksBeforeClosing) {
  StoreHorses(1000);
  // The two sides of the limit: 999 horses close without a question, 1000 do not.
  for (const int n : {999, 1000}) {
    SumaList list;
    list.StartMode = 101;
    for (int i = 1; i <= n; ++i) list.StartText += Key(i);
    list.StartLoad({});
    EXPECT_EQ(list.count(), n);
    EXPECT_EQ(list.ClosesWithoutAsking(false), n < 1000) << n;
    EXPECT_TRUE(list.ClosesWithoutAsking(true));
  }
  EXPECT_TRUE(list_.ClosesWithoutAsking(false));  // empty
  EXPECT_EQ(SumaCloseQuestion(), SJ(u8"馬データ検索を終了しますか？"));
}

TEST_F(SumaListTest, StatusTextsAndControls) {
  StoreHorses(2);
  // The list is still empty, so even row 1 has no cursor text.
  EXPECT_EQ(list_.CursorText(1), "");
  // Here the last argument is true and searchSteps is still off for the empty list. Further down
  // the list has horses, but the argument is false and searchSteps is off again.
  SumaControls c = SumaControlStates(list_, false, true);
  EXPECT_FALSE(c.listMenus);
  EXPECT_FALSE(c.searchSteps);
  list_.StartText = Key(1) + Key(2);
  list_.LoadKeyText({});
  list_.Horses[1].Mark = 1;
  list_.Horses[0].Mark = 2;  // found by a search, not marked
  // The marks were written straight into the horses, so they are counted before the count text is
  // read.
  list_.CountMarks();
  EXPECT_EQ(list_.CountText(), SJ(u8"合計 2 頭 / マーク数 1 "));
  // The unsorted text has a full-width colon and the sorted one an ASCII colon; the two are
  // compared byte for byte.
  EXPECT_EQ(list_.SortText(), SJ(u8"ソート状態：無し(読み込み順)"));
  EXPECT_EQ(list_.CursorText(2), SJ(u8"カーソル位置 2 頭目"));
  list_.SortItem = 12;
  list_.SortAscending = false;
  EXPECT_EQ(list_.SortText(), SJ(u8"ソート状態:本賞金順(降順)"));
  c = SumaControlStates(list_, false, false);
  EXPECT_TRUE(c.listMenus);
  EXPECT_FALSE(c.searchSteps);
  EXPECT_TRUE(c.markItems);
  EXPECT_FALSE(c.loadItems);
  EXPECT_EQ(SumaCaption(0, ""), SJ(u8"馬データ検索 [登録馬 対象]"));
  EXPECT_EQ(SumaCaption(1, ""), SJ(u8"馬データ検索 [登録馬+未登録馬 対象]"));
}

TEST_F(SumaListTest, UserLayoutsShowTheirOnItemsOnly) {
  // A layout is read in units of three: '1' for on or '0' for off, then a two-character item code.
  // "1001A4102" splits into 100, 1A4 and 102, which gives items 0 and 2.
  const struct {
    const char* layout;
    std::vector<int> items;
  } cases[] = {
      {"1001A4102", {0, 2}},  // "A4" is item 104: dropped
      {"001002", {}},
      {"101176105", {1, 76, 5}},  // 76 becomes a boundary later
      {"10", {}},             // a unit cut short
  };
  for (const auto& c : cases) EXPECT_EQ(SumaLayoutItems(c.layout), c.items) << c.layout;

  std::array<std::string, 8> layouts;
  // The units are 1, 76, 5, 76. Code 76 makes no column of its own but sets the separator flag of
  // the column after it, item 5 here. The last 76 has no column after it.
  layouts[0] = "101176105176";  // a boundary at the end adds nothing
  const std::vector<SumaColumn> columns = BuildSumaTabItems(kSumaFirstUserTab, layouts);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_FALSE(columns[0].separator);
  EXPECT_TRUE(columns[1].separator);
}

TEST_F(SumaListTest, BuiltInAndDefaultTabs) {
  std::array<std::string, 8> layouts;
  for (int n = 0; n < 8; ++n) layouts[static_cast<size_t>(n)] = SumaDefaultUserLayout(n);
  EXPECT_EQ(Items(BuildSumaTabItems(16, layouts)), (std::vector<int>{0, 34, 63, 64, 6, 52, 51, 46, 47, 48, 49, 50}));
  const std::vector<SumaColumn> seiseki = BuildSumaTabItems(2, layouts);
  EXPECT_EQ(seiseki.size(), 21u);  // 25 codes, four of them boundaries
  EXPECT_EQ(seiseki[6].item, 11);
  EXPECT_TRUE(seiseki[6].separator);
  EXPECT_EQ(SumaUserTabTitle(0, ""), SJ(u8"★１"));
  // A title that already has its star is left alone; one without gets a star in front, and the
  // long one is cut to 22 bytes, star included.
  EXPECT_EQ(SumaUserTabTitle(7, SJ(u8"★血統")), SJ(u8"★血統"));
  EXPECT_EQ(SumaUserTabTitle(2, SJ(u8"とても長い長いタブの題名です")), SJ(u8"★とても長い長いタブの"));
}

TEST_F(SumaListTest, ColumnWidthsAndFixedColumns) {
  // A default width is the characters times 8, plus 2 and 4: item 1 has 19 characters and comes to
  // 158. Item 0 has six or two characters, depending on the last argument.
  EXPECT_EQ(SumaColumnWidth(0, 1, 8, 2, 2000, false), 8 * 19 + 2 + 4);
  EXPECT_EQ(SumaColumnWidth(0, 0, 8, 2, 2000, true), 8 * 6 + 2 + 4);
  EXPECT_EQ(SumaColumnWidth(0, 0, 8, 2, 2000, false), 8 * 2 + 2 + 4);
  // An entry is the key of tab and item followed by six digits. It replaces the computed width but
  // is still held to the maximum, so 123 becomes 100 in the call with that limit.
  Vlm().ColWidthList.items.push_back(SumaWidthKey(3, 5) + "000123");
  Vlm().ColWidthList.items.push_back(SumaWidthKey(3, 11) + "000123");  // not adjustable: ignored
  EXPECT_EQ(SumaColumnWidth(3, 5, 8, 2, 2000, false), 123);
  EXPECT_EQ(SumaColumnWidth(3, 5, 8, 2, 100, false), 100);
  EXPECT_EQ(SumaColumnWidth(3, 11, 8, 2, 2000, false), 8 * 8 + 2 + 4);

  bool keep = true;
  const std::vector<SumaColumn> basic = BuildSumaTabItems(0, {});
  EXPECT_EQ(SumaFixedColumns(basic, true, &keep), 2);  // item 1 in column 1
  EXPECT_EQ(SumaFixedColumns(basic, false, &keep), 1);
  // A tab with a single column fixes nothing and turns keep off, whereas two columns without item
  // 1 still fix the first.
  EXPECT_EQ(SumaFixedColumns({{5, false}}, true, &keep), 0);
  EXPECT_FALSE(keep);
  EXPECT_EQ(SumaFixedColumns({{5, false}, {6, false}}, true, &keep), 1);
}

TEST_F(SumaListTest, InitialTabAboveTheLastIsResetInTheSettingsFile) {
  // The initial tab is the two digits "17" near the end of the flag. The 14 characters are filled
  // up to 18 from the default.
  test::WriteAll(SjisToPath(Vlm().IniFilePath()), "[UMA_DATABASE]\r\nWindowFlag=11001100000170\r\n");
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(SumaSettings().WindowFlag.str(), "110011000001700000");  // completed from the default
  EXPECT_EQ(TakeSumaInitialTab(), 0);
  ASSERT_TRUE(Vlm().SaveIniFile());
  // Spoils the value in memory, so the "00" read after the next load can only have come from the
  // saved file.
  SumaSettings().WindowFlag.text() = "x";
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(SumaSettings().WindowFlag.Slice(suma_flag::kInitialTab, 2), "00");

  // 16 is the highest tab accepted, one below the value that was reset above.
  test::WriteAll(SjisToPath(Vlm().IniFilePath()), "[UMA_DATABASE]\r\nWindowFlag=11001100000160\r\n");
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(TakeSumaInitialTab(), 16);
}

}  // namespace
}  // namespace zelq
