// The comment search: the keys of a kind's comments over the chosen years,
// all or holding a text (upper-cased unless the search is case-sensitive),
// a blank text ending the command, and nothing found said so.
#include "userdata/comment_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "comment_test_env.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class CommentScanTest : public test::CommentTest {
 protected:
  CommentScanTest() {
    Vlm().CurYear = 2024;
    EXPECT_TRUE(SetYosKekComment("0512A31201", "early speed", 0, false));
    EXPECT_TRUE(SetYosKekComment("0512A31202", "late", 0, false));
    EXPECT_TRUE(SetYosKekComment("0513A31201", "speed again", 0, false));
  }
  test::FakeCommonDialogs dialogs_;
};

TEST_F(CommentScanTest, KeysOfTheYearsAllOrHoldingTheText) {
  std::vector<std::string> keys;
  ASSERT_TRUE(ScanRaceComments(0, 2012, 2012, "", &keys));
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"0512A31201", "0512A31202"}));
  keys.clear();
  ASSERT_TRUE(ScanRaceComments(0, 2012, 2013, "SPEED", &keys));
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"0512A31201", "0513A31201"}));
  keys.clear();
  ASSERT_TRUE(ScanRaceComments(1, 1985, 2024, "", &keys));  // no result comments
  EXPECT_TRUE(keys.empty());
}

TEST_F(CommentScanTest, TheMenuCommandAsksTheYearsAndTheText) {
  std::string asked;
  dialogs_.onRange = [](RangeInputRequest& r) {
    r.low = 2012;
    r.high = 2013;
    return true;
  };
  dialogs_.onFind = [&asked](FindTextRequest& r) {
    asked = r.caption;
    r.text1 = "   ";
    return true;
  };
  const size_t said = Messages().size();
  mmScanRaceCommClick(100, nullptr);  // a blank text: nothing, not even a message
  EXPECT_EQ(Messages().size(), said);
  EXPECT_EQ(asked, SJ(u8"入力した文字が含まれる予想コメントを一覧します"));
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = "nowhere";
    return true;
  };
  mmScanRaceCommClick(100, nullptr);
  EXPECT_EQ(Messages().back(), SJ(u8"該当する条件の予想コメント が見つかりません"));
  mmScanRaceCommClick(2, nullptr);  // no race comments at all
  EXPECT_EQ(Messages().back(), SJ(u8"該当する条件のレースコメント が見つかりません"));
}

TEST_F(CommentScanTest, TheRacesFoundGoToTheRaceListWithTheirKindAndText) {
  DispRaceListDlogReq handed;
  int opened = 0;
  Vlm().Screens().Set<DispRaceListDlogReq>([&](const DispRaceListDlogReq& r, const OpenContext&) {
    handed = r;
    ++opened;
    return true;
  });
  dialogs_.onRange = [](RangeInputRequest& r) {
    r.low = 2012;
    r.high = 2013;
    return true;
  };
  dialogs_.onFind = [](FindTextRequest& r) {
    r.text1 = "speed";
    return true;
  };
  mmScanRaceCommClick(100, nullptr);
  ASSERT_EQ(opened, 1);
  EXPECT_EQ(handed.commentKind, 0);
  EXPECT_EQ(handed.commentText, "SPEED");  // the search is not case-sensitive
  EXPECT_FALSE(handed.commentMatchCase);
  EXPECT_EQ(handed.keys.find("0512A31202"), std::string::npos);
  EXPECT_NE(handed.keys.find("0512A31201\r\n"), std::string::npos);
  mmScanRaceCommClick(0, nullptr);  // every forecast comment, no text
  ASSERT_EQ(opened, 2);
  EXPECT_EQ(handed.commentKind, 0);
  EXPECT_TRUE(handed.commentText.empty());
  EXPECT_NE(handed.keys.find("0512A31202"), std::string::npos);
}

}  // namespace
}  // namespace zelq
