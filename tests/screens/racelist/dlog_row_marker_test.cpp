// The race list's marking commands over small hand-made rows: the common
// course (empty list, missing data, input, one pass, one redraw) and the
// tests of the row data.
#include "screens/racelist/dlog_row_marker.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "devtools/jv_record_builder.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "dlog_row_marker_fixture.h"
#include "screens/racelist/dlog_list_items.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using MarkHandler = int (RowMarker::*)(int);
// One call of a command: the menu tag selects the variant inside the handler, and the name only
// labels a failed expectation.
struct MarkCommand {
  MarkHandler handler;
  int tag;
  const char* name;
};
// Holds each handler once, with a single tag. A new command needs an entry here to be covered by
// the empty-list test. Several of the tags would ask for input or report missing data if the list
// had rows.
const MarkCommand kMarkCommands[] = {
    {&RowMarker::mmMarkChakuClick, 1, "chaku"},
    {&RowMarker::mmMarkTanFukuNinkiClick, 0, "ninki"},
    {&RowMarker::mmMarkChakusaTClick, 10, "chakusa"},
    {&RowMarker::mmMarkRecRace1Click, 1, "record"},
    {&RowMarker::mmMarkFukaTimeClick, 0, "fuka"},
    {&RowMarker::mmMakWorkRangeClick, 0, "work"},
    {&RowMarker::mmMarkLastRaceCntClick, 0, "recent"},
    {&RowMarker::mmMarkRacesByUmaClick, 0, "byHorse"},
    {&RowMarker::mmMarkSexClick, 1, "sex"},
    {&RowMarker::mmMarkMarugaiClick, 10, "day"},
    {&RowMarker::mmMarkNowCondClick, 0, "state"},
    {&RowMarker::mmMarkKCCondClick, 0, "jockey"},
    {&RowMarker::mmMarkTozaiClick, 1, "east"},
    {&RowMarker::mmMarkTradeClick, 0, "owner"},
    {&RowMarker::mmMark2TouDashiClick, 0, "entries"},
    {&RowMarker::mmMarkMankenClick, 100, "payout"},
    {&RowMarker::mmMarkCommClick, 100, "comment"},
    {&RowMarker::mmMarkMatch12Click, 0, "match"},
    {&RowMarker::mmMarkRandomClick, 0, "random"},
    {&RowMarker::mmMarkWIN5Click, 0, "win5"},
    {&RowMarker::mmMarkSameUmaClick, 0, "sameHorse"},
    {&RowMarker::mmMarkSameRaceClick, 0, "sameRace"},
    {&RowMarker::mmMarkNxRaceClick, 0, "raceCount"},
    {&RowMarker::mmMarkNxRaceChokClick, 0, "trainerCount"},
    {&RowMarker::mmMarkKCCountClick, 0, "perJockey"},
    {&RowMarker::mmMarkSameWakuClick, 0, "bracket"},
    {&RowMarker::mmMarkKinryouClick, 0, "weight"},
    {&RowMarker::mmMarkChakusaClick, 0, "timeGap"},
    {&RowMarker::mmMarkMarkedRaceClick, 0, "spread"},
};

// The dialogs would answer and no extra data is loaded, so silence here proves that the empty-list
// check comes before both the missing-data messages and the input. "chakusa" with tag 10, for
// example, complains as soon as there are rows.
TEST_F(RowMarkerTest, AnEmptyListShowsNothingAndAsksNothing) {
  AnswerRange(0, 10);
  AnswerTexts({"1", "2"});
  for (const MarkCommand& c : kMarkCommands) {
    EXPECT_EQ((marker_.*c.handler)(c.tag), 0) << c.name;
  }
  EXPECT_TRUE(Said().empty());
  EXPECT_TRUE(dialogs_.ranges.empty());
  EXPECT_TRUE(dialogs_.prompts.empty());
  EXPECT_TRUE(dialogs_.finds.empty());
  EXPECT_EQ(host_.redraws, 0);
}

