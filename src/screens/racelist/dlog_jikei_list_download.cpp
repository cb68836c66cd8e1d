// The race list's download of time-series odds: every listed race once,
// newest first, through the real-time fetch.
#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/date_texts.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/realtime_fetch.h"
#include "screens/racelist/dlog_jikei_list_odds.h"

namespace zelq {

// In ascending display the grid is the list reversed: with five rows, grid row 1 is index 4 and
// grid row 5 is index 0.
void JikeiListRows::Walk(const std::function<bool(int, size_t)>& visit) const {
  if (!inRange || rows == nullptr || first < 0 || last < first) return;
  const size_t n = rows->size();
  for (size_t r = 0; r < n; ++r) {
    const size_t index = dateAscending ? n - 1 - r : r;
    // Rows outside the range are skipped but still counted in r, so visit receives the true grid
    // row and not a running count of visited rows.
    if (index < static_cast<size_t>(first) || index > static_cast<size_t>(last)) continue;
    if (visit(static_cast<int>(r) + 1, index)) return;
  }
}

std::vector<std::string> JikeiRaceIds(const JikeiListRows& list) {
  std::vector<std::string> ids;
  if (!list.inRange || list.rows == nullptr || list.first < 0) return ids;
  // The end is exclusive and cut to the list size: last = 9 with six rows ends at 6. A last of -1
  // wraps round to 0, so the loop does not run.
  const size_t end = std::min(static_cast<size_t>(list.last) + 1, list.rows->size());
  for (size_t i = static_cast<size_t>(list.first); i < end; ++i) {
    const OS_UD& row = (*list.rows)[i];
    const std::string id = RaceKeyToRaceId(RunRaceKey(row), row.OSMonth.str() + row.OSDay.str());
    if (id.size() == 16) ids.push_back(id);
  }
  // Sorting brings equal ids together, which unique needs, and gives the ascending order that
  // DownloadJikeiOdds walks backwards.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

JikeiDownload DownloadJikeiOdds(const std::vector<std::string>& raceIds, int tag, WaitSession& wait,
                                const JikeiFetch& fetch) {
  JikeiDownload d;
  d.races = static_cast<int>(raceIds.size());
  // An unknown tag returns with races filled in, nothing downloaded and result 0, before the
  // progress bar is started.
  if (d.races == 0 || tag < 0 || tag > 2) return d;
  SharedState& v = Shared();
  const int divisor = v.BeginProgress(d.races, 0);
  // The destructor ends the progress on each way out of the loop, the breaks included.
  struct ProgressEnd {
    SharedState& v;
    ~ProgressEnd() { v.EndProgress(); }
  } progressEnd{v};
  const std::string format = SJ(u8"  %4dＲ/%1dＲ  ");
  int failures = 0;
  std::string failedDate;
  int visited = 0;
  for (auto it = raceIds.rbegin(); it != raceIds.rend(); ++it) {
    const std::string& id = *it;
    v.SetProgressPosition(visited++ / divisor);
    const std::string date = Date8ToJpText(PartText(id, race_id::Date));
    // Asked before the fetch, so a stop here leaves d.result at the value of the race before.
    if (wait.PollWait(SJ(u8"ダウンロード中 ") + date + StrFormat(format.c_str(), d.downloaded, d.races))) break;
    if (tag == 1 || tag == 2) {
      d.result = fetch(kJikeiFetchUmaren, id);
      if (d.result < kRealtimeNothingStored) break;
    }
    // With tag 2 this second fetch overwrites the first result, so it alone decides whether the
    // race counts as downloaded.
    if (tag == 0 || tag == 2) {
      d.result = fetch(kJikeiFetchTanFukuWaku, id);
      if (d.result < kRealtimeNothingStored) break;
    }
    if (d.result >= 0) {
      ++d.downloaded;
      failures = 0;
      continue;
    }
    // Keeps the date of the first race in a failing run. As the walk goes back in time, that is
    // the date the question names as the point before which data is missing.
    if (failures++ == 0) failedDate = date;
    // The 41st failure in a row asks. After No the count restarts at 1, not 0, so the first date
    // is kept and the next question comes after 40 more failures.
    if (failures > kJikeiFailureRun) {
      const Answer a = v.messenger().Ask(
          failedDate + SJ(u8"より以前では時系列オッズデータが存在しない可能性が高いですが、中止しますか？"),
          Buttons::kYesNo);
      if (a == Answer::kYes) break;
      failures = 1;
    }
  }
  return d;
}

// The count message is added whatever the result, so the list is never empty, and a failed or
// stopped run still reports what it got before.
std::vector<std::string> JikeiDownloadMessages(const JikeiDownload& d) {
  std::vector<std::string> out;
  if (d.result == kRealtimeFailed) out.push_back(SJ(u8"データの取得ができないため、処理を中止しました"));
  if (d.result == kRealtimeStopped) out.push_back(SJ(u8"処理がキャンセルされました"));
  if (d.downloaded < 1) {
    out.push_back(SJ(u8"データが未提供、またはエラー等のため\r\n１レースもダウンロードできませんでした"));
  } else {
    out.push_back(SJ(u8"取得済みのレースも含め、") + std::to_string(d.downloaded) +
                  SJ(u8" レース分のデータをダウンロードしました"));
  }
  return out;
}

}  // namespace zelq
