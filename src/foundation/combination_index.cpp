/*
 * Numbers the betting combinations of frames and horses without gaps from 0, so that odds can sit
 * in flat arrays, and turns such a number back into its combination. The forward functions use
 * closed formulas and return -1 for invalid input. The reverse functions check the range and read
 * tables that are filled once from those same formulas, so the two directions can't drift apart.
 */
#include "foundation/combination_index.h"

#include <algorithm>
#include <array>

namespace zelq {

namespace {

constexpr bool IsHorse(int n) { return n >= 1 && n <= kMaxOddsHorses; }

// The inverse tables, built once: the combination of every slot.
struct Inverse {
  std::array<std::array<unsigned char, 2>, kWakuPairCount> waku{};
  std::array<std::array<unsigned char, 2>, kUmarenPairCount> umaren{};
  std::array<std::array<unsigned char, 2>, kUmatanPairCount> umatan{};
  std::array<std::array<unsigned char, 3>, kSanrenpukuCount> trio{};
  std::array<std::array<unsigned char, 3>, kSanrentanCount> trifecta{};
  Inverse() {
    for (int a = 1; a <= 8; ++a) {
      // Starts at b = a because a pair within one frame is valid; the horse pairs below exclude
      // equal numbers.
      for (int b = a; b <= 8; ++b) waku[WakuPairIndex(a, b)] = {uchar(a), uchar(b)};
    }
    for (int a = 1; a <= kMaxOddsHorses; ++a) {
      for (int b = 1; b <= kMaxOddsHorses; ++b) {
        // Equal numbers must be skipped: their index is -1, which would write outside the tables.
        if (a == b) continue;
        umatan[UmatanPairIndex(a, b)] = {uchar(a), uchar(b)};
        if (a < b) umaren[UmarenPairIndex(a, b)] = {uchar(a), uchar(b)};
        for (int c = 1; c <= kMaxOddsHorses; ++c) {
          if (c == a || c == b) continue;
          trifecta[SanrentanIndex(a, b, c)] = {uchar(a), uchar(b), uchar(c)};
          if (a < b && b < c) trio[SanrenpukuIndex(a, b, c)] = {uchar(a), uchar(b), uchar(c)};
        }
      }
    }
  }
  static unsigned char uchar(int n) { return static_cast<unsigned char>(n); }
};

const Inverse& Inverses() {
  // Built at the first reverse lookup and then only read.
  static const Inverse inverse;
  return inverse;
}

}  // namespace

int WakuPairIndex(int a, int b) {
  if (a < 1 || a > 8 || b < 1 || b > 8) return -1;
  if (a > b) std::swap(a, b);
  // Row a holds the pairs (a, a) to (a, 8), so rows shrink by one: (1, 1) is 0, (1, 8) is 7, (2,
  // 2) is 8 and (8, 8) is 35.
  return a * 8 + b - (a - 1) * a / 2 - 9;
}

int UmarenPairIndex(int a, int b) {
  if (!IsHorse(a) || !IsHorse(b) || a == b) return -1;
  if (a > b) std::swap(a, b);
  // The constants fit 18 horses and must change together with kMaxOddsHorses. Row 1 has 17 pairs,
  // so (1, 2) is 0, (1, 18) is 16 and (2, 3) is 17.
  return 16 * a + b - (a - 1) * (a - 2) / 2 - 18;
}

int UmatanPairIndex(int first, int second) {
  if (!IsHorse(first) || !IsHorse(second) || first == second) return -1;
  // Each first number has 17 seconds; one is taken off when the second lies past the first, to
  // close the gap at the equal pair. (1, 2) is 0, (2, 1) is 17.
  return second + 17 * first - (first < second ? 1 : 0) - 18;
}

int SanrenpukuIndex(int a, int b, int c) {
  if (!IsHorse(a) || !IsHorse(b) || !IsHorse(c)) return -1;
  int n[3] = {a, b, c};
  // Sorting makes the order of the arguments irrelevant and puts equal numbers side by side for
  // the test below.
  std::sort(n, n + 3);
  if (n[0] == n[1] || n[1] == n[2]) return -1;
  // Triples before first number n0, then pairs before (n1, n2) among the
  // numbers above n0.
  auto c3 = [](int m) { return m * (m - 1) * (m - 2) / 6; };
  auto c2 = [](int m) { return m * (m - 1) / 2; };
  const int h = kMaxOddsHorses;
  // Counts what comes earlier by subtracting the remaining combinations from the total. With 18
  // horses (1, 3, 4) gives 0 + 136 - 120 + 0 = 16, after the 16 triples that start with 1, 2.
  return c3(h) - c3(h + 1 - n[0]) + c2(h - n[0]) - c2(h + 1 - n[1]) + (n[2] - n[1] - 1);
}

int SanrentanIndex(int first, int second, int third) {
  if (!IsHorse(first) || !IsHorse(second) || !IsHorse(third) || first == second ||
      first == third || second == third) {
    return -1;
  }
  // Ranks the second among the 17 numbers left, and the next line the third among the 16 left, by
  // taking off one for each smaller number already used.
  const int b = second - 1 - (second > first ? 1 : 0);
  const int c = third - 1 - (third > first ? 1 : 0) - (third > second ? 1 : 0);
  // 272 is 17 * 16, the ordered pairs that can follow one first number. For (3, 5, 4) b is 3 and c
  // is 2, so the index is 544 + 48 + 2 = 594.
  return (first - 1) * 272 + b * 16 + c;
}

bool WakuPairOf(int index, int& a, int& b) {
  // On a bad index the outputs keep their old values, here and in the reverse functions below, so
  // callers must test the result.
  if (index < 0 || index >= kWakuPairCount) return false;
  a = Inverses().waku[index][0];
  b = Inverses().waku[index][1];
  return true;
}

bool UmarenPairOf(int index, int& a, int& b) {
  if (index < 0 || index >= kUmarenPairCount) return false;
  a = Inverses().umaren[index][0];
  b = Inverses().umaren[index][1];
  return true;
}

bool UmatanPairOf(int index, int& first, int& second) {
  if (index < 0 || index >= kUmatanPairCount) return false;
  first = Inverses().umatan[index][0];
  second = Inverses().umatan[index][1];
  return true;
}

bool SanrenpukuOf(int index, int& a, int& b, int& c) {
  if (index < 0 || index >= kSanrenpukuCount) return false;
  const auto& t = Inverses().trio[index];
  a = t[0];
  b = t[1];
  c = t[2];
  return true;
}

bool SanrentanOf(int index, int& first, int& second, int& third) {
  if (index < 0 || index >= kSanrentanCount) return false;
  const auto& t = Inverses().trifecta[index];
  first = t[0];
  second = t[1];
  third = t[2];
  return true;
}

}  // namespace zelq
