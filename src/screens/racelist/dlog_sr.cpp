// The reset of the search conditions and the G1 presets.
#include "screens/racelist/dlog_sr.h"

#include <initializer_list>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Copies the race conditions of `d` into `r` (every field marked R).
void CopyRaceConditions(const TSrDlog& d, TSrDlog& r) {
  // Works field by field so that the horse conditions in r survive. A race condition added to
  // TSrDlog must be added here too, or a reset of the race part leaves its old value standing.
  // UseIndex is left to the caller.
  r.Class1 = d.Class1; r.Class2 = d.Class2; r.Place = d.Place; r.Month = d.Month; r.Track = d.Track;
  r.InOut = d.InOut; r.Baba = d.Baba; r.Tenko = d.Tenko; r.Shubetsu = d.Shubetsu; r.Gentei = d.Gentei;
  r.Juryo = d.Juryo; r.Nichi = d.Nichi; r.RaceNo = d.RaceNo;
  // Arrays cannot be assigned whole, so the two halves of each race mark set are copied one by
  // one.
  for (int h = 0; h < 2; ++h) {
    r.RMark1[h] = d.RMark1[h];
    r.RMark2[h] = d.RMark2[h];
  }
  r.AllRMark1 = d.AllRMark1; r.AllRMark2 = d.AllRMark2; r.RMark2Kind = d.RMark2Kind;
  r.Course = d.Course; r.TokuNo = d.TokuNo; r.JvTC = d.JvTC; r.CourseG = d.CourseG; r.Oonige = d.Oonige;
  r.Win5Race = d.Win5Race;
  // Neutral values are often not zero: these ranges go back to 1..28. Low and high must be copied
  // together, since one stale end would still restrict the search.
  r.CNinki1Low = d.CNinki1Low; r.CNinki1High = d.CNinki1High; r.CNinki2Low = d.CNinki2Low;
  r.CNinki2High = d.CNinki2High; r.CNinki3Low = d.CNinki3Low; r.CNinki3High = d.CNinki3High;
  r.NNinki = d.NNinki; r.NNinkiChakuLow = d.NNinkiChakuLow; r.NNinkiChakuHigh = d.NNinkiChakuHigh;
  r.ONinki = d.ONinki; r.ONinOddsLow = d.ONinOddsLow; r.ONinOddsHigh = d.ONinOddsHigh;
  r.MNinki = d.MNinki; r.MNinOdds = d.MNinOdds; r.RateNinki1 = d.RateNinki1; r.RateNinki2 = d.RateNinki2;
  r.OddsRateLow = d.OddsRateLow; r.OddsRateHigh = d.OddsRateHigh;
  r.KyoriLow = d.KyoriLow; r.KyoriHigh = d.KyoriHigh;
  r.TousuKind = d.TousuKind; r.TousuLow = d.TousuLow; r.TousuHigh = d.TousuHigh;
  r.ShoukinLow = d.ShoukinLow; r.ShoukinHigh = d.ShoukinHigh; r.TimeLow = d.TimeLow; r.TimeHigh = d.TimeHigh;
  r.TanLow = d.TanLow; r.TanHigh = d.TanHigh; r.Baken2 = d.Baken2; r.RenLow = d.RenLow; r.RenHigh = d.RenHigh;
  r.Baken = d.Baken; r.HaiNinLow = d.HaiNinLow; r.HaiNinHigh = d.HaiNinHigh;
  r.LapF = d.LapF; r.TenLow = d.TenLow; r.TenHigh = d.TenHigh; r.LapF2 = d.LapF2; r.Ten2Low = d.Ten2Low;
  r.Ten2High = d.Ten2High; r.Lap = d.Lap; r.AgariLow = d.AgariLow; r.AgariHigh = d.AgariHigh;
  r.Sa12Low = d.Sa12Low; r.Sa12High = d.Sa12High;
  // The chosen index and its ranges return to their defaults here, while the switch UseIndex is
  // cleared in ResetSrDlog.
  r.ExtIndex = d.ExtIndex; r.IndexRank1 = d.IndexRank1; r.IndexRank2 = d.IndexRank2;
  r.IndexVR1Low = d.IndexVR1Low; r.IndexVR2Low = d.IndexVR2Low; r.IndexVR1High = d.IndexVR1High;
  r.IndexVR2High = d.IndexVR2High; r.IndexRankN1 = d.IndexRankN1; r.IndexRankN2 = d.IndexRankN2;
  r.IndexNR1Low = d.IndexNR1Low; r.IndexNR2Low = d.IndexNR2Low; r.IndexNR1High = d.IndexNR1High;
  r.IndexNR2High = d.IndexNR2High; r.IndexRankO1 = d.IndexRankO1; r.IndexOR1Low = d.IndexOR1Low;
  r.IndexOR1High = d.IndexOR1High; r.IndexRankNN1 = d.IndexRankNN1; r.IndexNN1Low = d.IndexNN1Low;
  r.IndexNN1High = d.IndexNN1High;
  r.Kaime = d.Kaime; r.RaceComm = d.RaceComm; r.RCommWord = d.RCommWord; r.RCommCase = d.RCommCase;
  // With the name, each field that SetG1Preset writes is covered by this routine, so a race reset
  // also undoes a preset.
  r.RCommRegex = d.RCommRegex; r.RaceName = d.RaceName; r.NKai = d.NKai;
}

