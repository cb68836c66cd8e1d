#pragma once
// The betting rule of the bet simulation "馬券シミュレーション": which races
// take part (TSrSimxRace) and which tickets are bought in each of them
// (TSrSimxBet), with their defaults and the catalogue of bet kinds and buying
// styles. Neither record is stored: the simulation's run owns one of each
// while its window is open, and the condition dialog edits copies.
//
// Sets are bit fields: bit k stands for the k-th item of the set's list (bit
// 0 for no item unless said otherwise); an empty set is no condition. Odds
// are tenths (10 is 1.0). Popularity is the win-odds rank, 1 the favourite.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Horse marks: bit k = the k-th mark (1..135) of a horse-mark set's palette.
using SimxUmaMarks = std::bitset<136>;

struct TSrSimxRace {
  uint16_t ClassSet = 0;          // 1 新馬 .. 10 Ｇ１, 11 全重賞
  uint8_t SpecialSet = 0;         // 1 特別 (a grade code), 2 平場 (none)
  uint16_t PlaceSet = 0;          // racecourse codes 1..10
  uint16_t MonthSet = 0;          // months 1..12
  uint8_t TrackSet = 0;           // items 0 turf, 1 dirt, 2 jump
  uint8_t BabaSet = 0;            // going 1..4
  uint8_t TenkoSet = 0;           // weather 1..6
  uint8_t ShubetsuSet = 0;        // 1 kind 11, 2 kind 12, 3 kinds 13/18, 4 kinds 14/19
  uint16_t GenteiSet = 0;         // race-symbol items 1..10
  uint8_t JuryoSet = 0;           // weight rule 1..4
  uint16_t RaceNoSet = 0;         // race numbers 1..12
  std::bitset<256> RMark1Set[2];  // race-mark palette positions 0..511, in halves of 256
  std::bitset<256> RMark2Set[2];
  bool AllRMark1 = false;
  bool AllRMark2 = false;
  uint8_t RMark2Kind = 0;  // 0..2: race-mark kind 1..3
  uint16_t KyoriLow = 1000, KyoriHigh = 5000;
  uint8_t TousuKind = 0;  // 0 registered runners, 1 starters
  uint8_t TousuLow = 1, TousuHigh = 18;
  std::string CourseGroup;  // empty, or "G" and a course group's three digits
  std::array<uint8_t, 2> ONinki{1, 2};
  std::array<int32_t, 2> ONinOddsLow{0, 0}, ONinOddsHigh{99999, 99999};
  std::array<uint8_t, 3> IndexRankV{1, 2, 3};
  std::array<int32_t, 3> IndexVLow{0, 0, 0}, IndexVHigh{999999, 999999, 999999};
  std::array<uint8_t, 2> IndexRankN{1, 2};
  std::array<uint8_t, 2> IndexNLow{1, 1}, IndexNHigh{18, 18};
  uint8_t IndexRankO = 1;
  int32_t IndexOLow = 0, IndexOHigh = 99999;
  uint8_t NinkiNN = 1;
  uint8_t IndexNNLow = 1, IndexNNHigh = 18;
  bool UseTSD = false;
  uint8_t TSDLow = 0, TSDHigh = 25;
  bool UseIndex = false;
  int32_t ExtIndexNo = 0;  // 0 mining, 1 match-up mining, n + 1 the user's index n

  bool operator==(const TSrSimxRace&) const = default;
};

// One of the groups C, D and E (the fields NinkiC .. OddsHighC of group C).
struct TSimxGroup {
  uint8_t HimoStyle = 0;   // 0 popularity, 1 horse marks, 2 horse numbers, 3 jockey
                           // check, 4 trainer check, 5 index rank, 6 sex and age
  uint32_t Ninki = 0;      // popularity 1..18
  uint32_t Umaban = 0;     // horse numbers 1..18 (brackets 1..8 with WakuF)
  SimxUmaMarks UMark{};    // by the palette of the group's horse-mark set
  uint16_t CKisi = 0;      // jockey check types 1..12
  uint16_t CChok = 0;      // trainer check types 1..12
  uint32_t IndexRank = 0;  // index ranks 1..18
  uint32_t Sex = 0;        // sex-and-age items 1..18
  bool WakuF = false;
  bool UseOdds = false;
  int32_t OddsLow = 0, OddsHigh = 99999;

  bool operator==(const TSimxGroup&) const = default;
};

