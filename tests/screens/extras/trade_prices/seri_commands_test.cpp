// The trade-price list's commands: the pop-up's captions and items, the
// double click by column, the cell text other code reads, the keys handed
// to the horse data search and the age of a generation load.
#include "screens/extras/trade_prices/seri_commands.h"

#include <gtest/gtest.h>

#include "../../../store/breeding_fixtures.h"
#include "devtools/jv_record_builder.h"
#include "foundation/progress.h"
#include "seri_fixture.h"
#include "support/sjis_text.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

using test::S;

// Presses the stop button at the n-th turn of the message loop.
class StopAtTurn final : public ProgressSink {
 public:
  explicit StopAtTurn(int n) : n_(n) {}
  void ShowBar(int, int) override {}
  void SetPosition(int) override {}
  void HideBar() override {}
  void SetStatusText(std::string_view) override {}
  void SetStoppable(bool) override {}
  void KeepAlive() override {
    // The counter passes zero just once: with n = 3 the first two turns do nothing, the third asks
    // for the stop, and later turns go negative without asking again.
    if (--n_ == 0) Shared().StopRequested = true;
  }
  void SetDateText(std::string_view) override {}

 private:
  int n_;
};

class SeriCommandsTest : public test::SeriFixture {
 protected:
  // Leaves two grid rows that the tests address by number. Row 1 is 22100001 at 30,000,000 yen,
  // with a horse record and a name; row 2 is 22100002 at 1,000,000 yen, without a record. The
  // sales of 2022 and 2023 add no rows to the 2024 list but count as earlier trades of the second
  // horse.
  void SetUp() override {
    test::SeriHorse a;
    a.key = "22100001";
    a.name = S("ゼルクホース");
    AddHorse(a);
    test::Trade t;
    t.key = "22100001";
    t.birthYear = 2022;
    t.price = 30000000;
    Add(t);
    // Traded three times.
    for (const char* day : {"20220710", "20230710", "20240708"}) {
      test::Trade x;
      x.key = "22100002";
      x.birthYear = 2022;
      x.firstDay = day;
      x.lastDay = day;
      x.price = 1000000;
      Add(x);
    }
    list.SortColumn = 0;
    list.LoadSaleYear(2024, {}, 2024);
    list.Tab = 4;  // "全て"
    list.SelectTabColumns();
    // Sorting by price puts the highest first and fixes the row numbers used below. It also leaves
    // 5 as the sort column, which the name search test checks after reloading.
    list.SortByColumn(5);
  }
  // An id that the tab lacks gives the size of Columns, one past the last column, so ask only for
  // ids shown in this tab.
  int ColumnOf(int id) {
    const auto at = std::find(list.Columns.begin(), list.Columns.end(), id);
    return static_cast<int>(at - list.Columns.begin());
  }
  SeriList list;
};

TEST_F(SeriCommandsTest, ThePopupOfARow) {
  const SeriPopup p = SeriPopupOf(list, ColumnOf(6), 1);
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(p.umaData, S("ゼルクホース の馬データ"));
  EXPECT_TRUE(p.umaDataVisible);
  EXPECT_EQ(p.entryCheck, S("ゼルクホース をチェック馬に登録する"));
  EXPECT_FALSE(p.deleteCheckVisible);
  EXPECT_FALSE(p.trainerVisible);  // trainer code 0
  EXPECT_TRUE(p.copyVisible);
  EXPECT_EQ(p.copyText, S("ゼルクホース"));
  // An empty cell hides the copy item.
  EXPECT_FALSE(SeriPopupOf(list, ColumnOf(24), 1).copyVisible);
  // A breeder "A&B" doubles its ampersand.
  list.Rows[static_cast<size_t>(list.RowToIndex(1))].BreederName = "A&B";
  // In a menu caption a single ampersand marks the next letter as the shortcut key; two of them
  // show one.
  EXPECT_EQ(SeriPopupOf(list, ColumnOf(6), 1).breeder, S("A&&B の生産者データ"));
  ASSERT_TRUE(CheckHorses().AddCheckHorse("22100001", 3));
  const SeriPopup checked = SeriPopupOf(list, ColumnOf(6), 1);
  EXPECT_TRUE(checked.deleteCheckVisible);
  EXPECT_EQ(checked.entryCheck, S("ゼルクホース のチェック馬Typeを変更する"));
}

TEST_F(SeriCommandsTest, DoubleClicksByColumn) {
  RecordingMessenger& said = env_.messenger();
  const size_t before = said.texts().size();
  // These columns have no action on a double click: the result is false and, as the count below
  // confirms, no message appears.
  for (int id : {0, 1, 2, 3, 4, 26}) EXPECT_FALSE(SeriDoubleClick(list, ColumnOf(id), 1, {})) << id;
  EXPECT_EQ(said.texts().size(), before);
  EXPECT_FALSE(SeriDoubleClick(list, ColumnOf(23), 1, {}));
  ASSERT_EQ(said.texts().size(), before + 1);
  EXPECT_EQ(said.texts().back(), S("チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n"
                                   "設定日を指定した場合は、まずチェック馬に登録して下さい"));
  // The horse traded three times lists its trades, newest first.
  EXPECT_FALSE(SeriDoubleClick(list, ColumnOf(32), 2, {}));
  const std::string trades = said.texts().back();
  // The blanks that pad one-digit months and days are replaced by underscores, so "2024. 7. 8"
  // reads "2024._7._8" and no point is followed by a space.
  EXPECT_EQ(trades.find(". "), std::string::npos) << trades;
  EXPECT_NE(trades.find("2024._7._8"), std::string::npos) << trades;
  EXPECT_LT(trades.find("2024._7._8"), trades.find("2022._7.10"));
  // Two line breaks separate three trades, with none after the last.
  EXPECT_EQ(std::count(trades.begin(), trades.end(), '\n'), 2);
}

