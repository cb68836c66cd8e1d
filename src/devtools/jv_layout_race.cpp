// Race, runner, payout, vote-count and odds records.
#include "devtools/jv_layout.h"
#include "devtools/jv_layout_common.h"

namespace zelq::devtools {

using namespace layout;

namespace {

// Bytes 12-615 are laid out as in Tk, but GradeCDBefore at 616 puts SyubetuCD, KigoCD, JyuryoCD
// and JyokenCD one byte later than there. The money fields and their Before versions have
// different counts: Honsyokin 7 against 5, Fukasyokin 5 against 3. The corner group is 1+1+70 = 72
// bytes, and four of them from 982 end at 1269, just before RecordUpKubun.
JvLayout Ra() {
  JvLayout l = Begin("RA", 1272);
  AddRaceId(l, 12);
  AddRaceNames(l);
  l.fields.insert(l.fields.end(), {
      {"GradeCDBefore", 616, 1, H}, {"SyubetuCD", 617, 2, N}, {"KigoCD", 619, 3, H},
      {"JyuryoCD", 622, 1, N}, {"JyokenCD", 623, 3, N, 5, 3}, {"JyokenName", 638, 60, W},
      {"Kyori", 698, 4, N}, {"KyoriBefore", 702, 4, N},
      {"TrackCD", 706, 2, N}, {"TrackCDBefore", 708, 2, N},
      {"CourseKubunCD", 710, 2, H}, {"CourseKubunCDBefore", 712, 2, H},
      {"Honsyokin", 714, 8, N, 7, 8}, {"HonsyokinBefore", 770, 8, N, 5, 8},
      {"Fukasyokin", 810, 8, N, 5, 8}, {"FukasyokinBefore", 850, 8, N, 3, 8},
      {"HassoTime", 874, 4, N}, {"HassoTimeBefore", 878, 4, N},
      {"TorokuTosu", 882, 2, N}, {"SyussoTosu", 884, 2, N}, {"NyusenTosu", 886, 2, N},
      {"TenkoCD", 888, 1, N}, {"SibaBabaCD", 889, 1, N}, {"DirtBabaCD", 890, 1, N},
      {"LapTime", 891, 3, N, 25, 3}, {"SyogaiMileTime", 966, 4, N},
      {"HaronTimeS3", 970, 3, N}, {"HaronTimeS4", 973, 3, N},
      {"HaronTimeL3", 976, 3, N}, {"HaronTimeL4", 979, 3, N},
      {"Corner", 982, 1, N, 4, 72}, {"Syukaisu", 983, 1, N, 4, 72}, {"Jyuni", 984, 70, H, 4, 72},
      {"RecordUpKubun", 1270, 1, N},
  });
  return l;
}

// Three stretches belong to no field: bytes 229-288, 296 and 382-387. The positions after them
// count them in, so a position can't be worked out from the previous field alone. ChakuUmaKettoNum
// and ChakuUmaBamei form a group of 10+36 = 46 bytes, three times from 394 to 531.
JvLayout Se() {
  JvLayout l = Begin("SE", 555);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"Wakuban", 28, 1, N}, {"Umaban", 29, 2, N}, {"KettoNum", 31, 10, N},
      {"Bamei", 41, 36, W}, {"UmaKigoCD", 77, 2, N}, {"SexCD", 79, 1, N},
      {"HinsyuCD", 80, 1, N}, {"KeiroCD", 81, 2, N}, {"Barei", 83, 2, N},
      {"TozaiCD", 85, 1, N}, {"ChokyosiCode", 86, 5, N}, {"ChokyosiRyakusyo", 91, 8, W},
      {"BanusiCode", 99, 6, N}, {"BanusiName", 105, 64, W}, {"Fukusyoku", 169, 60, W},
      {"Futan", 289, 3, N}, {"FutanBefore", 292, 3, N}, {"Blinker", 295, 1, N},
      {"KisyuCode", 297, 5, N}, {"KisyuCodeBefore", 302, 5, N},
      {"KisyuRyakusyo", 307, 8, W}, {"KisyuRyakusyoBefore", 315, 8, W},
      {"MinaraiCD", 323, 1, N}, {"MinaraiCDBefore", 324, 1, N},
      {"BaTaijyu", 325, 3, N}, {"ZogenFugo", 328, 1, H}, {"ZogenSa", 329, 3, N},
      {"IJyoCD", 332, 1, N}, {"NyusenJyuni", 333, 2, N}, {"KakuteiJyuni", 335, 2, N},
      {"DochakuKubun", 337, 1, N}, {"DochakuTosu", 338, 1, N}, {"Time", 339, 4, N},
      {"ChakusaCD", 343, 3, H}, {"ChakusaCDP", 346, 3, H}, {"ChakusaCDPP", 349, 3, H},
      {"Jyuni1c", 352, 2, N}, {"Jyuni2c", 354, 2, N}, {"Jyuni3c", 356, 2, N},
      {"Jyuni4c", 358, 2, N}, {"Odds", 360, 4, N}, {"Ninki", 364, 2, N},
      {"Honsyokin", 366, 8, N}, {"Fukasyokin", 374, 8, N},
      {"HaronTimeL4", 388, 3, N}, {"HaronTimeL3", 391, 3, N},
      {"ChakuUmaKettoNum", 394, 10, N, 3, 46}, {"ChakuUmaBamei", 404, 36, W, 3, 46},
      {"TimeDiff", 532, 4, H}, {"RecordUpKubun", 536, 1, N}, {"DMKubun", 537, 1, N},
      {"DMTime", 538, 5, N}, {"DMGosaP", 543, 4, N}, {"DMGosaM", 547, 4, N},
      {"DMJyuni", 551, 2, N}, {"KyakusituKubun", 553, 1, N},
  });
  return l;
}

