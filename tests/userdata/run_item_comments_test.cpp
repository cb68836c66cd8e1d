/*
 * Stores comments under race, runner and horse keys, then reads them back for one run as a CSV
 * line. The run's fields must spell the setters' keys: 05, 24, 1, 3, 01 and 12 give 0524130112.
 */
#include "userdata/run_item_comments.h"

#include <gtest/gtest.h>

#include "comment_test_env.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class RunItemCommentsTest : public test::CommentTest {};

TEST_F(RunItemCommentsTest, CommentItemsOfARun) {
  OS_UD run;
  run.OSJyoCD = "05";
  run.OSYear = "24";
  run.OSMonth = "06";
  run.OSDay = "01";
  run.OSKai = '1';
  run.OSNichi = '3';
  run.OSRaceNum = "01";
  run.OSUmaban = "12";
  run.OSUma.UXCode = "21000123";
  ASSERT_TRUE(SetRaceComment("05241301", "fast, dry", false));
  ASSERT_TRUE(SetYosKekComment("0524130112", "win", 0, false));
  ASSERT_TRUE(SetYosKekComment("0524130112", "lost", 1, false));
  ASSERT_TRUE(SetUmaComment("21000123", "keep", false));
  CommentRunItemServices services;
  const std::string items = {31, 77, 78, 79, 88, 89, 96};
  // Item 31 is quoted for its comma; 79, 89 and 96 are empty but keep their places.
  EXPECT_EQ(UmaRunItemsCsv("", "", items, run, 7, &services), "\"fast, dry\",win,lost,,keep,,");
}

}  // namespace
}  // namespace zelq
