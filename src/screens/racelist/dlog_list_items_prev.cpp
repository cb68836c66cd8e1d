// The previous-run items: most show a current-run item of the previous-run
// row; the rest compare it with the row or read the row's own interval.
#include <cstdlib>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_list_item_parts.h"
#include "screens/racelist/dlog_list_items.h"

namespace zelq::list_items {
namespace {

// The current-run item a previous-run item shows of the previous run; 0 for
// the items with rules of their own.
int SameAs(int item) {
  switch (item) {
    case kListPrevRaceName: return kListRaceName;
    case kListPrevKinryo: return kListKinryo;
    case kListPrevRunners: return kListRunners;
    case kListPrevChakujun: return kListChakujun;
    case kListPrevDistance: return kListDistanceS;
    case kListPrevGoing: return kListGoing;
    case kListPrevTime: return kListTime;
    case kListPrevTimeMargin: return kListTimeMargin;
    case kListPrevPassing: return kListPassing;
    case kListPrevLast3f: return kListLast3f;
    case kListPrevPci: return kListPci;
    case kListPrevBodyWeight: return kListBodyWeight;
    case kListPrevBlinker: return kListBlinker;
    case kListPrevHorseMark1: return kListHorseMark1;
    case kListPrevRaceMark1: return kListRaceMark1;
    case kListPrevRaceIdNew: return kListRaceIdNew;
    case kListPrevRaceIdOld: return kListRaceIdOld;
    case kListPrevJockeyCode: return kListJockeyCode;
    case kListPrevLast3fRank: return kListLast3fRank;
    case kListPrevTrackCode: return kListTrackCode;
    case kListPrevClassCode: return kListClassCode;
    case kListPrevRaceSymbolCode: return kListRaceSymbolCode;
    case kListPrevRaceKindCode: return kListRaceKindCode;
    case kListPrevWeightRuleCode: return kListWeightRuleCode;
    case kListPrevKakutei: return kListKakutei;
    case kListPrevNyusen: return kListNyusen;
    case kListPrevIjyoCode: return kListIjyoCode;
    case kListPrevWaku: return kListWaku;
    case kListPrevClassName: return kListClassName;
    case kListPrevAve3f: return kListAve3f;
    case kListPrevWeightChange: return kListWeightChange;
    case kListPrevHorseMark2: return kListHorseMark2;
    case kListPrevHorseMark3: return kListHorseMark3;
    case kListPrevDecisiveMove: return kListDecisiveMove;
    case kListPrevStarters: return kListStarters;
    case kListPrevPci3: return kListPci3;
    case kListPrevRpci: return kListRpci;
    case kListPrevTrackCodeJv: return kListTrackCodeJv;
    case kListPrevDateS: return kListDateS;
    case kListPrevPlace: return kListPlace;
    case kListPrevHorseMark4: case kListPrevHorseMark5: case kListPrevHorseMark6:
    // Marks 4 to 8 sit five numbers above their current-run items in the same order, so both
    // ranges have to move together if they are renumbered.
    case kListPrevHorseMark7: case kListPrevHorseMark8: return item - 5;
    case kListPrevRaceMark2: return kListRaceMark2;
    case kListPrevRaceMark3: return kListRaceMark3;
    case kListPrevTimeS: return kListTimeS;
    case kListPrevJockeyCheckType: return kListJockeyCheckType;
    case kListPrevCorners1To4: return kListCorners1To4;
    case kListPrevCourseMark: return kListCourseMark;
    case kListPrevCourseGroup: return kListCourseGroup;
    case kListPrevStdTime: return kListStdTime;
    case kListPrevHoseiTime: return kListHoseiTime;
    case kListPrevHosei9: return kListHosei9;
    case kListPrevAddedTime: return kListAddedTime;
    case kListPrevWinOdds: return kListWinOdds;
    case kListPrevPlaceOdds: return kListPlaceOdds;
    case kListPrevPlaceShare: return kListPlaceShare;
    case kListPrevPlaceNinki: return kListPlaceVoteNinki;
    case kListPrevRaceIdNoUmaban: return kListRaceIdNoUmaban;
    case kListPrevRunningStyle: return kListRunningStyle;
    case kListPrevAverageFurlong: return kListAverageFurlong;
    default: return 0;
  }
}

// PaintRunItemHigh is tried only when PaintRunItemLow does not know the number. A known item that
// leaves its cell blank still returns true and ends the search.
bool PaintAs(int item, Ctx& x) { return PaintRunItemLow(item, x) || PaintRunItemHigh(item, x); }

// "*" when the previous run's jockey is another one, else a blank.
std::string JockeyChangeMark(const OS_UD& z, const OS_UD& r) {
  // Equal codes settle it without a look at the names. The names decide only when the codes differ
  // and the previous run has no positive code.
  if (z.OSKisi.KCCode == r.OSKisi.KCCode) return " ";
  if (z.OSKisi.KCCode > 0) return "*";
  return z.OSKisi.KCName.view() != r.OSKisi.KCName.view() ? "*" : " ";
}

int CodeValue(char ch) { return CodeCharToInt(ch); }

}  // namespace

// Needs x.run to hold the previous run already, while x.row stays the run of the row itself; the
// comparisons below depend on the two being different records. Mapped items go through the
// current-run painters and are then adjusted, and the rest have cases of their own.
bool PaintPrevItem(int item, Ctx& x) {
  const OS_UD& z = x.run;
  const OS_UD& r = x.row;
  ListCell& c = x.cell;
  const int same = SameAs(item);
  if (same != 0) {
    PaintAs(same, x);
    // These touches have to follow PaintAs, since it sets the same text, centring and colours and
    // would overwrite them.
    switch (item) {
      case kListPrevTime: case kListPrevWaku: case kListPrevTimeS: c.centred = false; break;
      case kListPrevDateS: c.font = kMaroon; break;
      // Yellow marks a previous run on the same course as the row's run.
      case kListPrevPlace: if (z.OSJyoCD.view() == r.OSJyoCD.view()) c.back = kYellow; break;
      case kListPrevCourseGroup: c.fontName = ListFont::kUiGothic; break;
      case kListPrevHoseiTime: case kListPrevHosei9:
        // One more leading blank than the current-run cell. The test keeps an empty cell empty
        // instead of turning it into a blank.
        if (!c.text.empty()) c.text = " " + c.text; break;
      case kListPrevPlaceNinki:
        // The current-run item wrote the rank three wide. It is read back and written four wide,
        // so a 7 gains one leading blank.
        if (!c.text.empty()) c.text = StrFormat("%4d", std::atoi(c.text.c_str())); break;
      default: break;
    }
    return true;
  }
  switch (item) {
    case kListInterval:
      if (x.state.developerMode) {
        // Developer mode shows the raw number even below -989, in gray. Otherwise such values
        // count as no interval and leave the cell blank.
        c.text = StrFormat("%3d", r.OSKankaku);
        if (r.OSKankaku < -989) c.font = kGray;
      } else if (r.OSKankaku >= -989) {
        c.text = StrFormat("%3d", r.OSKankaku);
      }
      if (r.OSKankaku >= -989 && x.state.listMode != 6) {
        // The sign is dropped for the colours, so -12 counts as 12 weeks.
        const int weeks = std::abs(r.OSKankaku);
        // The longer limit has to be tested first, because an interval past it usually passes the
        // shorter one too and would turn lime.
        if (weeks >= x.state.longLayoffWeeks) c.back = kLightRed;
        else if (weeks >= x.state.layoffWeeks) c.back = kLime;
      }
      return true;
    case kListPrevDate: c.text = RunDate6(z); c.font = kMaroon; return true;
    case kListPrevMeeting:
      PaintAs(2, x);
      // Only places 1 to 10 can be marked here, whereas kListPrevPlace marks any equal course
      // code.
      if (PlaceNumber(z) >= 1 && PlaceNumber(z) <= 10 && z.OSJyoCD.view() == r.OSJyoCD.view()) c.back = kYellow;
      return true;
    case kListPrevRaceNo: {
      // An overseas run has its race number as a code character in OSKai, and below its horse
      // number in OSNichi. Other runs use the ordinary digit fields. Anything below 1 shows
      // dashes.
      const int n = IsOverseasRun(z) ? CodeValue(z.OSKai) : std::atoi(z.OSRaceNum.str().c_str());
      c.text = n < 1 ? std::string(" --") : StrFormat("%2dR", n);
      return true;
    }
    case kListPrevJockey:
      c.text = JockeyChangeMark(z, r) + z.OSKisi.KCName.str();
      PersonColours(z.OSKisi, 0, x.state, c);
      return true;
    case kListPrevUmaban: {
      const int n = IsOverseasRun(z) ? CodeValue(z.OSNichi) : std::atoi(z.OSUmaban.str().c_str());
      c.text = n < 1 ? std::string("--") : StrFormat("%2d", n);
      return true;
    }
    case kListPrevNinki:
      // A rank of 0 shows dashes here as well, where the current-run item prints the 0.
      c.text = (z.OSIjyo >= 1 && z.OSIjyo <= 3) || z.OSNinki == 0 ? std::string("--") : StrFormat("%2d", z.OSNinki);
      return true;
    case kListPrevJockeyS:
      c.text = JockeyChangeMark(z, r) + z.OSKisi.KCName.str().substr(0, 8);
      PersonColours(z.OSKisi, 0, x.state, c);
      return true;
    case kListPrevResultCommentS: case kListPrevForecastCommentS: case kListPrevRaceCommentS:
    case kListPrevKolCommentS: case kListPrevKolNextMemoS:
      c.text = std::string(TrimBlanks(x.source.CommentItemText(item, x.in.rowIndex)));
      CommentColours(x);
      return true;
    case kListPrevWeightRule:
      // The weight rule sits in the upper four bits of OSJoken, so 0x35 gives rule 3.
      c.text = std::string(WeightTypeTextHalf(static_cast<uint8_t>(z.OSJoken >> 4))); return true;
    case kListPrevLast3fPointDiff:
      if (z.OSZenhanSa >= 0) {
        // Painted for its background only; the next line replaces the text with one a column
        // wider, so 25 shows as 2.5 in five columns.
        PaintAs(150, x);
        c.text = StrFormat("%5.1f", z.OSZenhanSa / 10.0);
      }
      return true;
    case kListPrevWork1: case kListPrevWork2: case kListPrevWork1S: case kListPrevWork2S:
      // Gives slot 2 or 3 by parity: item 200 reads slot 2 and 201 slot 3. Slots 0 and 1 are the
      // ones the current-run work items read.
      c.text = x.source.LookupWorkDataText(2 + (item - 200) % 2, x.in.rowIndex);
      if (x.source.MatchesSearchText(c.text)) c.font = kRed;
      return true;
    case kListRunsAfterRest:
      // A count of 0 means none is known and leaves the cell blank.
      if (r.OSRunsSinceRest != 0) c.text = StrFormat("%2d", r.OSRunsSinceRest) + SJ(u8"戦");
      return true;
    default: return false;
  }
}

}  // namespace zelq::list_items