// Copies the horse conditions (every field marked H) but CareerKind.
void CopyHorseConditions(const TSrDlog& d, TSrDlog& r) {
  // The kinds of the second and third mark start at 1 and 2, not at 0, so they must come from d
  // rather than be cleared.
  r.UMark2Kind = d.UMark2Kind; r.UMark3Kind = d.UMark3Kind;
  r.UMark1 = d.UMark1; r.UMark2 = d.UMark2; r.UMark3 = d.UMark3;
  r.AllUMark1 = d.AllUMark1; r.AllUMark2 = d.AllUMark2; r.AllUMark3 = d.AllUMark3;
  r.Kishu = d.Kishu; r.Chokyo = d.Chokyo; r.KisiChokPair = d.KisiChokPair; r.KettoF = d.KettoF;
  r.KisiHenko = d.KisiHenko; r.KisiShozoku = d.KisiShozoku; r.ChokShozoku = d.ChokShozoku;
  // ChakuHigh is not the struct's plain default: ResetSrDlog has already set it in d for the list
  // mode.
  r.IjoCode = d.IjoCode; r.ChakuLow = d.ChakuLow; r.ChakuHigh = d.ChakuHigh; r.ChakuType = d.ChakuType;
  r.ChakuType2 = d.ChakuType2; r.NoScratch = d.NoScratch; r.NinkiLow = d.NinkiLow; r.NinkiHigh = d.NinkiHigh;
  r.TanOddsLow = d.TanOddsLow; r.TanOddsHigh = d.TanOddsHigh; r.FukuOddsKind = d.FukuOddsKind;
  r.FukuOddsLow = d.FukuOddsLow; r.FukuOddsHigh = d.FukuOddsHigh; r.NotP10 = d.NotP10;
  r.Time3FLow = d.Time3FLow; r.Time3FHigh = d.Time3FHigh; r.Rank3FLow = d.Rank3FLow; r.Rank3FHigh = d.Rank3FHigh;
  r.ChakusaKind = d.ChakusaKind; r.ChakusaLow = d.ChakusaLow; r.ChakusaHigh = d.ChakusaHigh;
  r.Kaku3Low = d.Kaku3Low; r.Kaku3High = d.Kaku3High; r.Kaku4Low = d.Kaku4Low; r.Kaku4High = d.Kaku4High;
  r.AgeLow = d.AgeLow; r.AgeHigh = d.AgeHigh; r.UTimeLow = d.UTimeLow; r.UTimeHigh = d.UTimeHigh;
  r.WakuLow = d.WakuLow; r.WakuHigh = d.WakuHigh; r.UmabanLow = d.UmabanLow; r.UmabanHigh = d.UmabanHigh;
  // GeneHigh likewise carries the current year that ResetSrDlog put into d, not the 9999 of the
  // struct.
  r.GeneLow = d.GeneLow; r.GeneHigh = d.GeneHigh; r.RotaLow = d.RotaLow; r.RotaHigh = d.RotaHigh;
  // The career range is reset but CareerKind is not; a full reset is what returns it to 0.
  r.YasumiLow = d.YasumiLow; r.YasumiHigh = d.YasumiHigh; r.CareerLow = d.CareerLow; r.CareerHigh = d.CareerHigh;
  r.TaijuLow = d.TaijuLow; r.TaijuHigh = d.TaijuHigh; r.ZougenLow = d.ZougenLow; r.ZougenHigh = d.ZougenHigh;
  r.KinryoLow = d.KinryoLow; r.KinryoHigh = d.KinryoHigh; r.Minarai = d.Minarai; r.Sex = d.Sex;
  r.Nigeuma = d.Nigeuma; r.Blinker = d.Blinker; r.CheckUma = d.CheckUma;
  r.IndexVLow = d.IndexVLow; r.IndexVHigh = d.IndexVHigh; r.IndexRLow = d.IndexRLow; r.IndexRHigh = d.IndexRHigh;
}

