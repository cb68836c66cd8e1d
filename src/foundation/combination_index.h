#pragma once
// Slot numbers of bet combinations: the 0-based position of a combination in
// the odds and vote tables of a race. Horses are numbered 1 to 18, brackets
// 1 to 8; every table lists its combinations in lexicographic order:
//   bracket pairs   36  1-1, 1-2 ... 1-8, 2-2 ... 8-8 (equal pair allowed)
//   horse pairs    153  1-2, 1-3 ... 1-18, 2-3 ... 17-18 (quinella and wide)
//   ordered pairs  306  1>2, 1>3 ... 1>18, 2>1, 2>3 ... 18>17 (exacta)
//   triples        816  1-2-3, 1-2-4 ... 16-17-18 (trio)
//   ordered triples 4896 1>2>3, 1>2>4 ... 18>17>16 (trifecta)
// Every routine gives -1 for numbers outside their range or for a
// combination that names one horse twice.

namespace zelq {

inline constexpr int kMaxOddsHorses = 18;
// A runner count cut to the horses the odds tables number (0 to 18).
constexpr int OddsTableHorses(int runners) {
  return runners < 0 ? 0 : (runners > kMaxOddsHorses ? kMaxOddsHorses : runners);
}
inline constexpr int kWakuPairCount = 36;
inline constexpr int kUmarenPairCount = 153;
inline constexpr int kUmatanPairCount = 306;
inline constexpr int kSanrenpukuCount = 816;
inline constexpr int kSanrentanCount = 4896;

// Unordered bracket pair, either order: with a <= b,
// a x 8 + b - (a - 1) x a / 2 - 9.
int WakuPairIndex(int a, int b);
// Unordered horse pair, either order: with i < j,
// 16i + j - (i - 1)(i - 2) / 2 - 18.
int UmarenPairIndex(int a, int b);
// Ordered horse pair (first, second): b + 17a - (1 when a < b) - 18.
int UmatanPairIndex(int first, int second);
// Unordered horse triple, any order.
int SanrenpukuIndex(int a, int b, int c);
// Ordered horse triple: (a - 1) x 272 + b' x 16 + c', b' and c' the ranks
// of b and c among the numbers still free.
int SanrentanIndex(int first, int second, int third);

// The combinations of the slots, inverse of the routines above; false for a
// slot outside its table. Pairs and triples come back in table order
// (smaller numbers first for the unordered kinds).
bool WakuPairOf(int index, int& a, int& b);
bool UmarenPairOf(int index, int& a, int& b);
bool UmatanPairOf(int index, int& first, int& second);
bool SanrenpukuOf(int index, int& a, int& b, int& c);
bool SanrentanOf(int index, int& first, int& second, int& third);

}  // namespace zelq
