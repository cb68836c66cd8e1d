// Race, runner and vote data into work data: the stored vote counts of a
// race as the vote items write them, the meeting area of each row's race,
// the corner orders and the day memo made one line.
#include "screens/racelist/dlog_work_data_sei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../results/race/results_votes_fixture.h"
#include "foundation/cp932.h"
#include "foundation/external_files.h"
#include "foundation/sjis_literal.h"
#include "intake/votes/hyosu_record.h"
#include "dlog_row_marker_fixture.h"
#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"
#include "support/calendar_fixture.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string SeiText(const char8_t* t) { return detail::SjisFromU8(t); }

class WorkDataSeiTest : public test::VlmTest {
 protected:
  WorkDataSeiTest() {
    w_.lists = &lists_;
    w_.rows = &rows_;
  }
  std::vector<std::string> Texts(int n) const {
    std::vector<std::string> out;
    for (size_t i = 0; i < rows_.size(); ++i) out.push_back(w_.Text(n, i));
    return out;
  }
  std::vector<size_t> All() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < rows_.size(); ++i) out.push_back(i);
    return out;
  }
  std::vector<OS_UD> rows_;
  WorkDataLists lists_;
  WorkDataRows w_;
};

// 東京 2024-05-25 race 11 with three runners: win votes 12345, 200 and 0,
// place votes 300 each; race 12 of the day sold no win votes.
TEST_F(WorkDataSeiTest, VoteItemsFromTheStoredVoteCounts) {
  test::RaceVoteSpec spec;
  spec.runners = 3;
  spec.tan = {12345, 200, 0};
  spec.fuku = {300, 300, 300};
  spec.quinella = {{{1, 2}, 40}};
  test::StoreRaceVotes("2024052505021211", spec);
  test::RaceVoteSpec none;
  none.runners = 2;
  none.fuku = {10, 20};
  test::StoreRaceVotes("2024052505021212", none);
  for (int h = 1; h <= 3; ++h) rows_.push_back(RowRun("05242C11", h, "0525"));
  rows_.push_back(RowRun("05242C12", 1, "0525"));
  struct Case {
    int item;
    std::vector<std::string> first, second;
  } cases[] = {
      {kVoteWin, {"   12345", "     200", "       0", ""}, {"", "", "", ""}},
      {kVotePlace, {"     300", "     300", "     300", ""}, {"", "", "", ""}},
      {kVoteWinPlace, {"   12345", "     200", "       0", ""}, {"     300", "     300", "     300", ""}},
      {kVoteWinTotal, {"   12345", "     200", "       0", ""}, {"   12545", "   12545", "   12545", ""}},
      {kVotePlaceTotal, {"     300", "     300", "     300", ""}, {"     900", "     900", "     900", ""}},
      // 300 / 12345 and 300 / 200; no ratio without win votes.
      {kVoteRatio, {"    2.4", "  150.0", "", ""}, {"", "", "", ""}},
      // Win, place and quinella summed; the race without win votes too.
      {kVoteAllTotal, {"     13485", "     13485", "     13485", "        30"}, {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    lists_.Clear(0);
    lists_.Clear(1);
    const WorkWalk walk = LoadVoteData(w_, All(), c.item, false);
    EXPECT_EQ(walk.handled, 4) << c.item;
    EXPECT_EQ(Texts(0), c.first) << c.item;
    EXPECT_EQ(Texts(1), c.second) << c.item;
  }
}

TEST_F(WorkDataSeiTest, PreviousRunVotesGoToThePreviousRunLists) {
  test::RaceVoteSpec spec;
  spec.runners = 2;
  spec.tan = {500, 700};
  spec.fuku = {100, 200};
  test::StoreRaceVotes("2024052505021211", spec);
  rows_ = {RowRun("05242D11", 1, "0526"), RowRun("05242D11", 2, "0526"), RowRun("05242D11", 3, "0526")};
  const std::vector<OS_UD> prev = {RowRun("05242C11", 2, "0525"), RowRun("05242C11", 1, "0525")};
  w_.prev = &prev;
  LoadVoteData(w_, All(), kVoteWinPlace, true);
  EXPECT_EQ(Texts(2), (std::vector<std::string>{"     700", "     500", ""}));
  EXPECT_EQ(Texts(3), (std::vector<std::string>{"     200", "     100", ""}));
  EXPECT_TRUE(lists_.Empty(0));
}

TEST_F(WorkDataSeiTest, VoteValuesOfAHandMadeRecord) {
  HyosuRecord rec;
  rec.Tan[1] = 200;
  rec.Fuku[1] = 300;
  rec.Totals[0] = 200;
  EXPECT_EQ(VoteItemValue(kVoteRatio, rec, 1).first, "  150.0");
  EXPECT_EQ(VoteItemValue(kVoteWin, rec, 29).first, "");  // beyond 28 horses
  rec.Refunded[0] = 200;  // nothing left to pay: no values
  EXPECT_EQ(VoteItemValue(kVoteWin, rec, 1).first, "");
}

// 2024-04-13: 福島, 東京 and 京都; a local racecourse is unknown.
TEST_F(WorkDataSeiTest, MeetingAreaOfEachRowsRace) {
  test::StoreCalendarDays({"20240413030101", "20240413050105", "20240413080205"});
  rows_ = {RowRun("05241511", 1, "0413"), RowRun("05241511", 2, "0413"), RowRun("08242511", 1, "0413"),
           RowRun("03241111", 4, "0413"), RowRun("30241111", 1, "0413")};
  const WorkWalk walk = LoadSeiData(w_, {0, 1, 2, 3, 4}, kSeiMeetingArea, false, {});
  EXPECT_EQ(walk.handled, 5);
  EXPECT_EQ(Texts(0), (std::vector<std::string>{SeiText(u8"東主場"), SeiText(u8"東主場"), SeiText(u8"西主場"),
                                                SeiText(u8"裏開催"), SeiText(u8"不明")}));
}

TEST_F(WorkDataSeiTest, PreviousRunItemsNeedAnEntryBesideTheRow) {
  test::StoreCalendarDays({"20240413050105"});
  rows_ = {RowRun("08242511", 1, "0420"), RowRun("08242511", 2, "0420")};
  const std::vector<OS_UD> prev = {RowRun("05241511", 1, "0413")};
  w_.prev = &prev;
  const WorkWalk walk = LoadSeiData(w_, All(), kSeiMeetingArea, true, {});
  EXPECT_EQ(walk.handled, 1);
  EXPECT_EQ(Texts(2), (std::vector<std::string>{SeiText(u8"東主場"), ""}));
  EXPECT_TRUE(lists_.Empty(0));
}

TEST_F(WorkDataSeiTest, TheStopKeepsWhatWasWritten) {
  test::StoreCalendarDays({"20240413050105"});
  rows_ = {RowRun("05241511", 1, "0413"), RowRun("05241511", 2, "0413"), RowRun("05241511", 3, "0413")};
  const WorkWalk walk =
      LoadSeiData(w_, All(), kSeiMeetingArea, false, {}, [](int at, int rows, int) { return at == 3 && rows == 3; });
  EXPECT_TRUE(walk.stopped);
  EXPECT_EQ(lists_.Count(0), 2u);
}

// The day memo of each row's race date, read once for the rows of a day
// that follow each other; a day without a memo writes nothing.
TEST_F(WorkDataSeiTest, TheDayMemoOfTheRaceDate) {
  const std::filesystem::path file = SjisToPath(DiaryFile("240525"));
  std::filesystem::create_directories(file.parent_path());
  test::WriteAll(file, SeiText(u8"雨\r\n内有利\r\n"));
  rows_ = {RowRun("05242C11", 1, "0525"), RowRun("05242C11", 2, "0525"), RowRun("05242D11", 1, "0526")};
  LoadSeiData(w_, All(), kSeiDayMemo, false, {});
  EXPECT_EQ(Texts(0), (std::vector<std::string>{SeiText(u8"雨//内有利"), SeiText(u8"雨//内有利"), ""}));
}

TEST(WorkDataSeiTextTest, CornerOrdersWriteHorseNumbersAgain) {
  const std::string corner = SeiText(u8"４角 : ");
  EXPECT_EQ(CornerOrderText(corner + "(*3,A)-B,1=C"), corner + "(*3,10)-11,1=12");
  // Only the first of each letter, as the record never repeats a horse.
  EXPECT_EQ(CornerOrderText(corner + "I,A,A"), corner + "18,10,A");
  // "ア" is 0x83 0x41: its second byte is no horse number.
  EXPECT_EQ(CornerOrderText(SeiText(u8"ア") + "A"), SeiText(u8"ア") + "10");
}

TEST(WorkDataSeiTextTest, TheDayMemoBecomesOneLine) {
  EXPECT_EQ(DayMemoLine(" a\r\nb\rc\nd\be \r\n"), "a//b//c//d e");
  // The 2000th byte leads a double-byte character: 1999 bytes are kept.
  const std::string memo = std::string(1999, 'x') + SeiText(u8"あいう");
  EXPECT_EQ(DayMemoLine(memo), std::string(1999, 'x'));
  const std::string whole = std::string(1998, 'x') + SeiText(u8"あいう");
  EXPECT_EQ(DayMemoLine(whole), std::string(1998, 'x') + SeiText(u8"あ"));
}

}  // namespace
}  // namespace zelq
