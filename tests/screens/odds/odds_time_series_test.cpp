// Time-series odds of the odds window: snapshots read from a race's JT
// lines with their estimated votes, the corrections, the measures of the
// cells, the column step and the snapshot-time menu.
#include "screens/odds/odds_time_series.h"

#include <gtest/gtest.h>

#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/odds/odds_layout.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr const char* kTsRaceId = "2024060105030811";

// One O1 line of the race: data kind, announcement "mmddhhmm", totals, and
// per horse (1-based in the lists) win odds and high place odds (low = high
// - 5 when priced).
std::string TsLine(char kind, const char* happyo, int64_t total, std::vector<int> win, int64_t placeTotal = 0,
                   std::vector<int> place = {}) {
  devtools::JvRecordBuilder b("O1");
  b.Header(kind, "20240601").SetRaceId(kTsRaceId).Set("HappyoTime", happyo);
  for (size_t i = 0; i < win.size(); ++i) {
    const int h = static_cast<int>(i) + 1;
    b.SetAt("OddsTansyoUmaban", static_cast<int>(i), h).SetAt("OddsTansyoOdds", static_cast<int>(i), win[i]);
    const int high = i < place.size() ? place[i] : 0;
    b.SetAt("OddsFukusyoUmaban", static_cast<int>(i), h)
        .SetAt("OddsFukusyoOddsLow", static_cast<int>(i), high > 5 ? high - 5 : 0)
        .SetAt("OddsFukusyoOddsHigh", static_cast<int>(i), high);
  }
  b.Set("TotalHyoTansyo", total).Set("TotalHyoFukusyo", placeTotal);
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);
}

// The year window of the dates needs the running state.
class OddsTimeSeriesTest : public test::VlmTest {};

SeriesLoadInputs TsInputs(int runners, bool correct = false, bool raw = false) {
  return {"240601", runners, 800, correct, raw};
}

TEST_F(OddsTimeSeriesTest, LinesGiveSnapshotsWithKindDayAndTime) {
  const std::vector<std::string> lines = {
      TsLine('2', "05311700", 500, {30, 40}),       // final of the day before
      TsLine('0', "06010800", 600, {30, 40}),       // deleted
      TsLine('1', "06010905", 1000, {20, 20}),
      "O2" + TsLine('1', "06010910", 1100, {20, 20}).substr(2),  // another record kind
      TsLine('5', "06011545", 2000, {16, 16}),
  };
  const SnapshotList ts = LoadWinSeries(lines, TsInputs(2));
  ASSERT_EQ(ts.size(), 3u);
  EXPECT_EQ(ts[0].kind, 1);
  EXPECT_EQ(ts[0].dayOffset, 1);
  EXPECT_EQ(ts[0].time, "170000");
  EXPECT_EQ(ts[1].kind, 0);
  EXPECT_EQ(ts[1].dayOffset, 0);
  EXPECT_EQ(ts[1].time, "090500");
  EXPECT_EQ(ts[2].kind, 2);
  EXPECT_EQ(ts[1].total, 1000);
  EXPECT_EQ(ts[1].odds[1], 20);
  // 0.8 / 2.05 x 1000 + 0.5 truncated: 390 each; the favourite's share of
  // the missing 220 (110) would pass its upper bound 0.8 / 2.0 x 1000.
  EXPECT_EQ(ts[1].votes[1], 390);
  EXPECT_EQ(ts[1].votes[2], 390);
  // 0.8 / 1.65 x 2000 + 0.5: 970 each; the missing 60 is shared (30 each,
  // within 941-1000).
  EXPECT_EQ(ts[2].votes[1], 1000);
  EXPECT_EQ(ts[2].votes[2], 1000);
}

