// The card analysis's extraction engine: the three modes over a small day
// of four races, the conditions that look beyond the runner, the title
// chain, the tally and the way back to all runners.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Drives the extraction engine through Extract and the menu handlers, then compares the rows left
// in the CardAnalysis with expected runner indexes, titles and messages. Rows holds indexes into
// Runners, so an extraction is judged by the list it leaves there. The calls change the fixture's
// one object in place, so the steps of a test build on each other: kNarrow and kAdd start from the
// rows and title the last call left, while kReSelect starts again from all 48 runners. Engine text
// is Shift-JIS, so literals are converted on the way in and results on the way out.
std::string U(std::string_view sjis) { return SjisToUtf8(sjis); }
std::string S(const char* utf8) { return Utf8ToSjis(utf8); }

// Four races of 12 runners at racecourse 05 on one day: races 1, 2 and 4 on
// turf, 3 on dirt; race 2 for two-year-olds. Runner k of a race finishes
// k-th; the winner pays 100 × race number yen, places pay 110.
class CardAnalysisExtractTest : public test::VlmTest {
 protected:
  // Runners are appended race by race in horse-number order, and Runner() relies on that order.
  // ResetExtraction comes after the loop because it takes the loaded runners as the rows shown.
  CardAnalysisExtractTest() {
    a_.YearYY = "24";
    a_.RaceCount = 4;
    for (int race = 1; race <= 4; ++race) {
      for (int k = 1; k <= 12; ++k) {
        TADen d;
        d.Place = "05";
        d.Kai = '2';
        d.Nichi = '1';
        d.RaceNo = StrFormat("%2.2d", race);
        d.MonthDay = "0526";
        d.Course = race == 3 ? 1 : 0;
        d.RaceKind = race == 2 ? 11 : 13;
        d.Umaban = static_cast<std::uint8_t>(k);
        d.Order = static_cast<std::uint8_t>(k);
        d.PayWin = k == 1 ? 100 * race : 0;
        d.PayPlace = k <= 3 ? 110 : 0;
        d.Uma.UXName = StrFormat("HORSE%d-%d", race, k);
        // The codes repeat from race to race, so each jockey starts with four rides; the
        // ride-count test changes single runners from that base.
        d.Kisi.KCCode = 100 + k;  // one jockey per horse number
        d.Kisi.KCName = "JOCKEY" + std::to_string(k);
        a_.Runners.push_back(d);
      }
    }
    ResetExtraction(a_, env_);
    a_.SelTitle = SJ(u8"全抽出");
  }
  // Index in Runners of horse k of a race, both counted from 1: Runner(3, 7) is 2 × 12 + 6 = 30.
  int Runner(int race, int k) const { return (race - 1) * 12 + k - 1; }
  // The text is given in UTF-8 and converted here; ref is the index of the runner a condition
  // compares against, used by code 226.
  AdenExtractOutcome Run(AdenSelMode mode, int code, const char* text = "", int ref = 0) {
    return Extract(a_, mode, code, S(text), ref, env_);
  }
  std::vector<int> Shown() const { return a_.Rows; }

  CardAnalysis a_;
  AdenEngineEnv env_;
};

TEST_F(CardAnalysisExtractTest, NarrowAndAddChainTheirTitles) {
  ASSERT_TRUE(Run(AdenSelMode::kReSelect, 100).ran);
  EXPECT_EQ(Shown(), (std::vector<int>{Runner(1, 1), Runner(2, 1), Runner(3, 1), Runner(4, 1)}));
  EXPECT_EQ(U(a_.SelTitle), "１着馬");
  // Turf takes out race 3's winner, the only one on dirt.
  Run(AdenSelMode::kNarrow, 122);
  EXPECT_EQ(Shown(), (std::vector<int>{Runner(1, 1), Runner(2, 1), Runner(4, 1)}));
  EXPECT_EQ(U(a_.SelTitle), "１着馬 → 芝");
  Run(AdenSelMode::kAdd, 209);
  // The union has 14 rows in runner order: race 2's winner was already shown and also passes 209,
  // but must appear once.
  std::vector<int> union_ = {Runner(1, 1)};
  for (int k = 1; k <= 12; ++k) union_.push_back(Runner(2, k));
  union_.push_back(Runner(4, 1));
  EXPECT_EQ(Shown(), union_);
  EXPECT_EQ(U(a_.SelTitle), "１着馬 → 芝 + ２歳戦");
  // The add marks runners while it works, and no mark may outlast the call.
  for (const TADen& d : a_.Runners) EXPECT_EQ(d.Flags & kAdenAddKeep, 0);
}

