// The card analysis's count summary: the groups of each kind over a small
// hand-made day, what is left out and what is counted, the word list and its
// patterns, the sort keys and the display direction, the title in narrowing
// mode, the extraction of a group, the columns and the race-list text.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_summary.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

std::string SumS(const char* utf8) { return Utf8ToSjis(utf8); }

// Six runners of 2024-06-01 at racecourse 05: runners 0-2 in race 3, 3-5 in
// race 11. Jockeys 101 (runners 0, 3, 4), 0 (runner 1), 102 (2, 5);
// trainers 201 except runner 1 (code 0). Runner 4 is scratched.
class CardAnalysisSummaryTest : public test::VlmTest {
 protected:
  CardAnalysisSummaryTest() {
    a_.YearYY = "24";
    const int jockeys[] = {101, 0, 102, 101, 101, 102};
    const int orders[] = {1, 2, 4, 3, 100, 0};
    for (int i = 0; i < 6; ++i) {
      TADen d;
      d.Place = "05";
      d.Kai = '3';
      d.Nichi = '1';
      d.RaceNo = i < 3 ? "03" : "11";
      d.MonthDay = "0601";
      d.Umaban = static_cast<std::uint8_t>(i + 1);
      d.Kisi.KCCode = jockeys[i];
      d.Kisi.KCName = jockeys[i] == 101 ? "ALPHA" : "BETA";
      d.Kisi.KCKana = jockeys[i] == 101 ? "ZZ" : "AA";
      d.Chok.KCCode = i == 1 ? 0 : 201;
      d.Chok.KCName = "TRAINER";
      d.Order = static_cast<std::uint8_t>(orders[i]);
      d.PayWin = orders[i] == 1 ? 350 : 0;
      d.PayPlace = orders[i] >= 1 && orders[i] <= 3 ? 150 : 0;
      d.Owner = i == 2 ? "" : "OWNER";
      d.Breeder = i == 2 ? "  " : "FARM";
      d.Father = i == 2 ? "" : "SIRE";
      d.MotherFather = i == 2 ? "" : "DAMSIRE";
      d.UmaMark[0] = i == 2 ? "  " : SumS("◎");
      d.Work[0] = i % 2 == 0 ? "A" : "";
      d.Work[1] = i < 3 ? "X" : "Y";
      a_.Runners.push_back(d);
      a_.Rows.push_back(i);
    }
    a_.SelTitle = SJ(u8"全抽出");
  }
  void Build(int kind, bool narrow = false, const std::vector<AdenSumWord>& words = {}) {
    said_.clear();
    BuildSummary(a_, s_, kind, narrow, words, &said_);
  }
  const TADenSum* Group(const std::string& name) const {
    for (const TADenSum& g : s_.Sums) {
      if (g.Name == name) return &g;
    }
    return nullptr;
  }
  std::vector<AdenSumWord> Words(const std::vector<std::string>& lines) {
    return ReadSumWordLines(lines).words;
  }

  CardAnalysis a_;
  AdenSummary s_;
  AdenSortOptions o_;
  std::vector<std::string> said_;
};

TEST_F(CardAnalysisSummaryTest, EachKindLeavesOutWhatItsRowSays) {
  struct Case {
    int kind;
    std::vector<std::pair<std::string, int>> groups;  // name, count, in order of appearance
  };
  const std::vector<Case> cases = {
      // Jockey code 0 forms the group "00000", shown "(不明)".
      {0, {{"ALPHA", 3}, {SJ(u8"(不明)"), 1}, {"BETA", 2}}},
      // Trainer code 0 is not counted.
      {1, {{"TRAINER", 5}}},
      {2, {{"OWNER", 5}}},
      {3, {{"FARM", 5}}},
      {4, {{"SIRE", 5}}},
      {5, {{"DAMSIRE", 5}}},
      {12, {{SumS("◎"), 5}}},
      // Empty work data falls in " (無し)".
      {20, {{"A", 3}, {SJ(u8" (無し)"), 3}}},
      {22, {{"[A] x [X]", 2}, {"[] x [X]", 1}, {"[] x [Y]", 2}, {"[A] x [Y]", 1}}},
      {6, {{SJ(u8"未取得・不明"), 6}}},
  };
  for (const Case& c : cases) {
    Build(c.kind);
    ASSERT_EQ(s_.Sums.size(), c.groups.size()) << c.kind;
    for (size_t i = 0; i < c.groups.size(); ++i) {
      EXPECT_EQ(s_.Sums[i].Name, c.groups[i].first) << c.kind << " " << i;
      EXPECT_EQ(s_.Sums[i].Count, c.groups[i].second) << c.kind << " " << i;
    }
  }
  Build(0);
  EXPECT_EQ(s_.Sums[1].Code, 0);
  // The group's extraction: jockey condition 1 with the name and the code.
  const AdenSumExtraction x = AdenSumExtractionOf(s_, 0);
  EXPECT_EQ(x.code, 1);
  EXPECT_EQ(x.text, "ALPHA00101");
  // The jockey without a code shows "(不明)" but extracts by the name the
  // runner holds, as the extraction compares it.
  EXPECT_EQ(s_.Sums[1].Name, SJ(u8"(不明)"));
  const AdenSumExtraction unknown = AdenSumExtractionOf(s_, 1);
  EXPECT_EQ(unknown.text.substr(unknown.text.size() - 5), "00000");
  EXPECT_EQ(unknown.text.find(SJ(u8"(不明)")), std::string::npos);
}