// The messages differ in small ways between commands, such as a full-width or plain digit after
// ワークデータ or a full stop before (F11), so each is compared in full. A ready range answer and the
// zero pass count show that the command ends before its input and before drawing is suspended.
TEST_F(RowMarkerTest, EachMissingDataMessageEndsTheCommandBeforeAnyMark) {
  const struct {
    MarkHandler handler;
    int tag;
    const char8_t* message;
  } cases[] = {
      {&RowMarker::mmMarkChakusaTClick, 10, u8"事前に前走成績を読み込んで下さい (Shift+F11)"},
      {&RowMarker::mmMarkRecRace1Click, 1, u8"事前に前走成績を読み込んで下さい (Shift+F11)"},
      {&RowMarker::mmMarkFukaTimeClick, 1, u8"事前に前走成績を読み込んで下さい (Shift+F11)"},
      {&RowMarker::mmMarkCommClick, 200,
       u8"検索を行なうには、事前に前走成績を読み込んで下さい (Shift+F11)"},
      {&RowMarker::mmMarkCommClick, 300,
       u8"検索を行なうには、事前に前走成績を読み込んで下さい (Shift+F11)"},
      {&RowMarker::mmMarkTradeClick, 0, u8"馬データを読み込んで下さい (F11)"},
      {&RowMarker::mmMarkNowCondClick, 2, u8"馬データを読み込んで下さい.(F11)"},
      {&RowMarker::mmMarkLastRaceCntClick, 1, u8"馬データまたは前走データを読み込んで下さい (F11)"},
      {&RowMarker::mmMarkMankenClick, 390, u8"外部指数ファイルが読み込まれていません"},
      {&RowMarker::mmMarkMankenClick, 491, u8"外部指数ファイルが読み込まれていません"},
      {&RowMarker::mmMakWorkRangeClick, 0, u8"ワークデータ１にデータがありません"},
      {&RowMarker::mmMakWorkRangeClick, 1, u8"ワークデータ２にデータがありません"},
      {&RowMarker::mmMakWorkRangeClick, 42, u8"ワークデータ１にデータがありません"},
      {&RowMarker::mmMarkMatch12Click, 0, u8"ワークデータ１を事前に読み込んで下さい"},
      {&RowMarker::mmMarkCommClick, 8, u8"ワークデータ1を事前に読み込んで下さい"},
      {&RowMarker::mmMarkCommClick, 901, u8"ワークデータ2を事前に読み込んで下さい"},
      {&RowMarker::mmMarkCommClick, 902, u8"前走ワークデータ3を事前に読み込んで下さい"},
  };
  // Rows are needed here, since an empty list would end each command without a message.
  MakeRows(2);
  AnswerRange(0, 999);
  for (const auto& c : cases) {
    const size_t before = Said().size();
    EXPECT_EQ((marker_.*c.handler)(c.tag), 0) << c.tag;
    ASSERT_EQ(Said().size(), before + 1) << c.tag;
    EXPECT_EQ(Said().back(), detail::SjisFromU8(c.message)) << c.tag;
  }
  EXPECT_TRUE(dialogs_.ranges.empty());
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(host_.suspends, 0);
  // The owners need the horse data first, then their own read.
  marker_.data.horsesLoaded = true;
  // The checks run one after another: with the horse data present the command now asks for the
  // owners, and below, with work 1 present, for work 2.
  marker_.mmMarkTradeClick(0);
  EXPECT_EQ(Said().back(), SJ(u8"「レース当時の馬主」を読み込んで下さい(検索メニュー内)"));
  marker_.data.workLoaded[0] = true;
  marker_.mmMarkMatch12Click(0);
  EXPECT_EQ(Said().back(), SJ(u8"ワークデータ２を事前に読み込んで下さい"));
}

