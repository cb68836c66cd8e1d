/*
 * Answers lookups of one runner's index from a slot that holds one whole race. When the key names
 * another race, LoadRace reads the file, empties the slot and lets RaceLineReader store the values
 * of the matching lines. Ranks then come from comparing the values or, with content 1, from the
 * file itself; both ways set the best and second horse that ExtIndexValueOf compares against. The
 * slots live in Marks(), and SelectExtIndex must have filled one before a lookup can succeed.
 */
#include "userdata/external_index_reader.h"

#include <cmath>
#include <limits>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/output_name_templates.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Stores decimals as scaled integers: "12.34" becomes 1234 with type 2 and 123 with type 3.
int32_t ParseValue(std::string_view text, int valueType) {
  text = TrimView(text);
  if (valueType != 2 && valueType != 3) return StrToIntZ(text);
  const double scaled = std::nearbyint(StrToFloatZ(text) * (valueType == 2 ? 100.0 : 10.0));
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  // Written as a negated comparison so that a NaN also ends here; converting a NaN or an
  // out-of-range double to an integer is undefined.
  if (!(scaled >= kLow)) return static_cast<int32_t>(kLow);
  if (scaled > kHigh) return static_cast<int32_t>(kHigh);
  return static_cast<int32_t>(scaled);
}

int ParseRank(std::string_view text) { return StrToIntZ(TrimView(text)); }

// Characters `from` (1-based) on, `n` of them; empty beyond the line's end.
std::string_view Cut(std::string_view line, size_t from, size_t n) {
  return from - 1 < line.size() ? line.substr(from - 1, n) : std::string_view();
}

// Only `text` is raised to upper case, so the id must arrive in upper case already, as LineId
// gives it from an upper-case key8.
bool SameUpper(std::string_view text, std::string_view upperId) {
  if (text.size() != upperId.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(static_cast<unsigned char>(text[i])) != static_cast<unsigned char>(upperId[i])) {
      return false;
    }
  }
  return true;
}

bool LineHoldsId(std::string_view line, std::string_view id) {
  return (line.size() >= id.size() && SameUpper(line.substr(0, id.size()), id)) ||
         (line.size() >= id.size() + 2 && SameUpper(line.substr(2, id.size()), id));
}

// The id that lines of this race must carry. An empty result, when the race id is too short to
// hold date and place, makes LoadRace stop before any line is compared.
std::string LineId(const ExtIndexSlot& s, const std::string& key8, std::string_view mmdd) {
  if (s.idType == 1) return key8;
  const std::string id = UpperCaseSjis(RaceKeyToRaceId(key8, mmdd));
  if (s.idType != 2) return id;
  return id.size() < 10 ? std::string()
                        : PartText(id, race_id::DatePlace) + PartText(key8, race_key::RaceNum);
}

class RaceLineReader {
 public:
  RaceLineReader(ExtIndexSlot& s, std::string id, int n, bool warn)
      : s_(s), id_(std::move(id)), n_(n), warn_(warn) {}

  // Takes the race's lines of the file; false when no line matched.
  bool Read(std::string_view text) {
    bool matched = false;
    // Runs to the first line of another race after a match, since a race's lines lie together; an
    // id that turns up again further down is not read.
    while (!text.empty()) {
      const size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (!LineHoldsId(line, id_)) {
        if (matched) break;
        continue;
      }
      matched = true;
      // Per-race files hold every runner in a single line, so the first match ends the search.
      if (s_.fileType == 0 || s_.fileType == 1) {
        if (s_.fileType == 0) ReadRaceCsv(line); else ReadRaceFixed(line);
        break;
      }
      // Only lines that stored a horse count towards n_. A horse listed twice counts twice, and
      // its later line replaces the earlier one.
      if (s_.fileType == 2 ? ReadRunnerCsv(line) : ReadRunnerFixed(line)) ++counted_;
      if (counted_ >= n_) break;
    }
    return matched;
  }
  bool short_race() const { return short_; }

