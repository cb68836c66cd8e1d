// The race list's order and columns.
#include "screens/simulation/simx_order.h"

#include <algorithm>
#include <array>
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
// number; blank-padded text packed big-endian into two words, so that
// comparing the words compares the texts. 200,000 keys sort without an
// allocation per row.
struct SimxSortKey {
  uint64_t hi = 0, lo = 0;
  uint32_t index = 0;
};

class SimxKeyWriter {
 public:
  void Put(std::string_view text, size_t width) {
    for (size_t i = 0; i < width; ++i)
      Byte(i < text.size() ? static_cast<unsigned char>(text[i]) : ' ');
  }
  void Byte(unsigned char c) {
    uint64_t& word = at_ < 8 ? key_.hi : key_.lo;
    if (at_ < 16) word |= uint64_t{c} << (8 * (7 - at_ % 8));
    ++at_;
  }
  // The bytes not written stay 0.
  SimxSortKey Done(uint32_t index) {
    key_.index = index;
    return key_;
  }

 private:
  SimxSortKey key_;
  size_t at_ = 0;
};

// The meeting day of a row (racecourse, year, meeting and day) as one word.
uint64_t MeetingDayWord(const TSimxData& row) {
  uint64_t w = 0;
  for (const std::string* part : {&row.Place, &row.Year}) {
    for (size_t i = 0; i < 2; ++i)
      w = w << 8 | static_cast<unsigned char>(i < part->size() ? (*part)[i] : ' ');
  }
  w = w << 8 | static_cast<unsigned char>(row.KaiCode);
  return w << 8 | static_cast<unsigned char>(row.NichiCode);
}

// What the keys of many rows share: the meeting areas by meeting day, the
// full years by two-digit year.
struct SimxKeyCaches {
  std::unordered_map<uint64_t, int> areas;
  std::unordered_map<std::string, std::string> years;
};

SimxSortKey SortKey(const TSimxData& row, uint32_t index, int mode, SimxKeyCaches& caches) {
  SimxKeyWriter key;
  auto [year, newYear] = caches.years.try_emplace(row.Year);
  if (newYear) year->second = FullYearStr(row.Year);
  key.Put(year->second, 4);
  key.Put(row.Month, 2);
  key.Put(row.Day, 2);
  if (mode == 0) {
    // The area is the meeting day's: looked up once per day and course.
    auto [it, added] = caches.areas.try_emplace(MeetingDayWord(row), 0);
    if (added) it->second = static_cast<int>(RaceKeyArea(row.RaceKey(), {}));
    const int area = std::clamp(50 - it->second, 0, 99);
    key.Byte(static_cast<unsigned char>('0' + area / 10));
    key.Byte(static_cast<unsigned char>('0' + area % 10));
    key.Put(row.RaceNo, 2);
  } else {
    key.Put(row.StartTime, 4);
    key.Put(row.Place, 2);
    key.Put(row.RaceNo, 2);
  }
  return key.Done(index);
}

}  // namespace

std::vector<uint32_t> SortOrder(const std::vector<TSimxData>& rows, int mode) {
  SimxKeyCaches caches;
  std::vector<SimxSortKey> keys(rows.size());
  for (size_t i = 0; i < rows.size(); ++i)
    keys[i] = SortKey(rows[i], static_cast<uint32_t>(i), mode, caches);
  // Largest key first; rows of equal keys keep their order.
  std::sort(keys.begin(), keys.end(), [](const SimxSortKey& a, const SimxSortKey& b) {
    if (a.hi != b.hi) return a.hi > b.hi;
    if (a.lo != b.lo) return a.lo > b.lo;
    return a.index < b.index;
  });
  std::vector<uint32_t> order(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].index;
  return order;
}

void SortRows(std::vector<TSimxData>& rows, int mode) {
  const std::vector<uint32_t> order = SortOrder(rows, mode);
  std::vector<TSimxData> sorted;
  sorted.reserve(rows.size());
  for (uint32_t i : order) sorted.push_back(std::move(rows[i]));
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
                        SearchLookups& lookups, const std::vector<uint32_t>& order) {
  if (kind < 1 || kind > 3) return;
  const std::string key(raceKey.substr(0, std::min<size_t>(raceKey.size(), 8)));
  const bool ordered = order.size() == rows.size();
  for (size_t i = 0; i < rows.size(); ++i) {
    TSimxData& row = rows[ordered ? order[i] : i];
    const std::string rowKey = row.RaceKey();
    if (!key.empty() && rowKey != key) continue;
    row.RaceMark[static_cast<size_t>(kind - 1)] = lookups.RaceMark(rowKey, kind);
    if (!key.empty()) break;
  }
}

}  // namespace zelq
