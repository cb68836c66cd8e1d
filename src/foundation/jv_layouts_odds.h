/*
 * Lays out large per-race records in which a short run of single fields is followed by long
 * repeating slot families and closing totals. A row's optional last two values are the slot count
 * and the distance from one slot to the next; a row without them occurs once. The parts of a slot
 * are interleaved, so the rows of a family share count and distance and differ just in start and
 * width. As in the sibling layout headers, a Kind struct feeds the FieldOf constants and a
 * RecordView alias. H1 and H6 lack HappyoTime, which puts TorokuTosu at 28 there and at 36 in O1
 * to O6.
 */
#pragma once
// Vote-count (H1, H6) and odds (O1-O6) records. Slot families of a bet type
// are named prefix + bet + "Kumi" (combination), the amount, and "Ninki".
// Positions are 1-based (foundation/jv_layout.h); keep each table in the
// published order and length (tests/foundation/jv_layouts_test.cpp).

#include "foundation/jv_layout.h"

// clang-format off
namespace zelq::jv {

using namespace field_types;

// H1
struct H1Kind {
  static constexpr std::string_view kKind = "H1";
  // The final row has 7 slots of 11 bytes from 28877 and so ends at 28953, two bytes before the
  // end of the record. The other kinds in this header leave the same two bytes uncovered.
  static constexpr int kLength = 28955;
  // The families follow one another with no gap, so start + count * distance gives the next start.
  // For HyoTansyoKumi that is 84 + 28 * 15 = 504, where HyoFukusyoKumi begins. A change to one
  // count or distance shifts each family after it, the two total rows and kLength.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"TorokuTosu", 28, 2, N}, {"SyussoTosu", 30, 2, N},
      {"HatubaiFlag", 32, 1, N, 7, 1}, {"FukuChakuBaraiKey", 39, 1, N},
      {"HenkanUma", 40, 1, N, 28, 1}, {"HenkanWaku", 68, 1, N, 8, 1},
      {"HenkanDoWaku", 76, 1, N, 8, 1}, {"HyoTansyoKumi", 84, 2, N, 28, 15},
      {"HyoTansyoHyo", 86, 11, N, 28, 15}, {"HyoTansyoNinki", 97, 2, N, 28, 15},
      {"HyoFukusyoKumi", 504, 2, N, 28, 15}, {"HyoFukusyoHyo", 506, 11, N, 28, 15},
      {"HyoFukusyoNinki", 517, 2, N, 28, 15}, {"HyoWakurenKumi", 924, 2, N, 36, 15},
      {"HyoWakurenHyo", 926, 11, N, 36, 15}, {"HyoWakurenNinki", 937, 2, N, 36, 15},
      {"HyoUmarenKumi", 1464, 4, N, 153, 18}, {"HyoUmarenHyo", 1468, 11, N, 153, 18},
      {"HyoUmarenNinki", 1479, 3, N, 153, 18}, {"HyoWideKumi", 4218, 4, N, 153, 18},
      {"HyoWideHyo", 4222, 11, N, 153, 18}, {"HyoWideNinki", 4233, 3, N, 153, 18},
      {"HyoUmatanKumi", 6972, 4, N, 306, 18}, {"HyoUmatanHyo", 6976, 11, N, 306, 18},
      {"HyoUmatanNinki", 6987, 3, N, 306, 18}, {"HyoSanrenpukuKumi", 12480, 6, N, 816, 20},
      {"HyoSanrenpukuHyo", 12486, 11, N, 816, 20}, {"HyoSanrenpukuNinki", 12497, 3, N, 816, 20},
      {"HyoTotal", 28800, 11, N, 7, 11}, {"HenkanHyoTotal", 28877, 11, N, 7, 11},
  };
};
namespace H1 {
inline constexpr auto RecordSpec = FieldOf<H1Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<H1Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<H1Kind>("MakeDate");
inline constexpr auto Year = FieldOf<H1Kind>("Year");
inline constexpr auto MonthDay = FieldOf<H1Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<H1Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<H1Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<H1Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<H1Kind>("RaceNum");
inline constexpr auto TorokuTosu = FieldOf<H1Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<H1Kind>("SyussoTosu");
// Seven one-byte slots at 32 to 38 here, whereas the row of the same name in H6 is a single byte
// at 32. Code that handles both kinds cannot treat the two alike.
inline constexpr auto HatubaiFlag = FieldOf<H1Kind>("HatubaiFlag");
inline constexpr auto FukuChakuBaraiKey = FieldOf<H1Kind>("FukuChakuBaraiKey");
// Three runs of one-byte slots lie back to back: 28 from 40, 8 from 68 and 8 from 76. They end at
// 83, just before the first vote family at 84.
inline constexpr auto HenkanUma = FieldOf<H1Kind>("HenkanUma");
inline constexpr auto HenkanWaku = FieldOf<H1Kind>("HenkanWaku");
inline constexpr auto HenkanDoWaku = FieldOf<H1Kind>("HenkanDoWaku");
// One slot is 2 + 11 + 2 = 15 bytes: Kumi, then Hyo, then Ninki. The second slot starts at 84 + 15
// = 99, and the 28th at 84 + 27 * 15 = 489, with its Ninki at 502 to 503. The three rows must keep
// the same count and distance, or the parts of one slot would be paired with those of another.
inline constexpr auto HyoTansyoKumi = FieldOf<H1Kind>("HyoTansyoKumi");
inline constexpr auto HyoTansyoHyo = FieldOf<H1Kind>("HyoTansyoHyo");
inline constexpr auto HyoTansyoNinki = FieldOf<H1Kind>("HyoTansyoNinki");
inline constexpr auto HyoFukusyoKumi = FieldOf<H1Kind>("HyoFukusyoKumi");
inline constexpr auto HyoFukusyoHyo = FieldOf<H1Kind>("HyoFukusyoHyo");
inline constexpr auto HyoFukusyoNinki = FieldOf<H1Kind>("HyoFukusyoNinki");
// The slot shape is the same 15 bytes as in the two families before, but there are 36 slots
// instead of 28, so the family spans 540 bytes, from 924 to 1463.
inline constexpr auto HyoWakurenKumi = FieldOf<H1Kind>("HyoWakurenKumi");
inline constexpr auto HyoWakurenHyo = FieldOf<H1Kind>("HyoWakurenHyo");
inline constexpr auto HyoWakurenNinki = FieldOf<H1Kind>("HyoWakurenNinki");
// Kumi grows to 4 bytes and Ninki to 3, which makes the slot 4 + 11 + 3 = 18 bytes. With 153 slots
// the family takes 2754 bytes, and the Wide family has the same shape exactly 2754 bytes later:
// 1464 becomes 4218.
inline constexpr auto HyoUmarenKumi = FieldOf<H1Kind>("HyoUmarenKumi");
inline constexpr auto HyoUmarenHyo = FieldOf<H1Kind>("HyoUmarenHyo");
inline constexpr auto HyoUmarenNinki = FieldOf<H1Kind>("HyoUmarenNinki");
inline constexpr auto HyoWideKumi = FieldOf<H1Kind>("HyoWideKumi");
inline constexpr auto HyoWideHyo = FieldOf<H1Kind>("HyoWideHyo");
inline constexpr auto HyoWideNinki = FieldOf<H1Kind>("HyoWideNinki");
// Same 18-byte slot as Umaren and Wide but twice as many slots, 306, so it runs for 5508 bytes
// from 6972 and ends at 12479.
inline constexpr auto HyoUmatanKumi = FieldOf<H1Kind>("HyoUmatanKumi");
inline constexpr auto HyoUmatanHyo = FieldOf<H1Kind>("HyoUmatanHyo");
inline constexpr auto HyoUmatanNinki = FieldOf<H1Kind>("HyoUmatanNinki");
// Kumi is 6 bytes here, giving a slot of 6 + 11 + 3 = 20. The 816 slots cover 16320 bytes, from
// 12480 to 28799, more than half of the record.
inline constexpr auto HyoSanrenpukuKumi = FieldOf<H1Kind>("HyoSanrenpukuKumi");
inline constexpr auto HyoSanrenpukuHyo = FieldOf<H1Kind>("HyoSanrenpukuHyo");
inline constexpr auto HyoSanrenpukuNinki = FieldOf<H1Kind>("HyoSanrenpukuNinki");
// Width and distance are both 11, so the seven totals are packed with nothing between them, from
// 28800 to 28876. HenkanHyoTotal repeats the same seven-slot shape 77 bytes later.
inline constexpr auto HyoTotal = FieldOf<H1Kind>("HyoTotal");
inline constexpr auto HenkanHyoTotal = FieldOf<H1Kind>("HenkanHyoTotal");
}  // namespace H1
using H1View = RecordView<H1Kind>;

