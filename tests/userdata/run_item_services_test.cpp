/*
 * Checks the run item services that join stored comments with the check lists. Comments, a check
 * horse and a sire are stored first, then read back either as CSV items of a run or by asking the
 * service directly.
 */
#include "userdata/run_item_services.h"

#include <gtest/gtest.h>

#include "comment_test_env.h"
#include "foundation/csv_fields.h"
#include "userdata/check_lists_names.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

class RunItemServicesTest : public test::CommentTest {};

TEST_F(RunItemServicesTest, CommentAndCheckItemsOfARun) {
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
  UserRunItemServices services;
  const std::string items = {31, 77, 78, 79, 88, 89, 96};
  // Item 89 is still empty because the horse joins the check list only further down.
  EXPECT_EQ(UmaRunItemsCsv("", "", items, run, 7, &services), "\"fast, dry\",win,lost,,keep,,");

  // A check horse: its type title, comment and date.
  UmaIndexEntry horse;
  horse.UXCode = "21000123";
  horse.UXName = "X";
  ASSERT_TRUE(CheckHorses().AddCheckHorseRecord(horse, 3));
  // The date and comment setters take a list index, so the horse must be added before it can be
  // looked up.
  const int index = CheckHorses().FindCheckHorse("21000123");
  CheckHorses().SetCheckHorseDate(index, "240315");
  CheckHorses().SetCheckHorseComment(index, "note");
  const std::string check = {89, 90, 91};
  // The stored date 240315 comes out with its century, as 20240315.
  EXPECT_EQ(UmaRunItemsCsv("", "", check, run, 3, &services),
            QuoteCsvField(CheckHorseList::CheckHorseTypeName(3)) + ",note,20240315");
  std::string type, comment, date;
  // A horse that is not on the list is reported by false.
  EXPECT_FALSE(services.CheckHorse("21000999", &type, &comment, &date));

  // Sire types by name, with the default prefix for an untitled type.
  ASSERT_TRUE(CheckSires().Add("SIRE", 4));
  EXPECT_EQ(services.CheckKettoTypeName("SIRE"), CheckTypeName(4, "Type"));
  EXPECT_EQ(services.CheckKettoTypeName("OTHER"), "");
}

}  // namespace
}  // namespace zelq
