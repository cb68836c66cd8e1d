// Work data from a file's lines and from counts over the list.
#include "screens/racelist/dlog_work_data_load.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "foundation/csv_fields.h"
#include "foundation/meeting_days.h"
#include "foundation/race_key_lines.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"

namespace zelq {
namespace {

constexpr size_t kRunnerKeyLength = 10;
constexpr size_t kRaceKeyLength = 8;
// The longest run of one race that the race counts look at.
constexpr size_t kRaceRunLimit = 37;
// Caps the steps after the first row of a date, so the highest number written is 1 + 700 = 701.
constexpr int kSameDateLimit = 700;

// Tested in both cases because it runs before the key is put in upper case. Left in place, the two
// letters would upset the length tests in WorkFileLineKey.
std::string_view WithoutRx(std::string_view t) {
  if (t.size() >= 2 && (t[0] == 'R' || t[0] == 'r') && (t[1] == 'X' || t[1] == 'x')) return t.substr(2);
  return t;
}

std::string Prefix(int dest) { return dest >= 2 ? SJ(u8"前走") : std::string(); }

// The keys of the rows (lists 2 and 3: of the previous runs beside rows),
// cut to `length`, with their list indexes, sorted for lookups.
class RowKeyIndex {
 public:
  RowKeyIndex(const WorkDataRows& w, int dest, size_t length) {
    const size_t count = w.rows != nullptr ? w.rows->size() : 0;
    keys_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      std::string key = w.RowKey(dest, i);
      // Rows without a valid key have an empty one and are left out here. The index kept beside
      // each key is still the row's place in the list.
      if (key.size() < length) continue;
      key.resize(length);
      keys_.emplace_back(std::move(key), i);
    }
    // Pairs sort by key and then by index, so ForEach visits the rows of a key in list order.
    std::sort(keys_.begin(), keys_.end());
  }
  template <class F>
  void ForEach(const std::string& key, F&& f) const {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key,
                               [](const std::pair<std::string, size_t>& e, const std::string& k) { return e.first < k; });
    for (; it != keys_.end() && it->first == key; ++it) f(it->second);
  }

 private:
  std::vector<std::pair<std::string, size_t>> keys_;
};

}  // namespace

std::vector<size_t> WorkRange::Rows(size_t rowCount) const {
  std::vector<size_t> out;
  // Negative bounds must be refused before the casts below, which would turn them into huge
  // numbers. A last beyond the list does no harm, as the loop ends at rowCount.
  if (!inRange || first < 0 || last < first) return out;
  for (size_t r = 0; r < rowCount; ++r) {
    // With dateAscending the walk starts at the end: 5 rows with range 1 to 3 give 3, 2, 1,
    // otherwise 1, 2, 3.
    const size_t index = dateAscending ? rowCount - 1 - r : r;
    if (index >= static_cast<size_t>(first) && index <= static_cast<size_t>(last)) out.push_back(index);
  }
  return out;
}

std::string WorkFileLineKey(std::string_view line, bool raceKeys, std::string* text) {
  std::vector<std::string> fields;
  SplitImportLine(line, fields);
  const int at = FindRaceKeyLine(fields, 2, raceKeys);
  // The text is the field right after the key, so a key in the last field is no use.
  if (at < 0 || static_cast<size_t>(at) + 1 >= fields.size()) return {};
  std::string key = UpperCaseSjis(WithoutRx(fields[static_cast<size_t>(at)]));
  const std::string& data = fields[static_cast<size_t>(at) + 1];
  if (key.empty() || data.empty()) return {};
  const size_t length = raceKeys ? kRaceKeyLength : kRunnerKeyLength;
  // Longer forms are reduced step by step, and the order matters, since a completed id can go on
  // to the conversion below. For runner keys the lengths tested are 14, then 18, and the result
  // must have 10.
  if (key.size() == length + 4) key = CompleteRaceId(key);
  if (key.size() == length + 8) key = RaceIdToRaceKey(key);
  if (key.size() != length || !IsRaceKey(key)) return {};
  // Written only on success. The caller reuses one string for all lines and must look at it only
  // when a key came back.
  if (text != nullptr) *text = data;
  return key;
}

WorkFileCounts ReadWorkDataLines(const WorkDataRows& w, int dest, bool raceKeys, const std::vector<std::string>& lines,
                                 const std::function<bool(int, int)>& stop) {
  WorkFileCounts c;
  c.lines = static_cast<int>(lines.size());
  if (w.lists == nullptr || dest < 0 || dest >= kWorkListCount) return c;
  // The old entries go before any line is read, so the final count covers this file alone. A file
  // without a usable line leaves the list empty.
  w.lists->Clear(dest);
  const RowKeyIndex index(w, dest, raceKeys ? kRaceKeyLength : kRunnerKeyLength);
  std::string text;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string key = WorkFileLineKey(lines[n], raceKeys, &text);
    if (!key.empty()) {
      ++c.read;
      // A line with an 8-character race key reaches every row of that race, so the entry is stored
      // under each row's full 10-character key. Lines that repeat a key add further entries, of
      // which Lookup returns the one that sorts first.
      index.ForEach(key, [&](size_t row) { w.lists->Add(dest, w.RowKey(dest, row), text); });
    }
    // Called after each line with the lines done and the total. The entries added so far stay when
    // it returns true.
    if (stop && stop(static_cast<int>(n) + 1, c.lines)) {
      c.stopped = true;
      break;
    }
  }
  // Can exceed the lines read: one race line that matches 12 rows counts as 1 read and 12 entries.
  c.entries = w.lists->Count(dest);
  return c;
}

