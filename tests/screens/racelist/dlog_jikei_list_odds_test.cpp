// Time-series odds of the race list over the three-day fixture store: the
// download's walk (each race once, newest first, the failure run's
// question, the stops and the closing messages), the win odds and
// popularity at a PART condition from a hand-laid series file, the last win
// odds of the series and the spread of the win shares of each race.
#include "screens/racelist/dlog_jikei_list_odds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// A wait window that shows nothing.
class JikeiWaitView final : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {}
};

struct JikeiFetchLog {
  std::vector<std::pair<int, std::string>> calls;
  // Results by race id (every fetch of that race); others give `otherwise`.
  std::map<std::string, int> results;
  int otherwise = 0;
  JikeiFetch Fetch() {
    return [this](int kind, const std::string& id) {
      calls.emplace_back(kind, id);
      const auto at = results.find(id);
      return at != results.end() ? at->second : otherwise;
    };
  }
};

class JikeiListOddsTest : public test::SumFixtureSuite {
 protected:
  void SetUp() override {
    rows_ = fixture_;
    work_ = WorkDataLists{};
    Vlm().OddsFile.JikeiCond[1] = "0000";  // final odds
  }
  void TearDown() override {
    for (const char* id : {"2024060105030101", "2024022405010101"}) {
      std::remove(JiOddsFilePath(id, 0).c_str());
    }
  }
  JikeiListRows All() { return {&rows_, true, 0, static_cast<int>(rows_.size()) - 1, false}; }
  WorkDataRows Work() { return {&work_, &rows_, nullptr}; }
  RecordingMessenger& messenger() { return env_->messenger(); }
  // The indexes of the rows of race `key`.
  std::vector<size_t> RowsOf(const std::string& key) {
    std::vector<size_t> out;
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (RunRaceKey(rows_[i]) == key) out.push_back(i);
    }
    return out;
  }
  // An O1 line of 東京 2024-06-01 R1 announced at "hhmm"; horse h's win
  // block is given as number (2), odds x 10 (4) and popularity (2).
  static std::string O1Line(char dataKind, std::string_view hhmm, const std::map<int, std::string>& blocks,
                            std::string_view raceId = "2024060105030101") {
    JvRecordBuilder b("O1");
    b.Header(dataKind, "20240601").SetRaceId(raceId).Set("HappyoTime", "0601" + std::string(hhmm));
    for (const auto& [h, block] : blocks) {
      const std::string_view v(block);
      b.SetAt("OddsTansyoUmaban", h - 1, v.substr(0, 2))
          .SetAt("OddsTansyoOdds", h - 1, v.substr(2, 4))
          .SetAt("OddsTansyoNinki", h - 1, v.substr(6, 2));
    }
    EXPECT_TRUE(b.ok()) << b.error();
    std::string line = b.Take();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
  }

  std::vector<OS_UD> rows_;
  WorkDataLists work_;
};

// ---- the download ----

TEST_F(JikeiListOddsTest, EachListedRaceOnceNewestFirst) {
  // One race listed five times, another once: two race ids.
  std::vector<OS_UD> rows(5, fixture_.front());
  rows.push_back(fixture_.back());
  const std::vector<std::string> ids = JikeiRaceIds({&rows, true, 0, 5, false});
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], "2024022405010101");
  EXPECT_EQ(ids[1], "2024060105030102");
  // Outside the aggregation range, nothing.
  EXPECT_EQ(JikeiRaceIds({&rows, true, 5, 5, false}), std::vector<std::string>{"2024022405010101"});
  EXPECT_TRUE(JikeiRaceIds({&rows, false, 0, 5, false}).empty());

  struct Case {
    int tag;
    std::vector<int> kinds;  // per race
  };
  for (const Case& c : {Case{0, {20}}, Case{1, {21}}, Case{2, {21, 20}}}) {
    JikeiWaitView view;
    WaitSession wait(view, true);
    JikeiFetchLog log;
    const JikeiDownload d = DownloadJikeiOdds(ids, c.tag, wait, log.Fetch());
    EXPECT_EQ(d.downloaded, 2) << c.tag;
    std::vector<std::pair<int, std::string>> want;
    for (const std::string& id : {ids[1], ids[0]}) {
      for (int k : c.kinds) want.emplace_back(k, id);
    }
    EXPECT_EQ(log.calls, want) << c.tag;
    EXPECT_EQ(JikeiDownloadMessages(d),
              std::vector<std::string>{SJ(u8"取得済みのレースも含め、2 レース分のデータをダウンロードしました")});
  }
}

