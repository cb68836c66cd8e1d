#pragma once
// Sorting and narrowing the races of the day summary: the key of each sort
// kind, the filters of the tool bar and the sort a title cell asks for.

#include <array>
#include <string>
#include <string_view>

namespace zelq {

struct TDsumData;

inline constexpr int kDsumSortKinds = 9;   // 0-8
// The sort kinds: 0 the meeting order, then by the left items.
inline constexpr int kDsumSortMeeting = 0;    // racecourse and race number
inline constexpr int kDsumSortStartTime = 1;  // "時刻"
inline constexpr int kDsumSortClass = 2;      // "レース名": by class
inline constexpr int kDsumSortDistance = 3;   // "距離"
inline constexpr int kDsumSortRunners = 4;    // "頭数"
inline constexpr int kDsumSortRaceMark1 = 5;  // "R印1"
inline constexpr int kDsumSortRaceMark2 = 6;  // "R印2"
inline constexpr int kDsumSortRaceMark3 = 7;  // "R印3"
inline constexpr int kDsumSortOdds = 8;       // by the favourite's win odds

// The filters of the tool bar. Every race shows while all are at their
// defaults; they live as long as the window, not in the settings.
struct DsumFilters {
  enum Surface { kAllSurfaces, kTurf, kDirt };
  enum State { kAllStates, kSettled, kUnsettled };
  enum Tickets { kAnyRace, kWithTickets, kWin5Legs };  // one of the two at most
  bool bigPayout = false;                  // "選択" (万馬券)
  Surface surface = kAllSurfaces;
  State state = kAllStates;
  Tickets tickets = kAnyRace;
  std::array<bool, 3> raceMarks{};         // race mark 1-3 set
};

// True when any payout of the race is 10,000 yen or more (a 万馬券).
bool DsumHasBigPayout(const TDsumData& e);

// True when the race passes every filter except the place (`win5Leg`: the
// race is a WIN5 leg).
bool DsumPassesFilters(const TDsumData& e, const DsumFilters& f, bool win5Leg);

// The sort key of the race for kind 0-8: the kind's part followed by the
// place order ("%2.2d" of the meeting's order in `meetingKeys`) and "%2.2d"
// of the race number. Keys compare as case-folded code page 932 bytes.
std::string DsumSortKey(const TDsumData& e, int kind, std::string_view meetingKeys);

// The sort kind a press on title column `col` asks for (`leftCode`: the left
// item of the column, -1 for a tab column; `tabColumn`: 0 for the first tab
// column), or -1 when the column does not sort.
int DsumTitleSortKind(int tab, int leftCode, int tabColumn);

}  // namespace zelq
