#include "intake/odds/odds_records.h"

#include <algorithm>

#include "foundation/number_parse.h"
#include "foundation/record_fields.h"

namespace zelq {

namespace {

constexpr int kLengths[7] = {0, 962, 2042, 2654, 4031, 12293, 83285};

// One slot family of a record (1-based positions of the first slot).
struct Slots {
  int group;   // odds group 0-5
  int bet;     // bet type of the vote total
  int first;   // first slot
  int step;
  int count;
  int kumi;    // combination digits
  int odds;    // odds digits (lowest, then highest for wide)
  bool pair;   // lowest and highest odds
  int total;   // vote total position
};
constexpr Slots kSlots[7] = {
    {}, {0, 0, 44, 8, 28, 2, 4, false, 928},          // O1 win (place and bracket apart)
    {1, 3, 41, 13, 153, 4, 6, false, 2030},           // O2 quinella
    {2, 4, 41, 17, 153, 4, 5, true, 2642},            // O3 wide
    {3, 5, 41, 13, 306, 4, 6, false, 4019},           // O4 exacta
    {4, 6, 41, 15, 816, 6, 6, false, 12281},          // O5 trio
    {5, 7, 41, 17, 4896, 6, 7, false, 83273},         // O6 trifecta
};

std::string_view At(std::string_view r, int pos, int len) { return FieldView(r, pos - 1, len); }

enum class Cell { kNone, kWithdrawn, kValue };

Cell Kind(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return Cell::kNone;
  if (text.find_first_of("-*") != std::string_view::npos) return Cell::kWithdrawn;
  return Cell::kValue;
}

int Value(std::string_view text) { return Kind(text) == Cell::kValue ? StrToIntZ(text) : 0; }

// The slot of a combination text of two (bracket), four (pairs) or six
// (triples) digits; -1 when it names none.
int SlotOf(int kind, std::string_view kumi) {
  const auto n = [&](int i, int w) { return StrToIntZ(kumi.substr(static_cast<size_t>(i), w)); };
  switch (kind) {
    case 1: return kumi.size() == 2 ? WakuPairIndex(n(0, 1), n(1, 1)) : -1;
    case 2:
    case 3: return UmarenPairIndex(n(0, 2), n(2, 2));
    case 4: return UmatanPairIndex(n(0, 2), n(2, 2));
    case 5: return SanrenpukuIndex(n(0, 2), n(2, 2), n(4, 2));
    default: return SanrentanIndex(n(0, 2), n(2, 2), n(4, 2));
  }
}

void ReadWinPlaceBracket(std::string_view r, TOddsData& o) {
  o.FukuPlaces = static_cast<uint8_t>(StrToIntZ(At(r, 43, 1)));
  for (int i = 0; i < 28; ++i) {
    const int h = StrToIntZ(At(r, 44 + 8 * i, 2));
    if (h >= 1 && h < kHorseSlots) {
      const std::string_view odds = At(r, 46 + 8 * i, 4);
      if (Kind(odds) == Cell::kWithdrawn) o.Excluded[h] = 1;
      o.TanOdds[h] = Value(odds);
      o.TanNinki[h] = static_cast<uint8_t>(Value(At(r, 50 + 8 * i, 2)));
    }
    const int p = StrToIntZ(At(r, 268 + 12 * i, 2));
    if (p >= 1 && p < kHorseSlots) {
      const std::string_view low = At(r, 270 + 12 * i, 4);
      if (Kind(low) == Cell::kWithdrawn) o.Excluded[p] = 1;
      o.FukuOddsLow[p] = Value(low);
      o.FukuOddsHigh[p] = Value(At(r, 274 + 12 * i, 4));
      o.FukuNinki[p] = static_cast<uint8_t>(Value(At(r, 278 + 12 * i, 2)));
    }
  }
  for (int k = 0; k < kWakuPairCount; ++k) {
    const int slot = SlotOf(1, At(r, 604 + 9 * k, 2));
    if (slot >= 0) o.WakurenOdds[slot] = Value(At(r, 606 + 9 * k, 5));
  }
  o.TotalVotes[kBetFuku] = StrToInt64Z(At(r, 939, 11));
  o.TotalVotes[kBetWakuren] = StrToInt64Z(At(r, 950, 11));
}

void ReadCombinations(int kind, std::string_view r, const Slots& s, TOddsData& o) {
  for (int k = 0; k < s.count; ++k) {
    const int at = s.first + s.step * k;
    const int slot = SlotOf(kind, At(r, at, s.kumi));
    if (slot < 0) continue;
    const int value = Value(At(r, at + s.kumi, s.odds));
    switch (kind) {
      case 2: o.UmarenOdds[slot] = value; break;
      case 3:
        o.WideOddsLow[slot] = value;
        o.WideOddsHigh[slot] = Value(At(r, at + s.kumi + s.odds, s.odds));
        break;
      case 4: o.UmatanOdds[slot] = value; break;
      case 5: o.SanrenpukuOdds[slot] = value; break;
      default: o.SanrentanOdds[slot] = value; break;
    }
  }
}

}  // namespace

int OddsRecordLength(int kind) { return kind >= 1 && kind <= 6 ? kLengths[kind] : 0; }

std::string OddsTimingOfRecord(std::string_view record, std::string_view postTime) {
  const char dataKind = record.size() > 2 ? record[2] : '\0';
  const std::string hhmm(At(record, 32, 4));
  switch (dataKind) {
    case '1': return "0" + hhmm;
    case '2': return "7" + hhmm;
    case '3': {
      std::string post(postTime.substr(0, std::min<size_t>(postTime.size(), 4)));
      post.resize(4, ' ');
      return "1" + post;
    }
    case '4':
    case '5': return "4    ";
    default: return {};
  }
}

bool ReadOddsRecord(std::string_view record, int source, std::string_view postTime,
                    TOddsData& o) {
  if (record.size() < 3 || record[0] != 'O' || record[1] < '1' || record[1] > '6') return false;
  const int kind = record[1] - '0';
  if (static_cast<int>(record.size()) < kLengths[kind] - 2) return false;
  const char dataKind = record[2];
  if (dataKind == '9') o.RaceVoid = 1;
  if (dataKind < '1' || dataKind > '5') return false;
  const char sale = record[39];
  if (sale != '7' && sale != '3') return false;
  const Slots& s = kSlots[kind];
  if (o.RunnerCount == 0) {
    o.RunnerCount = std::min(StrToIntZ(At(record, 36, 2)), kMaxOddsHorses);
  }
  if (kind == 1) {
    ReadWinPlaceBracket(record, o);
  } else {
    ReadCombinations(kind, record, s, o);
  }
  o.TotalVotes[s.bet] = StrToInt64Z(At(record, s.total, 11));
  o.OddsFlags |= OddsGroupBit(s.group);
  o.Sources[s.group] = static_cast<uint8_t>(source);
  o.Timings[s.group] = OddsTimingOfRecord(record, postTime);
  return true;
}

}  // namespace zelq
