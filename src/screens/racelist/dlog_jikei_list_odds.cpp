// The race list's loads of time-series odds and of the win-share spread.
#include "screens/racelist/dlog_jikei_list_odds.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/tvlm.h"
#include "foundation/combination_index.h"
#include "foundation/day_numbers.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/odds_record.h"
#include "intake/odds/payout_rates.h"
#include "intake/odds/series_odds.h"
#include "store/race_row_fields.h"

namespace zelq {
namespace {

// Horse numbers a win-odds record holds.
constexpr int kJikeiO1Horses = 28;
// GetJraRaceData: the first n runner index entries of a race.
constexpr int kJikeiIndexEntries = 300;

std::string JikeiRowMmdd(const OS_UD& row) { return row.OSMonth.str() + row.OSDay.str(); }

int JikeiRowHorse(const OS_UD& row) { return StrToIntZ(row.OSUmaban.view()); }

// Shared by both odds loads; the last number is the rows without data so far, not the rows still
// to do.
std::string JikeiLoadWaitText(int gridRow, int rows, int noData) {
  return StrFormat(SJ(u8"指定時系列オッズ読込中 処理 %1d/%1d件  データ無し %1d件").c_str(), gridRow, rows, noData);
}

// The status-bar progress over the grid rows, hidden again however the
// walk ends.
class JikeiRowProgress {
 public:
  // Both the row count handed over and the divisor are kept at 1 or more, so an empty list starts
  // a valid bar and At cannot divide by zero.
  explicit JikeiRowProgress(int rows) : divisor_(std::max(Shared().BeginProgress(std::max(rows, 1), 1), 1)) {}
  ~JikeiRowProgress() { Shared().EndProgress(); }
  JikeiRowProgress(const JikeiRowProgress&) = delete;
  JikeiRowProgress& operator=(const JikeiRowProgress&) = delete;
  void At(int gridRow) const { Shared().SetProgressPosition(gridRow / divisor_); }

 private:
  int divisor_;
};

// The time-series condition in use and the start time it decodes with, put
// back when the load ends, so the odds screens keep the user's choice.
class JikeiConditionScope {
 public:
  // Takes the values at construction, so it must be created before the first JikeiSnapshotAt,
  // which overwrites both.
  JikeiConditionScope() : no_(Shared().JikeiCondNo), start_(Shared().JikeiStartMinutes) {}
  ~JikeiConditionScope() {
    Shared().JikeiCondNo = no_;
    Shared().JikeiStartMinutes = start_;
  }
  JikeiConditionScope(const JikeiConditionScope&) = delete;
  JikeiConditionScope& operator=(const JikeiConditionScope&) = delete;

 private:
  int no_;
  int start_;
};

// The snapshot of condition n for the race of `row`; empty when the
// condition is not usable or the series has no such line. `usable` says
// whether the condition decoded.
std::string JikeiSnapshotAt(const OS_UD& row, int n, bool& usable) {
  // The condition number and start time are shared state that the timing is decoded with, so both
  // are set before GetOddsTimingSetting. The caller must hold a JikeiConditionScope.
  Shared().JikeiCondNo = n;
  Shared().JikeiStartMinutes = ParseHhmm(row.OSHassoTime.view());
  OddsTimingSetting t;
  usable = GetOddsTimingSetting(t);
  if (!usable) return {};
  return ReadJikeiOdds(RunRaceKey(row), JikeiRowMmdd(row), {t.method, t.value, t.choice}, row.OSTorokuTosu, 0);
}

}  // namespace

std::string JikeiPartCaption(int n) {
  // The number indexes the JikeiCond array below, so anything outside 1 to 4 is turned away first.
  if (n < 1 || n > 4) return {};
  const std::string text = OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 1);
  if (text.empty()) return {};
  return "PART " + std::to_string(n) + " ( " + text + " )";
}

// The wording follows what the load overwrites: with workOnly just work data 1, otherwise the win
// odds and popularity of the rows as well.
std::string JikeiPartQuestion(bool workOnly) {
  if (workOnly) {
    return SJ(u8"指定時系列オッズから、ワークデータ１に単勝オッズを読み込みますか？\r\n\r\n"
              u8"時系列オッズデータが無いレースは読み込まれません．");
  }
  return SJ(u8"指定時系列オッズから、単勝オッズと単勝人気を読み込みますか？\r\n\r\n"
            u8"時系列オッズデータが無いレースは読み込まれません．\r\n"
            u8"ワークデータ１に取得時刻(hhmm)が読み込まれます．");
}