TEST_F(CardAnalysisSummaryTest, AScratchedRunnerAddsToTheCountOnlyAndAveragesUseResults) {
  a_.OddsLoaded = true;
  Build(0);
  const TADenSum& alpha = *Group("ALPHA");  // 1st, 3rd, scratched
  EXPECT_EQ(alpha.Count, 3);
  EXPECT_EQ(alpha.Firsts, 1);
  EXPECT_EQ(alpha.Thirds, 1);
  EXPECT_EQ(alpha.Confirmed() + alpha.Unconfirmed, 2);
  EXPECT_EQ(alpha.PayWinSum, 350);
  EXPECT_EQ(alpha.RaceList, "051030511105111");
  // 単回値 and 複回値 divide by the two results, not by the three runners.
  const int row = 1 + static_cast<int>(&alpha - s_.Sums.data());
  AdenCellOptions o;
  EXPECT_EQ(AdenSumDataCell(a_, s_, row, 4, o).text, StrFormat("%6d", 175) + SJ(u8"円"));
  EXPECT_EQ(AdenSumDataCell(a_, s_, row, 5, o).text, StrFormat("%6d", 150) + SJ(u8"円"));
  EXPECT_EQ(AdenSumDataCell(a_, s_, row, 10, o).text, " 50.0%");
  // A group without a confirmed result leaves the averages empty.
  const TADenSum& beta = *Group("BETA");  // 4th, not run yet
  EXPECT_EQ(beta.Others, 1);
  EXPECT_EQ(beta.Unconfirmed, 1);
  a_.Runners[2].Order = 0;
  Build(0);
  const int betaRow = 1 + static_cast<int>(Group("BETA") - s_.Sums.data());
  EXPECT_EQ(AdenSumDataCell(a_, s_, betaRow, 4, o).text, "");
  EXPECT_EQ(AdenSumDataCell(a_, s_, betaRow, 11, o).text, SJ(u8"未") + "  2");
}

TEST_F(CardAnalysisSummaryTest, TheWordListSkipsShortCommentAndEmptyPatternLines) {
  const AdenSumWordList w =
      ReadSumWordLines({"a", "  ;comment", SumS(";@SD  , ,"), SumS(";@sd"), "", SumS("逃"),
                        "  ab  ", SumS(";@SD大逃げ,逃げ.*残"), SumS(";@SD,先行.+")});
  ASSERT_EQ(w.words.size(), 4u);
  EXPECT_FALSE(w.overLimit);
  EXPECT_EQ(w.words[0].line, SumS("逃"));
  EXPECT_EQ(w.words[1].line, "ab");
  EXPECT_TRUE(w.words[2].regex);
  EXPECT_EQ(w.words[2].display, SumS("大逃げ"));
  EXPECT_EQ(w.words[2].pattern, SumS("逃げ.*残"));
  EXPECT_EQ(w.words[2].line, SumS(";@SD大逃げ,逃げ.*残"));
  // Without a display text the pattern is shown.
  EXPECT_EQ(w.words[3].display, SumS("先行.+"));
  // The 101st valid line is left out and said.
  std::vector<std::string> many;
  for (int i = 1; i <= 101; ++i) many.push_back(StrFormat("W%03d", i));
  const AdenSumWordList full = ReadSumWordLines(many);
  EXPECT_TRUE(full.overLimit);
  EXPECT_EQ(full.words.size(), 100u);
  EXPECT_EQ(full.words.back().line, "W100");
  EXPECT_FALSE(ReadSumWordLines(std::vector<std::string>(many.begin(), many.end() - 1)).overLimit);
}

