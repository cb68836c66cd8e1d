// The defaults of the simulation's conditions and its style catalogue.
#include "screens/simulation/simx_conditions.h"

namespace zelq {
namespace {

// Holds the tables that say which buying styles each bet kind offers, which horses and groups a
// style reads and which options it takes, together with the ticket limit of each kind. StylesOf
// maps a kind to one of five shared tables. SimxStyles hands out a copy of that table, while
// FindSimxStyle searches it and returns a pointer into it. The tables are built on first use and
// do not change afterwards, so the lookups need no set-up call.
constexpr uint8_t kCDE = kSimxUsesC | kSimxUsesD | kSimxUsesE;
constexpr uint8_t kACDE = kSimxUsesA | kCDE;
constexpr uint8_t kABCDE = kSimxUsesA | kSimxUsesB | kCDE;
constexpr uint8_t kAB = kSimxUsesA | kSimxUsesB;

// A style's code is its position in the table plus the table's base, here 0. The condition dialog
// relies on this when it turns a list position into a code, so a row inserted in the middle would
// shift the meaning of the rows after it.
const std::vector<SimxStyle>& PairStyles() {
  static const std::vector<SimxStyle> styles = {
      {0, u8"C(DE)ボックス", kCDE, true, 0},
      {1, u8"AC(DE)ボックス", kACDE, true, 0},
      {2, u8"ABC(DE)ボックス", kABCDE, true, 0},
      {3, u8"A→C(DE)流し", kACDE, true, 0},
      {4, u8"AB→C(DE)流し", kABCDE, true, kSimxOptIncludeAB},
      {5, u8"A-B 1点", kAB, false, 0},
      {6, u8"A→C流し,B→D流し", kAB | kSimxUsesC | kSimxUsesD, false, 0},
      {7, u8"C→DE流し", kCDE, false, 0},
      {8, u8"全ての目", 0, false, 0},
  };
  return styles;
}

const std::vector<SimxStyle>& SingleStyles() {
  static const std::vector<SimxStyle> styles = {
      {20, u8"A馬(1点)", kSimxUsesA, false, 0},
      {21, u8"A馬+B馬(1～2点)", kAB, false, 0},
      {22, u8"A馬+B馬(2点)", kAB, false, 0},
      {23, u8"C(DE)馬(複数)", kCDE, true, 0},
      {24, u8"A馬+B馬+C(DE)馬(複数)", kABCDE, true, 0},
  };
  return styles;
}

const std::vector<SimxStyle>& ExactaStyles() {
  static const std::vector<SimxStyle> styles = {
      {40, u8"A→B 1点", kAB, false, 0},
      {41, u8"A→B 表裏", kAB, false, 0},
      {42, u8"A→C(DE)流し", kACDE, true, kSimxOptMulti},
      {43, u8"C(DE)→A流し", kACDE, true, kSimxOptMulti},
      {44, u8"AB→C(DE)流し", kABCDE, true, kSimxOptMulti},
      {45, u8"C(DE)ボックス", kCDE, true, 0},
      {46, u8"C→DE流し", kCDE, false, kSimxOptMulti},
      {47, u8"全ての目", 0, false, 0},
  };
  return styles;
}

const std::vector<SimxStyle>& TrioStyles() {
  static const std::vector<SimxStyle> styles = {
      {60, u8"C(DE)ボックス", kCDE, true, 0},
      {61, u8"AC(DE)ボックス", kACDE, true, 0},
      {62, u8"ABC(DE)ボックス", kABCDE, true, 0},
      {63, u8"AorB→C(DE)流し(１頭軸)", kABCDE, true, 0},
      {64, u8"AB→C(DE)流し(２頭軸)", kABCDE, true, 0},
      {65, u8"フォーメ ABC-DE-DE", kABCDE, false, 0},
      {66, u8"フォーメ AB-C-DE", kABCDE, false, 0},
      {67, u8"フォーメ C-C-ABDE", kABCDE, false, 0},
      {68, u8"フォーメ AB-C(DE)-C(DE)", kABCDE, true, 0},
      {69, u8"フォーメ ABC-D-E", kABCDE, false, 0},
      {70, u8"フォーメ AC-BD-E", kABCDE, false, 0},
      {71, u8"全ての目", 0, false, 0},
  };
  return styles;
}

// The codes 80 to 98 stay below 100, which a menu tag needs: it keeps the kind in the hundreds and
// the style in the two digits below.
const std::vector<SimxStyle>& TrifectaStyles() {
  static const std::vector<SimxStyle> styles = {
      {80, u8"C(DE)ボックス", kCDE, true, 0},
      {81, u8"AC(DE)ボックス", kACDE, true, 0},
      {82, u8"ABC(DE)ボックス", kABCDE, true, 0},
      {83, u8"AorB→C(DE)流し", kABCDE, true, kSimxOptMulti3},
      {84, u8"A→B→C(DE)流し", kABCDE, true, kSimxOptMulti3},
      {85, u8"フォーメ AB→ABC(DE)→ABC(DE)", kABCDE, true, kSimxOptMulti3},
      {86, u8"フォーメ C→AD→BE", kABCDE, false, kSimxOptMulti3},
      {87, u8"フォーメ C→ABC→ABCDE", kABCDE, false, kSimxOptMulti3},
      {88, u8"フォーメ C→CD→ABCDE", kABCDE, false, kSimxOptMulti3},
      {89, u8"フォーメ CD→CDE→ABCDE", kABCDE, false, kSimxOptMulti3},
      {90, u8"フォーメ C(DE)→A→B", kABCDE, true, kSimxOptMulti3},
      {91, u8"フォーメ AB→ABC→DE", kABCDE, false, kSimxOptMulti3},
      {92, u8"フォーメ ABC→ABD→ABE", kABCDE, false, kSimxOptMulti3},
      {93, u8"フォーメ ABC→ABCD→ABCDE", kABCDE, false, kSimxOptMulti3},
      {94, u8"フォーメ ABC→D→E", kABCDE, false, kSimxOptMulti3},
      {95, u8"フォーメ AC→BD→E", kABCDE, false, kSimxOptMulti3},
      {96, u8"フォーメ C(DE)→C(DE)→ABC(DE)", kABCDE, true, kSimxOptMulti3},
      {97, u8"フォーメ C(DE)→ABC(DE)→ABC(DE)", kABCDE, true, kSimxOptMulti3},
      {98, u8"全ての目", 0, false, 0},
  };
  return styles;
}

// The styles 0..8 serve the quinella, the wide and the bracket quinella
// alike, 20..24 the win and the place.
const std::vector<SimxStyle>* StylesOf(int foType) {
  switch (foType) {
    case kSimxQuinella:
    case kSimxWide:
    case kSimxBracket:
      return &PairStyles();
    case kSimxWin:
    case kSimxPlace:
      return &SingleStyles();
    case kSimxExacta:
      return &ExactaStyles();
    case kSimxTrio:
      return &TrioStyles();
    case kSimxTrifecta:
      return &TrifectaStyles();
    // An unknown kind has no table. Both callers test for the null pointer.
    default:
      return nullptr;
  }
}

}  // namespace

// The style code is enough without the kind, because the code ranges of the five tables do not
// overlap. Code 8, the last row of the pair table, is not one of the three and gives false.
bool IsAllCombinationStyle(int foStyle) {
  return foStyle == kSimxAllExacta || foStyle == kSimxAllTrio || foStyle == kSimxAllTrifecta;
}

// Assigning a fresh record puts back every default from the struct's declaration, so a new field
// needs only an initialiser there.
void InitRaceCond(TSrSimxRace& race) { race = TSrSimxRace{}; }
void InitBetCond(TSrSimxBet& bet) { bet = TSrSimxBet{}; }

std::vector<SimxStyle> SimxStyles(int foType) {
  const std::vector<SimxStyle>* all = StylesOf(foType);
  return all != nullptr ? *all : std::vector<SimxStyle>{};
}

// The pointer leads into a static table, so it stays valid while the program runs and must not be
// freed. A code from another kind's table is not found: kind 2 with style 3 gives nullptr, as the
// win table starts at 20.
const SimxStyle* FindSimxStyle(int foType, int foStyle) {
  const std::vector<SimxStyle>* all = StylesOf(foType);
  if (all == nullptr) return nullptr;
  for (const SimxStyle& s : *all) {
    if (s.code == foStyle) return &s;
  }
  return nullptr;
}

// For 18 runners the pair kinds give 18 x 17 / 2 = 153, the exacta 18 x 17 = 306, the trio 18 x 17
// x 16 / 6 = 816 and the trifecta 18 x 17 x 16 = 4896. An unknown kind gives 0.
int SimxKindTicketLimit(int foType) {
  switch (foType) {
    case kSimxWin:
    case kSimxPlace:
      return 28;
    case kSimxBracket:
      return 36;
    case kSimxQuinella:
    case kSimxWide:
      return 153;
    case kSimxExacta:
      return 306;
    case kSimxTrio:
      return 816;
    case kSimxTrifecta:
      return 4896;
    default:
      return 0;
  }
}

}  // namespace zelq
