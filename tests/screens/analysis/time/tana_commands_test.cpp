// The time analysis's commands on a row over the fixture meeting: the
// pop-up menu rules, the check-horse captions, what a double click does,
// the comment keys, titles and texts, the course key, the hand-overs to the
// race and horse searches, and the external indexes and mining values.
#include "screens/analysis/time/tana_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/time/tana_class.h"
#include "screens/analysis/time/tana_ext_index.h"
#include "store/race_fixtures.h"
#include "support/tana_meeting_fixture.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/external_index_menu.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

// Expected captions and titles carry the winner's name after StripSpaces has cut it from the
// stored field, with 18 as the limit, so the tests build their texts with the same call instead of
// spelling the names out.
std::string StripSpacesName(const TanaRec& r) { return StripSpaces(r.WinnerName, 18); }

// SetUp follows the order the rows need: the meeting is loaded, the distance chooser is filled
// from it, a distance is selected, and only then does the list sort what is shown. A failed ASSERT
// in SetUp keeps the test body from running on half-built rows.
class TanaCommandsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreTanaMeeting();
    ASSERT_TRUE(rows.LoadMeeting(test::kTanaMeetingDay));
    rows.FillDistanceChooser();
    ASSERT_TRUE(rows.SelectDistance(1600, 0));
    list.Resort();
  }
  // Searches AllRows, not ShownRows, so a test can also reach races outside the selected 1600 m,
  // such as the 1700 m race 3 of day 1. ADD_FAILURE does not stop the test; the first row is
  // returned only so that the reference stays valid.
  TanaRec& Row(int day, int race) {
    for (auto& r : rows.AllRows) {
      if (r->RaceKey == test::TanaRaceKey(day, race)) return *r;
    }
    ADD_FAILURE() << day << " " << race;
    return *rows.AllRows[0];
  }

  TanaRows rows;
  // The list is built on a reference to rows. Members are initialised in the order they are
  // declared, so rows has to stand above it.
  TanaList list{rows};
};

