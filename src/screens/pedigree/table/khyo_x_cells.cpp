#include "screens/pedigree/table/khyo_x_cells.h"

#include <algorithm>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// [KETTO_HYO] Flags characters of the nine-generation table.
constexpr int kFlagModeX = 4;
constexpr int kFlagBackColorX = 5;
constexpr int kFlagAppendCrossX = 6;
constexpr int kFlagDisplayByteX = 7;  // and 8
constexpr int kFlagHtmlTable = 10;
constexpr int kFlagMalesOnlyX = 12;
constexpr int kFlagNoWrap = 13;
constexpr int kFlagKeepBoundsX = 15;
constexpr int kFlagLargeX = EnlargeSwitchCharacter(49);
// [MAIN_WINDOW] WindowFlag: check-sire colours also for mares; name sorts
// by check type.
constexpr int kCheckMaresFlagX = 41;
constexpr int kTypeSortFlag = 33;
constexpr int kCheckListedX = 999;
constexpr int kCheckNamedX = 99;
constexpr int kLastPanelSlot = 14;  // slots up to here keep the name with the type

constexpr Color kMaroon = 0x000080;
constexpr Color kHeaderGreen = 0x008000;
constexpr Color kHeaderLime = 0x00FF00;
constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;
constexpr Color kRed = 0x0000FF;

int Sx(int value, int percent) { return ScaleByPercent(value, percent); }

struct ColumnDesign {
  const char* label;
  int first, step, cells, units, edge, width;
};
constexpr ColumnDesign kColumnsX[kKettoXColumns] = {
    {"3", 7, 1, 8, 16, 128, 128},     {"4", 15, 1, 16, 8, 234, 106},
    {"5", 31, 1, 32, 4, 340, 106},    {"6", 63, 1, 64, 2, 412, 72},
    {"7", 127, 1, 128, 1, 476, 64},   {"8", 255, 2, 128, 1, 540, 64},
    {"9-1", 511, 4, 128, 1, 604, 64}, {"9-2", 513, 4, 128, 1, 668, 64},
};

std::string TypeBracket(int type) { return SJ(u8"【 ") + KettoTypeText(type) + SJ(u8" 】"); }

KettoOptions AsKettoOptions(const KettoXOptions& o) {
  KettoOptions k;
  k.mode = o.mode;
  k.useBackColor = o.useBackColor;
  k.malesOnly = o.malesOnly;
  k.checkMares = o.checkMares;
  return k;
}

}  // namespace

KettoXOptions LoadKettoXOptions() {
  TVLM& v = Vlm();
  const FlagString& f = v.KettoHyo.Flags;
  KettoXOptions o;
  o.mode = std::min(f.Digit(kFlagModeX), kKettoHighlight);
  o.useBackColor = f.IsOn(kFlagBackColorX);
  o.appendCrossHtml = f.IsOn(kFlagAppendCrossX);
  const int display = f.Number(kFlagDisplayByteX, 2);
  o.displayMode = std::clamp(display % 10, 0, 2);
  o.pressMode = display >= 10;
  o.htmlTable = f.IsOn(kFlagHtmlTable);
  o.malesOnly = f.IsOn(kFlagMalesOnlyX);
  o.noWrap = f.IsOn(kFlagNoWrap);
  o.keepBounds = f.IsOn(kFlagKeepBoundsX);
  o.large = f.IsOn(kFlagLargeX);
  o.checkMares = v.MainWindow.WindowFlag.IsOn(kCheckMaresFlagX);
  o.typeSort = v.MainWindow.WindowFlag.IsOn(kTypeSortFlag);
  return o;
}

void SaveKettoXOptions(const KettoXOptions& o) {
  FlagString& f = Vlm().KettoHyo.Flags;
  f.Set(kFlagModeX, static_cast<char>('0' + o.mode));
  f.SetOn(kFlagBackColorX, o.useBackColor);
  f.SetOn(kFlagAppendCrossX, o.appendCrossHtml);
  const int display = o.DisplayByte();
  f.Set(kFlagDisplayByteX, static_cast<char>('0' + display / 10));
  f.Set(kFlagDisplayByteX + 1, static_cast<char>('0' + display % 10));
  f.SetOn(kFlagHtmlTable, o.htmlTable);
  f.SetOn(kFlagMalesOnlyX, o.malesOnly);
  f.SetOn(kFlagNoWrap, o.noWrap);
  f.SetOn(kFlagKeepBoundsX, o.keepBounds);
  f.SetOn(kFlagLargeX, o.large);
}

