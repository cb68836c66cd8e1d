/*
 * Downloads real-time data for the window's race and then brings the window up to date. The
 * requested kind is first matched to the current view, and negative result codes become messages.
 * The result also decides whether the snapshot menu is rebuilt, and in the series update whether
 * the sources are reloaded instead. The code works on the caller's window and keeps nothing of its
 * own.
 */
#include "screens/odds/odds_jv_fetch.h"

#include "app/tvlm.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/odds/odds_screen.h"

namespace zelq {
namespace {

bool IsSeriesKind(int kind) { return kind == jv_rt::kSeriesTanFukuWaku || kind == jv_rt::kSeriesUmaren; }

int FetchForRace(const OddsScreen& s, int kind) {
  return Vlm().DownloadRealtimeData(kind, RaceKeyToRaceId(s.RaceKey, s.RaceMonthDay));
}

void ShowFetchFailure(int code) {
  const std::string text = JvFetchFailureText(code);
  if (!text.empty()) {
    Vlm().messenger().Show(text, code == kRealtimeStopped ? MessageKind::kInformation : MessageKind::kWarning);
  }
}

// The reload item: every source again, in this window even when sources
// are set to open in a new one.
void ReloadAllSources(OddsScreen& s) {
  const uint8_t openAsNew = s.OpenAsNew;
  s.OpenAsNew = 0;
  s.ChangeOddsSource(0);
  s.OpenAsNew = openAsNew;
}

}  // namespace

int JvFetchKind(int kind, int view) {
  if (kind != jv_rt::kAllOdds) return kind;
  if (view >= 19 && view <= 21) return jv_rt::kSeriesTanFukuWaku;
  if (view == 22) return jv_rt::kSeriesUmaren;
  return kind;
}

std::string JvFetchFailureText(int code) {
  switch (code) {
    case kRealtimeNoData: return SJ(u8"このレースのデータはまだ提供されていないため、取得できませんでした");
    case kRealtimeNothingStored: return SJ(u8"新しいデータはありませんでした(取得済みのデータと同じです)");
    case kRealtimeStopped: return SJ(u8"処理がキャンセルされました");
    default: return code < 0 ? SJ(u8"データの取得ができないため、処理を中止しました") : std::string();
  }
}

int FetchJvOdds(OddsScreen& s, int kind) {
  // The kind is settled before the test on FromResults: all odds requested in view 20 have become
  // a time series by then, so a window opened from the results may fetch them.
  kind = JvFetchKind(kind, s.CurrentView);
  if (s.FromResults != 0 && !IsSeriesKind(kind)) return 0;
  const int result = FetchForRace(s, kind);
  ShowFetchFailure(result);
  if (result >= 0 && IsSeriesKind(kind)) {
    s.InitTimeMenu();
    if (s.view() != nullptr) s.view()->TimeSeriesFetched(false);
  }
  ReloadAllSources(s);
  return result;
}

int UpdateJikeiData(OddsScreen& s) {
  int result = FetchForRace(s, jv_rt::kSeriesTanFukuWaku);
  ShowFetchFailure(result);
  if (result >= 0) {
    // The second result replaces the first, so a failed quinella series also leads to the reload
    // below.
    result = FetchForRace(s, jv_rt::kSeriesUmaren);
    ShowFetchFailure(result);
  }
  if (result < 0) {
    ReloadAllSources(s);
  } else {
    s.InitTimeMenu();
    if (s.view() != nullptr) s.view()->TimeSeriesFetched(true);
  }
  return result;
}

}  // namespace zelq
