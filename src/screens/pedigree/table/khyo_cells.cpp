/*
 * Works out the texts, fonts and backgrounds of a pedigree table's horses without drawing
 * anything. KettoPanelOf fills the panel of one slot and KettoCellOf a cell of a given height;
 * both take their background from KettoSlotBack, which goes by the display mode. KettoColumnOf
 * gives the place and size of a generation's cells, and SlotAt goes the other way, from a point to
 * a slot number. Slot 0 is the horse itself, odd slots are sires and the other even slots dams.
 */
#include "screens/pedigree/table/khyo_cells.h"

#include <algorithm>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// [KETTO_HYO] Flags characters of the five-generation table.
constexpr int kFlagMode = 1;
constexpr int kFlagBackColor = 2;
constexpr int kFlagAppendCross = 3;
constexpr int kFlagMalesOnly = 11;
constexpr int kFlagKeepBounds = 14;
// "拡大": the table's switch in the screen list (37).
constexpr int kFlagLarge = EnlargeSwitchCharacter(37);
// [MAIN_WINDOW] WindowFlag: check-sire colours also for mares.
constexpr int kCheckMaresFlag = 41;
// Limits for check types: a type below 999 is coloured by CheckTypeColor, and below 99 its name
// can be shown too, so 99 to 998 are coloured but not named. A slot without a name counts as 999.
constexpr int kCheckListed = 999;
constexpr int kCheckNamed = 99;

int Sc(int value, int percent) { return ScaleByPercent(value, percent); }

bool ShowsBreed(char code) { return code >= '2' && code <= '8'; }

}  // namespace

std::string BreedAndLatin(const KettoSlot& s) {
  std::string t;
  if (ShowsBreed(s.breedCode)) t = "[" + std::string(BreedShortName(s.breedCode)) + "]  ";
  if (s.latinName != s.name) t += s.latinName;
  return t;
}

std::string YearCoatPlace(const KettoSlot& s, bool cell) {
  std::string t;
  if (s.birthYear != 0) {
    t += cell ? SJ(u8"　") + StrFormat("%4.4d", s.birthYear) + SJ(u8"年")
              : StrFormat("%4.4d", s.birthYear) + SJ(u8"年  ");
  }
  if (s.coatCode != 0)
    t += (cell ? SJ(u8"　") : std::string()) + std::string(CoatColorName(s.coatCode));
  if (!s.birthplace.empty()) t += "  (" + s.birthplace + ")";
  return t;
}

std::string KettoTypeText(int type) { return CheckTypeName(type, "Type "); }

KettoOptions LoadKettoOptions() {
  TVLM& v = Vlm();
  const FlagString& f = v.KettoHyo.Flags;
  KettoOptions o;
  // A digit above the last mode is read as that mode.
  o.mode = std::min(f.Digit(kFlagMode), kKettoTypeName);
  o.useBackColor = f.IsOn(kFlagBackColor);
  o.appendCrossHtml = f.IsOn(kFlagAppendCross);
  o.malesOnly = f.IsOn(kFlagMalesOnly);
  o.keepBounds = f.IsOn(kFlagKeepBounds);
  o.large = f.IsOn(kFlagLarge);
  o.checkMares = v.MainWindow.WindowFlag.IsOn(kCheckMaresFlag);
  return o;
}

void SaveKettoOptions(const KettoOptions& o) {
  FlagString& f = Vlm().KettoHyo.Flags;
  // The mode is stored as one digit, so it must be 0 to 9. checkMares is not written back: it
  // comes from the main window's flags, not from this table's.
  f.Set(kFlagMode, static_cast<char>('0' + o.mode));
  f.SetOn(kFlagBackColor, o.useBackColor);
  f.SetOn(kFlagAppendCross, o.appendCrossHtml);
  f.SetOn(kFlagMalesOnly, o.malesOnly);
  f.SetOn(kFlagKeepBounds, o.keepBounds);
  f.SetOn(kFlagLarge, o.large);
}

