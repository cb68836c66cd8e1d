// The run items 0-34 and 57-129: what a cell shows of one run.
#include <string>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "screens/racelist/list_item_parts.h"
#include "userdata/check_lists_names.h"
#include "userdata/external_index_format.h"

namespace zelq::list_items {
namespace {

// Index values strictly below this limit count as missing. The limit itself is still shown as a
// number.
constexpr int32_t kNoIndexValue = -999995;

std::string Fixed(std::string_view s) { return std::string(s); }

// A number field of the row ("05", " 5"); 0 when it holds no number.
int Num(std::string_view s) {
  // Blanks are passed over wherever they stand and another character voids the whole field: "05"
  // and " 5" give 5, "1A" gives 0.
  int n = 0;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    else if (ch != ' ') return 0;
  }
  return n;
}

// Looks up the group entry by the run's horse code. The result can be null, so callers test it
// before use. The index is wanted just by item 57, which needs it to fetch the owner text.
const TUList* GroupOf(Ctx& x, int* index = nullptr) {
  int i = -1;
  const TUList* g = x.source.FindGroupHorse(x.run.OSUma.UXCode.view(), &i);
  if (index != nullptr) *index = i;
  return g;
}

// Meeting character + place letter + day character, or the place's name.
void MeetingText(const OS_UD& r, ListCell& c) {
  // Places 1 to 10 get the three-part text in maroon; other places have no such letter here and
  // show their name in blue.
  const int place = PlaceNumber(r);
  if (place >= 1 && place <= 10) {
    c.text = std::string(1, r.OSKai) + PlaceLetter(place) + std::string(1, r.OSNichi);
    c.font = kMaroon;
  } else {
    c.text = PlaceCodeName(r.OSJyoCD.view());
    c.font = kBlue;
  }
}

void RaceMark(const OS_UD& r, int slot, ListCell& c) {
  // Slots count from 1 while the array counts from 0. In the mark, the second character is the
  // colour code and up to four characters from the third on are the text. A short mark, or one
  // that starts with a blank, leaves the cell as it was.
  const std::string_view m = r.OSRaceMark[static_cast<size_t>(slot - 1)].view();
  if (m.size() < 2 || m[0] == ' ') return;
  const int code = CodeCharToInt(m[1]);
  c.back = CellColorOfCode(code);
  c.font = CellTextColorOfCode(code);
  c.text = m.size() > 2 ? std::string(m.substr(2, 4)) : std::string();
}

// Corner positions `from` to 4, "%2d-" each (three blanks for 0), cut.
std::string CornerText(const OS_UD& r, int from, size_t width) {
  // `from` must be at least 1, because the loop reads corners[from - 1].
  const uint8_t corners[4] = {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4};
  std::string t;
  for (int i = from; i <= 4; ++i) {
    const int v = corners[i - 1];
    t += v == 0 ? std::string("   ") : StrFormat("%2d-", v);
  }
  // The cut removes the dash after the last corner. Corners 3, 5 and 7 from corner 2 build nine
  // characters, and width 8 leaves " 3- 5- 7"; from corner 1 there are twelve, cut to 11.
  return t.substr(0, width);
}

// The surface or loop letter is followed by the distance in four places. Items 16 and 71 share
// this; item 16 adds the course in parentheses.
std::string DistanceText(const OS_UD& r, const ListItemState& st) {
  return std::string(SurfaceOrLoopLetter(r.OSCourseFlags, PlaceNumber(r), st.trackIO)) +
         StrFormat("%4d", r.OSKyori);
}

// Both 0 and the 999 marker mean that no last 3F was recorded. Testing this first also keeps the
// speed of item 129 from dividing by zero.
bool HasLast3F(const OS_UD& r) { return r.OSAgari != 0 && r.OSAgari != kNoValue999; }

// Item 73 and 119: seconds per 600 m before the last 3 furlongs. No last 3F
// (0 or 999) or a distance of 600 m leaves the cell empty.
void Ave3FText(Ctx& x) {
  const OS_UD& r = x.run;
  // The 600 m test protects the division below, whose divisor is the distance less 600.
  if (r.OSTime == 0 || !HasLast3F(r) || r.OSKyori == 0 || IsJumpRace(r) || r.OSKyori == 600) return;
  // Times are in tenths of a second, so 600 m divided by 10 gives the factor 60. For 1600 m in 960
  // with a last 3F of 360: 600 * 60 / 1000 = 36.00 seconds.
  const double v = (r.OSTime - r.OSAgari) * 60.0 / (r.OSKyori - 600);
  x.cell.text = StrFormat("%6.2f", v);
}

}  // namespace