// Horse A first, then horse B, in the two-element fields.
struct TSrSimxBet {
  uint8_t FoType = 0;  // 0 quinella, 1 wide, 2 win, 3 place, 4 bracket quinella,
                       // 5 exacta, 6 trio, 7 trifecta
  uint8_t FoStyle = 0;
  bool Multi = false;
  uint8_t Multi3 = 0;  // 0 none, 1 all six orders, 2 first two swapped, 3 last two swapped
  uint8_t CondA = 0, CondB = 0;  // bits 1 popularity .. 7 index, see kSimxCond*
  std::array<uint8_t, 2> NinkiLow{1, 1}, NinkiHigh{18, 18};
  std::array<int32_t, 2> OddsLow{10, 10}, OddsHigh{99999, 99999};
  std::array<int32_t, 2> Kisi{0, 0};
  std::array<int32_t, 2> Chok{0, 0};
  SimxUmaMarks UMarkA{}, UMarkB{};
  std::array<int32_t, 2> IndexLow{0, 0}, IndexHigh{999999, 999999};
  std::array<uint8_t, 2> IndexRankLow{1, 1}, IndexRankHigh{18, 18};
  std::array<uint8_t, 2> SelCond{0, 0};
  bool IncludeAB = false;
  bool ABDouwaku = false;
  uint8_t CDCombi = 0;
  TSimxGroup C, D, E;
  uint16_t RRTensu = 0;  // 0 = no limit (816)
  uint8_t RRFlags = 0;   // bits 1 odds, 2 popularity, 3 index sum, 4 composite odds
  int32_t RRNinkiLow = 1, RRNinkiHigh = 1;
  int32_t RROddsLow = 10, RROddsHigh = 9999999;
  int32_t GSOddsLow = 0, GSOddsHigh = 999999;
  int32_t RRIndexSLow = 1, RRIndexSHigh = 6;

  bool operator==(const TSrSimxBet&) const = default;
};

// SelCond: which horse A or B is when several qualify ("該当馬優先条件").
enum SimxSelCond : uint8_t {
  kSimxSelTopNinki = 0,           // "最高人気馬"
  kSimxSelLowNinki = 1,           // "最低人気馬"
  kSimxSelInner = 2,              // "内枠馬"
  kSimxSelOuter = 3,              // "外枠馬"
  kSimxSelHighRankTopNinki = 4,   // "高指数順位馬→高人気"
  kSimxSelHighRankLowNinki = 5,   // "高指数順位馬→低人気"
  kSimxSelLowRankTopNinki = 6,    // "低指数順位馬→高人気"
  kSimxSelLowRankLowNinki = 7,    // "低指数順位馬→低人気"
};
// CDCombi: which horses make the group C(DE).
enum SimxCDCombi : uint8_t {
  kSimxCOrDOrE = 0,    // "Ｃ馬またはＤ馬またはＥ馬"
  kSimxCAndDAndE = 1,  // "Ｃ馬かつＤ馬かつＥ馬"
  kSimxCOnly = 2,      // "Ｃ馬のみ"
  kSimxDOnly = 3,      // "Ｄ馬のみ"
  kSimxEOnly = 4,      // "Ｅ馬のみ"
  kSimxCAndDOrE = 5,   // "Ｃ馬かつ(Ｄ馬またはＥ馬)"
  kSimxCOrDAndE = 6,   // "Ｃ馬または(Ｄ馬かつＥ馬)"
};
// Multi3: the trifecta's multi orders.
enum SimxMulti3 : uint8_t {
  kSimxMulti3None = 0,    // "マルチ無し"
  kSimxMulti3All = 1,     // "マルチ": all six orders
  kSimxMulti3First2 = 2,  // "１－２着マルチ"
  kSimxMulti3Last2 = 3,   // "２－３着マルチ"
};

// The bits of CondA and CondB.
inline constexpr uint8_t kSimxCondNinki = 1 << 1;
inline constexpr uint8_t kSimxCondOdds = 1 << 2;
inline constexpr uint8_t kSimxCondKisi = 1 << 3;
inline constexpr uint8_t kSimxCondChok = 1 << 4;
inline constexpr uint8_t kSimxCondMark = 1 << 5;
inline constexpr uint8_t kSimxCondIndexRank = 1 << 6;
inline constexpr uint8_t kSimxCondIndex = 1 << 7;
// The bits of RRFlags.
inline constexpr uint8_t kSimxFilterOdds = 1 << 1;
inline constexpr uint8_t kSimxFilterNinki = 1 << 2;
inline constexpr uint8_t kSimxFilterIndex = 1 << 3;
inline constexpr uint8_t kSimxFilterGousei = 1 << 4;

