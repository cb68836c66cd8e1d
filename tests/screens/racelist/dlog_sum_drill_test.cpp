// The drill-down into summary groups over the three-day fixture store:
// what each command does to the group's rows, the titles of the new lists,
// the range command, and the work data written.
#include "screens/racelist/dlog_sum_drill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_membership.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string DrS(const char8_t* t) { return detail::SjisFromU8(t); }

// Records what the engine asks of its window.
class DrillFakeHost : public SumDrillHost {
 public:
  explicit DrillFakeHost(std::vector<OS_UD>& rows) : rows_(rows) {}
  bool Confirm(std::string_view q) override {
    questions.emplace_back(q);
    return yes;
  }
  void DeleteRow(int index) override { rows_.erase(rows_.begin() + index); }
  std::string LookupWorkDataText(int list, int row) override { return work[{list, row}]; }
  void SetWorkDataText(int list, int row, std::string_view text) override { work[{list, row}] = std::string(text); }
  bool SkipSameWorkText() override { return skipSame; }
  std::string CommentSeparator() override { return "|"; }
  int AskWorkOverwrite(int focus, std::string_view, std::string_view, std::string_view) override {
    focuses.push_back(focus);
    return answer;
  }
  void OpenDrillList(std::string_view title, const std::vector<std::string>& keys) override {
    listTitle = title;
    listKeys = keys;
  }
  void RefreshSummary() override { ++refreshes; }
  void RowsDeleted() override { ++redraws; }
  void Say(std::string_view m) override { said.emplace_back(m); }
  void CopyText(std::string_view t) override { clip.emplace_back("copy:" + std::string(t)); }
  void AppendText(std::string_view t) override { clip.emplace_back("append:" + std::string(t)); }
  void ShowAverages(std::string_view t) override { averages = t; }
  void SendHorses(std::string_view list) override { horses = list; }

  bool yes = true, skipSame = true;
  int answer = 3, refreshes = 0, redraws = 0;
  std::vector<std::string> questions, said, clip, listKeys;
  std::vector<int> focuses;
  std::map<std::pair<int, int>, std::string> work;
  std::string listTitle, averages, horses;

 private:
  std::vector<OS_UD>& rows_;
};

class SumDrillTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = std::make_unique<test::TestVlm>();
    stored_ = test::StoreSumFixtureRows();
  }
  static void TearDownTestSuite() {
    env_.reset();
    stored_.clear();
  }
  void SetUp() override {
    ASSERT_EQ(stored_.size(), 60u);
    rows_ = stored_;
    engine_.rows = &rows_;
    c_.rows = &rows_;
    c_.engine = &engine_;
    c_.personName = [](int kind, std::string_view code) {
      return (kind == 1 ? std::string("J") : std::string("T")) + std::string(code);
    };
  }
  // Shows a kind as the summary view does.
  void Show(int kind) { ASSERT_EQ(engine_.ShowSumKind(kind).what, SumShow::kGroups); }
  int Apply(int kind, int code, const SumGroupRef& g, std::string_view work = {}) {
    return ApplyToSumGroup(c_, host_, kind, code, false, g, work);
  }
  int Marked() const {
    int n = 0;
    for (const OS_UD& r : rows_) n += (r.OSRowFlag & kRowFlagMarked) != 0;
    return n;
  }

  static std::unique_ptr<test::TestVlm> env_;
  static std::vector<OS_UD> stored_;
  std::vector<OS_UD> rows_;
  SumEngine engine_;
  SumDrillContext c_;
  DrillFakeHost host_{rows_};
};

std::unique_ptr<test::TestVlm> SumDrillTest::env_;
std::vector<OS_UD> SumDrillTest::stored_;

const SumGroupRef kDrillJockey1{0, "01001", "", 0};

TEST_F(SumDrillTest, ListsTheGroupInANewWindowUnderAChainedTitle) {
  Show(1);
  // Runners 1, 5, 9 and 13 of the six races.
  EXPECT_EQ(Apply(1, 0, kDrillJockey1), 16);
  EXPECT_EQ(host_.listTitle, DrS(u8"騎手：J01001"));
  ASSERT_EQ(host_.listKeys.size(), 16u);
  EXPECT_EQ(host_.listKeys.front(), "0524110105");  // the oldest row first: 東京 2024-02-24 R1 horse 5
  c_.windowTitle = "A";
  Apply(1, 0, kDrillJockey1);
  EXPECT_EQ(host_.listTitle, DrS(u8"A／騎手：J01001"));
  // Kind 0 lists the marked rows as "マークデータ".
  rows_[3].OSRowFlag |= kRowFlagMarked;
  EXPECT_EQ(ApplyToSumGroup(c_, host_, 0, 0, false, SumGroupRef{0, "", "", 0}), 1);
  EXPECT_EQ(host_.listTitle, DrS(u8"A／マークデータ"));
}

