// The card analysis's ways to other screens: what a double click on a cell
// decides, the refusal of the race card, the marks of each race's first n
// rows, the race search's lists, the person codes, the comment export and
// the texts of a cell.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_drilldowns.h"
#include "screens/analysis/card_analysis/aden_race_lists.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Two races of 東京 3回 12日 (28 May 2023): race 11 with horses 1, 3 and 5,
// race 12 with horses 2 and 4.
class CardAnalysisDrillTest : public test::VlmTest {
 protected:
  CardAnalysisDrillTest() {
    Shared().TextOut.EnvFlag.Set(16, '0');  // blanks do not quote a CSV field
    a_.YearYY = "23";
    a_.LoadDate = "230528";
    a_.LoadedDays = "230528";
    Add("11", 1, 1, u8"アルファ", "20101234");
    Add("11", 2, 3, u8"ベータ", "20101235");
    Add("11", 3, 5, u8"ガンマ", "20101236");
    Add("12", 1, 2, u8"デルタ", "20101237");
    Add("12", 2, 4, u8"イプシロン", "20101238");
    a_.FinishLoad();
  }
  void Add(const char* race, int waku, int umaban, const char8_t* name, const char* key) {
    TADen d;
    d.Place = "05";
    d.Kai = '3';
    d.Nichi = 'C';
    d.RaceNo = race;
    d.RaceName = SJ(u8"日本ダービー");
    d.MonthDay = "0528";
    d.Distance = 2400;
    d.Waku = static_cast<std::uint8_t>(waku);
    d.Umaban = static_cast<std::uint8_t>(umaban);
    d.Futan = 570;
    d.Flags = 1;
    d.Uma.UXCode = key;
    d.Uma.UXName = Utf8ToSjis(reinterpret_cast<const char*>(name));
    a_.Runners.push_back(d);
  }
  std::string Said(int item, int runner = 0) {
    const AdenDrillAction act = AdenDblClickAction(a_, runner, item);
    return act.kind == AdenDrill::kSay ? SjisToUtf8(act.text) : std::string();
  }
  CardAnalysis a_;
};

TEST_F(CardAnalysisDrillTest, WhatADoubleClickOpensOrRefuses) {
  struct Case {
    int item, source, waku;
    bool prevRead;
    AdenDrill kind;
    const char* said;
  };
  const Case cases[] = {
      {9, 0, 1, false, AdenDrill::kHorse, ""},
      {2, 0, 1, false, AdenDrill::kRaceCard, ""},
      {17, 0, 1, false, AdenDrill::kJockey, ""},
      {106, 0, 1, false, AdenDrill::kTrainer, ""},
      {4, 0, 1, false, AdenDrill::kRaceMark, ""},
      {4, 1, 1, false, AdenDrill::kSay,
       "特別登録からの仮想出馬表では、レース印を設定することはできません"},
      {149, 2, 0, false, AdenDrill::kNone, ""},
      {44, 0, 0, false, AdenDrill::kSay, "枠順未確定の時点でこのコメントは入力できません"},
      {112, 3, 1, false, AdenDrill::kSay, "枠順未確定の時点でこのコメントは入力できません"},
      {44, 0, 1, false, AdenDrill::kComment, ""},
      {43, 1, 0, false, AdenDrill::kSay,
       "特別登録からの仮想出馬表では、このコメントは入力できません"},
      {45, 0, 1, false, AdenDrill::kSay, "事前に前走読込ボタンで前走データを読み込んでください"},
      {145, 0, 1, true, AdenDrill::kNone, ""},  // read, but no previous run
      {31, 0, 1, true, AdenDrill::kNone, ""},
      {40, 0, 1, false, AdenDrill::kSay,
       "チェック馬の設定日は、チェック馬に対してのみ変更できます\r\n"
       "設定日を指定した場合は、まずチェック馬に登録して下さい"},
      {142, 0, 1, false, AdenDrill::kWorkData, ""},
      {199, 0, 1, false, AdenDrill::kEntryVotes, ""},
  };
  for (const Case& c : cases) {
    a_.CardSource = c.source;
    a_.ZenLoaded = c.prevRead;
    a_.Runners[0].Waku = static_cast<std::uint8_t>(c.waku);
    const AdenDrillAction act = AdenDblClickAction(a_, 0, c.item);
    EXPECT_EQ(act.kind, c.kind) << c.item << " on source " << c.source;
    EXPECT_EQ(Said(c.item), c.said) << c.item << " on source " << c.source;
  }
}