TEST_F(JikeiListOddsTest, StopsAndFailuresEndTheWalkWithTheirMessages) {
  const std::vector<std::string> ids = {"2024022405010101", "2024030106020101", "2024060105030101"};
  struct Case {
    const char* what;
    int tag;
    std::map<std::string, int> results;
    int fetches;
    int downloaded;
    std::vector<std::string> messages;
  };
  const std::string none = SJ(u8"データが未提供、またはエラー等のため\r\n１レースもダウンロードできませんでした");
  const Case cases[] = {
      {"cancelled on the second race", 0, {{ids[1], -9}}, 2, 1,
       {SJ(u8"処理がキャンセルされました"), SJ(u8"取得済みのレースも含め、1 レース分のデータをダウンロードしました")}},
      {"failed on the newest", 0, {{ids[2], -3}}, 1, 0, {SJ(u8"データの取得ができないため、処理を中止しました"), none}},
      {"no data anywhere", 0, {{ids[0], -1}, {ids[1], -1}, {ids[2], -1}}, 3, 0, {none}},
      {"nothing new counts", 0, {{ids[0], -2}, {ids[1], 0}, {ids[2], 3}}, 3, 2,
       {SJ(u8"取得済みのレースも含め、2 レース分のデータをダウンロードしました")}},
      // The quinella fetch's -2 goes on to the win-place-bracket fetch.
      {"quinella nothing stored", 2, {{ids[2], -2}}, 6, 2,
       {SJ(u8"取得済みのレースも含め、2 レース分のデータをダウンロードしました")}},
      // The quinella fetch's -9 ends the walk before the other fetch.
      {"quinella cancelled", 2, {{ids[2], -9}}, 1, 0, {SJ(u8"処理がキャンセルされました"), none}},
  };
  for (const Case& c : cases) {
    JikeiWaitView view;
    WaitSession wait(view, true);
    JikeiFetchLog log;
    log.results = c.results;
    const JikeiDownload d = DownloadJikeiOdds(ids, c.tag, wait, log.Fetch());
    EXPECT_EQ(static_cast<int>(log.calls.size()), c.fetches) << c.what;
    EXPECT_EQ(d.downloaded, c.downloaded) << c.what;
    EXPECT_EQ(JikeiDownloadMessages(d), c.messages) << c.what;
  }

  // The wait window's stop ends the walk before the next race.
  JikeiWaitView view;
  WaitSession wait(view, true);
  wait.PressStop();
  JikeiFetchLog log;
  EXPECT_EQ(DownloadJikeiOdds(ids, 0, wait, log.Fetch()).downloaded, 0);
  EXPECT_TRUE(log.calls.empty());
}

TEST_F(JikeiListOddsTest, FortyOneFailuresInARowAskWhetherToStop) {
  // 45 race days of 2023 back from the newest, none with data.
  std::vector<std::string> ids;
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= 4; ++d) {
      ids.push_back("2023" + std::string(m < 10 ? "0" : "") + std::to_string(m) + "0" + std::to_string(d) +
                    "05010101");
    }
  }
  ids.resize(45);  // 2023-01-01 .. 2023-12-01
  const std::string question =
      SJ(u8"2023年12月 1日より以前では時系列オッズデータが存在しない可能性が高いですが、中止しますか？");
  struct Case {
    Answer answer;
    size_t fetches;
  };
  for (const Case& c : {Case{Answer::kYes, 41}, Case{Answer::kNo, 45}}) {
    const size_t before = messenger().texts().size();
    messenger().Script(c.answer);
    JikeiWaitView view;
    WaitSession wait(view, true);
    JikeiFetchLog log;
    log.otherwise = -1;
    const JikeiDownload d = DownloadJikeiOdds(ids, 0, wait, log.Fetch());
    EXPECT_EQ(log.calls.size(), c.fetches);
    EXPECT_EQ(d.downloaded, 0);
    ASSERT_EQ(messenger().texts().size(), before + 1);  // asked once
    EXPECT_EQ(messenger().texts().back(), question);
  }
  // A race with data in between starts the run again: no question.
  const size_t before = messenger().texts().size();
  JikeiWaitView view;
  WaitSession wait(view, true);
  JikeiFetchLog log;
  log.otherwise = -1;
  log.results[ids[20]] = 0;
  EXPECT_EQ(DownloadJikeiOdds(ids, 0, wait, log.Fetch()).downloaded, 1);
  EXPECT_EQ(log.calls.size(), 45u);
  EXPECT_EQ(messenger().texts().size(), before);
}

// ---- the loads ----

