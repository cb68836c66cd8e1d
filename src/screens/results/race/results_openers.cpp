/*
 * Decides whether the results of a race can be opened, from the stored record's data kind, the
 * caller's data kind and the post time. Cancelled and void races are turned away first, then races
 * that have not started. A stored kind below 6 is then refreshed by a real-time fetch and read
 * again, so `open` runs last and needs a kind of 6 or more.
 */
#include "screens/results/race/results_openers.h"

#include "app/tvlm.h"
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The stored race record's data kind, -1 without one.
int StoredStage(const std::string& key) {
  const std::string ra = Vlm().GetJraRaceData(key, 0);
  if (ra.size() < 3 || ra[2] < '0' || ra[2] > '9') return -1;
  return ra[2] - '0';
}

}  // namespace

int OpenResultsOfCard(const DispSeisekiOfCardReq& req, const std::function<bool()>& open) {
  TVLM& v = Vlm();
  if (req.raceKey.size() < 8 || !IsRaceKey(PartText(req.raceKey, race_key::Race))) return 1;
  const std::string key = PartText(req.raceKey, race_key::Race);
  const auto say = [&](const std::string& text, int answer) {
    v.messenger().Show(text);
    return answer;
  };
  int stage = StoredStage(key);
  if (req.dataKind == 9 || stage == 9) return say(SJ(u8"このレースは中止です"), 2);
  if (req.dataKind == 0 && stage <= 0) return say(SJ(u8"このレースデータは無効です"), 2);
  const std::string date6 = PartText(key, race_key::Year2) + req.mmdd;
  const bool started = GetRaceTimeState(date6, req.postTime, 4, 0) != 0;
  // Kinds 3 to 7 pass whatever the clock says; -1, without a record, passes once the race has
  // started.
  if (!(stage >= 3 && stage <= 7) && !started) return say(SJ(u8"レースが終了していません"), 2);
  if (stage < 6) {
    const int fetched = v.DownloadRealtimeData(3, RaceKeyToRaceId(key, req.mmdd));
    if (fetched == -1) return say(SJ(u8"成績データが提供されていません"), 2);
    if (fetched < -1) return 2;  // stopped, or the fetch gave its message
    // Read again because the value above dates from before the fetch.
    stage = StoredStage(key);
    if (stage == 9) return say(SJ(u8"このレースは中止です"), 3);
    if (stage == 0) return say(SJ(u8"このデータは無効です"), 3);
    if (stage < 6) return say(SJ(u8"レースが終了していなか、成績が確定していません"), 2);
  }
  return open() ? 0 : 1;
}

}  // namespace zelq