KettoBack KettoXSlotBack(const KettoSlot& slot, int i, const KettoXOptions& o, int highlighted) {
  switch (o.mode) {
    case kKettoCheckSire:
    case kKettoTypeName:
      return KettoCheckBack(KettoCheckType(slot, i, o.checkMares), o.useBackColor);
    case kKettoHighlight:
      if (highlighted > 0 && StrToIntZ(slot.hanshokuNo) == highlighted)
        return {true, kKettoHighlightColor};
      return KettoTableBack(o.useBackColor);
    case kKettoNoColor:
      return KettoTableBack(o.useBackColor);
    default: {
      int v = slot.crossNo;
      if (o.mode == kKettoOwnCrosses && v < kKettoThisCross) v = 0;
      return KettoCrossBack(v % kKettoThisCross, o.useBackColor);
    }
  }
}

std::string KettoXHint(const KettoSlot& slot, int i, const KettoXOptions& options) {
  return KettoHint(slot, i, AsKettoOptions(options));
}

KettoPanel KettoXPanelOf(const KettoTableX& table, int i, const KettoXOptions& options,
                         bool searching, bool overImage) {
  // The five-generation panel without its type line, which differs here.
  KettoOptions base = AsKettoOptions(options);
  if (base.mode == kKettoTypeName) base.mode = kKettoCheckSire;
  KettoPanel p = KettoPanelOf(table, i, base, searching);
  const KettoSlot& s = table.slot(i);
  p.hint = KettoXHint(s, i, options);
  p.back = KettoXSlotBack(s, i, options, table.HighlightedNumber());
  const int type = KettoCheckType(s, i, options.checkMares);
  if (options.mode == kKettoTypeName && type < kCheckNamedX) {
    if (overImage || i > kLastPanelSlot) {
      p.name = TypeBracket(type);
    } else {
      p.name += "\r\n" + TypeBracket(type);
    }
  }
  return p;
}

KettoXColumn KettoXColumnOf(int column, int u, int percent) {
  const ColumnDesign& d = kColumnsX[std::clamp(column, 0, kKettoXColumns - 1)];
  KettoXColumn c;
  c.index = std::clamp(column, 0, kKettoXColumns - 1);
  c.label = d.label;
  c.first = d.first;
  c.step = d.step;
  c.cells = d.cells;
  c.x = c.index == 0 ? 0 : Sx(kColumnsX[c.index - 1].edge, percent);
  c.width = Sx(d.width, percent);
  c.cellHeight = d.units * Sx(u, percent);
  return c;
}

int KettoXFontSize(const KettoXColumn& column, int percent, bool large) {
  const int h = column.cellHeight;
  if (h <= 6) return 0;
  if (h < Sx(7, percent)) return UnscaleDpi(h);
  if (h > Sx(40, percent)) return UnscaleDpi(Sx(10, percent));
  return UnscaleDpi(large && column.index >= 4 ? Sx(7, percent) : Sx(8, percent));
}

int KettoXBandHeight(int percent) { return Sx(8, percent); }

KettoCell KettoXCellOf(const KettoTableX& table, int i, int h, const KettoXOptions& options,
                       bool searching) {
  const KettoSlot& s = table.slot(i);
  KettoCell c;
  c.font = SlotSex(i, table.sex) == 1 ? kKettoSireFont : kKettoDamFont;
  if (TrimBlanks(s.name).empty()) {
    c.main = KettoPlaceholder(s, searching);
    c.placeholder = true;
    c.font = kKettoUnknownFont;
  } else {
    c.main = ShownName(s);
  }
  if (h >= 40) c.info = YearCoatPlace(s, true);
  if (h >= 120) c.second = BreedAndLatin(s);
  c.back = KettoXSlotBack(s, i, options, table.HighlightedNumber());
  if (options.mode == kKettoTypeName) {
    const int type = KettoCheckType(s, i, options.checkMares);
    if (type < kCheckNamedX) c.main = TypeBracket(type);
  }
  c.underline = IsRegisteredHorse(s);
  return c;
}

