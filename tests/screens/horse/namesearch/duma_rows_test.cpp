// The rows of the horse-name search: list input, completion, sort keys and
// sorting, deletions and the status texts. Today is 2024-06-01.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "duma_records.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/horse/namesearch/duma_cells.h"
#include "screens/horse/namesearch/duma_search.h"
#include "support/stop_at_keep_alive.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

using test::DumaHorse;

// Four horses that differ in the fields the tests sort, delete and show by. The trainer is stored
// and the tables reloaded before the horses, so that the code 1234 of the first horse can be
// resolved to a name. The last horse keeps the defaults: unraced, without prize money, sire or
// owner.
class DumaRowsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Vlm().EntJvCH(test::DumaTrainerRecord()));
    Vlm().ReloadStoredKCTables();
    ASSERT_TRUE(test::StoreDumaHorses({
        {.key = "22100001", .name = u8"ゼルクスター", .trainer = 1234, .sire = 11000001, .dam = 12000001,
         .owner = 300001, .breeder = 400001, .earned = 1600, .main = 4500, .placings = {3, 2, 1, 2, 2, 2}},
        {.key = "21100002", .name = u8"ゼルクムーン", .sex = 2, .stabled = '0', .earned = 900, .main = 1200,
         .placings = {1, 0, 0, 1}},
        {.key = "20100003", .name = u8"アイ", .deregistered = '1', .stabled = '0', .earned = 3000, .main = 100,
         .placings = {0, 1}},
        {.key = "21100004", .name = u8"ミラクルスター"},
    }));
  }
  // Lists the four horses in key order 1, 2, 3, 4.
  void ListAll() {
    for (const char* key : {"22100001", "21100002", "20100003", "21100004"}) {
      UmaIndexEntry e;
      InitUmaIndexEntry(e, key, 0);
      // The entry starts with just its key, and the lookup must find the horse before the entry is
      // listed. A failed ASSERT leaves only this helper, not the test that called it.
      ASSERT_GE(Vlm().FindHorseByPedigreeNo(e), 0) << key;
      ASSERT_TRUE(s_.AddUmaEntry(e));
    }
  }
  // Goes through RowAt, whose rows count from 1, and so gives the keys in the order displayed.
  std::vector<std::string> Shown() {
    std::vector<std::string> keys;
    for (int r = 1; r <= s_.count(); ++r) keys.push_back(s_.RowAt(r)->entry.UXCode.str());
    return keys;
  }
  // Reads Rows directly into a set, for checks where the order does not matter.
  std::set<std::string> Listed() {
    std::set<std::string> keys;
    for (const DumaRow& r : s_.Rows) keys.insert(r.entry.UXCode.str());
    return keys;
  }
  DumaSearch s_;
};

TEST_F(DumaRowsTest, ListLinesGiveKeysRecordsAndNames) {
  // Only the key of this record matters to the list: its sex 3 differs from the stored horse,
  // which is found by 20100003.
  const std::string record = test::DumaUmRecord({.key = "20100003", .sex = 3});
  s_.ReadListLines({
      ";22100001",                                 // a comment
      "UX1",                                       // too short
      "  UX22100001,memo",                         // a key with its prefix
      "2021100002",                                // a pedigree number
      record.substr(0, record.size() - 2),         // a horse record of a gelding
      SJ(u8"　今日はバンザイ、ミラクルスターとゼルクスター"),  // the first registered name
      "22100001",                                  // listed already
  });
  // Seven lines give four rows: the comment and the short line give nothing, and the last line
  // repeats the first horse. The rows stand in the order of the lines.
  EXPECT_EQ(s_.count(), 4);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"22100001", "21100002", "20100003", "21100004"}));
  // "追加読込" keeps the rows; otherwise a read starts afresh.
  s_.AddData = true;
  s_.ReadListLines({SJ(u8"ゼルクスター")});
  EXPECT_EQ(s_.count(), 4);
  s_.AddData = false;
  // The name is found although another character follows it, and with AddData off the four earlier
  // rows are gone.
  s_.ReadListLines({SJ(u8"ゼルクムーン号")});
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21100002"}));
}

