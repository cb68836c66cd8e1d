#pragma once
// The meeting list of the head-to-head table (TfmDtai): one text entry per
// past race in which the card's runners ran, newest first.
//   1-5   "%5d" of 99999 - the race's day number (the newest sorts first)
//   6-11  meeting key: racecourse, two-digit year, meeting and day characters
//   12-13 race number
//   14-19, 20-25, ... one reference per runner that ran: runner position
//         "%3.3d" (1-based, card order) and past-run index "%3.3d" (0-based)
// So 19 characters name a race of one runner, 13 + 6 x n a race of n.

#include <string>
#include <string_view>
#include <vector>

#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

inline constexpr size_t kMeetingRaceChars = 13;  // characters naming the race
inline constexpr size_t kMeetingRefChars = 6;    // one runner reference

// The filters of the screen's tool bar. Choices are the controls' indexes.
struct MeetingFilters {
  int track = 0;  // 0 all, 1 flat turf, 2 flat dirt, 3 jump
  int place = 0;  // cbxPlace 0 "全場" .. 21 "京都・阪神"
  // The place choices after the ten racecourses (1..10).
  enum PlaceChoice : int {
    kAllPlaces = 0, kCentral4 = 11, kLocalCourses = 12, kNarOverseas = 13, kRightHanded = 14,
    kLeftHanded = 15, kSlopeStretch = 16, kFlatStretch = 17, kKanto4 = 18, kKansai4 = 19,
    kTokyoNakayama = 20, kKyotoHanshin = 21,
  };
  bool classOn = false;
  int classChoice = 0;  // ClassRank9 - 1
  int classHow = 0;     // 0 "以上", 1 "以下", 2 "のみ"
  int handicap = 0;     // 0 any, 1 "以外", 2 "のみ"
  int fillies = 0;      // 0 any, 1 "以外", 2 "のみ"
  bool distanceOn = false;
  int distance = 0;
  int distanceRange = 200;
  bool raceMarkOn = false;
  int raceMarkKind = 1;             // 1..3
  std::string raceMark = "      ";  // 6 characters; blank first: "印無し"
  int going = 0;                    // cbxBaba 0 "良・稍・重・不" .. 7 "良以外"
  enum GoingChoice : int {
    kAnyGoing = 0, kFirmOnly = 1, kGoodOnly = 2, kYieldingOnly = 3, kSoftOnly = 4,
    kFirmOrGood = 5, kYieldingOrSoft = 6, kNotFirm = 7,
  };
  bool includeSingles = false;      // "単独成績も含める"

  // Any filter that needs the run's race data (and so a read of the store).
  bool NeedsRaceData() const;
};

// What building the list reads beyond the runs as they are. The running
// program's source completes runs from the store against the card's race,
// reads race marks from the mark store and dates from the calendar.
class MeetingSource {
 public:
  virtual ~MeetingSource() = default;
  // Fills a run that is not loaded (status 0 or 2) and its corrected time.
  virtual void CompleteRun(O_UD& runner, OS_UD& run) = 0;
  virtual std::string RaceMark(std::string_view raceKey, int kind) = 0;
  virtual std::string KaisaiDate(std::string_view raceKey) = 0;
  virtual void Progress(int /*position*/, int /*max*/) {}
};

// The run passes the racecourse choice (the run's code read as a number).
bool PlacePasses(int place, const OS_UD& run);

// Builds the list over `runners` (card order; a runner whose horse record
// was not found has no runs to offer). Runs completed on the way stay
// completed in the runners' lists.
std::vector<std::string> BuildMeetings(std::vector<O_UD>& runners, const MeetingFilters& f,
                                       MeetingSource& source);

// One reference of an entry.
struct MeetingRef {
  int runner = 0;  // 1-based card position
  int run = 0;     // 0-based past-run index
};
std::vector<MeetingRef> MeetingRefs(std::string_view entry);
// The run a reference names; nullptr when out of the runners' lists.
OS_UD* RefRun(std::vector<O_UD>& runners, const MeetingRef& ref);
// The run of `runner` (1-based) in the entry's race; nullptr when it did not run.
OS_UD* MeetingRun(std::vector<O_UD>& runners, std::string_view entry, int runner);

}  // namespace zelq