// H6
struct H6Kind {
  static constexpr std::string_view kKind = "H6";
  // The closing row covers 102878 to 102888, plus the two uncovered bytes. Positions this large do
  // not fit in 16 bits, so an offset taken from this table must not be narrowed to a short type.
  static constexpr int kLength = 102890;
  // One slot family fills nearly the whole record: it starts at 51, and 4896 * 21 = 102816 bytes
  // later HyoTotal begins at 102867.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"TorokuTosu", 28, 2, N}, {"SyussoTosu", 30, 2, N},
      {"HatubaiFlag", 32, 1, N}, {"HenkanUma", 33, 1, N, 18, 1},
      {"HyoSanrentanKumi", 51, 6, N, 4896, 21}, {"HyoSanrentanHyo", 57, 11, N, 4896, 21},
      {"HyoSanrentanNinki", 68, 4, N, 4896, 21}, {"HyoTotal", 102867, 11, N},
      {"HenkanHyoTotal", 102878, 11, N},
  };
};
namespace H6 {
inline constexpr auto RecordSpec = FieldOf<H6Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<H6Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<H6Kind>("MakeDate");
inline constexpr auto Year = FieldOf<H6Kind>("Year");
inline constexpr auto MonthDay = FieldOf<H6Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<H6Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<H6Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<H6Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<H6Kind>("RaceNum");
inline constexpr auto TorokuTosu = FieldOf<H6Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<H6Kind>("SyussoTosu");
inline constexpr auto HatubaiFlag = FieldOf<H6Kind>("HatubaiFlag");
// Only 18 slots here, at 33 to 50, against 28 slots from 40 in H1. The row shares its name with
// the H1 one but neither start nor count, so a loop bound has to come from the right kind.
inline constexpr auto HenkanUma = FieldOf<H6Kind>("HenkanUma");
// A slot is 6 + 11 + 4 = 21 bytes. The last of the 4896 slots starts at 51 + 4895 * 21 = 102846
// and ends at 102866, right before the totals.
inline constexpr auto HyoSanrentanKumi = FieldOf<H6Kind>("HyoSanrentanKumi");
inline constexpr auto HyoSanrentanHyo = FieldOf<H6Kind>("HyoSanrentanHyo");
inline constexpr auto HyoSanrentanNinki = FieldOf<H6Kind>("HyoSanrentanNinki");
// A single value in this kind, while H1 has seven slots under the same name. HenkanHyoTotal
// differs in the same way.
inline constexpr auto HyoTotal = FieldOf<H6Kind>("HyoTotal");
inline constexpr auto HenkanHyoTotal = FieldOf<H6Kind>("HenkanHyoTotal");
}  // namespace H6
using H6View = RecordView<H6Kind>;