// An initializer_list refers to its elements without owning them. The rows work because the table
// at namespace scope keeps those elements alive; a row filled later from a temporary list would
// dangle.
struct G1Row {
  std::initializer_list<int> classes, places, months, limits, ages;
  // A single element number, not a bit set; SetG1Preset turns it into a set of one.
  int track;
  int distLow, distHigh;  // hundreds of metres
  // UTF-8, or null for a preset that needs no race name.
  const char8_t* name;
};

// 芝 0, ダート 1, 障害 2; Ｇ１ 10, Ｇ２ 9.
const G1Row kG1Rows[26] = {
    {{10}, {8, 9}, {4, 5}, {}, {4}, 0, 32, 32, nullptr},
    {{10}, {5, 6}, {10, 11}, {}, {3, 4}, 0, 20, 20, nullptr},
    {{10}, {6}, {12}, {}, {3, 4}, 0, 25, 25, nullptr},
    {{10}, {8, 9}, {6, 7}, {}, {3, 4}, 0, 22, 22, nullptr},
    {{10}, {5, 6}, {11, 12}, {}, {3, 4}, 0, 22, 24, nullptr},
    {{10}, {5}, {5, 6}, {2}, {3, 4}, 0, 16, 16, nullptr},
    {{10}, {8}, {10, 11}, {}, {3, 4}, 0, 16, 16, nullptr},
    {{10}, {4, 6}, {9, 10, 12}, {}, {3, 4}, 0, 12, 12, nullptr},
    {{10}, {7, 9}, {3, 4, 5}, {}, {3, 4}, 0, 12, 12, nullptr},
    {{10}, {8}, {10, 11}, {1}, {3, 4}, 0, 22, 24, nullptr},
    {{10}, {5}, {4, 5, 6}, {1}, {3, 4}, 0, 16, 16, nullptr},
    {{10}, {5, 6, 7, 8, 9}, {11, 12}, {}, {3, 4}, 1, 18, 21, nullptr},
    {{10}, {5, 6}, {1, 2, 3}, {}, {3, 4}, 1, 16, 18, nullptr},
    {{10}, {5, 6}, {4, 5}, {}, {2}, 0, 20, 20, nullptr},
    {{10}, {5}, {5, 6}, {3}, {2}, 0, 24, 24, nullptr},
    {{10}, {8}, {10, 11}, {}, {2}, 0, 30, 30, nullptr},
    {{10}, {5}, {5, 6}, {}, {2}, 0, 16, 16, nullptr},
    {{10}, {8, 9}, {4}, {1}, {2}, 0, 16, 16, nullptr},
    {{10}, {5}, {5, 6}, {1}, {2}, 0, 24, 24, nullptr},
    {{10}, {8}, {9, 10}, {1}, {2}, 0, 20, 20, nullptr},
    {{10}, {6, 9}, {11, 12}, {3, 11, 2}, {1}, 0, 16, 16, u8"朝日杯"},
    {{10}, {9}, {11, 12}, {1}, {1}, 0, 16, 16, nullptr},
    {{10}, {6}, {12, 1}, {}, {3, 4}, 2, 40, 50, nullptr},
    {{10}, {6}, {3, 4, 5}, {}, {4}, 2, 40, 50, nullptr},
    {{10, 9}, {8, 9}, {3, 4}, {}, {4}, 0, 20, 20, nullptr},
    {{10, 9}, {6}, {12}, {3}, {1}, 0, 20, 20, nullptr},
};

