// The check-horse page of the race-day menu: its entries, counts, sort,
// actions and the check-list notice.
#include <gtest/gtest.h>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

class DayCheckHorsesTest : public test::VlmTest {
 protected:
  DayCheckHorsesTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    test::StoreCardDay();
    for (int serial : {1, 4, 7, 800}) test::StoreDayHorse(serial, SJ(u8"チェックウマ") + std::to_string(serial));
  }
  // Every runner of the card day is a horse of its own: race i's runner n is
  // serial 3i + n + 1 (東京 1-12 then 京都 1-12).
  static std::string Key(int serial) { return "211" + std::to_string(100000 + serial).substr(1); }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  test::FakeDdenView view_;
};

TEST_F(DayCheckHorsesTest, EntriesAreRaceTimesHundredPlusPositionAndFollowTheNotice) {
  test::StoreSecondRun("08", 2, 3, 1);  // horse 1 also runs in 京都 2R as number 3
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  EXPECT_TRUE(d.Day.CheckHorseRows.empty());
  const int kyoto2 = d.Day.FindRaceByNo(8, 2);
  ASSERT_GE(kyoto2, 12);

  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<int> rows;
    int tokyo1, tokyo2, kyoto2;
  } steps[] = {
      {"adding a horse that runs twice gives two rows",
       [] { CheckHorses().AddCheckHorse(Key(1), 3); }, {0, kyoto2 * 100 + 2}, 1, 0, 1},
      {"a second horse is sorted in", [] { CheckHorses().AddCheckHorse(Key(4), 0); },
       {0, 100, kyoto2 * 100 + 2}, 1, 1, 1},
      {"a type change of a listed horse changes no row",
       [] { CheckHorses().AddCheckHorse(Key(4), 5); }, {0, 100, kyoto2 * 100 + 2}, 1, 1, 1},
      {"removing it takes both of its rows", [] { CheckHorses().DeleteCheckHorse(Key(1)); },
       {100}, 0, 1, 0},
      {"a horse not running changes nothing", [] { CheckHorses().AddCheckHorse(Key(800), 0); },
       {100}, 0, 1, 0},
  };
  for (const Step& s : steps) {
    const int repaints = view_.repaints;
    s.change();
    EXPECT_EQ(d.Day.CheckHorseRows, s.rows) << s.what;
    EXPECT_EQ(d.Day.CheckHorseCount, static_cast<int>(s.rows.size())) << s.what;
    EXPECT_EQ(d.Day.RaceRows[0].CheckHorseCountOfRace, s.tokyo1) << s.what;
    EXPECT_EQ(d.Day.RaceRows[1].CheckHorseCountOfRace, s.tokyo2) << s.what;
    EXPECT_EQ(d.Day.RaceRows[static_cast<size_t>(kyoto2)].CheckHorseCountOfRace, s.kyoto2) << s.what;
    EXPECT_GT(view_.repaints, repaints) << s.what;
  }
  EXPECT_NE(d.StatusBarText().find(SJ(u8"チェック馬 1頭")), std::string::npos);

  // A list changed without a notice of its own is read again on the full notice.
  UmaIndexEntry horse;
  horse.UXCode = Key(7);
  ASSERT_TRUE(CheckHorses().AddCheckHorseRecord(horse, 0));
  EXPECT_EQ(d.Day.CheckHorseRows, (std::vector<int>{100}));
  BroadcastFormMessage(kRefreshCheckUma, kCheckUmaListSwitched);
  EXPECT_EQ(d.Day.CheckHorseRows, (std::vector<int>{100, 200}));
  EXPECT_EQ(d.Day.CheckHorseCount, 2);
}

