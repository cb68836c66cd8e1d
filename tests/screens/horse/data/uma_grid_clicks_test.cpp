// The past-run grid's double click (and Enter) over fixture horse A, run by
// run and item by item, with a registry that records what it was asked to
// open; the race result of a run outside and in card mode; the copy text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/answering_editor.h"
#include "support/test_vlm.h"
#include "userdata/comment_state.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

class ClickView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
};

// What the registry was asked to open, one line a request; " here" when the
// request came under the horse window's own node.
std::vector<std::string>& GridOpened() {
  static std::vector<std::string> log;
  return log;
}

// Comment `kind` of every run as "C" and the kind.
class RunComments : public PastRunServices {
 public:
  std::string RunComment(const O_UD&, const OS_UD&, int kind) override { return "C" + std::to_string(kind); }
};

class UmaGridClicksTest : public test::UmaDataSuite {
 protected:
  static void SetUpTestSuite() {
    UmaDataSuite::SetUpTestSuite();
    if (HasFatalFailure()) return;
    ScreenRegistry& r = Vlm().Screens();
    auto log = [](std::string line, const OpenContext& c) {
      GridOpened().push_back(line + (c.parent != 0 && c.parent == node_ ? " here" : ""));
      return true;
    };
    r.Set<DispUmaOrSankuReq>([=](const DispUmaOrSankuReq& q, const OpenContext& c) {
      return log("horse " + q.horseKey + " " + SjisToUtf8(q.name), c);
    });
    r.Set<DispKisiDataReq>([=](const DispKisiDataReq& q, const OpenContext& c) {
      return log(StrFormat("jockey %d", q.person.KCCode), c);
    });
    r.Set<DispChokDataReq>([=](const DispChokDataReq& q, const OpenContext& c) {
      return log(StrFormat("trainer %d", q.person.KCCode), c);
    });
    r.Set<DispOwnerDataReq>([=](const DispOwnerDataReq& q, const OpenContext& c) {
      return log(StrFormat("owner %d", q.code), c);
    });
    r.Set<DispRaceResultReq>([=](const DispRaceResultReq& q, const OpenContext& c) {
      return log("result " + q.raceKey + " " + q.mmdd + " " + q.horseKey + StrFormat(" %zu", q.marked.size()), c);
    });
    r.Set<DispLocalRaceResultReq>([=](const DispLocalRaceResultReq& q, const OpenContext& c) {
      return log("local " + q.raceId + " " + q.horseKey, c);
    });
    r.Set<DispKaigaiRaceReq>([=](const DispKaigaiRaceReq& q, const OpenContext& c) {
      return log("overseas " + q.raceId + " " + q.horseKey, c);
    });
  }
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    screen_ = std::make_unique<UmaDataScreen>(view_);
    ASSERT_TRUE(screen_->OpenUma(test::kHorseA, root_));
    node_ = screen_->OwnNode();
    GridOpened().clear();
    said_ = Said().size();
  }
  static const std::vector<std::string>& Said() { return env_->messenger().texts(); }
  // Double-clicks `item` on grid row `row` (row 1 = the newest run).
  bool Click(int row, int item) {
    screen_->SetCurrentRow(row);
    return screen_->sgUDSDblClick(item);
  }
  std::string Last() const { return GridOpened().empty() ? std::string() : GridOpened().back(); }

  static inline WindowHistory::NodeId node_ = 0;
  ClickView view_;
  std::unique_ptr<UmaDataScreen> screen_;
  size_t said_ = 0;
};

// Rows of horse A: 1 新潟 2024-05-05 (3rd of 16), 2 overseas 2024-04-06,
// 3 船橋 2024-03-05, 4 東京 2023-11-10 (won; the 2nd "ホカノウマ" 2020100099).
TEST_F(UmaGridClicksTest, WhatADoubleClickOpensByItem) {
  const std::string marks = "この画面での馬印の変更はできません.　成績画面等で行なってください";
  const std::string raceMarks = "この画面でのレース印の変更はできません.　成績画面等で行なってください";
  const std::string added = "この画面での付加タイムの変更はできません.　成績画面等で行なってください";
  struct Case { int row, item; std::string opened, said; };
  const Case cases[] = {
      {4, 7, "", marks},
      {4, 87, "", marks},
      {4, 88, "", marks},
      {4, 115, "", marks},
      {4, 119, "", marks},
      {4, 26, "", raceMarks},
      {4, 120, "", raceMarks},
      {4, 121, "", raceMarks},
      {4, 28, "", added},
      {4, 30, "horse 20100099 ホカノウマ here", ""},
      {1, 30, "horse 20100101 ゼルクデンマ2 here", ""},
      {4, 9, "jockey 1001 here", ""},
      {4, 58, "jockey 1001 here", ""},
      {4, 75, "jockey 1001 here", ""},
      {4, 68, "trainer 501 here", ""},
      {4, 69, "owner 7001 here", ""},
      {3, 9, "jockey 1001 here", ""},
      {4, 0, "result 05231B1101 1110 20100001 0 here", ""},
      {4, 3, "result 05231B1101 1110 20100001 0 here", ""},
      {4, 14, "result 05231B1101 1110 20100001 0 here", ""},
      {4, 140, "result 05231B1101 1110 20100001 0 here", ""},
      {1, 33, "result 0424111101 0505 20100001 0 here", ""},
      {3, 3, "local 2024030530010111 20100001 here", ""},
      {2, 3, "overseas 20240406A5000011 20100001 here", ""},
  };
  for (const Case& c : cases) {
    GridOpened().clear();
    const size_t said = Said().size();
    Click(c.row, c.item);
    EXPECT_EQ(Last(), c.opened) << "row " << c.row << " item " << c.item;
    if (c.said.empty()) {
      EXPECT_EQ(Said().size(), said) << "row " << c.row << " item " << c.item;
    } else {
      ASSERT_EQ(Said().size(), said + 1) << "row " << c.row << " item " << c.item;
      EXPECT_EQ(Said().back(), Utf8ToSjis(c.said)) << "row " << c.row << " item " << c.item;
    }
  }
}

