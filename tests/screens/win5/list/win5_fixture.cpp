/*
 * Builds WIN5 test days in two ways. One turns a Win5Spec into a WF record and stores it through
 * the application's own writers, followed by five races with their runners, so that tests can read
 * the day back from the store. The other fills a TDLW5Data row directly and touches no storage.
 * The spec's date joined to a leg's eight digits is the race id that ties the WF record to its
 * races.
 */
#include "win5_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

std::string Win5Record(const Win5Spec& s) {
  JvRecordBuilder b("WF");
  b.Header(s.kind, s.date);
  b.Set("Year", std::stoll(s.date.substr(0, 4))).Set("MonthDay", std::stoll(s.date.substr(4, 4)));
  for (int i = 0; i < 5; ++i) {
    // Two digits per part: "05021009" gives racecourse 5, meeting 2, day 10, race 9.
    const std::string& g = s.legs[static_cast<size_t>(i)];
    b.SetAt("WFJyoCD", i, std::stoll(g.substr(0, 2)))
        .SetAt("WFKaiji", i, std::stoll(g.substr(2, 2)))
        .SetAt("WFNichiji", i, std::stoll(g.substr(4, 2)))
        .SetAt("WFRaceNum", i, std::stoll(g.substr(6, 2)));
    // Zero is written as a real count; only a negative value leaves the field unset.
    if (s.valid[static_cast<size_t>(i)] >= 0)
      b.SetAt("YukoHyo", i, s.valid[static_cast<size_t>(i)]);
  }
  b.Set("HatubaiHyo", s.total).Set("HenkanFlag", s.refund ? 1 : 0);
  b.Set("COShoki", s.carryIn).Set("COZanDaka", s.carryOut);
  for (size_t j = 0; j < s.combos.size(); ++j) {
    const Win5Combo& c = s.combos[j];
    long long kumi = 0;
    // Two decimal digits per horse, first leg highest: 3, 7, 1, 12, 5 becomes 307011205.
    for (int h : c.horses) kumi = kumi * 100 + h;
    b.SetAt("PayKumiban", static_cast<int>(j), kumi)
        .SetAt("PayJyushosikiPay", static_cast<int>(j), c.payout)
        .SetAt("PayTekichuHyo", static_cast<int>(j), c.votes);
  }
  return Body(b);
}

void StoreWin5Day(const Win5Spec& s, const std::vector<Win5LegRace>& races) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  // A failed ASSERT returns from this function only, so the caller carries on with a partly stored
  // day.
  ASSERT_TRUE(v.EntJvWF(Win5Record(s) + "\r\n")) << s.date;
  for (size_t i = 0; i < 5; ++i) {
    const Win5LegRace race = i < races.size() ? races[i] : Win5LegRace{};
    const std::string id = s.date + s.legs[i];
    JvRecordBuilder ra = ResultRa(id, '7', race.runners, race.distance);
    // The prize goes from units of 10,000 yen to units of 100 yen: 1000 is stored as 100000. The
    // going is set only for the surface that the track code selects.
    ra.Set("GradeCD", race.grade)
        .Set("JyuryoCD", race.weightType)
        .Set("TrackCD", race.track)
        .Set(race.track >= 23 ? "DirtBabaCD" : "SibaBabaCD", race.going)
        .Set("TenkoCD", race.weather)
        .SetAt("Honsyokin", 0, race.prize * 100LL);
    if (!race.name.empty()) ra.Set("Hondai", race.name);
    ASSERT_EQ(v.EntJvRA(Body(ra)), 1) << id;
    for (int h = 1; h <= race.runners; ++h) {
      JvRecordBuilder se = ResultSe(id, '7', h);
      bool first = false;
      for (int f : race.firsts) first = first || f == h;
      if (first) se.Set("KakuteiJyuni", 1);
      // Keeps an unlisted low number from staying first: with firsts {5, 8}, horses 1 and 2 move
      // to places 2 and 3, and later horses keep theirs.
      if (!first && h <= static_cast<int>(race.firsts.size())) se.Set("KakuteiJyuni", h + 1);
      const size_t at = static_cast<size_t>(h - 1);
      if (at < race.miningRanks.size() && race.miningRanks[at] > 0) {
        se.Set("DMTime", 13456).Set("DMJyuni", race.miningRanks[at]);
      }
      ASSERT_TRUE(v.EntJvSE(Body(se))) << id;
    }
    v.UpdateCalendarEntry(id, false);  // the race writer may have added it
  }
  v.LoadCalendar();
}

Win5Spec PlainWin5Day(const std::string& date, long long payout, long long hits, long long total) {
  Win5Spec s;
  s.date = date;
  s.total = total;
  // The votes still alive shrink leg by leg, 8,000,000 giving 4,000,000, 1,600,000, 400,000 and
  // 80,000; the last entry equals the votes paid.
  s.valid = {total / 2, total / 5, total / 20, total / 100, hits};
  s.combos = {Win5Combo{{1, 1, 1, 1, 1}, payout, hits}};
  return s;
}

// Three stored days paying 300, 100 and 200 thousand yen, oldest first.
void StoreThreeWin5Days() {
  const struct {
    const char* date;
    const char* day;
    long long payout;
  } days[] = {
      {"20240512", "06", 3000000}, {"20240519", "08", 1000000}, {"20240526", "10", 2000000}};
  for (const auto& d : days) {
    Win5Spec s = PlainWin5Day(d.date, d.payout);
    const std::string meeting = std::string("0502") + d.day, other = std::string("0803") + d.day;
    // The legs alternate between the two meetings; day "06" gives 05020609, 08030609, 05020610,
    // 08030610, 05020611.
    s.legs = {meeting + "09", other + "09", meeting + "10", other + "10", meeting + "11"};
    StoreWin5Day(s);
  }
}

TDLW5Data Win5Row(const std::string& date) {
  TDLW5Data r;
  r.Date = date;
  r.LegRace = {"05021009", "08031009", "05021010", "08031010", "05021011"};
  r.Win5Rate = 700;
  r.TotalVotes = 8000000;
  r.ComboCount = 1;
  r.Payout[0] = 1234560;
  r.HitVotes[0] = 50;
  r.VoteOrder = {0, 1, 2, 3, 4};
  r.Tousu = {16, 16, 10, 12, 18};
  const std::array<int, 5> winners{3, 7, 1, 12, 5};
  const std::array<int, 5> ninki{2, 5, 1, 9, 3};
  const std::array<int, 5> odds{45, 120, 18, 350, 70};
  for (size_t i = 0; i < 5; ++i) {
    // Each leg owns two slots, 2i and 2i + 1; the second belongs to a dead heat's other winner and
    // is not set here. Odds are in tenths, so 45 means 4.5.
    r.Winner[2 * i] = static_cast<uint8_t>(winners[i]);
    r.WinNinki[2 * i] = static_cast<uint8_t>(ninki[i]);
    r.WinOdds[2 * i] = odds[i];
    r.TanRate[i] = 800;
    r.Touroku[i] = 16;
    r.Kyori[i] = 1600;
    r.RaceName[i] = "RACE" + std::to_string(i + 1);
  }
  return r;
}

}  // namespace zelq::test
