/*
 * Runs the real-time downloads through a fetch function handed in by the caller and reports the
 * outcome as counts and a message, without showing anything itself. AdenFetchByDay asks with the
 * race of the first loaded runner, while AdenDownloadOdds goes through the ids that
 * AdenDrawnRaceIds collects.
 */
#include "screens/analysis/card_analysis/aden_realtime.h"

#include <algorithm>

#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"

namespace zelq {

std::string AdenRaceIdOf(const CardAnalysis& a, const TADen& d) {
  // No horse number goes in, so all runners of a race give the same id, which the removal of
  // duplicates below relies on.
  return RaceKeyToRaceId(d.Place + a.YearYY + d.Kai + d.Nichi + d.RaceNo, d.MonthDay);
}

std::vector<std::string> AdenDrawnRaceIds(const CardAnalysis& a) {
  std::vector<std::string> ids;
  for (const TADen& d : a.Runners) {
    if (d.Waku > 0) ids.push_back(AdenRaceIdOf(a, d));
  }
  // std::unique removes only neighbouring duplicates, so the sort must come first.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  std::erase(ids, std::string());
  return ids;
}

AdenRealtimeOutcome AdenFetchByDay(const CardAnalysis& a, int tag, const AdenRealtimeFetch& fetch) {
  AdenRealtimeOutcome out;
  if (a.Runners.empty() || !fetch) return out;
  const bool mining = tag == 8;
  std::string name = mining ? SJ(u8"マイニング予想") : SJ(u8"成績");
  const std::string id = AdenRaceIdOf(a, a.Runners.front());
  int r = fetch(mining ? 8 : 1, id);
  // Mining takes two fetches, the second only after the first succeeded, and the second alone then
  // decides the outcome and the message.
  if (mining && r >= 0) {
    name += SJ(u8"・対戦型マイニング");
    r = fetch(9, id);
  }
  if (r >= 0) {
    out.fetched = true;
  } else if (r == -9) {
    out.message = name + SJ(u8"データのダウンロードを中断しました");
  } else if (r == -1) {
    out.message = SJ(u8"取得可能な") + name + SJ(u8"データが見つかりませんでした");
  } else {
    out.message = SJ(u8"サーバーに接続できないか、指定されたデータが見つかりませんでした");
  }
  return out;
}

AdenOddsDownload AdenDownloadOdds(const CardAnalysis& a, int tag, const AdenRealtimeFetch& fetch,
                                  const std::function<bool(int n, int total)>& stop) {
  AdenOddsDownload out;
  const std::vector<std::string> ids = AdenDrawnRaceIds(a);
  out.races = static_cast<int>(ids.size());
  if (ids.empty() || !fetch) return out;
  int last = 0;
  for (int n = 1; n <= out.races; ++n) {
    if (stop && stop(n, out.races)) break;
    last = fetch(tag == 20 ? 20 : 11, ids[static_cast<size_t>(n - 1)]);
    // Results -1 and -2 go on to the next race. With 0, -1, -3 the loop ends at the third race
    // with one fetched and the message for -3; an end through `stop` leaves no message.
    if (last < -2) break;
    if (last >= 0) ++out.fetched;
  }
  if (last == -3) out.message = SJ(u8"データの取得ができないため、処理を中止しました");
  if (last == -9) out.message = SJ(u8"処理がキャンセルされました");
  return out;
}

}  // namespace zelq