std::string WorkFileMessage(const WorkFileCounts& c, int dest) {
  const std::string p = Prefix(dest);
  const std::string e = std::to_string(c.entries);
  if (c.stopped) {
    return SJ(u8"ファイルの読み込みを中断しました.\r\n\r\nファイル内の ") + std::to_string(c.lines) + SJ(u8" 件中の ") +
           std::to_string(c.read) + SJ(u8" 件を読み込み、") + e + SJ(u8" 件の") + p + SJ(u8"ワークデータを登録しました.");
  }
  if (c.entries > 0) {
    return SJ(u8"読み込み ") + std::to_string(c.read) + SJ(u8" 件中 ") + e + SJ(u8" 件の該当する") + p +
           SJ(u8"ワークデータを登録しました.");
  }
  return SJ(u8"登録可能な") + p + SJ(u8"ワークデータが見つかりませんでした.(") + std::to_string(c.read) + ")";
}

std::string WorkFileClearQuestion(int dest) {
  return SJ(u8"新たにデータを読み込むためには、現在読み込まれている") + Prefix(dest) + SJ(u8"ワーク") +
         std::to_string(dest % 2 + 1) + SJ(u8"のデータをクリアする必要があります.\r\n\r\nクリアしますか？");
}

std::string WorkFileTitle(int dest) { return Prefix(dest) + SJ(u8"ワークデータを指定したファイルから読み込みます"); }

// Works out one number per row and replaces the whole of list 0 with the results as zero-padded
// text. The numbers are collected first and stored at the end, so an unknown count leaves the list
// as it was.
void CountListToWork(const WorkDataRows& w, int count, bool dateAscending) {
  if (w.lists == nullptr || w.rows == nullptr) return;
  const std::vector<OS_UD>& rows = *w.rows;
  const size_t n = rows.size();
  if (n == 0) return;
  std::vector<int> value(n, 0);
  const char* format = "%2.2d";
  switch (count) {
    case kWorkCountRaceDup:
    case kWorkCountRaceMarks: {
      for (size_t start = 0; start < n;) {
        const std::string race = RunRaceKey(rows[start]);
        size_t end = start + 1;
        while (end < n && RunRaceKey(rows[end]) == race) ++end;
        // Only the first 37 rows of a run are counted, but the result goes to all of them: in a
        // run of 40 rows each gets 37, and marks on the last three do not count.
        const size_t counted = std::min(end, start + kRaceRunLimit);
        int v = static_cast<int>(counted - start);
        if (count == kWorkCountRaceMarks) {
          v = 0;
          for (size_t i = start; i < counted; ++i) v += (rows[i].OSRowFlag & kRowFlagMarked) != 0 ? 1 : 0;
        }
        std::fill(value.begin() + static_cast<long>(start), value.begin() + static_cast<long>(end), v);
        start = end;
      }
      break;
    }
    case kWorkCountSameDate: {
      format = "%3.3d";
      std::string last;
      int run = 0;
      for (size_t r = 0; r < n; ++r) {
        // Numbering starts at the end of the list when dateAscending is set. For the dates A, A, B
        // the rows then get 2, 1, 1, and without it 1, 2, 1.
        const size_t i = dateAscending ? n - 1 - r : r;
        const std::string date = RunDate6(rows[i]);
        run = date == last ? run + 1 : 0;
        last = date;
        value[i] = 1 + std::min(run, kSameDateLimit);
      }
      break;
    }
    case kWorkCountUmaDup:
    case kWorkCountUmaOldNew:
    case kWorkCountUmaNewOld: {
      std::unordered_map<std::string, int> seen;
      seen.reserve(n);
      for (size_t i = 0; i < n; ++i) ++seen[std::string(rows[i].OSUma.UXCode.view())];
      if (count == kWorkCountUmaDup) {
        for (size_t i = 0; i < n; ++i) value[i] = seen[std::string(rows[i].OSUma.UXCode.view())];
        break;
      }
      // Walking from the start, a horse's rows from here to the end are its
      // total less those already passed.
      std::unordered_map<std::string, int> passed;
      passed.reserve(seen.size());
      for (size_t i = 0; i < n; ++i) {
        const std::string key(rows[i].OSUma.UXCode.view());
        // The value before the increment is the number of rows of this horse already passed. For a
        // horse with three rows it runs 0, 1, 2, which gives 3, 2, 1 for kWorkCountUmaOldNew and
        // 1, 2, 3 for kWorkCountUmaNewOld.
        const int before = passed[key]++;
        value[i] = count == kWorkCountUmaOldNew ? seen[key] - before : before + 1;
      }
      break;
    }
    default:
      return;
  }
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    std::string key = w.RowKey(0, i);
    if (!key.empty()) keyed.emplace_back(std::move(key), StrFormat(format, value[i]));
  }
  // Rows that share a runner key end up with one entry, holding the number of the last of them.
  w.lists->Assign(0, std::move(keyed));
}

}  // namespace zelq
