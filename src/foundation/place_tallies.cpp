/*
 * Adds finishing places to fixed counters and turns the counters into joined text, CSV pieces and
 * percentages. The public functions are thin layers over a few templates, so counters of different
 * widths share the same summing and joining. Sums are taken in 64 bits whatever the counter type,
 * and the rates go through Percent, which answers 0 when there are no runs. Nothing is kept
 * between calls; the caller owns the counters.
 */
#include "foundation/place_tallies.h"

#include <algorithm>
#include <charconv>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// "%*lld" without the format's parse: the tallies of tens of thousands of
// groups are written for their sort keys.
std::string Num(int64_t value, int w) {
  // In printf a negative width means left-aligned, which the padding below does not do; cast to
  // size_t, it would also ask for an enormous pad.
  if (w < 0) return StrFormat("%*lld", w, static_cast<long long>(value));
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const size_t n = static_cast<size_t>(end - digits);
  std::string out(n < static_cast<size_t>(w) ? static_cast<size_t>(w) - n : 0, ' ');
  out.append(digits, n);
  return out;
}

template <typename T>
std::string JoinDash(std::span<const T> values, int n, int w) {
  // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
  // 1.
  if (values.empty()) return {};
  const size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(n, 1)), 1, values.size());
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0) out.push_back('-');
    out += Num(values[i], w);
  }
  return out;
}

template <typename T>
int64_t SumFirst(std::span<const T> values, int n) {
  int64_t sum = 0;
  // A negative n is raised to 0 before the cast, since as a size_t it would become huge and take
  // in the whole span.
  const size_t count = std::min(values.size(), static_cast<size_t>(std::max(n, 0)));
  for (size_t i = 0; i < count; ++i) sum += values[i];
  return sum;
}

template <typename T, size_t N>
int64_t SumAll(const std::array<T, N>& values) {
  return SumFirst(std::span<const T>(values), static_cast<int>(N));
}

double Percent(int64_t part, int64_t runs) {
  return runs > 0 ? static_cast<double>(part) * 100.0 / static_cast<double>(runs) : 0.0;
}

// Slot 5 takes whatever is not a place from 1 to 5, so 0, negative places and 6 or worse are
// counted together and the index stays in range.
size_t PlaceSlot(int place) { return (place >= 1 && place <= 5) ? static_cast<size_t>(place - 1) : 5; }

// The first n-1 counts, then the sum of the rest, joined by `sep`.
template <typename T>
std::string HeadAndRest(const std::array<T, 6>& counts, int n, int w, char sep) {
  // With n = 3 and w = 1, the counts {4, 3, 2, 1, 0, 5} give head 2 and the text "4-3-8", the 8
  // being 2 + 1 + 0 + 5. With n = 1 only the sum of all six is written.
  const size_t head = static_cast<size_t>(std::clamp(n, 1, 6) - 1);
  std::string out;
  int64_t rest = 0;
  for (size_t i = 0; i < 6; ++i) {
    if (i < head) {
      out += Num(counts[i], w);
      out.push_back(sep);
    } else {
      rest += counts[i];
    }
  }
  return out + Num(rest, w);
}

std::string Join4(const Dosu4& counts, int w) {
  return JoinDash(std::span<const uint16_t>(counts), 4, w);
}

}  // namespace

std::string JoinBytesDash(std::span<const uint8_t> values, int n, int w) {
  return JoinDash(values, n, w);
}
std::string JoinWordsDash(std::span<const uint16_t> values, int n, int w) {
  return JoinDash(values, n, w);
}
int64_t SumBytes(std::span<const uint8_t> values, int n) { return SumFirst(values, n); }
int64_t SumWords(std::span<const uint16_t> values, int n) { return SumFirst(values, n); }
int64_t SumDosu(const Dosu& counts) { return SumAll(counts); }
int64_t SumDosuWords(const DosuWords& counts) { return SumAll(counts); }

void AddDosu(Dosu& counts, int place) { ++counts[PlaceSlot(place)]; }

void AddDosuByte(DosuBytes& counts, int place, bool skipZero) {
  // Only an exact 0 is skipped; other values outside 1 to 5 still go to the last counter.
  if (skipZero && place == 0) return;
  uint8_t& c = counts[PlaceSlot(place)];
  if (c < 255) ++c;
}