// A plain union with all 48 shown would change nothing, so here an add acts as a fresh selection:
// 12 rows, and a title without the " + " chain.
TEST_F(CardAnalysisExtractTest, AddWhileAllAreShownYieldsThePassingRunnersAlone) {
  Run(AdenSelMode::kAdd, 209);
  EXPECT_EQ(a_.RowCount(), 12);
  EXPECT_EQ(U(a_.SelTitle), "２歳戦");
  // After one row was taken out by hand the rest stays beside the new ones.
  a_.Rows.erase(a_.Rows.begin());
  a_.SelTitle = SJ(u8"部分抽出(11/48)");
  Run(AdenSelMode::kAdd, 100);
  // The row erased was race 2's winner, the first of the 12. None of the four winners is therefore
  // among the 11 left, and the sum has no overlap.
  EXPECT_EQ(a_.RowCount(), 11 + 4);  // the removed winner comes back with the others
}

TEST_F(CardAnalysisExtractTest, ThePreviousRunsAndTheIndexesMustBeReadFirst) {
  // Starting from the winners rather than from all runners lets the checks below tell an untouched
  // selection from one that was reset.
  Run(AdenSelMode::kReSelect, 100);
  const std::vector<int> before = Shown();
  const std::string title = a_.SelTitle;
  struct Case {
    int code;
    const char* message;
  };
  const Case cases[] = {
      {105,
       "この項目で抽出する場合には、事前に前走読込ボタンを押して前走データを読み込んでください"},
      {220,
       "この項目で抽出する場合には、事前に前走読込ボタンを押して前走データを読み込んでください"},
      {601, "この項目で抽出する場合には、事前に外部指数1を読み込んでおく必要があります"},
      {630, "この項目で抽出する場合には、事前に外部指数2を読み込んでおく必要があります"},
      {651, "この項目で抽出する場合には、事前にマイニングを読み込んでおく必要があります"},
  };
  // The fixture loads no previous runs, indexes or mining, so each code is refused. A refusal
  // returns its message and leaves rows, title and SelCode as they were.
  for (const Case& c : cases) {
    const AdenExtractOutcome out = Run(AdenSelMode::kReSelect, c.code);
    EXPECT_FALSE(out.ran) << c.code;
    EXPECT_EQ(U(out.message), c.message) << c.code;
    EXPECT_EQ(Shown(), before) << c.code;
    EXPECT_EQ(a_.SelTitle, title) << c.code;
    EXPECT_EQ(a_.SelCode, 100) << c.code;
  }
}

TEST_F(CardAnalysisExtractTest, AllCommentsSearchTheCurrentRunAfterANotice) {
  std::vector<int> kinds;
  // Stands in for the comment lookup: only horse 5 has a comment, and only under kind 3, so one
  // matching kind must be enough for a runner to pass.
  env_.commentText = [&](const CardAnalysis&, const TADen& d, int kind) {
    kinds.push_back(kind);
    return d.Umaban == 5 && kind == 3 ? S("本命の予想") : std::string();
  };
  // The search word has blanks around it; the title below shows it trimmed. Unlike the refused
  // codes, this one runs and still returns a message.
  const AdenExtractOutcome out = Run(AdenSelMode::kReSelect, 153, " 本命 ");
  ASSERT_TRUE(out.ran);
  EXPECT_NE(U(out.message).find("前走データが読み込まれていないので"), std::string::npos);
  EXPECT_EQ(Shown(), (std::vector<int>{Runner(1, 5), Runner(2, 5), Runner(3, 5), Runner(4, 5)}));
  EXPECT_EQ(U(a_.SelTitle), "全コメント内検索 : 本命");
}