// A comment item's double click edits that comment of the run; the grid
// shows what was stored.
TEST_F(UmaGridClicksTest, ACommentItemEditsItsCommentOfTheRun) {
  test::AnsweringEditor editor;
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &editor;
  editor.answers = {"good run", "race note"};
  UmaCellPlace row4;
  row4.row = 4;
  Click(4, 41);
  Click(4, 43);
  Comments().editor = before;
  EXPECT_EQ(editor.requests.size(), 2u);
  EXPECT_EQ(screen_->dgUDSDrawCell(41, row4).text, "good run");
  EXPECT_EQ(screen_->dgUDSDrawCell(46, row4).text, "good run");
  EXPECT_EQ(screen_->dgUDSDrawCell(43, row4).text, "race note");
  EXPECT_EQ(screen_->dgUDSDrawCell(42, row4).text, "");
  UmaCellPlace row5;
  row5.row = 5;
  EXPECT_EQ(screen_->dgUDSDrawCell(41, row5).text, "");
  EXPECT_TRUE(GridOpened().empty());
}

TEST_F(UmaGridClicksTest, RunsWithoutTheirRaceOpenNothing) {
  screen_->SetCurrentRow(4);
  screen_->dgUDSDrawCell(0, UmaCellPlace{4});
  OS_UD* r = &screen_->Horse().OURuns[3];
  for (uint8_t status : {kRunReloadFailed, kRunRaceMissing}) {
    r->OSStatus = status;
    for (int item : {0, 3, 7, 9, 26, 28, 30, 41, 68, 69, 70}) {
      EXPECT_FALSE(screen_->sgUDSDblClick(item)) << item;
      EXPECT_FALSE(screen_->OpenRaceOfRun(3));
    }
  }
  EXPECT_TRUE(GridOpened().empty());
  EXPECT_EQ(Said().size(), said_);
}

TEST_F(UmaGridClicksTest, InCardModeTheResultOpensWithTheCardsRunnersUnderTheHorseWindowAndTheTitleIsCorrected) {
  RaceCard card;
  test::FillFixtureCard(card);
  card.ownNode = root_;
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card, 1));
  node_ = s.OwnNode();
  ASSERT_NE(node_, root_);
  // The corrected time's title in card mode; item 140 keeps its own.
  EXPECT_EQ(s.dgUDSDrawCell(16, UmaCellPlace{}).text, SJ(u8" 補"));
  EXPECT_EQ(s.dgUDSDrawCell(140, UmaCellPlace{}).text, SJ(u8"補9"));
  EXPECT_EQ(screen_->dgUDSDrawCell(16, UmaCellPlace{}).text, SJ(u8"補9"));
  // Row 4: the 東京 run of 2023-11-10.
  s.SetCurrentRow(4);
  EXPECT_TRUE(s.sgUDSDblClick(3));
  EXPECT_EQ(Last(), "result 05231B1101 1110 20100001 16 here");
}

TEST_F(UmaGridClicksTest, CopyTextOfTheItemsThatHaveOne) {
  screen_->dgUDSDrawCell(0, UmaCellPlace{4});
  OS_UD* r = &screen_->Horse().OURuns[3];
  r->OSBanusiName = "OWNER A";
  struct Case { int item; std::string text; };
  const Case cases[] = {
      // Jockey 1001 and trainer 501 are not in the masters: their blank records' names.
      {9, "--------"}, {75, "--------"}, {30, "ホカノウマ"}, {68, "--------"}, {69, "OWNER A"},
      {0, ""},        {3, ""},         {41, ""},              {50, ""},           {140, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SjisToUtf8(screen_->dgUDSGetEditText(c.item, 4, "")), c.text) << c.item;
  // Asked for a comment, only the comment items answer, each with its kind
  // (41-45 result, forecast, race, KOL staff, KOL next-race memo; 46-50 again).
  RunComments comments;
  SetPastRunServices(&comments);
  const std::string comment = SJ(u8"コメント");
  for (int item : {0, 9, 30, 68, 69, 51}) EXPECT_EQ(screen_->dgUDSGetEditText(item, 4, comment), "") << item;
  const char* kinds[] = {"C1", "C0", "C4", "C2", "C3"};
  for (int item = 41; item <= 50; ++item) {
    const char* want = kinds[(item - 41) % 5];
    EXPECT_EQ(screen_->dgUDSGetEditText(item, 4, comment), want) << item;
    EXPECT_EQ(screen_->dgUDSGetEditText(item, 4, ""), "") << item;
    EXPECT_EQ(screen_->dgUDSDrawCell(item, UmaCellPlace{4}).text, want) << item;
  }
  SetPastRunServices(nullptr);
  // The title row and the row after the last run give nothing.
  EXPECT_EQ(screen_->dgUDSGetEditText(9, 0, ""), "");
  EXPECT_EQ(screen_->dgUDSGetEditText(9, test::kRunsA + 1, ""), "");
}

}  // namespace
}  // namespace zelq