// O1
struct O1Kind {
  static constexpr std::string_view kKind = "O1";
  // The three closing totals end at 960, which leaves the usual two bytes of the 962.
  static constexpr int kLength = 962;
  // Three slot families share this record, where O2 to O6 carry one each. Four single bytes at 40
  // to 43 come first, so the slots begin at 44 rather than at 41 as in the other odds kinds.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N},
      {"SyussoTosu", 38, 2, N}, {"TansyoFlag", 40, 1, N}, {"FukusyoFlag", 41, 1, N},
      {"WakurenFlag", 42, 1, N}, {"FukuChakuBaraiKey", 43, 1, N},
      {"OddsTansyoUmaban", 44, 2, N, 28, 8}, {"OddsTansyoOdds", 46, 4, N, 28, 8},
      {"OddsTansyoNinki", 50, 2, N, 28, 8}, {"OddsFukusyoUmaban", 268, 2, N, 28, 12},
      {"OddsFukusyoOddsLow", 270, 4, N, 28, 12}, {"OddsFukusyoOddsHigh", 274, 4, N, 28, 12},
      {"OddsFukusyoNinki", 278, 2, N, 28, 12}, {"OddsWakurenKumi", 604, 2, N, 36, 9},
      {"OddsWakurenOdds", 606, 5, N, 36, 9}, {"OddsWakurenNinki", 611, 2, N, 36, 9},
      {"TotalHyoTansyo", 928, 11, N}, {"TotalHyoFukusyo", 939, 11, N},
      {"TotalHyoWakuren", 950, 11, N},
  };
};
namespace O1 {
inline constexpr auto RecordSpec = FieldOf<O1Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<O1Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<O1Kind>("MakeDate");
inline constexpr auto Year = FieldOf<O1Kind>("Year");
inline constexpr auto MonthDay = FieldOf<O1Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<O1Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<O1Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<O1Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<O1Kind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<O1Kind>("HappyoTime");
inline constexpr auto TorokuTosu = FieldOf<O1Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<O1Kind>("SyussoTosu");
inline constexpr auto TansyoFlag = FieldOf<O1Kind>("TansyoFlag");
inline constexpr auto FukusyoFlag = FieldOf<O1Kind>("FukusyoFlag");
inline constexpr auto WakurenFlag = FieldOf<O1Kind>("WakurenFlag");
inline constexpr auto FukuChakuBaraiKey = FieldOf<O1Kind>("FukuChakuBaraiKey");
// The slot is 2 + 4 + 2 = 8 bytes, and 28 of them run from 44 to 267. The combination part is
// called Umaban in this family and the next, not Kumi, so a name built by the usual pattern would
// not match a row.
inline constexpr auto OddsTansyoUmaban = FieldOf<O1Kind>("OddsTansyoUmaban");
inline constexpr auto OddsTansyoOdds = FieldOf<O1Kind>("OddsTansyoOdds");
inline constexpr auto OddsTansyoNinki = FieldOf<O1Kind>("OddsTansyoNinki");
// Two odds values, Low and then High, sit side by side in each slot, which makes it 2 + 4 + 4 + 2
// = 12 bytes. The second slot therefore has Low at 282 and High at 286, and the family ends at
// 603.
inline constexpr auto OddsFukusyoUmaban = FieldOf<O1Kind>("OddsFukusyoUmaban");
inline constexpr auto OddsFukusyoOddsLow = FieldOf<O1Kind>("OddsFukusyoOddsLow");
inline constexpr auto OddsFukusyoOddsHigh = FieldOf<O1Kind>("OddsFukusyoOddsHigh");
inline constexpr auto OddsFukusyoNinki = FieldOf<O1Kind>("OddsFukusyoNinki");
// The odds part is 5 bytes wide here, one more than in the two families above, for a slot of 2 + 5
// + 2 = 9 bytes. The 36 slots end at 927.
inline constexpr auto OddsWakurenKumi = FieldOf<O1Kind>("OddsWakurenKumi");
inline constexpr auto OddsWakurenOdds = FieldOf<O1Kind>("OddsWakurenOdds");
inline constexpr auto OddsWakurenNinki = FieldOf<O1Kind>("OddsWakurenNinki");
// The totals are three separate 11-byte rows at 928, 939 and 950, not one row with three slots, so
// each has its own constant.
inline constexpr auto TotalHyoTansyo = FieldOf<O1Kind>("TotalHyoTansyo");
inline constexpr auto TotalHyoFukusyo = FieldOf<O1Kind>("TotalHyoFukusyo");
inline constexpr auto TotalHyoWakuren = FieldOf<O1Kind>("TotalHyoWakuren");
}  // namespace O1
using O1View = RecordView<O1Kind>;

