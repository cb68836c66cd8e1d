#pragma once
// What the five-generation pedigree table shows of its slots: the texts,
// colours and hints of the three panels and of the cells of generations 2
// to 5, the geometry of the drawn columns and the point-to-slot test, the
// subject's age line, the caption, and the window's switches in [KETTO_HYO]
// Flags. Texts are code page 932; colours $BBGGRR.

#include <string>

#include "foundation/color.h"
#include "screens/pedigree/table/khyo_table.h"

namespace zelq {

// Colouring modes, as kept in character 1 of [KETTO_HYO] Flags.
inline constexpr int kKettoCheckSire = 0;   // "チェック種牡馬"
inline constexpr int kKettoAllCrosses = 1;  // "全クロス"
inline constexpr int kKettoOwnCrosses = 2;  // "本馬クロス"
inline constexpr int kKettoTypeName = 3;    // "タイプ名"

// A check type that does not apply (an even slot without the mares' option).
inline constexpr int kKettoNoCheckType = 9999;

// The window's switches in [KETTO_HYO] Flags.
struct KettoOptions {
  int mode = kKettoAllCrosses;
  bool useBackColor = false;     // "表の背景色を使う(&B)", character 2
  bool appendCrossHtml = false;  // "[設定] クロス馬リストを付加する", character 3
  bool malesOnly = false;        // "クロスの判定を牡のみにする", character 11
  bool keepBounds = false;       // "画面の位置とサイズを保持する", character 14
  bool large = false;            // "画面を拡大する", character 16
  bool checkMares = false;       // [MAIN_WINDOW] WindowFlag character 41, read only
};
KettoOptions LoadKettoOptions();
void SaveKettoOptions(const KettoOptions& options);
inline bool IsCrossMode(int mode) { return mode == kKettoAllCrosses || mode == kKettoOwnCrosses; }

// "(不明" or, while loading, "(検索中", closed by ")" or ":" + number + ")"
// for a slot with a breeding number.
std::string KettoPlaceholder(const KettoSlot& slot, bool searching);

// The check-sire type of slot i (0-98 a type, 999 not listed), or
// kKettoNoCheckType for a mare without the mares' option.
int KettoCheckType(const KettoSlot& slot, int i, bool checkMares);
inline int KettoCheckType(const KettoSlot& slot, int i, const KettoOptions& options) {
  return KettoCheckType(slot, i, options.checkMares);
}
// "Type 12" or the type's title.
std::string KettoTypeText(int type);

// A cell's colour: `colored` false means the window face.
struct KettoBack {
  bool colored = false;
  Color color = 0;
};
KettoBack KettoSlotBack(const KettoSlot& slot, int i, const KettoOptions& options);
// The colour of cross group `group` (0 none) and of check type `type`; an
// uncoloured cell takes the table background with `useBackColor`.
KettoBack KettoCrossBack(int group, bool useBackColor);
KettoBack KettoCheckBack(int type, bool useBackColor);
// The table background with `useBackColor`, else the window face.
KettoBack KettoTableBack(bool useBackColor);

// Line 2 of a slot: "[" + breed + "]  " for breeds 2-8, the Latin name
// when it differs from the name. Line 3: year, coat and birthplace, with
// the separators of a drawn cell or of a panel.
std::string BreedAndLatin(const KettoSlot& s);
std::string YearCoatPlace(const KettoSlot& s, bool cell);

// Font colours: black for sires, maroon for dams.
inline constexpr Color kKettoSireFont = 0x000000;
inline constexpr Color kKettoDamFont = 0x000080;
inline constexpr Color kKettoUnknownFont = 0x808080;

// The three panels (slots 0, 1, 2): name line, breed and Latin name, year,
// coat and birthplace.
struct KettoPanel {
  std::string name;  // the placeholder when the slot has no name
  bool placeholder = false;
  Color font = kKettoSireFont;
  bool underline = false;
  std::string line2, line3, hint;
  KettoBack back;
};
KettoPanel KettoPanelOf(const KettoTable& table, int i, const KettoOptions& options,
                        bool searching);

// One cell of the drawn columns of `height` pixels at `percent`.
struct KettoCell {
  std::string main;     // the name, the placeholder or, in タイプ名, the type
  std::string topName;  // in タイプ名 with a type: the name on the top line
  std::string info;     // year, coat and birthplace (cells of Scale(40) and up)
  std::string second;   // breed and Latin name (cells of Scale(120) and up)
  bool placeholder = false;
  bool underline = false;
  Color font = kKettoSireFont;
  KettoBack back;
};
KettoCell KettoCellOf(const KettoTable& table, int i, int height, int percent,
                      const KettoOptions& options, bool searching);

// The hint of a slot: name + "/繁殖馬C:" + number + "/血統登録N:" + pedigree
// number, or in the check-type modes (check sires, type names) the name
// with its type.
std::string KettoHint(const KettoSlot& slot, int i, const KettoOptions& options);

// The columns of generations 2 to 5 drawn beside the panels.
struct KettoColumn {
  int generation = 0;
  int x = 0, width = 0, cellHeight = 0, cells = 0, firstSlot = 0;
  int fontSize = 0;  // the name font's size, at 96 dots per inch
};
KettoColumn KettoColumnOf(int generation, int percent);
// R, the height of a generation-5 cell: the drawn area is 32 R high.
int KettoUnit(int percent);
// The slot under a point of the drawing, or -1.
int SlotAt(int x, int y, int percent);

// "牡  5歳　　　父 12歳・母 8歳時産駒".
// `gap` goes between the subject's age and the parents' ages.
std::string KettoAgeLine(const KettoTable& table, int currentYear, std::string_view gap);
std::string KettoAgeLine(const KettoTable& table, int currentYear);
// "血統表 " + the subject's name, or the virtual mating's caption.
std::string KettoCaption(const KettoTable& table);

}  // namespace zelq
