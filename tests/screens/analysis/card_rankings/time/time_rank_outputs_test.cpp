// The time ranking's formatted text and time-ranking CSV over a three-row
// ranking, the lines written by hand from the field tables.
#include "screens/analysis/card_rankings/time/time_rank_outputs.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_text_header.h"
#include "screens/racecard/card/card_race_card.h"
#include "time_rank_fixture.h"

namespace zelq::test {
namespace {

class TimeRankOutputsTest : public TimeRankTest {
 protected:
  // Runner 1: a mile in 1:36.0 and a 1200 m run; runner 2: a run
  // without last 3F and without a margin.
  void Load() {
    runners_ = MakeThreeRunRunners();
    rank_ = std::make_unique<TimeRank>(runners_, 2, DateNumYymmdd(kRaceDate));
    rank_->cond.rangeChoice = 2;
    rank_->cond.period = 6;
    rank_->LoadRows(src_);
    card_.raceKey = "05243111";
    card_.header.raceKey = card_.raceKey;
    card_.header.year = "24";
    card_.header.month = "06";
    card_.header.dayOfMonth = "01";
    card_.header.raceNo = "11";
    card_.runnerCount = 2;
  }
  std::vector<O_UD> runners_;
  std::unique_ptr<TimeRank> rank_;
  CountingTimeRankSource src_;
  RaceCard card_;
};

TEST_F(TimeRankOutputsTest, TheFormattedTextOfThreeRows) {
  Load();
  ASSERT_EQ(rank_->rows().size(), 3u);
  const std::string rule(77, '-');
  // Run key → its line ("%2d %-14s " of the position and the name).
  const std::string name = std::string(12, ' ');  // after the 3 bytes of the name
  const std::string noRace(14, ' ');              // " %-12s " of an empty name
  std::map<int, std::string> lines = {
      {1000, "1360 0.0 100* 1 ABC" + name + SJ(u8"芝16 240301 1東2 テスト特別    1 １ 56 良 35.0")},
      {1001,
       "1120 0.0  90  1 ABC" + name + SJ(u8"芝12 240105 1東2") + noRace + SJ(u8" 3 ２ 未 重 36.0")},
      {2000,
       "1370 ---  95  2 XYZ" + name + SJ(u8"芝16 240401 1東2") + noRace + SJ(u8"12 ５54.5良 ----")},
  };
  std::string expected;
  for (const std::string& header : TextRaceHeaderLines(card_, 0)) expected += header + "\r\n";
  expected +=
      rule + "\r\n" + rank_->RankingTitle() + rank_->ConditionText() + "\r\n" + rule + "\r\n" +
      SJ(u8"ﾀｲﾑ 着差  補 番 馬名                年月日 開催 レース名     人 着斤量状 上り") +
      "\r\n" + rule + "\r\n";
  for (int row : rank_->rows()) expected += lines[row] + "\r\n";
  expected += rule + "\r\n\r\n";
  EXPECT_EQ(SjisToUtf8(TimeRankFormattedText(*rank_, card_)), SjisToUtf8(expected));
}

TEST_F(TimeRankOutputsTest, TheTimeRankCsvWithAndWithoutItsHeader) {
  Load();
  const auto ids = [this](int horse, const OS_UD& run) {
    return RaceIdForCsv("05243111" + std::string(horse == 1 ? "01" : "02")) + "," +
           RaceIdForCsv(RunRunnerKey(run)) + ",";
  };
  std::map<int, std::string> lines = {
      {1000, ids(1, runners_[0].OURuns[0]) +
                 "20240301, 13,テスト特別  ,1600,芝, 0,良,  3,16,ABC,牡, 4, 1, 1,56.0,騎手Ａ,"
                 " 96.0, 0.0,100, 1, 2, 3, 4,35.0, 61.0, 16.67,51.2,  5.5, 2, 0, 36.60"},
      {1001, ids(1, runners_[0].OURuns[1]) +
                 "20240105, 21,            ,1200,芝, 0,重,  3, 0,ABC,牡, 4, 2, 3, 0.0,,"
                 " 72.0, 0.0, 90, 0, 0, 0, 0,36.0, 36.0, 16.67, 0.0,  5.5, 2, 0, 36.00"},
      // No last 3F: fields 27, 29 and 33 stay empty; the missing margin as 999.9.
      {2000, ids(2, runners_[1].OURuns[0]) +
                 "20240401,  9,            ,1600,芝, 0,良,  3, 0,XYZ(JPN),牝, 3, 5,12,54.5,,"
                 " 97.0,999.9, 95, 0, 0, 0, 0, 0.0,, 16.49,,  0.0, 0, 0,"},
  };
  std::string body;
  for (int row : rank_->rows()) body += lines[row] + "\r\n";
  const std::string header =
      "本レースID,成績レースID,年月日,間隔,レース名,距離,芝・ダ,コースコード,馬場状態,クラスコード,"
      "頭数,馬名,性別,年齢,入線着順,人気,斤量,騎手名,走破タイム,着差タイム,補正タイム,通過順1,"
      "通過順2,通過順3,通過順4,上り3F,テンタイム,速度,PCI,今回オッズ,今回人気,今回着順,Ave-3F\r\n";
  EXPECT_EQ(SjisToUtf8(TimeRankCsvText(*rank_, card_, false)), body);
  EXPECT_EQ(SjisToUtf8(TimeRankCsvText(*rank_, card_, true)), header + body);
  for (const auto& [row, line] : lines)
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 32) << row;
  // No rows: nothing, not even the header.
  std::vector<O_UD> none;
  TimeRank empty(none, 0, DateNumYymmdd(kRaceDate));
  EXPECT_EQ(TimeRankCsvText(empty, card_, true), "");
}

}  // namespace
}  // namespace zelq::test