// O2
struct O2Kind {
  static constexpr std::string_view kKind = "O2";
  static constexpr int kLength = 2042;
  // One family of 153 slots, each 4 + 6 + 3 = 13 bytes, starts right after the flag at 40. It
  // covers 1989 bytes, so the total begins at 41 + 1989 = 2030 and ends at 2040, two short of
  // kLength.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N},
      {"SyussoTosu", 38, 2, N}, {"UmarenFlag", 40, 1, N}, {"OddsUmarenKumi", 41, 4, N, 153, 13},
      {"OddsUmarenOdds", 45, 6, N, 153, 13}, {"OddsUmarenNinki", 51, 3, N, 153, 13},
      {"TotalHyoUmaren", 2030, 11, N},
  };
};
namespace O2 {
inline constexpr auto RecordSpec = FieldOf<O2Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<O2Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<O2Kind>("MakeDate");
inline constexpr auto Year = FieldOf<O2Kind>("Year");
inline constexpr auto MonthDay = FieldOf<O2Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<O2Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<O2Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<O2Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<O2Kind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<O2Kind>("HappyoTime");
inline constexpr auto TorokuTosu = FieldOf<O2Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<O2Kind>("SyussoTosu");
inline constexpr auto UmarenFlag = FieldOf<O2Kind>("UmarenFlag");
inline constexpr auto OddsUmarenKumi = FieldOf<O2Kind>("OddsUmarenKumi");
inline constexpr auto OddsUmarenOdds = FieldOf<O2Kind>("OddsUmarenOdds");
inline constexpr auto OddsUmarenNinki = FieldOf<O2Kind>("OddsUmarenNinki");
inline constexpr auto TotalHyoUmaren = FieldOf<O2Kind>("TotalHyoUmaren");
}  // namespace O2
using O2View = RecordView<O2Kind>;

