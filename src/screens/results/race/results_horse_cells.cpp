/*
 * Fills the results grid's cells for items about the horse and its people, and gives the titles of
 * their columns. ResultHorseItemCell switches on the item and writes text, colours and drawing
 * mode into the CellPaint; it returns true for an item it knows, even when the cell stays blank.
 * The names, sale texts and birthdays it prints come from the runner's Master data, which
 * results_horse_data.cpp loads on demand, so that loading has to come before the painting. Several
 * steps calculate with or compare raw item numbers, so the numbering of the items must not shift.
 */
#include "screens/results/race/results_horse_cells.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/day_numbers.h"
#include "foundation/hosei_time.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/small_texts.h"
#include "foundation/weight_for_age.h"
#include "foundation/number_parse.h"
#include "foundation/odds_timing.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/time_colors.h"
#include "foundation/year_window.h"
#include "screens/results/race/results_demotion.h"
#include "intake/odds/odds_cache.h"
#include "screens/results/race/results_ext_index.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_items.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

// A check type's name ("Type " before an unnamed one); nothing outside the types.
void RhcType(CellPaint& p, int type, std::string (*name)(int, std::string_view)) {
  if (type >= 0 && type <= 98) p.text = name(type, "Type ");
}

// Items 209 and 210: a jockey's (trainer's) check flag.
void RhcCheckFlag(CellPaint& p, int flag, int code, bool trainer) {
  // Flag 3 prints as Type03, 0 as a silver "not set" text, and a negative flag or one above 12 as
  // abnormal. The back colour is looked up by code in all three cases.
  if (flag >= 1 && flag <= 12) {
    p.text = StrFormat((trainer ? SJ(u8"[調Type%2.2d]") : SJ(u8"[騎Type%2.2d]")).c_str(), flag);
  } else if (flag == 0) {
    p.text = SJ(u8" (未設定)");
    p.style.text = vga::kSilver;
  } else {
    p.text = trainer ? SJ(u8"  (異常)") : SJ(u8"   (異常)");
  }
  p.style.back = GetCKColor(code, trainer ? 1 : 0, static_cast<int>(p.style.back));
}

// Items 190 and 191: the age on the race day, marked around the birthday.
void RhcAge(CellPaint& p, const S_SD& sd, const KCRecord& k) {
  const std::string race8 = StrFormat("%4.4d", FullYear(sd.Year2)) + sd.MonthText + sd.DayText;
  const std::string birth(k.KCBirthDate.view());
  const int age = AgeInYears(birth, race8);
  p.style.draw = CellDraw::kCentre;
  // Returns before the birthday colours too, so a cell without an age is never marked.
  if (age < 1) return;
  p.text = StrFormat(SJ(u8"%2d歳").c_str(), age);
  // Month and day both taken in the current year.
  const int days = DaysBetween(birth, race8);
  // A difference of 0 days is yellow and 1 to 8 days aqua; a negative one or 9 and more keeps the
  // colour the cell had.
  if (days == 0) p.style.back = vga::kYellow;
  else if (days >= 1 && days <= 8) p.style.back = vga::kAqua;
}

// Items 159-162 (win) and 177-180 (place): the odds of pick condition 1..4.
void RhcTimedOdds(CellPaint& p, const S_SD& sd, const SU_SD& r, int item) {
  // Odds are held in tenths, so a value of 34 prints as 3.4; the place items show the low and high
  // odds as a range.
  const TimedOddsItem o = ResultTimedOdds(sd, r, item);
  const CachedOdds& first = o.first;
  const std::string odds = o.win ? StrFormat("%5.1f", first.value / 10.0)
                                 : StrFormat("%5.1f-%5.1f", first.value / 10.0, o.high.value / 10.0);
  p.text = odds;
  // Popularity 0 means there is no rank to show, and the text for the runner's IjoCode takes its
  // place.
  if (first.ninki != 0) {
    p.text += StrFormat(" (%2d)", first.ninki);
  } else {
    p.text += ' ';
    p.text += FinishPosText(0, r.IjoCode);
  }
  // Clamped before the cast, since a popularity of 256 would otherwise wrap round to 0 in eight
  // bits.
  p.style.back = Top3Color(static_cast<uint8_t>(std::clamp(first.ninki, 0, 255)), p.style.back, 0);
}

}  // namespace

