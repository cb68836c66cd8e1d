/*
 * Builds one CSV line of an odds snapshot, either the column titles from kind and count alone or
 * the values from a record's bytes. OddsSeriesCsvLine limits the count to what the kind can name
 * and passes it to Header or DataLine, whose loops run over the same bounds in the same order.
 * Columns match only through that pairing, so a change to one switch needs the same change in the
 * other. Columns are written with a comma after them, and the last comma is cut off at the end.
 */
#include "foundation/odds_series_csv.h"

#include <algorithm>

#include "foundation/combination_index.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

constexpr int kO1Horses = 28;  // win and place entries of an O1 record
constexpr int kBrackets = 8;

// Entries a kind can name.
int CountLimit(int kind) {
  switch (kind) {
    case 2: return kBrackets;
    case 4: return kMaxOddsHorses;
    // Kinds 3 and 5 land here as well, but their loops ignore the count and run over fixed bounds.
    default: return kO1Horses;
  }
}

// Odds in tenths, element i of field f.
template <class Kind>
void AddOdds(std::string& out, jv::RecordView<Kind> rec, const jv::Field<Kind>& f, int i) {
  // A stored 123 is written as "  12.3,".
  out += StrFormat("%6.1f,", rec.Int(f, i) / 10.0);
}

template <class Kind>
void AddTotal(std::string& out, jv::RecordView<Kind> rec, const jv::Field<Kind>& f) {
  // Eleven digits can exceed the 32-bit range, where StrToIntZ would give 0, so the total is read
  // as 64 bits. A field of blanks gives 0.
  out += StrFormat("%11lld,", static_cast<long long>(StrToInt64Z(rec.Text(f))));
}

// Race id, data kind, announcement time and the count shown: the header of
// every odds kind, laid out as in O1.
std::string LineStart(std::string_view bytes, int shown) {
  const jv::O1View head(bytes);
  return RaceIdForCsv(head.Span(jv::O1::Year, jv::O1::RaceNum)) + "," +
         std::string(head.Text(jv::O1::DataKubun)) + "," + std::string(head.Text(jv::O1::HappyoTime)) +
         "," + StrFormat("%d,", shown);
}

std::string Header(int kind, int count) {
  std::string h = SJ(u8"レースID,区分,月日時分,頭数,");
  switch (kind) {
    case 0:
      h += SJ(u8"単勝票数,");
      for (int n = 1; n <= count; ++n) h += StrFormat(SJ(u8"%2d番,").c_str(), n);
      break;
    case 1:
      h += SJ(u8"複勝票数,");
      for (int n = 1; n <= count; ++n) h += StrFormat("%2d-Lo,%2d-Hi,", n, n);
      break;
    case 2:
    case 3: {
      h += SJ(u8"枠連票数,");
      const int top = kind == 2 ? count : kBrackets;
      // One entry forms no pair. The total's title is already in place by now, and DataLine
      // likewise adds the total before its own test.
      if (kind == 2 && count < 2) break;
      for (int a = 1; a <= top; ++a) {
        // Kind 2 starts b after a and leaves out pairs within one bracket, while kind 3 includes
        // them: for 8 brackets that makes 28 and 36 columns.
        for (int b = kind == 2 ? a + 1 : a; b <= top; ++b) h += StrFormat(SJ(u8"枠%1d-%1d,").c_str(), a, b);
      }
      break;
    }
    case 4:
    case 5: {
      h += SJ(u8"馬連票数,");
      const int top = kind == 4 ? count : kMaxOddsHorses;
      if (kind == 4 && count < 2) break;
      for (int a = 1; a <= top; ++a) {
        // Three horses give 01-02, 01-03, 02-03; all 18 give 18 * 17 / 2 = 153 columns.
        for (int b = a + 1; b <= top; ++b) h += StrFormat(SJ(u8"馬%2.2d-%2.2d,").c_str(), a, b);
      }
      break;
    }
    case 6:
      h += SJ(u8"単勝票数,複勝票数,");
      for (int n = 1; n <= count; ++n) h += StrFormat(SJ(u8"%1d単,%1d複Lo,%1d複Hi,").c_str(), n, n, n);
      break;
    default: break;
  }
  return h;
}

// Kinds 4 and 5 read a quinella (O2) record, the others a win, place and
// bracket (O1) record.
std::string DataLine(std::string_view bytes, int kind, int shown, int count) {
  namespace O1 = jv::O1;
  namespace O2 = jv::O2;
  if (kind == 4 || kind == 5) {
    const jv::O2View rec(bytes);
    std::string l = LineStart(bytes, shown);
    AddTotal(l, rec, O2::TotalHyoUmaren);
    const int top = kind == 4 ? count : kMaxOddsHorses;
    if (kind == 4 && count < 2) return l;
    for (int a = 1; a <= top; ++a) {
      // The index is taken from the pair alone, not from a running counter, so a kind 4 line with
      // few horses still finds each pair in its own slot.
      for (int b = a + 1; b <= top; ++b) AddOdds(l, rec, O2::OddsUmarenOdds, UmarenPairIndex(a, b));
    }
    return l;
  }
  const jv::O1View rec(bytes);
  std::string l = LineStart(bytes, shown);
  switch (kind) {
    case 0:
      AddTotal(l, rec, O1::TotalHyoTansyo);
      for (int i = 0; i < count; ++i) AddOdds(l, rec, O1::OddsTansyoOdds, i);
      break;
    case 1:
      AddTotal(l, rec, O1::TotalHyoFukusyo);
      for (int i = 0; i < count; ++i) {
        AddOdds(l, rec, O1::OddsFukusyoOddsLow, i);
        AddOdds(l, rec, O1::OddsFukusyoOddsHigh, i);
      }
      break;
    case 2:
    case 3: {
      AddTotal(l, rec, O1::TotalHyoWakuren);
      const int top = kind == 2 ? count : kBrackets;
      if (kind == 2 && count < 2) break;
      for (int a = 1; a <= top; ++a) {
        for (int b = kind == 2 ? a + 1 : a; b <= top; ++b) {
          AddOdds(l, rec, O1::OddsWakurenOdds, WakuPairIndex(a, b));
        }
      }
      break;
    }
    case 6:
      AddTotal(l, rec, O1::TotalHyoTansyo);
      AddTotal(l, rec, O1::TotalHyoFukusyo);
      for (int i = 0; i < count; ++i) {
        // The three values stay together per horse, as the titles of kind 6 do.
        AddOdds(l, rec, O1::OddsTansyoOdds, i);
        AddOdds(l, rec, O1::OddsFukusyoOddsLow, i);
        AddOdds(l, rec, O1::OddsFukusyoOddsHigh, i);
      }
      break;
    default: break;
  }
  return l;
}

}  // namespace

std::string OddsSeriesCsvLine(std::string_view record, int kind, int count) {
  const int base = kind >= 100 ? kind - 100 : kind;
  // A negative count becomes 0, which leaves the common columns and the totals for the kinds that
  // follow the count.
  const int entries = std::clamp(count, 0, CountLimit(base));
  std::string line;
  if (kind >= 100) {
    line = Header(base, entries);
  } else {
    if (record.empty()) return {};
    // The runner column shows the count as given, while the odds follow the limited one: kind 4
    // with count 20 writes 20 but pairs only 18 horses.
    line = DataLine(record, base, count, entries);
  }
  if (line.size() > 1 && line.back() == ',') line.pop_back();
  return line;
}

}  // namespace zelq
