#pragma once
// The race list window's core (form TfmDlog, caption "戦歴"): its list mode,
// held conditions (TSrDlog), read range and rows, and the search run that
// fills the rows. Rows are OS_UD runs, one per matching runner, appended in
// reading order (newest race first); a later grid reads them by index and
// a cell routine by the run's fields, so the list keeps them as values.
//
// Range kinds: 0 back to a 3-month gap without matches, 1 back to
// 1980-01-01, 2 back to ReadTo, 3 back RangeMonths months, 4 until RangeRows
// rows, 5 the meetings of MeetingList, 6 the races of RaceIdList, 7 the
// runners of RaceIdList with the tests, 8 those runners without tests, 9 the
// period down to the newest listed race and then the listed races. ReadFrom
// is where a period read starts (the newest date), ReadTo where kind 2 ends.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_search_tests.h"
#include "screens/racelist/dlog_sr.h"
#include "store/os_ud.h"
#include "store/race_rows_part.h"

namespace zelq {

// What a read asks of the window while it runs.
// One line of a key list as a key: a leading "RX", "UX", "KX" or "CX"
// removed and the first 18 characters trimmed; a meeting key (`meeting`:
// year, racecourse and meeting character) put in key order; any other line
// keeps its leading digits and letters A-C (a-c), a race id (its first two
// digits 19..25) becoming its race key. Empty for a line of fewer than three
// such characters or a key of fewer than four.
std::string KeyListLineKey(std::string_view raw, bool meeting);

// The meetings, days and races a key stands for: a missing meeting is 1..9,
// a missing day 1..12, a missing race 1..12; characters 9-10 are carried.
// False when a bound is 0.
struct KeyListRanges {
  int kaiLow = 0, kaiHigh = 0, dayLow = 0, dayHigh = 0, raceLow = 0, raceHigh = 0;
  std::string carried;
};
bool KeyListRangesOf(std::string_view key, KeyListRanges& r);

class SearchHost {
 public:
  virtual ~SearchHost() = default;
  // Shows the progress text (at most every 200 ms) and pumps messages;
  // true once the stop button was pressed.
  virtual bool PollWait(std::string_view text) = 0;
  // Range kind 0 after three months without a match: true goes on.
  virtual bool AskGoOn(std::string_view question) = 0;
};

// The four status panels below the list.
struct RangeInfoTexts {
  std::string count, range, sumCount, sumRange;
};

// The options of the [DLOG] "WindowFlag" string that the window reads.
struct DlogOptions {
  std::string flags;          // completed to the default's length
  bool dateAscending = false;
  int dosuDigits = 0;         // 0 automatic, 5 fixed
  int dosuCols = 4;           // 4 or 6
  bool dispKakutei = false, sumKakutei = false;
  int umaSortOrder = 0;       // 0 馬番, 1 確定着順, 2 入線順位, 3 人気
  int summaryTab = 0, listTab = 0;
};
// Defined in dlog_settings.cpp beside the setting, which the settings catalog
// registers also where the race list is not built (src/CMakeLists.txt).
const std::string& DefaultDlogWindowFlag();
DlogOptions ParseDlogWindowFlag(std::string_view stored);

// The list modes, named after their captions.
// clang-format off
enum RaceListMode : int {
  kListJockeyRecord = 0, kListTrainerRecord = 1, kListJockeyTrainerRecord = 2,
  kListHorseGroup = 3, kListRaceSearch = 4, kListRaceList = 5, kListIntervals = 6,
  kListSireRecord = 7,
};
// clang-format on
// The caption of a list mode.
std::string ListModeCaption(int mode, int horses, bool multiOwner);

class DayPrefetch;

// The horse group of list mode 3 is a part of it (dlog_horse_group.h).
class RaceSearch : public HorseGroup {
 public:
  explicit RaceSearch(std::shared_ptr<SearchLookups> lookups = nullptr);

  // The window's creation state: conditions reset, ReadFrom today, ReadTo
  // 1 January of this year, 12 months, 1000 rows.
  void Create();
  // Caption by the list mode (or CaptionOverride) and the conditions reset.
  void InitListMode();
  void ClearRows();

  // Continue or re-search with the current range (button "継続/再検索").
  // False, with `message` set, when nothing was read.
  bool Continue(SearchHost& host, std::string* message);
  // The index the external-index conditions name, readied before a read:
  // false, with `message` set, when its definition cannot be loaded.
  bool PrepareExtIndex(std::string* message);
  // The period search's reading after the range dialog: the rows cleared,
  // then Continue.
  bool ReadPeriod(SearchHost& host, std::string* message);