std::string LastJikeiOddsQuestion() {
  return SJ(u8"時系列オッズデータから、ワークデータ１に最終の単勝オッズを読み込みますか？\r\n"
            u8"(主に馬券発売後の取消・除外馬のオッズを得るため用です)\r\n\r\n"
            u8"時系列オッズデータが無いレースは読み込まれません．");
}

std::string TanShareSDQuestion() {
  return SJ(u8"単勝シェアの標準偏差をワークデータ１に読み込みますか？\r\n"
            u8"(単勝シェアの標準偏差はレース単位の値です)");
}

// Walks the rows in grid order, fetches a snapshot when the race changes, and picks each horse's
// odds from it. After a stop, the rows already visited keep their new values and the counts cover
// them alone.
JikeiLoadCounts LoadJikeiPartOdds(const JikeiListRows& list, const WorkDataRows& work, int tag,
                                  const std::function<bool(const std::string&)>& poll) {
  JikeiLoadCounts c;
  // Tag 3 gives condition 3 with the row fields written; tag 13 gives the same condition with work
  // data only.
  const int n = tag % 10;
  const bool workOnly = tag > 10;
  // Clearing comes before the check of n, so even a tag without a valid condition leaves work data
  // 1 empty.
  if (work.lists != nullptr) work.lists->Clear(0);
  if (n < 1 || n > 4) return c;
  JikeiConditionScope scope;
  // Remembers the race whose record is held, so rows of one race that follow each other read the
  // series once.
  std::string lastRace, record;
  const int rows = list.GridRows();
  const JikeiRowProgress progress(rows);
  list.Walk([&](int gridRow, size_t index) {
    progress.At(gridRow);
    // An empty poll function is allowed and means the load cannot be stopped.
    if (poll && poll(JikeiLoadWaitText(gridRow, rows, c.noData))) return true;
    OS_UD& row = (*list.rows)[index];
    const std::string race = RunRaceKey(row);
    if (race != lastRace) {
      bool usable = false;
      // A usable condition with no matching line also leaves the record empty. That answer is kept
      // for the race, so its other rows count as no data without another read.
      record = JikeiSnapshotAt(row, n, usable);
      // An unusable condition is tried again on every row.
      if (usable) lastRace = race;
    }
    const int h = JikeiRowHorse(row);
    // Rows without a valid horse number count neither as read nor as missing, so they do not
    // appear in the closing message.
    if (h < 1 || h > kJikeiO1Horses) return false;
    if (record.empty()) {
      ++c.noData;
      return false;
    }
    const jv::O1View o1(record);
    // Horse numbers start at 1 and the record's entries at 0. Odds are held in tenths: 34 becomes
    // 3.4 and the text "  3.4".
    const int odds = o1.Int(jv::O1::OddsTansyoOdds, h - 1);
    if (workOnly) {
      work.SetText(0, index, StrFormat("%5.1f", odds / 10.0));
    } else {
      // Changes the caller's row: the list parameter is const, but it holds a plain pointer to the
      // rows.
      row.OSTanOdds = odds / 10.0;
      row.OSNinki = static_cast<uint8_t>(o1.Int(jv::O1::OddsTansyoNinki, h - 1));
      work.SetText(0, index, o1.Text(kAnnouncedTime));
    }
    ++c.read;
    return false;
  });
  return c;
}

// The total is read plus noData: 90 read and 10 missing reports 10 of 100.
std::string JikeiPartMessage(const JikeiLoadCounts& c) {
  if (c.noData == 0) {
    return StrFormat(SJ(u8"全てのデータ( %1d 件)に指定時系列オッズを読み込みました．").c_str(), c.read);
  }
  return StrFormat(SJ(u8"%1d 件中 %1d 件のデータの指定時系列オッズが読み込めませんでした．").c_str(),
                   c.read + c.noData, c.noData);
}

// Looks the series up per runner instead of per race, so no record is carried from row to row. The
// rows themselves stay untouched; only work data 1 is written.
LastOddsCounts LoadLastJikeiOdds(const JikeiListRows& list, const WorkDataRows& work,
                                 const std::function<bool(const std::string&)>& poll) {
  LastOddsCounts c;
  if (work.lists != nullptr) work.lists->Clear(0);
  const int rows = list.GridRows();
  const JikeiRowProgress progress(rows);
  list.Walk([&](int gridRow, size_t index) {
    progress.At(gridRow);
    if (poll && poll(JikeiLoadWaitText(gridRow, rows, c.noSeries))) return true;
    const OS_UD& row = (*list.rows)[index];
    const int h = JikeiRowHorse(row);
    if (h < 1 || h > kJikeiO1Horses) return false;
    ++c.counted;
    const SeriesWinOdds last = GetLastJikeiTanOdds(RunRunnerKey(row), JikeiRowMmdd(row));
    // The sign carries the outcome: above 0 is odds in tenths, below 0 means no series, and 0 adds
    // to neither count, so the message can derive it.
    if (last.odds > 0) {
      work.SetText(0, index, StrFormat("%5.1f", last.odds / 10.0));
      ++c.withOdds;
    } else if (last.odds < 0) {
      ++c.noSeries;
    }
    return false;
  });
  return c;
}