TEST_F(TanaCommandsTest, ThePopupMenuRules) {
  TanaRec& row = Row(1, 1);  // the dead heat: horse 3 won
  const std::string w = StripSpacesName(row);
  TCheckUmaList entry;
  // Registers the winner of day 1 race 4 under type 2. This is what separates the "listed" case
  // from the "not listed" one below.
  entry.uma.UXCode = Row(1, 4).WinnerKey;
  entry.type = 2;
  CheckHorses().TakeCheckHorseEntry(entry, false);
  // If both races had the same winner, registering one would list the other too and the "not
  // listed" case would test nothing.
  ASSERT_NE(row.WinnerKey, Row(1, 4).WinnerKey);
  // The inputs are filled by position. The first three flags are several cells selected, class
  // mode and user tab; the 8 or 6 is the item under the cursor (8 is the winner's name), followed
  // by the clicked row, which is null when no row was hit.
  struct Case {
    const char* what;
    TanaPopupInput in;
    bool rangeOnly, marks, entry, del, video, layout;
    std::string entryCaption;
  };
  TanaRec& listed = Row(1, 4);
  // A copy, so changing its key leaves the loaded meeting as it was. The case holds a pointer to
  // it, so the copy has to live until the loop over the cases is done.
  TanaRec local = row;
  // The first two digits of a race key are the racecourse and the next two the year, so 05243103
  // would become 30243103. Meeting, day and race stay, and the video item is expected to vanish
  // for this key although the input otherwise equals "another item".
  local.RaceKey = "3024" + row.RaceKey.substr(4);  // a local racecourse
  const std::vector<Case> cases = {
      {"several cells",
       {true, false, true, 2, 3, 8, &row, true},
       true,
       false,
       false,
       false,
       false,
       false,
       ""},
      {"winner, not listed",
       {false, false, false, 2, 3, 8, &row, false},
       false,
       true,
       true,
       false,
       false,
       false,
       w + SJ(u8" をチェック馬に登録する")},
      {"winner, listed",
       {false, false, false, 2, 3, 8, &listed, false},
       false,
       true,
       true,
       true,
       false,
       false,
       StripSpacesName(listed) + SJ(u8" のチェック馬Typeを変更する")},
      {"another item",
       {false, false, false, 2, 3, 6, &row, true},
       false,
       true,
       false,
       false,
       true,
       false,
       ""},
      {"local race",
       {false, false, false, 2, 3, 6, &local, true},
       false,
       true,
       false,
       false,
       false,
       false,
       ""},
      {"no row clicked",
       {false, false, true, 0, -1, -1, nullptr, true},
       false,
       false,
       false,
       false,
       false,
       true,
       ""},
      {"class mode, user tab",
       {false, true, true, 2, 3, 6, &row, false},
       false,
       false,
       false,
       false,
       false,
       false,
       ""},
      {"user tab",
       {false, false, true, 2, 3, 6, &row, false},
       false,
       true,
       false,
       false,
       false,
       true,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TanaPopupState s = TanaPopupOf(c.in);
    EXPECT_EQ(s.rangeOnly, c.rangeOnly);
    EXPECT_EQ(s.markItems, c.marks);
    EXPECT_EQ(s.entryCheck, c.entry);
    EXPECT_EQ(s.deleteCheck, c.del);
    EXPECT_EQ(s.video, c.video);
    EXPECT_EQ(s.layoutItems, c.layout);
    // The caption is compared only where the entry item is expected, so the empty strings in the
    // other cases are placeholders and demand nothing of the caption.
    if (c.entry) EXPECT_EQ(s.entryCaption, c.entryCaption);
  }
  EXPECT_EQ(TanaPopupOf({false, false, false, 2, 3, 8, &listed, false}).deleteCaption,
            StripSpacesName(listed) + SJ(u8" をチェック馬から削除する"));
  const std::vector<std::string> types = TanaCheckTypeCaptions();
  // Types run from 0 to 35, and the number is padded to two places: type 0 gives " 0 :" and type
  // 35 gives "35 :".
  ASSERT_EQ(types.size(), 36u);
  EXPECT_EQ(types[0].substr(0, 4), " 0 :");
  EXPECT_EQ(types[35].substr(0, 4), "35 :");
  EXPECT_EQ(types[1], " 1 :" + SJ(u8"［") + CheckHorseList::CheckHorseTypeName(1) + SJ(u8"］"));
}

TEST_F(TanaCommandsTest, DoubleClickCommentKeysAndTitles) {
  struct Case {
    int item;
    TanaCellAction action;
    int markKind;
  };
  // The three race mark items map to kinds 1, 2 and 3. An item that is no mark item has to give
  // kind 0, which the comment and result items here check.
  for (const Case& c : std::vector<Case>{{32, TanaCellAction::kRaceMark, 1},
                                         {66, TanaCellAction::kRaceMark, 2},
                                         {67, TanaCellAction::kRaceMark, 3},
                                         {38, TanaCellAction::kComment, 0},
                                         {53, TanaCellAction::kComment, 0},
                                         {56, TanaCellAction::kComment, 0},
                                         {6, TanaCellAction::kResults, 0},
                                         {57, TanaCellAction::kResults, 0}}) {
    EXPECT_EQ(TanaActionOf(c.item), c.action) << c.item;
    EXPECT_EQ(TanaRaceMarkKind(c.item), c.markKind) << c.item;
  }
  // The dead heat of day 1 race 1: horse 3 is the winner of arrival slot 1.
  const TanaRec& heat = Row(1, 1);
  // The results key is the race key plus a two-digit horse number, and "00" stands where no single
  // horse is meant.
  EXPECT_EQ(TanaResultsKey(heat), test::TanaRaceKey(1, 1) + "00");
  EXPECT_EQ(TanaCommentKey(heat, 38), test::TanaRaceKey(1, 1));
  // Items 53 to 56 share one key, the race key plus the winner's number in two digits, here "03".
  // The key alone therefore does not tell the four comments apart.
  for (int item = 53; item <= 56; ++item)
    EXPECT_EQ(TanaCommentKey(heat, item), test::TanaRaceKey(1, 1) + "03") << item;
  const std::string title = RaceKeyText(heat.RaceKey, 8) + " " + heat.RaceName;
  EXPECT_EQ(TanaCommentTitle(heat, 38), title);
  EXPECT_EQ(TanaCommentTitle(heat, 54), title + SJ(u8" の１着入線馬 ") + StripSpacesName(heat));
  // The stored comments show in their cells.
  ASSERT_TRUE(SetRaceComment(heat.RaceKey, "race note", false));
  // The kind argument 1 decides which of the items under this shared key gets the text: 54 shows
  // it below, while 53 stays empty.
  ASSERT_TRUE(SetYosKekComment(heat.RaceKey + "03", "result note", 1, false));
  EXPECT_EQ(TanaCommentText(heat, 38), "race note");
  EXPECT_EQ(TanaCommentText(heat, 54), "result note");
  EXPECT_EQ(TanaCommentText(heat, 53), "");
  // TanaCellOf does not look comments up itself. They are gathered first and passed in, and this
  // checks that both halves agree on the slot of item 54.
  const std::array<std::string, 5> comments = TanaItemComments(heat, 54);
  EXPECT_EQ(TanaCellOf(heat, 54, TanaCellContext{}, comments).text, "result note");
  // The course map: date, racecourse, distance and track.
  EXPECT_EQ(TanaCourseKey(Row(1, 3)),
            "20240803"
            "04"
            "1700"
            "11");
}

TEST_F(TanaCommandsTest, ExcludedRowsAreNotHandedToTheSearches) {
  // The count is taken before the exclusion and still serves the loop afterwards, because an
  // excluded row stays in ShownRows; it is only left out of the strings handed over.
  const int n = static_cast<int>(rows.ShownRows.size());
  ASSERT_GT(n, 3);
  // RowIndex turns a grid row counted from 1 into an index into ShownRows, so this is the second
  // row as displayed.
  TanaRec& out = *rows.ShownRows[static_cast<size_t>(list.RowIndex(2))];
  TanaRows::MarkRow(out, 0);
  const std::string keys = TanaRaceSearchKeys(rows, list);
  const std::string winners = TanaWinnerKeys(rows, list);
  EXPECT_EQ(keys.find(out.RaceKey), std::string::npos);
  EXPECT_EQ(winners.find(out.WinnerKey), std::string::npos);
  std::string expectKeys, expectWinners;
  // Walks the grid rows instead of ShownRows itself, so the expected strings also fix the order:
  // the searches get the races as the user sees them sorted. Race keys end with CR LF each, winner
  // keys run together without a separator.
  for (int r = 1; r <= n; ++r) {
    const TanaRec& row = *rows.ShownRows[static_cast<size_t>(list.RowIndex(r))];
    if (&row == &out) continue;
    expectKeys += row.RaceKey + "\r\n";
    expectWinners += row.WinnerKey;
  }
  EXPECT_EQ(keys, expectKeys);
  EXPECT_EQ(winners, expectWinners);
}

// The index file: per race CSV by race key, horse h's value 100 x race + h.
class TanaExtIndexTest : public TanaCommandsTest {
 protected:
  // Race 3 with eight runners gets its key followed by 301 to 308. The race named in missingRace
  // keeps its line but has no values after the key, so it is found in the file and still yields
  // nothing for its winner.
  void Define(const std::string& missingRace = {}) {
    Marks().ExtIndexList = {"Speed,%FD/EXT/tana.txt,0,0,1,0,0"};
    std::string text;
    for (auto& r : rows.AllRows) {
      text += r->RaceKey;
      if (r->RaceKey != missingRace) {
        for (int h = 1; h <= r->Tosu; ++h)
          text += StrFormat(",%d", std::stoi(r->RaceKey.substr(6, 2)) * 100 + h);
      }
      text += "\r\n";
    }
    std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir + "EXT"));
    // Binary mode keeps the CR LF pairs from being changed on Windows. The stream is a temporary,
    // so it is flushed and closed at the end of this statement, before a test loads the file.
    std::ofstream(SjisToPath(Vlm().VelmorDir + "EXT/tana.txt"), std::ios::binary) << text;
  }
  TanaExtState ext;
};