// A long pasted list shows the stop button; a stop ends the read with the
// horses found so far and says so.
TEST_F(DumaRowsTest, AStoppedListReadKeepsWhatItFound) {
  // The other 99999 lines hold a name that is not registered, so they add no row and just keep the
  // read busy until the stop arrives.
  std::vector<std::string> lines(100000, SJ(u8"１着　ゼルクヌクヌク　東京"));
  lines[0] = SJ(u8"ゼルクスター");
  test::StopAtKeepAlive stop;
  Vlm().set_progress(stop);
  s_.ReadListLines(lines);
  // The sink is a local of this test, so the fixture's own one goes back before the local ends.
  Vlm().set_progress(env_.progress());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"22100001"}));
  EXPECT_FALSE(s_.Busy());
  // The request is cleared once it has been obeyed; left set, it would reach into the next job.
  EXPECT_FALSE(Vlm().StopRequested);
  EXPECT_EQ(env_.messenger().texts(), (std::vector<std::string>{SJ(u8"検索を中断します")}));
}

TEST_F(DumaRowsTest, ListFilesAndTheClipboard) {
  EXPECT_FALSE(s_.ReadListFile(""));
  const std::string missing = Vlm().UmDataDir + "none.txt";
  ListAll();
  // A file that cannot be opened leaves the present list alone, hence the four rows listed just
  // before.
  EXPECT_FALSE(s_.ReadListFile(missing));
  EXPECT_EQ(s_.count(), 4);
  EXPECT_EQ(env_.messenger().texts(), (std::vector<std::string>{SJ(u8"ファイル名を指定してください"),
                                                                SJ(u8"ファイル[ ") + missing + SJ(u8" ]が開けません")}));
  const std::string file = Vlm().UmDataDir + "list.txt";
  // The second line starts with digits but names no stored horse, so one row comes out.
  ASSERT_TRUE(SaveTextFile(file, "UX21100004\r\n0000garbage"));
  EXPECT_TRUE(s_.ReadListFile(file));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21100004"}));
  EXPECT_EQ(s_.Caption, SJ(u8"馬名リスト検索[") + file + "]");

  s_.MatchMode = kDumaMatchExact;
  // The way the clipboard is taken depends on its content. One line in hiragana with blanks around
  // it does nothing, one katakana name starts a name search, and two lines of keys are read as a
  // list.
  EXPECT_EQ(s_.ClipboardInput({SJ(u8" ぜるくむーん ")}), DumaClipboardEnd::kNothing);
  EXPECT_EQ(s_.ClipboardInput({SJ(u8"ゼルクムーン")}), DumaClipboardEnd::kNameSearch);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21100002"}));
  EXPECT_EQ(s_.ClipboardInput({"22100001", "20100003"}), DumaClipboardEnd::kListRead);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"22100001", "20100003"}));
  EXPECT_EQ(s_.Caption, SJ(u8"馬名リスト検索[クリップボード]"));
}

TEST_F(DumaRowsTest, CompletionReadsTheNamesOnce) {
  ListAll();
  DumaRow& r = s_.Rows[0];
  EXPECT_EQ(r.fill, kDumaFillNone);
  s_.CompleteRow(r);
  EXPECT_EQ(r.fill, kDumaFillDone);
  EXPECT_EQ(r.sireName, SJ(u8"チチウマ"));
  EXPECT_EQ(r.damName, SJ(u8"ハハウマ"));
  EXPECT_EQ(r.ownerName, SJ(u8"ゼルク商事"));
  EXPECT_EQ(r.breederName, SJ(u8"日高牧場"));
  EXPECT_EQ(r.nameRest, "");
  // A marker in place of the real name: had the second call read the names again, it would have
  // been overwritten. The fill state is what holds the second read back.
  r.sireName = "x";
  s_.CompleteRow(r);
  EXPECT_EQ(r.sireName, "x");
}