TEST_F(OddsTimeSeriesTest, VotesOfSinglePricedAndUnpricedHorses) {
  const std::vector<std::string> lines = {
      TsLine('1', "06010900", 1000, {0, 50, 0}),   // only horse 2 priced
      TsLine('1', "06010910", 1500, {30, 50, 40}),
      TsLine('1', "06010920", 1800, {30, 50, 0}),  // horse 3 without odds
  };
  const SnapshotList ts = LoadWinSeries(lines, TsInputs(3));
  ASSERT_EQ(ts.size(), 3u);
  EXPECT_EQ(ts[0].votes[2], 1000);  // the whole total
  EXPECT_EQ(ts[0].votes[1], 0);
  EXPECT_EQ(ts[2].votes[3], ts[1].votes[3]);
  EXPECT_EQ(ts[2].carried, ts[1].votes[3]);
}

TEST_F(OddsTimeSeriesTest, CorrectionsOfTheLoad) {
  // Horse 1 drifts from 2.0 to 4.0: its estimate falls from 390 to 217
  // while the pool grows by 100. The win correction gives it
  // 390 + 100 - 89 - 173 = 228 (d = -173 and +262, D = 89, P = 262); the
  // cumulative rule then raises it to 390 unless "マイナスでも表示する".
  const std::vector<std::string> lines = {TsLine('1', "06010900", 1000, {20, 20}),
                                          TsLine('1', "06010910", 1100, {40, 13})};
  EXPECT_EQ(LoadWinSeries(lines, TsInputs(2, false, true))[1].votes[1], 228);
  EXPECT_EQ(LoadWinSeries(lines, TsInputs(2))[1].votes[1], 390);

  // A total above the next snapshot's goes with the correction option only.
  const std::vector<std::string> falling = {TsLine('1', "06010900", 1000, {20, 20}),
                                            TsLine('1', "06010910", 900, {20, 20}),
                                            TsLine('1', "06010920", 1200, {20, 20})};
  EXPECT_EQ(LoadWinSeries(falling, TsInputs(2)).size(), 3u);
  const SnapshotList kept = LoadWinSeries(falling, TsInputs(2, true));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].total, 900);
}

TEST_F(OddsTimeSeriesTest, ShortAndBrokenLinesNeverFail) {
  const std::string whole = TsLine('1', "06010900", 1000, {20, 20});
  const std::vector<std::string> lines = {"O1", "O15", whole.substr(0, 50), whole.substr(0, 300),
                                          "O11" + std::string(1200, '\xff'), whole};
  const SnapshotList ts = LoadWinSeries(lines, TsInputs(18));
  ASSERT_EQ(ts.size(), 5u);
  EXPECT_EQ(ts[0].total, 0);
  EXPECT_EQ(SnapshotTimeLabel(ts[0], 2), SJ(u8"確") + "00:");
  EXPECT_EQ(ts[4].votes[1], 390);
  EXPECT_EQ(LoadPairSeries(lines, TsInputs(18), 3, true).size(), 0u);
  EXPECT_EQ(LoadPairSeries(lines, TsInputs(18), 3, false).size(), 5u);
}

TEST_F(OddsTimeSeriesTest, PlaceVotesEstimate) {
  // Three runners (two paid places): H = 3.69, g = 25, the others' largest
  // high odds 3.0 (den 25.31): m1 = N(3715 / 25.31) = 147, A = N((25 +
  // 3.69 x 853) / 25.31) = 125; horse 1 (den 10.31): N((25 + 3.69 x 875) /
  // 10.31) = N(315.6) = 316.
  TimeSeriesSnapshot s;
  s.placeTotal = 1000;
  s.placeHigh = {0, 15, 20, 30};
  EXPECT_EQ(EstimatePlaceVotes(s, 1, 3), 316);
  s.placeHigh = {0, 15, 20, 0};  // a single other priced horse: no estimate
  EXPECT_EQ(EstimatePlaceVotes(s, 1, 3), 0);
}