// An index number without a definition behind it must be refused without marking the state as
// loaded; once Define has run, the same menu offers one item.
TEST_F(TanaExtIndexTest, WithoutDefinitionsTheMenuSaysSo) {
  Marks().ExtIndexList.clear();
  EXPECT_EQ(BuildExtIndexMenu(Marks().ExtIndexList).guide, SJ(u8"(外部指数は定義されていません)"));
  EXPECT_EQ(LoadTanaExtIndex(rows, ext, 0), TanaExtLoad::kNotSelectable);
  EXPECT_FALSE(ext.Loaded());
  Define();
  const ExtIndexMenu menu = BuildExtIndexMenu(Marks().ExtIndexList);
  ASSERT_EQ(menu.items.size(), 1u);
  EXPECT_EQ(menu.items[0].caption, SJ(u8"【Speed】 を読み込む"));
}

TEST_F(TanaExtIndexTest, LoadingFillsValuesAndRanksAndTheClassAverages) {
  Define();
  int calls = 0;
  ASSERT_EQ(LoadTanaExtIndex(rows, ext, 0, [&](int, int) { ++calls; }), TanaExtLoad::kLoaded);
  EXPECT_GT(calls, 0);
  EXPECT_EQ(ext.ExtKind, kTanaExtFile);
  EXPECT_EQ(ext.ExtTitle, "Speed");
  EXPECT_EQ(ext.ExtOrder, 0);
  EXPECT_EQ(ext.ExtFormat, 0);
  // Larger is better: the winner, horse 1 of 8, ranks last; in the dead
  // heat horse 3 is the winner and ranks sixth.
  const TanaRec& r3 = Row(1, 3);
  // Race 3 gives 3 x 100 + 1 = 301 for the winning horse 1. All seven others are higher, hence
  // rank 8, and 308 is the highest value of the race.
  EXPECT_EQ(r3.ExtValue, 301);
  EXPECT_EQ(r3.ExtRank, 8);
  EXPECT_EQ(r3.ExtValue2, 308);
  EXPECT_EQ(Row(1, 1).ExtValue, 103);
  // Horses 4 to 8 hold 104 to 108, five values above the winner's 103, which makes it sixth.
  EXPECT_EQ(Row(1, 1).ExtRank, 6);
  const TanaClassTable t = BuildClassAverages(rows, list, ext.Loaded());
  EXPECT_EQ(t[16].ExtRaces, t[16].Races);

  // A row added afterwards holds 0 and rank 0 and stays out of the averages.
  const size_t before = rows.AllRows.size();
  ASSERT_TRUE(rows.AddRaceByKey(test::TanaRaceKey(1, 8)));
  ZeroAddedExtValues(rows, ext, before);
  const TanaRec& added = *rows.AllRows.back();
  TanaCellContext ctx;
  ctx.extLoaded = true;
  EXPECT_EQ(TanaCellOf(added, 81, ctx).text, "     0");
  EXPECT_EQ(TanaCellOf(added, 82, ctx).text, SJ(u8" 0位"));
  // The new row is so far only in AllRows. Selecting and sorting again brings it into the shown
  // rows, from which the averages are built.
  rows.SelectShownRows();
  list.Resort();
  const TanaClassTable t2 = BuildClassAverages(rows, list, true);
  // The race itself counts, so Races grows by one, but its value of 0 must not pull the index
  // average down, so ExtRaces stays.
  EXPECT_EQ(t2[16].Races, t[16].Races + 1);
  EXPECT_EQ(t2[16].ExtRaces, t[16].ExtRaces);

  ClearTanaExtIndex(rows, ext);
  EXPECT_FALSE(ext.Loaded());
  EXPECT_EQ(ext.ExtTitle, "");
  for (auto& r : rows.AllRows) {
    EXPECT_EQ(r->ExtValue, kTanaNoExtValue);
    EXPECT_EQ(r->ExtRank, 0);
  }
}

