/*
 * Builds the cells of the three-line race list, where one grid row shows a run over three text
 * lines per column. ThreeLineDataCell maps the grid row to a list row, bundles the cell and its
 * sources in a Cx, and calls one column function, which appends positioned and coloured parts
 * through Add. The two previous-run columns work on the entry from ZenEntry and first let
 * NoPrevRun write a notice in its place. Small helpers shared by the columns keep the current and
 * the previous run looking alike.
 */
#include "screens/racelist/dlog_multi_line_cells.h"

#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/pace_index.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_list_item_parts.h"
#include "store/ck_colors.h"

namespace zelq {
namespace {

using namespace list_items;

// The runs the cells read and what they are painted with.
struct Cx {
  ThreeLineCell& cell;
  const ListItemState& state;
  ListItemSource& source;
  // The row's normal background; a colour that differs from it is how the helpers recognise that
  // an item has set its own.
  Color base;
  OS_UD& row;
  size_t index;
};

// x = left + 2 for a line's first part; the others at left + k·w, or in the
// race columns at the first part's x + k·w (kChained).
constexpr int kChained = 2;
// A negative `pixels` picks the default inset: 2 for a part at unit 0, otherwise 0. The reference
// points into the cell's parts, so callers finish with it before the next Add, whose push_back
// could move them.
ThreeLinePart& Add(Cx& x, int line, int units, std::string text, Color font = kBlack,
                   int pixels = -1) {
  ThreeLinePart p;
  p.line = line;
  p.units = units;
  p.pixels = pixels >= 0 ? pixels : units == 0 ? 2 : 0;
  p.text = std::move(text);
  p.font = font;
  x.cell.parts.push_back(std::move(p));
  return x.cell.parts.back();
}

// An item's text and colours as the list grids show them; the background
// only where the item sets one.
ThreeLinePart& AddItem(Cx& x, int line, int units, int item, const OS_UD* prev = nullptr) {
  ListCellInput in;
  in.item = item;
  in.row = &x.row;
  in.prev = prev;
  in.rowIndex = x.index;
  in.baseFont = kBlack;
  // The item starts from the row's background, so a result equal to it means the item set no
  // colour and the part's own background stays unset.
  in.baseBack = x.base;
  const ListCell c = PaintListItem(in, x.state, x.source);
  ThreeLinePart& p = Add(x, line, units, c.text, c.font);
  if (c.back != x.base) p.back = c.back;
  return p;
}

// The copy supplies the terminating zero that atoi needs and a string_view does not promise. Text
// without leading digits gives 0.
int Num(std::string_view s) { return std::atoi(std::string(s).c_str()); }


std::string DotDate(const OS_UD& r) {
  return FullYearStr(r.OSYear.view()) + "." + r.OSMonth.str() + "." + r.OSDay.str();
}

std::string MeetingDayText(const OS_UD& r) {
  // OSKai goes in as the character it is, while OSNichi is a base-36 digit, so days past 9 still
  // fit one character: 'A' reads as 10.
  return std::string(1, r.OSKai) + SJ(u8"回") + PlaceName(PlaceNumber(r)) +
         std::to_string(Base36Digit(r.OSNichi)) + SJ(u8"日");
}

std::string DistanceText(const OS_UD& r) {
  return std::string(SurfaceLetter(r.OSCourseFlags)) + StrFormat("%4dm", r.OSKyori);
}

int Year4(const OS_UD& r) { return std::atoi(FullYearStr(r.OSYear.view()).c_str()); }

// Any position outside 1 to 3 leaves the part's background as it was.
void TopBack(int position, ThreeLinePart& p) {
  if (position == 1)
    p.back = kYellow;
  else if (position == 2)
    p.back = kAqua;
  else if (position == 3)
    p.back = kLime;
}

// Race mark 1, characters 3 to 6 on its colours; `coloured` false keeps `font`.
void AddRaceMark(Cx& x, const OS_UD& r, int units, bool coloured, Color font) {
  const std::string_view m = r.OSRaceMark[0].view();
  // The size test must come first: it makes reading m[0] and m[1] and cutting from character 3
  // valid. A blank first character means there is no mark to draw.
  if (m.size() < 3 || m[0] == ' ') return;
  ThreeLinePart& p = Add(x, 3, units, std::string(m.substr(2, 4)), font, kChained);
  if (coloured) {
    // The second character selects both the background and a text colour to match, replacing
    // `font`.
    const int code = CodeCharToInt(m[1]);
    p.back = CellColorOfCode(code);
    p.font = CellTextColorOfCode(code);
  }
}

// Line 3 of the race columns: race number and runners, weather, going, mark.
void AddRaceLine3(Cx& x, const OS_UD& r, bool coloured, Color font) {
  Add(x, 3, 2, StrFormat("%2dR %2d", Num(r.OSRaceNum.view()), r.OSTorokuTosu) + SJ(u8"頭"), font,
      kChained);
  Add(x, 3, 12, std::string(WeatherName(r.OSTenko)), font, kChained);
  ThreeLinePart& going = Add(x, 3, 17, std::string(BabaLetter(r.OSBaba)), font, kChained);
  if (coloured && (r.OSBaba == 3 || r.OSBaba == 4)) going.font = kBlue;
  AddRaceMark(x, r, 20, coloured, font);
}

void AddWeight(Cx& x, const OS_UD& r) {
  const std::string w = std::string(TrimBlanks(KinryoText(r.OSFutan, 0))) + "k";
  // Only the upper four bits of OSJoken decide the colour: 0x1A >> 4 is 1 and gives blue.
  Add(x, 2, 0, w, (r.OSJoken >> 4) == 1 ? kBlue : kMaroon);
}

void AddPopularity(Cx& x, const OS_UD& r) {
  // Abnormality codes 1 to 3 show dashes in place of the popularity number.
  Add(x, 2, 6,
      (r.OSIjyo >= 1 && r.OSIjyo <= 3) ? SJ(u8"--人") : StrFormat("%2d", r.OSNinki) + SJ(u8"人"));
}

// Rows hold -5.0 (or 0) without odds: nothing is written below 1.0.
void AddOdds(Cx& x, const OS_UD& r) {
  if (r.OSTanOdds < 1.0) return;
  Add(x, 2, 10, StrFormat("(%5.1f)", r.OSTanOdds), r.OSKakutei == 1 ? kRed : kBlack);
}

std::string BodyWeight(const OS_UD& r) {
  return (r.OSBataiju == 0 || r.OSBataiju == kNoValue999) ? std::string("-----")
                                                          : StrFormat("%3dkg", r.OSBataiju);
}

void AddTimes(Cx& x, const OS_UD& r, int last3F, int pci) {
  Add(x, 3, 0, TimeToText(r.OSTime), (r.OSBaba == 2 || r.OSBaba == 3) ? kBlue : kBlack);
  ThreeLinePart& diff = Add(x, 3, 7, "(" + TimeDiffText(r.OSNyusen, r.OSTimeSa) + ")");
  if (r.OSNyusen == 1) diff.back = kYellow;
  // 0 and kNoValue999 both stand for no value and print dashes; otherwise the field is in tenths,
  // so 345 prints as 34.5.
  const bool has3F = r.OSAgari != 0 && r.OSAgari != kNoValue999;
  ThreeLinePart& f3 =
      Add(x, 3, last3F, has3F ? StrFormat("%4.1f", r.OSAgari / 10.0) : std::string("----"));
  // Last3FColours fills a ListCell, so a scratch cell starting with the base background collects
  // its choice, and only a changed background is carried over to the part.
  ListCell c;
  c.back = x.base;
  c.font = kBlack;
  Last3FColours(r, c);
  if (c.back != x.base) f3.back = c.back;
  // An index of 0 writes nothing at all; others are in tenths, so 523 prints as 52.3, with a star
  // and red when IsGoodLast3F holds.
  if (r.OSPci != 0) {
    const bool good = IsGoodLast3F(r.OSTorokuTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci);
    Add(x, 3, pci, StrFormat("%4.1f", r.OSPci / 10.0) + (good ? "*" : ""), good ? kRed : kSilver);
  }
}

// The text is a parameter because the previous-result column takes the name from a list item,
// while the area and code colours still come from the run itself.
void AddJockey(Cx& x, const OS_UD& r, std::string text) {
  ThreeLinePart& p = Add(x, 1, 9, std::move(text), ShozokuColor(r.OSKisi.KCArea));
  p.bold = true;
  p.back = GetCKColorDef(r.OSKisi.KCCode, 0);
}

void AddPosition(Cx& x, const OS_UD& r) {
  // The position goes through ShownPosition with the list state, and the same value drives both
  // the text and the background, so the two cannot disagree.
  const int position = ShownPosition(r, x.state);
  ThreeLinePart& p = Add(x, 1, 22, ChakuText(static_cast<uint8_t>(position), r.OSIjyo));
  p.bold = true;
  TopBack(position, p);
}

void RaceColumn(Cx& x, const ListGridData& data) {
  const OS_UD& r = x.row;
  // Without an inSumPeriod callback each run counts as inside the period. Runs outside it are
  // greyed, and passing `in` to AddRaceLine3 also drops the going and race mark colours; the red
  // star of a marked row stays.
  const bool in = !data.inSumPeriod || data.inSumPeriod(RunDate6(r));
  const Color head = in ? kMaroon : kSilver;
  const Color font = in ? kBlack : kSilver;
  Add(x, 1, 0, DotDate(r), head);
  Add(x, 1, 12, std::string(TrimBlanks(r.OSRaceName.view())), head, kChained).bold = true;
  Add(x, 2, 0, MeetingDayText(r), font);
  const int place = PlaceNumber(r);
  std::string course = DistanceText(r);
  // The outer-course suffix is tested first, so a run at place 4 with that flag never gets the
  // straight-course one. A division, when there is one, follows in brackets.
  if ((place == 4 || place == 8 || place == 9) && (r.OSCourseFlags & kCourseOuter) != 0) {
    course += SJ(u8"･外");
  } else if (place == 4 && CourseDirection(Year4(r), 4, r.OSKyori, r.OSCourseFlags) == 2) {
    course += SJ(u8"･直");
  }
  const std::string_view division = TrimBlanks(r.OSCourseKubun.view());
  if (!division.empty()) course += "(" + std::string(division) + ")";
  Add(x, 2, 12, course, in ? SurfaceColor(r.OSCourseFlags) : kSilver, kChained);
  if ((r.OSRowFlag & kRowFlagMarked) != 0) Add(x, 3, 0, SJ(u8"★"), kRed);
  AddRaceLine3(x, r, in, font);
}

void HorseColumn(Cx& x, const ListGridData& data) {
  const OS_UD& r = x.row;
  AddItem(x, 1, 0, 5).bold = true;
  int found = -1;
  // The horse data is searched only once it is loaded. `g` stays null otherwise, and each part
  // that needs breeder, sires or birth is then left out while the row's own fields still show.
  const TUList* g =
      x.state.groupLoaded ? x.source.FindGroupHorse(r.OSUma.UXCode.view(), &found) : nullptr;
  if (g != nullptr) {
    // A run can be repeated for several owners; OSRepeat tells GroupRowSubText which copy this row
    // is, so each copy shows its own owner.
    Add(x, 1, 21,
        StrFormat("%-18s ", x.source.GroupRowSubText(found, r.OSRepeat).c_str()) +
            StrFormat("%-18s", g->BreederName.c_str()),
        kMaroon, 0);
  }
  AddItem(x, 2, 0, 7);
  // The callback is optional, and a negative type means nothing to show. The part has no text and
  // only carries the check type.
  if (data.checkHorseType) {
    const int type = data.checkHorseType(r.OSUma.UXCode.view());
    if (type >= 0) Add(x, 2, 4, {}, kBlack, kChained).checkType = type;
  }
  if (g != nullptr) {
    Add(x, 2, 21, StrFormat("%-18s ", FitBytes(g->SireName, 18).c_str()), kBlue);
    Add(x, 2, 40, StrFormat("%-18s", FitBytes(g->DamSireName, 18).c_str()), kBlack);
  }
  ThreeLinePart& trainer =
      Add(x, 3, 0, std::string(ShozokuMark(r.OSChok.KCArea)) + r.OSChok.KCName.str(),
          ShozokuColor(r.OSChok.KCArea));
  trainer.back = GetCKColorDef(r.OSChok.KCCode, 1);
  if (g != nullptr) {
    const std::string birth = g->Entry.UXBirth.str();
    // The birth year comes from the first two characters of the horse code and the rest from
    // UXBirth as month and day: "0412" ends the text with ".04.12".
    Add(x, 3, 21,
        std::string(CoatColorName(g->Entry.UXKeiro)) + " " +
            FullYearStr(r.OSUma.UXCode.view().substr(0, 2)) + "." + birth.substr(0, 2) + "." +
            birth.substr(2, 2),
        kGreen, 0);
  }
}

// Prize and payout parts are added only for amounts above 0, so their places stay empty instead of
// showing zeros.
void ResultColumn(Cx& x, const ListGridData& data) {
  const OS_UD& r = x.row;
  Add(x, 1, 0,
      std::to_string(r.OSWakuban) + SJ(u8"枠") + StrFormat("%2d", Num(r.OSUmaban.view())) +
          SJ(u8"番 "),
      kGreen);
  AddJockey(x, r, r.OSKisi.KCName.str());
  Add(x, 1, 18, r.OSUmaMark[0].str(), TextColorOfKind(1));
  AddPosition(x, r);
  if (r.OSHonsho > 0)
    Add(x, 1, 27, StrFormat("%5d", r.OSHonsho) + SJ(u8"万円"), kBlack).italic = true;
  if (r.OSPayFuku > 0)
    Add(x, 1, 38, SJ(u8"複") + StrFormat("%7d", r.OSPayFuku) + SJ(u8"円"), kGreen);

  AddWeight(x, r);
  AddPopularity(x, r);
  AddOdds(x, r);
  const OS_UD* zen = data.ZenEntry(x.index);
  std::string weight = BodyWeight(r);
  // The weight change needs a loaded previous run; without one only the weight is written. An
  // unknown change prints as (---).
  if (x.state.zenLoaded != 0 && zen != nullptr) {
    weight += r.OSZogen == kNoValue999 ? std::string("(---)")
                                       : StrFormat("(%3s)", IntToSignedStr(r.OSZogen).c_str());
  }
  Add(x, 2, 19, weight, kMaroon);
  // Values below -990 are not week counts; NoPrevRun, for one, reads -992 as a state of its own.
  // The previous entry must also hold a run.
  if (r.OSKankaku >= -990 && zen != nullptr && HoldsRun(*zen)) {
    ThreeLinePart& weeks = Add(x, 2, 32, StrFormat("%2d", r.OSKankaku) + SJ(u8"週"), kBlack);
    // The limits apply to the size of the gap whatever its sign: -12 is compared as 12. The long
    // limit is tested first, because a gap reaching it would normally satisfy the shorter one too.
    const int w = std::abs(r.OSKankaku);
    if (x.state.listMode != 6) {
      if (w >= x.state.longLayoffWeeks)
        weeks.back = kLightRed;
      else if (w >= x.state.layoffWeeks)
        weeks.back = kLime;
    }
  }
  if (r.OSPayWaku > 0)
    Add(x, 2, 38, SJ(u8"枠") + StrFormat("%7d", r.OSPayWaku) + SJ(u8"円"), kMaroon);

  AddTimes(x, r, 14, 19);
  AddItem(x, 3, 25, 209);
  if (r.OSPayUmaren >= 1)
    Add(x, 3, 38, SJ(u8"馬") + StrFormat("%7d", r.OSPayUmaren) + SJ(u8"円"), kBlack);
}

// Line 2 of columns 3 and 4 when the previous-run entry is missing or holds
// no run.
bool NoPrevRun(Cx& x, const OS_UD* zen) {
  // The null test has to precede HoldsRun, which takes the entry by reference. Callers rely on
  // this too: they use *zen only after a false return.
  if (zen == nullptr) {
    Add(x, 2, 0, SJ(u8"前走データ未読"), kSilver);
    return true;
  }
  if (HoldsRun(*zen)) return false;
  const OS_UD& r = x.row;
  // The order decides which notice wins: the -992 state, then a never-raced horse, then a previous
  // race id whose data is absent, and last the general first-run text.
  if (r.OSKankaku == -992)
    Add(x, 2, 0, SJ(u8"馬データ未更新？"), kRed);
  else if (x.state.zenLoaded == 2 && TrimBlanks(r.OSNextRaceId.view()).empty())
    Add(x, 2, 0, SJ(u8"未走"));
  else if (!TrimBlanks(r.OSPrevRaceId.view()).empty())
    Add(x, 2, 0, SJ(u8"前走データ無し"), kSilver);
  else
    Add(x, 2, 0, SJ(u8"初出走他"));
  return true;
}

void PrevRaceColumn(Cx& x, const OS_UD* zen) {
  if (NoPrevRun(x, zen)) return;
  const OS_UD& z = *zen;
  Add(x, 1, 0, DotDate(z), kMaroon);
  Add(x, 1, 12, std::string(TrimBlanks(z.OSRaceName.view())), kMaroon, kChained).bold = true;
  const int place = PlaceNumber(z);
  // Places 1 to 10 get the full meeting text with round and day; any other place shows just the
  // name of its place code.
  Add(x, 2, 0, place >= 1 && place <= 10 ? MeetingDayText(z) : PlaceCodeName(z.OSJyoCD.view()));
  std::string course = DistanceText(z);
  if ((z.OSCourseFlags & (kCourseDirt | kCourseJump)) == 0) {
    if (place == 4) {
      course += CourseDirection(Year4(z), 4, z.OSKyori, z.OSCourseFlags) == 2 ? SJ(u8"・直")
                                                                              : SJ(u8"・内");
    } else if (place == 8 || place == 9) {
      course += SJ(u8"・内");
    }
  }
  Add(x, 2, 12, course, SurfaceColor(z.OSCourseFlags), kChained);
  AddRaceLine3(x, z, true, kBlack);
}

void PrevResultColumn(Cx& x, const OS_UD* zen) {
  if (NoPrevRun(x, zen)) return;
  const OS_UD& z = *zen;
  // An overseas run takes its number from OSNichi as a base-36 digit instead of OSUmaban. A number
  // below 1 prints as "--".
  const int number = IsOverseasRun(z) ? Base36Digit(z.OSNichi) : Num(z.OSUmaban.view());
  Add(x, 1, 0,
      std::to_string(z.OSWakuban) + SJ(u8"枠") +
          (number < 1 ? std::string("--") : StrFormat("%2d", number)) + SJ(u8"番 "),
      kGreen);
  // Only the text of list item 40 is used here; AddJockey sets the colours, so the item's own are
  // dropped.
  ListCellInput in;
  in.item = 40;
  in.row = &x.row;
  in.prev = zen;
  in.rowIndex = x.index;
  in.baseBack = x.base;
  AddJockey(x, z, PaintListItem(in, x.state, x.source).text);
  Add(x, 1, 19, z.OSUmaMark[0].str(), TextColorOfKind(1));
  AddPosition(x, z);
  Add(x, 1, 27, BodyWeight(z), kMaroon);
  AddWeight(x, z);
  AddPopularity(x, z);
  AddOdds(x, z);
  // The item is asked for the current row with `zen` as its previous run, not for `zen` as a row.
  AddItem(x, 2, 18, 210, zen);
  AddTimes(x, z, 15, 21);
}

}  // namespace

int ThreeLineColumnCount(int zenLoaded) {
  return zenLoaded != 0 ? kThreeLineColumnsZen : kThreeLineColumns;
}

// A column outside the range returns the cell before paint is set. Previous-run titles have a red
// background, the others blue, and each title passes through RelabelPrevRunText so its wording can
// follow the load state and list mode.
ThreeLineCell ThreeLineTitleCell(int column, int zenLoaded, int listMode) {
  static const char8_t* const kTitles[] = {u8"レース項目", u8"馬項目", u8"成績項目",
                                           u8"前走レース項目", u8"前走成績項目"};
  ThreeLineCell c;
  if (column < 0 || column >= kThreeLineColumnsZen) return c;
  c.paint = true;
  c.back = column >= kThreeLinePrevRace ? kRed : kBlue;
  ThreeLinePart p;
  p.text = RelabelPrevRunText(detail::SjisFromU8(kTitles[column]), zenLoaded, listMode);
  p.font = kWhite;
  c.parts.push_back(std::move(p));
  return c;
}

ThreeLineCell ThreeLineDataCell(const ListGridData& data, const ListItemState& state,
                                ListItemSource& source, Color base, int column, int gridRow) {
  ThreeLineCell cell;
  const long at = data.RowToListIndex(gridRow);
  // A grid row without a list row returns the cell as constructed; this also keeps the negative
  // value from being cast to a huge index.
  if (at < 0) return cell;
  cell.paint = true;
  cell.back = base;
  const size_t index = static_cast<size_t>(at);
  // Cx holds references to the cell, the sources and the row, so it must not outlive this call,
  // and data.rows must be set.
  Cx x{cell, state, source, base, (*data.rows)[index], index};
  switch (column) {
    case kThreeLineRace:
      RaceColumn(x, data);
      break;
    case kThreeLineHorse:
      HorseColumn(x, data);
      break;
    case kThreeLineResult:
      ResultColumn(x, data);
      break;
    case kThreeLinePrevRace:
      PrevRaceColumn(x, data.ZenEntry(index));
      break;
    case kThreeLinePrevResult:
      PrevResultColumn(x, data.ZenEntry(index));
      break;
    default:
      break;
  }
  return cell;
}

// Gives one CR LF line per entry, in the group's order, with the horse name trimmed and followed
// by the owner. A group that is not loaded gives empty text.
std::string GroupOwnersText(const HorseGroup& group) {
  if (!group.GroupLoaded) return {};
  std::string out;
  for (const TUList& u : group.UmaGroup)
    out += std::string(TrimBlanks(u.Entry.UXName.view())) + "  " + u.OwnerName + "\r\n";
  return out;
}

}  // namespace zelq
