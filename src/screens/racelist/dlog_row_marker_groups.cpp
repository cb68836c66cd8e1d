// The marking commands that compare rows with each other: the assumed WIN5
// races of each day, duplicate horses, runs and races, races with a given
// number of rows, rows of one race sharing an attribute or a bracket, and
// the first rows of each jockey or trainer. The race-wise commands rely on
// the rows of one race standing next to each other and look at most 36 rows
// ahead; the duplicate commands sort the keys instead of comparing every
// pair of rows, which marks the same rows.
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_row_marker.h"

namespace zelq {
namespace {

// Rows after a row that the race-count, attribute and bracket commands see.
constexpr size_t kSameRaceReach = 36;
// Start times "hhmm" up to 15:50 sort before this text.
constexpr std::string_view kWin5StartLimit = "1555";
constexpr size_t kWin5Races = 5;
// Counts of rows per race the count commands accept.
constexpr int kFewestRepeats = 2, kMostRepeats = 18;

// Up to eight bytes of a key as one number: equal keys, equal numbers.
uint64_t PackedKey(std::string_view key) {
  uint64_t v = 0;
  std::memcpy(&v, key.data(), std::min(key.size(), sizeof v));
  return v;
}

std::vector<uint64_t> PackedRaceKeys(const std::vector<OS_UD>& rows) {
  std::vector<uint64_t> keys;
  keys.reserve(rows.size());
  for (const OS_UD& r : rows) keys.push_back(PackedKey(RunRaceKey(r)));
  return keys;
}

// Marks every row whose key pair occurs in another row too.
void MarkRepeatedKeys(MarkPass& p, const std::vector<std::pair<uint64_t, uint64_t>>& keys) {
  std::vector<std::tuple<uint64_t, uint64_t, size_t>> sorted;
  sorted.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) sorted.emplace_back(keys[i].first, keys[i].second, i);
  std::sort(sorted.begin(), sorted.end());
  std::vector<char> repeated(keys.size(), 0);
  for (size_t a = 0; a < sorted.size();) {
    size_t b = a + 1;
    while (b < sorted.size() && std::get<0>(sorted[b]) == std::get<0>(sorted[a]) &&
           std::get<1>(sorted[b]) == std::get<1>(sorted[a])) {
      ++b;
    }
    if (b - a >= 2) {
      for (size_t k = a; k < b; ++k) repeated[std::get<2>(sorted[k])] = 1;
    }
    a = b;
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    if (repeated[i] != 0) p.Mark(i);
    p.Step(i);
  }
}

// The count of rows asked by the race-count commands; false when cancelled
// or outside 2..18.
bool AskRepeatCount(const char8_t* title, const std::string& prompt, const char* preset, int* n) {
  return AskMarkNumber(title, prompt, preset, n) && *n >= kFewestRepeats && *n <= kMostRepeats;
}

}  // namespace