TEST_F(OddsTimeSeriesTest, PairSeriesOfBracketQuinella) {
  // Eight runners without quinella: horse 2's pairs from the bracket block.
  devtools::JvRecordBuilder b("O1");
  b.Header('1', "20240601").SetRaceId(kTsRaceId).Set("HappyoTime", "06010900");
  b.SetAt("OddsWakurenKumi", 1, "12").SetAt("OddsWakurenOdds", 1, 75).Set("TotalHyoWakuren", 10000);
  std::string line = b.record();
  line.resize(line.size() - 2);
  const SnapshotList ts = LoadPairSeries({line}, {"240601", 8, 775, false, false}, 2, false);
  ASSERT_EQ(ts.size(), 1u);
  EXPECT_EQ(ts[0].total, 10000);
  EXPECT_EQ(ts[0].odds[1], 75);
  // 7.75 x 10000 / 75.5 + 0.99 truncated.
  EXPECT_EQ(ts[0].votes[1], 1027);
  EXPECT_EQ(ts[0].odds[2], 0);
  EXPECT_TRUE(LoadPairSeries({line}, {"240601", 8, 775, false, false}, 0, false).empty());
}

TEST_F(OddsTimeSeriesTest, MeasuresOfTheCells) {
  SnapshotList ts(2);
  ts[0].odds = {0, 30, 30, 50, 0};
  ts[0].votes = {0, 100, 100, 50, 0};
  ts[1].votes = {0, 150, 300, 50, 0};
  EXPECT_EQ(SnapshotWinRank(ts[0], 1, 4), 1);
  EXPECT_EQ(SnapshotWinRank(ts[0], 2, 4), 1);
  EXPECT_EQ(SnapshotWinRank(ts[0], 3, 4), 3);
  EXPECT_EQ(SnapshotWinRank(ts[0], 4, 4), 0);
  EXPECT_EQ(IntervalWinRank(ts, 0, 1, 2, 4), 1);
  EXPECT_EQ(IntervalWinRank(ts, 0, 1, 1, 4), 2);
  EXPECT_EQ(IntervalWinRank(ts, 0, 1, 3, 4), 0);

  struct Abnormal {
    AbnormalCriteria c;
    double u, x, cumVotes, cumTotal;
    int want;
  } abnormal[] = {
      {{false, false, false}, 1000, 900, 10, 1000, 0},     // no criterion on
      {{true, true, true}, 10000, 900, 10, 1000, 0},       // below 10 x 100 votes
      {{true, true, true}, 2000, 1200, 10, 1000, 99},      // 60 %, 60 times the cumulative share
      {{false, true, false}, 2000, 900, 10, 1000, 0},      // 45 %
      {{false, false, true}, 2000, 900, 0, 1000, 0},       // no cumulative votes
      {{false, false, true}, 2000, 900, 200, 1000, 0},     // 2.25 times
      {{false, false, true}, 0, 900, 200, 1000, 0},        // no interval total
  };
  for (const Abnormal& a : abnormal) {
    EXPECT_EQ(IsAbnormalInterval(a.c, a.u, a.x, a.cumVotes, a.cumTotal), a.want) << a.u << " " << a.x;
  }

  struct BackCalc {
    int rateClass, votes, want;
  } backCalc[] = {{0, 100, 74}, {1, 100, 79}, {2, 100, 79}, {4, 100, 84}, {0, 0, 0}, {0, -5, -49}};
  TimeSeriesSnapshot s;
  s.total = 1000;
  s.odds[1] = 80;
  for (const BackCalc& c : backCalc) {
    s.votes[1] = c.votes;
    EXPECT_EQ(BackCalcOdds(s, 1, c.rateClass), c.want) << c.rateClass << " " << c.votes;
  }

  Color back = 0xDDFFFF, font = 0xFF0000;
  IntervalVoteColor(999, back, font);
  EXPECT_EQ(back, 0xDDFFFFu);
  IntervalVoteColor(5000, back, font);
  EXPECT_EQ(back, 0xFF80FFu);
  EXPECT_EQ(font, 0x000000u);
  IntervalVoteColor(30000, back, font);
  EXPECT_EQ(font, 0xFFFFFFu);

  EXPECT_EQ(LastSnapshotTiming({}), "");
  ts[1].time = "153000";
  EXPECT_EQ(LastSnapshotTiming(ts), "01530");
  ts[1].kind = 2;
  EXPECT_EQ(LastSnapshotTiming(ts), "4    ");
}

