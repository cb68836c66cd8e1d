/*
 * Fixes what the comment listing routines return for the store files: stored lines or bare keys,
 * in full or narrowed by a search text. The forecast store carries the mode and search checks on
 * files written directly, while the race, KOL and horse stores are first filled through their
 * setters. Results are added to the caller's list, so a list used twice keeps the earlier entries.
 */
#include "userdata/comment_lists.h"

#include <gtest/gtest.h>

#include "comment_test_env.h"
#include "foundation/sjis_literal.h"
#include "userdata/comment_files.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class CommentListsTest : public test::CommentTest {
 protected:
  void SetUp() override {
    // Only the first two lines may be listed: race 99 and the eight-character key are skipped
    // without failing the call.
    Write("YOS_COM/2024/YC052413.DAT",
          "0524130112,Fast pace\r\n"
          "0524130207,\"slow, then fast\"\r\n"
          "0524139912,bad race number\r\n"
          "05241301,short key\r\n");
    Write("YOS_COM/2024/YC052414.DAT", "0524140101,other day\r\n");
    Write("YOS_COM/2023/YC052313.DAT", "0523130101,last year\r\n");
    Write("YOS_COM/2024/notes.txt", "0524130101,not a store file\r\n");
  }
  std::vector<std::string> List(int mode, std::string_view search) {
    std::vector<std::string> list;
    EXPECT_TRUE(ListYosKekComments(2024, kForecastComment, &list, mode, search));
    return list;
  }
};

TEST_F(CommentListsTest, ModesAndSearch) {
  EXPECT_EQ(List(kListLines, ""),
            (std::vector<std::string>{"0524130112,Fast pace", "0524130207,\"slow, then fast\"",
                                      "0524140101,other day"}));
  EXPECT_EQ(List(kListKeys, ""),
            (std::vector<std::string>{"0524130112", "0524130207", "0524140101"}));
  EXPECT_EQ(List(kListMatchingKeys, "fast"), (std::vector<std::string>{"0524130112", "0524130207"}));
  EXPECT_EQ(List(kListMatchingLines, "\"slow"),
            (std::vector<std::string>{"0524130207,\"slow, then fast\""}));  // the stored form
  EXPECT_EQ(List(kListMatchingKeys, "0524"), (std::vector<std::string>{}));  // keys are not searched
  env_.vlm().MainWindow.WindowFlag.SetOn(72, true);  // case-sensitive
  EXPECT_EQ(List(kListMatchingKeys, "fast"), (std::vector<std::string>{"0524130207"}));
  env_.vlm().MainWindow.WindowFlag.SetOn(73, true);  // regular expressions
  // The anchors apply to the comment text after the key, and both flags set above are still on.
  EXPECT_EQ(List(kListMatchingKeys, "^F.*e$"), (std::vector<std::string>{"0524130112"}));
  std::vector<std::string> list = {"kept"};
  std::string error;
  EXPECT_FALSE(ListYosKekComments(2024, 0, &list, kListMatchingKeys, "(", &error));
  EXPECT_EQ(error, SJ(u8"エラー[(]"));
  EXPECT_EQ(list, (std::vector<std::string>{"kept"}));
}

TEST_F(CommentListsTest, OtherStores) {
  ASSERT_TRUE(SetRaceComment("05241301", "race", false));
  ASSERT_TRUE(SetKolComment("0524130112", "0406", "kol", kKolMemo, false));
  ASSERT_TRUE(SetUmaComment("24000001", "a,b", false));
  ASSERT_TRUE(SetUmaComment("24000011", "c", false));
  std::vector<std::string> list;
  EXPECT_TRUE(ListRaceComments(2024, &list, kListLines, ""));
  // With no clear in between, the KOL key lands behind the race line. It is built from date and
  // runner key as 2024 0406 05 01 03 01 12; the empty stakeholder store adds nothing yet returns
  // true.
  EXPECT_TRUE(ListKolComments(2024, kKolMemo, &list, kListKeys, ""));
  EXPECT_TRUE(ListKolComments(2024, kKolStakeholder, &list, kListKeys, ""));
  EXPECT_EQ(list, (std::vector<std::string>{"05241301,race", "202404060501030112"}));
  list.clear();
  // Horse entries join the ten-digit number and the unquoted text with no separator.
  EXPECT_TRUE(ListUmaComments(0, &list));
  EXPECT_EQ(list, (std::vector<std::string>{"2024000001a,b", "2024000011c"}));
  list.clear();
  EXPECT_TRUE(ListUmaComments(1, &list));
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace zelq
