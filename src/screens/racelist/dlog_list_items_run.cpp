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
#include "screens/racelist/dlog_list_item_parts.h"
#include "screens/racelist/dlog_list_items.h"
#include "userdata/check_lists_names.h"
#include "userdata/external_index_format.h"

namespace zelq::list_items {
namespace {

// Paints the basic cells of one run: date, meeting, horse, people, finish, times, payouts,
// pedigree, index values and race conditions. PaintRunItemLow takes the item number and the run in
// x.run, writes the text into x.cell and then sets colours from the run or from the finished text.
// Since it reads x.run and not the row, the previous-run items reuse it for another run. Pedigree
// and owner data come from the horse's group entry, which may be missing. It returns true for
// items it knows, blank or not, and false for others, which PaintAs then offers to
// PaintRunItemHigh.
constexpr int32_t kNoIndexValue = -999995;

std::string Fixed(std::string_view s) { return std::string(s); }

// A number field of the row ("05", " 5"); 0 when it holds no number.
int Num(std::string_view s) {
  int n = 0;
  for (char ch : s) {
    // Blanks are skipped wherever they stand, while any other character makes the whole field 0,
    // even after digits: 05 gives 5 and 1A gives 0.
    if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    else if (ch != ' ') return 0;
  }
  return n;
}

// Null when the horse is not in the group. The index starts at -1 and keeps that value unless the
// search sets it, so use it only after a non-null result.
const TUList* GroupOf(Ctx& x, int* index = nullptr) {
  int i = -1;
  const TUList* g = x.source.FindGroupHorse(x.run.OSUma.UXCode.view(), &i);
  if (index != nullptr) *index = i;
  return g;
}

// Meeting character + place letter + day character, or the place's name.
void MeetingText(const OS_UD& r, ListCell& c) {
  const int place = PlaceNumber(r);
  // Only places 1 to 10 have a place letter for the short form; the others show their name, in
  // blue.
  if (place >= 1 && place <= 10) {
    c.text = std::string(1, r.OSKai) + PlaceLetter(place) + std::string(1, r.OSNichi);
    c.font = kMaroon;
  } else {
    c.text = PlaceCodeName(r.OSJyoCD.view());
    c.font = kBlue;
  }
}

void RaceMark(const OS_UD& r, int slot, ListCell& c) {
  // Slots count from 1 and the array from 0, so slot 0 must not be passed.
  const std::string_view m = r.OSRaceMark[static_cast<size_t>(slot - 1)].view();
  if (m.size() < 2 || m[0] == ' ') return;
  // The second character is the colour code and up to four characters after it are the text. A
  // mark of just two characters colours the cell and leaves it empty.
  const int code = CodeCharToInt(m[1]);
  c.back = CellColorOfCode(code);
  c.font = CellTextColorOfCode(code);
  c.text = m.size() > 2 ? std::string(m.substr(2, 4)) : std::string();
}

// Corner positions `from` to 4, "%2d-" each (three blanks for 0), cut.
std::string CornerText(const OS_UD& r, int from, size_t width) {
  const uint8_t corners[4] = {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4};
  std::string t;
  for (int i = from; i <= 4; ++i) {
    const int v = corners[i - 1];
    t += v == 0 ? std::string("   ") : StrFormat("%2d-", v);
  }
  // The cut removes the last hyphen. Corners 3, 4 and 2 make nine characters, and a width of 8
  // ends the text on the 2; all four corners make twelve, cut to 11.
  return t.substr(0, width);
}

std::string DistanceText(const OS_UD& r, const ListItemState& st) {
  return std::string(SurfaceOrLoopLetter(r.OSCourseFlags, PlaceNumber(r), st.trackIO)) +
         StrFormat("%4d", r.OSKyori);
}

// Both 0 and 999 mean no last 3 furlongs. The speed and average items divide by or subtract this
// value, so they ask here first.
bool HasLast3F(const OS_UD& r) { return r.OSAgari != 0 && r.OSAgari != kNoValue999; }

// Item 73 and 119: seconds per 600 m before the last 3 furlongs. No last 3F
// (0 or 999) or a distance of 600 m leaves the cell empty.
void Ave3FText(Ctx& x) {
  const OS_UD& r = x.run;
  if (r.OSTime == 0 || !HasLast3F(r) || r.OSKyori == 0 || IsJumpRace(r) || r.OSKyori == 600) return;
  // Times are in tenths, so the factor is 60 and not 600. For 1600 m in 960 with a last 3F of 360,
  // (960 - 360) * 60 / 1000 gives 36.00 seconds.
  const double v = (r.OSTime - r.OSAgari) * 60.0 / (r.OSKyori - 600);
  x.cell.text = StrFormat("%6.2f", v);
}

}  // namespace

// Many cases return without touching the cell, and some pass c.back on as the colour to keep, so
// the caller has to set up the cell's defaults beforehand.
bool PaintRunItemLow(int item, Ctx& x) {
  const OS_UD& r = x.run;
  ListCell& c = x.cell;
  const ListItemState& st = x.state;
  switch (item) {
    case kListMarked:
      if ((r.OSRowFlag & kRowFlagMarked) != 0) {
        c.text = SJ(u8"★");
        c.font = kRed;
      }
      return true;
    case kListDate: c.text = RunDate6(r); return true;
    case kListMeeting: MeetingText(r, c); return true;
    case kListRaceNo: c.text = StrFormat("%2dR", Num(r.OSRaceNum.view())); return true;
    case kListRaceName: c.text = r.OSRaceName.str(); c.font = kBlue; return true;
    case kListHorseName:
      // The blank in place of the $ keeps the names aligned. It is added before the cut, so it
      // takes one of the 19 places.
      c.text = (r.OSUma.UXMark == '$' ? std::string("$") : std::string(" ")) + r.OSUma.UXName.str();
      c.text = SjisCut(c.text, 19);
      HorseNameColours(r, st, c);
      return true;
    // Known but left without text, so it does not fall through to the other painter.
    case kListCheck: return true;
    case kListSexAge:
      // The age is taken for the year of the run, so an old run shows the horse as young as it was
      // then.
      c.text = Fixed(SexName(r.OSSexCD)) + std::to_string(UmaAgeAtYear(r.OSUma.UXCode.view(), r.OSYear.view()));
      c.font = SexFontColor(r.OSSexCD);
      return true;
    case kListJockey:
      c.text = r.OSKisi.KCName.str(); PersonColours(r.OSKisi, 0, st, c); return true;
    case kListKinryo:
      c.text = KinryoText(r.OSFutan, r.OSMinarai);
      // The upper four bits of OSJoken are the weight rule, the number kListWeightRuleCode prints;
      // rule 1 turns the weight blue.
      if ((r.OSJoken >> 4) == 1) c.font = kBlue;
      return true;
    case kListRunners: c.text = StrFormat("%2d", r.OSTorokuTosu); return true;
    case kListUmaban: c.text = StrFormat("%2d", Num(r.OSUmaban.view())); return true;
    case kListHorseMark1: case kListHorseMark2: case kListHorseMark3: case kListHorseMark4:
    case kListHorseMark5: case kListHorseMark6: case kListHorseMark7: case kListHorseMark8: {
      // The mark items are not one unbroken range: 12, 130 and 131 are marks 1 to 3, and from 176
      // on the number less 172 gives marks 4 to 8.
      const int slot = item == 12 ? 1 : item == 130 ? 2 : item == 131 ? 3 : item - 172;
      c.text = r.OSUmaMark[static_cast<size_t>(slot - 1)].str();
      c.font = TextColorOfKind(slot);
      return true;
    }
    case kListRaceMark1: RaceMark(r, 1, c); return true;
    case kListRaceMark2: RaceMark(r, 2, c); return true;
    case kListRaceMark3: RaceMark(r, 3, c); return true;
    case kListNinki:
      // Runs with codes 1 to 3 show dashes whatever rank is stored.
      c.text = (r.OSIjyo >= 1 && r.OSIjyo <= 3) ? std::string("--") : StrFormat("%2d", r.OSNinki);
      return true;
    case kListChakujun: {
      const int p = ShownPosition(r, st);
      // Text and colour both use the position that ShownPosition picked from the settings, so they
      // cannot disagree.
      c.text = PositionText(p, r.OSIjyo);
      PositionColours(p, c);
      return true;
    }
    case kListDistance: {
      c.text = DistanceText(r, st);
      // The course letter follows in brackets only when there is one; kListDistanceS shows the
      // same text without it.
      if (!TrimBlanks(r.OSCourseKubun.view()).empty()) c.text += "(" + r.OSCourseKubun.str() + ")";
      c.font = SurfaceColor(r.OSCourseFlags);
      return true;
    }
    case kListGoing: c.text = Fixed(BabaLetter(r.OSBaba)); GoingColour(r, c); return true;
    case kListPrize: c.text = StrFormat("%5d", r.OSHonsho); return true;
    case kListTrainer:
      // The star marks a changed trainer; the blank otherwise keeps the columns in line.
      c.text = std::string(r.OSChokChanged != 0 ? "*" : " ") + Fixed(ShozokuMark(r.OSChok.KCArea)) +
               r.OSChok.KCName.str();
      PersonColours(r.OSChok, 1, st, c);
      return true;
    case kListTime:
      c.text = TimeToCode4(r.OSTime); c.centred = true; TimeColours(r, c); return true;
    case kListTimeMargin:
      c.text = TimeDiffText(r.OSNyusen, r.OSTimeSa);
      if (r.OSNyusen == 1) c.back = kYellow;
      return true;
    case kListPassing: c.text = CornerText(r, 2, 8); CornerColours(r, c); return true;
    case kListCorners1To4: c.text = CornerText(r, 1, 11); CornerColours(r, c); return true;
    case kListLast3f:
      // Stored in tenths: 345 shows as 34.5. Last3FColours runs for the dashes as well.
      c.text = HasLast3F(r) ? StrFormat("%4.1f", r.OSAgari / 10.0) : std::string("---");
      Last3FColours(r, c);
      return true;
    case kListPci:
      if (r.OSPci == 0) return true;
      c.text = StrFormat("%4.1f", r.OSPci / 10.0);
      // A run that passes the test gets a star and red, every other one silver, so this item
      // always sets the font once it has a value.
      if (IsGoodLast3F(r.OSTorokuTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci)) {
        c.text += "*";
        c.font = kRed;
      } else {
        c.font = kSilver;
      }
      return true;
    case kListBodyWeight:
      c.text = (r.OSBataiju == 0 || r.OSBataiju == kNoValue999) ? std::string(" ---")
                                                                  : StrFormat(" %3d", r.OSBataiju);
      return true;
    case kListWeightChange:
      // Only 999 means no figure here. A change of 0 is real, unlike a body weight of 0 above.
      c.text = r.OSZogen == kNoValue999 ? std::string(" ---") : StrFormat("%4s", IntToSignedStr(r.OSZogen).c_str());
      return true;
    case kListBlinker:
      if (r.OSBlinker == 1) {
        c.text = "B";
        c.font = kBlue;
      }
      return true;
    case kListWinPay:
      // A payout wins over the odds. Without one the odds appear in brackets and gray; OSTanOdds
      // already holds plain odds such as 12.3, so it is not divided by 10.
      if (r.OSPayTan > 0) {
        c.text = StrFormat("%6d", r.OSPayTan);
        c.font = kRed;
      } else if (r.OSTanOdds > 0) {
        c.text = StrFormat("(%5.1f)", r.OSTanOdds);
        c.font = kGray;
      }
      return true;
    case kListPlacePay: if (r.OSPayFuku > 0) c.text = StrFormat("%5d", r.OSPayFuku); return true;
    case kListWakurenPay: if (r.OSPayWaku > 0) c.text = StrFormat("%6d", r.OSPayWaku); return true;
    case kListUmarenPay:
      if (r.OSPayUmaren > 0) c.text = StrFormat("%6d", r.OSPayUmaren); return true;
    case kListUmatanPay:
      if (r.OSPayUmatan > 0) c.text = StrFormat("%7d", r.OSPayUmatan); return true;
    case kListSanrenpukuPay:
      if (r.OSPaySanfuku > 0) c.text = StrFormat("%7d", r.OSPaySanfuku); return true;
    case kListSanrentanPay:
      if (r.OSPaySantan > 0) c.text = StrFormat("%8d", r.OSPaySantan); return true;
    case kListOwner: {
      int index = -1;
      const TUList* g = GroupOf(x, &index);
      if (g == nullptr) return true;
      // Takes the position GroupOf found, so it must stay behind the null check.
      c.text = x.source.GroupRowSubText(index, r.OSRepeat);
      // Red means the owner at the time of the run was another one. Without an owner stored for
      // the run there is nothing to compare.
      if (!r.OSBanusiName.empty() && OwnerAtRaceTime(r) != c.text) c.font = kRed;
      OwnerColours(c.text, c);
      return true;
    }
    case kListBreeder:
      if (const TUList* g = GroupOf(x)) {
        c.text = g->BreederName;
        BreederColours(c.text, c);
      }
      return true;
    case kListSire:
      if (const TUList* g = GroupOf(x)) {
        c.text = g->SireName;
        SireColours(c.text, c);
      } else if (st.listMode == 7) {
        const int code = r.OSUma.UXKtF1Code;
        if (code > 0) {
          c.text = ZenkakuFieldText(Vlm().GetHanshokuName(code, 1), 40);
          SireColours(c.text, c);
        }
        if (TrimBlanks(c.text).empty()) {
          // Reached when the code is not positive or its name is blank; code 123 then shows as
          // (00000123).
          c.text = StrFormat("(%8.8d)", code);
          c.font = kSilver;
        }
      }
      return true;
    case kListDamSire:
      if (const TUList* g = GroupOf(x)) {
        c.text = g->DamSireName;
        SireColours(c.text, c);
      }
      return true;
    case kListColour:
      if (const TUList* g = GroupOf(x)) c.text = Fixed(CoatColorName(g->Entry.UXKeiro));
      return true;
    case kListBirthday:
      if (const TUList* g = GroupOf(x)) {
        // The group entry holds only month and day. The year comes from the first two characters
        // of the horse code, widened to four digits.
        c.text = Date8ToDotText(FullYearStr(r.OSUma.UXCode.view().substr(0, 2)) + g->Entry.UXBirth.str());
      }
      return true;
    case kListExtIndex:
      // With no index kind chosen, this item and the two after it stay blank and uncoloured.
      if (st.extIndexKind < 1) return true;
      // The test is strict: -999995 itself still counts as a value and only lower numbers mean
      // none.
      if (r.OSIndexValue < kNoIndexValue) {
        c.text = "    --";
        c.font = kSilver;
      } else {
        c.text = FormatExtIndexValue(r.OSIndexValue, st.extIndexFormat4, 6);
      }
      IndexRankColours(r, c);
      return true;
    case kListExtIndexRank:
      if (st.extIndexKind < 1) return true;
      if (r.OSIndexValue < kNoIndexValue) {
        c.text = "    --";
        c.font = kSilver;
      } else {
        c.text = StrFormat("%2d", r.OSIndexRank) + SJ(u8"位");
      }
      IndexRankColours(r, c);
      return true;
    case kListExtIndexDiff:
      if (st.extIndexKind < 1) return true;
      // Both numbers have to be present, or the subtraction would turn a no-value number into a
      // huge difference.
      if (r.OSIndexValue < kNoIndexValue || r.OSIndexGap < kNoIndexValue) {
        c.text = "    --";
        c.font = kSilver;
      } else {
        // With a gap field of 850 and a value of 870 the cell shows -20.
        c.text = StrFormat("%5d", r.OSIndexGap - r.OSIndexValue);
      }
      IndexRankColours(r, c);
      return true;
    case kListHorseNameS: c.text = r.OSUma.UXName.str(); HorseNameColours(r, st, c); return true;
    case kListJockeyS:
      c.text = SjisCut(r.OSKisi.KCName.view(), 8); PersonColours(r.OSKisi, 0, st, c); return true;
    case kListTrainerS:
      c.text = SjisCut(r.OSChok.KCName.view(), 8); PersonColours(r.OSChok, 1, st, c); return true;
    case kListWeather:
      c.text = Fixed(WeatherName(r.OSTenko));
      if (r.OSTenko > 2) c.back = kAqua;
      return true;
    case kListDistanceS:
      c.text = DistanceText(r, st); c.font = SurfaceColor(r.OSCourseFlags); return true;
    case kListWinOdds:
      // Odds not above 0.9 leave the text empty, but the background still follows the popularity
      // rank.
      if (r.OSTanOdds > 0.9) c.text = StrFormat("%6.1f", r.OSTanOdds);
      c.back = Top3Color(r.OSNinki, c.back, 0);
      return true;
    case kListAve3f: Ave3FText(x); return true;
    case kListResultComment: case kListForecastComment: case kListRaceComment: case kListKolComment:
    case kListKolNextMemo:
    case kListResultCommentS: case kListForecastCommentS: case kListRaceCommentS:
    case kListKolCommentS: case kListKolNextMemoS:
      c.text = std::string(TrimBlanks(x.source.CommentItemText(item, x.in.rowIndex)));
      CommentColours(x);
      return true;
    case kListSireType: case kListDamSireType:
      if (const TUList* g = GroupOf(x)) {
        // Item 84 is the sire; the other item of this case is the dam's sire. The name gives the
        // colour, and only its check type is shown.
        const std::string& name = item == 84 ? g->SireName : g->DamSireName;
        SireColours(name, c);
        c.text = CheckTypeName(CheckKettoType(name), "Type");
      }
      return true;
    case kListHorseSymbol: c.text = ZenkakuFieldText(UmaSymbolMarks(r.OSUmaKigo), 12); return true;
    case kListRaceIdNew:
      c.text = RaceKeyToRaceId(RaceKey10(r), r.OSMonth.str() + r.OSDay.str()); return true;
    case kListRaceIdOld: c.text = RaceKey10(r); return true;
    case kListKettoNum: c.text = UmaKeyToKettoNum(r.OSUma.UXCode.view()); return true;
    case kListJockeyCode: c.text = StrFormat(" %5.5d", r.OSKisi.KCCode); return true;
    case kListTrainerCode: c.text = StrFormat(" %5.5d", r.OSChok.KCCode); return true;
    case kListLast3fRank:
      // Jump races have no rank to show and keep the default colours.
      if (!IsJumpRace(r)) {
        c.text = StrFormat("%2d", r.OSAgariRank);
        Last3FColours(r, c);
      }
      return true;
    case kListRowNo:
      c.text = StrFormat("%5d", x.in.gridRow);
      // The same flag gives the star of kListMarked; here it turns the row number white on red.
      if ((r.OSRowFlag & kRowFlagMarked) != 0) {
        c.font = kWhite;
        c.back = kRed;
      }
      return true;
    case kListKakutei: c.text = StrFormat("%2d", r.OSKakutei); return true;
    case kListNyusen: c.text = StrFormat("%2d", r.OSNyusen); return true;
    case kListIjyoCode: c.text = StrFormat("%2d", r.OSIjyo); return true;
    case kListWaku:
      c.text = ZenkakuNum2(r.OSWakuban);
      c.centred = true;
      c.back = WakuColorLight(r.OSWakuban);
      return true;
    case kListTrackCode: c.text = StrFormat("%2d", r.OSCourseFlags); return true;
    // Setting the two lowest bits makes classes that differ only there print alike: 40, 41 and 42
    // all show 43.
    case kListClassCode: c.text = StrFormat("%3d", r.OSClass | 3); return true;
    case kListRaceSymbolCode: c.text = r.OSKigo.str(); return true;
    case kListRaceKindCode: c.text = StrFormat("%2.2d", r.OSSyubetu); return true;
    case kListWeightRuleCode: c.text = StrFormat("%2d", r.OSJoken >> 4); return true;
    case kListHorseSymbolCode: c.text = StrFormat(" %2.2d", r.OSUmaKigo); return true;
    case kListClassName: c.text = ClassShortText(r.OSClass, r.OSCourseFlags); return true;
    case kListAgeLimit:
      switch (r.OSSyubetu) {
        case kRaceKind2yo:
          c.text = SJ(u8"２歳");
          break;
        case kRaceKind3yo:
          c.text = SJ(u8"３歳");
          break;
        case kRaceKind3up:
        case kRaceKindJump3up:
          c.text = SJ(u8"３上");
          break;
        case kRaceKind4up:
        case kRaceKindJump4up:
          c.text = SJ(u8"４上");
          break;
        // Other race kinds show the word for unknown, in silver, not a blank.
        default: c.text = SJ(u8"不明"); c.font = kSilver; break;
      }
      return true;
    case kListRestriction: {
      // The first character is read below, so an empty field has to leave here. Letters not listed
      // leave the cell blank.
      if (r.OSKigo.empty()) return true;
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
    case kListSexLimit: {
      // The blank put before the second character takes the place of the first, so the restriction
      // shown by kListRestriction does not appear here. A field of one character counts as having
      // a blank second one.
      const char second = r.OSKigo.size() > 1 ? r.OSKigo[1] : ' ';
      c.text = RaceSymbolText(std::string(" ") + second);
      // The symbol text can carry brackets and a separator; the first of each is taken out so that
      // the bare words remain.
      ReplaceFirst(c.text, "(", "");
      ReplaceFirst(c.text, ")", "");
      ReplaceFirst(c.text, SJ(u8"・"), "");
      return true;
    }
    case kListDesignation:
      // The designation is the third character, so shorter fields show nothing. An unlisted
      // character leaves the text empty.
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
    case kListWeightRule:
      c.text = Fixed(WeightTypeTextHalf(static_cast<uint8_t>(r.OSJoken >> 4))); c.font = kMaroon; return true;
    case kListCareer:
      // Shows the runs before this one, so career run 1 gives 0. A stored 0 means the number is
      // not known and stays blank.
      if (r.OSCareerRunNo != 0) c.text = StrFormat("%3d", r.OSCareerRunNo - 1); return true;
    case kListAverageSpeed:
      // Metres per second from a time in tenths: 1600 m in 960 gives 16000 / 960 = 16.67.
      if (r.OSTime != 0) SpeedText(r.OSKyori * 10.0 / r.OSTime, x);
      return true;
    case kListAve3fSpeed:
      // A time equal to the last 3F leaves nothing to divide by.
      if (r.OSTime != 0 && HasLast3F(r) && r.OSKyori != 0 && !IsJumpRace(r) && r.OSTime != r.OSAgari) {
        // Speed before the last 600 m, the 6000 being 600 m scaled to match times in tenths. For
        // 1600 m in 960 with a last 3F of 360, 10000 / 600 gives 16.67.
        SpeedText((r.OSKyori * 10.0 - 6000) / (r.OSTime - r.OSAgari), x);
      }
      return true;
    case kListLast3fSpeed:
      // HasLast3F keeps a zero out of the division. A last 3F of 345 gives 6000 / 345 = 17.39
      // metres per second.
      if (!IsJumpRace(r) && HasLast3F(r) && r.OSTime != 0) SpeedText(6000.0 / r.OSAgari, x);
      return true;
    default: return false;
  }
}

}  // namespace zelq::list_items