// Rows without odds are the remainder: 10 counted, 7 with odds and 1 without a series leaves 2.
std::string LastJikeiOddsMessage(const LastOddsCounts& c) {
  return StrFormat(SJ(u8"%1d 件中 オッズ有り %1d 件、オッズ無し %1d 件、時系列オッズデータ無し %1d 件").c_str(),
                   c.counted, c.withOdds, c.counted - c.withOdds - c.noSeries, c.noSeries);
}

namespace {

// RaceTanShareSD over a scratch record reused from race to race: only the
// fields the spread reads are set.
int TanShareSDWith(const OS_UD& row, TOddsData& odds) {
  odds.RunnerCount = row.OSTorokuTosu;
  const std::string raceKey = RunRaceKey(row);
  const std::string raceId = RaceKeyToRaceId(raceKey, JikeiRowMmdd(row));
  odds.ReturnRates[kBetTan] = static_cast<int16_t>(TakeoutRate(kBetTan, raceId, row.OSGrade, row.OSSyubetu));
  // The record is reused, so the odds of the previous race have to go: a race with fewer runners
  // or missing entries would otherwise keep some of them.
  odds.TanOdds.fill(0);
  const int runners = std::min<int>(row.OSTorokuTosu, kMaxOddsHorses);
  // The request is a base number plus the field size: 16 runners ask for 316, the first 16 index
  // entries.
  const std::string entries = Vlm().GetJraRaceData(raceKey, kJikeiIndexEntries + row.OSTorokuTosu);
  const size_t unit = race_row::kIdxRunner.unit;
  // Reads whole entries only and stops where the text ends. Entry i starts at (i - 1) * unit and
  // fills slot i, so slot 0 stays 0; with an empty answer all odds stay 0.
  for (int i = 1; i <= runners && static_cast<size_t>(i) * unit <= entries.size(); ++i) {
    const std::string_view entry = std::string_view(entries).substr((static_cast<size_t>(i) - 1) * unit, unit);
    odds.TanOdds[static_cast<size_t>(i)] =
        StrToIntZ(race_row::Field(entry, race_row::kIdxRunner.odds, jv::Se::Odds.len));
  }
  return CalcTanShareSD(odds);
}

}  // namespace

// Works out one race with a scratch record of its own; LoadTanShareSD keeps one record for the
// whole walk instead.
int RaceTanShareSD(const OS_UD& row) {
  auto odds = std::make_unique<TOddsData>();
  return TanShareSDWith(row, *odds);
}

std::string TanShareSDText(int sd) { return StrFormat("%6.2f", sd / 100.0); }

int LoadTanShareSD(const JikeiListRows& list, const WorkDataRows& work,
                   const std::function<bool(const std::string&)>& poll) {
  if (work.lists != nullptr) work.lists->Clear(0);
  const std::string format = SJ(u8"単勝シェアの標準偏差読込中 処理 %1d/%1d件");
  const int rows = list.GridRows();
  std::string lastRace;
  int sd = 0, written = 0;
  auto odds = std::make_unique<TOddsData>();
  const JikeiRowProgress progress(rows);
  list.Walk([&](int gridRow, size_t index) {
    progress.At(gridRow);
    if (poll && poll(StrFormat(format.c_str(), gridRow, rows))) return true;
    const OS_UD& row = (*list.rows)[index];
    const std::string race = RunRaceKey(row);
    // A spread of 0 is remembered like any other, so a race without odds is not computed again for
    // its next row. Rows of a race that lie apart are computed again.
    if (race != lastRace) {
      sd = TanShareSDWith(row, *odds);
      lastRace = race;
    }
    // Without a spread the work text stays cleared and the row is not counted as written.
    if (sd > 0) {
      work.SetText(0, index, TanShareSDText(sd));
      ++written;
    }
    return false;
  });
  return written;
}

}  // namespace zelq
