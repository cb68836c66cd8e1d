// The formatted text of a list item: the grid's text where the written list
// follows the same rule, and the written list's own rule where it differs.
#include <string>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_list_item_parts.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/output/dlog_list_item_output.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace list_text {

std::string Rest(const std::string& text) { return text.empty() ? std::string() : text.substr(1); }

// Items 211 and 213: the mark of the course's first group (the grid draws
// the labels of all of them).
std::string CourseGroupMark(const OS_UD& run) {
  const std::string codes =
      CourseGroupsOfCourse(list_items::RaceDate8(run) + run.OSJyoCD.str(), run.OSKyori, run.OSTrackCD);
  if (codes.size() < 4) return {};
  const std::string info = CourseGroupInfo(std::string_view(codes).substr(0, 4), 2);
  return info.size() > 2 ? info.substr(2, 4) : std::string();
}

// The items whose written text differs from the grid's: the names as the
// blank-removal option leaves them, the multiple-runner mark, plain digits
// for the bracket and track codes, texts where the grid draws a badge or
// labels, and nothing where the grid writes a hint. False for the others.
bool OwnText(const ListItemOut& in, const OS_UD& run, const std::string& shown, std::string& out) {
  const OS_UD& row = *in.row;
  switch (in.item) {
    case kListHorseName:
      out = shown.substr(0, 1) + StripSpacesIfOpt(row.OSUma.UXName.view(), 18); return true;
    case kListHorseNameS: out = StripSpacesIfOpt(row.OSUma.UXName.view(), 18); return true;
    case kListJockey: out = StripSpacesIfOpt(row.OSKisi.KCName.view(), 8); return true;
    // The first 8 bytes, cut at a character boundary.
    case kListJockeyS:
      out = FitBytes(StripSpacesIfOpt(row.OSKisi.KCName.view(), 8), 8); return true;
    case kListTrainerS:
      out = FitBytes(StripSpacesIfOpt(row.OSChok.KCName.view(), 8), 8); return true;
    case kListTrainer:
      out = std::string(row.OSDoukyu != 0 ? "*" : " ") + std::string(ShozokuMark(row.OSChok.KCArea)) +
            StripSpacesIfOpt(row.OSChok.KCName.view(), 8);
      return true;
    case kListPrevJockey:
      out = shown.substr(0, 1) + StripSpacesIfOpt(run.OSKisi.KCName.view(), 8); return true;
    case kListPrevJockeyS: out = StripSpacesIfOpt(run.OSKisi.KCName.view(), 8); return true;
    // The grid dashes a scratched runner; the written list keeps its
    // popularity, if any.
    case kListNinki: case kListPrevNinki:
      if (run.OSNinki != 0) out = StrFormat("%2d", run.OSNinki); return true;
    case kListWaku: case kListPrevWaku: out = StrFormat("%2d", run.OSWakuban); return true;
    case kListLast3fPointDiff: case kListPrevLast3fPointDiff:
      if (run.OSZenhanSa >= 0) out = StrFormat("%5.1f", run.OSZenhanSa / 10.0); return true;
    // Without the owner text the grid says "(未検索)"; the written list stays empty.
    case kListRaceOwner:
      if (!row.OSBanusiName.empty()) {
        out = std::string(TrimBlanks(list_items::OwnerAtRaceTime(row)));
        if (out.empty()) out = SJ(u8"(不明)");
      }
      return true;
    case kListCheck: {
      const int type = CheckHorses().CheckHorseType(row.OSUma.UXCode.view());
      if (type >= 0) out = CheckHorseList::CheckHorseTypeName(type);
      return true;
    }
    case kListSireType: case kListDamSireType: case kListOwnerCheckType:
    case kListRaceOwnerCheckType: case kListDamType: case kListBreederCheckType:
      out = ListItemCheckTypeText(in, "Type "); return true;
    case kListJockeyCheckType: case kListPrevJockeyCheckType:
      out = TrimBlanks(shown) == SJ(u8"(異常)") ? SJ(u8"  (異常)") : shown; return true;
    // The grid's " ?" for a course of unknown corners stays on screen.
    case kListCorners: if (TrimBlanks(shown) != "?") out = shown; return true;
    case kListCourseMark: case kListPrevCourseMark: out = CourseGroupMark(run); return true;
    // The grid puts a blank before the previous run's corrected times.
    case kListPrevHoseiTime: case kListPrevHosei9:
      out = shown.empty() ? shown : shown.substr(1); return true;
    // The grid's " %2d"; a gate count of 0 is its "  -".
    case kListTrackCodeJv: case kListPrevTrackCodeJv: out = Rest(shown); return true;
    case kListFullGate: if (TrimBlanks(shown) != "-") out = Rest(shown); return true;
    default: return false;
  }
}

}  // namespace list_text

bool ListPrevRunHoldsRun(const OS_UD* prev) { return prev != nullptr && prev->OSStatus == kRunLoaded; }

std::string ListItemCheckTypeText(const ListItemOut& in, std::string_view prefix) {
  if (in.row == nullptr || in.source == nullptr) return {};
  const OS_UD& row = *in.row;
  if (in.item == 205) {
    if (row.OSBanusiName.empty()) return {};
    return CheckTypeName2(CheckOwnerType(TrimBlanks(list_items::OwnerAtRaceTime(row))), prefix);
  }
  int index = -1;
  const TUList* g = in.source->FindGroupHorse(row.OSUma.UXCode.view(), &index);
  if (g == nullptr) return {};
  switch (in.item) {
    case kListSireType: return CheckTypeName(CheckKettoType(g->SireName), prefix);
    case kListDamSireType: return CheckTypeName(CheckKettoType(g->DamSireName), prefix);
    case kListDamType: return CheckTypeName(CheckKettoType(g->DamName), prefix);
    case kListOwnerCheckType: return CheckTypeName2(CheckOwnerType(g->OwnerName), prefix);
    case kListBreederCheckType: return CheckTypeName3(CheckBreederType(g->BreederName), prefix);
    default: return {};
  }
}

std::string ListItemFormattedText(const ListItemOut& in) {
  if (in.row == nullptr || in.state == nullptr || in.source == nullptr) return {};
  // A previous-run item needs a previous run; the grid's hints for a missing
  // one ("(初出走他)", the developer's interval) stay on screen.
  const bool prevItem = IsPrevRunItem(in.item);
  if (prevItem && !ListPrevRunHoldsRun(in.prev)) return {};
  ListCellInput cell;
  cell.item = in.item;
  cell.row = in.row;
  cell.prev = in.prev;
  cell.rowIndex = in.rowIndex;
  cell.gridRow = in.gridRow;
  ListCell c = PaintListItem(cell, *in.state, *in.source, nullptr);
  if (c.text == kListSkip) c.text.clear();
  const OS_UD& run = prevItem ? *in.prev : *in.row;
  std::string own;
  if (list_text::OwnText(in, run, c.text, own)) return own;
  const std::string_view shown = TrimBlanks(c.text);
  if (IsGridNoValueMark(in.item, shown)) return {};
  if (in.item == 35 && shown.empty() && in.row->OSKankaku < -989) {
    // The grid hides an interval that is not known; the written list says 0.
    return StrFormat("%3d", 0);
  }
  return std::move(c.text);
}

}  // namespace zelq
