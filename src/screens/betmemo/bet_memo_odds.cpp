/*
 * Loads a race's odds into the memo's odds record and carries them on into its tickets. Each load
 * empties the record, fills it from the stored data or from one chosen source, and ends in the
 * same step that updates the memo, expands multi tickets if asked, and refreshes everything.
 * Downloads come before a load, because the load is what brings fetched data into the memo.
 * Whether they run depends on the option, the opener and the race's data kind, and for results
 * also on the odds just loaded. The menu lists at the end supply the tags for choosing a source or
 * a kind of download.
 */
#include "screens/betmemo/bet_memo_odds.h"

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_loader.h"
#include "intake/realtime_fetch.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {
namespace {

// [PMEM] WindowFlag characters of the odds reading.
constexpr int kPmemAutoRealtimeFlag = 14;
constexpr int kPmemExpandAfterResultFlag = 16;

RaceAttributes PmemAttributes(const BetMemo& memo) {
  return RaceAttributes{memo.Memo.AgeLimit, memo.Memo.Grade, memo.Memo.RaceCond};
}

// A count of 0 in the memo means it is not known there, so the opener's count stands in.
int PmemRunners(const BetMemo& memo) {
  return memo.Memo.RunnerCount != 0 ? memo.Memo.RunnerCount : memo.OpenRunners;
}

}  // namespace

void TakePmemOdds(BetMemo& memo) {
  FillPmemFromOdds(memo.Memo, memo.Odds());
  // Expanded before the refresh, so the single tickets this creates get their odds in the same
  // pass.
  if (Bets().WindowFlag.IsOn(kPmemExpandAfterResultFlag) && memo.HasResult())
    ExpandMultiFo(memo.Tickets);
  // Raised for this one refresh only. Left on, later refreshes would also replace odds that are
  // already filled in.
  memo.OverwriteOdds = true;
  memo.RefreshAll();
  memo.OverwriteOdds = false;
}

char StoredRaceDataKind(const std::string& raceKey) {
  const std::string ra = Vlm().GetJraRaceData(raceKey, 0);
  if (ra.empty()) return '\0';
  const std::string_view kind = jv::RaView(ra).Text(jv::Ra::DataKubun);
  return kind.empty() ? '\0' : kind[0];
}

bool PmemDownloadsOdds(bool autoOn, int openerKind, char dataKind) {
  return autoOn && openerKind == 0 && dataKind != '7';
}

bool IsConfirmedOdds(const TOddsData& odds) {
  const std::string& state = odds.Timings[0];
  // The test for empty comes first, since an odds record that was never loaded has no first
  // character.
  return !state.empty() && state[0] == '4';
}

bool PmemDownloadsResults(bool autoOn, int openerKind, char dataKind, const TOddsData& odds) {
  // Characters are compared, so a kind of '\0', no record at all, also counts as below 6.
  return autoOn && openerKind == 0 && dataKind < '6' && IsConfirmedOdds(odds);
}

// Any other result passes without a message, and the callers go on to read the stored odds in each
// case.
void ShowRealtimeRefusal(int result) {
  if (result == kRealtimeFailed)
    Vlm().messenger().Show(SJ(u8"データの取得ができないため、処理を中止しました"));
  else if (result == kRealtimeStopped)
    Vlm().messenger().Show(SJ(u8"処理がキャンセルされました"));
}

void ReloadPmemOdds(BetMemo& memo) {
  // Emptied first, so that a value the new load does not supply cannot remain from the load
  // before.
  memo.Odds() = TOddsData{};
  LoadRaceOdds(memo.Memo.RaceKey, memo.Memo.Month + memo.Memo.Day, memo.Odds(),
               PmemAttributes(memo), PmemRunners(memo));
  TakePmemOdds(memo);
}

void ReloadPmemOddsFromSource(BetMemo& memo, int source) {
  memo.Odds() = TOddsData{};
  LoadRaceOddsFromSource(source, memo.Memo.RaceKey, memo.Memo.Month + memo.Memo.Day,
                         PmemAttributes(memo), PmemRunners(memo), memo.Odds());
  TakePmemOdds(memo);
}