TEST_F(OddsTimeSeriesTest, RowsAndColumnsByStep) {
  // Step 3 over 10 snapshots: rows 2-5 show snapshots 3, 6, 9 and 10; in
  // interval mode row 4 covers 9 to 10 and row 5 has nothing to cover.
  const int rows = VerticalSeriesRows(10, 3);
  EXPECT_EQ(rows, 6);
  const int want[] = {2, 5, 8, 9};
  for (int r = 2; r <= 5; ++r) {
    EXPECT_EQ(VerticalSeriesSpan(10, 3, r, rows, false, true).first, want[r - 2]) << r;
  }
  const SeriesSpan interval4 = VerticalSeriesSpan(10, 3, 4, rows, false, false);
  EXPECT_EQ(interval4.first, 8);
  EXPECT_EQ(interval4.last, 9);
  const SeriesSpan interval5 = VerticalSeriesSpan(10, 3, 5, rows, false, false);
  EXPECT_GE(interval5.first, interval5.last);
  // "時間降順": the newest first.
  EXPECT_EQ(VerticalSeriesSpan(10, 3, 2, rows, true, true).first, 9);
  EXPECT_EQ(VerticalSeriesSpan(10, 3, 5, rows, true, true).first, 2);

  // Step "１/５" and 53 snapshots: the horizontal win view has 15 columns,
  // the newest snapshot's column from 5 back.
  OddsLayoutInputs in;
  in.view = 20;
  in.runners = 16;
  in.loaded = 1;
  in.snapshots = 53;
  in.seriesStep = SeriesStepOfItem(4);
  EXPECT_EQ(LayoutOddsView(in).columns, 15);
  EXPECT_EQ(HorizontalSeriesIndex(53, 5, 5), 48);
  EXPECT_EQ(HorizontalSeriesIndex(53, 5, 14), 3);

  EXPECT_EQ(SeriesLineLabel(10, 3, 3, 0, rows, false, false), SJ(u8"表示データ") + "\r\n[ No.6 ]");
  EXPECT_EQ(SeriesLineLabel(10, 3, 1, 0, rows, false, false), SJ(u8"表示データ"));
}

class OddsTimeMenuTest : public test::VlmTest {};

TEST_F(OddsTimeMenuTest, DayBeforeItemsShowMae) {
  const std::string id = kTsRaceId;
  EXPECT_FALSE(BuildTimeMenu(id, 0).found);
  EXPECT_EQ(BuildTimeMenu(id, 0).message, SJ(u8"単複枠連の時系列オッズデータがありません"));
  EXPECT_EQ(BuildTimeMenu(id, 1).message, SJ(u8"馬連の時系列オッズデータがありません"));
  ASSERT_TRUE(SaveStringsToFile({TsLine('2', "05311700", 500, {30}), TsLine('1', "05300900", 100, {30}),
                                 TsLine('9', "06010800", 600, {30}), TsLine('1', "06010905", 1000, {20})},
                                JiOddsFilePath(id, 0)));
  const TimeMenu menu = BuildTimeMenu(id, 0);
  ASSERT_TRUE(menu.found);
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].caption, SJ(u8"前17:00"));
  EXPECT_EQ(menu.items[0].tag, -1020);
  EXPECT_EQ(menu.items[1].caption, " 9:05");
  EXPECT_EQ(menu.items[1].tag, 545);
  EXPECT_EQ(TimeMenuCondition(menu.items[0]), "07030000000000000000000000001700");
  EXPECT_EQ(TimeMenuCondition(menu.items[1]), "040300000000000009050000");
}

}  // namespace
}  // namespace zelq