// O3
struct O3Kind {
  static constexpr std::string_view kKind = "O3";
  static constexpr int kLength = 2654;
  // The slot count equals that of O2, but a slot holds two odds values and measures 4 + 5 + 5 + 3
  // = 17 bytes. That moves the total to 41 + 153 * 17 = 2642.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N},
      {"SyussoTosu", 38, 2, N}, {"WideFlag", 40, 1, N}, {"OddsWideKumi", 41, 4, N, 153, 17},
      {"OddsWideOddsLow", 45, 5, N, 153, 17}, {"OddsWideOddsHigh", 50, 5, N, 153, 17},
      {"OddsWideNinki", 55, 3, N, 153, 17}, {"TotalHyoWide", 2642, 11, N},
  };
};
namespace O3 {
inline constexpr auto RecordSpec = FieldOf<O3Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<O3Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<O3Kind>("MakeDate");
inline constexpr auto Year = FieldOf<O3Kind>("Year");
inline constexpr auto MonthDay = FieldOf<O3Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<O3Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<O3Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<O3Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<O3Kind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<O3Kind>("HappyoTime");
inline constexpr auto TorokuTosu = FieldOf<O3Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<O3Kind>("SyussoTosu");
inline constexpr auto WideFlag = FieldOf<O3Kind>("WideFlag");
inline constexpr auto OddsWideKumi = FieldOf<O3Kind>("OddsWideKumi");
// Low and High are 5 bytes each, one less than the single odds value in O2. The second slot has
// them at 62 and 67.
inline constexpr auto OddsWideOddsLow = FieldOf<O3Kind>("OddsWideOddsLow");
inline constexpr auto OddsWideOddsHigh = FieldOf<O3Kind>("OddsWideOddsHigh");
inline constexpr auto OddsWideNinki = FieldOf<O3Kind>("OddsWideNinki");
inline constexpr auto TotalHyoWide = FieldOf<O3Kind>("TotalHyoWide");
}  // namespace O3
using O3View = RecordView<O3Kind>;

// O4
struct O4Kind {
  static constexpr std::string_view kKind = "O4";
  static constexpr int kLength = 4031;
  // The slot rows have the same starts, widths and distance as in O2; what differs is the count,
  // 306 instead of 153, and with it the total at 41 + 306 * 13 = 4019. A loop that took its bound
  // from O2 would stop halfway through the slots.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N},
      {"SyussoTosu", 38, 2, N}, {"UmatanFlag", 40, 1, N}, {"OddsUmatanKumi", 41, 4, N, 306, 13},
      {"OddsUmatanOdds", 45, 6, N, 306, 13}, {"OddsUmatanNinki", 51, 3, N, 306, 13},
      {"TotalHyoUmatan", 4019, 11, N},
  };
};
namespace O4 {
inline constexpr auto RecordSpec = FieldOf<O4Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<O4Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<O4Kind>("MakeDate");
inline constexpr auto Year = FieldOf<O4Kind>("Year");
inline constexpr auto MonthDay = FieldOf<O4Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<O4Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<O4Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<O4Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<O4Kind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<O4Kind>("HappyoTime");
inline constexpr auto TorokuTosu = FieldOf<O4Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<O4Kind>("SyussoTosu");
inline constexpr auto UmatanFlag = FieldOf<O4Kind>("UmatanFlag");
inline constexpr auto OddsUmatanKumi = FieldOf<O4Kind>("OddsUmatanKumi");
inline constexpr auto OddsUmatanOdds = FieldOf<O4Kind>("OddsUmatanOdds");
inline constexpr auto OddsUmatanNinki = FieldOf<O4Kind>("OddsUmatanNinki");
inline constexpr auto TotalHyoUmatan = FieldOf<O4Kind>("TotalHyoUmatan");
}  // namespace O4
using O4View = RecordView<O4Kind>;

