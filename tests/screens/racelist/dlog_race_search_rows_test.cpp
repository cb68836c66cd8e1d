// The rows of the day read over a generated season: the runners of a race
// share one decoding of its race part, and each row must equal the row made
// alone through the store's row decoders.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/date_steps.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_day_prefetch.h"
#include "screens/racelist/dlog_race_search.h"
#include "store/run_csv_line.h"
#include "store/run_of_runner_id.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

struct NoStop : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

// The run's fields as text: the CSV line and what it leaves out.
std::string RowText(const OS_UD& r) {
  std::string t = UmaRunCsvLine(r);
  t += StrFormat("|%c%d%d%d%d%d%d%d%d%d", r.OSGrade, r.OSTokuNum, r.OSJoken, r.OSSyubetu, r.OSSyussoTosu,
                 r.OSTrackCD, r.OSTenko, r.OSStatus, r.OSWakuban, r.OSRecordKubun);
  t += "|" + r.OSKigo.str() + r.OSCourseKubun.str() + r.OSHassoTime.str() + r.OSChakusa.str() + r.OSRaceName.str();
  t += StrFormat("|%d %d %d %d %d %d %d %d %d %d %d %d %d %d", r.OSHonsho, r.OSFuka, r.OSStx, r.OSFukaTime, r.OSTimeSa,
                 r.OSDochaku, r.OSKyakusitu, r.OSPci, r.OSPci3, r.OSRpci, r.OSZogen, r.OSAgariRank, r.OSZenhanSa,
                 r.OSAgariTop);
  t += StrFormat("|%d %d %d %d %d %d %d %d %d %.1f", r.OSMiningTime, r.OSMiningRank, r.OSPayTan, r.OSPayFuku,
                 r.OSPayWaku, r.OSPayUmaren, r.OSPayUmatan, r.OSPaySanfuku, r.OSPaySantan, r.OSTanOdds);
  t += StrFormat("|%d %d %d %d %d %d %d %d %d %d", r.OSNinkiFuku, r.OSNinkiWaku, r.OSNinkiUmaren, r.OSNinkiUmatan,
                 r.OSNinkiSanfuku, r.OSNinkiSantan, r.OSPayFlags, r.OSUmaKigo, r.OSSexCD, r.OSBlinker);
  t += "|" + r.OSBanusiName + r.OSUma.UXCode.str() + r.OSUma.UXName.str();
  for (const auto& m : r.OSUmaMark) t += m.str();
  for (const auto& m : r.OSRaceMark) t += m.str();
  return t;
}

class RaceSearchRowsTest : public test::VlmTest {};

TEST_F(RaceSearchRowsTest, EachRowOfASharedRacePartEqualsTheRowMadeAlone) {
  TVLM& v = Vlm();
  v.UpdateToday();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) { v.DispatchRecord(r); });
  }
  v.CloseStoreFiles();
  v.LoadCalendar();

  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.ListMode = 5;
  s.Create();
  s.InitListMode();
  s.RangeKind = 2;
  s.ReadFrom = "20241231";
  s.ReadTo = "20240101";
  NoStop host;
  std::string message;
  ASSERT_TRUE(s.Continue(host, &message));
  ASSERT_GT(s.Rows.size(), 1000u);

  RaceSearch alone(std::make_shared<NoSearchLookups>());
  size_t races = 0;
  for (size_t i = 0; i < s.Rows.size(); ++i) {
    const OS_UD& row = s.Rows[i];
    const std::string raceKey = RunRaceKey(row);
    if (i == 0 || raceKey != RunRaceKey(s.Rows[i - 1])) ++races;
    const std::string ra = v.GetJraRaceData(raceKey, 0);
    const std::string hr = v.GetJraRaceData(raceKey, 99);
    const std::string entries = v.GetJraRaceData(raceKey, 300 + row.OSTorokuTosu);
    const std::string raceId = RaceKeyToRaceId(raceKey, row.OSMonth.str() + row.OSDay.str());
    alone.Rows.clear();
    alone.AddRunRow(raceId, ra, {}, 0, StrToIntZ(row.OSUmaban.view()), entries, hr);
    ASSERT_EQ(alone.Rows.size(), 1u);
    ASSERT_EQ(RowText(row), RowText(alone.Rows[0])) << raceKey << " " << row.OSUmaban.str();
  }
  // Most races give several rows, so the shared part is what is compared.
  EXPECT_LT(races * 5, s.Rows.size());
}

// Stops at its n-th poll.
struct StopAt : SearchHost {
  int left;
  explicit StopAt(int n) : left(n) {}
  bool PollWait(std::string_view) override { return --left <= 0; }
  bool AskGoOn(std::string_view) override { return true; }
};

std::vector<std::string> SearchTexts(int threads, int listMode, const std::function<void(TSrDlog&)>& set,
                                     SearchHost& host) {
  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.ListMode = listMode;
  s.Create();
  s.InitListMode();
  s.RangeKind = 2;
  s.ReadFrom = "20241231";
  s.ReadTo = "20240101";
  s.ReadThreads = threads;
  if (set) set(s.Cond);
  std::string message;
  EXPECT_TRUE(s.Continue(host, &message));
  std::vector<std::string> texts;
  for (const OS_UD& r : s.Rows) texts.push_back(RowText(r));
  return texts;
}