void ReadPmemOdds(BetMemo& memo, const PmemOddsHooks& hooks) {
  const bool autoOn = Bets().WindowFlag.IsOn(kPmemAutoRealtimeFlag);
  // The stored record's kind (a download may have changed it), else the
  // opener's.
  char dataKind = StoredRaceDataKind(memo.OpenRaceKey);
  // Settled once, before any download, and used for both decisions below.
  if (dataKind == '\0') dataKind = memo.RaceDataKind;
  const std::string raceId = memo.RaceId();
  if (PmemDownloadsOdds(autoOn, memo.OpenerKind, dataKind) && hooks.download) {
    ShowRealtimeRefusal(hooks.download(kPmemRtAllOdds, raceId));
    if (hooks.reloadCard) hooks.reloadCard();
  }
  ReloadPmemOdds(memo);
  // Can only be decided after the reload, as it looks at the odds just read. With the option on
  // and a race card memo, kind '5' and confirmed odds fetch the results, kind '6' fetches odds
  // only, and kind '7' fetches nothing.
  if (PmemDownloadsResults(autoOn, memo.OpenerKind, dataKind, memo.Odds()) && hooks.download) {
    ShowRealtimeRefusal(hooks.download(kPmemRtResults, raceId));
    // The first load ran before the results arrived, so a second one is needed to take them in.
    ReloadPmemOdds(memo);
  }
}

// Asked for by hand, so neither the automatic option nor the data kind is consulted. Without a
// download hook the stored odds are still read again.
void DownloadPmemRealtime(BetMemo& memo, int kind, const PmemOddsHooks& hooks) {
  if (memo.OpenerKind != 0) return;
  if (hooks.download) ShowRealtimeRefusal(hooks.download(kind, memo.RaceId()));
  ReloadPmemOdds(memo);
  if (memo.OpenerKind == 0 && hooks.reloadCard) hooks.reloadCard();
}

// The tags are the source numbers that ReloadPmemOddsFromSource takes and do not follow the keys
// in the captions: "&4" has tag 14. Entries can be moved, but a tag must stay with its source.
std::vector<PmemMenuItem> PmemOddsSourceItems() {
  return {
      {1, SJ(u8"&1 : JRA-VAN票数")},
      {2, SJ(u8"&2 : JRA-VAN速報")},
      {3, SJ(u8"&3 : JRA-VAN時系列")},
      {14, SJ(u8"&4 : IPAT")},
      {16, SJ(u8"&5 : PAT V60")},
      {15, SJ(u8"&6 : PAT V50")},
      {4, SJ(u8"&7 : PAT Win95/98")},
      {5, SJ(u8"&8 : PAT for WIN")},
      {7, SJ(u8"&9 : MJHodds(文字放送)")},
      {8, SJ(u8"&A : FHWARS会議室ログ")},
      {9, SJ(u8"&B : FHRACE掲示板ログ")},
      {13, SJ(u8"&C : FKEIBADO会議室ログ")},
      {10, SJ(u8"&D : ZELQ CSV形式オッズ")},
      {11, SJ(u8"&E : KOL確定オッズ")},
      {12, SJ(u8"&F : KOL予想オッズ")},
  };
}

// The tags are the kinds passed to DownloadPmemRealtime; 10 and 3 must stay equal to
// kPmemRtAllOdds and kPmemRtResults.
std::vector<PmemMenuItem> PmemRealtimeItems() {
  return {
      {10, SJ(u8"全オッズ")},
      {11, SJ(u8"単複枠連")},
      {12, SJ(u8"馬連")},
      {13, SJ(u8"ワイド")},
      {14, SJ(u8"馬単")},
      {15, SJ(u8"３連複")},
      {16, SJ(u8"３連単")},
      {-1, {}},
      {20, SJ(u8"時系列オッズ(単複枠)")},
      {30, SJ(u8"票数")},
      {-1, {}},
      {2, SJ(u8"馬体重")},
      {3, SJ(u8"成績")},
  };
}

}  // namespace zelq