// O5
struct O5Kind {
  static constexpr std::string_view kKind = "O5";
  static constexpr int kLength = 12293;
  // Kumi widens to 6 bytes while the odds stay at 6 and Ninki at 3, so the distance is 15. The
  // last of 816 slots starts at 41 + 815 * 15 = 12266 and ends at 12280, directly before the
  // total.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N},
      {"SyussoTosu", 38, 2, N}, {"SanrenpukuFlag", 40, 1, N},
      {"OddsSanrenpukuKumi", 41, 6, N, 816, 15}, {"OddsSanrenpukuOdds", 47, 6, N, 816, 15},
      {"OddsSanrenpukuNinki", 53, 3, N, 816, 15}, {"TotalHyoSanrenpuku", 12281, 11, N},
  };
};
namespace O5 {
inline constexpr auto RecordSpec = FieldOf<O5Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<O5Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<O5Kind>("MakeDate");
inline constexpr auto Year = FieldOf<O5Kind>("Year");
inline constexpr auto MonthDay = FieldOf<O5Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<O5Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<O5Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<O5Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<O5Kind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<O5Kind>("HappyoTime");
inline constexpr auto TorokuTosu = FieldOf<O5Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<O5Kind>("SyussoTosu");
inline constexpr auto SanrenpukuFlag = FieldOf<O5Kind>("SanrenpukuFlag");
inline constexpr auto OddsSanrenpukuKumi = FieldOf<O5Kind>("OddsSanrenpukuKumi");
inline constexpr auto OddsSanrenpukuOdds = FieldOf<O5Kind>("OddsSanrenpukuOdds");
inline constexpr auto OddsSanrenpukuNinki = FieldOf<O5Kind>("OddsSanrenpukuNinki");
inline constexpr auto TotalHyoSanrenpuku = FieldOf<O5Kind>("TotalHyoSanrenpuku");
}  // namespace O5
using O5View = RecordView<O5Kind>;

// O6
struct O6Kind {
  static constexpr std::string_view kKind = "O6";
  static constexpr int kLength = 83285;
  // The widest odds layout: 6 + 7 + 4 = 17 bytes per slot, with 4896 slots. The last slot starts
  // at 41 + 4895 * 17 = 83256 and the total at 83273, so offsets here also exceed 16 bits. O3 has
  // a distance of 17 too, but it divides the slot differently.
  static constexpr FieldInfo kFields[] = {
      {"RecordSpec", 1, 2, H}, {"DataKubun", 3, 1, H}, {"MakeDate", 4, 8, N}, {"Year", 12, 4, N},
      {"MonthDay", 16, 4, N}, {"JyoCD", 20, 2, N}, {"Kaiji", 22, 2, N}, {"Nichiji", 24, 2, N},
      {"RaceNum", 26, 2, N}, {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N},
      {"SyussoTosu", 38, 2, N}, {"SanrentanFlag", 40, 1, N},
      {"OddsSanrentanKumi", 41, 6, N, 4896, 17}, {"OddsSanrentanOdds", 47, 7, N, 4896, 17},
      {"OddsSanrentanNinki", 54, 4, N, 4896, 17}, {"TotalHyoSanrentan", 83273, 11, N},
  };
};
namespace O6 {
inline constexpr auto RecordSpec = FieldOf<O6Kind>("RecordSpec");
inline constexpr auto DataKubun = FieldOf<O6Kind>("DataKubun");
inline constexpr auto MakeDate = FieldOf<O6Kind>("MakeDate");
inline constexpr auto Year = FieldOf<O6Kind>("Year");
inline constexpr auto MonthDay = FieldOf<O6Kind>("MonthDay");
inline constexpr auto JyoCD = FieldOf<O6Kind>("JyoCD");
inline constexpr auto Kaiji = FieldOf<O6Kind>("Kaiji");
inline constexpr auto Nichiji = FieldOf<O6Kind>("Nichiji");
inline constexpr auto RaceNum = FieldOf<O6Kind>("RaceNum");
inline constexpr auto HappyoTime = FieldOf<O6Kind>("HappyoTime");
inline constexpr auto TorokuTosu = FieldOf<O6Kind>("TorokuTosu");
inline constexpr auto SyussoTosu = FieldOf<O6Kind>("SyussoTosu");
inline constexpr auto SanrentanFlag = FieldOf<O6Kind>("SanrentanFlag");
inline constexpr auto OddsSanrentanKumi = FieldOf<O6Kind>("OddsSanrentanKumi");
inline constexpr auto OddsSanrentanOdds = FieldOf<O6Kind>("OddsSanrentanOdds");
inline constexpr auto OddsSanrentanNinki = FieldOf<O6Kind>("OddsSanrentanNinki");
inline constexpr auto TotalHyoSanrentan = FieldOf<O6Kind>("TotalHyoSanrentan");
}  // namespace O6
using O6View = RecordView<O6Kind>;

}  // namespace zelq::jv
// clang-format on