// Fills the cell from x.run, which is the listed run or, through PaintPrevItem, the previous one.
// A case that finds no value returns true with the text untouched; false is kept for items without
// a case, and PaintAs relies on that to try the high painter.
bool PaintRunItemLow(int item, Ctx& x) {
  const OS_UD& r = x.run;
  ListCell& c = x.cell;
  const ListItemState& st = x.state;
  switch (item) {
    case 0:
      if ((r.OSRowFlag & kRowFlagMarked) != 0) {
        c.text = SJ(u8"★");
        c.font = kRed;
      }
      return true;
    case 1: c.text = RunDate6(r); return true;
    case 2: MeetingText(r, c); return true;
    case 3: c.text = StrFormat("%2dR", Num(r.OSRaceNum.view())); return true;
    case 4: c.text = r.OSRaceName.str(); c.font = kBlue; return true;
    case 5:
      // A blank stands in for a missing "$" so that names start in the same column. The mark
      // counts towards the 19 places of the cut.
      c.text = (r.OSUma.UXMark == '$' ? std::string("$") : std::string(" ")) + r.OSUma.UXName.str();
      c.text = SjisCut(c.text, 19);
      HorseNameColours(r, st, c);
      return true;
    case 6: return true;
    case 7:
      // The age is worked out from the horse code and the year of the run, so an old run shows the
      // age the horse had then.
      c.text = Fixed(SexName(r.OSSexCD)) + std::to_string(UmaAgeAtYear(r.OSUma.UXCode.view(), r.OSYear.view()));
      c.font = SexFontColor(r.OSSexCD);
      return true;
    case 8: c.text = r.OSKisi.KCName.str(); PersonColours(r.OSKisi, 0, st, c); return true;
    case 9:
      c.text = KinryoText(r.OSFutan, r.OSMinarai);
      // The weight type sits in the bits above the low four of OSJoken; type 1 turns the weight
      // blue.
      if ((r.OSJoken >> 4) == 1) c.font = kBlue;
      return true;
    case 10: c.text = StrFormat("%2d", r.OSTorokuTosu); return true;
    case 11: c.text = StrFormat("%2d", Num(r.OSUmaban.view())); return true;
    case 12: case 130: case 131: case 176: case 177: case 178: case 179: case 180: {
      // Slots 1 to 3 belong to items 12, 130 and 131, and items 176 to 180 continue with slots 4
      // to 8: 176 - 172 = 4. The slot also picks the text colour.
      const int slot = item == 12 ? 1 : item == 130 ? 2 : item == 131 ? 3 : item - 172;
      c.text = r.OSUmaMark[static_cast<size_t>(slot - 1)].str();
      c.font = TextColorOfKind(slot);
      return true;
    }
    case 13: RaceMark(r, 1, c); return true;
    case 186: RaceMark(r, 2, c); return true;
    case 187: RaceMark(r, 3, c); return true;
    case 14:
      // Abnormality codes 1 to 3 show dashes instead of a popularity.
      c.text = (r.OSIjyo >= 1 && r.OSIjyo <= 3) ? std::string("--") : StrFormat("%2d", r.OSNinki);
      return true;
    case 15: {
      // The shown position depends on the list state, so text and colours are both taken from this
      // one value and cannot disagree.
      const int p = ShownPosition(r, st);
      c.text = PositionText(p, r.OSIjyo);
      PositionColours(p, c);
      return true;
    }
    case 16: {
      c.text = DistanceText(r, st);
      // A course field of blanks is left out, which avoids an empty pair of parentheses.
      if (!TrimBlanks(r.OSCourseKubun.view()).empty()) c.text += "(" + r.OSCourseKubun.str() + ")";
      c.font = SurfaceColor(r.OSCourseFlags);
      return true;
    }
    case 17: c.text = Fixed(BabaLetter(r.OSBaba)); GoingColour(r, c); return true;
    case 18: c.text = StrFormat("%5d", r.OSHonsho); return true;
    case 19:
      // The leading "*" marks a changed trainer entry; the blank in its place keeps the rest of
      // the text aligned.
      c.text = std::string(r.OSChokChanged != 0 ? "*" : " ") + Fixed(ShozokuMark(r.OSChok.KCArea)) +
               r.OSChok.KCName.str();
      PersonColours(r.OSChok, 1, st, c);
      return true;
    case 20: c.text = TimeToCode4(r.OSTime); c.centred = true; TimeColours(r, c); return true;
    case 21:
      c.text = TimeDiffText(r.OSNyusen, r.OSTimeSa);
      if (r.OSNyusen == 1) c.back = kYellow;
      return true;
    case 22: c.text = CornerText(r, 2, 8); CornerColours(r, c); return true;
    case 209: c.text = CornerText(r, 1, 11); CornerColours(r, c); return true;
    case 23:
      // Stored in tenths of a second: 345 shows as "34.5".
      c.text = HasLast3F(r) ? StrFormat("%4.1f", r.OSAgari / 10.0) : std::string("---");
      Last3FColours(r, c);
      return true;
    case 24:
      // A value of 0 means there is nothing to show, so it leaves before the colour is chosen.
      if (r.OSPci == 0) return true;
      c.text = StrFormat("%4.1f", r.OSPci / 10.0);
      // The judgement needs the field size, order, last 3F rank, time gap and PCI together. A good
      // run gets "*" and red, the others silver.
      if (IsGoodLast3F(r.OSTorokuTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci)) {
        c.text += "*";
        c.font = kRed;
      } else {
        c.font = kSilver;
      }
      return true;
    case 25:
      c.text = (r.OSBataiju == 0 || r.OSBataiju == kNoValue999) ? std::string(" ---")
                                                                  : StrFormat(" %3d", r.OSBataiju);
      return true;
    case 26:
      // IntToSignedStr makes the signed text first and the format then pads it to four places.
      c.text = r.OSZogen == kNoValue999 ? std::string(" ---") : StrFormat("%4s", IntToSignedStr(r.OSZogen).c_str());
      return true;
    case 27:
      if (r.OSBlinker == 1) {
        c.text = "B";
        c.font = kBlue;
      }
      return true;
    case 28:
      // A win payout takes precedence. Without one the win odds appear in parentheses and gray, so
      // the two numbers cannot be mistaken for each other.
      if (r.OSPayTan > 0) {
        c.text = StrFormat("%6d", r.OSPayTan);
        c.font = kRed;
      } else if (r.OSTanOdds > 0) {
        c.text = StrFormat("(%5.1f)", r.OSTanOdds);
        c.font = kGray;
      }
      return true;
    case 29: if (r.OSPayFuku > 0) c.text = StrFormat("%5d", r.OSPayFuku); return true;
    case 30: if (r.OSPayWaku > 0) c.text = StrFormat("%6d", r.OSPayWaku); return true;
    case 31: if (r.OSPayUmaren > 0) c.text = StrFormat("%6d", r.OSPayUmaren); return true;
    case 32: if (r.OSPayUmatan > 0) c.text = StrFormat("%7d", r.OSPayUmatan); return true;
    case 33: if (r.OSPaySanfuku > 0) c.text = StrFormat("%7d", r.OSPaySanfuku); return true;
    case 34: if (r.OSPaySantan > 0) c.text = StrFormat("%8d", r.OSPaySantan); return true;
    case 57: {
      int index = -1;
      const TUList* g = GroupOf(x, &index);
      if (g == nullptr) return true;
      // The owner text needs the group index and the row's repeat number, which is why GroupOf is
      // asked for the index here.
      c.text = x.source.GroupRowSubText(index, r.OSRepeat);
      // Red flags a horse whose owner at race time is not the one shown. A row without an owner
      // name is left out, since a blank would otherwise look like a change.
      if (!r.OSBanusiName.empty() && OwnerAtRaceTime(r) != c.text) c.font = kRed;
      OwnerColours(c.text, c);
      return true;
    }
    case 58:
      if (const TUList* g = GroupOf(x)) {
        c.text = g->BreederName;
        BreederColours(c.text, c);
      }
      return true;
    case 59:
      if (const TUList* g = GroupOf(x)) {
        c.text = g->SireName;
        // In list mode 7 a horse without a group entry still gets a sire, looked up by its code.
        SireColours(c.text, c);
      } else if (st.listMode == 7) {
        const int code = r.OSUma.UXKtF1Code;
        if (code > 0) {
          c.text = ZenkakuFieldText(Vlm().GetHanshokuName(code, 1), 40);
          SireColours(c.text, c);
        }
        // Catches a failed lookup as well as a code of 0 or less, which was not looked up. The
        // code itself is shown in eight digits: 1234 gives "(00001234)".
        if (TrimBlanks(c.text).empty()) {
          c.text = StrFormat("(%8.8d)", code);
          c.font = kSilver;
        }
      }
      return true;
    case 60:
      if (const TUList* g = GroupOf(x)) {
        c.text = g->DamSireName;
        SireColours(c.text, c);
      }
      return true;
    case 61:
      if (const TUList* g = GroupOf(x)) c.text = Fixed(CoatColorName(g->Entry.UXKeiro));
      return true;
    case 62:
      if (const TUList* g = GroupOf(x)) {
        // The full year is made from the first two characters of the horse code, and the birth
        // field of the group entry supplies the rest of the date.
        c.text = Date8ToDotText(FullYearStr(r.OSUma.UXCode.view().substr(0, 2)) + g->Entry.UXBirth.str());
      }
      return true;
    case 63:
      // Kind 0 or less means that no external index is in use, and items 63 to 65 then stay empty
      // and uncoloured.
      if (st.extIndexKind < 1) return true;
      if (r.OSIndexValue < kNoIndexValue) {
        c.text = "    --";
        c.font = kSilver;
      } else {
        c.text = FormatExtIndexValue(r.OSIndexValue, st.extIndexFormat4, 6);
      }
      IndexRankColours(r, c);
      return true;
    case 64:
      if (st.extIndexKind < 1) return true;
      if (r.OSIndexValue < kNoIndexValue) {
        c.text = "    --";
        c.font = kSilver;
      } else {
        c.text = StrFormat("%2d", r.OSIndexRank) + SJ(u8"位");
      }
      IndexRankColours(r, c);
      return true;
    case 65:
      if (st.extIndexKind < 1) return true;
      // Both numbers must be present, because a marker for a missing value would turn the
      // difference into nonsense.
      if (r.OSIndexValue < kNoIndexValue || r.OSIndexGap < kNoIndexValue) {
        c.text = "    --";
        c.font = kSilver;
      } else {
        // Shows OSIndexGap less the row's own value: 120 and 95 give "   25".
        c.text = StrFormat("%5d", r.OSIndexGap - r.OSIndexValue);
      }
      IndexRankColours(r, c);
      return true;
    case 66: c.text = r.OSUma.UXName.str(); HorseNameColours(r, st, c); return true;
    case 67: c.text = SjisCut(r.OSKisi.KCName.view(), 8); PersonColours(r.OSKisi, 0, st, c); return true;
    case 68: c.text = SjisCut(r.OSChok.KCName.view(), 8); PersonColours(r.OSChok, 1, st, c); return true;
    case 70:
      c.text = Fixed(WeatherName(r.OSTenko));
      if (r.OSTenko > 2) c.back = kAqua;
      return true;
    case 71: c.text = DistanceText(r, st); c.font = SurfaceColor(r.OSCourseFlags); return true;
    case 72:
      if (r.OSTanOdds > 0.9) c.text = StrFormat("%6.1f", r.OSTanOdds);
      // Runs outside the odds test, so the popularity colour also appears on a cell with no odds.
      c.back = Top3Color(r.OSNinki, c.back, 0);
      return true;
    case 73: Ave3FText(x); return true;
    case 74: case 75: case 76: case 77: case 78:
    case 79: case 80: case 81: case 82: case 83:
      // The item number goes to the source unchanged, which lets ten items share this case.
      c.text = std::string(TrimBlanks(x.source.CommentItemText(item, x.in.rowIndex)));
      CommentColours(x);
      return true;
    case 84: case 85:
      if (const TUList* g = GroupOf(x)) {
        const std::string& name = item == 84 ? g->SireName : g->DamSireName;
        // The colours follow the name although the cell shows its type, so this has to work on
        // `name` and not on c.text.
        SireColours(name, c);
        c.text = CheckTypeName(CheckKettoType(name), "Type");
      }
      return true;
    case 86: c.text = ZenkakuFieldText(UmaSymbolMarks(r.OSUmaKigo), 12); return true;
    case 87: c.text = RaceKeyToRaceId(RaceKey10(r), r.OSMonth.str() + r.OSDay.str()); return true;
    case 88: c.text = RaceKey10(r); return true;
    case 89: c.text = UmaKeyToKettoNum(r.OSUma.UXCode.view()); return true;
    case 90: c.text = StrFormat(" %5.5d", r.OSKisi.KCCode); return true;
    case 91: c.text = StrFormat(" %5.5d", r.OSChok.KCCode); return true;
    case 95:
      if (!IsJumpRace(r)) {
        // Jump races leave the cell empty, as they do in the average and speed items 73, 128 and
        // 129.
        c.text = StrFormat("%2d", r.OSAgariRank);
        Last3FColours(r, c);
      }
      return true;
    case 97:
      // This is the line number in the grid; lookups in the source use rowIndex instead.
      c.text = StrFormat("%5d", x.in.gridRow);
      if ((r.OSRowFlag & kRowFlagMarked) != 0) {
        c.font = kWhite;
        c.back = kRed;
      }
      return true;
    case 98: c.text = StrFormat("%2d", r.OSKakutei); return true;
    case 99: c.text = StrFormat("%2d", r.OSNyusen); return true;
    case 100: c.text = StrFormat("%2d", r.OSIjyo); return true;
    case 101:
      c.text = ZenkakuNum2(r.OSWakuban);
      c.centred = true;
      c.back = WakuColorLight(r.OSWakuban);
      return true;
    case 102: c.text = StrFormat("%2d", r.OSCourseFlags); return true;
    // Setting the two low bits gives classes that differ just there the same number: 16 and 18
    // both show as 19.
    case 103: c.text = StrFormat("%3d", r.OSClass | 3); return true;
    case 104: c.text = r.OSKigo.str(); return true;
    case 105: c.text = StrFormat("%2.2d", r.OSSyubetu); return true;
    case 106: c.text = StrFormat("%2d", r.OSJoken >> 4); return true;
    case 107: c.text = StrFormat(" %2.2d", r.OSUmaKigo); return true;
    case 117: c.text = ClassShortText(r.OSClass, r.OSCourseFlags); return true;
    case 121:
      switch (r.OSSyubetu) {
        case 11: c.text = SJ(u8"２歳"); break;
        case 12: c.text = SJ(u8"３歳"); break;
        case 13: case 18: c.text = SJ(u8"３上"); break;
        case 14: case 19: c.text = SJ(u8"４上"); break;
        default: c.text = SJ(u8"不明"); c.font = kSilver; break;
      }
      return true;
    case 122: {
      if (r.OSKigo.empty()) return true;
      // The first character of OSKigo alone picks the text. Characters outside the listed ones
      // leave the cell empty.
      const char k = r.OSKigo[0];
      if (k == 'A') {
        c.text = SJ(u8"混");
        c.font = kBlue;
      } else if (k == 'B') {
        c.text = SJ(u8"父");
      } else if (k == 'C' || k == 'F' || k == 'K' || k == 'L') {
        c.text = SJ(u8"市");
      } else if (k == 'M') {
        c.text = SJ(u8"九");
      } else if (k == 'N') {
        c.text = SJ(u8"国");
        c.font = kRed;
      } else if (k == 'D' || k == 'E' || (k >= 'G' && k <= 'J')) {
        c.text = SJ(u8"抽");
      }
      return true;
    }
    case 123: {
      // The second character is read with a length check; a shorter field counts as blank. It is
      // handed on behind a blank so that it stays in second position for RaceSymbolText.
      const char second = r.OSKigo.size() > 1 ? r.OSKigo[1] : ' ';
      c.text = RaceSymbolText(std::string(" ") + second);
      // Takes the brackets and the middle dot out of the returned symbol text, leaving the bare
      // characters for a narrow cell.
      ReplaceFirst(c.text, "(", "");
      ReplaceFirst(c.text, ")", "");
      ReplaceFirst(c.text, SJ(u8"・"), "");
      return true;
    }
    case 124:
      // The third character counts only in a field of exactly three; its digits 1 to 4 have a
      // text.
      if (r.OSKigo.size() == 3) {
        switch (r.OSKigo[2]) {
          case '1': c.text = SJ(u8"(指)"); break;
          case '2': c.text = SJ(u8"(若)"); break;
          case '3': c.text = SJ(u8"[指]"); break;
          case '4': c.text = SJ(u8"(特)"); break;
          default: break;
        }
        c.font = kMaroon;
      }
      return true;
    case 125: c.text = Fixed(WeightTypeTextHalf(static_cast<uint8_t>(r.OSJoken >> 4))); c.font = kMaroon; return true;
    // One is taken off so that the cell gives the runs before this one: run number 1 shows 0,
    // while number 0 is treated as unknown and stays empty.
    case 126: if (r.OSCareerRunNo != 0) c.text = StrFormat("%3d", r.OSCareerRunNo - 1); return true;
    case 127:
      // Metres per second: the time is in tenths, hence the factor 10. 1600 m in 960 gives 16000 /
      // 960 = 16.67.
      if (r.OSTime != 0) SpeedText(r.OSKyori * 10.0 / r.OSTime, x);
      return true;
    case 128:
      // A time equal to the last 3F leaves nothing to divide by.
      if (r.OSTime != 0 && HasLast3F(r) && r.OSKyori != 0 && !IsJumpRace(r) && r.OSTime != r.OSAgari) {
        // The speed before the last 600 m, with 6000 being 600 m times 10. For 1600 m in 960 and a
        // last 3F of 360: 10000 / 600 = 16.67.
        SpeedText((r.OSKyori * 10.0 - 6000) / (r.OSTime - r.OSAgari), x);
      }
      return true;
    case 129:
      // Speed over the last 600 m, so 360 gives 6000 / 360 = 16.67. The total time is not part of
      // the sum, but a run without one is still left out.
      if (!IsJumpRace(r) && HasLast3F(r) && r.OSTime != 0) SpeedText(6000.0 / r.OSAgari, x);
      return true;
    default: return false;
  }
}

}  // namespace zelq::list_items
