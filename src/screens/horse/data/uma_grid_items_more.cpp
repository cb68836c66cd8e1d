// The past-run grid items 30 and above (uma_grid_items.cpp has 0 to 29).
#include <algorithm>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/time_colors.h"
#include "foundation/uma_keys.h"
#include "foundation/weight_for_age.h"
#include "foundation/year_window.h"
#include "intake/votes/place_by_votes.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/horse/data/uma_run_prize.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/ck_colors.h"
#include "store/run_hosei_time.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

std::string TrimText(std::string_view s) { return std::string(TrimBlanks(s)); }

// Colours ranks 1 to 3 only and leaves the cell as it is for others, so callers can pass 0 for a
// run without a rank. The range is tested on the int because the cast to uint8_t would turn 257
// into 1.
void RankBack(int rank, UmaCell& c) {
  if (rank >= 1 && rank <= 3) c.style.back = Top3Color(static_cast<uint8_t>(rank), c.style.back, 0);
}

// Unlike RankBack, this also restyles the cell when the position is outside 1 to 3: black on
// silver, and that includes position 0.
void OrderBack(int position, UmaCell& c) {
  if (position >= 1 && position <= 3) {
    RankBack(position, c);
  } else {
    c.style.text = vga::kBlack;
    c.style.back = vga::kSilver;
  }
}

bool JumpRun(const OS_UD& r) { return (r.OSCourseFlags & kCourseJump) != 0; }

// Detects a message standing where times would be. The items that cut fixed columns out of a time
// text ask this first, since slices of a message would be meaningless.
bool HoldsNoData(std::string_view t) { return t.find(SJ(u8"データ")) != std::string_view::npos; }

// Characters `from` (1-based) to `to` of a text, as far as it reaches.
std::string Chars(std::string_view t, size_t from, size_t to) {
  // `from` must be at least 1, because 0 would wrap in `from - 1` and make substr throw. A text
  // shorter than `from` gives an empty result, and one that ends before `to` gives what there is.
  if (t.size() < from) return {};
  return std::string(t.substr(from - 1, to - from + 1));
}

// The pass-time text as item 31 shows it: a blank in front unless it
// begins with "*" (kept when its second character is ".").
std::string PassText(const std::string& t) {
  // "35.1" becomes " 35.1" while "*35.1" stays, so both fill five columns. The first-3F to
  // first-5F items cut by column and depend on this alignment.
  if (t.empty()) return t;
  if (t[0] != '*' || (t.size() > 1 && t[1] == '.')) return " " + t;
  return t;
}

// Identifies the race, not the runner: it starts from RunRaceKey, whereas kUmaRaceIdNew starts
// from RunRunnerKey. The course group, full gate and vote lookups below take this form.
std::string RunRaceId16(const OS_UD& r) { return RaceKeyToRaceId(RunRaceKey(r), r.OSMonth.str() + r.OSDay.str()); }

std::string StyleName(int code) {
  static const char8_t* kNames[] = {u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"};
  // The bounds test must precede the array access; codes outside 0 to 5 give an empty name. The
  // names are held as UTF-8 and converted, like the other cell texts, to Shift-JIS.
  if (code < 0 || code > 5) return {};
  return Utf8ToSjis(reinterpret_cast<const char*>(kNames[code]));
}

}  // namespace