// dispKakutei selects the confirmed place, otherwise the order of arrival counts. Row 2 arrived
// 1st and was placed 2nd in a dead heat, so tag 201 marks it by arrival but not by confirmed
// place. Tag 53 takes places 1 to 3 and leaves out row 1, whose confirmed place 0 is no place at
// all.
TEST_F(RowMarkerTest, FinishingPositionsOnlyAddMarks) {
  MakeRows(4);
  // Row 0 arrived 3rd and was moved up to 1st; row 1 has no confirmed place.
  rows_[0].OSNyusen = 3, rows_[0].OSKakutei = 1;
  rows_[1].OSNyusen = 3, rows_[1].OSKakutei = 0;
  rows_[2].OSNyusen = 1, rows_[2].OSKakutei = 2, rows_[2].OSDochaku = 1;
  rows_[3].OSNyusen = 2, rows_[3].OSKakutei = 2, rows_[3].OSDochaku = 1, rows_[3].OSIjyo = 7;
  rows_[3].OSRowFlag = kRowFlagMarked | 0x04;
  const struct {
    bool kakutei;
    int tag;
    std::set<size_t> marked;
  } cases[] = {
      {true, 1, {0, 3}},   {true, 2, {2, 3}},    {false, 1, {2, 3}},  {true, 53, {0, 2, 3}},
      {true, 250, {0, 3}}, {true, 251, {0, 3}},  {true, 252, {3}},    {true, 107, {3}},
      {true, 201, {3}},    {false, 201, {2, 3}}, {true, 200, {2, 3}}, {true, 99, {3}},
  };
  for (const auto& c : cases) {
    // Clears the mark bit alone, so that the 0x04 bit of row 3 lives through all the cases and can
    // be checked at the end.
    for (OS_UD& r : rows_) r.OSRowFlag &= static_cast<uint8_t>(~kRowFlagMarked);
    rows_[3].OSRowFlag |= kRowFlagMarked;  // marked before: stays marked
    marker_.data.dispKakutei = c.kakutei;
    marker_.mmMarkChakuClick(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag << " " << c.kakutei;
  }
  EXPECT_EQ(rows_[3].OSRowFlag & 0x04, 0x04);  // other bits left alone
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(host_.busy, 0);
}

// The host counts a suspend only when drawing is switched off, and its RedrawMarks fails the test
// if drawing is still off. Together the counts prove the order: suspend, one pass, resume, one
// redraw.
TEST_F(RowMarkerTest, OneSuspendedPassAndOneRedrawPerCommand) {
  MakeRows(3);
  rows_[1].OSSexCD = 2;
  EXPECT_EQ(marker_.mmMarkSexClick(2), 1);
  EXPECT_EQ(host_.suspends, 1);
  EXPECT_EQ(host_.redraws, 1);
  EXPECT_FALSE(host_.suspended);
  // A pass with the progress bar shows the hourglass and ends its bar.
  marker_.data.horsesLoaded = true;
  marker_.data.ownersLoaded = true;
  marker_.mmMarkTradeClick(0);
  EXPECT_EQ(host_.busy, 1);
  EXPECT_EQ(host_.redraws, 2);
  EXPECT_EQ(env_.progress().total(), 3);
  EXPECT_EQ(env_.progress().position(), 3);
  EXPECT_FALSE(env_.progress().shown());
}

// Row 1 has win popularity 2 against an unset place popularity of 0, so it fails "＝" and passes
// "＞". Marks are not cleared in between, which is why the second set holds all three rows.
TEST_F(RowMarkerTest, WinAndPlacePopularityWithoutVotesCompareAsZero) {
  MakeRows(3);
  rows_[1].OSNinki = 2;
  marker_.mmMarkTanFukuNinkiClick(0);  // "＝": both unknown
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 2}));
  marker_.mmMarkTanFukuNinkiClick(1);  // "＞"
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1, 2}));
}

// Margins are in tenths, so the range 0 to 10 is up to 1.0 second: row 1 with 5 fits, row 2 with
// 12 does not, and row 3 has no margin. Tag 1 measures against the runner-up, which turns the
// winner's -5 into a lead of 5. Marks pile up until they are cleared.
TEST_F(RowMarkerTest, MarginsRecordsAndAdditionalTimesInTenths) {
  MakeRows(4);
  rows_[0].OSNyusen = 1, rows_[0].OSTimeSa = -5;
  rows_[1].OSNyusen = 2, rows_[1].OSTimeSa = 5, rows_[1].OSFukaTime = -3;
  rows_[2].OSNyusen = 3, rows_[2].OSTimeSa = 12, rows_[2].OSRecordKubun = 1;
  rows_[3].OSNyusen = 4, rows_[3].OSTimeSa = kNoTimeDifference;
  AnswerRange(0, 10);
  marker_.mmMarkChakusaTClick(0);
  EXPECT_EQ(Marked(), (std::set<size_t>{1}));
  ASSERT_EQ(dialogs_.ranges.size(), 1u);
  EXPECT_EQ(dialogs_.ranges[0].prompt, SJ(u8"１着入線馬との着差タイムの範囲を指定して下さい"));
  EXPECT_EQ(dialogs_.ranges[0].message, SJ(u8"秒"));
  EXPECT_EQ(dialogs_.ranges[0].maximum, 999);
  marker_.mmMarkChakusaTClick(1);  // the winner's lead of 0.5
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1}));
  EXPECT_EQ(dialogs_.ranges[1].prompt, SJ(u8"２着入線馬との着差タイムの範囲を指定して下さい"));
  marker_.mmMarkRecRace1Click(0);
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1, 2}));
  // A range that holds 0 still needs an additional time.
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  // Row 1 with -3 is inside the range. The other rows have 0, which is also inside but means that
  // there is no additional time.
  AnswerRange(-5, 5);
  marker_.mmMarkFukaTimeClick(0);
  EXPECT_EQ(Marked(), (std::set<size_t>{1}));
  EXPECT_EQ(dialogs_.ranges.back().minimum, -99);
  // A cancelled dialog ends the command.
  dialogs_.onRange = nullptr;
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  marker_.mmMarkChakusaTClick(0);
  EXPECT_TRUE(Marked().empty());
  // The previous runs: entry i tested, row i marked.
  std::vector<OS_UD> zen = rows_;
  zen[3].OSRecordKubun = 2;
  zen[2].OSStatus = kRunNotLoaded;
  marker_.data.zenRows = &zen;
  marker_.data.zenLoaded = 1;
  marker_.mmMarkRecRace1Click(1);
  EXPECT_EQ(Marked(), (std::set<size_t>{3}));
}