TEST_F(CardAnalysisDrillTest, TheKeysAndCaptionsTheEditorsAndScreensGet) {
  a_.ZenLoaded = true;
  TADen& d = a_.Runners[0];
  d.PrevRaceId = "202304300502041207";
  AdenDrillAction act = AdenDblClickAction(a_, 0, 43);
  EXPECT_EQ(act.key, "05233C1101");
  EXPECT_EQ(act.n, 0);
  d.Waku = 0;  // before the draw: the runner key and the horse key
  act = AdenDblClickAction(a_, 0, 74);
  EXPECT_EQ(act.key, "05233C110120101234");
  EXPECT_EQ(act.n, 10);
  act = AdenDblClickAction(a_, 0, 46);
  EXPECT_EQ(act.kind, AdenDrill::kKolComment);
  EXPECT_EQ(act.key, "0523241207");
  EXPECT_EQ(act.mmdd, "0430");
  EXPECT_EQ(SjisToUtf8(act.name), "アルファ の前走の KOLコメント");
  act = AdenDblClickAction(a_, 0, 118);
  EXPECT_EQ(act.key, "05232412");
  EXPECT_EQ(SjisToUtf8(act.name), "アルファ の前走レース");
  act = AdenDblClickAction(a_, 0, 33);
  EXPECT_EQ(act.kind, AdenDrill::kPrevResult);
  EXPECT_EQ(act.key, "0523241207");
  EXPECT_EQ(act.name, "20101234");
  act = AdenDblClickAction(a_, 0, 224);
  EXPECT_EQ(act.n, 3);
  EXPECT_EQ(SjisToUtf8(act.name), "アルファ のワークデータ4");
  act = AdenDblClickAction(a_, 0, 149);
  EXPECT_EQ(act.key, "05233C11");
  EXPECT_EQ(act.n, 3);
  act = AdenDblClickAction(a_, 0, 199);
  EXPECT_EQ(act.mmdd, "230528");
}

TEST_F(CardAnalysisDrillTest, TheRaceCardOnlyOfTheFirstLoadedDay) {
  EXPECT_EQ(AdenRaceCardRefusal(a_, 0), "");
  a_.LoadedDays = "230528/230527";
  a_.Runners[1].MonthDay = "0527";
  EXPECT_EQ(
      SjisToUtf8(AdenRaceCardRefusal(a_, 1)),
      "この画面からは、このレースの出馬表は開けません.\r\n\r\n 5月28日 の出馬表のみ開けます.");
  a_.CardSource = kAdenSpecialRegs;
  EXPECT_EQ(AdenRaceCardRefusal(a_, 1), "");
}

TEST_F(CardAnalysisDrillTest, TheFirstRowsOfEveryRaceAreMarked) {
  // Sorted by odds: the races' runners interleave.
  a_.Rows = {3, 1, 4, 0, 2};
  EXPECT_FALSE(AdenMarkFirstRowsOfRaces(a_, 18));
  EXPECT_FALSE(AdenMarkFirstRowsOfRaces(a_, 0));
  EXPECT_EQ(a_.MarkCount(), 0);
  EXPECT_TRUE(AdenMarkFirstRowsOfRaces(a_, 1));
  EXPECT_EQ(a_.MarkCount(), 2);
  EXPECT_EQ(a_.Runners[3].Mark & 1, 1);
  EXPECT_EQ(a_.Runners[1].Mark & 1, 1);
  EXPECT_TRUE(AdenMarkFirstRowsOfRaces(a_, 2));
  EXPECT_EQ(a_.MarkCount(), 4);
  EXPECT_EQ(a_.Runners[2].Mark & 1, 0);
}

