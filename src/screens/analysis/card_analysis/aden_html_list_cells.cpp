// The HTML cells of the card analysis's screen image that carry the check
// lists' colours, the external indexes' ranks, the course groups and the
// warnings against the previous run (layoffs, class, distance, running
// style, trainer), as the page gives them apart from the grid.

#include <algorithm>
#include <array>
#include <functional>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_table.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/running_style.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_html_cell_parts.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "store/ck_colors.h"
#include "store/store_state.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// A check list's colour as a cell background: 0 (none) for a name that is
// not listed, so the cell keeps the page's background.
int AhtListBack(Color (*colourOr)(std::string_view, int), std::string_view name) {
  // The lookup returns its second argument for an unlisted name, and 0 is what HtmlCell takes as
  // no background under the codes below 100.
  return static_cast<int>(colourOr(name, 0));
}

// The sire an item names: the sire (24, 79), the dam's sire (26, 80), the
// sire's dam's sire (215, 217) or the dam's dam's sire (216, 218).
const std::string& AhtSireOfItem(const TADen& d, int x) {
  // Whatever is not matched by the three tests falls through to the dam's dam's sire, so a new
  // sire item has to be added here or it would show the wrong horse without any error.
  if (x == 24 || x == 79) return d.Father;
  if (x == 26 || x == 80) return d.MotherFather;
  if (x == 215 || x == 217) return d.FatherMotherFather;
  return d.MotherMotherFather;
}

// The class against the previous run's, when the previous runs are read.
int AhtClassBack(const CardAnalysis& a, const TADen& d) {
  // A previous distance of 0 means there is no run to compare with, and the 0 returned leaves the
  // cell uncoloured.
  if (!a.ZenLoaded || d.PrevDistance == 0) return 0;
  return static_cast<int>(ClassChangeColor(d.ClassCode, d.PrevClass, 2));
}

// Turns the weeks since the last run into text and a warning colour. The first match wins:
// unknown, long layoff, layoff, then the words for 1 and 0. With limits of 10 and 25, an interval
// of 30 is red, 12 is lime, 9 is plain, 1 is "連闘" on yellow and 0 is "初走" on aqua.
std::string AhtInterval(const TADen& d, const AdenCellOptions& o) {
  const int v = d.Interval;
  if (v < 0) return HtmlCell(SJ(u8"不明"), 13);
  // The two limits are put in order first, so the colours come out the same when the settings are
  // entered the other way round.
  const int low = std::min(o.layoffWeeks, o.longLayoffWeeks);
  const int high = std::max(o.layoffWeeks, o.longLayoffWeeks);
  // The longer limit has to be tested first, since an interval beyond it also passes the shorter
  // one and would turn lime.
  if (v >= high) return HtmlCell(StrFormat("%1d", v), 13, {}, 0, 0, "red");
  if (v >= low) return HtmlCell(StrFormat("%1d", v), 13, {}, 0, 0, "lime");
  if (v == 1) return HtmlCell(SJ(u8"連闘"), 13, {}, 0, 0, "yellow");
  if (v == 0) return HtmlCell(SJ(u8"初走"), 13, {}, 0, 0, "aqua");
  return HtmlCell(StrFormat("%1d", v), 13);
}

// The jockey's or trainer's birth date and age on the race day; a birthday
// on the day is yellow, one in the week before it aqua.
std::string AhtBirth(const CardAnalysis& a, const TADen& d, const KCRecord& r,
                     std::string_view text) {
  const std::string birth(r.KCBirthDate.view());
  // Eight zeros stand for an unknown birth date. They are caught before the gap is worked out, as
  // they are no day to count from.
  if (birth == "00000000") return HtmlCell(SJ(u8"不明"), 10);
  const int gap = BirthdayGap(a.YearYY, birth, d.MonthDay);
  return HtmlCell(AdenHtmlOrBlank(text), 10, {}, 0, 0,
                  gap == 0 ? "yellow" : (gap >= 1 && gap <= 7 ? "aqua" : ""));
}

