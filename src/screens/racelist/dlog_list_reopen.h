#pragma once
// The race list's commands that open a new list window on what this one
// holds: every finisher of its races or a new search among them
// ("同データで全着順を別画面で一覧" ..), and each horse's previous or next
// run ("各馬の前走(起走)成績を別画面で一覧する" ..). Headless: the keys and
// titles the new window gets; the window opens it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

class PrevRunSource;

// The new window's title for mmDispAllChakuClick's tag (0, 1, 2, 11, 12):
// this window's title, "→" when that is not empty, and the tag's words;
// empty for any other tag.
enum AllChakuTag : int {
  kAllChakuList = 0,
  kAllChakuSearch = 1,
  kAllChakuSameHorse = 2,
  kAllChakuSameDayPlace = 11,
  kAllChakuSameMeeting = 12,
};
std::string AllChakuTitle(std::string_view title, int tag);

// The 6-character day keys the calendar holds for a 5-character meeting
// key, oldest day first.
using MeetingDays = std::function<std::vector<std::string>(std::string_view meetingKey)>;
std::vector<std::string> StoreMeetingDays(std::string_view meetingKey);

// The key list of mmDispAllChakuClick over rows first..last: racecourse,
// year and meeting, then the day (tags 0, 1, 2, 11), the race number (0, 1,
// 2) and the horse number (2); only valid race keys. Tag 12's meeting keys
// become the meeting's day keys from `days` (a 5-character key is no race
// key). Tags 11 and 12 are sorted, each key once.
std::vector<std::string> AllChakuKeys(const std::vector<OS_UD>& rows, int first, int last, int tag,
                                      const MeetingDays& days);

// mmDispZenClick's title: this window's title + "・前走成績一覧" (next
// runs "・次走成績一覧"), or the words alone without a title.
std::string ZenListTitle(std::string_view title, int nextRuns);

struct ZenListKeys {
  int counted = 0;                // rows in scope
  std::vector<std::string> keys;  // the other runs' runner keys
};

// mmDispZenClick's keys (tag = 10·m + w; w 0 previous runs, 1 next runs;
// m 1 marked rows only) over rows first..last: a blank slot is filled from
// the horse's history first; a run at a local or overseas racecourse is not
// listed. `progress` sees each row's index.
ZenListKeys ZenRunKeys(std::vector<OS_UD>& rows, int first, int last, int tag, PrevRunSource& source,
                       const std::function<void(int)>& progress = {});

// The message when ZenRunKeys counted no row.
std::string ZenListEmptyMessage(int tag, bool listEmpty);

}  // namespace zelq