TEST_F(DumaRowsTest, SortKeysOfEveryColumn) {
  ListAll();
  // The name padded to 9 full-width characters ends every key here, so rows that are equal in the
  // column fall back to name order.
  const std::string n = SJ(u8"ゼルクスター　　　");
  const std::string ff = "\xFF";
  // Keys are compared as text, so numbers have leading zeros. For the first horse, column 5 is 03,
  // 02, 01 and 006 (2 + 2 + 2 for the last three placings), then the main prize 00004500. Column 6
  // is 00001600 and 012, the 12 starts in all; column 7 puts the main prize ahead of these two.
  const std::vector<std::string> expected = {
      n,
      "999" + n,
      "0021" + n,
      "00" + n,
      SJ(u8"ｻﾄｳ   ﾀﾛ") + n,
      "030201006" + std::string("00004500") + n,
      "00001600012" + n,
      "0000450000001600012" + n,
      "02" + SJ(u8"チチウマ") + ff + n,
      // The check lists' types first while "ソート時にTypeを反映させる" is on.
      "999" + SJ(u8"チチウマ") + ff + n,
      SJ(u8"ハハウマチチウマ") + ff + n,
      "999" + SJ(u8"ゼルク商事チチウマ") + ff + n,
      "999" + SJ(u8"日高牧場チチウマ") + ff + n,
      "0405" + n,
      "2022100001" + ff + n,
  };
  for (int column = 0; column < kDumaColumns; ++column) {
    EXPECT_EQ(DumaSortKey(s_, s_.Rows[0], column), expected[static_cast<size_t>(column)]) << column;
  }
  // With the options off, the three-character type 999 leaves the front of the key and the rest
  // stays as it was, hence substr(3).
  CheckSires().set_sort_option(false);
  CheckOwners().set_sort_option(false);
  CheckBreeders().set_sort_option(false);
  for (int column : {9, 11, 12}) {
    EXPECT_EQ(DumaSortKey(s_, s_.Rows[0], column), expected[static_cast<size_t>(column)].substr(3)) << column;
  }
  // Deregistered and out of training.
  EXPECT_EQ(DumaSortKey(s_, s_.Rows[2], 3).substr(0, 2), "11");
}

// The first click on a column sorts it, and a second click on the same column reverses the
// display. Rows itself is not reordered by the second click, which the unchanged first key shows.
TEST_F(DumaRowsTest, SortingFlipsAndStartsHighestFirstForTheMoneyColumns) {
  ListAll();
  s_.SortByColumn(6);  // 収得賞金: 1600, 900, 3000, 0
  EXPECT_FALSE(s_.Ascending);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"20100003", "22100001", "21100002", "21100004"}));
  EXPECT_EQ(s_.StatusSortText(), SJ(u8" ソート状態:収得賞金順(降順)"));
  const std::vector<DumaRow>& rows = s_.Rows;
  const std::string first = rows[0].entry.UXCode.str();
  s_.SortByColumn(6);  // only the direction flips
  EXPECT_TRUE(s_.Ascending);
  EXPECT_EQ(s_.Rows[0].entry.UXCode.str(), first);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21100004", "21100002", "22100001", "20100003"}));
  // A column below 0 is taken as column 0, the name, which starts ascending unlike the money
  // columns.
  s_.SortByColumn(-3);  // 馬名
  EXPECT_EQ(s_.SortColumn, 0);
  EXPECT_TRUE(s_.Ascending);
  EXPECT_EQ(Shown().front(), "20100003");  // "アイ"
  for (int column : {5, 7}) {
    s_.SortByColumn(column);
    EXPECT_FALSE(s_.Ascending) << column;
  }
  EXPECT_EQ(s_.StatusCountText(), SJ(u8"　該当馬 4頭"));
}

