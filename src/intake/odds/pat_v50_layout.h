#pragma once
// Fields of the pseudo PAT V50 files (pat_v50_odds.h): one fixed-width
// record per file, 0-based offsets. The odds files share a header; their
// bodies are rows of one shape repeated from a first offset up to an end.

#include <cstddef>

#include "foundation/record_fields.h"

namespace zelq::pat_v50 {

// A run of equal rows: the first row's offset, the row's bytes and the
// offset no row may reach past.
struct Rows {
  size_t first;
  size_t step;
  size_t end;
  constexpr size_t At(size_t i) const { return first + step * i; }
};

// The header of the four odds files.
namespace head {
inline constexpr TextPart kDate{0, 8};
inline constexpr TextPart kDates{8, 20};  // date, "01", year, "011301"
inline constexpr TextPart kPlace{28, 4};
inline constexpr TextPart kYear{32, 4};
inline constexpr TextPart kMeeting{36, 2};
inline constexpr TextPart kDay{38, 2};
inline constexpr TextPart kRaceNum{40, 2};
inline constexpr TextPart kTimeKind{42, 1};  // first character of the odds' time
inline constexpr TextPart kWinMark{43, 1};   // "3" in the win and place file
inline constexpr TextPart kTime{44, 4};      // hhmm
inline constexpr TextPart kRaceName{48, 28};
inline constexpr TextPart kKindClass{76, 28};
inline constexpr TextPart kRunners{140, 2};
}  // namespace head
inline constexpr size_t kBodyStart = 142;

// ZO: win and place per horse, then bracket quinella per pair.
namespace zo {
inline constexpr Rows kHorses{kBodyStart, 18, 466};
inline constexpr TextPart kFlag{0, 1};  // '9' scratched
inline constexpr TextPart kHorse{1, 2};
inline constexpr TextPart kWin{3, 5};
inline constexpr TextPart kPlaceLow{8, 5};
inline constexpr TextPart kPlaceHigh{13, 5};
inline constexpr Rows kBrackets{466, 10, 466 + 10 * 36};
inline constexpr TextPart kPossible{0, 1};  // '0' when the pair can be bought
inline constexpr TextPart kPair{2, 3};      // "a-b"
inline constexpr TextPart kFirst = kPair.Part(0, 1);
inline constexpr TextPart kSecond = kPair.Part(2, 1);
inline constexpr TextPart kBracketOdds{5, 5};
}  // namespace zo

// UO: quinella and wide per pair.
namespace uo {
inline constexpr TextPart kMark{kBodyStart, 2};  // "11"
inline constexpr Rows kPairs{144, 25, 3969};
inline constexpr TextPart kFlags{0, 2};  // "99" when a horse is scratched
inline constexpr TextPart kPair{2, 5};   // "%2d-%2d"
inline constexpr TextPart kFirst = kPair.Part(0, 2);
inline constexpr TextPart kSecond = kPair.Part(3, 2);
inline constexpr TextPart kQuinella{7, 6};
inline constexpr TextPart kWideLow{13, 6};
inline constexpr TextPart kWideHigh{19, 6};
}  // namespace uo

// SO: exacta per ordered pair.
namespace so {
inline constexpr Rows kPairs{kBodyStart, 12, 3814};
inline constexpr TextPart kFlag{0, 1};
inline constexpr TextPart kPair{1, 5};  // "%2d>%2d"
inline constexpr TextPart kFirst = kPair.Part(0, 2);
inline constexpr TextPart kSecond = kPair.Part(3, 2);
inline constexpr TextPart kOdds{6, 6};
}  // namespace so

// YO: trio per triple.
namespace yo {
inline constexpr Rows kTriples{kBodyStart, 15, 12382};
inline constexpr TextPart kFlag{0, 1};
inline constexpr TextPart kTriple{1, 8};  // "%2d-%2d-%2d"
inline constexpr TextPart kFirst = kTriple.Part(0, 2);
inline constexpr TextPart kSecond = kTriple.Part(3, 2);
inline constexpr TextPart kThird = kTriple.Part(6, 2);
inline constexpr TextPart kOdds{9, 6};
}  // namespace yo

// The race as the weight and result files name it, 14 bytes.
namespace race {
inline constexpr TextPart kPlace{0, 4};
inline constexpr TextPart kYear{4, 4};
inline constexpr TextPart kMeeting{8, 2};
inline constexpr TextPart kDay{10, 2};
inline constexpr TextPart kRaceNum{12, 2};
}  // namespace race

// UT: body weights per horse.
namespace ut {
inline constexpr TextPart kDate{0, 8};
inline constexpr size_t kRace = 8;
inline constexpr TextPart kZeros{22, 4};
inline constexpr TextPart kDistance{26, 4};
inline constexpr TextPart kRaceName{30, 28};
inline constexpr TextPart kKindClass{58, 28};
inline constexpr TextPart kRunners{86, 2};
inline constexpr Rows kHorses{88, 10, 88 + 10 * 18};
inline constexpr TextPart kHorse{0, 2};
inline constexpr TextPart kFlag{2, 1};  // '9' scratched, else '1'
inline constexpr TextPart kWeight{3, 3};
inline constexpr TextPart kChange{6, 2};
inline constexpr TextPart kChangeCode{8, 1};
}  // namespace ut

// KS: the finishing order and the payouts.
namespace ks {
inline constexpr TextPart kYear{0, 4};
inline constexpr TextPart kMonthDay{4, 4};
inline constexpr size_t kRace = 8;
inline constexpr TextPart kRaceName{34, 28};
inline constexpr TextPart kKindClass{62, 28};
inline constexpr Rows kPlaces{90, 40, 90 + 40 * 6};
inline constexpr TextPart kPlace{0, 4};  // position, blank, horse
inline constexpr TextPart kName{4, 18};
inline constexpr TextPart kTimeOrMargin{22, 18};
inline constexpr TextPart kSold{370, 7};  // which bet types were sold
inline constexpr Rows kWinPays{377, 10, 407};
inline constexpr Rows kPlacePays{407, 10, 457};
// Combination pays: each row starts with one byte left blank.
inline constexpr Rows kBracketPays{457, 12, 493};
inline constexpr Rows kQuinellaPays{493, 14, 535};
inline constexpr Rows kWidePays{535, 14, 675};
inline constexpr Rows kExactaPays{675, 14, 759};
inline constexpr Rows kTrioPays{759, 17, 810};
inline constexpr size_t kPayAfterBlank = 1;
}  // namespace ks

}  // namespace zelq::pat_v50