std::string KettoPlaceholder(const KettoSlot& slot, bool searching) {
  std::string t = searching ? SJ(u8"(検索中") : SJ(u8"(不明");
  return t + (IsKnown(slot) ? ":" + slot.hanshokuNo + ")" : std::string(")"));
}

int KettoCheckType(const KettoSlot& slot, int i, bool checkMares) {
  // Dams are skipped unless mares are to be checked; slot 0, though even, is checked whatever its
  // sex.
  if (i != 0 && i % 2 == 0 && !checkMares) return kKettoNoCheckType;
  const std::string_view name = TrimBlanks(slot.name);
  return name.empty() ? kCheckListed : CheckKettoType(name);
}

KettoBack KettoCrossBack(int group, bool useBackColor) {
  // Cross groups count from 1 and palette entries from 0: group 3 takes entry 2. Group 0 means no
  // cross and gets the plain table background.
  if (group > 0) return {true, PaletteColor(group - 1)};
  return KettoTableBack(useBackColor);
}

KettoBack KettoCheckBack(int type, bool useBackColor) {
  if (type < kCheckListed) return {true, CheckTypeColor(type, -1)};
  return useBackColor ? KettoBack{true, CheckTypeColor(kKettoNoCheckType, -1)} : KettoBack{};
}

KettoBack KettoTableBack(bool useBackColor) {
  return useBackColor ? KettoBack{true, PaletteColor(-1)} : KettoBack{};
}

KettoBack KettoSlotBack(const KettoSlot& slot, int i, const KettoOptions& options) {
  if (IsCrossMode(options.mode)) return KettoCrossBack(slot.crossNo, options.useBackColor);
  return KettoCheckBack(KettoCheckType(slot, i, options), options.useBackColor);
}

std::string KettoHint(const KettoSlot& slot, int i, const KettoOptions& options) {
  // Only the two check modes can show a type in the hint; the others give the horse's two numbers
  // instead.
  if (options.mode != kKettoCheckSire && options.mode != kKettoTypeName) {
    return slot.name + SJ(u8"/繁殖馬C:") + slot.hanshokuNo + SJ(u8"/血統登録N:") + slot.kettoNo;
  }
  const int type = KettoCheckType(slot, i, options);
  if (type < kCheckNamed) return SJ(u8"【") + KettoTypeText(type) + SJ(u8"】 ") + slot.name;
  return slot.name;
}

KettoPanel KettoPanelOf(const KettoTable& table, int i, const KettoOptions& options,
                        bool searching) {
  const KettoSlot& s = table.slot(i);
  KettoPanel p;
  // Slot 0 is even but can be a male, so the table's sex decides for it.
  p.font = (i % 2 == 1 || (i == 0 && table.sex == 1)) ? kKettoSireFont : kKettoDamFont;
  if (TrimBlanks(s.name).empty()) {
    p.name = KettoPlaceholder(s, searching);
    p.placeholder = true;
    p.font = kKettoUnknownFont;
  } else {
    p.name = ShownName(s);
  }
  p.hint = KettoHint(s, i, options);
  const int type = KettoCheckType(s, i, options);
  if (options.mode == kKettoTypeName && type < kCheckNamed) {
    p.name += SJ(u8"\r\n【 ") + KettoTypeText(type) + SJ(u8" 】");
  }
  p.underline = IsRegisteredHorse(s);
  p.line2 = BreedAndLatin(s);
  p.line3 = YearCoatPlace(s, false);
  p.back = KettoSlotBack(s, i, options);
  return p;
}