TEST_F(DumaRowsTest, AStoppedSortKeepsTheOrderUnsorted) {
  ListAll();
  test::StopAtKeepAlive stop;
  Vlm().set_progress(stop);
  s_.SortByColumn(6);
  Vlm().set_progress(env_.progress());
  // -1 stands for no sort. The rows show in the order they were listed, and the status text says
  // the same.
  EXPECT_EQ(s_.SortColumn, -1);
  EXPECT_FALSE(s_.Busy());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"22100001", "21100002", "20100003", "21100004"}));
  EXPECT_EQ(s_.StatusSortText(), SJ(u8" ソート状態:無し(読み込み順)"));
  // One row: nothing happens.
  DumaSearch one;
  one.AddUmaEntry(s_.Rows[0].entry);
  // A single row returns before any sort state is set, so SortColumn stays at -1.
  one.SortByColumn(6);
  EXPECT_EQ(one.SortColumn, -1);
}

// The prize limit looks at the earned sum, not the main prize: at 1000 the horse with 900 earned
// and 1200 main goes, while 3000 earned and 100 main stays. An amount of 0 or one that is not a
// number deletes nothing.
TEST_F(DumaRowsTest, DeletionsByCondition) {
  const struct {
    int kind;
    const char* amount;
    std::set<std::string> left;
  } cases[] = {
      {kDumaDeleteDeregistered, "", {"22100001", "21100002", "21100004"}},
      {kDumaDeleteUnraced, "", {"22100001", "21100002", "20100003"}},
      {kDumaDeleteRaced, "", {"21100004"}},
      {kDumaDeleteBelowPrize, "1000", {"22100001", "20100003"}},
      {kDumaDeleteBelowPrize, "0", {"22100001", "21100002", "20100003", "21100004"}},
      {kDumaDeleteBelowPrize, "abc", {"22100001", "21100002", "20100003", "21100004"}},
      {kDumaDeleteNotStabled, "", {"22100001", "21100004"}},
  };
  for (const auto& c : cases) {
    // Each case needs the full list again, since the one before it removed rows.
    s_.ClearResult();
    ListAll();
    s_.DeleteByCondition(c.kind, c.amount);
    EXPECT_EQ(Listed(), c.left) << c.kind << " " << c.amount;
  }
  // The keys of deleted rows are free again.
  EXPECT_FALSE(s_.HasUma("21100002"));
  // The last case removed 21100002 and kept 22100001, so the key lookup must follow the rows.
  EXPECT_TRUE(s_.HasUma("22100001"));
}

TEST_F(DumaRowsTest, RowDeletionsFollowTheDisplay) {
  ListAll();
  s_.SortByColumn(6);  // shown 20100003, 22100001, 21100002, 21100004
  // Row numbers count from 1 in the sorted display, and both ends are included: up to 2 takes rows
  // 1 and 2, from 1 takes the whole rest. The return value is the number of rows removed.
  EXPECT_EQ(s_.DeleteUpTo(2), 2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21100002", "21100004"}));
  EXPECT_EQ(s_.DeleteRow(2), 1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"21100002"}));
  EXPECT_EQ(s_.DeleteFrom(1), 1);
  EXPECT_EQ(s_.count(), 0);
  // On an empty list a deletion removes 0 rows, and a row number has no index, which is -1.
  EXPECT_EQ(s_.DeleteRow(1), 0);
  EXPECT_EQ(s_.RowToIndex(1), -1);
}