// Writes the entries against the full gate of the course, such as "14/16". The gate depends on the
// race, distance, track, grade and turf course division, so all of these go into the lookup.
std::string AhtEntries(const CardAnalysis& a, const TADen& d) {
  const int gate = FullGateCount(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                                 d.TrackCode, d.Grade, a.TurfCourseDivOf(d.Place, d.Course));
  // A gate of 0 means the course has no known limit. Leaving here keeps it out of the comparison
  // below, where each field would seem to exceed it.
  if (gate == 0) return HtmlCell(StrFormat(SJ(u8"%1d/不明").c_str(), d.Entries), 2);
  // On the entries list a full gate means a ballot; on a drawn card it is full.
  const bool warn = a.CardSource == 1 ? gate >= d.Entries : d.Entries >= gate;
  return HtmlCell(StrFormat("%1d/%1d", d.Entries, gate), 2, {}, 0, 0,
                  !warn ? "" : (a.CardSource == 1 ? "#00FF00" : "#FFFF80"));
}

// Shows the signed change in distance and colours large steps. From 1400 to 1800 the difference is
// 400 and the cell is pink; from 1600 to 1800 it is exactly 200 and stays plain, because both
// limits are strict. A drop of more than 200 is aqua.
std::string AhtDistanceChange(const TADen& d) {
  if (d.PrevDistance == 0) return AdenHtmlEmpty();
  const int diff = d.Distance - d.PrevDistance;
  std::string text = IntToSignedStr(diff);
  // When the surface differs, the letter of the previous one is added, so the reader sees that the
  // distances are not like for like. The mask keeps the index within the table's four entries.
  if ((d.PrevCourse & 3) != (d.Course & 3)) {
    static constexpr const char* kSurface[] = {"T", "D", "S", "S"};
    text += kSurface[d.PrevCourse & 3];
  }
  return HtmlCell(text, 13, {}, 0, 0, diff > 200 ? "#FFC0C0" : (diff < -200 ? "#80FFFF" : ""));
}

// The running style of the previous run from its corners.
int AhtStyle(const TADen& d) {
  // The first corner, index 0, is not used: the style comes from the later three, set against the
  // size of the field.
  return static_cast<int>(
      CalcKyakusitu(d.PrevCorner[1], d.PrevCorner[2], d.PrevCorner[3], d.PrevRunners));
}

std::string AhtStyleCell(const TADen& d) {
  // A field of 0 runners means there is no previous run to judge.
  if (d.PrevRunners == 0) return AdenHtmlEmpty();
  static const std::array<std::string, 6> kWords{SJ(u8"逃げ"), SJ(u8"先行"), SJ(u8"中団"),
                                                 SJ(u8"後方"), SJ(u8"ﾏｸﾘ"),  SJ(u8"不明")};
  // The clamp keeps the index inside the six words, whatever number the calculation gives; a value
  // above the range lands on the last word, "不明".
  const int s = std::clamp(AhtStyle(d), 0, 5);
  const std::string_view font =
      s == 0 ? "red" : (s == 1 || s == 4 ? "blue" : (s == 5 ? "silver" : ""));
  return HtmlCell(kWords[static_cast<size_t>(s)], 12, font);
}

std::string AhtRatio(const TADen& d) {
  // Both shares must be above zero: the win share is the divisor below, and a ratio from a missing
  // place share would mean nothing.
  if (d.WinProb <= 0 || d.PlaceProb <= 0) return AdenHtmlEmpty();
  Color font = 0;
  // The colours start as black on the main window's background and are passed to
  // SetRatioCellColors to be set for this ratio. With a place share of 45 and a win share of 20
  // the cell reads "225.0%".
  auto back = static_cast<Color>(Shared().MainWindow.BackColor);
  SetRatioCellColors(font, back, d.PlaceProb, d.WinProb);
  return HtmlCell(StrFormat("%3.1f%%", d.PlaceProb / d.WinProb * 100), 13, {},
                  static_cast<int>(back), static_cast<int>(font));
}