KettoCell KettoCellOf(const KettoTable& table, int i, int height, int percent,
                      const KettoOptions& options, bool searching) {
  const KettoSlot& s = table.slot(i);
  KettoCell c;
  c.font = i % 2 == 1 ? kKettoSireFont : kKettoDamFont;
  if (TrimBlanks(s.name).empty()) {
    c.main = KettoPlaceholder(s, searching);
    c.placeholder = true;
    c.font = kKettoUnknownFont;
  } else {
    c.main = ShownName(s);
  }
  // With KettoColumnOf's heights of 120, 60, 30 and 15 before scaling, generation 2 gets both
  // extra texts, generation 3 only the year and coat line, and generations 4 and 5 just the main
  // text.
  if (height >= Sc(40, percent)) c.info = YearCoatPlace(s, true);
  if (height >= Sc(120, percent)) c.second = BreedAndLatin(s);
  c.back = KettoSlotBack(s, i, options);
  if (options.mode == kKettoTypeName) {
    const int type = KettoCheckType(s, i, options);
    if (type < kCheckNamed) {
      // The type takes the main line here and the name moves to topName, unlike the panel, which
      // appends the type below the name.
      c.topName = c.main;
      c.main = SJ(u8"【 ") + KettoTypeText(type) + SJ(u8" 】");
    }
  }
  c.underline = IsRegisteredHorse(s);
  if (height < Sc(8, percent)) c.main.clear();
  return c;
}

int KettoUnit(int percent) { return Sc(15, percent); }

KettoColumn KettoColumnOf(int generation, int percent) {
  struct Design {
    int x, width, units, cells, font;
  };
  static constexpr Design kColumns[] = {
      {0, 207, 8, 4, 12}, {207, 180, 4, 8, 11}, {387, 130, 2, 16, 9}, {517, 110, 1, 32, 9}};
  const Design& d = kColumns[std::clamp(generation, 2, 5) - 2];
  KettoColumn c;
  c.generation = std::clamp(generation, 2, 5);
  c.x = Sc(d.x, percent);
  c.width = Sc(d.width, percent);
  // Built from whole scaled units rather than by scaling 120: units times cells is 32 in each
  // column, so all four end at the same height despite rounding.
  c.cellHeight = d.units * KettoUnit(percent);
  c.cells = d.cells;
  // Generations fill the slots one after another, so each starts at its cell count minus one: 3,
  // 7, 15 and 31.
  c.firstSlot = d.cells - 1;
  c.fontSize = UnscaleDpi(Sc(d.font, percent));
  return c;
}

int SlotAt(int x, int y, int percent) {
  if (x < 0) return -1;
  int generation = 0;
  // These limits are the column ends in kColumns, such as 387 + 130 = 517, and must change with
  // them.
  if (x < Sc(207, percent)) {
    generation = 2;
  } else if (x < Sc(387, percent)) {
    generation = 3;
  } else if (x < Sc(517, percent)) {
    generation = 4;
  } else if (x < Sc(627, percent)) {
    generation = 5;
  } else {
    return -1;
  }
  const KettoColumn c = KettoColumnOf(generation, percent);
  if (y < 0 || y >= c.cells * c.cellHeight) return -1;
  // Before scaling, the point (400, 100) is in generation 4 with cells 30 high: 15 + 100 / 30 =
  // 18.
  return c.firstSlot + y / c.cellHeight;
}

std::string KettoAgeLine(const KettoTable& table, int currentYear) {
  return KettoAgeLine(table, currentYear, SJ(u8"　　　"));
}

std::string KettoAgeLine(const KettoTable& table, int currentYear, std::string_view gap) {
  std::string t(SexName(static_cast<uint8_t>(table.sex)));
  const int year = table.slot(0).birthYear;
  if (year == 0 || table.virtualMating) return t;
  t += "  " + std::to_string(currentYear - year) + SJ(u8"歳");
  const int sire = table.slot(1).birthYear, dam = table.slot(2).birthYear;
  if (sire == 0 && dam == 0) return t;
  t += gap;
  if (sire != 0) t += SJ(u8"父 ") + StrFormat("%1d", year - sire) + SJ(u8"歳");
  if (dam != 0) t += SJ(u8"・母 ") + StrFormat("%1d", year - dam) + SJ(u8"歳");
  return t + SJ(u8"時産駒");
}

std::string KettoCaption(const KettoTable& table) {
  // A virtual mating is titled by the parents in slots 1 and 2 instead of by slot 0.
  if (table.virtualMating) {
    return SJ(u8"仮想配合血統表 [") + table.slot(1).name + " x " + table.slot(2).name + "]";
  }
  return SJ(u8"血統表 ") + table.slot(0).name;
}

}  // namespace zelq