// Turns the item number into pick condition 1 to 4: win item 160 gives 160 - 158 = 2, place item
// 178 gives 178 - 176 = 2. Nothing checks the range, so callers must pass only these eight items.
// The lookup's `which` is 0 for win, 1 for the low and 2 for the high place odds.
TimedOddsItem ResultTimedOdds(const S_SD& sd, const SU_SD& r, int item) {
  TimedOddsItem o;
  o.win = item <= 162;
  const int n = o.win ? item - 158 : item - 176;
  const auto get = [&](int which) {
    return GetTanFukuOddsAtCondition(sd.RaceKey(), sd.MonthText + sd.DayText, n, r.Umaban, which, sd.EntryCount,
                                     sd.StartTime);
  };
  o.first = get(o.win ? 0 : 1);
  if (!o.win) o.high = get(2);
  return o;
}

bool ResultHorseItemCell(const S_SD& sd, const ResultGridState& st, const SU_SD& r, int item, CellPaint& p) {
  CellStyle& s = p.style;
  std::string& t = p.text;
  const SuMasterData& m = r.Master;
  const int time = r.RaceTime;
  switch (item) {
    case kResultCheckHorseMark: {
      // The check type's badge over the empty cell.
      const int type = CheckHorses().CheckHorseType(r.Horse.UXCode.view());
      // A negative type means no badge, but the item is still handled here, hence true.
      if (type < 0) return true;
      AddCheckTypeBadge(p, type);
      return true;
    }
    case kResultSilksImage:
      s.back = CheckOwnerColorOr(r.OwnerName, static_cast<int>(s.back));
      // The cell holds a picture, so text drawing is turned off; silksOwner carries the owner code
      // to it and stays unset for codes below 1.
      s.draw = CellDraw::kNone;
      if (r.OwnerCode >= 1) p.silksOwner = r.OwnerCode;
      return true;
    case kResultOwner:
      t = r.OwnerName;
      s.back = CheckOwnerColorOr(t, static_cast<int>(s.back));
      return true;
    case kResultOwnerCheckType:
      RhcType(p, CheckOwnerType(r.OwnerName), CheckTypeName2);
      s.back = CheckOwnerColorOr(r.OwnerName, static_cast<int>(s.back));
      return true;
    case kResultBreeder:
      t = m.BrdrName;
      s.back = CheckBreederColorOr(t, static_cast<int>(s.back));
      return true;
    case kResultBreederCheckType:
      RhcType(p, CheckBreederType(m.BrdrName), CheckTypeName3);
      s.back = CheckBreederColorOr(m.BrdrName, static_cast<int>(s.back));
      return true;
    case kResultSire: case kResultDamSire: case kResultDamDamSire: case kResultSireDamSire:
      t = PedigreeItemName(r, item);
      s.back = CheckKettoColorOr(t, static_cast<int>(s.back));
      return true;
    case kResultDam: case kResultDamDam:
      t = PedigreeItemName(r, item);
      s.text = vga::kMaroon;
      s.back = CheckKettoColorIfOnOr(t, static_cast<int>(s.back));
      return true;
    case kResultSireType: case kResultDamSireType: case kResultDamDamSireType:
    case kResultSireDamSireType: {
      const std::string& name = PedigreeItemName(r, item);
      RhcType(p, CheckKettoType(name), CheckTypeName);
      s.back = CheckKettoColorOr(name, static_cast<int>(s.back));
      return true;
    }
    case kResultJockeyCheckType:
      RhcCheckFlag(p, Vlm().GetKisiCheckFlag(r.Kisi.KCCode), r.Kisi.KCCode, false);
      return true;
    case kResultTrainerCheckType:
      RhcCheckFlag(p, Vlm().GetChokCheckFlag(r.Chok.KCCode), r.Chok.KCCode, true);
      return true;
    case kResultJockeyAge:
      RhcAge(p, sd, r.Kisi);
      return true;
    case kResultTrainerAge:
      RhcAge(p, sd, r.Chok);
      return true;
    case kResultTimeS:
      if (time == 0) return true;
      t = FormatTime10(time, Shared().MainWindow.WindowFlag.Number(97, 2));
      // A time equal to the standard also turns red: with a standard of 945, 945 is red and 946 is
      // not. Standard 0 means none is known.
      if (st.standardTime != 0 && time <= st.standardTime) s.text = vga::kRed;
      return true;
    case kResultHoseiTime: case kResultHosei9: {
      if (time == 0 || st.standardTime == 0) return true;
      const int v = ResultCorrectedTime(sd, r, st.standardTime, item == 81);
      // Only 1 to 999 fits the three-digit text; anything else leaves the cell blank.
      if (v < 1 || v > 999) return true;
      t = Int3TextSp(v);
      // Item 81 shares this case but stays uncoloured.
      if (item == 10) s.back = HoseiTimeColor(v, s.back);
      return true;
    }
    case kResultDemoted:
      if (RunnerDemotionMark(sd, r.Umaban) != 0) t = SJ(u8"降級");
      return true;
    case kResultLatestEarnedPrize: {
      const int v = r.Horse.UXShutoku;
      t = StrFormat("%6d", v);
      // The higher limit is tested first and both are exclusive: 4000 is red, 3200 blue, and 901
      // keeps the normal colour.
      if (v == 0) s.text = vga::kGray;
      else if (v > 3200) s.text = vga::kRed;
      else if (v > 901) s.text = vga::kBlue;
      return true;
    }
    case kResultLatestMainPrize:
      t = StrFormat("%6d", r.Horse.UXHonsho);
      return true;
    case kResultLatestRecord: {
      const auto& d = r.Horse.UXDosu;
      t = StrFormat("%2d-%2d-%2d-%2d", d[0], d[1], d[2], d[3]);
      // Only the first of the four counts sets the colour: 0 is gray, 5 or more red.
      if (d[0] == 0) s.text = vga::kGray;
      else if (d[0] > 4) s.text = vga::kRed;
      return true;
    }
    case kResultAgeKinryo: case kResultAgeKinryoDiff: {
      if (r.Kinryo == 0) return true;
      const int kg = CalcBareiKinryo(UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2), r.SexCode, sd.TrackFlags,
                                     m.Birthday, m.Santi, sd.Date6(), sd.Distance, sd.ClassCode, sd.RaceKind);
      if (kg <= 0) return true;
      if (item == 192) {
        t = StrFormat("%3d", kg);
        return true;
      }
      // Kinryo is in tenths of a kilogram while kg is whole, hence the factor 10. A runner
      // carrying 570 against 55 gives 570 - 550 = 20, shown as "+2.0" on yellow.
      const int diff = r.Kinryo - 10 * kg;
      // A negative number brings its own minus sign, so only plus and zero need a prefix.
      const char* sign = diff > 0 ? "+" : diff == 0 ? " " : "";
      t = StrFormat("%5s", StrFormat("%s%3.1f", sign, diff / 10.0).c_str());
      if (diff > 0) s.back = vga::kYellow;
      else if (diff < 0) s.back = vga::kAqua;
      return true;
    }
    case kResultMarketPrice: case kResultMarket: {
      // Tested on the stored text, before the marker is cut from the displayed copy, and ahead of
      // the split so that both items get the colour.
      const bool other = m.SaleText.find(SJ(u8"他")) != std::string::npos;
      if (other) s.back = vga::kAqua;
      if (item == 103) {
        t = m.SaleMarket;
        return true;
      }
      t = m.SaleText;
      for (const std::string& cut : {SJ(u8"(他)"), SJ(u8"円")}) {
        if (const size_t at = t.find(cut); at != std::string::npos) t.erase(at, cut.size());
      }
      // The price is taken from the uncut text, in units of 10,000 yen: 12,000,000 yen gives 1200
      // and is blue, 100,000,000 yen gives 10000 and is red.
      const int man = ParseYenText(m.SaleText) / 10000;
      if (man > 9999) s.text = vga::kRed;
      else if (man > 999) s.text = vga::kBlue;
      return true;
    }
    case kResultNameMeaning:
      // "--" is what LoadItemData stores when a horse has no meaning on file, so it is not
      // printed.
      if (r.NameMeaning != "--") t = r.NameMeaning;
      return true;
    case kResultIndexAndRank1: case kResultIndexAndRank2: case kResultIndexAndRank3:
    case kResultIndexAndRank4: case kResultIndex1: case kResultIndex2: case kResultIndex3:
    case kResultIndex4: {
      int rank = 0;
      ResultExtIndexInfo info;
      const int32_t value = GetRunnerExtIndex(sd, r.Umaban, ResultsIndexOfItem(item), &rank, &info);
      s.draw = CellDraw::kRight;
      // Has to come before the next test, which would also catch this value and leave the cell
      // blank instead of showing the message.
      if (value == -999998) {
        t = SJ(u8"(指数欠落)");
        s.text = vga::kRed;
        return true;
      }
      if (rank == 0 || value < -999995) return true;
      t = FormatExtIndexValue(value, info.valueType, 6);
      // Items below 183 print the rank after the value; the others show it only through the
      // colours.
      if (item < 183) t += StrFormat(" (%2d)", rank);
      ResultRankColours(s, rank);
      return true;
    }
    case kResultJikeiWin1: case kResultJikeiWin2: case kResultJikeiWin3: case kResultJikeiWin4:
    case kResultJikeiPlace1: case kResultJikeiPlace2: case kResultJikeiPlace3:
    case kResultJikeiPlace4:
      RhcTimedOdds(p, sd, r, item);
      return true;
    default:
      return false;
  }
}

