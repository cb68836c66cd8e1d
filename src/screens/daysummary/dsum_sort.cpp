/*
 * Decides which races are displayed and in what order. ApplyFilters rebuilds DisplayList as
 * indexes into EntryList, and SortEntries reorders those indexes by a text key built for each
 * race, leaving the entries themselves in place. SortKind remembers the last sort so that Resort
 * can repeat it, and DsumTitleSortKind maps a clicked title to a kind.
 */
#include "screens/daysummary/dsum_sort.h"

#include <algorithm>

#include "foundation/meeting_area.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_data.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

template <size_t N>
bool DsumAnyAbove(const std::array<std::int32_t, N>& pays) {
  for (const std::int32_t p : pays) {
    // A payout of 10000 counts as big, 9999 does not.
    if (p > 9999) return true;
  }
  return false;
}

}  // namespace

bool DsumHasBigPayout(const TDsumData& e) {
  return DsumAnyAbove(e.WinPay) || DsumAnyAbove(e.WakuPay) || DsumAnyAbove(e.UmarenPay) ||
         DsumAnyAbove(e.UmatanPay) || DsumAnyAbove(e.SanpukuPay) || DsumAnyAbove(e.SantanPay) ||
         DsumAnyAbove(e.WidePay) || DsumAnyAbove(e.PlacePay);
}

bool DsumPassesFilters(const TDsumData& e, const DsumFilters& f, bool win5Leg) {
  if (f.bigPayout && !DsumHasBigPayout(e)) return false;
  const int surface = e.CourseFlags & 3;
  if (f.surface == DsumFilters::kTurf && surface != 0) return false;
  if (f.surface == DsumFilters::kDirt && surface != 1) return false;
  if (f.state == DsumFilters::kSettled && !e.HasResult()) return false;
  // A race of data kind '0' or '9' without a result is thus neither settled nor unsettled.
  if (f.state == DsumFilters::kUnsettled && (e.HasResult() || e.DataKind == '0' || e.DataKind == '9')) return false;
  if (f.tickets == DsumFilters::kWithTickets && e.TicketCount <= 0) return false;
  if (f.tickets == DsumFilters::kWin5Legs && !win5Leg) return false;
  for (size_t k = 0; k < 3; ++k) {
    // Each mark switched on must be set, so several switches narrow the list together.
    if (f.raceMarks[k] && (e.RaceMarks[k].empty() || e.RaceMarks[k][0] == ' ')) return false;
  }
  return true;
}

std::string DsumSortKey(const TDsumData& e, int kind, std::string_view meetingKeys) {
  std::string key;
  switch (kind) {
    case kDsumSortStartTime: key = e.StartTime; break;
    case kDsumSortClass: key = StrFormat("%3d", static_cast<int>(e.ClassCode)); break;
    // Fixed widths make text order agree with number order. Surface 1 at 1800 gives " 11800",
    // after every surface 0 race.
    case kDsumSortDistance: key = StrFormat("%2d%4d", e.CourseFlags & 3, e.Distance); break;
    case kDsumSortRunners: key = StrFormat("%2d", static_cast<int>(e.RunnerCount)); break;
    case kDsumSortRaceMark1:
    case kDsumSortRaceMark2:
    case kDsumSortRaceMark3:
      key = RaceMarkSortKey(e.RaceMarks[static_cast<size_t>(kind - kDsumSortRaceMark1)]);
      break;
    case kDsumSortOdds: {
      const int fav = e.PopOrder[1];
      // This byte compares higher than any digit, so races without a favourite come last.
      if (fav == 0) key = "\xFF";
      else key = StrFormat("%8.8d%2.2d", e.WinOdds[static_cast<size_t>(fav)], 99 - e.RunnerCount);
      break;
    }
    default: break;
  }
  // Meeting and race number settle ties, and they are the whole key for kinds without a case
  // above.
  key += RaceKeySortKey(e.RaceKey, meetingKeys).substr(0, 2);
  key += StrFormat("%2.2d", static_cast<int>(e.RaceNo));
  return key;
}

int DsumTitleSortKind(int tab, int leftCode, int tabColumn) {
  // -1 means the title does not sort. It has to be tested before SortEntries, which would take it
  // as kind 0.
  if (leftCode < 0)
    return tab >= kDsumTabByNinki && tab <= kDsumTabByUmaban && tabColumn >= 1 ? kDsumSortOdds : -1;
  switch (leftCode) {
    case kDsumLeftRaceName: return kDsumSortClass;
    case kDsumLeftStartTime: return kDsumSortStartTime;
    case kDsumLeftDistance: return kDsumSortDistance;
    case kDsumLeftGoing: return -1;
    case kDsumLeftRunners: return kDsumSortRunners;
    case kDsumLeftRaceMark1:
    case kDsumLeftRaceMark2:
    // This relies on the three mark codes being consecutive in both enumerations.
    case kDsumLeftRaceMark3: return leftCode - kDsumLeftRaceMark1 + kDsumSortRaceMark1;
    default: return kDsumSortMeeting;
  }
}

// The window's part: the display list.

bool DaySummary::HasBigPayout(int entryIndex) const {
  return entryIndex >= 0 && entryIndex < static_cast<int>(EntryList.size()) &&
         DsumHasBigPayout(EntryList[static_cast<size_t>(entryIndex)]);
}

void DaySummary::SortEntries(int kind) {
  // A kind past the end or an empty list changes nothing, not even the remembered SortKind.
  if (kind >= kDsumSortKinds || DisplayList.empty()) return;
  kind = std::max(kind, 0);
  SortKind = kind;
  std::vector<std::pair<std::string, int>> keys;
  keys.reserve(DisplayList.size());
  for (const int i : DisplayList) {
    keys.emplace_back(UpperCaseSjis(DsumSortKey(EntryList[static_cast<size_t>(i)], kind, MeetingKeys)), i);
  }
  // Only the keys are compared, and races with equal keys keep their present order.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t n = 0; n < keys.size(); ++n) DisplayList[n] = keys[n].second;
}

void DaySummary::Resort() {
  if (!DisplayList.empty()) SortEntries(SortKind);
}

void DaySummary::ApplyFilters() {
  // The list is refilled in EntryList order, so Resort is needed to bring back the chosen sort.
  DisplayList.clear();
  for (int i = 0; i < static_cast<int>(EntryList.size()); ++i) {
    const TDsumData& e = EntryList[static_cast<size_t>(i)];
    // 0 lets every place through; otherwise the filter is the group plus one, so 1 selects group
    // 0.
    if (PlaceFilter != 0 && PlaceFilter != e.PlaceGroup + 1) continue;
    // Win5Legs may be shorter than EntryList, and entries beyond its end count as no leg.
    const bool leg = i < static_cast<int>(Win5Legs.size()) && Win5Legs[static_cast<size_t>(i)];
    if (DsumPassesFilters(e, Filters, leg)) DisplayList.push_back(i);
  }
  ComputeDayTotals();
}

}  // namespace zelq
