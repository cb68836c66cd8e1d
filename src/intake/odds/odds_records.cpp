/*
 * Turns one fixed-width odds record into the matching group of a TOddsData. ReadOddsRecord checks
 * kind, length, data kind and sale flag, then hands the record to ReadWinPlaceBracket or
 * ReadCombinations. Both let the numbers printed in an entry decide where its odds go and read the
 * text through Value. The group's bit, source and timing are written after its odds, so a refused
 * record leaves the group open for another source.
 */
#include "intake/odds/odds_records.h"

#include <algorithm>

#include "foundation/jv_layouts_odds.h"
#include "intake/odds/series_odds.h"
#include "foundation/number_parse.h"

namespace zelq {

namespace {

constexpr int kLengths[7] = {0,
                             jv::O1Kind::kLength,
                             jv::O2Kind::kLength,
                             jv::O3Kind::kLength,
                             jv::O4Kind::kLength,
                             jv::O5Kind::kLength,
                             jv::O6Kind::kLength};

// Every odds kind has O1's head: data kind, announcement (kAnnouncedTime)
// and registered runners at the same places, and its sale flag where O1 has
// the win one.
jv::O1View Head(std::string_view record) { return jv::O1View(record); }
constexpr auto kSaleFlag = jv::O1::TansyoFlag;

enum class Cell { kNone, kWithdrawn, kValue };

// The blank test comes first, then a single "-" or "*" anywhere marks a withdrawal: "    " is
// kNone, "----" kWithdrawn, "0123" kValue.
Cell Kind(std::string_view text) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return Cell::kNone;
  if (text.find_first_of("-*") != std::string_view::npos) return Cell::kWithdrawn;
  return Cell::kValue;
}

// Blank and withdrawn entries both come out as 0, so a caller that must tell them apart asks Kind
// as well.
int Value(std::string_view text) { return Kind(text) == Cell::kValue ? StrToIntZ(text) : 0; }

// The slot of a combination text of two (bracket), four (pairs) or six
// (triples) digits; -1 when it names none.
int SlotOf(int kind, std::string_view kumi) {
  const auto n = [&](int i, int w) { return StrToIntZ(kumi.substr(static_cast<size_t>(i), w)); };
  switch (kind) {
    case 1:
      // The bracket text has one digit per number: "37" is brackets 3 and 7. The other kinds use
      // two digits, so "0312" is horses 3 and 12.
      return kumi.size() == 2 ? WakuPairIndex(n(0, 1), n(1, 1)) : -1;
    case 2:
    case 3:
      // Wide shares the quinella numbering, both being unordered pairs.
      return UmarenPairIndex(n(0, 2), n(2, 2));
    case 4:
      // Here the order counts: "0312" and "1203" are different bets with slots of their own.
      return UmatanPairIndex(n(0, 2), n(2, 2));
    case 5:
      return SanrenpukuIndex(n(0, 2), n(2, 2), n(4, 2));
    default:
      return SanrentanIndex(n(0, 2), n(2, 2), n(4, 2));
  }
}

void ReadWinPlaceBracket(const jv::O1View& r, TOddsData& o) {
  using namespace jv::O1;
  o.FukuPlaces = static_cast<uint8_t>(r.Int(FukuChakuBaraiKey));
  for (int i = 0; i < OddsTansyoUmaban.count; ++i) {
    // The row index is not the horse number; a number outside 1 to 27 marks a row to skip, as slot
    // 0 is unused and the arrays end at 27.
    const int h = r.Int(OddsTansyoUmaban, i);
    if (h >= 1 && h < kHorseSlots) {
      const std::string_view odds = r.Text(OddsTansyoOdds, i);
      // Excluded is set here but never cleared, so a mark from an earlier load survives a record
      // that shows ordinary odds.
      if (Kind(odds) == Cell::kWithdrawn) o.Excluded[h] = 1;
      o.TanOdds[h] = Value(odds);
      o.TanNinki[h] = static_cast<uint8_t>(Value(r.Text(OddsTansyoNinki, i)));
    }
    // The place row has its own horse number and is checked on its own, so a skipped win row does
    // not drop it.
    const int p = r.Int(OddsFukusyoUmaban, i);
    if (p >= 1 && p < kHorseSlots) {
      const std::string_view low = r.Text(OddsFukusyoOddsLow, i);
      if (Kind(low) == Cell::kWithdrawn) o.Excluded[p] = 1;
      o.FukuOddsLow[p] = Value(low);
      o.FukuOddsHigh[p] = Value(r.Text(OddsFukusyoOddsHigh, i));
      o.FukuNinki[p] = static_cast<uint8_t>(Value(r.Text(OddsFukusyoNinki, i)));
    }
  }
  for (int k = 0; k < kWakuPairCount; ++k) {
    const int slot = SlotOf(1, r.Text(OddsWakurenKumi, k));
    if (slot >= 0) o.WakurenOdds[slot] = Value(r.Text(OddsWakurenOdds, k));
  }
  o.TotalVotes[kBetTan] = StrToInt64Z(r.Text(TotalHyoTansyo));
  o.TotalVotes[kBetFuku] = StrToInt64Z(r.Text(TotalHyoFukusyo));
  o.TotalVotes[kBetWakuren] = StrToInt64Z(r.Text(TotalHyoWakuren));
}

// The combination slots of kinds 2-6: combination, odds (the lowest for
// wide) and, for wide, the highest odds. Gives the kind's vote total.
template <class K>
int64_t ReadCombinations(int kind, std::string_view record, const jv::Field<K>& kumi,
                         const jv::Field<K>& odds, const jv::Field<K>& total, TOddsData& o,
                         const jv::Field<K>* high = nullptr) {
  const jv::RecordView<K> r(record);
  for (int k = 0; k < kumi.count; ++k) {
    // An entry that names no combination is passed over and its slot keeps what it held.
    const int slot = SlotOf(kind, r.Text(kumi, k));
    if (slot < 0) continue;
    const int value = Value(r.Text(odds, k));
    switch (kind) {
      case 2:
        o.UmarenOdds[slot] = value;
        break;
      case 3:
        o.WideOddsLow[slot] = value;
        // Only the wide call passes `high`; the other bet types have a single odds value.
        if (high) o.WideOddsHigh[slot] = Value(r.Text(*high, k));
        break;
      case 4:
        o.UmatanOdds[slot] = value;
        break;
      case 5:
        o.SanrenpukuOdds[slot] = value;
        break;
      default:
        o.SanrentanOdds[slot] = value;
        break;
    }
  }
  return StrToInt64Z(r.Text(total));
}

}  // namespace