// Horse 1 ran a central race and, before it, a local one; horse 3 ran a
// local race last; horse 5 never ran; the others once each.
std::string DrillRuns(const CardAnalysis&, const TADen& d) {
  if (d.Umaban == 1) return "202304300502041207202303154420031003";
  if (d.Umaban == 3) return "202305074420050102202304090503071103";
  if (d.Umaban == 2 || d.Umaban == 4) return "202304230804020611";
  return {};
}

TEST_F(CardAnalysisDrillTest, TheRaceSearchListsOfPastRuns) {
  a_.Rows = {0, 1, 2};
  // Tag 0: the previous run; horse 3's was local and adds nothing.
  AdenRaceLists l = AdenPastRaceLists(a_, 0, 0, DrillRuns);
  EXPECT_EQ(l.keys, "0523241207\r\n");
  EXPECT_EQ(l.work1, "0523241207202305280503121101\r\n");
  EXPECT_EQ(SjisToUtf8(l.work2), "0523241207東京C 11R 日本ダービー 芝2400  1番          57.0\r\n");
  // Tag 3 with n 3: both runs of a two-run horse, the local ones left out.
  l = AdenPastRaceLists(a_, 3, 3, DrillRuns);
  EXPECT_EQ(l.keys, "0523241207\r\n0523371103\r\n");
  // Tag 4: the n-th previous run; n above the runs adds nothing.
  EXPECT_EQ(AdenPastRaceLists(a_, 4, 3, DrillRuns).keys, "");
  EXPECT_EQ(AdenPastRaceLists(a_, 4, 2, DrillRuns).keys, "0523371103\r\n");
  // Tag 2: the debut; tag 1 with n 1 is the previous run.
  EXPECT_EQ(AdenPastRaceLists(a_, 2, 0, DrillRuns).keys, "0523371103\r\n");
  EXPECT_EQ(AdenPastRaceLists(a_, 1, 1, DrillRuns).keys, "0523241207\r\n");
}

TEST_F(CardAnalysisDrillTest, ThisRaceWithItsWorkDataAndThePersonCodes) {
  a_.Runners[0].Work[0] = "A";
  a_.Runners[2].Work[1] = "B";
  const AdenRaceLists l = AdenThisRaceLists(a_);
  EXPECT_EQ(l.keys, "05233C1101\r\n05233C1103\r\n05233C1105\r\n05233C1202\r\n05233C1204\r\n");
  EXPECT_EQ(l.work1, "05233C1101A\r\n");
  EXPECT_EQ(l.work2, "05233C1105B\r\n");
  // One jockey on two runners: one code in the history, two lines in the list.
  a_.Runners[0].Kisi.KCCode = 1001;
  a_.Runners[3].Kisi.KCCode = 1001;
  a_.Runners[4].Kisi.KCCode = 5;
  EXPECT_EQ(AdenPersonCodes(a_, false, true), "0100100005");
  EXPECT_EQ(AdenPersonCodes(a_, false, false), "01001\r\n01001\r\n00005\r\n");
  EXPECT_EQ(AdenPersonCodes(a_, true, true), "");
  a_.Runners[1].Uma.UXKtF1Code = 1234567;
  a_.Runners[2].Uma.UXKtF1Code = 1234567;
  EXPECT_EQ(AdenSireNumbers(a_), "01234567");
}

