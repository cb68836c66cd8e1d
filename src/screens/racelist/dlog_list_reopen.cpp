// Keys and titles of the windows opened on the race list's own races and runs.
#include "screens/racelist/dlog_list_reopen.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_prev_runs.h"

namespace zelq {

namespace {

// The days of a meeting are coded 1 to 35 in a key.
constexpr int kMeetingDayLimit = 35;

// The length test matters because text comparison alone would also accept "011".
bool IsCentralJyo(std::string_view jyo) { return jyo.size() == 2 && jyo >= "01" && jyo <= "10"; }

// unique drops only neighbouring duplicates, so the sort has to come first.
void SortUniqueKeys(std::vector<std::string>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

}  // namespace

std::string AllChakuTitle(std::string_view title, int tag) {
  const char8_t* words = nullptr;
  switch (tag) {
    case kAllChakuList:
      words = u8"全着順一覧";
      break;
    case kAllChakuSearch:
      words = u8"全着順内別検索";
      break;
    case kAllChakuSameHorse:
      words = u8"同データ絞込み検索";
      break;
    case kAllChakuSameDayPlace:
      words = u8"同日の同場で別検索";
      break;
    case kAllChakuSameMeeting:
      words = u8"同回開催全日で別検索";
      break;
    default: return {};
  }
  std::string t(title);
  if (!t.empty()) t += SJ(u8"→");
  return t + detail::SjisFromU8(words);
}

// Tries each possible day and keeps those for which the calendar returns a date of at least 6
// characters. A meeting key of another length gives an empty list.
std::vector<std::string> StoreMeetingDays(std::string_view meetingKey) {
  std::vector<std::string> days;
  if (meetingKey.size() != 5) return days;
  TVLM& v = Vlm();
  for (int d = 1; d <= kMeetingDayLimit; ++d) {
    const std::string key = std::string(meetingKey) + IntToCodeChar(d);
    if (v.GetKaisaiDate(key).size() >= 6) days.push_back(key);
  }
  return days;
}

std::vector<std::string> AllChakuKeys(const std::vector<OS_UD>& rows, int first, int last, int tag,
                                      const MeetingDays& days) {
  std::vector<std::string> keys;
  // The title serves as the test for a known tag, so the comparisons below meet only 0, 1, 2, 11
  // and 12.
  if (AllChakuTitle("", tag).empty()) return keys;
  first = std::max(first, 0);
  for (int i = first; i <= last && i < static_cast<int>(rows.size()); ++i) {
    const OS_UD& r = rows[static_cast<size_t>(i)];
    // The key grows by tag: "05241" for the meeting, "052418" with day 8, "05241811" with race 11
    // and "0524181107" with horse 07.
    std::string key = std::string(r.OSJyoCD.view()) + std::string(r.OSYear.view()) + r.OSKai;
    if (tag == kAllChakuSameMeeting) {
      // A meeting key is no race key: its days stand in for it.
      if (days) {
        for (std::string& d : days(key)) {
          if (IsRaceKey(d)) keys.push_back(std::move(d));
        }
      }
      continue;
    }
    key += r.OSNichi;
    if (tag <= kAllChakuSameHorse) key += std::string(r.OSRaceNum.view());
    if (tag == kAllChakuSameHorse) key += std::string(r.OSUmaban.view());
    if (IsRaceKey(key)) keys.push_back(std::move(key));
  }
  // Many rows share a day or meeting and would repeat its key. The other tags keep row order and
  // their repeats.
  if (tag == kAllChakuSameDayPlace || tag == kAllChakuSameMeeting) SortUniqueKeys(keys);
  return keys;
}

std::string ZenListTitle(std::string_view title, int nextRuns) {
  const std::string words = nextRuns == 1 ? SJ(u8"次走成績一覧") : SJ(u8"前走成績一覧");
  if (title.empty()) return words;
  return std::string(title) + SJ(u8"・") + words;
}

// Walks the rows in list order and collects one key for each usable run. The rows are not const
// because FillRunSlot works on the row itself, and it has to run before the slot is read.
ZenListKeys ZenRunKeys(std::vector<OS_UD>& rows, int first, int last, int tag, PrevRunSource& source,
                       const std::function<void(int)>& progress) {
  ZenListKeys out;
  // Tag 11 splits into w = 1 and marked rows only; tag 10 is the same for previous runs.
  const int w = tag % 10;
  const bool markedOnly = tag / 10 == 1;
  first = std::max(first, 0);
  for (int i = first; i <= last && i < static_cast<int>(rows.size()); ++i) {
    // Called before the mark test, so progress also advances over rows that are skipped.
    if (progress) progress(i);
    OS_UD& r = rows[static_cast<size_t>(i)];
    if (markedOnly && (r.OSRowFlag & kRowFlagMarked) == 0) continue;
    // Counted before the slot is examined, so a row without a usable run still counts; counted can
    // therefore be above 0 while keys is empty.
    ++out.counted;
    FillRunSlot(r, w, source);
    const std::string_view slot = (w == 1 ? r.OSNextRaceId : r.OSPrevRaceId).view();
    // Still blank after the fill means there is no run to list.
    if (TrimBlanks(slot).empty()) continue;
    const std::string key = RaceIdToRaceKey(slot);
    if (IsRaceKey(key) && IsCentralJyo(PartOf(key, race_key::Place))) out.keys.push_back(key);
  }
  return out;
}

std::string ZenListEmptyMessage(int tag, bool listEmpty) {
  // The wording about marks is used only when the list has rows, since an empty list has nothing
  // that could be marked.
  return tag / 10 == 1 && !listEmpty ? SJ(u8"マークされたデータがありません") : SJ(u8"該当するデータがありません");
}

}  // namespace zelq
