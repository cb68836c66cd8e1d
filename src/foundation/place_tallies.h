#pragma once
// Place tallies: how often a horse, jockey or item finished 1st, 2nd, 3rd,
// 4th, 5th or anywhere else (no placing included). Six counters whose total
// is the number of runs; callers keep them as bytes, 16-bit or 32-bit values
// as their rows need. Texts write every number right-aligned in w columns
// ("%" w "d"); rates are percentages (the counted places x 100 / runs) and
// 0 when there are no runs.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace zelq {

using Dosu = std::array<int32_t, 6>;
using DosuWords = std::array<uint16_t, 6>;
using DosuBytes = std::array<uint8_t, 6>;
// The short form of some lists: 1st, 2nd, 3rd and the rest.
using Dosu4 = std::array<uint16_t, 4>;

// The first n values joined by "-" (at least the first one; n beyond the
// values stops at their end).
std::string JoinBytesDash(std::span<const uint8_t> values, int n, int w);
std::string JoinWordsDash(std::span<const uint16_t> values, int n, int w);
// The sum of the first n values.
int64_t SumBytes(std::span<const uint8_t> values, int n);
int64_t SumWords(std::span<const uint16_t> values, int n);
// The number of runs.
int64_t SumDosu(const Dosu& counts);
int64_t SumDosuWords(const DosuWords& counts);

// One run more at `place`: 1 to 5 to their own counter, anything else to
// the sixth.
void AddDosu(Dosu& counts, int place);
// The same for byte counters; with `skipZero` a place of 0 is not counted.
// A counter stays at 255 rather than wrap to 0.
void AddDosuByte(DosuBytes& counts, int place, bool skipZero);

// "c1-...-c(n-1)-R/T": the first n-1 counts, R the sum of the others, T the
// runs. n is taken into 1..6.
std::string DosuText(const Dosu& counts, int n, int w);
// "c1-...-c(n-1)-R", without the runs.
std::string DosuTextWords(const DosuWords& counts, int n, int w);
// "c1,...,c(n-1),R,T".
std::string DosuCsv(const Dosu& counts, int n, int w);
// DosuText of the second set of a race-list tally row (the aggregation's
// row holds two sets of six; it passes its second).
inline std::string DlDosuText(const Dosu& secondSet, int n, int w) {
  return DosuText(secondSet, n, w);
}

// The first n of `values` joined by "-", then "/" and their sum; when the
// first six (the counts) hold runs, followed by
// "(%5.1f%%/%5.1f%%/%5.1f%%)%6d円 /%5d円": the win, top-2 and top-3 rates
// and the payout sums of values 13 and 14 per run (whole yen). Values
// missing from the span count as 0.
std::string DosuRateSumText(std::span<const int32_t> values, int n, int w);

// n + w + n x w: the width of a DosuText result.
int DosuTextWidth(int n, int w);
// The column width w for numbers up to `largest`: 2 below 100, 3 below 1000,
// 4 below 10000, 5 below 100000, 6 up to 999999, else 7.
int DosuDigitWidth(int64_t largest);

// n = 1, 2, 3: the top-n rate; 4: the share of 2nd places; 5: of 3rd
// places; anything else 0.
double DosuRate(const Dosu& counts, int n);
// The top-n rate (callers ask for n up to 5).
double DosuRateOfWords(const DosuWords& counts, int n);
// Percent of the first n counts among the first m; 0 when those m hold no
// runs or m <= n (the question has no answer then).
double DosuRateOfBytes(std::span<const uint8_t> counts, int n, int m);
// Of a race-list row's second set: n = 1 to 6 the top-n rate; n = 100 + k,
// k = 2 to 6, the share of k-th place or worse; anything else 0.
double DlDosuRate(const Dosu& secondSet, int n);

// kind 1, 2, 3: the win, top-2 or top-3 rate over the four counts; else 0.
double Dosu4Rate(const Dosu4& counts, int kind);
// "c1-c2-c3-c4" + " %5.1f%%" of the win (mode 0 and below), top-2 (1) or
// top-3 (2 and above) rate; "未" alone without runs.
std::string DosuRateText(const Dosu4& counts, int w, int mode);
// "c1-c2-c3-c4" + " %5.1f%% %5.1f%%" of the top-2 and top-3 rates; "未"
// alone without runs.
std::string Dosu4RatesText(const Dosu4& counts, int w);

}  // namespace zelq
