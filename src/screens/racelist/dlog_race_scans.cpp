// The race scans of the race list: each horse's runs picked by a rule.
#include "screens/racelist/dlog_race_scans.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/day_numbers.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "store/race_row_parts.h"

namespace zelq {

namespace {

// Picks runs from horses' histories by a rule and pairs them with the row they were looked up for.
// ScanListRuns walks the rows and loads a history for each usable horse key; ScanRowRuns sorts it,
// finds the row's own race in it and asks ScanItemTakes or SeasonScanTakes about the entries. The
// before/after rules work on day numbers or on positions in the sorted history, so the sort has to
// come first.
constexpr size_t kScanIdLength = 18;

bool ScanHorseKey(std::string_view key) { return key.size() == 8 && key[0] >= '0' && key[0] <= '9'; }

// Plain text comparison is enough for two-character codes: "01" to "10" pass, while "11" or a code
// starting with a letter sorts after "10" and fails.
bool IdIsCentral(std::string_view id) {
  return id.size() >= 10 && PartOf(id, race_id::Place) >= "01" &&
         PartOf(id, race_id::Place) <= "10";
}

// An id too short for a date gives day 0, which the "before" rules shut out with d > 0; without
// that test it would count as earlier than the race.
int IdDay(std::string_view id) {
  return id.size() >= 8 ? DateNumYymmdd(PartOf(id, race_id::Date6)) : 0;
}

int IdYear(std::string_view id) {
  return id.size() >= 4 ? StrToIntZ(PartOf(id, race_id::Year)) : 0;
}

bool ScanNeedsNumber(int tag) {
  const ScanItem* item = FindScanBeforeItem(tag);
  return item != nullptr && item->inputCaption != nullptr;
}

// Whether entry i of the history is taken by a before/after item.
bool ScanItemTakes(int tag, int n, const std::vector<std::string>& h, size_t i, int own, int T, int Y) {
  const std::string& id = h[i];
  const int d = IdDay(id), y = IdYear(id);
  const int k = static_cast<int>(i), size = static_cast<int>(h.size());
  // Where the row's race stands; a race missing from the history stands
  // between the runs before and after its day.
  auto insertion = [&](bool after) {
    // The history is sorted, so the count of leading entries before day T (or up to T with
    // `after`) is the position where the race would stand.
    int at = 0;
    while (at < size && (after ? IdDay(h[static_cast<size_t>(at)]) <= T : IdDay(h[static_cast<size_t>(at)]) < T)) ++at;
    return at;
  };
  switch (tag) {
    case kScanAllBefore:
      return d > 0 && d < T;
    case kScanSameYearBefore:
      return d > 0 && d < T && y == Y;
    case kScanSameOrLastYearBefore:
      return d > 0 && d < T && (y == Y || y == Y - 1);
    case kScanDaysBefore:
      return d > 0 && d < T && T - d <= n;
    case kScanAllAfter:
      return d > T;
    case kScanSameYearAfter:
      return d > T && y == Y;
    case kScanSameOrNextYearAfter:
      return d > T && (y == Y || y == Y + 1);
    case kScanDaysAfter:
      return d > T && d - T <= n;
    case kScanRunsBefore: {
      // With own = 5 and n = 3 positions 2, 3 and 4 are taken. If fewer runs came before, p - n
      // drops below 0 and the window starts at the first entry.
      const int p = own >= 0 ? own : insertion(false);
      return k >= p - n && k < p;
    }
    case kScanRunsAfter: {
      const int p = own >= 0 ? own + 1 : insertion(true);
      return k >= p && k < p + n;
    }
    case kScanNthBefore:
      // Without the race in the history (own = -1) there is nothing to count from and no run is
      // taken; with own = 5 and n = 2 it is position 3.
      return own >= 0 && k == own - n;
    case kScanNthAfter:
      return own >= 0 && k == own + n;
    case kScanRunsFromDebut:
      return k < n;
    case kScanNthFromDebut:
      return k == n - 1;
    case kScanDebut:
      return k == 0;
    case kScanLatest:
      return k == size - 1;
    case kScanAll:
      return true;
    // Compared by day, not by position, so it also works when the race is missing from the
    // history.
    case kScanAllButThis:
      return d != T;
    default: return false;
  }
}

}  // namespace

std::vector<std::string> StoreHorseHistory(std::string_view horseKey) {
  std::vector<std::string> ids;
  Vlm().LoadUmaRaceIndex(horseKey, ids);
  return ids;
}

int StoreRunSeason(std::string_view runnerId) {
  if (runnerId.size() < 16) return 0;
  return MeetingSeason(RaceIdToRaceKey(PartOf(runnerId, race_id::Race)),
                       PartOf(runnerId, race_id::MonthDay));
}

const std::vector<ScanItem>& ScanBeforeItems() {
  static const std::vector<ScanItem> items = {
      {kScanAllBefore, u8"本レースより前の全レース", nullptr, nullptr},
      {kScanSameYearBefore, u8"本レースより前の同年全レース", nullptr, nullptr},
      {kScanSameOrLastYearBefore, u8"本レースより前の同年・前年全レース", nullptr, nullptr},
      {kScanRunsBefore, u8"本レースより前のn走", u8"n走", u8"レース数"},
      {kScanNthBefore, u8"本レースのn走前の1レース", u8"n戦", u8" n戦目"},
      {kScanDaysBefore, u8"本レースよりn日前までの全レース", u8"n日", u8"日数"},
      {kScanAllAfter, u8"本レースより後の全レース", nullptr, nullptr},
      {kScanSameYearAfter, u8"本レースより後の同年全レース", nullptr, nullptr},
      {kScanSameOrNextYearAfter, u8"本レースより後の同年・翌年全レース", nullptr, nullptr},
      {kScanRunsAfter, u8"本レースより後のn走", u8"n走", u8"レース数"},
      {kScanNthAfter, u8"本レースのn走後の1レース", u8"n戦", u8" n戦目"},
      {kScanDaysAfter, u8"本レースからn日後までの全レース", u8"n日", u8"日数"},
      {kScanRunsFromDebut, u8"デビューからn走", u8"n走", u8"レース数"},
      {kScanNthFromDebut, u8"デビューn走目の1レース", u8"n戦", u8" n戦目"},
      {kScanDebut, u8"初戦", nullptr, nullptr},
      {kScanLatest, u8"最新戦", nullptr, nullptr},
      {kScanAll, u8"全レース", nullptr, nullptr},
      {kScanAllButThis, u8"本レース以外の全レース", nullptr, nullptr},
  };
  return items;
}

// The pointer leads into the static list and stays valid; nullptr for an unknown tag is read by
// ScanNeedsNumber as no number needed.
const ScanItem* FindScanBeforeItem(int tag) {
  for (const ScanItem& item : ScanBeforeItems()) {
    if (item.tag == tag) return &item;
  }
  return nullptr;
}

std::string ScanCaption(const ScanItem& item, int n) {
  std::string caption = detail::SjisFromU8(item.caption);
  if (item.inputCaption == nullptr) return caption;
  const size_t at = caption.find('n');
  if (at != std::string::npos) caption.replace(at, 1, std::to_string(n));
  return caption;
}

const std::vector<SeasonScanItem>& ScanSeasonItems() {
  static const std::vector<SeasonScanItem> items = {
      {11, u8"同年春開催"}, {12, u8"同年夏開催"}, {13, u8"同年秋開催"}, {1, u8"前年春開催"},
      {2, u8"前年夏開催"},  {3, u8"前年秋開催"},  {5, u8"前年同月"},    {21, u8"翌年春開催"},
      {22, u8"翌年夏開催"}, {23, u8"翌年秋開催"}, {25, u8"翌年同月"},
  };
  return items;
}

bool SeasonScanTakes(std::string_view runnerId, const OS_UD& row, int tag, const SeasonOf& season) {
  // Tag 13 splits into y = 1 and p = 3, autumn of the same year. A run of 2023 for a race of 2024
  // gives 2023 - 2024 + 1 = 0, the year before.
  const int y = tag / 10, p = tag % 10;
  if (IdYear(runnerId) - FullYear(row.OSYear.view()) + 1 != y) return false;
  if (p == 5) return runnerId.size() >= 6 && PartOf(runnerId, race_id::Month) == row.OSMonth.view();
  return season && season(runnerId) == p;
}

std::vector<std::string> ScanRowRuns(const OS_UD& row, std::vector<std::string> history, int tag, int n,
                                     bool seasonScan, const SeasonOf& season) {
  std::vector<std::string> pairs;
  if (!ScanHorseKey(TrimBlanks(row.OSUma.UXCode.view()))) return pairs;
  // A number below 1 would pick runs on the wrong side of the race.
  if (!seasonScan && ScanNeedsNumber(tag) && n <= 0) return pairs;
  // Ids begin with year, month and day, so text order is date order; the positions in
  // ScanItemTakes depend on it.
  std::sort(history.begin(), history.end());
  const std::string ownId = race_row::RunRunnerId(row);
  // Both halves of a pair must be 18 characters, since a pair is cut apart by position.
  if (ownId.size() != kScanIdLength) return pairs;
  int own = -1;
  for (size_t i = 0; i < history.size(); ++i) {
    if (PartOf(history[i], race_id::Race) == PartOf(ownId, race_id::Race))
      own = static_cast<int>(i);
  }
  // Walking back from the newest run, an entry that is neither central nor a
  // race id ends the horse's history.
  size_t oldest = 0;
  for (size_t i = history.size(); i-- > 0;) {
    if (!IdIsCentral(history[i]) && !IsRaceId(history[i])) {
      oldest = i + 1;
      break;
    }
  }
  const int T = DateNumYymmdd(RunDate6(row)), Y = FullYear(row.OSYear.view());
  // Entries before `oldest` are dropped, but i still counts from the start of the sorted history,
  // so the rules see unshifted positions.
  for (size_t i = oldest; i < history.size(); ++i) {
    const std::string& id = history[i];
    if (id.size() < kScanIdLength || !IdIsCentral(id) || !IsRaceId(id)) continue;
    const bool taken = seasonScan ? SeasonScanTakes(id, row, tag, season) : ScanItemTakes(tag, n, history, i, own, T, Y);
    if (taken) pairs.push_back(id.substr(0, kScanIdLength) + ownId);
  }
  return pairs;
}

std::vector<std::string> ScanListRuns(const std::vector<OS_UD>& rows, int first, int last, int tag, int n,
                                      bool seasonScan, const HorseHistory& history, const SeasonOf& season,
                                      const std::function<void(int)>& progress) {
  std::vector<std::string> pairs;
  first = std::max(first, 0);
  for (int i = first; i <= last && i < static_cast<int>(rows.size()); ++i) {
    if (progress) progress(i);
    const OS_UD& row = rows[static_cast<size_t>(i)];
    const std::string_view key = TrimBlanks(row.OSUma.UXCode.view());
    // Tested before the loader is called, so that rows without a usable horse key cost no history
    // reading.
    if (!ScanHorseKey(key)) continue;
    for (std::string& p : ScanRowRuns(row, history(key), tag, n, seasonScan, season)) pairs.push_back(std::move(p));
  }
  return pairs;
}

}  // namespace zelq
