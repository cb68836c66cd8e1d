#pragma once
// What the nine-generation table's commands add to the five-generation
// table's (khyo_commands.h, which both share): where a double click
// leads, and the data sheet of an ancestor "繁殖馬データ". Texts are code
// page 932.

#include <string>

#include "screens/pedigree/table/khyo_table.h"

namespace zelq {

// A double click: the ancestor's horse data, or the table moved to it.
enum class KettoXClick { kNone, kHorseData, kAncestor };
// `line` 1 to 3 for a panel's label, 0 for the panel itself, -1 for the
// drawing. The name label, the drawing and the panels from slot 3 open a
// registered horse's data; the other lines and the first panels move the
// table.
KettoXClick KettoXDoubleClick(const KettoTable& t, int slot, int line);

// 0 "内国産", 1 "持込", 2 "輸入内国産", 3 "輸入", 9 "その他", else
// "不明コード(n)".
enum HorseImportClass : int {
  kImportDomestic = 0, kImportCarriedIn = 1, kImportBredAfterImport = 2, kImportImported = 3,
  kImportOther = 9,
};
std::string ImportKindName(int importClass);
// The data sheet of a slot: a line per field, its label padded with blanks
// to 15 bytes, "(無し)" for a missing value; the relation ends it without a
// line end.
std::string KettoDataSheet(const KettoTable& t, int slot);
// "繁殖馬データ:" + the name.
std::string KettoDataSheetTitle(const KettoTable& t, int slot);

}  // namespace zelq