// One winner without a value is enough to give up the whole load. Values already read for other
// races must not remain, or the grid would show an index that the state says is not loaded.
TEST_F(TanaExtIndexTest, AWinnerWithoutAValueClearsEveryValue) {
  Define(test::TanaRaceKey(2, 5));
  EXPECT_EQ(LoadTanaExtIndex(rows, ext, 0), TanaExtLoad::kMissing);
  EXPECT_FALSE(ext.Loaded());
  for (auto& r : rows.AllRows) EXPECT_EQ(r->ExtValue, kTanaNoExtValue) << r->RaceKey;
  EXPECT_FALSE(env_.messenger().texts().empty());
}

TEST_F(TanaExtIndexTest, MiningFillsTheRowsAndTheShownClassAverages) {
  // Day 1 race 3 with the service's predicted times: horse h 1:42.00 + h/10 s, rank h.
  const std::string id = test::TanaRaceId(1, 3);
  for (int h = 1; h <= 8; ++h) {
    std::string se = test::SeRecord(id, h, '7', "20240811");
    // Horse 1 gives "14210", that is 1 minute 42.10 seconds. The loaded value counts hundredths of
    // a second, 6000 + 4210 = 10210.
    PutField(se, jv::Se::DMTime, StrFormat("1%04d", 4200 + h * 10));
    PutField(se, jv::Se::DMJyuni, StrFormat("%02d", h));
    ASSERT_TRUE(Vlm().EntJvSE(se));
  }
  Vlm().CloseStoreFiles();
  ASSERT_TRUE(LoadTanaMining(rows, ext, kTanaExtMining));
  const TanaRec& r = Row(1, 3);
  EXPECT_EQ(r.ExtValue, 6000 + 4210);
  EXPECT_EQ(r.ExtRank, 1);
  rows.DistanceIndex = -1;
  // Race 3 is run over 1700 m and the averages take shown rows only, so the distance has to change
  // before its value can turn up in the class table.
  ASSERT_TRUE(rows.SelectDistance(1700, 0));
  list.Ext = ext;
  list.Resort();
  const TanaClassTable t = BuildClassAverages(rows, list, ext.Loaded());
  EXPECT_EQ(t[16].ExtRaces, 1);
  EXPECT_DOUBLE_EQ(t[16].SumExtValue, 10210);
}