TEST_F(SumDrillTest, GroupLabels) {
  struct Case {
    int kind;
    const char8_t* key;
    const char8_t* label;
  } const cases[] = {
      {36, u8"0000", u8"地方・他"},
      {36, u8"01002", u8"J01002"},
      {36, u8"◆他", u8"◆他"},
      {61, u8"(無し)", u8"(無し)"},
      {61, u8"01ABCD  ", u8"【ABCD】"},
      {35, u8"有馬記念    9999", u8"有馬記念"},
      {45, u8"0100200501", u8"J01002・T00501"},
      {52, u8"    1002(不明)  ", u8"J01002→(不明)"},
      {7, u8" 1600m ", u8"1600m"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(DrillGroupLabel(c_, k.kind, SumGroupRef{0, DrS(k.key), "", 0}), DrS(k.label)) << k.kind << DrS(k.key);
  }
  // Kind 53: the two check numbers in brackets.
  const std::string l53 = DrillGroupLabel(c_, 53, SumGroupRef{0, "0102", "", 0});
  EXPECT_TRUE(l53.starts_with(DrS(u8"チェック騎手推移("))) << l53;
  EXPECT_TRUE(l53.ends_with(")")) << l53;
  // Kind 117: a key of four characters is a course group's code; others stay.
  EXPECT_EQ(DrillGroupLabel(c_, 117, SumGroupRef{0, DrS(u8"(無し)"), "", 1000}), DrS(u8"(無し)"));
}

TEST_F(SumDrillTest, MarksClearsInvertsAndNarrows) {
  Show(1);
  // First place only: runner 1 of each race.
  EXPECT_EQ(Apply(1, 11, kDrillJockey1), 6);
  EXPECT_EQ(Marked(), 6);
  EXPECT_EQ(host_.refreshes, 1);
  // The invert marks the other ten and clears the six.
  EXPECT_EQ(Apply(1, 30, kDrillJockey1), 16);
  EXPECT_EQ(Marked(), 10);
  EXPECT_EQ(Apply(1, 20, kDrillJockey1), 16);
  EXPECT_EQ(Marked(), 0);
  // Action 4: a marked non-member in the range loses its mark, a marked
  // row outside the range keeps it. The range: June only.
  engine_.period = SumPeriod{1, "240601", "240601"};
  Apply(1, 10, kDrillJockey1);
  EXPECT_EQ(Marked(), 9);  // 東京 R2 4, R1 3, 大井 2
  int june = -1, march = -1;
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const OS_UD& r = rows_[static_cast<size_t>(i)];
    if (r.OSKisi.KCCode == 1001) continue;
    if (r.OSMonth.view() == "06" && june < 0) june = i;
    if (r.OSMonth.view() == "03" && march < 0) march = i;
  }
  ASSERT_GE(june, 0);
  ASSERT_GE(march, 0);
  rows_[static_cast<size_t>(june)].OSRowFlag |= kRowFlagMarked;
  rows_[static_cast<size_t>(march)].OSRowFlag |= kRowFlagMarked;
  EXPECT_EQ(Apply(1, 40, kDrillJockey1), 9);
  EXPECT_EQ(rows_[static_cast<size_t>(june)].OSRowFlag & kRowFlagMarked, 0);
  EXPECT_NE(rows_[static_cast<size_t>(march)].OSRowFlag & kRowFlagMarked, 0);
  EXPECT_EQ(Marked(), 10);
  // Action 4 with no marked member marks nothing.
  EXPECT_EQ(Apply(1, 40, SumGroupRef{0, "01003", "", 0}), 0);
}

TEST_F(SumDrillTest, DeleteAsksOnceAndCounts) {
  Show(1);
  host_.yes = false;
  EXPECT_EQ(Apply(1, 50, kDrillJockey1), 0);
  EXPECT_EQ(rows_.size(), 60u);
  host_.yes = true;
  EXPECT_EQ(Apply(1, 50, kDrillJockey1), 16);
  EXPECT_EQ(rows_.size(), 44u);
  EXPECT_EQ(host_.questions, (std::vector<std::string>{DrS(u8"該当データを削除しますか？"), DrS(u8"該当データを削除しますか？")}));
  EXPECT_EQ(host_.said.back(), DrS(u8"16 件 のデータを削除しました"));
}