// Builds the bit set of a list: {8, 9} gives 256 + 512 = 768, and an empty list gives 0, which
// means no condition. Elements must be below T's width, 8 for uint8_t and 16 for uint16_t, since
// higher bits are lost in the cast back to T.
template <class T>
T SetOf(std::initializer_list<int> items) {
  T set = 0;
  for (const int i : items) AddToSet(set, i);
  return set;
}

}  // namespace

// Builds a fresh default record, adjusts it, then takes over all of it or one part. Parts are
// compared as whole values, not as bits, so 3 does not mean both parts and changes nothing.
void ResetSrDlog(int ownerListMode, TSrDlog& r, int part, int curYear) {
  if (part == 0) part = kResetAll;
  TSrDlog d;
  // These two adjustments must precede the copies below, which read d. Mode 4 gives a finishing
  // range of 1..1, other modes 1..28.
  d.ChakuHigh = ownerListMode == 4 ? 1 : 28;
  d.GeneHigh = static_cast<uint16_t>(curYear);
  if (part == kResetAll) {
    // Whole assignment also resets CareerKind and UseIndex, which neither copy routine touches.
    r = d;
    return;
  }
  if (part == kResetRace) {
    CopyRaceConditions(d, r);
    // One switch serves the index conditions of both parts, so resetting either part turns it off.
    r.UseIndex = false;
  }
  if (part == kResetHorse) {
    CopyHorseConditions(d, r);
    r.UseIndex = false;
  }
}

// Overwrites the fields a preset defines and leaves the others alone: a race number or a horse
// condition set earlier keeps restricting the search.
void SetG1Preset(int tag, TSrDlog& r) {
  // The bounds match the 26 rows of the table, which the tag indexes directly.
  if (tag < 0 || tag > 25) return;
  const G1Row& row = kG1Rows[tag];
  r.Class1 = SetOf<uint16_t>(row.classes);
  r.Place = SetOf<uint16_t>(row.places);
  r.Month = SetOf<uint16_t>(row.months);
  // No preset restricts the weight conditions, so a choice left from before is emptied.
  r.Juryo = 0;
  r.Gentei = SetOf<uint16_t>(row.limits);
  // Ages {3, 4} become 8 + 16 = 24.
  r.Shubetsu = SetOf<uint8_t>(row.ages);
  // Track 1 is stored as the set value 2, because bit 1 stands for it; the bare number would
  // select track 0.
  r.Track = SetOf<uint8_t>({row.track});
  // Tag 11 has 18 and 21, hence 1800 to 2100 metres. The table's largest value, 50, gives 5000 and
  // fits in 16 bits.
  r.KyoriLow = static_cast<uint16_t>(row.distLow * 100);
  r.KyoriHigh = static_cast<uint16_t>(row.distHigh * 100);
  // The name is converted from UTF-8 to Shift_JIS. Without a name the field is emptied, so the one
  // set by tag 20 does not linger after another preset.
  r.RaceName = row.name != nullptr ? detail::SjisFromU8(row.name) : std::string();
}

}  // namespace zelq