 private:
  void ReadRaceCsv(std::string_view line) {
    std::vector<std::string> f;
    SplitCsvLine(line, f);
    for (int k = 1; k <= n_; ++k) {
      // The highest field index horse k needs. Field 0 is the id, so with content 1 horse 3 has
      // its value in field 5 and its rank in field 6, and the line must have at least 7 fields.
      const size_t need = s_.content == 1 ? 2 * k : k;
      if (f.size() <= need) {
        MarkMissingFrom(k, line);
        return;
      }
      const size_t at = s_.content == 1 ? 2 * k - 1 : k;
      s_.values[k] = ParseValue(f[at], s_.valueType);
      if (s_.content == 1) s_.ranks[k] = ParseRank(f[at + 1]);
    }
  }
  void ReadRaceFixed(std::string_view line) {
    const size_t len = id_.size();
    const size_t width = s_.content == 1 ? 8 : 6;
    for (int k = 1; k <= n_; ++k) {
      // With an 8-character id and content 1, horse 2 starts at 8 + 8 + 1 = 17: value in 17-22,
      // rank in 23-24.
      const size_t from = len + width * (k - 1) + 1;
      s_.values[k] = ParseValue(Cut(line, from, 6), s_.valueType);
      if (s_.content == 1) s_.ranks[k] = ParseRank(Cut(line, from + 6, 2));
    }
  }
  bool ReadRunnerCsv(std::string_view line) {
    std::vector<std::string> f;
    if (SplitCsvLine(line, f) < 2) return false;
    const int horse = StrToIntZ(Cut(StripIdPrefix(f[0]), id_.size() + 1, 2));
    const int rank = s_.content == 1 && f.size() > 2 ? ParseRank(f[2]) : 0;
    return Store(horse, ParseValue(f[1], s_.valueType), rank);
  }
  bool ReadRunnerFixed(std::string_view line) {
    const size_t len = id_.size();
    const int horse = StrToIntZ(TrimView(Cut(line, len + 1, 2)));
    const int rank = s_.content == 1 ? ParseRank(Cut(line, len + 9, 2)) : 0;
    return Store(horse, ParseValue(Cut(line, len + 3, 6), s_.valueType), rank);
  }
  // Refuses horse numbers outside the arrays, whose entry 0 is unused. The runner count is no
  // limit here, so a horse above n_ is stored too, but not ranked.
  bool Store(int horse, int32_t value, int rank) {
    if (horse < 1 || horse > kExtIndexHorses) return false;
    s_.values[horse] = value;
    s_.ranks[horse] = rank;
    return true;
  }
  void MarkMissingFrom(int k, std::string_view line) {
    if (warn_) {
      Vlm().messenger().Show(
          SJ(u8"外部指数:頭数分のデータがありません．このレースの指数は正常でない可能性があります.\r\n") +
              std::string(line),
          MessageKind::kWarning);
    }
    // Horses before k keep the values already read; from k on the marker tells a short line from a
    // race without data.
    for (int h = k; h <= n_; ++h) {
      s_.values[h] = kExtIndexMissing;
      s_.ranks[h] = 0;
    }
    short_ = true;
  }

  ExtIndexSlot& s_;
  std::string id_;
  int n_;
  bool warn_;
  int counted_ = 0;
  bool short_ = false;
};

// Reads the race into the slot; false (the slot unchanged) when there is no
// file for it.
bool LoadRace(ExtIndexSlot& s, int slot, const std::string& key8, std::string_view mmdd,
              int runnerCount, bool warn) {
  // Up to the successful read nothing in the slot changes, so a missing file is tried again at the
  // next lookup and the race held before stays.
  const std::string name = ExtIndexFileName(key8, mmdd, slot);
  if (name.empty()) return false;
  std::string text;
  if (!ReadWholeFile(Vlm().files(), SjisToPath(name), &text).ok()) return false;
  // From here the slot belongs to the new race even if no line matches, which saves reading the
  // file again for each of its runners.
  const int n = BeginExtIndexRace(s, key8, runnerCount);
  const std::string id = LineId(s, key8, mmdd);
  if (id.size() < 8) return true;
  RaceLineReader reader(s, id, n, warn);
  // A short race gets no leaders: its missing markers are large negative numbers and would win any
  // ranking where smaller is better.
  if (!reader.Read(text) || reader.short_race()) return true;
  if (s.content == 1) {
    PickExtIndexLeaders(s, n);
  } else {
    RankExtIndexValues(s, n);
  }
  return true;
}

// True when `other` ranks above `mine`. In order 2 a zero never beats anything and loses to every
// other value, so 5 beats 0 although it is larger; two zeros tie.
bool Beats(int order, int32_t other, int32_t mine) {
  switch (order) {
    case 0: return other > mine;
    case 1: return other < mine;
    case 2: return other != 0 && (other < mine || mine == 0);
    default: return false;
  }
}

}  // namespace