// Fills the text and style of one cell for one run. Where a value is absent the case returns early
// and the cell keeps what the caller put there, so defaults belong in `c` before the call. Colour
// helpers receive the current background so that they can hand it back unchanged. An item without
// a case changes nothing.
void UmaDataScreen::ItemCellMore(int item, int run, OS_UD& r, UmaCell& c) {
  std::string& t = c.text;
  const bool flat = !JumpRun(r);
  const std::string horseKey = Horse().OUIndex.UXCode.str();
  switch (item) {
    case kUmaOpponent: {
      const std::string e = RaceItemText(run, kRaceItemPlaced);
      // The name starts at the eleventh byte. This exit also protects the substr below, which
      // throws when the start lies beyond the end of the text.
      if (e.size() <= 10) return;
      const std::string name = StripSpaces(std::string_view(e).substr(10), 36);
      // When this run has final position 1, the name is shown gray and in brackets; otherwise it
      // is plain maroon.
      if (r.OSKakutei == 1) {
        t = "(" + name + ")";
        c.style.text = vga::kGray;
      } else {
        t = name;
        c.style.text = vga::kMaroon;
      }
      return;
    }
    case kUmaRacePassTimes:
      t = PassText(RaceItemText(run, kRaceItemPassing));
      c.style.text = vga::kBlue;
      return;
    case kUmaRaceAgariTimes:
      // Right-aligned to 20 columns. The last-3F to last-5F items rebuild the same padded text and
      // cut it by column.
      t = StrFormat("%20s", RaceItemText(run, kRaceItemLast).c_str());
      c.style.text = vga::kMaroon;
      return;
    case kUmaRaceLaps: {
      t = RaceItemText(run, kRaceItemLaps);
      // Jump runs keep the plain text in silver and skip the lap layout below.
      if (!flat) {
        c.style.text = vga::kSilver;
        return;
      }
      // A first lap below ten seconds, such as "7.1", gets a blank so that it is as wide as
      // "12.3". This has to come before lapPad, which counts the characters.
      if (t.size() > 1 && t[1] == '.') t = " " + t;
      c.laps = true;
      c.style.draw = CellDraw::kNone;
      // Each lap takes five columns, the last one without its separator. With lapCount_ 8 and a
      // text of 29 characters, the pad is 40 - 29 - 1 = 10; a longer text is held at 0 rather than
      // going negative.
      if (Flag(uma_flag::kLapRight)) c.lapPad = std::max(0, lapCount_ * 5 - static_cast<int>(t.size()) - 1);
      return;
    }
    // A payout of 0 leaves the cell blank here and in the six bet types that follow; only the
    // column width differs between them.
    case kUmaWinPay: if (r.OSPayTan > 0) t = StrFormat("%6d", r.OSPayTan); return;
    case kUmaPlacePay: if (r.OSPayFuku > 0) t = StrFormat("%6d", r.OSPayFuku); return;
    case kUmaWakurenPay: if (r.OSPayWaku > 0) t = StrFormat("%6d", r.OSPayWaku); return;
    case kUmaUmarenPay: if (r.OSPayUmaren > 0) t = StrFormat("%8d", r.OSPayUmaren); return;
    case kUmaUmatanPay: if (r.OSPayUmatan > 0) t = StrFormat("%8d", r.OSPayUmatan); return;
    case kUmaSanrenpukuPay: if (r.OSPaySanfuku > 0) t = StrFormat("%8d", r.OSPaySanfuku); return;
    case kUmaSanrentanPay: if (r.OSPaySantan > 0) t = StrFormat("%9d", r.OSPaySantan); return;
    case kUmaResultComment: case kUmaForecastComment: case kUmaRaceComment: case kUmaKolComment:
    case kUmaKolNextMemo: case kUmaResultCommentS: case kUmaForecastCommentS: case kUmaRaceCommentS:
    case kUmaKolCommentS: case kUmaKolNextMemoS:
      t = GetRunComment(run, item);
      return;
    case kUmaAverageSpeed: {
      // Both zero tests are needed: without a time the division fails, and without a distance the
      // speed would be 0.
      if (r.OSTime == 0 || r.OSKyori == 0) return;
      // Metres over tenths of a second, scaled to metres per second: 1600 m in 960 gives 16.67.
      // The colour is judged on this value and not on the converted one, so it does not change
      // with the display unit.
      const double ms = r.OSKyori * 10.0 / r.OSTime;
      t = StrFormat("%6.2f", SpeedInUnit(ms));
      c.style.back = SpeedColor(c.style.back, ms);
      return;
    }
    case kUmaLast3fSpeed: {
      if (!flat || r.OSTime == 0 || r.OSAgari == 0) return;
      // The last 600 m over tenths of a second: 350 gives 17.14 metres per second.
      const double ms = 6000.0 / r.OSAgari;
      t = StrFormat("%6.2f", SpeedInUnit(ms));
      c.style.back = SpeedColor(c.style.back, ms);
      return;
    }
    case kUmaAverageFurlong:
      // Seconds per 200 m: 960 over 1600 m gives 12.00.
      if (r.OSTime != 0 && r.OSKyori != 0) t = StrFormat("%6.2f", r.OSTime / 10.0 / r.OSKyori * 200.0);
      return;
    case kUmaLast3fFurlong:
      // Without a last-3F time there is no furlong time to show (the outputs agree).
      if (flat && r.OSTime != 0 && r.OSAgari != 0) t = StrFormat("%6.2f", r.OSAgari / 30.0);
      return;
    case kUmaWeightChange:
      // 999 marks a change that is not shown. A change of 0 is a real value and is written.
      if (r.OSZogen != 999) t = StrFormat("%3s", IntToSignedStr(r.OSZogen).c_str()); return;
    case kUmaClassName: t = ClassShortText(r.OSClass, r.OSCourseFlags); return;
    case kUmaRaceIdNew:
      t = RaceKeyToRaceId(RunRunnerKey(r), r.OSMonth.str() + r.OSDay.str()); return;
    case kUmaJockeyCode: if (r.OSKisi.KCCode >= 1) t = StrFormat("%5.5d", r.OSKisi.KCCode); return;
    case kUmaTrackCode: t = StrFormat("%3d", r.OSCourseFlags); return;
    // Sets the two lowest bits, so codes that differ only there show the same number: 16, 17, 18
    // and 19 all show 19.
    case kUmaClassCode: t = StrFormat("%3d", r.OSClass | 3); return;
    case kUmaRaceSymbolCode: t = r.OSKigo.str(); return;
    case kUmaRaceKindCode: t = StrFormat("%2d", r.OSSyubetu); return;
    case kUmaWeightRuleCode: t = StrFormat("%2d", r.OSJoken >> 4); return;
    case kUmaIjyoCode: t = StrFormat("%2d", r.OSIjyo); return;
    case kUmaCourseKubun: t = r.OSCourseKubun.str(); return;
    case kUmaAge: t = StrFormat("%2d", UmaAgeAtYear(horseKey, r.OSYear.view())) + SJ(u8"歳"); return;
    case kUmaDaysOld: {
      const std::string birth = Horse().OUBirthday.str();
      // The birthday must be a full eight digits, since the next step drops the century:
      // "20200405" becomes "200405", the same six-digit form as the run date.
      if (birth.size() != 8) return;
      t = StrFormat("%4d", DateNumYymmdd(RunDate6(r)) - DateNumYymmdd(birth.substr(2))) + SJ(u8"日");
      return;
    }
    case kUmaTrainer:
      t = r.OSChok.KCName.str();
      c.style.text = ShozokuColor(r.OSChok.KCArea);
      c.style.back = GetCKColor(r.OSChok.KCCode, 1, static_cast<int>(c.style.back));
      return;
    case kUmaOwner:
      t = RunOwnerName(run, r);
      // Both names are trimmed so that padding alone does not count as a change. Red marks a run
      // whose owner name differs from the one now on the horse.
      if (TrimText(t) != TrimText(Horse().OUOwnrName)) c.style.text = vga::kRed;
      c.style.back = CheckOwnerColorOr(t, static_cast<int>(c.style.back));
      return;
    case kUmaExtIndexA: case kUmaExtIndexRankA: case kUmaExtIndexB: case kUmaExtIndexRankB:
    case kUmaExtIndexC: case kUmaExtIndexRankC: case kUmaExtIndexD: case kUmaExtIndexRankD: {
      const int slot = ExtIndexSlotOfItem(item);
      int rank = 0;
      const int32_t v = ExtIndexValue(run, slot, &rank);
      // These item numbers are the value columns and the other four the rank columns. They are
      // literals, so they must stay in step with the item enum used in the case labels.
      const bool value = item == 70 || item == 105 || item == 107 || item == 109;
      // Tested before the kExtIndexNone exit so that a missing value gets its own red text,
      // however the two constants compare.
      if (v == kExtIndexMissing) {
        t = value ? SJ(u8"(欠落)") : SJ(u8"欠落");
        c.style.text = vga::kRed;
        return;
      }
      if (v <= kExtIndexNone) return;
      t = value ? TrimText(FormatExtIndexValue(v, ExtSlotKind(slot), 0)) : StrFormat(" %2d ", rank);
      // Value and rank columns are both coloured by the rank, so the two cells of one index match.
      RankBack(rank, c);
      return;
    }
    // The two counters run in opposite directions. With 10 runs, index 0 shows 1 here and 10 in
    // kUmaRunNumber, and index 9 shows 10 and 1.
    case kUmaRunsBack: t = StrFormat("%3d", run + 1); return;
    case kUmaRunNumber: t = StrFormat("%3d", RunCount() - run); return;
    case kUmaSex: t = std::string(SexName(r.OSSexCD)); return;
    case kUmaWaku:
      if (r.OSWakuban == 0) return;
      t = ZenkakuNum2(r.OSWakuban);
      c.style.back = WakuColor(r.OSWakuban);
      c.style.text = WakuFontColor(r.OSWakuban);
      return;
    case kUmaRaceIdOld: t = RunRunnerKey(r); return;
    case kUmaKakutei: t = ChakuText(r.OSKakutei, r.OSIjyo); OrderBack(r.OSKakutei, c); return;
    case kUmaNyusen: t = ChakuText(r.OSNyusen, r.OSIjyo); OrderBack(r.OSNyusen, c); return;
    case kUmaAgeLimit:
      switch (r.OSSyubetu) {
        case kRaceKind2yo:
          t = SJ(u8"２歳");
          return;
        case kRaceKind3yo:
          t = SJ(u8"３歳");
          return;
        case kRaceKind3up:
        case kRaceKindJump3up:
          t = SJ(u8"３上");
          return;
        case kRaceKind4up:
        case kRaceKindJump4up:
          t = SJ(u8"４上");
          return;
        default: t = SJ(u8"不明"); c.style.text = vga::kSilver; return;
      }
    case kUmaRestriction: {
      const std::string_view k = r.OSKigo.view();
      // The empty test guards k[0]. Within A to N, the letters not named in the switch fall to its
      // default text, while anything outside the range leaves the cell blank.
      if (k.empty() || k[0] < 'A' || k[0] > 'N') return;
      switch (k[0]) {
        case 'A': t = SJ(u8"混"); c.style.text = vga::kBlue; return;
        case 'B': t = SJ(u8"父"); return;
        case 'C': case 'F': case 'K': case 'L': t = SJ(u8"市"); return;
        case 'M': t = SJ(u8"九"); return;
        case 'N': t = SJ(u8"国"); c.style.text = vga::kRed; return;
        default: t = SJ(u8"抽"); return;
      }
    }
    case kUmaSexLimit: {
      const std::string_view k = r.OSKigo.view();
      if (k.size() < 2) return;
      // The blank stands in for the first symbol, so the text returned covers the second one
      // alone.
      std::string s = RaceSymbolText(std::string(" ") + k[1]);
      for (const std::string& drop : {std::string("("), std::string(")"), SJ(u8"・")}) {
        // Searches from the start after each erase until nothing is found, so repeated and
        // adjacent marks all go.
        for (size_t at = s.find(drop); at != std::string::npos; at = s.find(drop)) s.erase(at, drop.size());
      }
      t = s;
      return;
    }
    case kUmaDesignation: {
      const std::string_view k = r.OSKigo.view();
      if (k.size() != 3) return;
      switch (k[2]) {
        case '1': t = SJ(u8"(指)"); return;
        case '2': t = SJ(u8"(若)"); return;
        case '3': t = SJ(u8"[指]"); return;
        case '4': t = SJ(u8"(特)"); return;
        default: return;
      }
    }
    case kUmaWeightRule:
      t = std::string(WeightTypeTextHalf(static_cast<uint8_t>(r.OSJoken >> 4))); return;
    case kUmaSilks: t = RaceItemText(run, kRaceItemSilks); return;
    case kUmaAve3fSpeed: {
      // A total time not above the last-3F time would make the divisor below zero or negative.
      if (!flat || r.OSTime == 0 || r.OSAgari == 0 || r.OSKyori == 0 || r.OSTime <= r.OSAgari) return;
      // Speed over the part before the last 600 m: 1600 m in 960 with a last 3F of 350 gives 10000
      // / 610 = 16.39.
      const double ms = (r.OSKyori * 10.0 - 6000.0) / (r.OSTime - r.OSAgari);
      t = StrFormat("%6.2f", SpeedInUnit(ms));
      c.style.back = SpeedColor(c.style.back, ms);
      return;
    }
    case kUmaRaceFirst3f: case kUmaRaceFirst5f: case kUmaRaceFirst4f: {
      if (!flat) return;
      const std::string p = PassText(RaceItemText(run, kRaceItemPassing));
      if (HoldsNoData(p)) return;
      // The columns are 1 to 5 for item 89, 12 to 15 for item 90 and 7 to 10 for the remaining
      // one. The latter two get a blank in front, so all three are five wide.
      t = item == 89 ? Chars(p, 1, 5) : " " + Chars(p, item == 90 ? 12 : 7, item == 90 ? 15 : 10);
      c.style.text = vga::kBlue;
      return;
    }
    case kUmaRaceLast5f: case kUmaRaceLast3f: case kUmaRaceLast4f: {
      if (!flat) return;
      const std::string p = StrFormat("%20s", RaceItemText(run, kRaceItemLast).c_str());
      if (HoldsNoData(p)) return;
      // Right alignment puts the final time in columns 17 to 20 (item 92), with the others at 7 to
      // 10 (item 91) and 12 to 15. The blank in front brings each to five columns.
      const size_t from = item == 91 ? 7 : item == 92 ? 17 : 12;
      t = " " + Chars(p, from, from + 3);
      c.style.text = vga::kMaroon;
      return;
    }
    case kUmaMining:
      if (r.OSMiningTime >= 1) t = StrFormat("%4.2f", r.OSMiningTime / 100.0);
      // The rank colours this cell only when there is a time; kUmaMiningRank colours by rank
      // regardless of the time.
      if (r.OSMiningTime >= 1) RankBack(r.OSMiningRank, c);
      return;
    case kUmaMiningRank:
      if (r.OSMiningRank != 0) t = StrFormat(" %2d", r.OSMiningRank);
      RankBack(r.OSMiningRank, c);
      return;
    case kUmaPci3:
      // The store keeps PCI3 in hundredths.
      if (r.OSPci3 >= 1) {
        t = StrFormat("%6.2f", r.OSPci3 / 100.0);
        c.style.back = PciColor(c.style.back, static_cast<float>(r.OSPci3 / 100.0));
      }
      return;
    case kUmaRaceLast5fLaps:
      t = RaceItemText(run, kRaceItemLastLaps);
      if (!flat) c.style.text = vga::kSilver;
      return;
    case kUmaRpci:
      if (r.OSRpci != 0) {
        t = StrFormat("%5.1f", r.OSRpci / 10.0);
        c.style.back = PciColor(c.style.back, static_cast<float>(r.OSRpci / 10.0));
      }
      return;
    case kUmaLast3fPointDiff: {
      if (r.OSZenhanSa < 0) return;
      t = StrFormat("%4.1f", r.OSZenhanSa / 10.0);
      // Integer division drops the tenths before the bands are applied: 29 counts as 2 and falls
      // in the first band, 69 as 6 in the second, 109 as 10 in the third, and 110 keeps its
      // background.
      const int s = r.OSZenhanSa / 10;
      c.style.back = s < 3 ? 0x80FFFF : s <= 6 ? 0xFFFF80 : s <= 10 ? 0x80FF80 : c.style.back;
      return;
    }
    case kUmaRaceNo: {
      const int n = StrToIntZ(r.OSRaceNum.view());
      if (n >= 1) t = StrFormat("%2d", n);
      return;
    }
    case kUmaRaceBestLast3f:
      // Two numbers are packed in one field: the time in the low ten bits and the bracketed number
      // above them. 15705 is 15 * 1024 + 345, so the time is 345 and the bracket holds 15. Below
      // 1024 the upper number is 0 and nothing is shown.
      if (r.OSAgariTop >= 1024) {
        t = " " + Last3FText(r.OSAgariTop & 1023) + " (" + ZenkakuNum2(r.OSAgariTop >> 10) + ")";
      }
      return;
    case kUmaTrackCodeJv: t = StrFormat("%3d", r.OSTrackCD); return;
    case kUmaAddedPrize: if (RunHasAddedPrize(r)) t = StrFormat("%7.1f", r.OSFuka / 100.0); return;
    case kUmaCorners: {
      const int n = CornerCount(r.OSJyoCD.view(), r.OSCourseFlags, r.OSKyori,
                                StrToIntZ(Date6To8(RunDate6(r)).substr(0, 4)));
      // A negative count means no answer: flat runs show " ?" and jump runs stay blank.
      if (n >= 0) {  // 0: the straight course
        t = StrFormat("%2d", n);
      } else if (flat) {
        t = " ?";
      }
      return;
    }
    case kUmaFullGate: {
      const int full = FullGateCount(RunRaceId16(r), r.OSKyori, r.OSTrackCD, r.OSGrade, r.OSCourseKubun.view());
      t = full == 0 ? std::string("  -") : StrFormat(" %2d", full);
      // Yellow means the entries exactly fill the gate and red that there were more entries than
      // places. Both need a known limit, as 0 stands for none and shows "-".
      if (full != 0 && full == r.OSTorokuTosu) c.style.back = vga::kYellow;
      if (full != 0 && full < r.OSTorokuTosu) c.style.back = vga::kRed;
      return;
    }
    case kUmaStdTime: if (r.OSStx != 0) t = TimeToCode4(r.OSStx); return;
    case kUmaDateS:
      t = DateToStyleText(RunDate6(r));
      // The empty test keeps a run with an empty key from matching when no race is being looked
      // for.
      if (!forRaceKey_.empty() && RunRaceKey(r) == forRaceKey_) c.style.text = vga::kRed;
      return;
    case kUmaKinryoWeightRatio:
      // Weight carried in tenths of a kilogram over body weight in kilograms.
      if (r.OSFutan > 0 && r.OSBataiju > 0 && r.OSBataiju != 999) {
        t = StrFormat("%5.1f%%", r.OSFutan * 10.0 / r.OSBataiju);
      }
      return;
    case kUmaDemoted: if (IsDemotedRun(run)) t = SJ(u8"降級"); return;
    case kUmaCourseMark:
      t = CourseGroupsOfCourse(RunRaceId16(r), r.OSKyori, r.OSTrackCD);
      c.courseGroupLabels = !t.empty();
      // Ordinary drawing is switched off only when there are labels, together with the flag that
      // marks them.
      if (c.courseGroupLabels) c.style.draw = CellDraw::kNone;
      return;
    case kUmaCourseGroup: {
      const std::string groups = CourseGroupsOfCourse(RunRaceId16(r), r.OSKyori, r.OSTrackCD);
      // Each group takes four bytes. A 12-byte text is three groups and shows "[3]", the first
      // group's text and a note of 2 others; a single group shows its text alone.
      const size_t n = groups.size() / 4;
      if (n == 0) return;
      const std::string first = CourseGroupInfo(std::string_view(groups).substr(0, 4), 0);
      t = n == 1 ? first : StrFormat("[%zu]", n) + first + SJ(u8",他") + StrFormat("%zu", n - 1) + SJ(u8"件");
      return;
    }
    case kUmaStartTime: {
      const std::string h = r.OSHassoTime.str();
      if (h.size() == 4) t = h.substr(0, 2) + ":" + h.substr(2, 2);
      return;
    }
    case kUmaTaisenMining:
      if (r.OSTmScore >= 1) {
        t = StrFormat("%3.1f", r.OSTmScore / 10.0);
        RankBack(r.OSTmRank, c);
      }
      return;
    case kUmaTaisenMiningRank:
      if (r.OSTmRank != 0) {
        t = StrFormat(" %2d", r.OSTmRank);
        RankBack(r.OSTmRank, c);
      }
      return;
    case kUmaPlaceOdds: {
      const int low = RunPlaceOddsLow(r);
      if (low < 1) return;
      const int high = GetFukuOddsHighByHyosu(RunRaceId16(r), StrToIntZ(r.OSUmaban.view()), r.OSSyussoTosu, r.OSIjyo);
      t = StrFormat("%5.1f", low / 10.0) + SJ(u8"～") + StrFormat("%5.1f", high / 10.0);
      // The odds are in tenths, so these two backgrounds mark a lower bound of exactly 1.0 and
      // 1.1.
      if (low == 10) c.style.back = 0x8080FF;
      if (low == 11) c.style.back = vga::kYellow;
      return;
    }
    case kUmaPlaceNinki: {
      const int n = GetFukuNinkiByHyosu(RunRaceId16(r), StrToIntZ(r.OSUmaban.view()), r.OSSyussoTosu, r.OSIjyo);
      if (n != 0) t = StrFormat("%1d", n);
      return;
    }
    case kUmaJockeyAge: {
      const std::string birth = r.OSKisi.KCBirthDate.str();
      const std::string date8 = Date6To8(RunDate6(r));
      const int age = AgeInYears(birth, date8);
      if (age < 1) return;
      t = StrFormat("%2d", age) + SJ(u8"歳");
      // The birthday is moved into the year of the run to measure how far apart the two dates are.
      // A difference of 0 is yellow, 1 to 8 days is aqua, and a negative one has no colour.
      const std::string birthday = date8.substr(0, 4) + birth.substr(4, 4);
      const int days = DaysBetween(birthday, date8);
      if (days == 0) {
        c.style.back = vga::kYellow;
      } else if (days > 0 && days <= 8) {
        c.style.back = vga::kAqua;
      }
      return;
    }
    case kUmaRaceIdNoUmaban: t = RunRaceId16(r); return;
    case kUmaPlace:
      t = PlaceCodeName(r.OSJyoCD.view());
      if (!IsJraRun(r)) c.style.text = vga::kBlue;
      // card_ may be null, so it is tested before the header is read. Yellow marks runs at the
      // same racecourse as the card's race.
      if (card_ != nullptr && StrToIntZ(r.OSJyoCD.view()) == card_->header.place) c.style.back = vga::kYellow;
      return;
    case kUmaHorseName:
      t = StripSpaces(Horse().OUIndex.UXName.view(), 18) + TrimText(Horse().OUBamei2.view());
      return;
    case kUmaKettoNum: t = UmaKeyToKettoNum(horseKey); return;
    case kUmaRunningStyle:
      t = StyleName(r.OSKyakusitu);
      if (r.OSKyakusitu == 0) c.style.back = vga::kAqua;
      if (r.OSKyakusitu == 1 || r.OSKyakusitu == 4) c.style.text = vga::kBlue;
      if (r.OSKyakusitu == 5) c.style.text = vga::kSilver;
      return;
    case kUmaStarters: {
      t = StrFormat(" %2d", r.OSSyussoTosu);
      // Entries that did not start: 16 entered and 14 started gives 2, shown aqua. Negative
      // differences and those above 28 get no colour.
      const int gone = r.OSTorokuTosu - r.OSSyussoTosu;
      if (gone == 1) c.style.back = vga::kYellow;
      if (gone == 2) c.style.back = vga::kAqua;
      if (gone == 3) c.style.back = vga::kLime;
      if (gone >= 4 && gone <= 28) c.style.back = 0xC0C0FF;
      return;
    }
    case kUmaAgeKinryoDiff: {
      if (r.OSBataiju == 0 || r.OSBataiju == 999) return;
      const std::string birth = Horse().OUBirthday.str();
      const int kg = CalcBareiKinryo(UmaAgeAtYear(horseKey, r.OSYear.view()), r.OSSexCD, r.OSCourseFlags,
                                     birth.size() == 8 ? birth.substr(4) : std::string(), Horse().OUSanti.str(),
                                     RunDate6(r), r.OSKyori, r.OSClass, r.OSSyubetu);
      if (kg <= 0) return;
      // The carried weight is in tenths and the scale weight in whole kilograms: 570 against 55
      // gives 20, shown as "+2.0". A negative number brings its own sign, and zero gets a blank to
      // hold the sign's column.
      const int diff = r.OSFutan - 10 * kg;
      t = std::string(" ") + (diff > 0 ? "+" : diff == 0 ? " " : "") + StrFormat("%3.1f", diff / 10.0);
      if (diff > 0) c.style.back = vga::kYellow;
      if (diff < 0) c.style.back = vga::kAqua;
      return;
    }
    case kUmaHosei9:
      // Without a standard time the cell gets a single blank instead of staying empty.
      t = r.OSStx != 0 ? Int3TextSp(CalcHoseiTimeAbs(r)) : std::string(" ");
      return;
    default:
      return;
  }
}

}  // namespace zelq