// The tens digit of the tag picks the operation and 100 and up the comparisons, which ask for no
// bounds. Row 4 has an empty work 1 text and is not marked in any case, though read as 0 it would
// pass 0 / 4 or 0 < 4. "abc" is a text and does count as 0.
TEST_F(RowMarkerTest, WorkValuesReadTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(WorkNumber("12.5abc"), 12.5);
  EXPECT_DOUBLE_EQ(WorkNumber("abc"), 0);
  EXPECT_DOUBLE_EQ(WorkNumber(" -3.25"), -3.25);
  MakeRows(5);
  marker_.data.workLoaded = {true, true, false, false};
  const std::pair<std::string, std::string> work[] = {
      {"12.5abc", "5"}, {"3", "0"}, {"abc", "2"}, {"1.0", "1"}, {"", "4"}};
  for (size_t i = 0; i < 5; ++i) {
    source_.work[{0, i}] = work[i].first;
    source_.work[{1, i}] = work[i].second;
  }
  const struct {
    // The answers for the input boxes, and by their number also how many boxes the command may
    // open.
    int tag;
    std::vector<std::string> bounds;
    std::set<size_t> marked;
  } cases[] = {
      {42, {"0", "10"}, {0, 2, 3}},     // ÷: 2.5, never 3 / 0, 0 / 2 = 0, 1
      {0, {" 1 ", "12.5"}, {0, 1, 3}},  // the work 1 value, trimmed bounds
      {0, {"", ""}, {2}},               // empty bounds read 0: "abc" is 0
      {12, {"17.5", "17.5"}, {0}},      // ＋
      {22, {"-2", "-2"}, {2}},          // －
      {32, {"0", "0"}, {1, 2}},         // ×
      {102, {}, {3}},                   // ＝: 1.0 equals 1
      {112, {}, {0, 1, 3}},             // ≧
      {142, {}, {2}},                   // ＜
  };
  for (const auto& c : cases) {
    for (OS_UD& r : rows_) r.OSRowFlag = 0;
    AnswerTexts(c.bounds);
    const size_t asked = dialogs_.prompts.size();
    marker_.mmMakWorkRangeClick(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag;
    EXPECT_EQ(dialogs_.prompts.size() - asked, c.bounds.size()) << c.tag;
  }
  EXPECT_EQ(dialogs_.captions[0], SJ(u8"下限指定"));
  EXPECT_EQ(dialogs_.prompts[1], SJ(u8"上限値を指定して下さい(実数可)"));
  // The texts themselves: "1.0" and "1" differ.
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  marker_.mmMarkMatch12Click(0);
  EXPECT_TRUE(Marked().empty());
  // Row 1 now holds "3" in both texts for tag 0, and row 2 has "abc" inside "xabcx" for tag 1.
  // Containment goes one way: in row 0 the work 2 text "5" is inside "12.5abc", yet the row stays
  // unmarked.
  source_.work[{1, 1}] = "3";
  source_.work[{1, 2}] = "xabcx";
  marker_.mmMarkMatch12Click(0);
  marker_.mmMarkMatch12Click(1);
  EXPECT_EQ(Marked(), (std::set<size_t>{1, 2}));
  EXPECT_TRUE(Said().empty());
}

// The value 4 lies between the two bounds, so a command that swapped them would mark row 0. The
// message repeats the bounds in the order they were typed.
TEST_F(RowMarkerTest, AReversedWorkRangeIsReportedAndMarksNothing) {
  MakeRows(2);
  marker_.data.workLoaded = {true, true, false, false};
  source_.work[{0, 0}] = "4";
  AnswerTexts({"5", "3"});
  marker_.mmMakWorkRangeClick(0);
  ASSERT_EQ(Said().size(), 1u);
  EXPECT_EQ(Said()[0], SJ(u8"指定された値の範囲が不正です.\r\n\r\n[5～3]"));
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(host_.suspends, 0);
}

// Counted from the newest, a run is number R - k + 1: 1 for row 0, 2 for row 2, 3 for row 3. Row 4
// with R = k = 0 comes out as 1 and so counts as newest. Tag 0 of the recent-run command takes up
// to n, tag 1 from n on. For the per-horse command tag 1 counts from the oldest, hence rows 1, 3
// and 4.
TEST_F(RowMarkerTest, RecentRunsAndRunsPerHorse) {
  // Horse A: runs 3 of 3 (newest), 2 of 3, 1 of 3; horse B: 1 of 1; a row
  // without its horse's history (R = k = 0).
  MakeRows(5);
  const struct {
    const char* key;
    int runs, k;
  } runs[] = {{"20201001", 3, 3},
              {"20201002", 1, 1},
              {"20201001", 3, 2},
              {"20201001", 3, 1},
              {"20201003", 0, 0}};
  for (size_t i = 0; i < 5; ++i) {
    rows_[i].OSUma.UXCode = runs[i].key;
    rows_[i].OSRunCount = static_cast<uint8_t>(runs[i].runs);
    rows_[i].OSCareerRunNo = static_cast<uint8_t>(runs[i].k);
  }
  marker_.data.horsesLoaded = true;
  const struct {
    MarkHandler handler;
    int tag;
    std::string n;
    std::set<size_t> marked;
  } cases[] = {
      {&RowMarker::mmMarkLastRaceCntClick, 0, "1", {0, 1, 4}},
      {&RowMarker::mmMarkLastRaceCntClick, 1, "1", {0, 1, 2, 3, 4}},
      {&RowMarker::mmMarkLastRaceCntClick, 0, "2", {0, 1, 2, 4}},
      {&RowMarker::mmMarkLastRaceCntClick, 1, "3", {3}},
      {&RowMarker::mmMarkLastRaceCntClick, 0, "0", {}},
      {&RowMarker::mmMarkRacesByUmaClick, 0, "2", {0, 1, 2, 4}},
      {&RowMarker::mmMarkRacesByUmaClick, 1, "1", {1, 3, 4}},
      {&RowMarker::mmMarkRacesByUmaClick, 1, "-1", {}},
  };
  for (const auto& c : cases) {
    for (OS_UD& r : rows_) r.OSRowFlag = 0;
    AnswerTexts({c.n});
    (marker_.*c.handler)(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag << " " << c.n;
  }
  // Each case opens one box, even those that mark nothing, so the index into the prompts is the
  // index of the case.
  EXPECT_EQ(dialogs_.captions[0], SJ(u8"近走数の指定"));
  EXPECT_EQ(dialogs_.prompts[1], SJ(u8"近～走以前"));
  EXPECT_EQ(dialogs_.prompts[5], SJ(u8"馬別データ件数：最新から～件以内"));
  EXPECT_EQ(dialogs_.prompts[6], SJ(u8"馬別データ件数：最古から～件以内"));
  EXPECT_TRUE(Said().empty());
}

TEST_F(RowMarkerTest, SymbolsDaysAndAboutHalf) {
  MakeRows(5);
  rows_[0].OSUmaKigo = 40;  // 外, 地 and 父
  rows_[1].OSUmaKigo = 4;   // 市
  rows_[2].OSDay = "15";
  rows_[3].OSRaceNum = "10";
  const struct {
    int tag;
    std::set<size_t> marked;
  } symbols[] = {{0, {0}}, {1, {0}}, {2, {0}}, {3, {1}}};
  for (const auto& c : symbols) {
    for (OS_UD& r : rows_) r.OSRowFlag = 0;
    marker_.mmMarkMarugaiClick(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag;
  }
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  const int passes = host_.suspends;
  // A day outside 1 to 31 or a text without a number still opens the box, but ends the command
  // before a pass starts.
  for (const char* day : {"0", "32", "x"}) {
    AnswerTexts({day});
    marker_.mmMarkMarugaiClick(10);
  }
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(host_.suspends, passes);
  EXPECT_EQ(dialogs_.prompts.back(), SJ(u8"マークする日を指定して下さい"));
  AnswerTexts({"15"});
  marker_.mmMarkMarugaiClick(10);
  EXPECT_EQ(Marked(), (std::set<size_t>{2}));
  // The preset is today's day of the month (2024-06-01).
  std::string preset;
  // Only the preset is of interest, so the box is cancelled. It reads "1", without a leading zero.
  dialogs_.onText = [&](std::string* t) {
    preset = *t;
    return false;
  };
  marker_.mmMarkMarugaiClick(10);
  EXPECT_EQ(preset, "1");
  // About half, by stored index.
  const struct {
    // Tag 1 takes the first three of five rows and tag 2 every second one. Tag 3 marks the rows on
    // day 02 and leaves out row 2 on day 15; tag 4 marks the one row of race 10 among rows of race
    // 11.
    int tag;
    std::set<size_t> marked;
  } halves[] = {{1, {0, 1, 2}}, {2, {1, 3}}, {3, {0, 1, 3, 4}}, {4, {3}}};
  for (const auto& c : halves) {
    for (OS_UD& r : rows_) r.OSRowFlag = 0;
    marker_.mmMarkRandomClick(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag;
  }
  // A fixed seed draws the same rows each time.
  rows_.resize(200, rows_[0]);
  marker_.fixedSeed = 7;
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  const int first = marker_.mmMarkRandomClick(0);
  const std::set<size_t> drawn = Marked();
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  EXPECT_EQ(marker_.mmMarkRandomClick(0), first);
  EXPECT_EQ(Marked(), drawn);
  EXPECT_GT(first, 60);
  EXPECT_LT(first, 140);
}

// Apart from the horse number the two rows differ only in the year, 99 against 01, and that alone
// decides that tag 21 marks row 0. Tag 20 marks neither.
TEST_F(RowMarkerTest, CourseStatusOfACourseNotInTheTable) {
  rows_ = {RowRun("05992311", 1), RowRun("05012311", 2)};
  for (OS_UD& r : rows_) r.OSKyori = 1234, r.OSTrackCD = 10;
  marker_.mmMarkMarugaiClick(20);
  EXPECT_TRUE(Marked().empty());
  marker_.mmMarkMarugaiClick(21);
  EXPECT_EQ(Marked(), (std::set<size_t>{0}));
}

// Each leg gives racecourse, meeting, day and race, and the date comes from the record's header
// fields. Rows 0 and 1 match the first leg {5, 3, 2, 9}; row 1 shows that a 12th place does not
// matter. Row 2 is a race outside the legs, and row 3 has the right key on the wrong date.
TEST_F(RowMarkerTest, AWin5LegMarksEveryRowOfItsRace) {
  devtools::JvRecordBuilder b("WF");
  b.Header('3', "20240602").Set("Year", 2024).Set("MonthDay", 602);
  const int legs[5][4] = {{5, 3, 2, 9}, {8, 2, 4, 10}, {5, 3, 2, 10}, {8, 2, 4, 11}, {5, 3, 2, 11}};
  for (int i = 0; i < 5; ++i) {
    b.SetAt("WFJyoCD", i, legs[i][0]).SetAt("WFKaiji", i, legs[i][1]);
    b.SetAt("WFNichiji", i, legs[i][2]).SetAt("WFRaceNum", i, legs[i][3]);
  }
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(env_.vlm().EntJvWF(b.Take()));
  rows_ = {RowRun("05243209", 1), RowRun("05243209", 9), RowRun("05243201", 1),
           RowRun("05243209", 3, "0609")};
  rows_[1].OSKakutei = 12;
  marker_.mmMarkMarugaiClick(15);
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1}));
}

// For the KCCond command an even tag looks at the jockey and an odd one at the trainer. Tags 0 and
// 1 want the flag clear, 10 wants it set, and 20 passes over row 0 with its area 3. The Tozai
// command goes by the trainer: row 1 has area 2 for its jockey only and is not marked.
TEST_F(RowMarkerTest, PeopleHorsesOwnersAndEntries) {
  MakeRows(4);
  rows_[0].OSKisi.KCFlags = 1, rows_[0].OSKisi.KCArea = 3;
  rows_[1].OSKisi.KCFlags = 1, rows_[1].OSKisi.KCArea = 2;
  rows_[2].OSChok.KCFlags = 1, rows_[2].OSChok.KCArea = 1;
  rows_[3].OSChok.KCArea = 2, rows_[3].OSDoukyu = 1;
  const struct {
    MarkHandler handler;
    int tag;
    std::set<size_t> marked;
  } cases[] = {
      {&RowMarker::mmMarkKCCondClick, 0, {2, 3}},    {&RowMarker::mmMarkKCCondClick, 10, {0, 1}},
      {&RowMarker::mmMarkKCCondClick, 20, {1}},      {&RowMarker::mmMarkKCCondClick, 21, {2}},
      {&RowMarker::mmMarkKCCondClick, 1, {0, 1, 3}}, {&RowMarker::mmMarkTozaiClick, 2, {3}},
      {&RowMarker::mmMark2TouDashiClick, 0, {3}},
  };
  for (const auto& c : cases) {
    for (OS_UD& r : rows_) r.OSRowFlag = 0;
    (marker_.*c.handler)(c.tag);
    EXPECT_EQ(Marked(), c.marked) << c.tag;
  }
  // The horse data: rows 0-2 loaded, row 3's horse not.
  const char* keys[] = {"20201001", "20201002", "20201003", "20201009"};
  for (size_t i = 0; i < 4; ++i) rows_[i].OSUma.UXCode = keys[i];
  source_.horses.resize(3);
  const uint16_t flags[] = {0x0001, 0x4000, 0};
  for (size_t i = 0; i < 3; ++i) {
    source_.horses[i].Entry.UXCode = keys[i];
    source_.horses[i].Entry.UXFlag = flags[i];
    source_.horses[i].OwnerName = "OWNER" + std::to_string(i);
  }
  marker_.data.horsesLoaded = true;
  // Tags 0 and 1 split the loaded horses by bit 0x0001, tags 2 and 3 by bit 0x4000. Row 3 is in
  // none of the sets, because a horse that is not loaded has no state to test, not even a clear
  // bit.
  const std::set<size_t> states[] = {{0}, {1, 2}, {1}, {0, 2}};
  for (int tag = 0; tag < 4; ++tag) {
    for (OS_UD& r : rows_) r.OSRowFlag = 0;
    marker_.mmMarkNowCondClick(tag);
    EXPECT_EQ(Marked(), states[tag]) << tag;
  }
  // A change of owner: the name after the six-character code.
  marker_.data.ownersLoaded = true;
  // Row 0 has the same name after its code, row 1 has OWNERX against OWNER1, row 2 has no name at
  // the time of the race, and row 3 has no loaded horse to compare with. Only row 1 is a change.
  rows_[0].OSBanusiName = "000001OWNER0";
  rows_[1].OSBanusiName = "000002OWNERX";
  rows_[3].OSBanusiName = "000003OWNERY";
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  marker_.mmMarkTradeClick(0);
  EXPECT_EQ(Marked(), (std::set<size_t>{1}));
}

// Both ends of the range belong to it: popularity 300 passes 1 to 300 and rank 3 passes 1 to 3. A
// win payout of 9990 misses the lower bound of 10000.
TEST_F(RowMarkerTest, PayoutsPopularitiesAndIndexes) {
  OS_UD r;
  r.OSPayTan = 9990, r.OSPayUmaren = 10000, r.OSPaySanfuku = 99999, r.OSPaySantan = 1000000;
  r.OSNinkiSantan = 300, r.OSIndexRank = 3, r.OSIndexValue = -1000005;
  const struct {
    int kind;
    int64_t low, high;
    bool passes;
  } cases[] = {
      {0, 10000, 999999999, false},
      {3, 10000, 999999999, true},
      {6, 10000, 999999999, true},
      {8, 100000, 999999999, false},
      {11, 1000000, 999999999, true},
      {13, 10000000, 999999999, false},
      {12, 100000, 999999999, false},
      {7, 100000, 999999999, true},
      {59, 1, 300, true},
      {55, 0, 0, true},
      {90, 1, 3, true},
      {91, -99999, 999999, false},
  };
  for (const auto& c : cases) EXPECT_EQ(PayoutPasses(r, c.kind, c.low, c.high), c.passes) << c.kind;

  MakeRows(2);
  rows_[0].OSPaySantan = 123456;
  rows_[1].OSPaySantan = 99999;
  // This tag brings its own lower bound, so no dialog opens: 123456 passes and 99999 does not. Tag
  // 109 asks for a range instead; it adds row 1, while row 0 is now outside the range and merely
  // keeps its earlier mark.
  marker_.mmMarkMankenClick(10);  // "３連単10万馬券"
  EXPECT_EQ(Marked(), (std::set<size_t>{0}));
  EXPECT_TRUE(dialogs_.ranges.empty());
  AnswerRange(90000, 100000);
  marker_.mmMarkMankenClick(109);
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1}));
  ASSERT_EQ(dialogs_.ranges.size(), 1u);
  EXPECT_EQ(dialogs_.ranges[0].prompt, SJ(u8"マークする配当の範囲を指定して下さい"));
  EXPECT_EQ(dialogs_.ranges[0].message, SJ(u8"円"));
  marker_.data.extIndexKind = 1;
  marker_.mmMarkMankenClick(390);
  EXPECT_EQ(dialogs_.ranges[1].maximum, 18);
  EXPECT_EQ(dialogs_.ranges[1].message, SJ(u8"位"));
}