TEST_F(CardAnalysisExtractTest, AnInvalidPatternChangesNothing) {
  Run(AdenSelMode::kReSelect, 100);
  const std::vector<int> before = Shown();
  const std::string title = a_.SelTitle;
  const auto counts = a_.ResultCounts;
  a_.SearchRegex = true;
  // The open parenthesis makes the pattern invalid. The valid pattern further down is anchored at
  // both ends, so HORSE1-1 and HORSE2-1 match but HORSE1-10 to HORSE1-12 do not.
  const AdenExtractOutcome out = Run(AdenSelMode::kNarrow, 125, "HORSE(");
  EXPECT_FALSE(out.ran);
  EXPECT_FALSE(out.message.empty());
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(a_.SelTitle, title);
  EXPECT_EQ(a_.ResultCounts, counts);
  // A valid one runs.
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 125, "^HORSE[12]-1$").rows, 2);
}

TEST_F(CardAnalysisExtractTest, MarksWithTheDeletionMark) {
  a_.Runners[0].UmaMark[0] = SJ(u8"消");
  a_.Runners[1].UmaMark[0] = SJ(u8"◎");
  a_.Runners[2].UmaMark[0] = "  ";
  // Code 115 takes any mark, the deletion mark included, and two blanks count as none. Code 155
  // leaves the deletion mark out, so only runner 1 remains.
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 115).rows, 2);
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 155).rows, 1);
  EXPECT_EQ(Shown(), std::vector<int>{1});
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 113, "◎").rows, 1);
  EXPECT_EQ(U(a_.SelTitle), "馬印１ : ◎");
}

TEST_F(CardAnalysisExtractTest, SiblingsCountEveryLoadedRunner) {
  a_.Runners[Runner(1, 2)].Mother = S("ハハ");
  a_.Runners[Runner(3, 7)].Mother = S("ハハ");
  a_.Runners[Runner(2, 2)].Mother = S("ヒトリ");
  Run(AdenSelMode::kReSelect, 100 + 2 - 1);  // 連対馬: race 3's 7th is not shown
  ASSERT_EQ(a_.RowCount(), 8);
  // Runner(1, 2) passes although its sibling, race 3's 7th, is not among the rows shown. Runner(2,
  // 2) fails because its dam has one runner in the whole day.
  Run(AdenSelMode::kNarrow, 128);
  EXPECT_EQ(Shown(), std::vector<int>{Runner(1, 2)});
  Run(AdenSelMode::kReSelect, 128);
  EXPECT_EQ(Shown(), (std::vector<int>{Runner(1, 2), Runner(3, 7)}));
}

TEST_F(CardAnalysisExtractTest, JockeyRidesAndTheChooserText) {
  // Jockey 101 rides in every race; give race 4's winner a jockey of one ride.
  a_.Runners[Runner(4, 1)].Kisi.KCCode = 999;
  a_.Runners[Runner(4, 2)].Kisi.KCCode = 0;  // no jockey: never counted
  a_.Runners[Runner(4, 3)].Kisi.KCCode = 0;
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 501).rows, 1);
  EXPECT_EQ(Shown(), std::vector<int>{Runner(4, 1)});
  EXPECT_EQ(U(a_.SelTitle), "騎手騎乗数(1鞍)");
  // Jockeys 101, 102 and 103 each lost their race 4 ride above, leaving 3 × 3 = 9 rows; 104 to 112
  // still have four.
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 503).rows, 9);  // jockeys 101 to 103 ride three times
  a_.Runners[Runner(2, 4)].Kisi.KCName = "ABCDEFGH";
  a_.Runners[Runner(2, 4)].Kisi.KCCode = 777;
  // The chooser's text is the name followed by the code in five digits. The title shows the name
  // alone, yet the code must match too: 00778 finds nobody.
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 1, "ABCDEFGH00777").rows, 1);
  EXPECT_EQ(U(a_.SelTitle), "騎手 : ABCDEFGH");
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 1, "ABCDEFGH00778").rows, 0);
}