TEST_F(DumaRowsTest, CellsOfTheColumns) {
  ListAll();
  // Colours are written blue, green, red from the high byte down, so 0x000080 is a dark red.
  constexpr Color kBg = 0xF0F0F0, kMaroon = 0x000080, kGreen = 0x008000;
  // The placings 3, 2, 1, 2, 2, 2 show as 3-2-1-6, with the last three added together. A prize of
  // 0 leaves its cell empty instead of showing a zero.
  const struct {
    int row, column;
    const char8_t* text;
    Color color, background;
  } cases[] = {
      {0, 2, u8"牡 2", 0x000000, kBg},
      {0, 3, u8"在厩", 0x000000, 0xFFFF00},
      {1, 3, u8"不在", 0x000000, 0x80FF80},
      {2, 3, u8"抹消", 0x000000, 0x8080FF},
      {0, 5, u8" 3- 2- 1- 6", 0x000000, kBg},
      {3, 5, u8"  (未出走)", 0x808080, kBg},
      {0, 6, u8"  1600万", 0x0000FF, kBg},
      {1, 6, u8"   900万", 0xFF0000, kBg},
      {3, 6, u8"", 0x000000, kBg},
      {0, 7, u8"  4500万", kMaroon, kBg},
      {3, 7, u8"", 0x000000, kBg},
      {0, 10, u8"ハハウマ", kMaroon, kBg},
      {0, 13, u8" 4月 5日", 0x000000, kBg},
      {0, 14, u8"2022100001", kGreen, kBg},
  };
  for (const auto& c : cases) {
    const DumaCell cell = DumaCellOf(s_, s_.Rows[static_cast<size_t>(c.row)], c.column, kBg, false);
    EXPECT_EQ(cell.text, detail::SjisFromU8(c.text)) << c.row << " " << c.column;
    EXPECT_EQ(cell.color, c.color) << c.row << " " << c.column;
    EXPECT_EQ(cell.background, c.background) << c.row << " " << c.column;
  }
  const DumaCell name = DumaCellOf(s_, s_.Rows[0], 0, kBg, true);
  EXPECT_TRUE(name.text.ends_with(SJ(u8"ゼルクスター")));
  EXPECT_EQ(name.color, kMaroon);
  EXPECT_FALSE(name.narrow);
  EXPECT_TRUE(DumaCellOf(s_, s_.Rows[0], 9, kBg, false).narrow);
  // Four bytes stand ahead of the trainer's name in the drawn cell; DumaCellText below gives the
  // name without them.
  EXPECT_EQ(DumaCellOf(s_, s_.Rows[0], 4, kBg, false).text.substr(4), SJ(u8"佐藤太郎"));
  // The first argument is the title's column and the second the sorted one: the title of the
  // sorted column gets the brighter green.
  EXPECT_EQ(DumaTitleCell(6, 6).background, 0x00FF00u);
  EXPECT_EQ(DumaTitleCell(5, 6).background, kGreen);
  EXPECT_EQ(DumaTitleCell(7, 6).text, SJ(u8"  本賞金"));
  // The texts other commands take.
  EXPECT_EQ(DumaCellText(s_.Rows[0], 0), SJ(u8"ゼルクスター"));
  EXPECT_EQ(DumaCellText(s_.Rows[0], 4), SJ(u8"佐藤太郎"));
  EXPECT_EQ(DumaCellText(s_.Rows[0], 11), SJ(u8"ゼルク商事"));
  // The prize column has no text to hand over, although its drawn cell is not empty.
  EXPECT_EQ(DumaCellText(s_.Rows[0], 6), "");
}

TEST_F(DumaRowsTest, HandOffsNameTheirGroup) {
  ListAll();
  // The keys are joined without a separator, 8 characters each, so four horses give 32.
  EXPECT_EQ(s_.AllKeys(), "22100001211000022010000321100004");
  s_.NameText = SJ(u8"ゼルク");
  EXPECT_EQ(s_.RaceHistoryGroup().title, SJ(u8"ゼルク"));
  EXPECT_EQ(s_.RaceHistoryGroup().kind, 30);
  s_.SearchKind = DumaSearchKind::kTrainer;
  EXPECT_EQ(s_.RaceHistoryGroup().kind, 4);
  s_.SearchKind = DumaSearchKind::kListFile;
  EXPECT_EQ(s_.RaceHistoryGroup().title, SJ(u8"(リストファイル)"));
  s_.SearchKind = DumaSearchKind::kGroup;
  s_.GroupName = SJ(u8"ハハウマ");
  // Indexed by GroupKind, so the order of these numbers must follow that of the group constants,
  // from 0 up to kDumaGroupSiblings.
  const int kinds[] = {0, 7, 9, 1, 2, 8};
  for (int g = 0; g <= kDumaGroupSiblings; ++g) {
    s_.GroupKind = g;
    EXPECT_EQ(s_.RaceHistoryGroup().kind, kinds[g]) << g;
    EXPECT_EQ(s_.RaceHistoryGroup().title, SJ(u8"ハハウマ"));
  }
}

}  // namespace
}  // namespace zelq