TEST_F(JikeiListOddsTest, PartCaptionsShowTheLongTimingText) {
  TVLM& v = Vlm();
  v.OddsFile.JikeiCond[2] = "0300000100010010090001000012300";  // 10 minutes before the start
  v.OddsFile.JikeiCond[3] = "99";
  EXPECT_EQ(JikeiPartCaption(1), SJ(u8"PART 1 ( 最終・確定オッズ )"));
  EXPECT_EQ(JikeiPartCaption(2), SJ(u8"PART 2 ( 発走 10 分前 )"));
  EXPECT_EQ(JikeiPartCaption(3), "");
}

TEST_F(JikeiListOddsTest, OddsAndPopularityAtAPartFromTheSeries) {
  // 東京 2024-06-01 R1: an interim line, then the final one, whose horse h
  // has odds 10.0 + h / 10 and popularity 13 - h; horse 12's block is left
  // blank.
  std::map<int, std::string> interim, final;
  for (int h = 1; h <= 11; ++h) {
    const std::string no = (h < 10 ? "0" : "") + std::to_string(h);
    interim[h] = no + "0500" + "01";
    final[h] = no + "0" + std::to_string(100 + h) + (13 - h < 10 ? "0" : "") + std::to_string(13 - h);
  }
  ASSERT_TRUE(SaveStringsToFile({O1Line('1', "1500", interim), O1Line('4', "1538", final)},
                                JiOddsFilePath("2024060105030101", 0)));
  const std::vector<size_t> race = RowsOf("05243101");
  ASSERT_EQ(race.size(), 12u);
  Vlm().JikeiCondNo = 3;
  Vlm().JikeiStartMinutes = 77;

  std::vector<std::string> polls;
  const JikeiLoadCounts c = LoadJikeiPartOdds(All(), Work(), 1, [&](const std::string& t) {
    polls.push_back(t);
    return false;
  });
  EXPECT_EQ(c.read, 12);
  EXPECT_EQ(c.noData, static_cast<int>(rows_.size()) - 12);
  for (size_t i : race) {
    const int h = std::stoi(rows_[i].OSUmaban.str());
    const std::string where = "horse " + std::to_string(h);
    if (h <= 11) {
      EXPECT_DOUBLE_EQ(rows_[i].OSTanOdds, (100 + h) / 10.0) << where;
      EXPECT_EQ(rows_[i].OSNinki, 13 - h) << where;
    } else {
      EXPECT_EQ(rows_[i].OSTanOdds, 0) << where;
      EXPECT_EQ(rows_[i].OSNinki, 0) << where;
    }
    EXPECT_EQ(Work().Text(0, i), "1538") << where;
  }
  // Rows of races without a series keep their odds.
  EXPECT_DOUBLE_EQ(rows_[RowsOf("05243102").front()].OSTanOdds, fixture_[RowsOf("05243102").front()].OSTanOdds);
  EXPECT_EQ(polls.size(), rows_.size());
  EXPECT_EQ(polls.front(), SJ(u8"指定時系列オッズ読込中 処理 1/60件  データ無し 0件"));
  EXPECT_EQ(JikeiPartMessage(c), SJ(u8"60 件中 48 件のデータの指定時系列オッズが読み込めませんでした．"));
  // The user's condition and start time are put back.
  EXPECT_EQ(Vlm().JikeiCondNo, 3);
  EXPECT_EQ(Vlm().JikeiStartMinutes, 77);

  // The second menu writes the odds into work data 1 alone.
  rows_ = fixture_;
  JikeiListRows list = All();
  list.first = static_cast<int>(race.front());
  list.last = static_cast<int>(race.back());
  const JikeiLoadCounts w = LoadJikeiPartOdds(list, Work(), 11, {});
  EXPECT_EQ(w.read, 12);
  EXPECT_EQ(w.noData, 0);
  EXPECT_EQ(Work().Text(0, race[0]), " 10.1");
  EXPECT_EQ(Work().Text(0, race[11]), "  0.0");
  EXPECT_DOUBLE_EQ(rows_[race[0]].OSTanOdds, fixture_[race[0]].OSTanOdds);
  EXPECT_EQ(work_.Count(0), 12u);
  EXPECT_EQ(JikeiPartMessage(w), SJ(u8"全てのデータ( 12 件)に指定時系列オッズを読み込みました．"));
}

