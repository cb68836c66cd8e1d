/*
 * Decides whether and how the WIN5 records may be rebuilt, and runs the odds download over a list
 * of race ids. The list is sorted oldest first and the loop walks it from the back; window, fetch
 * and questions are reached through hooks, and the result feeds the closing messages.
 */
#include "screens/win5/list/win5_period.h"

#include <algorithm>

#include "foundation/date_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/realtime_fetch.h"

namespace zelq {

namespace {
// Races without data in a row before the download offers to stop: older
// days have no time-series odds.
constexpr int kWin5MissingRun = 40;
}  // namespace

std::string Win5RebuildClockRefusal(std::string_view today6) {
  // Dates of equal width "yymmdd" compare as text in date order.
  if (today6 >= std::string_view("110424")) return {};
  return SJ(
      u8"　 "
      u8"コンピュータに設定されている日付が異常です."
      u8"\r\n\r\n日付を正しい設定し、ZELQを再起動して下さい.");
}

int Win5RebuildMode(std::string_view today6) { return today6 < std::string_view("120424") ? 6 : 5; }

std::vector<std::string> Win5LegRaceIds(const std::vector<TDLW5Data>& rows) {
  std::vector<std::string> ids;
  for (const TDLW5Data& r : rows) {
    for (int leg = 0; leg < 5; ++leg) {
      std::string id = r.LegRaceId(leg);
      if (IsRaceId(id)) ids.push_back(std::move(id));
    }
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

Win5DownloadResult RunWin5Download(const std::vector<std::string>& raceIds,
                                   const Win5DownloadHooks& hooks) {
  Win5DownloadResult out;
  const int count = static_cast<int>(raceIds.size());
  int missing = 0;
  std::string missingFrom;
  for (int i = count - 1; i >= 0; --i) {
    const std::string& id = raceIds[i];
    if (hooks.progress) hooks.progress(count - i);
    const std::string text = SJ(u8"ダウンロード中 ") + Date8ToJpText(id.substr(0, 8)) +
                             StrFormat(SJ(u8"  %4dＲ/%1dＲ  ").c_str(), out.downloaded, count);
    // Polled before the fetch, so a stop starts no further request and `last` keeps the previous
    // race's code.
    if (hooks.poll(text)) break;
    out.last = hooks.fetch(id);
    if (out.last >= 0) {
      ++out.downloaded;
      // One race with data ends the run, so the question depends on misses in a row, not on their
      // total.
      missing = 0;
    } else if (out.last < kRealtimeNothingStored) {
      break;
    } else {
      if (missing == 0) missingFrom = Date8ToJpText(id.substr(0, 8));
      // The 41st miss in a row asks. After a No the run restarts at 1, not 0, so `missingFrom`
      // keeps the date where the gap began and the next question comes 40 misses later.
      if (++missing > kWin5MissingRun) {
        if (hooks.askStop(missingFrom + SJ(u8"より以前では時系列オッズデータが存在しない可能性が高"
                                           u8"いですが、中止しますか？"))) {
          break;
        }
        missing = 1;
      }
    }
  }
  return out;
}

std::vector<std::string> Win5DownloadEndTexts(const Win5DownloadResult& result) {
  std::vector<std::string> said;
  if (result.last == kRealtimeFailed)
    said.push_back(SJ(u8"時系列オッズデータの取得ができないため、処理を中止しました"));
  if (result.downloaded < 1) {
    said.push_back(
        SJ(u8"データが未提供、またはエラー等のため\r\n１レースもダウンロードできませんでした"));
  } else {
    said.push_back(SJ(u8"取得済みのレースも含め、") + std::to_string(result.downloaded) +
                   SJ(u8" レース分のデータをダウンロードしました"));
  }
  return said;
}

}  // namespace zelq