// Without the raw formula, a faster run gives a higher figure: standard 950, time 943 and added
// time 2 give 100 + 950 - 943 = 107, or 105 when the setting subtracts the added time. The result
// is not limited here; the cell code checks its range.
int ResultCorrectedTime(const S_SD& sd, const SU_SD& r, int standard, bool raw) {
  const int mode = HoseiModeSetting();
  if (raw || mode == 2 || mode == 3) {
    return CalcHoseiTimeRaw(standard, r.RaceTime, r.FukaTime, sd.ClassCode, sd.TrackFlags, sd.Distance, sd.RaceKind);
  }
  return 100 + standard - r.RaceTime - (HoseiSubtractsFukaTime() ? r.FukaTime : 0);
}

std::string ResultHeaderTitle(const S_SD& sd, int item) {
  int condition = 0;
  if (item >= 159 && item <= 162) condition = item - 158;
  if (item >= 177 && item <= 180) condition = item - 176;
  if (condition > 0) {
    // JikeiCond is indexed by the condition number itself, 1 to 4, without subtracting one.
    const std::string timing = OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(condition)], 2);
    // A blank timing falls through, and the title is then settled by the steps below.
    if (!TrimView(timing).empty()) return StrFormat("[%d] ", condition) + timing;
  }
  if (ExtIndexSlotOfItem(item) >= 0) {
    // The title of the index in the item's slot.
    int found = 0;
    ResultExtIndexInfo info;
    // Called for the title in `info` alone: the horse number is 0, and the returned value and rank
    // are ignored.
    GetRunnerExtIndex(sd, 0, ResultsIndexOfItem(item), &found, &info);
    if (!TrimView(info.title).empty()) return info.title;
  }
  return ResultItemTitle(item);
}

}  // namespace zelq