TEST_F(JikeiListOddsTest, AnUndefinedPartReadsNothing) {
  ASSERT_TRUE(SaveStringsToFile({O1Line('4', "1538", {{1, "01012301"}})}, JiOddsFilePath("2024060105030101", 0)));
  Vlm().OddsFile.JikeiCond[4] = "99";
  work_.Store(0, RunRunnerKey(rows_[0]), "old");
  const std::vector<size_t> race = RowsOf("05243101");
  JikeiListRows list = All();
  list.first = static_cast<int>(race.front());
  list.last = list.first + 4;
  const JikeiLoadCounts c = LoadJikeiPartOdds(list, Work(), 4, {});
  EXPECT_EQ(c.read, 0);
  EXPECT_EQ(c.noData, 5);
  EXPECT_EQ(JikeiPartMessage(c), SJ(u8"5 件中 5 件のデータの指定時系列オッズが読み込めませんでした．"));
  EXPECT_TRUE(work_.Empty(0));  // cleared first
  for (size_t i = 0; i < rows_.size(); ++i) EXPECT_DOUBLE_EQ(rows_[i].OSTanOdds, fixture_[i].OSTanOdds);
}

TEST_F(JikeiListOddsTest, LastOddsCountsRowsWithAndWithoutOdds) {
  // The last usable line that gives a horse odds: horse 1 and 2 from the
  // second line, horse 3 from none (the deleted line is never used).
  ASSERT_TRUE(SaveStringsToFile({O1Line('1', "1500", {{1, "01004401"}, {2, "02005502"}, {3, "03000000"}}),
                                 O1Line('1', "1530", {{1, "01012301"}, {2, "02045602"}, {3, "03000000"}}),
                                 O1Line('0', "1535", {{3, "03099901"}})},
                                JiOddsFilePath("2024060105030101", 0)));
  const std::vector<size_t> race = RowsOf("05243101");
  const size_t other = RowsOf("05243102").front();  // a race without a series
  // Horse 1, 2, 3 of the race, one row of another race, and horse 19.
  std::vector<OS_UD> rows = {rows_[race[0]], rows_[race[1]], rows_[race[2]], rows_[other], rows_[race[3]]};
  rows[4].OSUmaban = "19";
  rows_ = rows;
  ASSERT_EQ(rows_[0].OSUmaban.str(), "01");
  const LastOddsCounts c = LoadLastJikeiOdds({&rows_, true, 0, 4, false}, Work(), {});
  EXPECT_EQ(c.counted, 5);
  EXPECT_EQ(c.withOdds, 2);
  EXPECT_EQ(c.noSeries, 2);
  EXPECT_EQ(Work().Text(0, 0), " 12.3");
  EXPECT_EQ(Work().Text(0, 1), " 45.6");
  for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(Work().Text(0, i), "") << i;
  EXPECT_EQ(LastJikeiOddsMessage(c), SJ(u8"5 件中 オッズ有り 2 件、オッズ無し 1 件、時系列オッズデータ無し 2 件"));
  EXPECT_EQ(LastJikeiOddsMessage({4, 2, 1}), SJ(u8"4 件中 オッズ有り 2 件、オッズ無し 1 件、時系列オッズデータ無し 1 件"));
}

TEST_F(JikeiListOddsTest, WinShareSpreadOfEachRace) {
  EXPECT_EQ(TanShareSDText(1234), " 12.34");
  EXPECT_EQ(TanShareSDText(5), "  0.05");
  // 東京 2024-02-24 R1: odds 1.0 .. 8.0 at the 80 % win rate give
  // sqrt((sum s^2 - 1/8) / 8) = 0.3124 with s = 0.8 / (o + 0.05).
  const std::vector<size_t> feb = RowsOf("05241101");
  ASSERT_EQ(feb.size(), 8u);
  EXPECT_EQ(RaceTanShareSD(rows_[feb[0]]), 3124);
  // 東京 2024-06-01 R1: twelve runners 1.0 .. 12.0.
  const std::vector<size_t> june = RowsOf("05243101");
  EXPECT_EQ(RaceTanShareSD(rows_[june[0]]), 2656);

  work_.Store(0, RunRunnerKey(rows_[0]), "old");
  std::vector<std::string> polls;
  const int written = LoadTanShareSD(All(), Work(), [&](const std::string& t) {
    polls.push_back(t);
    return false;
  });
  for (size_t i : feb) EXPECT_EQ(Work().Text(0, i), " 31.24");
  for (size_t i : june) EXPECT_EQ(Work().Text(0, i), " 26.56");
  // The local race has no stored runners' index: nothing written.
  const std::vector<size_t> local = RowsOf("30241101");
  ASSERT_FALSE(local.empty());
  for (size_t i : local) EXPECT_EQ(Work().Text(0, i), "");
  EXPECT_EQ(written, static_cast<int>(rows_.size() - local.size()));
  EXPECT_EQ(polls.back(), SJ(u8"単勝シェアの標準偏差読込中 処理 60/60件"));
}

}  // namespace
}  // namespace zelq