TEST_F(SeriCommandsTest, KeysAndAges) {
  // The keys are joined without a separator, eight characters each, in the order the grid shows.
  // Setting Reverse alone turns them round, with no new sort.
  EXPECT_EQ(SeriShownKeys(list), "2210000122100002");
  list.Reverse = true;
  EXPECT_EQ(SeriShownKeys(list), "2210000222100001");
  EXPECT_EQ(SeriLoadAge("3"), 3);
  EXPECT_EQ(SeriLoadAge("x"), 0);
  EXPECT_EQ(SeriEditText(list, ColumnOf(2), 1, {}), S("セレクトセール"));
  EXPECT_EQ(SeriEditText(list, ColumnOf(2), 1, S("コメント")), "");
  EXPECT_TRUE(SeriDragColumn(6));
  EXPECT_FALSE(SeriDragColumn(5));
}

TEST_F(SeriCommandsTest, TheNameSearchNamesAnOffspringFromItsNameMeaning) {
  // The foal has a foal record and a name-meaning record but no horse record, so the search can
  // take its name only from the latter. That record's number is the key with "20" in front.
  test::SkFoal foal;
  foal.key = "22100005";
  ASSERT_TRUE(vlm().EntJvSK(test::SkRecord(foal)));
  devtools::JvRecordBuilder hy("HY");
  hy.Header('1', "20240601")
      .Set("KettoNum", "2022100005")
      .Set("Bamei", S("ナマエノイミ"))
      .Set("Origin", S("名前の意味"));
  ASSERT_TRUE(vlm().EntJvHY(hy.Take()));
  test::Trade t;
  t.key = "22100005";
  t.birthYear = 2022;
  t.price = 500000;
  Add(t);
  list.LoadSaleYear(2024, {}, 2024);
  ASSERT_EQ(list.SortColumn, 5);
  EXPECT_EQ(SeriScanSankuNames(list), 1);
  // The search drops the sort mark, so the list no longer claims to be in price order.
  EXPECT_EQ(list.SortColumn, -1);
  // This is an index into Rows, not a grid row, and it is what HorseDisplayName takes.
  const int row = static_cast<int>(
      std::find_if(list.Rows.begin(), list.Rows.end(),
                   [](const TSeriData& r) { return r.Uma.UXCode.str() == "22100005"; }) -
      list.Rows.begin());
  EXPECT_EQ(list.Rows[static_cast<size_t>(row)].Status, kSeriNamed);
  EXPECT_EQ(list.HorseDisplayName(row), S("ナマエノイミ"));
}

TEST_F(SeriCommandsTest, AStoppedNameSearchKeepsTheNamesFound) {
  for (const char* key : {"22100005", "22100006"}) {
    test::SkFoal foal;
    foal.key = key;
    ASSERT_TRUE(vlm().EntJvSK(test::SkRecord(foal)));
    devtools::JvRecordBuilder hy("HY");
    hy.Header('1', "20240601")
        .Set("KettoNum", std::string("20") + key)
        .Set("Bamei", S("ナマエノイミ"))
        .Set("Origin", S("名前の意味"));
    ASSERT_TRUE(vlm().EntJvHY(hy.Take()));
    test::Trade t;
    t.key = key;
    t.birthYear = 2022;
    t.price = 500000;
    Add(t);
  }
  list.LoadSaleYear(2024, {}, 2024);
  // Shown by price: the two registered horses, then the two foals.
  ASSERT_EQ(list.ShownCount(), 4);
  // Rows 1 and 2 cost more than the foals' 500,000 yen and use up two turns, so the third turn
  // falls on row 3. That row is still completed before the search ends.
  StopAtTurn stop(3);
  ProgressSink& sink = vlm().progress();
  vlm().set_progress(stop);
  // The stop comes with the first foal: it is named, the second is not.
  EXPECT_EQ(SeriScanSankuNames(list), 1);
  vlm().set_progress(sink);
  // Both foals have the same price, so the test does not assume which key comes first. The keys
  // only label a failure.
  const std::string first = list.Rows[static_cast<size_t>(list.RowToIndex(3))].Uma.UXCode.str();
  const std::string second = list.Rows[static_cast<size_t>(list.RowToIndex(4))].Uma.UXCode.str();
  EXPECT_EQ(list.Rows[static_cast<size_t>(list.RowToIndex(3))].Status, kSeriNamed) << first;
  EXPECT_NE(list.Rows[static_cast<size_t>(list.RowToIndex(4))].Status, kSeriNamed) << second;
}

}  // namespace
}  // namespace zelq