TEST_F(SumDrillTest, RangeDeleteCountsARowOfTwoGroupsOnce) {
  // Kind 4: grid rows 6-14 are June to December, "１～３月" and "４～６月";
  // the June rows are in two of them.
  Show(4);
  ApplyToSumRange(c_, host_, 60, 6, 14);
  EXPECT_EQ(host_.questions, (std::vector<std::string>{DrS(u8" 指定した範囲の行に該当するデータを一括して削除しますか？  ")}));
  EXPECT_EQ(host_.said, (std::vector<std::string>{DrS(u8"60 件 のデータを削除しました")}));
  EXPECT_TRUE(rows_.empty());
  // Outside the groups nothing happens.
  host_.said.clear();
  ApplyToSumRange(c_, host_, 60, 0, 2);
  EXPECT_TRUE(host_.said.empty());
}

TEST_F(SumDrillTest, CopiesRaceIds) {
  Show(1);
  EXPECT_EQ(Apply(1, 71, kDrillJockey1), 6);
  const std::string want =
      "202402240501010101\r\n202403010602010101\r\n202403010602010201\r\n"
      "202406013001010101\r\n202406010503010101\r\n202406010503010201\r\n";
  EXPECT_EQ(host_.clip, (std::vector<std::string>{"copy:" + want}));
  // The range copy empties the clipboard first, also when no group has a
  // member (kind 16: horse numbers 15-18 ran in no race of the store).
  host_.clip.clear();
  Show(16);
  ApplyToSumRange(c_, host_, 80, 15, 18);
  EXPECT_EQ(host_.clip, (std::vector<std::string>{"copy:"}));
}

TEST_F(SumDrillTest, WorkDataJoinsOrSkipsAnEqualText) {
  Show(1);
  const int row = 0;
  ASSERT_EQ(rows_[row].OSKisi.KCCode, 1001);
  // "後に結合" on an equal text: skipped with the setting on ...
  host_.work[std::make_pair(0, row)] = "X";
  EXPECT_EQ(Apply(1, 93, kDrillJockey1, "X"), 15);
  EXPECT_EQ(host_.work[std::make_pair(0, row)], "X");
  // ... doubled with the separator when off.
  host_.skipSame = false;
  Apply(1, 93, kDrillJockey1, "X");
  EXPECT_EQ(host_.work[std::make_pair(0, row)], "X|X");
  // A blank text writes nothing but counts the rows.
  EXPECT_EQ(Apply(1, 101, kDrillJockey1, "  "), 16);
  EXPECT_TRUE(host_.work[std::make_pair(1, row)].empty());
  // Asking each row: "中止" stops the walk at the first existing text.
  host_.answer = 0;
  EXPECT_EQ(Apply(1, 95, kDrillJockey1, "Y"), 0);
  EXPECT_EQ(host_.work[std::make_pair(0, row)], "X|X");
  EXPECT_EQ(host_.focuses, (std::vector<int>{3}));
}

TEST_F(SumDrillTest, AveragesAndHorses) {
  Show(1);
  Apply(1, 110, SumGroupRef{0, "09999", "", 0});
  EXPECT_EQ(host_.averages, DrS(u8"該当データがありません."));
  Apply(1, 110, kDrillJockey1);
  EXPECT_TRUE(host_.averages.starts_with(DrS(u8"◆該当データ(16件)の各平均値◆"))) << host_.averages;
  for (const OS_UD& r : rows_) EXPECT_EQ(r.OSRowFlag & kRowFlagDrill, 0);
  // The horses once each, one key a line.
  std::set<std::string> horses;
  for (const OS_UD& r : rows_) {
    if (r.OSKisi.KCCode == 1001) horses.insert(r.OSUma.UXCode.str());
  }
  EXPECT_EQ(Apply(1, 120, kDrillJockey1), 16);
  EXPECT_EQ(std::count(host_.horses.begin(), host_.horses.end(), '\n'), static_cast<long>(horses.size()));
  EXPECT_TRUE(host_.horses.starts_with(*horses.begin() + "\r\n"));
}

}  // namespace
}  // namespace zelq