// One slot family of a bet type: combination (or horse number), amount,
// popularity, named prefix + bet + "Kumi" / amountName / "Ninki".
void AddSlots(JvLayout& l, const std::string& prefix, const std::string& bet, int pos, int count,
              int kumiLen, const char* amountName, int amountLen, int ninkiLen) {
  // The three parts lie next to each other in each slot, so the step is their total width. For
  // Tansyo in Hr that is 2+9+2 = 13, which puts its second slot at 116.
  const int step = kumiLen + amountLen + ninkiLen;
  l.fields.push_back({prefix + bet + "Kumi", pos, kumiLen, N, count, step});
  l.fields.push_back({prefix + bet + amountName, pos + kumiLen, amountLen, N, count, step});
  l.fields.push_back({prefix + bet + "Ninki", pos + kumiLen + amountLen, ninkiLen, N, count, step});
}

// HR payouts: 9-digit amounts in yen.
void AddPay(JvLayout& l, const std::string& bet, int pos, int count, int kumiLen, int ninkiLen) {
  // Names come out as PayTansyoKumi, PayTansyoPay and PayTansyoNinki; the second "Pay" is the
  // amount's own name.
  AddSlots(l, "Pay", bet, pos, count, kumiLen, "Pay", 9, ninkiLen);
}

// Each start position is written out and must agree with the slots before it. Tansyo, for example,
// takes 3 slots of 13 bytes from 103, so Fukusyo starts at 142.
JvLayout Hr() {
  JvLayout l = Begin("HR", 719);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"TorokuTosu", 28, 2, N}, {"SyussoTosu", 30, 2, N},
      {"FuseirituFlag", 32, 1, N, 9, 1}, {"TokubaraiFlag", 41, 1, N, 9, 1},
      {"HenkanFlag", 50, 1, N, 9, 1}, {"HenkanUma", 59, 1, N, 28, 1},
      {"HenkanWaku", 87, 1, N, 8, 1}, {"HenkanDoWaku", 95, 1, N, 8, 1},
  });
  AddPay(l, "Tansyo", 103, 3, 2, 2);
  AddPay(l, "Fukusyo", 142, 5, 2, 2);
  AddPay(l, "Wakuren", 207, 3, 2, 2);
  AddPay(l, "Umaren", 246, 3, 4, 3);
  AddPay(l, "Wide", 294, 7, 4, 3);
  // Wide ends at 294 + 7*16 - 1 = 405, but this bet starts at 454. The 48 bytes between belong to
  // no field, so the start can't be derived from the previous call.
  AddPay(l, "Umatan", 454, 6, 4, 3);
  AddPay(l, "Sanrenpuku", 550, 3, 6, 3);
  // The popularity is 4 digits wide here, not 3, which makes the slot 6+9+4 = 19 bytes. Six slots
  // end at 717, before CR LF.
  AddPay(l, "Sanrentan", 604, 6, 6, 4);
  return l;
}

