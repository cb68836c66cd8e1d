/*
 * Reads a season's records back by field name and tests them against each other and against the
 * sale rules. Add first gathers results and payouts into one map keyed by race id, then checks
 * each race's payouts, and last walks the WIN5 records by date, looking their legs up in the same
 * map. Problems are collected through Fail, so one bad race does not stop the rest. The counters
 * and the WIN5 carry-over live on between calls, which is why seasons must be added in order of
 * time.
 */
#include "devtools/season_checks.h"

#include <algorithm>
#include <set>

#include "devtools/jv_layout.h"
#include "devtools/season_steps.h"
#include "foundation/date_math.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "intake/odds/sale_rules.h"

namespace zelq::devtools {

namespace {

// A field of a record by its name in the record kind's layout.
std::string_view CheckField(std::string_view record, std::string_view name, int i = 0) {
  // The first two bytes of a record name its kind. An unknown kind or field name gives an empty
  // view instead of an error.
  const JvLayout* layout = FindJvLayout(record.substr(0, 2));
  const JvField* f = layout ? layout->Find(name) : nullptr;
  if (!f) return {};
  return FieldView(record, static_cast<size_t>(f->Offset(i)), static_cast<size_t>(f->len));
}

int64_t CheckNum(std::string_view record, std::string_view name, int i = 0) {
  return StrToInt64Z(CheckField(record, name, i));
}

// Joins the key fields as raw text. Add cuts the date back out of the first eight characters and
// builds WIN5 leg ids in this same order, so the order must not change.
std::string CheckRaceId(std::string_view r) {
  std::string id;
  for (const char* name : {"Year", "MonthDay", "JyoCD", "Kaiji", "Nichiji", "RaceNum"})
    id += CheckField(r, name);
  return id;
}

// A horse number of 0 marks a finishing place that no runner filled.
struct Finish {
  int umaban = 0, waku = 0;
};

struct CheckedRace {
  std::vector<Finish> byOrder;  // index 0 the winner
  std::string hr;
};

// Passes fn on without forwarding it, because the same callable serves several files.
template <typename Fn>
void ForEachOf(const GeneratedSeason& s, std::string_view kind, Fn&& fn) {
  for (const JvDataFile& f : s.files) {
    if (f.kind == kind) ForEachRecord(f, fn);
  }
}

// Places paid: three in fields of eight or more, two in fields of five to seven.
int PlacesPaid(int runners) { return runners >= 8 ? 3 : runners >= 5 ? 2 : 0; }

// Makes the order of the two irrelevant: 7 and 3 give 307, as do 3 and 7.
int64_t Pair(int a, int b) { return std::min(a, b) * 100 + std::max(a, b); }

}  // namespace

// Counts every problem but stores only the first texts, so a long span with many problems does not
// fill memory.
void SeasonRuleCheck::Fail(const std::string& what) {
  if (problems_.size() < kKeptProblems) problems_.push_back(what);
  ++problemCount_;
}

void SeasonRuleCheck::Add(const GeneratedSeason& season) {
  if (!season.problem.empty()) Fail(std::to_string(season.year) + ": generator: " + season.problem);
  std::map<std::string, CheckedRace> races;
  ForEachOf(season, "SE", [&](std::string_view r) {
    CheckedRace& race = races[CheckRaceId(r)];
    const int order = static_cast<int>(CheckNum(r, "KakuteiJyuni"));
    // Runners without a finishing place are passed over. The map entry already exists by then, so
    // a race with no placed runner at all is still reported below.
    if (order < 1 || order > 18) return;
    // Results may come in any order, so the list grows to the highest place seen; gaps keep number
    // 0 and are caught by the first-three test.
    if (race.byOrder.size() < static_cast<size_t>(order))
      race.byOrder.resize(static_cast<size_t>(order));
    race.byOrder[static_cast<size_t>(order - 1)] = {static_cast<int>(CheckNum(r, "Umaban")),
                                                    static_cast<int>(CheckNum(r, "Wakuban"))};
  });
  // Copies the record, and makes an entry even for a race without results, which then fails as
  // having no first three.
  ForEachOf(season, "HR", [&](std::string_view r) { races[CheckRaceId(r)].hr = std::string(r); });

  for (const auto& [id, race] : races) {
    const std::string_view hr = race.hr;
    if (hr.empty()) {
      Fail(id + ": no payouts");
      continue;
    }
    ++races_;
    const int n = static_cast<int>(CheckNum(hr, "SyussoTosu"));
    const std::vector<Finish>& f = race.byOrder;
    if (n < 3 || f.size() < 3 || f[0].umaban == 0 || f[1].umaban == 0 || f[2].umaban == 0) {
      Fail(id + ": no first three");
      continue;
    }
    const int u1 = f[0].umaban, u2 = f[1].umaban, u3 = f[2].umaban;
    // Sorted for the trio, where order does not count: a finish of 7, 3, 12 is 30712 here, while
    // the trifecta keeps 70312.
    int trio[3] = {u1, u2, u3};
    std::sort(trio, trio + 3);
    // Each bet type: sold by the program's rules, and the winning
    // combinations the results give.
    const struct {
      const char* bet;
      bool sold;
      // Compared element by element with the record, so the combinations must stand in the order
      // the record lists them.
      std::vector<int64_t> kumi;
    } bets[] = {
        {"Tansyo", true, {u1}},
        {"Fukusyo", PlacesPaid(n) > 0, std::vector<int64_t>{u1, u2, u3}},
        {"Wakuren",
         IsWakurenSold(id, n),
         {std::min(f[0].waku, f[1].waku) * 10 + std::max(f[0].waku, f[1].waku)}},
        {"Umaren", IsUmarenSold(id, n), {Pair(u1, u2)}},
        {"Wide", IsWideSold(id, n), {Pair(u1, u2), Pair(u1, u3), Pair(u2, u3)}},
        {"Umatan", IsUmatanSold(id), {u1 * 100 + u2}},
        {"Sanrenpuku", IsUmatanSold(id), {trio[0] * 10000 + trio[1] * 100 + trio[2]}},
        {"Sanrentan", IsSanrentanSold(id), {u1 * 10000 + u2 * 100 + u3}},
    };
    for (const auto& b : bets) {
      const std::string name = std::string("Pay") + b.bet;
      size_t want = b.sold ? b.kumi.size() : 0;
      // Place bets are the one type whose count depends on the field: six runners pay two, so the
      // third horse is cut from the expected list.
      if (std::string_view(b.bet) == "Fukusyo") want = static_cast<size_t>(PlacesPaid(n));
      std::vector<int64_t> got;
      // At most three entries are read, and a combination of 0 ends the list.
      for (int i = 0; i < 3 && CheckNum(hr, name + "Kumi", i) != 0; ++i) {
        got.push_back(CheckNum(hr, name + "Kumi", i));
        if (CheckNum(hr, name + "Pay", i) < 100) Fail(id + " " + b.bet + ": payout below 100 yen");
      }
      std::vector<int64_t> expected(b.kumi.begin(),
                                    b.kumi.begin() + static_cast<std::ptrdiff_t>(want));
      if (got != expected) {
        Fail(id + " " + b.bet + ": paid " + std::to_string(got.size()) +
             " combinations, the rules and results give " + std::to_string(expected.size()) +
             (got.empty() || expected.empty() ? "" : " (other ones)") + ", runners " +
             std::to_string(n));
      }
      if (!got.empty()) ++paid_[b.bet];
    }
  }

  // WIN5: one record on each Sunday that sold it, paying the legs' winners.
  std::map<int, std::string> wf;  // date -> record
  ForEachOf(season, "WF", [&](std::string_view r) {
    // Year 2024 and month-day 0106 make 20240106. The map then walks the days in date order, which
    // the carry-over check needs.
    wf[static_cast<int>(CheckNum(r, "Year") * 10000 + CheckNum(r, "MonthDay"))] = std::string(r);
  });
  std::set<int> dates;
  for (const auto& [id, race] : races) dates.insert(StrToIntZ(std::string_view(id).substr(0, 8)));
  for (int date : dates) {
    const bool sunday = DayOfWeek(date / 10000, date / 100 % 100, date % 100) == 0;
    // One comparison catches both cases: a selling Sunday without a record, and a record on any
    // other racing day.
    if ((sunday && Win5ReturnRate(date) > 0) != (wf.count(date) > 0)) {
      Fail(std::to_string(date) + ": WIN5 record " +
           (wf.count(date) ? "on a day without WIN5" : "missing"));
    }
  }
  for (const auto& [date, r] : wf) {
    const std::string day = std::to_string(date);
    // The loop above sees racing days only, so a record on a day without races has to be caught
    // here.
    if (!dates.count(date)) Fail(day + ": WIN5 on a day without races");
    ++win5Days_;
    const int64_t sold = CheckNum(r, "HatubaiHyo");
    // Starting from the tickets sold also holds the first leg's survivors to that number.
    int64_t kumi = 0, before = sold;
    for (int k = 0; k < 5; ++k) {
      const std::string leg = day + std::string(CheckField(r, "WFJyoCD", k)) +
                              std::string(CheckField(r, "WFKaiji", k)) +
                              std::string(CheckField(r, "WFNichiji", k)) +
                              std::string(CheckField(r, "WFRaceNum", k));
      const auto it = races.find(leg);
      if (it == races.end() || it->second.byOrder.empty()) {
        Fail(day + ": WIN5 leg " + std::to_string(k + 1) + " " + leg + " is no race of the day");
        continue;
      }
      // Two digits a leg: winners 3, 11, 7, 1 and 14 give 311070114.
      kumi = kumi * 100 + it->second.byOrder[0].umaban;
      const int64_t alive = CheckNum(r, "YukoHyo", k);
      if (alive > before)
        Fail(day + ": WIN5 tickets alive grow after leg " + std::to_string(k + 1));
      before = alive;
    }
    const int64_t winners = CheckNum(r, "YukoHyo", 4), payout = CheckNum(r, "PayJyushosikiPay", 0);
    if (CheckNum(r, "PayKumiban", 0) != kumi)
      Fail(day + ": WIN5 combination is not the legs' winners");
    if (CheckNum(r, "PayKumiban", 1) != 0) Fail(day + ": WIN5 pays a second combination");
    const bool noHit = CheckNum(r, "TekichuNashiFlag") == 1;
    // No winners, no payout and the flag must occur together, and the hit count must equal the
    // tickets alive after the fifth leg.
    if (noHit != (winners == 0) || (payout == 0) != noHit ||
        CheckNum(r, "PayTekichuHyo", 0) != (noHit ? 0 : winners)) {
      Fail(day + ": WIN5 winners, payout and no-hit flag disagree");
    }
    const int64_t carryIn = CheckNum(r, "COShoki"), carryOut = CheckNum(r, "COZanDaka");
    // The first WIN5 day seen has no earlier one to compare with.
    if (haveCarry_ && carryIn != carry_)
      Fail(day + ": WIN5 carry-over in is not the last one's out");
    haveCarry_ = true;
    carry_ = carryOut;
    // The pool (sales at the day's return rate and the carry-over) is paid
    // out to 10 yen a ticket, or carried on.
    const int64_t pool = sold * Win5ReturnRate(date) / 10 + carryIn;
    const int64_t cap = Win5PayoutCap(date);
    const int64_t left = pool - payout * winners - carryOut;
    if (noHit) {
      ++win5NoHit_;
      // With nobody to pay, the whole pool moves on.
      if (carryOut != pool) Fail(day + ": WIN5 without a hit does not carry its pool over");
    } else if (payout == cap) {
      ++win5Capped_;
      if (left != 0) Fail(day + ": WIN5 at the cap does not carry the rest over");
    } else if (carryOut != 0 || payout > cap || left < 0 || left >= 10 * winners) {
      // Below the cap nothing is carried, and only the rounding may remain. A pool of 1,000,000
      // for 7 tickets pays 142,850 each and leaves 50, under the limit of 70.
      Fail(day + ": WIN5 payout does not share out the pool");
    }
  }
}

}  // namespace zelq::devtools