// The comment texts are keyed by item number and row. Tag 0 finds only the blanks of item 74,
// while tag 50 looks through several items and finds 76 and 78. Tag 150 searches the same texts.
TEST_F(RowMarkerTest, CommentsAndTheirSearch) {
  MakeRows(4);
  source_.comments[{74, 0}] = "  ";
  source_.comments[{76, 1}] = "Good pace";
  source_.comments[{78, 2}] = "slow START";
  marker_.mmMarkCommClick(0);
  EXPECT_TRUE(Marked().empty());  // blanks only
  marker_.mmMarkCommClick(50);
  EXPECT_EQ(Marked(), (std::set<size_t>{1, 2}));
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  // The search: case folded unless asked, the text kept for the next dialog.
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = "start";
    return true;
  };
  marker_.mmMarkCommClick(150);
  EXPECT_EQ(Marked(), (std::set<size_t>{2}));
  ASSERT_EQ(dialogs_.finds.size(), 1u);
  EXPECT_EQ(dialogs_.finds[0].caption,
            SJ(u8"コメント内に入力した文字が含まれるデータをマークします"));
  EXPECT_EQ(marker_.searchText, "start");
  marker_.matchCase = true;
  for (OS_UD& r : rows_) r.OSRowFlag = 0;
  // Accepting without a change keeps the preset "start" and the matchCase set above, so "START" no
  // longer matches.
  dialogs_.onFind = [](FindTextRequest&) { return true; };  // the preset taken
  marker_.mmMarkCommClick(150);
  EXPECT_EQ(dialogs_.finds[1].text1, "start");
  EXPECT_TRUE(Marked().empty());
  EXPECT_TRUE(marker_.matchCase);
  // An empty text ends the command.
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = "  ";
    return true;
  };
  marker_.mmMarkCommClick(102);
  // Four passes are the two plain commands and the two searches. The search for blanks adds none,
  // and it does not replace the remembered text either.
  EXPECT_EQ(host_.suspends, 4);
  EXPECT_EQ(marker_.searchText, "start");
}