// H1 and H6 votes: 11-digit counts in units of 100 yen.
void AddVotes(JvLayout& l, const std::string& bet, int pos, int count, int kumiLen, int ninkiLen) {
  // The amount is named "Hyo" like the prefix, which gives names such as HyoTansyoHyo.
  AddSlots(l, "Hyo", bet, pos, count, kumiLen, "Hyo", 11, ninkiLen);
}

// The bets follow each other without gaps. Wakuren, for example, takes 36 slots of 2+11+2 = 15
// bytes from 924, so Umaren starts at 1464. Changing one count or width moves all later bets and
// both totals.
JvLayout H1() {
  JvLayout l = Begin("H1", 28955);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"TorokuTosu", 28, 2, N}, {"SyussoTosu", 30, 2, N}, {"HatubaiFlag", 32, 1, N, 7, 1},
      {"FukuChakuBaraiKey", 39, 1, N}, {"HenkanUma", 40, 1, N, 28, 1},
      {"HenkanWaku", 68, 1, N, 8, 1}, {"HenkanDoWaku", 76, 1, N, 8, 1},
  });
  AddVotes(l, "Tansyo", 84, 28, 2, 2);
  AddVotes(l, "Fukusyo", 504, 28, 2, 2);
  AddVotes(l, "Wakuren", 924, 36, 2, 2);
  AddVotes(l, "Umaren", 1464, 153, 4, 3);
  AddVotes(l, "Wide", 4218, 153, 4, 3);
  AddVotes(l, "Umatan", 6972, 306, 4, 3);
  AddVotes(l, "Sanrenpuku", 12480, 816, 6, 3);
  // Seven totals of 11 digits, 77 bytes, then seven more for HenkanHyoTotal, which end at 28953
  // before CR LF.
  l.fields.push_back({"HyoTotal", 28800, 11, N, 7, 11});
  l.fields.push_back({"HenkanHyoTotal", 28877, 11, N, 7, 11});
  return l;
}

// HenkanUma has 18 elements here against 28 in H1, and HatubaiFlag is single. The slots are 6+11+4
// = 21 bytes; 4896 of them from 51 end at 102866, so the total follows at 102867.
JvLayout H6() {
  JvLayout l = Begin("H6", 102890);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"TorokuTosu", 28, 2, N}, {"SyussoTosu", 30, 2, N}, {"HatubaiFlag", 32, 1, N},
      {"HenkanUma", 33, 1, N, 18, 1},
  });
  AddVotes(l, "Sanrentan", 51, 4896, 6, 4);
  l.fields.push_back({"HyoTotal", 102867, 11, N});
  l.fields.push_back({"HenkanHyoTotal", 102878, 11, N});
  return l;
}

// Three slot families of different shape share the record, so they are written out in full: Tansyo
// 2+4+2 = 8 bytes, Fukusyo with a low and a high value 2+4+4+2 = 12, Wakuren 2+5+2 = 9. With 28,
// 28 and 36 slots they start at 44, 268 and 604, and the totals begin at 928.
JvLayout O1() {
  JvLayout l = Begin("O1", 962);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N}, {"SyussoTosu", 38, 2, N},
      {"TansyoFlag", 40, 1, N}, {"FukusyoFlag", 41, 1, N}, {"WakurenFlag", 42, 1, N},
      {"FukuChakuBaraiKey", 43, 1, N},
      {"OddsTansyoUmaban", 44, 2, N, 28, 8}, {"OddsTansyoOdds", 46, 4, N, 28, 8},
      {"OddsTansyoNinki", 50, 2, N, 28, 8},
      {"OddsFukusyoUmaban", 268, 2, N, 28, 12}, {"OddsFukusyoOddsLow", 270, 4, N, 28, 12},
      {"OddsFukusyoOddsHigh", 274, 4, N, 28, 12}, {"OddsFukusyoNinki", 278, 2, N, 28, 12},
      {"OddsWakurenKumi", 604, 2, N, 36, 9}, {"OddsWakurenOdds", 606, 5, N, 36, 9},
      {"OddsWakurenNinki", 611, 2, N, 36, 9},
      {"TotalHyoTansyo", 928, 11, N}, {"TotalHyoFukusyo", 939, 11, N},
      {"TotalHyoWakuren", 950, 11, N},
  });
  return l;
}