  // The reading loops.
  void SearchByDate(SearchHost& host);
  // "yyyymmdd" where a day read starts: the day before the oldest row, else
  // ReadFrom; never after today or the newest registered day.
  std::string SearchStartDate() const;
  bool ScanMeetingDay(std::string_view key6, std::string_view mmdd);
  bool ScanRaceKey(std::string_view key);
  void ExpandKeyList(const std::vector<std::string>& source, std::vector<std::string>& dest) const;
  void SearchByKeyList(const std::vector<std::string>& list, SearchHost& host);
  void SearchByRunnerIdList(const std::vector<std::string>& list, SearchHost& host);
  void LoadRunnerIdList(const std::vector<std::string>& list, SearchHost& host);
  // `race` holds what the rows of one race share (DecodeRaceOfRows over a
  // run of the race id); nullptr decodes everything for the row.
  void AddRunRow(std::string_view raceId, std::string_view ra, std::string_view extraId, int copy, int p,
                 std::string_view entries, std::string_view hr, RaceRowsShared* race = nullptr);

  // SortWithinRaces (dlog_list_options.h) of the rows by UmaSortOrder, each race
  // ascending on screen whichever way DateAscending shows the list. A
  // previous-run list parallel to the rows is reordered with them.
  void SortRowsWithinRaces(std::vector<OS_UD>* zen = nullptr);

  RangeInfoTexts RangeInfo();
  // The caption with the group title.
  std::string ConditionCaption();
  // The closing question is asked only with rows and outside list mode 5.
  bool AsksBeforeClose() const { return !Rows.empty() && ListMode != kListRaceList; }

  int ListMode = kListRaceSearch;
  int UmaSortOrder = ParseDlogWindowFlag("").umaSortOrder;
  // "日付昇順に表示する": the list is shown oldest first.
  bool DateAscending = false;
  std::vector<OS_UD> Rows;
  TSrDlog Cond;
  int RangeKind = 0;
  bool RangeFixed = false;
  std::string ReadFrom, ReadTo;
  int RangeMonths = 12, RangeRows = 1000;
  size_t MaxRows = 3000000;
  // The threads of a day read: 1 the search's own alone; more (0: where
  // the machine has more than one core) read the meeting days ahead on a
  // thread of its own. The rows are the same.
  int ReadThreads = 0;
  std::vector<std::string> RaceIdList, MeetingList;
  std::string CaptionText, CaptionOverride, GroupTitle;
  // The user edited the list title: the conditions no longer name it.
  bool TitleEdited = false;
  int RangeDays = 0;
  int ExtIndexKind = 0;
  std::string ExtIndexName;
  // The loaded index's order (0 higher is better, 1 lower, 2 lower and 0
  // none) and scale (0 and 1 whole numbers, 2 hundredths, 3 tenths).
  int ExtIndexOrder = 0, ExtIndexScale = 0;
  // "レース当時の馬主の読込み" has run over the rows (dlog_race_owner_read.h).
  bool OwnersLoaded = false;
  int SumFirst = -1, SumLast = -1;
  RaceExtIndex RaceExt;

 private:
  // "yyyymmdd" of the period's oldest day by the range kind.
  std::string LowerBound() const;
  // Whether the day read takes a meeting day of the key (racecourse and day
  // of the meeting sets), and the first race ids of the meeting days it
  // takes from `start` down to `lower`, in reading order.
  bool MeetingTaken(std::string_view key6) const;
  std::vector<std::string> DayReadIds(const std::string& start, const std::string& lower) const;
  // List mode 3: -1 when the runner is not taken, else the extra rows it
  // takes (one per further owner of its horse).
  int GroupRunnerCopies(std::string_view entry, int p, std::string_view marks3, std::string_view marks2,
                        std::string_view marks1, std::string_view raceId, int n);
  bool TakeRunners(std::string_view raceId, std::string_view ra, std::string_view extraId, int n,
                   std::string_view key6Day, std::string_view entries, std::string_view hr, bool hrRead,
                   int onlyHorse);

  std::shared_ptr<SearchLookups> lookups_;
  // The jockeys and trainers of the rows, kept over one reading.
  PeopleMemo people_;
  // What the rows of the race being read share (TakeRunners).
  RaceRowsShared raceRows_;
  // The days read ahead during SearchByDate; nullptr otherwise.
  DayPrefetch* prefetch_ = nullptr;
};

}  // namespace zelq