// The races, runners and payouts of a generated season 2024 stored.
void StoreSeason() {
  TVLM& v = Vlm();
  v.UpdateToday();
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) { v.DispatchRecord(r); });
  }
  v.CloseStoreFiles();
  v.LoadCalendar();
}

TEST_F(RaceSearchRowsTest, DaysReadAheadOnOtherThreadsGiveTheSameRows) {
  StoreSeason();

  // The racecourse of the season's last race.
  int place = 0;
  {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 4;
    s.Create();
    s.InitListMode();
    s.RangeKind = 2;
    s.ReadFrom = "20241231";
    s.ReadTo = "20240101";
    NoStop host;
    std::string message;
    ASSERT_TRUE(s.Continue(host, &message));
    ASSERT_FALSE(s.Rows.empty());
    place = StrToIntZ(s.Rows.front().OSJyoCD.view());
  }
  // The default search, every runner, one racecourse's turf races, and the
  // result conditions whose fields are read only when they are set.
  struct Case {
    const char* name;
    int listMode;
    std::function<void(TSrDlog&)> set;
  };
  const Case cases[] = {
      {"winners", 4, {}},
      {"every runner", 5, {}},
      {"one racecourse's turf", 5, [place](TSrDlog& c) { AddToSet(c.Place, place); AddToSet(c.Track, 0); }},
      {"gap of the first two", 4, [](TSrDlog& c) { c.Sa12Low = 0; c.Sa12High = 2; }},
      {"winner's popularity", 5, [](TSrDlog& c) { c.CNinki1Low = 1; c.CNinki1High = 2; }},
      {"odds of the favourite", 4, [](TSrDlog& c) { c.ONinki = 1; c.ONinOddsLow = 30; c.ONinOddsHigh = 99999; }},
  };
  for (const Case& c : cases) {
    NoStop host;
    const std::vector<std::string> one = SearchTexts(1, c.listMode, c.set, host);
    ASSERT_FALSE(one.empty()) << c.name;
    for (const int threads : {2, 4}) {
      NoStop again;
      EXPECT_EQ(SearchTexts(threads, c.listMode, c.set, again), one) << c.name << ", threads " << threads;
    }
  }
  // The gap and popularity conditions choose among the races.
  NoStop all;
  const size_t winners = SearchTexts(1, 4, {}, all).size();
  NoStop gap;
  EXPECT_LT(SearchTexts(1, 4, cases[3].set, gap).size(), winners);
  NoStop favourite;
  EXPECT_LT(SearchTexts(1, 4, cases[5].set, favourite).size(), winners);

  // A stop ends the read at the same day whatever reads ahead: the poll
  // after the first meeting day with rows.
  struct FirstRows : SearchHost {
    RaceSearch* s = nullptr;
    int polls = 0, at = 0;
    bool PollWait(std::string_view) override {
      ++polls;
      if (at == 0 && s != nullptr && !s->Rows.empty()) at = polls;
      return false;
    }
    bool AskGoOn(std::string_view) override { return true; }
  };
  FirstRows first;
  {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Create();
    s.InitListMode();
    s.RangeKind = 2;
    s.ReadFrom = "20241231";
    s.ReadTo = "20240101";
    s.ReadThreads = 1;
    first.s = &s;
    std::string message;
    ASSERT_TRUE(s.Continue(first, &message));
  }
  ASSERT_GT(first.at, 0);
  StopAt stopOne(first.at);
  const std::vector<std::string> stopped = SearchTexts(1, 5, {}, stopOne);
  StopAt stopFour(first.at);
  EXPECT_EQ(SearchTexts(4, 5, {}, stopFour), stopped);
  NoStop whole;
  EXPECT_LT(stopped.size(), SearchTexts(1, 5, {}, whole).size());
  EXPECT_FALSE(stopped.empty());
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// A day that no worker has read by the time the search comes to it is not
// waited for: it counts as passed and the search reads it itself. A day
// taken from a worker holds the store's own texts.
TEST_F(RaceSearchRowsTest, ADayNotReadAheadIsLeftToTheSearch) {
  StoreSeason();
  TVLM& v = Vlm();
  std::vector<std::string> ids;
  for (std::string d = "20241231"; d >= "20240101"; d = PrevDayYyyymmdd(d)) {
    const std::string keys = v.GetDayKaisaiKeys(d.substr(2));
    for (size_t i = 0; i + 6 <= keys.size(); i += 6) ids.push_back(RaceKeyToRaceId(keys.substr(i, 6) + "01", d.substr(4, 4)));
  }
  ASSERT_GT(ids.size(), 4u);
  {
    // No worker: every day is left to the search at once, in order.
    DayPrefetch none(ids, 0, 4);
    MeetingDayBlocks b;
    EXPECT_FALSE(none.TakeNext(ids[1], &b));  // not the next day: nothing passed
    for (const std::string& id : ids) EXPECT_FALSE(none.TakeNext(id, &b)) << id;
    EXPECT_TRUE(b.races.empty());
  }
  DayPrefetch one(ids, 1, 4);
  for (const std::string& id : ids) {
    MeetingDayBlocks b;
    if (!one.TakeNext(id, &b)) continue;
    EXPECT_EQ(b.races, v.GetDayRaceRecords(id)) << id;
    if (b.races.empty()) continue;
    EXPECT_EQ(b.pays, v.GetDayHaiRecords(id)) << id;
    EXPECT_EQ(b.index, v.GetDayRaceUmaIdx(id)) << id;
  }
}

}  // namespace
}  // namespace zelq
