// The year list and the clearing of "基準タイム処理".
#include "settings/stx_processing.h"

#include <gtest/gtest.h>

#include "settings/stx_csv.h"
#include "stx_store_fixture.h"

namespace zelq {
namespace {

using StxProcessingTest = test::StxStoreTest;

// Checks the year list and the clearing of its checked years against the store that the fixture
// fills. Both tests store times first, load the list, uncheck 2019 and look at what remains
// checked. The clearing is read back from the store itself, race by race and as a count of days.
TEST_F(StxProcessingTest, TheYearListNamesTheYearsThatHoldMeetingDays) {
  model_.LoadYearList();
  EXPECT_TRUE(model_.years().empty());
  FillStore();
  ASSERT_TRUE(Store().SetRaceStx(700, "05193301", false));  // 2019: the spare table's year
  model_.LoadYearList();
  ASSERT_EQ(model_.years().size(), 2u);
  EXPECT_EQ(model_.years()[0].text, SJ(u8"2019年 (最大   1 日分)"));
  // The fixture's twelve times fall on ten days: both racecourses have days 1, 2, A, B and C, and
  // day 1 of "06" alone holds races 1, 11 and 13.
  EXPECT_EQ(model_.years()[1].text, SJ(u8"2023年 (最大  10 日分)"));
  EXPECT_EQ(model_.CheckedYears(), (std::vector<int>{2019, 2023}));
  model_.SetChecked(0, false);
  EXPECT_EQ(model_.CheckedYears(), std::vector<int>{2023});
  model_.showEmptyYears = true;
  model_.LoadYearList();
  ASSERT_EQ(model_.years().size(), 55u);  // 1970 to 2024, all checked again
  EXPECT_EQ(model_.CheckedYears().size(), 55u);
  EXPECT_EQ(StxProcessing::StxFileLabel(), SJ(u8"　STX.DAT"));
}

TEST_F(StxProcessingTest, ClearingAsksAndEmptiesTheCheckedYears) {
  FillStore();
  ASSERT_TRUE(Store().SetRaceStx(700, "05193301", false));
  model_.LoadYearList();
  model_.SetChecked(0, false);  // 2019 stays
  env_.messenger().Script(Answer::kNo);
  model_.spbClearDataClick();
  EXPECT_EQ(LastMessage(), SJ(u8"2023年\r\n\r\n以上の 1 年分のデータをクリアしますか？\r\n\r\n"
                              u8"一度クリアしたデータは元には戻せませんのでご注意ください。"));
  // Answering No leaves the time in place.
  EXPECT_EQ(Store().GetRaceStx("06231A12"), 945);
  env_.messenger().Script(Answer::kYes);
  model_.spbClearDataClick();
  EXPECT_EQ(LastMessage(), SJ(u8"1 年分のデータをクリアしました"));
  ASSERT_TRUE(Store().LoadStxYear(2023, 4));
  EXPECT_EQ(CountStxDays(Store().StxTableOf(4)), 0);
  EXPECT_EQ(Store().GetRaceStx("06231A12"), 0);
  EXPECT_EQ(Store().GetRaceStx("05193301"), 700);
  // The test does not reload the list here, so the clearing itself has to drop the emptied year.
  ASSERT_EQ(model_.years().size(), 1u);
  EXPECT_EQ(model_.years()[0].year, 2019);
  model_.CheckAll(false);
  model_.spbClearDataClick();
  EXPECT_EQ(LastMessage(), SJ(u8"処理対象年がありません"));
  EXPECT_EQ(Store().GetRaceStx("05193301"), 700);
}

}  // namespace
}  // namespace zelq