int KettoXSlotAt(int x, int y, int u, int percent) {
  if (x < 0) return -1;
  int column = 0;
  while (column < kKettoXColumns && x >= Sx(kColumnsX[column].edge, percent)) ++column;
  if (column >= kKettoXColumns) return -1;
  const KettoXColumn c = KettoXColumnOf(column, u, percent);
  const int g = c.cellHeight * c.cells / 4;
  const int b = KettoXBandHeight(percent);
  if (y < 0 || y % (g + b) >= g) return -1;
  const int y2 = y - b * (y / (g + b));
  if (y2 < 0 || y2 >= c.cellHeight * c.cells) return -1;
  return c.first + c.step * (y2 / c.cellHeight);
}

int PressRowUnit(int scrollBoxHeight) { return std::clamp((scrollBoxHeight - 24) / 128, 2, 16); }

int GrandparentPanelTop(int i, int u, int percent) {
  return Sx(u * (32 * i + 16) + 12 * i + 4, percent) - 20;
}

int KettoXImageWidth(int percent) { return Sx(668, percent); }
int KettoXImageHeight(int u, int percent) { return Sx(128 * u + 59, percent); }

std::string KettoXCaption(const KettoTableX& table) {
  if (table.virtualMating) {
    return SjisCut(SJ(u8"仮想配合血統表 [") + table.slot(1).name + " x " + table.slot(2).name + "]",
                   92);
  }
  return SjisCut(SJ(u8"９代血統表 ") + table.slot(0).name, 47);
}

std::string KettoXAgeLine(const KettoTable& table, int currentYear) {
  return KettoAgeLine(table, currentYear, "\r\n\r\n");
}

CrossGridCell CrossGridHeader(int column, int sortColumn) {
  static const char8_t* const kTitles[kCrossGridColumns] = {u8"馬名", u8"  血量", u8"全クロス状態"};
  CrossGridCell c;
  c.text = detail::SjisFromU8(kTitles[std::clamp(column, 0, kCrossGridColumns - 1)]);
  c.font = column == sortColumn ? kBlack : kWhite;
  c.back = column == sortColumn ? kHeaderLime : kHeaderGreen;
  return c;
}

CrossGridCell CrossGridCellOf(const KettoTableX& table, int row, int column,
                              const KettoXOptions& o) {
  CrossGridCell c;
  c.back = PaletteColor(-1);
  if (row < 0 || row >= static_cast<int>(table.crossList.size())) return c;
  const TCrossList& r = table.crossList[static_cast<size_t>(row)];
  const bool mare = r.slot % 2 == 0;
  if (column == 1) {
    c.text = BloodShareText(r.blood) + "%";
    return c;
  }
  if (column == 2) {
    c.text = r.crossText;
    if (mare) c.font = kRed;
    return c;
  }
  c.text = mare ? SJ(u8"♀ ") + r.name : r.name;
  if (mare) c.font = kMaroon;
  if (o.ChecksSires()) {
    if (!mare || o.checkMares) {
      const std::string_view name = TrimBlanks(r.name);
      const int type = name.empty() ? kCheckListedX : CheckKettoType(name);
      if (type < kCheckListedX) c.back = CheckTypeColor(type, -1);
    }
  } else if (o.mode == kKettoAllCrosses || (o.mode == kKettoOwnCrosses && r.thisCross != 0)) {
    c.back = PaletteColor(r.crossNo - 1);
  } else if (o.mode == kKettoHighlight && table.highlightIndex >= 1 &&
             r.hanshokuNo == table.HighlightedNumber()) {
    c.back = kKettoHighlightRowColor;
  }
  return c;
}

int CrossGridColumnWidth(int column, int percent) {
  static constexpr int kUnits[kCrossGridColumns] = {22, 10, 40};
  const int f = UnscaleDpi(Sx(9, percent));
  return f * kUnits[std::clamp(column, 0, kCrossGridColumns - 1)] / 2 + Vlm().MainWindow.CellSize +
         4;
}

std::string CrossGridHint(const KettoTableX& table, int row, int column) {
  if (row < 0 || row >= static_cast<int>(table.crossList.size())) return {};
  const TCrossList& r = table.crossList[static_cast<size_t>(row)];
  if (column == 0) return r.name;
  if (column == 2) return r.crossText;
  return {};
}

}  // namespace zelq