TEST_F(TanaExtIndexTest, MiningValuesAsTheReadersGiveThem) {
  ASSERT_TRUE(LoadTanaMining(rows, ext, kTanaExtMining));
  EXPECT_EQ(ext.ExtKind, kTanaExtMining);
  EXPECT_EQ(ext.ExtTitle, SJ(u8"マイニング"));
  EXPECT_EQ(ext.ExtOrder, 0);
  EXPECT_EQ(ext.ExtFormat, 2);
  for (auto& r : rows.AllRows) {
    int rank = 0;
    int32_t compare = 0;
    // The slot's race key is blanked before each direct call, so that a race already held in the
    // slot cannot stand in for a fresh read.
    Marks().ExtIndexSlots[0].raceKey.clear();
    EXPECT_EQ(r->ExtValue, LoadMiningExtIndex(r->RaceKey + StrFormat("%2.2d", r->TopUmaban[1]),
                                              r->Tosu, 0, &rank, &compare))
        << r->RaceKey;
    EXPECT_EQ(r->ExtRank, rank);
  }
  ASSERT_TRUE(LoadTanaMining(rows, ext, kTanaExtMatchMining));
  EXPECT_EQ(ext.ExtKind, kTanaExtMatchMining);
  EXPECT_EQ(ext.ExtTitle, SJ(u8"対戦型マイニング"));
  EXPECT_EQ(ext.ExtOrder, 1);
  EXPECT_EQ(ext.ExtFormat, 3);
  // The fixture has no match-type records: no value anywhere.
  for (auto& r : rows.AllRows) EXPECT_EQ(r->ExtValue, kTanaNoExtValue);
  // A kind that is neither of the two mining kinds is refused with false.
  EXPECT_FALSE(LoadTanaMining(rows, ext, 83));
}

}  // namespace
}  // namespace zelq