// An unclosed group cannot be compiled as a pattern. One message for three rows shows that the
// pass stops at once rather than failing on each row. The mark set before stays, and the redraw
// still takes place.
TEST_F(RowMarkerTest, ABadPatternStopsKeepsTheMarksAndIsForgotten) {
  MakeRows(3);
  rows_[1].OSRowFlag = kRowFlagMarked;
  marker_.data.workLoaded = {true, false, false, false};
  source_.work[{0, 0}] = "abc";
  marker_.regex = true;
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = "(";
    return true;
  };
  marker_.mmMarkCommClick(900);
  ASSERT_EQ(Said().size(), 1u);
  EXPECT_EQ(Said()[0],
            SJ(u8"検索/置換文字列が不正あるいは未対応ですのでクリアして中断します 「(」"));
  EXPECT_EQ(Marked(), (std::set<size_t>{1}));
  EXPECT_EQ(dialogs_.finds[0].caption,
            SJ(u8"ワークデータ1内に入力した文字が含まれるデータをマークします"));
  EXPECT_EQ(host_.redraws, 1);
  EXPECT_EQ(host_.busy, 1);
  dialogs_.onFind = nullptr;
  // Without a handler the dialog counts as cancelled, but its request is still recorded. The empty
  // preset shows that the bad pattern was dropped.
  marker_.mmMarkCommClick(900);
  ASSERT_EQ(dialogs_.finds.size(), 2u);
  EXPECT_EQ(dialogs_.finds[1].text1, "");
  // A regular expression that works.
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = "^a.c$";
    return true;
  };
  // The regex switch is still on from above: taken literally, "^a.c$" would not be found in "abc".
  marker_.mmMarkCommClick(900);
  EXPECT_EQ(Marked(), (std::set<size_t>{0, 1}));
}

}  // namespace
}  // namespace zelq
