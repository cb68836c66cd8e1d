/*
 * Decides text, colours, font and alignment of one grid cell at a time, without touching a widget.
 * DerkCell is the entry: the title row is settled at once, while a runner's row gets a base style,
 * then the colouring of the item builders, then the selection on top. The builders write into the
 * same CellPaint through a Cell and share the small helpers for rank and interval colours defined
 * here. The switches arrive as a DerkDrawState that ReadDerkDrawState fills beforehand, so a
 * changed setting shows only once that state is read again.
 */
#include "screens/analysis/card_rankings/other/derk_cells.h"

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/column_widths.h"
#include "foundation/mark_colors.h"
#include "foundation/odds_timing.h"
#include "foundation/run_texts.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_rankings/other/derk_cell_parts.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"

namespace zelq {

using derk_cell::Cell;

namespace {

// Names the columns that Panel4Resize may widen. Items 96 to 106 also show comments but are not
// among them.
bool IsLongComment(int item) { return item >= 38 && item <= 48; }

// The names and items 88 to 95 use the proportional font whatever the settings; the comment items,
// in both of their ranges, do so only with the comment font switch.
bool UsesUiFont(int item, bool commentFont) {
  switch (item) {
    case kDerkHorseName:
    case kDerkOwner:
    case kDerkBreeder:
    case kDerkOwnerCheckType:
    case kDerkPrevCourseGroup:
    case kDerkBreederCheckType:
    case kDerkHorseNameS:
      return true;
    default:
      break;
  }
  if (item >= 88 && item <= 95) return true;
  return commentFont && ((item >= 38 && item <= 48) || (item >= 96 && item <= 106));
}

// The index columns are right-aligned and the previous run's horse marks (193 to 200) centred. An
// item that is not listed is drawn plain.
CellDraw DrawOf(int item) {
  switch (item) {
    case kDerkIndexAndRank1:
    case kDerkMining:
    case kDerkIndex1:
    case kDerkIndex2:
    case kDerkIndex3:
    case kDerkIndex4:
    case kDerkTaisenMining:
    case kDerkMiningDiff:
    case kDerkTaisenMiningDiff:
    case kDerkIndexDiff1:
    case kDerkIndexDiff2:
    case kDerkIndexDiff3:
    case kDerkIndexDiff4:
      return CellDraw::kRight;
    case kDerkPrevCourseMark:
    case kDerkSilks:
      return CellDraw::kNone;
    default:
      break;
  }
  if (item >= 193 && item <= 200) return CellDraw::kCentre;
  return CellDraw::kPlain;
}

// Changes the first match only and returns the text as it was when there is none, so calls can be
// nested without testing first.
std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

namespace derk_cell {

// A rank outside 1 to 3, 0 for none included, keeps the background already set, so callers need
// not check it.
void RankBack(const Cell& c, int rank) {
  if (c.nf() && rank >= 1 && rank <= 3)
    c.p.style.back = Top3Color(static_cast<uint8_t>(rank), c.p.style.back, 0);
}

// The pointer leads into the runner's own list, so writing through it changes the stored run, and
// it must not be kept once that list changes.
OS_UD* PrevRun(O_UD& r) {
  if (r.OURuns.empty()) return nullptr;
  OS_UD& run = r.OURuns.front();
  return run.OSStatus >= 1 && run.OSStatus <= 10 ? &run : nullptr;
}

int FullRaceYear(const RaceCard& card) { return FullYear(card.header.year); }

// The number is written first and the words for 0 and 1 replace it only after the fade test, so a
// faded row shows plain 0 and 1. Two to nine weeks get no colour at all.
void IntervalCell(Cell& c, int weeks) {
  CellPaint& p = c.p;
  p.text = StrFormat("%3d", weeks);
  if (!c.nf()) return;
  if (weeks == 1) {
    p.text = SJ(u8" 連");
    p.style.back = vga::kYellow;
  } else if (weeks == 0) {
    p.text = SJ(u8" 初");
  } else if (weeks < 0) {
    p.style.text = vga::kBlue;
  } else if (weeks >= 10 && weeks <= 25) {
    p.style.back = vga::kLime;
  } else if (weeks >= 26) {
    // Colours hold red in the low byte, which is why the digits read in reverse.
    p.style.back = 0x8080FF;  // (FF, 80, 80)
  }
}

}  // namespace derk_cell

DerkDrawState ReadDerkDrawState() {
  const DerkState& d = DerkScreenSettings();
  const SharedState& sh = Shared();
  DerkDrawState s;
  s.stripes = d.Stripes();
  s.noResults = d.NoResults();
  s.fadeMark1 = d.FadeMark1();
  s.fadeSet = d.FadeMarkSet();
  s.underline = d.Underline();
  s.rateType = d.RateType();
  s.commentFont = sh.MainWindow.WindowFlag.IsOn(39);
  s.extIndexes = sh.DenmaMain.WindowFlag.IsOn(kCardIndexSwitch);
  s.damLineColour = sh.MainWindow.WindowFlag.IsOn(41);
  s.fillyRaceColour = sh.UmaData.WindowFlag.IsOn(7);
  s.currentYear = sh.CurYear;
  return s;
}

// Mark set 1 has a switch of its own, while the sets 2 to 8 are chosen by number. A row without a
// runner is not faded.
bool DerkRowFaded(const DerkDrawState& s, const RankingRow& row) {
  if (row.runner == nullptr) return false;
  const std::string& keshi = SJ(u8"消");
  if (s.fadeMark1 && row.runner->OUUmaMark[0].view() == keshi) return true;
  // The range test comes first because it also guards the index: set 2 reads entry 1, and a set of
  // 0 reads nothing.
  return s.fadeSet >= 2 && s.fadeSet <= 8 &&
         row.runner->OUUmaMark[static_cast<size_t>(s.fadeSet - 1)].view() == keshi;
}

// With the year 2024 the two tags become "2024年" and "2023年"; a header without them comes back
// unchanged.
std::string YearTitle(const std::string& header, int year) {
  std::string t = ReplaceFirst(header, SJ(u8"◇本年"), StrFormat(SJ(u8"%4.4d年").c_str(), year));
  return ReplaceFirst(t, SJ(u8"◇前年"), StrFormat(SJ(u8"%4.4d年").c_str(), year - 1));
}

// Headers use a long or a short form of the rate name, so both are tried. Type 0 turns either into
// 勝率; type 2 keeps the distinction with 複勝率 and 複率.
std::string RateTitle(const std::string& header, int rateType) {
  if (rateType == 0) {
    return ReplaceFirst(ReplaceFirst(header, SJ(u8"連対率"), SJ(u8"勝率")), SJ(u8"連率"),
                        SJ(u8"勝率"));
  }
  if (rateType == 2) {
    return ReplaceFirst(ReplaceFirst(header, SJ(u8"連対率"), SJ(u8"複勝率")), SJ(u8"連率"),
                        SJ(u8"複率"));
  }
  return header;
}

std::string DerkTitleText(const DerkRanking& m, const DerkDrawState& s, int item) {
  const std::string& header = DerkItemAt(item).header;
  // Mark columns show the symbol of their set instead of the header; from item 193 on the set is
  // the previous run's and gets 前 in front.
  if (const int set = derk::MarkSetOfItem(item); set > 0) {
    return item >= 193 ? SJ(u8"前") + MarkSymbolText(set) : MarkSymbolText(set);
  }
  if (item >= 50 && item <= 53) return YearTitle(header, s.currentYear);
  // The external index columns take the title of the card's slot. Without a card the plain header
  // stands in, and an untitled slot reads マイニング.
  if (item == 21 || item == 107 || item == 109 || item == 111 || item == 113) {
    if (m.card() == nullptr) return header;
    RaceCard& card = *m.card();
    const CardExtSlot& slot = CardExtSlotData(card, derk::ExtIndexNumberOfItem(item));
    return slot.title.empty() ? SJ(u8"マイニング") : slot.title;
  }
  if (item >= 161 && item <= 168) {
    // Two groups of four items share the timings 1 to 4: item 162 and item 166 both give 2. The
    // number is used as the index as it is.
    const int n = 1 + (item - 161) % 4;
    const std::string timing =
        OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 2);
    if (timing.find_first_not_of(' ') != std::string::npos)
      return "[" + std::to_string(n) + "] " + timing;
    return header;
  }
  if (derk::IsRateItem(item)) return RateTitle(header, s.rateType);
  return header;
}

// Row 0 needs no card and always yields a title. Any other row without a card or runner comes back
// with only the skip flag and the boundary line set.
CellPaint DerkCell(DerkRanking& m, const DerkDrawState& s, const DerkCellArgs& a) {
  CellPaint p;
  p.groupLine = a.boundary;
  if (a.gridRow == 0) {
    if (a.item == m.sortItem) {
      p.style.text = vga::kBlack;
      p.style.back = vga::kLime;
    } else {
      p.style.text = vga::kWhite;
      p.style.back = derk::IsPrevRunItem(a.item) ? vga::kMaroon : vga::kGreen;
    }
    p.text = DerkTitleText(m, s, a.item);
    p.focusFrame = a.focused;
    return p;
  }
  RankingRow* row = m.RowAt(a.gridRow);
  RaceCard* card = m.card();
  if (row == nullptr || card == nullptr || row->runner == nullptr) {
    p.skip = true;
    return p;
  }
  const int index = m.RowIndex(a.gridRow);
  // The card row comes from pointer distance, so the ranking row must point into this card's own
  // runner list; its first runner gives 1.
  const int cardRow = static_cast<int>(row->runner - card->runners.data()) + 1;
  const bool faded = DerkRowFaded(s, *row);
  // The base style has to stand before the builders run, since they change only what differs and
  // some derive the new background from the current one.
  p.style.font = UsesUiFont(a.item, s.commentFont) ? CellFont::kUiGothic : CellFont::kGrid;
  p.style.back = GridBgColor(s.stripes && a.gridRow % 2 == 0);
  p.style.text = faded ? vga::kSilver : vga::kBlack;
  p.style.draw = DrawOf(a.item);
  Cell c{m, *card, *row, *row->runner, index, cardRow, s, faded, p};
  // The first builder that claims the item ends the search. An item nobody claims keeps the base
  // style and an empty text.
  if (!derk_cell::RunnerItemCell(c, a.item) && !derk_cell::IndexItemCell(c, a.item)) {
    derk_cell::PrevRunItemCell(c, a.item);
  }
  // Applied after the builders so that it overrides their colours, and only for a multiple
  // selection; a single selected cell keeps its own.
  if (a.selected && a.multiSelection) {
    p.style.text = vga::kWhite;
    p.style.back = vga::kNavy;
  }
  p.underline = s.underline && a.currentRow;
  p.focusFrame = a.focused;
  return p;
}

void Panel4Resize(const std::vector<int>& items, std::vector<int>& widths,
                  const std::vector<int>& defaults, int gridWidth, int scrollBarWidth,
                  int visibleColumns, int fixedColumns) {
  FitWideColumns(items, IsLongComment, widths, defaults, gridWidth, scrollBarWidth, visibleColumns,
                 fixedColumns);
}

int DerkGrid::RowCount() const { return static_cast<int>(ranking_.rows().size()) + 1; }

int DerkGrid::ColumnCount() const {
  const DerkLayout& l = ranking_.layout();
  return static_cast<int>(tag_ == 1 ? l.left.size() : l.right.size());
}

}  // namespace zelq
