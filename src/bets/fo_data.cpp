/*
 * Creates and empties ticket lists and decodes the packed parts of a ticket: area number, mark,
 * multi spec and typed amount. The spec readers check the length themselves, so a short spec reads
 * as no axis, no flag and no horse.
 */
#include "bets/fo_data.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"

namespace zelq {

void ClearFoList(TFoList& list) { list.clear(); }

TFoData& AddFo(TFoList& list) {
  list.push_back(std::make_unique<TFoData>());
  return *list.back();
}

void ClearPmem(TPmemData& memo) { memo = TPmemData{}; }

char AreaLetter(int area) { return static_cast<char>('A' + area); }

uint32_t AreaColour(int area) {
  static constexpr uint32_t kAreaColours[8] = {0,        0xFFFF80, 0x80FF80, 0x80FFFF,
                                               0x80C0FF, 0xFFC0C0, 0xC0C0FF, 0xFFC0FF};
  // The second modulo brings a negative area into 0-7 as well: -1 gives 7, where % alone would
  // index before the table.
  const int k = ((area % 8) + 8) % 8;
  if (k == 0) return static_cast<uint32_t>(Vlm().MainWindow.BackColor);
  return kAreaColours[k];
}

const std::string& StrikeMark() { return SJ(u8"消"); }

bool IsStruckOut(const TFoData& fo) { return fo.Mark == StrikeMark(); }

int MultiAxis(std::string_view spec, int which) {
  const size_t at = which == 1 ? 0 : 2;
  if (spec.size() < at + 2) return 0;
  const char a = spec[at], b = spec[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

bool MultiFlag(std::string_view spec) { return spec.size() >= 6 && spec.substr(4, 2) == "01"; }

bool MultiColumnHas(std::string_view spec, int column, int horse) {
  if (column < 1 || column > 3 || horse < 1 || horse > kFoMaxHorse) return false;
  // Six characters of axes and flag come first, then 18 per column: column 2, horse 3 is at 6 + 18
  // + 2 = 26.
  const size_t at = 6 + static_cast<size_t>(column - 1) * 18 + static_cast<size_t>(horse - 1);
  return at < spec.size() && spec[at] == '1';
}

bool AmountAboveTicket(std::string_view text) {
  size_t from = 0, to = text.size();
  while (from < to && static_cast<unsigned char>(text[from]) <= ' ') ++from;
  while (to > from && static_cast<unsigned char>(text[to - 1]) <= ' ') --to;
  if (from == to) return false;
  int64_t value = 0;
  for (size_t i = from; i < to; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    // Held at one above the limit after each digit, so a run of any length cannot overflow yet
    // still compares as too large.
    value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{kFoMaxAmount} + 1);
  }
  return value > kFoMaxAmount;
}

}  // namespace zelq