TEST_F(CardAnalysisSummaryTest, ThePatternLineShowsItsTextInRedAndCountsByThePattern) {
  s_.SourceItem = 141;  // ワークデータ１
  a_.Runners[0].Work[0] = SumS("大逃げで残す");
  a_.Runners[2].Work[0] = SumS("逃げて残り");
  a_.Runners[4].Work[0] = SumS("逃げ");
  Build(kAdenSumWordKind, false,
        Words({SumS(";@SD大逃げ,逃げ.*残"), SumS("逃げ"), SumS(";@SD悪い,(")}));
  ASSERT_EQ(s_.Sums.size(), 3u);
  EXPECT_EQ(s_.Sums[0].Count, 2);
  EXPECT_EQ(s_.Sums[0].ListNo, 1);
  EXPECT_EQ(s_.Sums[1].Count, 3);
  // An invalid pattern is said once for the whole summary and counts nothing.
  EXPECT_EQ(s_.Sums[2].Count, 0);
  ASSERT_EQ(said_.size(), 1u);
  EXPECT_EQ(said_[0], SJ(u8"正規表現エラー : ") + "(");
  s_.SortKey = -1;
  SortSummary(a_, s_, 16, o_);
  AdenCellOptions o;
  const AdenCell name = AdenSumDataCell(a_, s_, 1, 8, o);
  EXPECT_EQ(name.text, SumS("大逃げ"));
  EXPECT_EQ(name.font, kAdenRed);
  EXPECT_EQ(AdenSumDataCell(a_, s_, 2, 8, o).font, kAdenBlack);
  // Its extraction searches the work data by the pattern, as a pattern.
  const AdenSumExtraction x = AdenSumExtractionOf(s_, 0);
  EXPECT_EQ(x.code, 194);
  EXPECT_EQ(x.text, SumS("逃げ.*残"));
  EXPECT_TRUE(x.regex);
  EXPECT_EQ(x.ref, 141);
}

TEST_F(CardAnalysisSummaryTest, TheSameKeyReversesAndTheCountPutsTheLargestFirst) {
  Build(0);
  s_.SortKey = -1;
  SortSummary(a_, s_, 1, o_);
  EXPECT_TRUE(s_.Ascending);
  EXPECT_EQ(s_.Sums[static_cast<size_t>(SumRowToIndex(s_, 1))].Name, "ALPHA");
  EXPECT_EQ(s_.Sums[static_cast<size_t>(SumRowToIndex(s_, 3))].Code, 0);
  SortSummary(a_, s_, 1, o_);
  EXPECT_FALSE(s_.Ascending);
  EXPECT_EQ(s_.Sums[static_cast<size_t>(SumRowToIndex(s_, 3))].Name, "ALPHA");
  // With the flag clear, row 1 shows the last group.
  EXPECT_EQ(SumRowToIndex(s_, 1), 2);
  EXPECT_EQ(AdenSumDataCell(a_, s_, 1, 2, {}).text, "  1");
  // The list keeps the grid's order: item i is grid row i + 1's group.
  for (int i = 0; i < 3; ++i) {
    const TADenSum& g = s_.Sums[static_cast<size_t>(SumRowToIndex(s_, i + 1))];
    std::string name = g.Code > 0 ? g.Name : SJ(u8"(不明)");
    name.resize(8, ' ');
    EXPECT_EQ(AdenSumListCell(a_, s_, i, {}).text, name + StrFormat("  %3d", g.Count)) << i;
  }
  // ResortSummary keeps the direction of the key in force.
  ResortSummary(a_, s_, 1, o_);
  EXPECT_FALSE(s_.Ascending);
  // The name key reads the jockey's kana; code 0 comes last.
  s_.SortKey = -1;
  SortSummary(a_, s_, 0, o_);
  EXPECT_EQ(s_.Sums[0].Name, "BETA");
  EXPECT_EQ(s_.Sums[2].Code, 0);
  // Keys of the name columns sort by name.
  SortSummary(a_, s_, 7, o_);
  EXPECT_EQ(s_.SortKey, 0);
}

