/*
 * Builds the small race store the summary tests count against and reads it back as list rows. Each
 * race in the table is turned into synthetic race, runner and payout records and entered into the
 * store behind Vlm(), then two searches load the rows: one for the central races, one by runner id
 * for the local race. The merged rows run from the newest day to the oldest. A separate helper
 * loads expected texts from disk in the encoding and line ends the tests compare with.
 */
#include "dlog_sum_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <string>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq::test {

namespace {

using devtools::JvRecordBuilder;

// Answers false to both prompts, so the searches run with nobody at the screen.
struct Host : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return false; }
};

struct FixtureRace {
  const char* id;
  int runners;
  int track;
  int distance;
};

// The runner counts add up to 60, which the suites assert before each test. The local race must
// stay at index 5, where the second search picks it up.
constexpr FixtureRace kRaces[] = {
    {"2024022405010101", 8, 11, 1600},  {"2024030106020101", 10, 23, 1200},
    {"2024030106020102", 8, 51, 3000},  {"2024060105030101", 12, 11, 1600},
    {"2024060105030102", 14, 11, 2000}, {"2024060130010101", 8, 24, 1200},
};

// Races whose distances agree modulo 1000 share their horses: 1600 m gives 2020106001 for horse 1
// on both days, and 3000 m and 2000 m both give 2020100001. Horses therefore have earlier runs in
// the store.
long long HorseNumber(const FixtureRace& r, int n) { return 2020100000LL + (r.distance % 1000) * 10 + n; }

void StoreRace(const FixtureRace& r) {
  TVLM& v = Vlm();
  const std::string id = r.id;
  const bool local = id.substr(8, 2) >= "30";
  const char kind = local ? 'A' : '7';
  JvRecordBuilder ra("RA");
  ra.Header(kind, "20240610")
      .SetRaceId(id)
      .Set("Hondai", SJ(u8"ゼルク特別"))
      .Set("SyubetuCD", 13)
      .Set("JyuryoCD", 3)
      .SetAt("JyokenCD", 4, 703)
      .Set("GradeCD", " ")
      .Set("Kyori", r.distance)
      .Set("TrackCD", r.track)
      .Set("HassoTime", 1540)
      .Set("TorokuTosu", r.runners)
      .Set("SyussoTosu", r.runners - (id == "2024030106020101" ? 1 : 0))
      .Set("TenkoCD", 1)
      .Set("SibaBabaCD", 1)
      .Set("DirtBabaCD", 1);
  ASSERT_EQ(v.EntJvRA(Body(ra)), 1) << id;
  for (int n = 1; n <= r.runners; ++n) {
    JvRecordBuilder se("SE");
    int nyusen = n, kakutei = n, ijyo = 0, dochaku = 0;
    // Arrival and confirmed order differ here: horse 2 arrives first but is placed third, which
    // moves horses 1 and 3 up to first and second. Horse 10 is scratched, leaving 59 runs from 60
    // rows.
    if (id == "2024030106020101") {
      if (n == 1) nyusen = 2;
      if (n == 2) { nyusen = 1; kakutei = 3; }
      if (n == 3) { nyusen = 3; kakutei = 2; }
      if (n == 10) { nyusen = kakutei = 0; ijyo = 1; }
    }
    // A dead heat: both horses are first, nobody is second, and horse 3 stays third.
    if (id == "2024060105030101" && n <= 2) {
      nyusen = kakutei = 1;
      dochaku = 1;
    }
    se.Header(kind, "20240610")
        .SetRaceId(id)
        .Set("Wakuban", (n + 1) / 2 > 8 ? 8 : (n + 1) / 2)
        .Set("Umaban", n)
        .Set("KettoNum", HorseNumber(r, n))
        .Set("Bamei", SJ(u8"タリー") + ZenkakuDigits(n))
        .Set("SexCD", n % 3 == 0 ? 2 : 1)
        .Set("ChokyosiCode", 501 + (n - 1) % 3)
        .Set("Futan", 560)
        .Set("KisyuCode", 1001 + (n - 1) % 4)
        .Set("KisyuRyakusyo", SJ(u8"騎手") + std::to_string(1001 + (n - 1) % 4))
        .Set("BaTaijyu", 480)
        .Set("IJyoCD", ijyo)
        .Set("NyusenJyuni", nyusen)
        .Set("KakuteiJyuni", kakutei)
        .Set("DochakuKubun", dochaku)
        .Set("Time", ijyo != 0 ? 0 : 1345 + n)
        .Set("Ninki", ijyo != 0 ? 0 : n)
        .Set("Odds", ijyo != 0 ? 0 : 10 * n)
        .Set("Honsyokin", kakutei == 1 ? 150000 : (kakutei == 2 ? 60000 : 0))
        .Set("HaronTimeL3", 340 + n);
    ASSERT_TRUE(v.EntJvSE(Body(se))) << id << " " << n;
  }
  if (local) return;  // local races come without payouts
  JvRecordBuilder hr("HR");
  // Every central race pays the same, 350 to win on horse 1, so its jockey has five paid wins out
  // of six.
  hr.Header('2', "20240610")
      .SetRaceId(id)
      .SetAt("PayTansyoKumi", 0, 1)
      .SetAt("PayTansyoPay", 0, 350)
      .SetAt("PayFukusyoKumi", 0, 1)
      .SetAt("PayFukusyoPay", 0, 150)
      .SetAt("PayFukusyoKumi", 1, 2)
      .SetAt("PayFukusyoPay", 1, 210);
  ASSERT_TRUE(v.EntJvHR(Body(hr), false)) << id;
}

}  // namespace