TEST_F(CardAnalysisExtractTest, ConditionsThatPassNobody) {
  a_.Runners[0].Work = {"A", "B", "", ""};
  a_.Runners[1].Work = {"A", "B", "", ""};
  // Runner 0 is the reference and shares its work data with runner 1, so both pass. 48 is one past
  // the last index and -1 lies before the first; either gives no rows.
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 226, "", 0).rows, 2);
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 226, "", 48).rows, 0);
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 226, "", -1).rows, 0);
  // The key joins racecourse 05, year 24, meeting 2, day 1 and race 01, which picks the 12 runners
  // of race 1.
  a_.Win5Races = {"05242101"};
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 213).rows, 12);
  a_.CardSource = kAdenSpecialRegs;
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 213).rows, 0);
  a_.CardSource = kAdenDayList;
  // A count above zero marks index 1 as read; without it the 600 codes would be refused with a
  // message instead of giving a row count.
  a_.ExtIndexCount[0] = 5;
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 619).rows, 0);
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 600).rows, 48);  // nobody has a rank
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 1301).rows, 0);
}

TEST_F(CardAnalysisExtractTest, TitlesOfTheRanges) {
  a_.ExtIndexCount[1] = 3;
  a_.ExtIndexTitle[1] = S("指数X");
  a_.Runners[0].ExtIndexRank[1] = 2;
  // Only runner 0 has a rank, so 47 are unknown; 632 is 630 plus rank 2 and finds that one.
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 630).rows, 47);
  EXPECT_EQ(U(a_.SelTitle), "外部指数2[指数X] : 未取得・不明");
  Run(AdenSelMode::kReSelect, 632);
  EXPECT_EQ(U(a_.SelTitle), "外部指数2[指数X] : ２位");
  EXPECT_EQ(a_.RowCount(), 1);
  struct Case {
    int code;
    const char* title;
  };
  const Case cases[] = {
      {999, "不明(999)"},
      {265, "馬番 : 5"},
      {283, "枠番 : 3"},
      {292, "４歳馬"},
      {296, "５歳以上馬"},
      {575, "場所:東京"},
      {503, "騎手騎乗数(3鞍)"},
      {533, "調教師総出走頭数(3頭)"},
      {701, "１番人気"},
      {700, "人気:未取得・不明"},
      {405, "チェック騎手 Type[06]"},
      {122, "芝"},
  };
  // Only the titles are compared here, whatever the number of rows. Many codes carry their value
  // as an offset: 265 is 260 + 5, 283 is 280 + 3, 701 is 700 + 1.
  for (const Case& c : cases) {
    Run(AdenSelMode::kReSelect, c.code);
    EXPECT_EQ(U(a_.SelTitle), c.title) << c.code;
  }
}

TEST_F(CardAnalysisExtractTest, TitlesOfTheRankedIndexesAndMining) {
  a_.ExtIndexCount[0] = a_.ExtIndexCount[1] = 3;
  a_.ExtIndexTitle[0] = S("指数W");
  a_.ExtIndexTitle[1] = S("指数X");
  // Both mining kinds must count as loaded, or their codes would be refused and the title would
  // stay that of the case before.
  a_.MiningLoaded = a_.TaisenLoaded = true;
  struct Case {
    int code;
    const char* title;
  };
  const Case cases[] = {
      {619, "外部指数1[指数W] : 19位"},
      {622, "外部指数1[指数W] : 1～2位"},
      {629, "外部指数1[指数W] : 1～9位"},
      {638, "外部指数2[指数X] : ８位"},
      // Between the single ranks and the ranges of index 2.
      {639, "不明(639)"},
      {640, "不明(640)"},
      {641, "不明(641)"},
      {642, "外部指数2[指数X] : 1～2位"},
      {649, "外部指数2[指数X] : 1～9位"},
      {650, "マイニング:未取得・不明"},
      {652, "マイニング:２位"},
      {659, "マイニング:９位"},
      {668, "マイニング:18位"},
      {672, "マイニング:1～2位"},
      {688, "マイニング:1～18位"},
      {752, "対戦型マイニング:２位"},
      {772, "対戦型マイニング:1～2位"},
  };
  for (const Case& c : cases) {
    Run(AdenSelMode::kReSelect, c.code);
    EXPECT_EQ(U(a_.SelTitle), c.title) << c.code;
  }
}