int OddsRecordLength(int kind) { return kind >= 1 && kind <= 6 ? kLengths[kind] : 0; }

std::string OddsTimingOfRecord(std::string_view record, std::string_view postTime) {
  const char dataKind = jv::DataKubunOf(record, '\0');
  const std::string hhmm(Head(record).Text(kAnnouncedTime));
  switch (dataKind) {
    case '1':
      return "0" + hhmm;
    case '2':
      return "7" + hhmm;
    case '3': {
      // Cut or padded to four characters so that the timing has five in all: "1540" gives "11540",
      // an empty post time "1" and four blanks.
      std::string post(postTime.substr(0, std::min<size_t>(postTime.size(), 4)));
      post.resize(4, ' ');
      return "1" + post;
    }
    case '4':
    case '5':
      return "4    ";
    default:
      return {};
  }
}

bool ReadOddsRecord(std::string_view record, int source, std::string_view postTime, TOddsData& o) {
  if (record.size() < 3 || record[0] != 'O' || record[1] < '1' || record[1] > '6') return false;
  const int kind = record[1] - '0';
  // The table counts the CR LF, which may be absent: an O1 record passes from 960 bytes instead of
  // 962.
  if (static_cast<int>(record.size()) < kLengths[kind] - 2) return false;
  const char dataKind = jv::DataKubunOf(record);
  // Must stand before the range test, which turns '9' away: the cancellation is noted although no
  // odds are read.
  if (dataKind == '9') o.RaceVoid = 1;
  if (dataKind < '1' || dataKind > '5') return false;
  const char sale = Head(record).Char(kSaleFlag);
  // Besides bets on sale, those cancelled after the sale (3) are still read.
  if (sale != '7' && sale != '3') return false;
  if (o.RunnerCount == 0) {
    // A count set by the caller or an earlier record is kept; otherwise the registered runners are
    // taken, capped at kMaxOddsHorses.
    o.RunnerCount = std::min(Head(record).Int(jv::O1::TorokuTosu), kMaxOddsHorses);
  }
  switch (kind) {
    case 1:
      ReadWinPlaceBracket(Head(record), o);
      break;
    case 2:
      o.TotalVotes[kBetUmaren] = ReadCombinations(
          2, record, jv::O2::OddsUmarenKumi, jv::O2::OddsUmarenOdds, jv::O2::TotalHyoUmaren, o);
      break;
    case 3:
      o.TotalVotes[kBetWide] =
          ReadCombinations(3, record, jv::O3::OddsWideKumi, jv::O3::OddsWideOddsLow,
                           jv::O3::TotalHyoWide, o, &jv::O3::OddsWideOddsHigh);
      break;
    case 4:
      o.TotalVotes[kBetUmatan] = ReadCombinations(
          4, record, jv::O4::OddsUmatanKumi, jv::O4::OddsUmatanOdds, jv::O4::TotalHyoUmatan, o);
      break;
    case 5:
      o.TotalVotes[kBetSanrenpuku] =
          ReadCombinations(5, record, jv::O5::OddsSanrenpukuKumi, jv::O5::OddsSanrenpukuOdds,
                           jv::O5::TotalHyoSanrenpuku, o);
      break;
    default:
      o.TotalVotes[kBetSanrentan] =
          ReadCombinations(6, record, jv::O6::OddsSanrentanKumi, jv::O6::OddsSanrentanOdds,
                           jv::O6::TotalHyoSanrentan, o);
      break;
  }
  // Odds group n is kind n + 1.
  const int group = kind - 1;
  o.OddsFlags |= OddsGroupBit(group);
  o.Sources[group] = static_cast<uint8_t>(source);
  o.Timings[group] = OddsTimingOfRecord(record, postTime);
  return true;
}

}  // namespace zelq
