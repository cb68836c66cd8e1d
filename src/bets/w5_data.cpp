/*
 * Converts WIN5 tickets to and from their hexadecimal vote code, shows a code as readable picks,
 * and settles tickets against a day's result. The flat Picks array is what these share: encoding
 * and decoding map it to bits, and the tally looks picks up in it by leg and horse. Totals are
 * computed from the Payout and Refunded values stored in the tickets, so the tally has to run
 * before them.
 */
#include "bets/w5_data.h"

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

int W5HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of `n` hexadecimal digits from `at`.
uint32_t W5HexField(std::string_view s, size_t at, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v = (v << 4) | static_cast<uint32_t>(W5HexValue(s[at + i]));
  return v;
}

bool W5Picked(const TW5FoData& fo, int leg, int horse) {
  return horse >= 1 && horse <= 18 && fo.Picks[18 * leg + horse - 1] != 0;
}

}  // namespace

void ClearW5FoList(TW5FoList& list) { list.clear(); }

// The list holds pointers, so the returned reference stays valid when later additions make the
// vector grow; it ends when the ticket is removed.
TW5FoData& AddW5Fo(TW5FoList& list) {
  list.push_back(std::make_unique<TW5FoData>());
  return *list.back();
}

std::string EncodeW5VoteCode(const TW5FoData& fo) {
  std::string code;
  for (int g = 0; g < 6; ++g) {
    unsigned v = 0;
    for (int bit = 0; bit < 16; ++bit) {
      const int i = g * 16 + bit;
      // Six groups of 16 give 96 bits for 90 picks, so the index test pads the last six with 0
      // instead of reading past the array. A pick of leg 1 horse 1 alone makes the first group
      // "8000".
      v = (v << 1) | (i < kW5Picks && fo.Picks[i] != 0 ? 1u : 0u);
    }
    code += StrFormat("%4.4X", v);
  }
  return code + StrFormat("%5.5X", static_cast<unsigned>(fo.Amount));
}

int DecodeW5VoteCode(std::string_view code, TW5FoData& fo) {
  std::string_view t = TrimView(code);
  // G is not a hexadecimal digit, so this prefix cannot be mistaken for the start of a bare code.
  if (t.substr(0, 2) == "1G") t = t.size() > 6 ? t.substr(6) : std::string_view();
  if (t.size() < 24) return -1;
  for (size_t i = 0; i < 24; ++i) {
    if (W5HexValue(t[i]) < 0) return -1;
  }
  // Each leg's 18 bits from the 20 bits of five digits: the lowest bit is
  // horse 18, the highest horse 1.
  const uint32_t legs[kW5Legs] = {W5HexField(t, 0, 5) >> 2, W5HexField(t, 4, 5), W5HexField(t, 9, 5) >> 2,
                                  W5HexField(t, 13, 5), W5HexField(t, 18, 5) >> 2};
  // The old picks go only now, after the digits were checked, so a result of -1 leaves the ticket
  // unchanged. Legs 2 and 4 start in the middle of a digit (bits 18 and 54), so their values still
  // carry two bits of the leg before on top; the loop tests only the lower 18 bits and ignores
  // them.
  fo.Picks.fill(0);
  int picks = 0;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    for (int h = 1; h <= 18; ++h) {
      if ((legs[leg] >> (18 - h)) & 1u) {
        fo.Picks[18 * leg + h - 1] = 1;
        ++picks;
      }
    }
  }
  return picks;
}

std::string W5VoteCodeText(std::string_view code) {
  TW5FoData fo;
  if (TrimView(code).empty() || DecodeW5VoteCode(code, fo) < 0) return {};
  std::string text;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    if (leg > 0) text += '-';
    std::string horses;
    for (int h = 1; h <= 18; ++h) {
      if (!W5Picked(fo, leg, h)) continue;
      if (!horses.empty()) horses += ',';
      horses += std::to_string(h);
    }
    text += "(" + (horses.empty() ? SJ(u8"未") : horses) + ")";
  }
  return text;
}

void TallyW5FoList(const TWin5Data& day, TW5FoList& list, bool overwrite) {
  auto scratched = [&](int leg, int h) {
    return h <= day.RunnerCounts[leg] && day.Scratched[leg][h - 1] != 0;
  };
  bool anyScratched = false;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    for (int h = 1; h <= 18; ++h) anyScratched = anyScratched || scratched(leg, h);
  }
  for (auto& p : list) {
    TW5FoData& fo = *p;
    fo.Payout = 0;
    for (int j = 0; j < day.PayoutCount; ++j) {
      // Entry j starts at 29 x j + 4 with two digits per leg for the winners, then nine digits of
      // payout: entry 1 starts at 33 and its payout at 43.
      const size_t at = 29 * static_cast<size_t>(j) + 4;
      if (day.PayoutText.size() < at + 19) break;
      int winners[kW5Legs];
      bool complete = true;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        winners[leg] = StrToIntZ(std::string_view(day.PayoutText).substr(at + 2 * leg, 2));
        if (winners[leg] == 0) complete = false;
      }
      if (!complete) break;
      bool hit = true;
      for (int leg = 0; leg < kW5Legs; ++leg) hit = hit && W5Picked(fo, leg, winners[leg]);
      if (hit) fo.Payout += StrToIntZ(std::string_view(day.PayoutText).substr(at + 10, 9));
    }
    int64_t refunded = 0;
    if (anyScratched) {
      // The refunded count is all combinations minus those without a scratched horse. With 3, 1,
      // 2, 1 and 1 picks and one of leg 1's three scratched, all is 6 and clean is 4, so 2 are
      // refunded.
      int64_t all = 1, clean = 1;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        int picks = 0, cleanPicks = 0;
        for (int h = 1; h <= day.RunnerCounts[leg] && h <= 18; ++h) {
          if (!W5Picked(fo, leg, h)) continue;
          ++picks;
          if (!scratched(leg, h)) ++cleanPicks;
        }
        all *= picks;
        clean *= cleanPicks;
      }
      bool pickScratched = false;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        for (int h = 1; h <= 18; ++h) pickScratched = pickScratched || (W5Picked(fo, leg, h) && scratched(leg, h));
      }
      if (!pickScratched) continue;
      refunded = all - clean;
    }
    if (overwrite || refunded > fo.Refunded) fo.Refunded = static_cast<int32_t>(refunded);
  }
}

W5Totals TotalW5FoList(const TW5FoList& list) {
  W5Totals t;
  for (const auto& p : list) {
    // Payout is per 100 yen and Amount counts 100-yen units, so this product is already yen, while
    // the two below need the factor 100. The cast comes first so that the multiplication itself
    // runs in 64 bits.
    t.payout += static_cast<int64_t>(p->Amount) * p->Payout;
    t.refund += static_cast<int64_t>(p->Amount) * p->Refunded * 100;
    t.stake += static_cast<int64_t>(p->Amount) * p->Points * 100;
  }
  return t;
}

}  // namespace zelq