TEST_F(CardAnalysisExtractTest, BirthdaysAreTakenInTheCardsYear) {
  // The birthday is placed in the card's own year: 2 January to 30 December 2023 is 362 days, not
  // the three days to the next birthday. A date of four digits, month and day, gives the same
  // result.
  EXPECT_EQ(BirthdayGap("23", "19800102", "1230"), 362);
  EXPECT_EQ(BirthdayGap("23", "0102", "1230"), 362);
  EXPECT_EQ(BirthdayGap("24", "19800529", "0526"), 3);
  a_.Runners[5].Kisi.KCBirthDate = "19800529";
  a_.Runners[6].Kisi.KCBirthDate = "19800603";  // eight days away
  for (TADen& d : a_.Runners) {
    if (d.Kisi.KCBirthDate.view().empty()) d.Kisi.KCBirthDate = "00000000";
  }
  // Three days away passes and eight does not; the all-zero dates filled in above must not pass
  // either.
  EXPECT_EQ(Run(AdenSelMode::kReSelect, 107).rows, 1);
}

TEST_F(CardAnalysisExtractTest, ResetKeepsTheCursorRunnerInDescendingDisplay) {
  Run(AdenSelMode::kReSelect, 102);
  a_.SortAscending = false;
  // Row 1 of a descending display shows the last position.
  const int runner = a_.RowToRunner(1);
  EXPECT_EQ(runner, Runner(4, 3));
  mnSelAllClick(a_, env_);
  EXPECT_EQ(a_.RowCount(), 48);
  EXPECT_FALSE(a_.SortAscending);
  // Display rows count from 1 and run backwards here, so the runner is checked by a round trip
  // through both conversions. An index beyond the 48 runners falls back to row 1, as the last
  // check shows.
  EXPECT_EQ(a_.RowToRunner(GotoRunnerRow(a_, runner)), runner);
  EXPECT_EQ(U(a_.SelTitle), "全抽出");
  EXPECT_EQ(a_.SelCode, 0);
  EXPECT_FALSE(BuildExtractionTitle(a_, AdenSelMode::kReSelect));
  EXPECT_EQ(GotoRunnerRow(a_, 99), 1);
}

TEST_F(CardAnalysisExtractTest, EveryRunnerOfTheRacesShown) {
  // With all runners shown there is nothing to widen, so a message comes back and the rows stay;
  // an empty string means the call did its work.
  EXPECT_FALSE(mmSameRaceAllClick(a_, AdenSelMode::kReSelect, env_).empty());
  EXPECT_EQ(a_.RowCount(), 48);
  // The winners of races 2 and 4 shown: both races whole, in the sort in
  // force, whatever the mode.
  for (const AdenSelMode mode : {AdenSelMode::kReSelect, AdenSelMode::kNarrow}) {
    // Set anew in each round, because the previous round left 24 rows and a wrapped title.
    a_.Rows = {Runner(2, 1), Runner(4, 1)};
    a_.SelTitle = S("１着馬");
    EXPECT_TRUE(mmSameRaceAllClick(a_, mode, env_).empty());
    ASSERT_EQ(a_.RowCount(), 24);
    EXPECT_EQ(a_.Rows.front(), Runner(2, 1));
    EXPECT_EQ(a_.Rows.back(), Runner(4, 12));
    EXPECT_EQ(U(a_.SelTitle), "[１着馬] の該当データの同レース全馬");
  }
  // Again: the title is wrapped once more; no runner keeps its flag.
  mmSameRaceAllClick(a_, AdenSelMode::kReSelect, env_);
  EXPECT_EQ(U(a_.SelTitle), "[[１着馬] の該当データの同レース全馬] の該当データの同レース全馬");
  for (const TADen& d : a_.Runners) EXPECT_EQ(d.Flags & kAdenListHit, 0);
}

TEST_F(CardAnalysisExtractTest, TheTallyOnTheStatusLine) {
  Run(AdenSelMode::kReSelect, 102);
  // 12 of 48 is 25.0%. In the result line, 4, 8 and 12 of 12 give the three rates, and 1000 yen
  // over 12 runners is 83.3, shown as 83.
  EXPECT_EQ(U(AdenCountText(a_)), "◆抽出 12 件(25.0%)/4 レース  [全 48 件 / 4 レース/ 1 日] ");
  // Win payouts 100 + 200 + 300 + 400, place payouts 12 × 110.
  EXPECT_EQ(
      U(AdenResultText(a_)),
      "成績 全 12/未  0  [ 4- 4- 4-  0] 勝33.3% / 連66.7% / 複100.0% [単回 83円 / 複回 110円]");
}

}  // namespace
}  // namespace zelq
