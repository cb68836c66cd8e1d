// A horse's race history kept up to date from runner records, and read back
// as runner ids around a date.
#include <algorithm>
#include <cstring>

#include "foundation/date_steps.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "store/store_state.h"
#include "store/uma_race_blocks.h"

namespace zelq {

using namespace uma;

// Builds the runner id from race key and horse number, looks it up in the horse's loaded history,
// and creates, adds, removes or leaves alone accordingly.
bool UmaStorePart::UpdateJvURIX(std::string_view record) {
  if (record.substr(0, 2) != "SE") return false;
  const jv::SeView se(record);
  // Skipping two characters drops the century: 2019104567 gives 19104567.
  const std::string_view key = se.Text(jv::Se::KettoNum.Part(2, 8));  // the stored horse key
  RunnerId id{};
  const std::string_view race = se.Span(jv::Se::Year, jv::Se::RaceNum);
  const std::string_view horse = se[jv::Se::Umaban];
  race.copy(id.data(), race.size());
  horse.copy(id.data() + race.size(), horse.size());
  const std::string_view idText(id.data(), race.size() + horse.size());
  if (idText.size() != id.size() || !IsRaceId(idText)) {
    if (DeveloperMode) {
      RegErrorText += SJ(u8"[UpdateJvURIX]不正なJcID : ");
      RegErrorText += idText;
      RegErrorText += "\r\n[";
      RegErrorText += se.Span(jv::Se::RecordSpec, jv::Se::ChokyosiRyakusyo);
      RegErrorText += "]\r\n";
    }
    return false;
  }
  const bool deletion = jv::DataKubunOf(record) == '0';
  // Kept between calls for its memory: a season updates some 48,000 histories.
  thread_local StoredHistory history;
  const int block = LoadRaceHistory(key, &history, true);
  if (block == -2) return false;  // a history that cannot be read is not replaced
  // With no history found, a deletion has nothing to do and counts as done.
  if (block < 0) return deletion || CreateUmaRaceIndex(key, idText);

  const std::vector<RunnerId>& ids = history.ids;
  // A linear search, because the loaded runs are known to ascend only while history.exact is set.
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found != ids.end() && deletion) {
    if (DeveloperMode) {
      messenger().Show(SJ(u8"馬毎レース情報の削除") + "\r\n" +
                       std::string(se.Span(jv::Se::RecordSpec, jv::Se::Bamei)));
    }
    // The position in ids also fits slots, which run parallel to them while the history is exact.
    return RemoveRun(key, block, &history, static_cast<size_t>(found - ids.begin()));
  }
  if (found == ids.end() && !deletion) return AddRun(key, block, &history, id);
  // A run already stored, or a deletion of one not stored, succeeds without a write.
  return true;
}

namespace {

// The history of the key, sorted ascending.
void SortedHistory(std::string_view key, std::vector<RunnerId>* ids) {
  // The result can be ignored: a failed load leaves ids empty, so the callers return an empty
  // string.
  LoadRaceHistory(key, ids, false);
  std::sort(ids->begin(), ids->end());
}

}  // namespace

void UmaStorePart::GetUmaRaceKeys(std::string_view key, std::string& ids) {
  ids.clear();
  std::vector<RunnerId> history;
  SortedHistory(key, &history);
  // Newest first, the ids joined without a separator.
  for (auto it = history.rbegin(); it != history.rend(); ++it) ids += IdView(*it);
}

void UmaStorePart::GetUmaRaceKeysBefore(std::string_view date6, std::string_view key,
                                        std::string& ids) {
  ids.clear();
  std::vector<RunnerId> history;
  SortedHistory(key, &history);
  // A space sorts below digits and letters, so the day itself is excluded: with the limit
  // "20240505 ", runs of 20240504 pass and those of 20240505 do not.
  const std::string limit = Date6To8(date6) + " ";
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    if (IdView(*it) < limit) ids += IdView(*it);
  }
}

void UmaStorePart::GetUmaRaceKeysAfter(std::string_view date6, std::string_view key,
                                       std::string& ids) {
  ids.clear();
  std::vector<RunnerId> history;
  SortedHistory(key, &history);
  // Z sorts above digits, so for 20240505 the limit "20240504Z" drops the previous day's runs at
  // numbered racecourses and keeps those of the date itself.
  const std::string limit = Date6To8(PrevDayYymmdd(date6)) + "Z";
  // Oldest first, unlike the two methods above.
  for (const RunnerId& id : history) {
    if (IdView(id) > limit) ids += IdView(id);
  }
}

}  // namespace zelq
