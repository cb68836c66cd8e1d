/*
 * Brings the displayed races' odds up to date one race at a time and turns the outcome into
 * messages. UpdateDsumOdds walks DisplayList, lets the caller's fetch get a race's odds, loads
 * them into a record, has its popularity ranked and hands it to RenewDsumOdds, which overwrites
 * the entry. The counts and last result gathered on the way are what DsumOddsUpdateMessages reads.
 */
#include "screens/daysummary/dsum_odds_update.h"

#include <algorithm>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_settings.h"

namespace zelq {

void RenewDsumOdds(TDsumData& e, const TOddsData& odds) {
  // A 0 marks a free rank, so ranks left from the previous odds would block the search below.
  e.PopOrder.fill(0);
  const int runners = std::min<int>(e.RunnerCount, kDsumSlots);
  for (int j = 1; j <= runners; ++j) {
    const size_t h = static_cast<size_t>(j);
    e.WinOdds[h] = odds.TanOdds[h];
    e.PlaceOdds[h] = odds.FukuOddsLow[h];
    e.PlacePop[h] = odds.FukuNinki[h];
    const int n = odds.TanNinki[h];
    e.WinPop[h] = static_cast<std::uint8_t>(n);
    if (n == 0) continue;
    // The first free rank from the horse's popularity on; none: left out.
    for (int r = n; r <= kDsumSlots; ++r) {
      // If horses 3 and 7 both have popularity 2, horse 3 takes rank 2 and horse 7 moves on to
      // rank 3.
      if (e.PopOrder[static_cast<size_t>(r)] == 0) {
        e.PopOrder[static_cast<size_t>(r)] = static_cast<std::uint8_t>(j);
        break;
      }
    }
  }
  e.WinVotes = odds.TotalVotes[kBetTan];
  e.PlaceVotes = odds.TotalVotes[kBetFuku];
  e.OddsTiming = odds.Timings[0];
  e.WinShareSD = CalcWinShareDeviation(e);
}

DsumOddsUpdate UpdateDsumOdds(DaySummary& d, WaitSession& wait, const DsumOddsFetch& fetch) {
  DsumOddsUpdate u;
  const int shown = static_cast<int>(d.DisplayList.size());
  if (shown == 0) return u;
  const std::string mmdd = d.DayDate.size() >= 8 ? d.DayDate.substr(4, 4) : std::string();
  static const std::string format = SJ(u8"ダウンロード＆登録中 %2dＲ/%2dＲ  ");
  Shared().BeginProgress(shown, 0);
  for (int p = 0; p < shown; ++p) {
    Shared().SetProgressPosition(p + 1);
    TDsumData& e = d.EntryList[static_cast<size_t>(d.DisplayList[static_cast<size_t>(p)])];
    if (e.RunnerCount > kDsumSlots) continue;
    // The count shown is of races asked for, so it does not advance over races with final odds.
    if (wait.PollWait(StrFormat(format.c_str(), u.tried + 1, shown))) break;
    if (!e.OddsTiming.empty() && e.OddsTiming[0] == '4') continue;
    ++u.tried;
    u.last = fetch(RaceKeyToRaceId(e.RaceKey, mmdd));
    // A result of -1 or -2 gives up this race alone.
    if (u.last < -2) break;
    if (u.last < 0) continue;
    ++u.fetched;
    TOddsData odds;
    RaceAttributes race;
    race.raceKind = e.RaceKind;
    race.grade = e.GradeCode;
    race.classCode = e.ClassCode;
    if (LoadRaceOddsCompleting(e.RaceKey, mmdd, odds, race, e.RunnerCount)) {
      // Ranking has to come first, because RenewDsumOdds copies the popularity out of the record.
      RankOddsPopularity(odds, d.IsOn(dsum_flag::kNoResNinki));
      RenewDsumOdds(e, odds);
    }
  }
  Shared().EndProgress();
  return u;
}

std::vector<std::string> DsumOddsUpdateMessages(const DsumOddsUpdate& u) {
  std::vector<std::string> texts;
  if (u.last == -3) texts.push_back(SJ(u8"データの取得ができないため、処理を中止しました"));
  if (u.last == -9) texts.push_back(SJ(u8"処理がキャンセルされました"));
  if (u.fetched == 0) {
    texts.push_back(SJ(u8"データが未提供、または取得済みのため\r\n１レースもダウンロードできませんでした"));
  }
  return texts;
}

}  // namespace zelq
