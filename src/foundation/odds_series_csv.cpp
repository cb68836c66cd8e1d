#include "foundation/odds_series_csv.h"

#include <algorithm>

#include "foundation/combination_index.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/record_fields.h"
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
    default: return kO1Horses;
  }
}

// Odds of `width` digits at 1-based position `pos`, in tenths.
void AddOdds(std::string& out, std::string_view rec, int pos, int width) {
  out += StrFormat("%6.1f,", FieldToInt(rec, pos - 1, width) / 10.0);
}

void AddTotal(std::string& out, std::string_view rec, int pos) {
  out += StrFormat("%11lld,", static_cast<long long>(StrToInt64Z(FieldView(rec, pos - 1, 11))));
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
      if (kind == 2 && count < 2) break;
      for (int a = 1; a <= top; ++a) {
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

std::string DataLine(std::string_view rec, int kind, int shown, int count) {
  std::string l = RaceIdForCsv(FieldView(rec, 11, 16)) + "," + std::string(FieldView(rec, 2, 1)) +
                  "," + std::string(FieldView(rec, 27, 8)) + "," + StrFormat("%d,", shown);
  switch (kind) {
    case 0:
      AddTotal(l, rec, 928);
      for (int i = 0; i < count; ++i) AddOdds(l, rec, 46 + 8 * i, 4);
      break;
    case 1:
      AddTotal(l, rec, 939);
      for (int i = 0; i < count; ++i) {
        AddOdds(l, rec, 270 + 12 * i, 4);
        AddOdds(l, rec, 274 + 12 * i, 4);
      }
      break;
    case 2:
    case 3: {
      AddTotal(l, rec, 950);
      const int top = kind == 2 ? count : kBrackets;
      if (kind == 2 && count < 2) break;
      for (int a = 1; a <= top; ++a) {
        for (int b = kind == 2 ? a + 1 : a; b <= top; ++b) {
          AddOdds(l, rec, 606 + 9 * WakuPairIndex(a, b), 5);
        }
      }
      break;
    }
    case 4:
    case 5: {
      AddTotal(l, rec, 2030);
      const int top = kind == 4 ? count : kMaxOddsHorses;
      if (kind == 4 && count < 2) break;
      for (int a = 1; a <= top; ++a) {
        for (int b = a + 1; b <= top; ++b) AddOdds(l, rec, 45 + 13 * UmarenPairIndex(a, b), 6);
      }
      break;
    }
    case 6:
      AddTotal(l, rec, 928);
      AddTotal(l, rec, 939);
      for (int i = 0; i < count; ++i) {
        AddOdds(l, rec, 46 + 8 * i, 4);
        AddOdds(l, rec, 270 + 12 * i, 4);
        AddOdds(l, rec, 274 + 12 * i, 4);
      }
      break;
    default: break;
  }
  return l;
}

}  // namespace

std::string OddsSeriesCsvLine(std::string_view record, int kind, int count) {
  const int base = kind >= 100 ? kind - 100 : kind;
  const int entries = std::clamp(count, 0, CountLimit(base));
  std::string line;
  if (kind >= 100) {
    line = Header(base, entries);
  } else {
    if (record.empty()) return {};
    line = DataLine(record, base, count, entries);
  }
  if (line.size() > 1 && line.back() == ',') line.pop_back();
  return line;
}

}  // namespace zelq