TEST_F(CardAnalysisDrillTest, TheCommentAndWorkDataExport) {
  ASSERT_TRUE(SetYosKekComment("05233C1103", SJ(u8"逃げ,粘る"), 0, false));
  a_.Rows = {0, 1};
  bool skipped = false;
  EXPECT_EQ(SjisToUtf8(AdenExportComments(a_, 0, true, false, &skipped)),
            "2023年3回東京12日目11R 3番,日本ダービー,ベータ,202305280503121103,\"逃げ,粘る\"\r\n");
  EXPECT_FALSE(skipped);
  // Without comments too, and the old ids.
  EXPECT_EQ(SjisToUtf8(AdenExportComments(a_, 0, false, true, &skipped)),
            "2023年3回東京12日目11R 1番,日本ダービー,アルファ,05233C1101,\r\n"
            "2023年3回東京12日目11R 3番,日本ダービー,ベータ,05233C1103,\"逃げ,粘る\"\r\n");
  // A virtual card: work data, but no comments, said once.
  for (TADen& d : a_.Runners) d.Waku = 0;
  a_.Runners[0].Work[2] = "x";
  a_.Runners[1].Work[3] = "y";
  EXPECT_EQ(AdenExportComments(a_, 0, true, true, &skipped), "");
  EXPECT_TRUE(skipped);
  const std::string name1 = SjisToUtf8(std::string(a_.Runners[0].Uma.UXName.view()));
  const std::string name2 = SjisToUtf8(std::string(a_.Runners[1].Uma.UXName.view()));
  EXPECT_EQ(SjisToUtf8(AdenExportComments(a_, 22, true, false, nullptr)), name1 + ",x\r\n");
  EXPECT_EQ(SjisToUtf8(AdenExportComments(a_, 25, true, false, nullptr)),
            name1 + ",x,\r\n" + name2 + ",,y\r\n");
}

TEST_F(CardAnalysisDrillTest, TheTextOfACellAndTheCommentHint) {
  TADen& d = a_.Runners[0];
  d.Kisi.KCCode = 1001;
  d.Kisi.KCName = SJ(u8"ルメール");
  d.Owner = SJ(u8"サンデー");
  d.Work[0] = "memo";
  EXPECT_EQ(SjisToUtf8(AdenEditText(a_, 9, 0, {})), "アルファ");
  EXPECT_EQ(SjisToUtf8(AdenEditText(a_, 17, 0, {})), "ルメール");
  EXPECT_EQ(AdenEditText(a_, 19, 0, {}), "");  // no trainer code
  EXPECT_EQ(SjisToUtf8(AdenEditText(a_, 22, 0, {})), "サンデー");
  EXPECT_EQ(AdenEditText(a_, 142, 0, SJ(u8"コメント")), "memo");
  EXPECT_EQ(AdenEditText(a_, 142, 0, {}), "");
  EXPECT_EQ(AdenEditText(a_, 9, -1, {}), "");
  // The previous run's comments only once the previous runs are read.
  d.PrevRaceId = "202304300502041207";
  ASSERT_TRUE(SetYosKekComment("0523241207", "prev", 1, false));
  EXPECT_EQ(AdenEditText(a_, 45, 0, SJ(u8"コメント")), "");
  a_.ZenLoaded = true;
  EXPECT_EQ(AdenEditText(a_, 45, 0, SJ(u8"コメント")), "prev");
}

TEST_F(CardAnalysisDrillTest, TheHorseMarkMenuCaptionsCarryTheSetsTitles) {
  Shared().MainWindow.UMarkTitle[2] = SJ(u8"穴馬");
  Shared().MainWindow.UMarkTitle[3] = "";
  struct Case {
    const char* caption;
    const char* shown;
  };
  const Case cases[] = {
      {"馬印1", "馬印１ :印"},      {"馬印2", "馬印２ :穴"},
      {"全馬印3", "全馬印３ :M3 "}, {"全馬印2(「消」以外)", "全馬印２ :穴 (「消」以外)"},
      {"馬印２ :穴", "馬印２ :穴"},  // converted before: kept
      {"馬印9", "馬印9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SjisToUtf8(AdenUMarkCaption(Utf8ToSjis(c.caption))), c.shown) << c.caption;
  }
}

}  // namespace
}  // namespace zelq