std::string ExtIndexFileName(std::string_view raceKey, std::string_view mmdd, int slot) {
  if (slot < 0 || slot >= kExtIndexSlots) return {};
  const ExtIndexSlot& s = Marks().ExtIndexSlots[slot];
  if (s.index < 0 || !IsRaceKey(raceKey)) return {};
  return std::string(TrimView(OutputFileNameTemplate(s.path, raceKey, mmdd, 0, 0)));
}

int32_t ReadExtIndex(std::string_view umaKey, std::string_view mmdd, int runnerCount, int slot,
                     bool warn, int32_t* compare, int* rank) {
  *compare = kExtIndexNone;
  *rank = 0;
  if (slot < 0 || slot >= kExtIndexSlots) return kExtIndexNone;
  ExtIndexSlot& s = Marks().ExtIndexSlots[slot];
  if (s.index < 0 || umaKey.size() < 8 || !IsRaceKey(umaKey.substr(0, umaKey.size() < 10 ? 8 : 10))) {
    return kExtIndexNone;
  }
  // Upper case makes the comparison with the slot's key independent of letter case. The race key
  // alone decides: another runnerCount or mmdd does not cause a new read.
  const std::string key8 = UpperCaseSjis(PartOf(umaKey, race_key::Race));
  if (key8 != s.raceKey && !LoadRace(s, slot, key8, mmdd, runnerCount, warn)) return kExtIndexNone;
  return ExtIndexValueOf(s, umaKey, compare, rank);
}

int BeginExtIndexRace(ExtIndexSlot& s, const std::string& key8, int runnerCount) {
  s.raceKey = key8;
  s.runnerCount = runnerCount;
  s.values.fill(kExtIndexNone);
  s.ranks.fill(0);
  s.best = s.second = 0;
  return runnerCount < 0 ? 0 : (runnerCount > kExtIndexHorses ? kExtIndexHorses : runnerCount);
}

// A horse's rank is 1 plus the number of horses that beat it, so ties share a rank. Values 50, 70,
// 70, 40 with larger better give ranks 3, 1, 1, 4, best 2 and second 3. When several tie for rank
// 2, the last of them becomes second.
void RankExtIndexValues(ExtIndexSlot& s, int n) {
  s.best = s.second = 0;
  for (int i = 1; i <= n; ++i) {
    int rank = 1;
    for (int k = 1; k <= n; ++k) {
      if (k != i && Beats(s.order, s.values[k], s.values[i])) ++rank;
    }
    s.ranks[i] = rank;
    if (rank == 1 && s.best == 0) {
      s.best = i;
    } else if (rank == 1 || rank == 2) {
      s.second = i;
    }
  }
}

// A second horse of rank 1 goes before any of rank 2, wherever it stands; otherwise the first
// horse of rank 2 is taken. Either leader stays 0 when the file gave no such rank.
void PickExtIndexLeaders(ExtIndexSlot& s, int n) {
  s.best = s.second = 0;
  int firstSecond = 0;
  for (int i = 1; i <= n; ++i) {
    if (s.ranks[i] == 1) {
      if (s.best == 0) {
        s.best = i;
      } else {
        s.second = i;
        break;
      }
    } else if (s.ranks[i] == 2 && firstSecond == 0) {
      firstSecond = i;
    }
  }
  if (s.second == 0) s.second = firstSecond;
}

int32_t ExtIndexValueOf(const ExtIndexSlot& s, std::string_view umaKey, int32_t* compare,
                        int* rank) {
  *compare = kExtIndexNone;
  *rank = 0;
  const int horse = umaKey.size() >= 10 ? StrToIntZ(PartOf(umaKey, race_key::Umaban)) : 0;
  if (horse < 1 || horse > kExtIndexHorses) return kExtIndexNone;
  *rank = s.ranks[horse];
  // The best horse is measured against the second, the others against the best, so a caller can
  // show the gap in both cases.
  if (horse == s.best) {
    if (s.second > 0) *compare = s.values[s.second];
  } else if (*rank > 0 && s.best > 0) {
    *compare = s.values[s.best];
  }
  return s.values[horse];
}

}  // namespace zelq
