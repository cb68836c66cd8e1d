// The race list's order and columns.
#include "screens/simulation/simx_order.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <unordered_map>

#include "foundation/meeting_area.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

constexpr std::string_view kHideTemplate = "0000000000000000001111111111";
constexpr uint8_t kColumnOrder[kSimxItems] = {0,  1,  2,  20, 3,  24, 4,  5,  18, 19,
                                              6,  7,  21, 8,  9,  10, 11, 23, 25, 27,
                                              12, 13, 14, 15, 22, 26, 16, 17};

// A row's sort key: the date "yyyymmdd", then by mode "%2.2d" of 50 - the
// meeting area and the race number, or the start time, racecourse and race
// number. Fixed width, so that 200,000 keys sort without allocations.
using SimxSortKey = std::array<char, 16>;

void PutText(SimxSortKey& key, size_t& at, std::string_view text, size_t width) {
  for (size_t i = 0; i < width && at < key.size(); ++i, ++at)
    key[at] = i < text.size() ? text[i] : ' ';
}

SimxSortKey SortKey(const TSimxData& row, int mode, std::unordered_map<std::string, int>& areas) {
  SimxSortKey key{};
  size_t at = 0;
  PutText(key, at, FullYearStr(row.Year), 4);
  PutText(key, at, row.Month, 2);
  PutText(key, at, row.Day, 2);
  if (mode == 0) {
    // The area is the meeting day's: looked up once per day and course.
    const std::string raceKey = row.RaceKey();
    auto [it, added] = areas.try_emplace(raceKey.substr(0, 6), 0);
    if (added) it->second = static_cast<int>(RaceKeyArea(raceKey, {}));
    PutText(key, at, StrFormat("%2.2d", 50 - it->second), 2);
    PutText(key, at, row.RaceNo, 2);
  } else {
    PutText(key, at, row.StartTime, 4);
    PutText(key, at, row.Place, 2);
    PutText(key, at, row.RaceNo, 2);
  }
  return key;
}

}  // namespace

void SortRows(std::vector<TSimxData>& rows, int mode) {
  if (rows.empty()) return;
  std::unordered_map<std::string, int> areas;
  std::vector<SimxSortKey> keys(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) keys[i] = SortKey(rows[i], mode, areas);
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Largest key first; rows of equal keys keep their order.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return keys[a] > keys[b]; });
  std::vector<TSimxData> sorted;
  sorted.reserve(rows.size());
  for (size_t i : order) sorted.push_back(std::move(rows[i]));
  rows.swap(sorted);
}

SimxHidden HideFlagsOf(std::string_view stored) {
  std::string flags(stored.substr(0, std::min<size_t>(stored.size(), kSimxItems)));
  if (flags.size() < kSimxItems) flags += kHideTemplate.substr(flags.size());
  SimxHidden hidden{};
  for (int i = 0; i < kSimxItems; ++i)
    hidden[static_cast<size_t>(i)] = flags[static_cast<size_t>(i)] == '1';
  return hidden;
}

std::string HideFlagText(const SimxHidden& hidden) {
  std::string text;
  for (bool h : hidden) text += h ? '1' : '0';
  return text;
}

SimxColumns BuildColumnItems(const SimxHidden& hidden) {
  SimxColumns columns;
  columns.fill(kSimxNoItem);
  size_t at = 0;
  for (uint8_t item : kColumnOrder) {
    if (!hidden[item]) columns[at++] = item;
  }
  return columns;
}

int ItemAtColumn(const SimxColumns& columns, int column) {
  if (column < 0) return -1;
  return column < kSimxItems ? columns[static_cast<size_t>(column)] : kSimxNoItem;
}

void UpdateRowRaceMarks(std::vector<TSimxData>& rows, std::string_view raceKey, int kind,
                        SearchLookups& lookups) {
  if (kind < 1 || kind > 3) return;
  const std::string key(raceKey.substr(0, std::min<size_t>(raceKey.size(), 8)));
  for (TSimxData& row : rows) {
    const std::string rowKey = row.RaceKey();
    if (!key.empty() && rowKey != key) continue;
    row.RaceMark[static_cast<size_t>(kind - 1)] = lookups.RaceMark(rowKey, kind);
    if (!key.empty()) break;
  }
}

}  // namespace zelq