// The same shape that Combinations makes for O4: a slot of 4+6+3 = 13 bytes from 41. 153 slots end
// at 2029, and the total follows at 2030.
JvLayout O2() {
  JvLayout l = Begin("O2", 2042);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N}, {"SyussoTosu", 38, 2, N},
      {"UmarenFlag", 40, 1, N},
      {"OddsUmarenKumi", 41, 4, N, 153, 13}, {"OddsUmarenOdds", 45, 6, N, 153, 13},
      {"OddsUmarenNinki", 51, 3, N, 153, 13}, {"TotalHyoUmaren", 2030, 11, N},
  });
  return l;
}

// O3-O6: one sale flag and one slot family after the common head.
JvLayout Combinations(const char* kind, int length, const char* flag, const std::string& bet,
                      int count, int kumiLen, int oddsLen, bool lowHigh, int ninkiLen, int total) {
  JvLayout l = Begin(kind, length);
  AddRaceId(l, 12);
  l.fields.insert(l.fields.end(), {
      {"HappyoTime", 28, 8, N}, {"TorokuTosu", 36, 2, N}, {"SyussoTosu", 38, 2, N},
      {flag, 40, 1, N},
  });
  // A low and a high value take two odds fields in each slot. O3 therefore has a step of 4+5*2+3 =
  // 17, O4 one of 4+6+3 = 13.
  const int step = kumiLen + oddsLen * (lowHigh ? 2 : 1) + ninkiLen;
  l.fields.push_back({"Odds" + bet + "Kumi", 41, kumiLen, N, count, step});
  // The names depend on this choice: O3 has OddsWideOddsLow and OddsWideOddsHigh but no
  // OddsWideOdds, so a lookup by the plain name fails there.
  if (lowHigh) {
    l.fields.push_back({"Odds" + bet + "OddsLow", 41 + kumiLen, oddsLen, N, count, step});
    l.fields.push_back({"Odds" + bet + "OddsHigh", 41 + kumiLen + oddsLen, oddsLen, N, count, step});
  } else {
    l.fields.push_back({"Odds" + bet + "Odds", 41 + kumiLen, oddsLen, N, count, step});
  }
  // Counted back from the slot's end, so that it holds with one odds field or two: for O3, 41+17-3
  // = 55.
  l.fields.push_back({"Odds" + bet + "Ninki", 41 + step - ninkiLen, ninkiLen, N, count, step});
  // The total's position is passed in, not computed, and must equal 41 + count*step. For O3 that
  // is 41 + 153*17 = 2642; with 11 digits and CR LF the length comes to 2654.
  l.fields.push_back({"TotalHyo" + bet, total, 11, N});
  return l;
}

JvLayout O3() { return Combinations("O3", 2654, "WideFlag", "Wide", 153, 4, 5, true, 3, 2642); }
JvLayout O4() { return Combinations("O4", 4031, "UmatanFlag", "Umatan", 306, 4, 6, false, 3, 4019); }
JvLayout O5() {
  return Combinations("O5", 12293, "SanrenpukuFlag", "Sanrenpuku", 816, 6, 6, false, 3, 12281);
}
// Both the odds (7) and the popularity (4) are wider than in O5, so the step is 17 and the total
// stands at 41 + 4896*17 = 83273.
JvLayout O6() {
  return Combinations("O6", 83285, "SanrentanFlag", "Sanrentan", 4896, 6, 7, false, 4, 83273);
}

}  // namespace

// Returns new copies on each call, in the order listed. A layout function that is not named here
// is not part of the result.
std::vector<JvLayout> RaceJvLayouts() {
  return {Ra(), Se(), Hr(), H1(), H6(), O1(), O2(), O3(), O4(), O5(), O6()};
}

}  // namespace zelq::devtools