TEST_F(DayCheckHorsesTest, HeaderClicksSortAndTheSameColumnReverses) {
  for (int serial : {1, 4, 7}) CheckHorses().AddCheckHorse(Key(serial), 0);
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  ASSERT_EQ(d.Day.CheckHorseRows, (std::vector<int>{0, 100, 200}));
  auto shown = [&] {
    std::vector<int> out;
    for (int row = 1; row <= 3; ++row) out.push_back(d.Day.CheckHorseRows[d.CheckHorseRowIndex(row)]);
    return out;
  };
  struct Click {
    int column;
    bool ascending;
    std::vector<int> rows;
  } clicks[] = {
      {0, false, {200, 100, 0}},   // the current column again reverses
      {0, true, {0, 100, 200}},
      {3, true, {0, 200, 100}},    // turf (1R, 3R) before dirt (2R)
      {3, false, {100, 200, 0}},
      {1, true, {0, 100, 200}},    // another column sorts ascending
  };
  for (const Click& c : clicks) {
    d.CheckHorseListSort(c.column);
    EXPECT_EQ(d.SortKinds[0], c.column);
    EXPECT_EQ(d.CheckSortAscending, c.ascending) << c.column;
    EXPECT_EQ(shown(), c.rows) << c.column;
  }
  EXPECT_EQ(d.CheckHorseRowIndex(0), -1);
  EXPECT_EQ(d.CheckHorseRowIndex(4), -1);
  // The header of the sort column black on #00FF00, the others white on #008040.
  EXPECT_EQ(d.CheckHorseCell(0, 1).brush, 0x00FF00u);
  EXPECT_EQ(d.CheckHorseCell(0, 1).textColor, 0x000000u);
  EXPECT_EQ(d.CheckHorseCell(0, 2).brush, 0x408000u);
  EXPECT_EQ(d.CheckHorseCell(0, 2).text, SJ(u8"レース名"));
}

TEST_F(DayCheckHorsesTest, CellsAndCursorActions) {
  CheckHorses().AddCheckHorse(Key(4), 2);
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  ASSERT_EQ(d.Day.CheckHorseRows, (std::vector<int>{100}));
  EXPECT_EQ(d.CheckHorseCell(1, 0).text, SJ(u8"東"));
  EXPECT_EQ(d.CheckHorseCell(1, 1).text, " 2");
  EXPECT_EQ(d.CheckHorseCell(1, 3).text, SJ(u8"ダ16"));
  EXPECT_EQ(d.CheckHorseCell(1, 4).text, " 1");
  EXPECT_TRUE(d.CheckHorseCell(1, 6).typeBadge);
  EXPECT_EQ(d.CheckHorseCell(1, 6).text, CheckHorseList::CheckHorseTypeName(2));

  // Actions on the cursor row: the jockey is not in the master, so nothing
  // opens; the horse data says its screen is not built; removal takes the row.
  d.CheckCursorRow = 1;
  d.DoCursorHorseAction(2, 0);
  EXPECT_TRUE(messages().empty());
  d.DoCursorHorseAction(0, 0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find(SJ(u8"馬データ")), std::string::npos);
  d.DoCursorHorseAction(4, 9);
  EXPECT_EQ(CheckHorses().CheckHorseType(Key(4)), 9);
  d.DoCursorHorseAction(5, 0);
  EXPECT_EQ(CheckHorses().FindCheckHorse(Key(4)), -1);
  EXPECT_TRUE(d.Day.CheckHorseRows.empty());
  EXPECT_EQ(d.Day.RaceRows[1].CheckHorseCountOfRace, 0);
  // No row at the cursor: nothing happens.
  d.DoCursorHorseAction(0, 0);
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(DayCheckHorsesTest, HorseSearchGetsTheKeysInDisplayOrder) {
  std::string sent;
  ASSERT_TRUE(Vlm().Screens().Set<SendToSumaReq>([&](const SendToSumaReq& r, const OpenContext& c) {
    sent = r.keys;
    EXPECT_EQ(c.parent, Vlm().GeneralRoot);
    return true;
  }));
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  d.mmSumaCheckUmaClick();  // an empty list sends nothing
  EXPECT_TRUE(sent.empty());
  for (int serial : {1, 4}) CheckHorses().AddCheckHorse(Key(serial), 0);
  d.CheckHorseListSort(d.SortKinds[0]);  // descending
  d.mmSumaCheckUmaClick();
  EXPECT_EQ(sent, Key(4) + Key(1));
}

}  // namespace
}  // namespace zelq