// The jockey before and now: the previous one's name padded and cut to a
// fixed width, so the arrows of the column line up.
std::string AhtJockeyChange(const TADen& d) {
  // A runner without a jockey now has no change to show.
  if (d.Kisi.KCCode <= 0) return AdenHtmlEmpty();
  // Without a previous jockey the name is empty, and the four full-width blanks added below fill
  // its place. They make 8 bytes, the width of the cut: a name of two characters, 4 bytes, is
  // followed by two of them, so the arrow stands in the same column.
  const std::string before =
      d.PrevKisiCode > 0 ? StripSpacesIfOpt(Store().FindKisi(d.PrevKisiCode).KCName.view(), 8)
                         : std::string();
  return AdenHtmlTagged(HtmlTags().HtmlTdNowrap, SjisCut(before + SJ(u8"　　　　"), 8) + SJ(u8"→") +
                                                     StripSpacesIfOpt(d.Kisi.KCName.view(), 8));
}

// The corners of the previous run, three bytes each.
std::string AhtCorners(const TADen& d) {
  if (d.PrevRunners == 0) return AdenHtmlEmpty();
  // The filler for a corner without a position is three bytes in either setting, a space and then
  // one full-width or two half-width blanks, to match the "03-" of a known corner.
  const std::string blank =
      " " + (Shared().TextOut.EnvFlag.IsOn(17) ? SJ(u8"　") : std::string("  "));
  std::string text;
  for (const std::uint8_t corner : d.PrevCorner) {
    // Each position gets two digits and a dash. Four corners make 12 bytes, and the cut at 11
    // below drops the last dash: 3, 3, 2 and 1 become "03-03-02-01".
    text += corner != 0 ? StrFormat("%2.2d-", corner) : blank;
  }
  return HtmlCell(SjisCut(text, 11), 13);
}

// An external index's value, rank or difference in the rank's colours.
std::string AhtExtIndex(const CardAnalysis& a, const TADen& d, int x, std::string_view text) {
  // Slots are numbered from 1 and the arrays from 0. The function must be called with an index
  // item, because any other would give no valid slot.
  const auto k = static_cast<size_t>(AdenExtSlotOfItem(x) - 1);
  const bool value = x == 38 || x == 161 || x == 191 || x == 194;
  const bool rankItem = x == 39 || x == 162 || x == 192 || x == 195;
  const int code = value || rankItem ? 3 : 13;
  const int rank = d.ExtIndexRank[k];
  // The value is shown even when the slot has no count, with the colours of its rank; the checks
  // below concern just the rank and the difference.
  if (value) return HtmlCell(AdenHtmlOrBlank(text), code, {}, 0, 0, AdenHtmlRank(rank));
  if (a.ExtIndexCount[k] < 1) return HtmlCell(AdenHtmlBlank(), code);
  // Here the slot has indexes but this runner has no rank, which grey dashes tell apart from the
  // blank cell of a slot with none.
  if (rank == 0) return HtmlCell(rankItem ? " --" : "--", code, "#C0C0C0");
  return HtmlCell(AdenHtmlOrBlank(text), code, {}, 0, 0, AdenHtmlRank(rank));
}

// The course groups of this race (178, 179) or of the previous one.
std::string AhtCourseGroups(const CardAnalysis& a, const TADen& d, int x) {
  const bool now = x == 178 || x == 179;
  // The previous race's id also carries the runner's horse number, so its race part is cut out
  // before the groups are looked up.
  const std::string codes =
      now ? CourseGroupsOfCourse(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                                 d.TrackCode)
          : CourseGroupsOfCourse(PartOf(d.PrevRaceId, race_id::Race), d.PrevDistance, d.PrevTrack);
  if (codes.empty()) return AdenHtmlEmpty();
  // Items 178 and 180 show the short labels and the other two the names. The helpers return
  // finished HTML, so it is not escaped again.
  return HtmlTags().HtmlTdNowrap +
         (x == 178 || x == 180 ? CourseGroupLabelsHtml(codes) : CourseGroupNamesHtml(codes)) +
         "</TD>";
}

}  // namespace

