/*
 * Turns a grid position into a drawable cell or into plain text. RowToListIndex maps the grid row
 * to a list index, and ListColumns maps column and tag to an item. PaintListItem then fills the
 * cell, and ListDataCell adds rules and lays further colours over it. Later layers win, so the
 * order of its steps decides the look. Nothing is kept between calls.
 */
#include "screens/racelist/dlog_list_cells.h"

#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "screens/racelist/dlog_list_item_parts.h"
#include "screens/racelist/dlog_list_items.h"

namespace zelq {
namespace {

constexpr Color kCellTitleRed = ColorFromRgb(0xFF0000);
constexpr Color kCellTitleBlue = ColorFromRgb(0x0000FF);
constexpr Color kCellWhite = ColorFromRgb(0xFFFFFF);
constexpr Color kCellBlack = ColorFromRgb(0x000000);
constexpr Color kCellSilver = ColorFromRgb(0xC0C0C0);
constexpr Color kCellNavy = ColorFromRgb(0x000080);
constexpr Color kCellRuleGreen = ColorFromRgb(0x008000);

// Current-run items drawn in "MS UI Gothic".
bool CellGothicItem(int item) {
  switch (item) {
    case kListOwner: case kListBreeder: case kListSire: case kListDamSire: case kListHorseNameS:
    case kListSireType: case kListDamSireType: case kListHorseSymbol:
    case kListMarket: case kListRaceOwner: case kListOwnerCheckType: case kListRaceOwnerCheckType:
    case kListCourseGroup: case kListDam: case kListDamType: case kListBreederCheckType:
      return true;
    default: return false;
  }
}

bool CellHintItem(int item) {
  return (item >= 74 && item <= 83) || (item >= 143 && item <= 147) || (item >= 152 && item <= 155) ||
         (item >= 200 && item <= 203) || item == 233 || item == 252;
}

std::string CellTwo(const FixedText<2>& t) { return t.str(); }

}  // namespace

long ListGridData::RowToListIndex(int gridRow) const {
  const long n = static_cast<long>(RowCount());
  if (gridRow < 1 || gridRow > n) return -1;
  // The list holds the newest race first, so ascending order counts from the end: with 5 rows,
  // grid row 1 gives index 4 and grid row 5 gives index 0.
  return dateAscending ? n - gridRow : gridRow - 1;
}

const OS_UD* ListGridData::ZenEntry(size_t index) const {
  if (zenRows == nullptr || index >= zenRows->size()) return nullptr;
  return &(*zenRows)[index];
}

std::string RelabelPrevRunText(std::string_view text, int zenLoaded, int listMode) {
  std::string out(text);
  if (zenLoaded == 2) {
    ReplaceAll(out, SJ(u8"前走"), SJ(u8"次走"));
    ReplaceAll(out, SJ(u8"前"), SJ(u8"次"));
  } else if (listMode == 6) {
    // The longer text goes first: replacing 前 alone beforehand would leave 起走, and 起Ｒ would not
    // appear.
    ReplaceAll(out, SJ(u8"前走"), SJ(u8"起Ｒ"));
    ReplaceAll(out, SJ(u8"前"), SJ(u8"起"));
  }
  return out;
}

ListFrameCell ListTitleCell(int item, bool columnRule, int zenLoaded, int listMode) {
  ListFrameCell f;
  f.paint = true;
  f.leftRule = columnRule;
  f.cell.back = IsPrevRunItem(item) ? kCellTitleRed : kCellTitleBlue;
  f.cell.font = kCellWhite;
  f.cell.text = RelabelPrevRunText(ListItemShownTitle(item), zenLoaded, listMode);
  return f;
}

// ListDataCell compares these keys for equality. The day key leaves out the place, so courses of
// one day stay together; the meeting key leaves out OSNichi and the date, so the days of one
// meeting do. An unknown kind gives an empty key for both rows and therefore no rule.
std::string ListRowKey(const OS_UD& r, int kind) {
  switch (kind) {
    case kBorderRace:
      return CellTwo(r.OSJyoCD) + CellTwo(r.OSYear) + r.OSKai + r.OSNichi + CellTwo(r.OSRaceNum);
    case kBorderPlaceDay:
      return CellTwo(r.OSJyoCD) + CellTwo(r.OSYear) + CellTwo(r.OSMonth) + CellTwo(r.OSDay);
    case kBorderDay:
      return CellTwo(r.OSYear) + CellTwo(r.OSMonth) + CellTwo(r.OSDay);
    case kBorderMonth:
      return CellTwo(r.OSYear) + CellTwo(r.OSMonth);
    case kBorderYear:
      return CellTwo(r.OSYear);
    case kBorderMeeting:
      return CellTwo(r.OSJyoCD) + CellTwo(r.OSYear) + r.OSKai;
    default: return {};
  }
}

std::string NextRowKey(const ListGridData& data, int gridRow, int kind) {
  // Steps by grid row, not by list index, so the comparison follows the shown order: when dates
  // ascend, the row below is the one with the next lower index.
  const long at = data.RowToListIndex(gridRow + 1);
  if (at < 0) return {};
  return ListRowKey((*data.rows)[static_cast<size_t>(at)], kind);
}

ListFrameCell ListDataCell(const ListGridData& data, const ListFrameOptions& o, const ListItemState& state,
                           ListItemSource& source, int tag, int column, int gridRow, int fixedColumns,
                           bool multiSelected) {
  ListFrameCell f;
  const long at = data.RowToListIndex(gridRow);
  if (at < 0) return f;
  f.paint = true;
  const size_t index = static_cast<size_t>(at);
  OS_UD& row = (*data.rows)[index];
  const int item = data.columns != nullptr ? data.columns->ColumnItem(column, tag) : -1;
  const bool rule = column >= 0 && column < kListLayoutLimit && data.columns != nullptr &&
                    data.columns->rules[static_cast<size_t>(column)];
  // Stripes go by grid row, so rows 2, 4 and 6 take the alternate colour whichever way the dates
  // are sorted.
  Color base = o.stripes && gridRow % 2 == 0 ? o.alternate : o.base;
  if (column < fixedColumns) base = kListFixedGrey;
  ListCell& c = f.cell;
  // These colours remain for a previous-run item whose row has no previous run: PaintListItem is
  // skipped then, and the left rule is left out too.
  c.back = base;
  c.font = kCellBlack;

  ListCellInput in;
  in.item = item;
  in.row = &row;
  in.rowIndex = index;
  in.gridRow = gridRow;
  in.baseFont = kCellBlack;
  if (IsPrevRunItem(item)) {
    if (const OS_UD* zen = data.ZenEntry(index)) {
      in.baseBack = o.zenColor ? kListZenPink : base;
      in.prev = zen;
      f.leftRule = rule;
      c = PaintListItem(in, state, source);
      // Set after painting, because the assignment above replaces the whole cell, its font name
      // included.
      if (item == 214) c.fontName = ListFont::kUiGothic;
    }
  } else {
    in.baseBack = base;
    f.leftRule = rule;
    c = PaintListItem(in, state, source);
    if (CellGothicItem(item)) c.fontName = ListFont::kUiGothic;
  }

  if (o.borderLine > 0) {
    // Below the last row the next key is empty and so differs from the row's own key, which closes
    // the list with a rule as well.
    if (NextRowKey(data, gridRow, o.borderLine) != ListRowKey(row, o.borderLine)) {
      f.bottomRule = true;
      f.ruleColor = o.lineCursor ? kCellRuleGreen : kCellBlack;
    }
  }
  // The date tested is that of the current row, even in a previous-run cell. Resetting the
  // background drops both item colours and the previous-run pink.
  if (data.inSumPeriod && !data.inSumPeriod(RunDate6(row))) {
    c.font = kCellSilver;
    c.back = base;
  }
  // Comes after the silver so that a selected cell outside the period still shows white on navy.
  if (multiSelected) {
    c.font = kCellWhite;
    c.back = kCellNavy;
  }
  // The badge takes the place of the text; a negative type leaves checkType at -1, which means no
  // badge.
  if (item == 6) {
    c.text.clear();
    if (data.checkHorseType) {
      const int type = data.checkHorseType(row.OSUma.UXCode.view());
      if (type >= 0) f.checkType = type;
    }
  }
  f.underline = o.lineCursor && gridRow == o.curRow;
  return f;
}

std::string ListCellText(const ListGridData& data, ListItemSource& source, int tag, int column, int gridRow,
                         std::string_view request) {
  const long at = data.RowToListIndex(gridRow);
  if (at < 0) return {};
  const size_t index = static_cast<size_t>(at);
  const OS_UD& row = (*data.rows)[index];
  const int item = data.columns != nullptr ? data.columns->ColumnItem(column, tag) : -1;
  const bool hint = request == SJ(u8"コメント");
  if (hint && !CellHintItem(item)) return {};
  // The found index is discarded here; kListOwner does its own lookup because GroupRowSubText
  // needs that index.
  auto group = [&]() -> const TUList* {
    int found = -1;
    return source.FindGroupHorse(row.OSUma.UXCode.view(), &found);
  };
  switch (item) {
    case kListHorseName: case kListHorseNameS: return StripSpacesIfOpt(row.OSUma.UXName.view(), 18);
    case kListJockey: case kListJockeyS: return StripSpacesIfOpt(row.OSKisi.KCName.view(), 8);
    case kListTrainer: case kListTrainerS: return StripSpacesIfOpt(row.OSChok.KCName.view(), 8);
    case kListPrevJockey: case kListPrevJockeyS: {
      const OS_UD* zen = data.ZenEntry(index);
      return zen != nullptr ? StripSpacesIfOpt(zen->OSKisi.KCName.view(), 8) : std::string();
    }
    case kListOwner: {
      int found = -1;
      if (source.FindGroupHorse(row.OSUma.UXCode.view(), &found) == nullptr) return {};
      return source.GroupRowSubText(found, row.OSRepeat);
    }
    case kListBreeder:
      { const TUList* u = group(); return u != nullptr ? u->BreederName : std::string(); }
    case kListSire:
      { const TUList* u = group(); return u != nullptr ? u->SireName : std::string(); }
    case kListDamSire:
      { const TUList* u = group(); return u != nullptr ? u->DamSireName : std::string(); }
    case kListMarket:
      { const TUList* u = group(); return u != nullptr ? u->SaleText : std::string(); }
    case kListBirthPlace:
      { const TUList* u = group(); return u != nullptr ? u->Birthplace : std::string(); }
    case kListRaceOwner: return list_items::OwnerAtRaceTime(row);
    default: break;
  }
  if (!hint) return {};
  if ((item >= 74 && item <= 83) || (item >= 143 && item <= 147) || item == 233) {
    return std::string(TrimBlanks(source.CommentItemText(item, index)));
  }
  if (item >= 152 && item <= 155) return source.LookupWorkDataText((item - 152) % 2, index);
  if (item >= 200 && item <= 203) return source.LookupWorkDataText(2 + (item - 200) % 2, index);
  return {};
}

}  // namespace zelq