TEST_F(CardAnalysisSummaryTest, TheOwnersNameKeyLeadsWithTheCheckTypeWhenTheListSaysSo) {
  a_.Runners[0].Owner = "ZED";
  ASSERT_TRUE(CheckOwners().Register("ZED", 1));
  Build(2);
  ASSERT_EQ(s_.Sums.size(), 2u);
  for (const bool typed : {true, false}) {
    o_.ownerType = typed;
    s_.SortKey = -1;
    SortSummary(a_, s_, 0, o_);
    // Type 1 before the unlisted owners (999); by name without the option.
    EXPECT_EQ(s_.Sums[0].Name, typed ? "ZED" : "OWNER") << typed;
  }
  EXPECT_EQ(AdenSumSortText(a_, s_, s_.Sums[1], 0, {}), "001ZED  1");
}

TEST_F(CardAnalysisSummaryTest, NarrowingCountsTheExtractedRunnersAndNamesThem) {
  a_.Rows = {0, 3};
  a_.SelTitle = "  ALPHA  ";
  Build(0, true);
  ASSERT_EQ(s_.Sums.size(), 1u);
  EXPECT_EQ(s_.Sums[0].Count, 2);
  const std::string title = AdenSumTitle(s_, true, a_.SelTitle);
  EXPECT_EQ(title,
            SJ(u8"騎手・騎乗数一覧") + SJ(u8" (1分類)") + SJ(u8" 【抽出：") + "ALPHA" + SJ(u8"】"));
  // Not narrowing: every runner counts, whatever is extracted.
  Build(0, false);
  EXPECT_EQ(s_.Sums.size(), 3u);
  EXPECT_EQ(AdenSumTitle(s_, false, a_.SelTitle), SJ(u8"騎手・騎乗数一覧") + SJ(u8" (3分類)"));
}

TEST_F(CardAnalysisSummaryTest, WorkOneByTwoInNarrowingExtractsItsGroupsOwnRunners) {
  // The rows on show are runners 3, 4 and 5: "[] x [Y]" is runners 3 and 5.
  a_.Rows = {5, 4, 3};
  Build(22, true);
  const TADenSum* g = Group("[] x [Y]");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Count, 2);
  // The group keeps its first runner's index of Runners, not of Rows.
  EXPECT_EQ(g->Code, 5);
  const AdenSumExtraction x = AdenSumExtractionOf(s_, static_cast<int>(g - s_.Sums.data()));
  EXPECT_EQ(x.code, 226);
  AdenEngineEnv env;
  ASSERT_TRUE(Extract(a_, AdenSelMode::kNarrow, x.code, x.text, x.ref, env).ran);
  std::vector<int> rows = a_.Rows;
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<int>{3, 5}));
  // The work keys read the same runner.
  EXPECT_EQ(AdenSumSortText(a_, s_, *g, 15, o_).substr(0, 2), "1Y");
  // " (無し)" extracts empty work data.
  Build(20);
  EXPECT_EQ(AdenSumExtractionOf(s_, 1).text, "");
  EXPECT_EQ(AdenSumExtractionOf(s_, 1).code, 224);
}

TEST_F(CardAnalysisSummaryTest, ResultColumnsWaitForOddsAndResults) {
  for (int kind = 0; kind < kAdenSumKinds; ++kind) {
    for (const int c : BuildAdenSumLayout(a_, kind)) {
      EXPECT_TRUE(c != 3 && c != 4 && c != 5 && c != 10 && c != 11) << kind << " " << c;
    }
  }
  a_.OddsLoaded = true;
  EXPECT_EQ(BuildAdenSumLayout(a_, 0), (std::vector<int>{0, 1, 2, 3, 10, 11, 4, 5, 6}));
  EXPECT_EQ(BuildAdenSumLayout(a_, 23), (std::vector<int>{0, 17, 8, 2, 3, 10, 11, 4, 5, 6}));
}

TEST_F(CardAnalysisSummaryTest, TheRaceListNamesTheCourseAndRunsOfOneRace) {
  EXPECT_EQ(AdenSumRaceListText("05103051110511105111", false), SJ(u8"【東京】3R 11R(3)"));
  // A new day opens a new course bracket; with added days it carries the day.
  EXPECT_EQ(AdenSumRaceListText("0510305201", true), SJ(u8"【東京1】3R 【東京2】1R"));
  EXPECT_EQ(AdenSumRaceListText("", false), "");
}

}  // namespace
}  // namespace zelq