// Fills *out and returns true for the items it knows; for others it returns false with *out
// untouched, and the caller goes on looking. textOf is called just in the cases that show the
// catalogue's text, since the rest build their own.
bool AdenHtmlListOrChangeCell(const CardAnalysis& a, const TADen& d, int x,
                              const AdenCellOptions& o, const std::function<std::string()>& textOf,
                              std::string* out) {
  switch (x) {
    case kAdenOwner:
      *out = HtmlCell(AdenHtmlOrBlank(textOf()), 10, {}, AhtListBack(CheckOwnerColorOr, d.Owner));
      return true;
    case kAdenBreeder:
      *out =
          HtmlCell(AdenHtmlOrBlank(textOf()), 10, {}, AhtListBack(CheckBreederColorOr, d.Breeder));
      return true;
    case kAdenSire:
    case kAdenDamSire:
    case kAdenSireDamSire:
    case kAdenDamDamSire: {
      // The same name gives both the text and the colour, so the two cannot name different horses.
      const std::string& n = AhtSireOfItem(d, x);
      *out = HtmlCell(AdenHtmlOrBlank(n), 10, {}, AhtListBack(CheckKettoColorOr, n));
      return true;
    }
    case kAdenDam:
      *out =
          HtmlCell(AdenHtmlOrBlank(d.Mother), 10, {}, AhtListBack(CheckKettoColorIfOnOr, d.Mother));
      return true;
    case kAdenSireType:
    case kAdenDamSireType:
    case kAdenSireDamSireType:
    case kAdenDamDamSireType: {
      const std::string& n = AhtSireOfItem(d, x);
      // A type above 98 stands for none and leaves the text blank. The background is still looked
      // up by the name, apart from the type.
      const std::string text = CheckKettoType(n) > 98 ? AdenHtmlBlank() : AdenHtmlOrBlank(textOf());
      *out = HtmlCell(text, 10, {}, AhtListBack(CheckKettoColorOr, n));
      return true;
    }
    case kAdenOwnerCheckType:
    case kAdenBreederCheckType: {
      // Item 174 is the owner's and the other one the breeder's; this choice must match the cases
      // above, as it picks both the type and the list for the colour.
      const bool owner = x == 174;
      const int type = owner ? CheckOwnerType(d.Owner) : CheckBreederType(d.Breeder);
      *out = HtmlCell(type > 98 ? AdenHtmlBlank() : AdenHtmlOrBlank(textOf()), 10, {},
                      owner ? AhtListBack(CheckOwnerColorOr, d.Owner)
                            : AhtListBack(CheckBreederColorOr, d.Breeder));
      return true;
    }
    case kAdenInterval:
      *out = AhtInterval(d, o);
      return true;
    case kAdenJockeyBirthday:
    case kAdenTrainerBirthday:
      *out = AhtBirth(a, d, x == 29 ? d.Kisi : d.Chok, textOf());
      return true;
    case kAdenClass: {
      // Without a colour the ready-made tag is enough; a class that has changed gets a centred
      // cell with the background.
      const int back = AhtClassBack(a, d);
      *out = back == 0 ? AdenHtmlTagged(HtmlTags().HtmlTdNowrap, textOf())
                       : HtmlCell(AdenHtmlOrBlank(textOf()), 12, {}, back);
      return true;
    }
    // Coloured by the same comparison as the present class, so the two columns light up together.
    case kAdenPrevClass:
      *out = d.PrevDistance == 0
                 ? AdenHtmlEmpty()
                 : HtmlCell(ClassShortText(d.PrevClass, d.PrevCourse), 12, {}, AhtClassBack(a, d));
      return true;
    case kAdenHorseSymbol: {
      std::string text = textOf();
      // The transfer is looked up just when the previous runs are read. A symbol already in the
      // text is kept and merely highlighted; "転厩初戦" fills in where there is none.
      if (a.ZenLoaded && a.IsFirstRunAfterTransfer(AdenRunnerIndex(a, d))) {
        if (TrimBlanks(text).empty()) text = SJ(u8"転厩初戦");
        *out = HtmlCell(text, 10, "black", 0, 0, "#00FFFF");
      } else {
        *out = HtmlCell(AdenHtmlOrBlank(text), 10);
      }
      return true;
    }
    case kAdenRunnersFullGate:
      *out = AhtEntries(a, d);
      return true;
    case kAdenDistanceChange:
      *out = AhtDistanceChange(d);
      return true;
    case kAdenPrevRunningStyle:
      *out = AhtStyleCell(d);
      return true;
    case kAdenPrevDecisiveMove: {
      if (d.PrevRunners == 0) {
        *out = AdenHtmlEmpty();
        return true;
      }
      // The colours follow the running style, as in AhtStyleCell, but the front runner, style 0,
      // is marked by an aqua background in place of a red font.
      const int s = AhtStyle(d);
      *out = HtmlCell(AdenHtmlOrBlank(textOf()), 12,
                      s == 1 || s == 4 ? "blue" : (s == 5 ? "silver" : ""), 0, 0,
                      s == 0 ? "#00FFFF" : "");
      return true;
    }
    case kAdenVotes: {
      // The count has three special values: -1 is unknown and shown as "不明", 0 leaves the text
      // empty, and 1 is written without colour. From 2 on the cell is yellow.
      const int votes = AdenVoteOrderCached(a, d);
      if (votes == -1) {
        *out = HtmlCell(SJ(u8"不明"), 13, "gray");
      } else {
        *out = HtmlCell(votes == 0 ? std::string() : StrFormat(SJ(u8"%1d回").c_str(), votes), 13,
                        {}, 0, 0, votes > 1 ? "#FFFF80" : "");
      }
      return true;
    }
    case kAdenShareRatio:
      *out = AhtRatio(d);
      return true;
    case kAdenPrevUmaban: {
      // The horse number of the previous run is read from the end part of its race id; a result
      // below 1 means that there is none.
      const int n = StrToIntZ(PartOf(d.PrevRaceId, race_id::Umaban));
      if (n < 1) {
        *out = AdenHtmlEmpty();
      } else if (o.umaColor && d.PrevWaku != 0) {
        // Bracket 2 is black: paint a zero background, as the bracket items do.
        *out = HtmlCell(StrFormat("%d", n), 102, {}, static_cast<int>(WakuColor(d.PrevWaku)),
                        static_cast<int>(WakuFontColor(d.PrevWaku)));
      } else {
        *out = HtmlCell(StrFormat("%d", n), 2);
      }
      return true;
    }
    case kAdenJockeyCheckType:
    case kAdenTrainerCheckType: {
      // Item 103 is the jockey's. The same test picks the 0 or 1 for the colour lookup below, and
      // both have to agree or a jockey's code would be looked up among the trainers.
      const KCRecord& r = x == 103 ? d.Kisi : d.Chok;
      *out = HtmlCell(BracketNumberText(r.KCCheck), 12, {},
                      static_cast<int>(GetCKColorDef(r.KCCode, x == 103 ? 0 : 1)));
      return true;
    }
    case kAdenPrevJockey:
      *out = AhtJockeyChange(d);
      return true;
    case kAdenPrevPassing:
      *out = AhtCorners(d);
      return true;
    case kAdenIndex1:
    case kAdenIndexRank1:
    case kAdenIndex2:
    case kAdenIndexRank2:
    case kAdenIndexDiff1:
    case kAdenIndexDiff2:
    case kAdenIndex3:
    case kAdenIndexRank3:
    case kAdenIndexDiff3:
    case kAdenIndex4:
    case kAdenIndexRank4:
    case kAdenIndexDiff4:
      *out = AhtExtIndex(a, d, x, textOf());
      return true;
    case kAdenCourseMark:
    case kAdenCourseGroup:
    case kAdenPrevCourseMark:
    case kAdenPrevCourseGroup:
      *out = AhtCourseGroups(a, d, x);
      return true;
    // No cell of this group: the caller takes the false as leave to try its own items.
    default:
      return false;
  }
}

}  // namespace zelq