int RowMarker::mmMarkWIN5Click(int) {
  MarkCourse c;
  c.input = [] {
    return Vlm().messenger().Ask(SJ(u8"WIN5対象想定レース(曜日は問わず)をマークしますか？\r\n\r\n"
                                    u8"(読み込んだデータ内の15:50以前の５レース)"),
                                 Buttons::kYesNo) == Answer::kYes;
  };
  // Each date's run of rows, oldest first: its races up to 15:50, the five
  // latest by start time + race key.
  c.pass = [](MarkPass& p) {
    std::vector<OS_UD>& rows = p.rows();
    std::vector<std::string> races;
    size_t end = rows.size();
    while (end > 0) {
      const std::string date = RunDate6(rows[end - 1]);
      size_t begin = end - 1;
      while (begin > 0 && RunDate6(rows[begin - 1]) == date) --begin;
      races.clear();
      for (size_t i = begin; i < end; ++i) {
        const std::string_view start = rows[i].OSHassoTime.view();
        if (start < kWin5StartLimit) races.push_back(std::string(start) + RunRaceKey(rows[i]));
      }
      std::sort(races.begin(), races.end());
      races.erase(std::unique(races.begin(), races.end()), races.end());
      if (races.size() > kWin5Races) races.erase(races.begin(), races.end() - kWin5Races);
      for (size_t i = begin; i < end && !races.empty(); ++i) {
        const std::string key = rows[i].OSHassoTime.str() + RunRaceKey(rows[i]);
        if (std::binary_search(races.begin(), races.end(), key)) p.Mark(i);
      }
      end = begin;
    }
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkSameUmaClick(int tag) {
  if (tag != 0 && tag != 1) return 0;
  MarkCourse c;
  c.progress = true;
  c.pass = [&](MarkPass& p) {
    std::vector<std::pair<uint64_t, uint64_t>> keys;
    keys.reserve(p.rows().size());
    for (const OS_UD& r : p.rows()) {
      keys.emplace_back(PackedKey(r.OSUma.UXCode.view()), tag == 1 ? PackedKey(RunRaceKey(r)) : 0);
    }
    MarkRepeatedKeys(p, keys);
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkSameRaceClick(int) {
  MarkCourse c;
  c.progress = true;
  c.pass = [](MarkPass& p) {
    std::vector<std::pair<uint64_t, uint64_t>> keys;
    keys.reserve(p.rows().size());
    for (const OS_UD& r : p.rows()) keys.emplace_back(PackedKey(RunRaceKey(r)), 0);
    MarkRepeatedKeys(p, keys);
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkNxRaceClick(int tag) {
  if (tag != 0 && tag != 1) return 0;
  int n = 0;
  MarkCourse c;
  c.progress = true;
  c.input = [&] {
    const std::string prompt = SJ(u8"マークする") + (tag == 0 ? SJ(u8"最低") : std::string()) +
                               SJ(u8"重複レース数の指定(2～18)");
    return AskRepeatCount(u8"重複レース数の指定", prompt, "2", &n);
  };
  c.pass = [&](MarkPass& p) {
    const std::vector<uint64_t> keys = PackedRaceKeys(p.rows());
    const size_t count = keys.size();
    for (size_t s = 0; s < count;) {
      const size_t reach = std::min(count - 1, s + kSameRaceReach);
      size_t run = s + 1;
      while (run <= reach && keys[run] == keys[s]) ++run;
      const int rowsOfRace = static_cast<int>(run - s);
      if (tag == 1 ? rowsOfRace == n : rowsOfRace >= n) {
        for (size_t k = s; k <= reach; ++k) {
          if (keys[k] == keys[s]) p.Mark(k);
        }
      }
      for (size_t k = s; k < run; ++k) p.Step(k);
      s = run;
    }
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkNxRaceChokClick(int tag) {
  if (tag < 0 || tag > 5) return 0;
  int n = 0;
  MarkCourse c;
  c.progress = true;
  c.check = [&] {
    if (tag >= 1 && tag <= 3 && !data.horsesLoaded)
      return SJ(u8"事前に馬データまたは前走データを読み込んで下さい (F11)");
    if (tag == 4 && !data.workLoaded[0]) return SJ(u8"ワークデータ１にデータがありません");
    if (tag == 5 && !data.workLoaded[1]) return SJ(u8"ワークデータ２にデータがありません");
    return std::string();
  };
  c.input = [&] {
    return AskRepeatCount(u8"最低重複データ数の指定",
                          SJ(u8"マークする最低重複データ数の指定(2～18)"), "3", &n);
  };
  c.pass = [&](MarkPass& p) {
    const std::vector<OS_UD>& rows = p.rows();
    const size_t count = rows.size();
    // Each row's attribute once; a horse not loaded or an empty work text
    // has none and is neither counted nor marked.
    std::vector<std::string> value(count);
    std::vector<char> has(count, 1);
    for (size_t i = 0; i < count; ++i) {
      const OS_UD& r = rows[i];
      if (tag == 0) {
        value[i] = std::to_string(r.OSChok.KCCode);
      } else if (tag <= 3) {
        int index = 0;
        const TUList* horse = data.source->FindGroupHorse(r.OSUma.UXCode.view(), &index);
        if (horse == nullptr) {
          has[i] = 0;
        } else {
          value[i] = tag == 1   ? data.source->GroupRowSubText(index, r.OSRepeat)
                     : tag == 2 ? horse->SireName
                                : horse->DamSireName;
        }
      } else {
        value[i] = data.source->LookupWorkDataText(tag - 4, i);
        has[i] = TrimView(value[i]).empty() ? 0 : 1;
      }
    }
    const std::vector<uint64_t> keys = PackedRaceKeys(rows);
    const auto same = [&](size_t s, size_t k) {
      return has[k] != 0 && keys[k] == keys[s] && value[k] == value[s];
    };
    for (size_t s = 0; s < count; ++s) {
      if (has[s] != 0) {
        const size_t reach = std::min(count - 1, s + kSameRaceReach);
        int found = 1;
        for (size_t k = s + 1; k <= reach && found < n; ++k) found += same(s, k) ? 1 : 0;
        if (found >= n) {
          p.Mark(s);
          for (size_t k = s + 1; k <= reach; ++k) {
            if (same(s, k)) p.Mark(k);
          }
        }
      }
      p.Step(s);
    }
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkSameWakuClick(int) {
  MarkCourse c;
  c.progress = true;
  c.pass = [](MarkPass& p) {
    const std::vector<OS_UD>& rows = p.rows();
    const std::vector<uint64_t> keys = PackedRaceKeys(rows);
    const size_t count = rows.size();
    for (size_t s = 0; s < count; ++s) {
      const size_t reach = std::min(count - 1, s + kSameRaceReach);
      bool shared = false;
      for (size_t k = s + 1; k <= reach; ++k) {
        if (keys[k] == keys[s] && rows[k].OSWakuban == rows[s].OSWakuban) {
          p.Mark(k);
          shared = true;
        }
      }
      if (shared) p.Mark(s);
      p.Step(s);
    }
    return true;
  };
  return Run(c).marked;
}

int RowMarker::mmMarkKCCountClick(int tag) {
  const int person = tag % 10, order = tag / 10;
  if (tag < 0 || person > 1 || order > 1) return 0;
  int n = 0;
  MarkCourse c;
  c.progress = true;
  c.input = [&] {
    return AskMarkNumber(
               person == 0 ? u8"同一騎手のマーク件数指定" : u8"同一調教師のマーク件数指定",
               SJ(u8"マークする最大件数の指定(1～)"), "1", &n) &&
           n > 0;
  };
  // The count taken of each code in the walk order: the same rows as a
  // rescan from each code's first row.
  c.pass = [&](MarkPass& p) {
    std::unordered_map<int32_t, int> taken;
    const size_t count = p.rows().size();
    for (size_t step = 0; step < count; ++step) {
      const size_t i = order == 0 ? step : count - 1 - step;
      const OS_UD& r = p.rows()[i];
      const int32_t code = person == 0 ? r.OSKisi.KCCode : r.OSChok.KCCode;
      if (code != 0) {
        int& t = taken[code];
        if (t < n) {
          ++t;
          p.Mark(i);
        }
      }
      p.Step(step);
    }
    return true;
  };
  return Run(c).marked;
}

}  // namespace zelq