std::vector<OS_UD> StoreSumFixtureRows() {
  std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
  for (const FixtureRace& r : kRaces) StoreRace(r);
  Vlm().LoadCalendar();
  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.ListMode = 5;
  s.Create();
  s.InitListMode();
  s.RangeKind = 1;
  s.ReadFrom = "20240610";
  Host host;
  std::string message;
  EXPECT_TRUE(s.Continue(host, &message)) << message;
  // The day read takes central races; the local race's runners are read by
  // their runner ids and stand with the other races of their day.
  RaceSearch local(std::make_shared<NoSearchLookups>());
  local.ListMode = 5;
  local.Create();
  local.InitListMode();
  const FixtureRace& l = kRaces[5];
  for (int n = 1; n <= l.runners; ++n) {
    // Dropping the leading "20" leaves eight digits: 2020102001 becomes "20102001", appended after
    // the race id and the two-digit horse number.
    const std::string key = std::to_string(HorseNumber(l, n)).substr(2);
    local.RaceIdList.push_back(std::string(l.id) + (n < 10 ? "0" : "") + std::to_string(n) + key);
  }
  local.LoadRunnerIdList(local.RaceIdList, host);
  std::vector<OS_UD> rows = s.Rows;
  // Rows come newest first, so the local rows go in just before the first row that is not of 1
  // June.
  const auto firstOlder = std::find_if(rows.begin(), rows.end(), [](const OS_UD& r) { return RunDate6(r) != "240601"; });
  rows.insert(firstOlder, local.Rows.begin(), local.Rows.end());
  return rows;
}

std::string FixtureReference(const char* name) {
  std::ifstream in(std::string(ZELQ_RACELIST_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string expected;
  // Each line feed gains a carriage return, so reference files must be stored with bare line
  // feeds. Going byte by byte is sound because a Shift-JIS trail byte is never 0x0A.
  for (const char c : Utf8ToSjis(text.str())) {
    if (c == '\n') expected += '\r';
    expected += c;
  }
  // A file that cannot be opened also ends up empty and fails here under its name.
  EXPECT_FALSE(expected.empty()) << name;
  return expected;
}

}  // namespace zelq::test