std::string DosuText(const Dosu& counts, int n, int w) {
  // The total covers all six counters whatever n is, so it equals the sum of the numbers written
  // before the "/".
  return HeadAndRest(counts, n, w, '-') + "/" + Num(SumDosu(counts), w);
}

std::string DosuTextWords(const DosuWords& counts, int n, int w) {
  return HeadAndRest(counts, n, w, '-');
}

std::string DosuCsv(const Dosu& counts, int n, int w) {
  return HeadAndRest(counts, n, w, ',') + "," + Num(SumDosu(counts), w);
}

std::string DosuRateSumText(std::span<const int32_t> values, int n, int w) {
  auto at = [&](size_t i) -> int64_t { return i < values.size() ? values[i] : 0; };
  std::string out = JoinDash(values, n, w) + "/" + Num(SumFirst(values, n), w);
  // The rates and payouts divide by all six counts, while the number after the "/" above sums just
  // the first n values; the two can differ when n is not 6.
  const int64_t runs = SumFirst(values, 6);
  if (runs > 0) {
    const int64_t top1 = at(0), top2 = top1 + at(1), top3 = top2 + at(2);
    out += StrFormat("(%5.1f%%/%5.1f%%/%5.1f%%)", Percent(top1, runs), Percent(top2, runs),
                     Percent(top3, runs));
    // Integer division drops the fraction: a payout sum of 1000 over 3 runs is written as 333.
    out += Num(at(12) / runs, 6) + SJ(u8"円") + " /" + Num(at(13) / runs, 5) + SJ(u8"円");
  }
  return out;
}

// Made of n numbers of w columns, n - 1 dashes, the "/" and the total: n = 3 and w = 2 give 6 + 2
// + 1 + 2 = 11. It holds for n from 1 to 6 while every number fits in w columns.
int DosuTextWidth(int n, int w) { return n + w + n * w; }

int DosuDigitWidth(int64_t largest) {
  if (largest < 100) return 2;
  if (largest < 1000) return 3;
  if (largest < 10000) return 4;
  if (largest < 100000) return 5;
  if (largest <= 999999) return 6;
  return 7;
}

double DosuRate(const Dosu& counts, int n) {
  const int64_t runs = SumDosu(counts);
  switch (n) {
    case 1: case 2: case 3: return Percent(SumFirst(std::span<const int32_t>(counts), n), runs);
    case 4: return Percent(counts[1], runs);
    case 5: return Percent(counts[2], runs);
    default: return 0.0;
  }
}

double DosuRateOfWords(const DosuWords& counts, int n) {
  return Percent(SumFirst(std::span<const uint16_t>(counts), n), SumDosuWords(counts));
}

double DosuRateOfBytes(std::span<const uint8_t> counts, int n, int m) {
  if (m <= n) return 0.0;
  return Percent(SumFirst(counts, n), SumFirst(counts, m));
}

double DlDosuRate(const Dosu& secondSet, int n) {
  const int64_t runs = SumDosu(secondSet);
  const std::span<const int32_t> counts(secondSet);
  if (n >= 1 && n <= 6) return Percent(SumFirst(counts, n), runs);
  // Subtracts the places better than k, which are the first n - 101 counters. For {1, 2, 3, 0, 0,
  // 4} and n = 103 that is 10 - 3 = 7 runs, so 70.0.
  if (n >= 102 && n <= 106) return Percent(runs - SumFirst(counts, n - 101), runs);
  return 0.0;
}

double Dosu4Rate(const Dosu4& counts, int kind) {
  if (kind < 1 || kind > 3) return 0.0;
  const std::span<const uint16_t> c(counts);
  return Percent(SumFirst(c, kind), SumFirst(c, 4));
}

std::string DosuRateText(const Dosu4& counts, int w, int mode) {
  if (SumAll(counts) == 0) return SJ(u8"未");
  // The mode runs one below the kind of Dosu4Rate: mode 1 asks for kind 2, so {1, 2, 3, 4} shows 3
  // of 10 runs, 30.0%.
  const int kind = mode <= 0 ? 1 : (mode == 1 ? 2 : 3);
  return Join4(counts, w) + StrFormat(" %5.1f%%", Dosu4Rate(counts, kind));
}

std::string Dosu4RatesText(const Dosu4& counts, int w) {
  if (SumAll(counts) == 0) return SJ(u8"未");
  return Join4(counts, w) + StrFormat(" %5.1f%% %5.1f%%", Dosu4Rate(counts, 2), Dosu4Rate(counts, 3));
}

}  // namespace zelq