// The bet kinds of FoType.
enum SimxFoType : uint8_t {
  kSimxQuinella = 0,
  kSimxWide = 1,
  kSimxWin = 2,
  kSimxPlace = 3,
  kSimxBracket = 4,
  kSimxExacta = 5,
  kSimxTrio = 6,
  kSimxTrifecta = 7,
};
// The styles of FoStyle by the codes the conditions keep, named after their
// menu captions (A, B the horses, C, D, E the groups, CDE the group C(DE),
// "_" the caption's "-" or "→" between places).
// clang-format off
enum SimxStyleCode : uint8_t {
  kSimxPairCDEBox = 0, kSimxPairACDEBox = 1, kSimxPairABCDEBox = 2, kSimxPairAToCDE = 3,
  kSimxPairABToCDE = 4, kSimxPairAB = 5, kSimxPairAToCBToD = 6, kSimxPairCToDE = 7,
  kSimxPairAll = 8,
  kSimxSingleA = 20, kSimxSingleAOrB = 21, kSimxSingleAAndB = 22, kSimxSingleCDE = 23,
  kSimxSingleABCDE = 24,
  kSimxExactaAB = 40, kSimxExactaABBothWays = 41, kSimxExactaAToCDE = 42, kSimxExactaCDEToA = 43,
  kSimxExactaABToCDE = 44, kSimxExactaCDEBox = 45, kSimxExactaCToDE = 46,
  kSimxTrioCDEBox = 60, kSimxTrioACDEBox = 61, kSimxTrioABCDEBox = 62, kSimxTrioAOrBToCDE = 63,
  kSimxTrioABToCDE = 64, kSimxTrioForm_ABC_DE_DE = 65, kSimxTrioForm_AB_C_DE = 66,
  kSimxTrioForm_C_C_ABDE = 67, kSimxTrioForm_AB_CDE_CDE = 68, kSimxTrioForm_ABC_D_E = 69,
  kSimxTrioForm_AC_BD_E = 70,
  kSimxTrifectaCDEBox = 80, kSimxTrifectaACDEBox = 81, kSimxTrifectaABCDEBox = 82,
  kSimxTrifectaAOrBToCDE = 83, kSimxTrifectaAToBToCDE = 84, kSimxTrifectaForm_AB_ABCDE_ABCDE = 85,
  kSimxTrifectaForm_C_AD_BE = 86, kSimxTrifectaForm_C_ABC_ABCDE = 87,
  kSimxTrifectaForm_C_CD_ABCDE = 88, kSimxTrifectaForm_CD_CDE_ABCDE = 89,
  kSimxTrifectaForm_CDE_A_B = 90, kSimxTrifectaForm_AB_ABC_DE = 91,
  kSimxTrifectaForm_ABC_ABD_ABE = 92, kSimxTrifectaForm_ABC_ABCD_ABCDE = 93,
  kSimxTrifectaForm_ABC_D_E = 94, kSimxTrifectaForm_AC_BD_E = 95,
  kSimxTrifectaForm_CDE_CDE_ABCDE = 96, kSimxTrifectaForm_CDE_ABCDE_ABCDE = 97,
};
// clang-format on
// The "全ての目" styles of exacta, trio and trifecta: no ticket is stored.
inline constexpr uint8_t kSimxAllExacta = 47, kSimxAllTrio = 71, kSimxAllTrifecta = 98;
bool IsAllCombinationStyle(int foStyle);

void InitRaceCond(TSrSimxRace& race);
void InitBetCond(TSrSimxBet& bet);

// FoType x 100 + FoStyle: the tags of the style menu, 547, 671 and 798 the
// scans of every combination.
constexpr int BetStyleCode(int foType, int foStyle) { return foType * 100 + foStyle; }

// Which horses and groups a style uses.
inline constexpr uint8_t kSimxUsesA = 1, kSimxUsesB = 2, kSimxUsesC = 4, kSimxUsesD = 8,
                         kSimxUsesE = 16;
// Its options.
inline constexpr uint8_t kSimxOptMulti = 1, kSimxOptMulti3 = 2, kSimxOptIncludeAB = 4;

struct SimxStyle {
  uint8_t code;
  const char8_t* name;
  uint8_t uses;     // kSimxUses*
  bool combined;    // the style uses CDCombi
  uint8_t options;  // kSimxOpt*
};

// The styles of a bet kind in menu order; empty for a kind above 7.
std::vector<SimxStyle> SimxStyles(int foType);
// The style of a kind, nullptr when the kind has no such code.
const SimxStyle* FindSimxStyle(int foType, int foStyle);
// The most tickets per race that a bet kind allows (the upper limit of a
// ticket's popularity and of RRTensu before its cap of 816).
int SimxKindTicketLimit(int foType);

}  // namespace zelq
