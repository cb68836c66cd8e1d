#pragma once
// The class list's file outputs ("出力", F8) over its displayed rows in
// display order: the text table of horse counts by birth year, the CSV of
// counts by birth year split into active and retired, the CSV of active
// horses by class with rates and prize money, and the CSV of every row's
// code, name and English name. The birth-year columns are the loaded ages
// between the youngest and the oldest loaded one.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/pedigree/class_lists/ketto_list.h"

namespace zelq {

// Formats (the output menu's tags).
inline constexpr int kKettoOutText = 0;
inline constexpr int kKettoOutAgesCsv = 1;
inline constexpr int kKettoOutClassesCsv = 2;
inline constexpr int kKettoOutBasicCsv = 3;

// The menu: its title "<<< 出力選択メニュー >>>", then the four formats.
const std::string& KettoOutputMenuTitle();
std::vector<std::string> KettoOutputMenuCaptions();

// The first and last loaded age index; false when no age is loaded.
bool KettoLoadedSpan(const KettoList& list, int* first, int* last);

// The lines of a format, each without its line end.
void WriteKettoListOutput(KettoList& list, int format,
                          const std::function<void(std::string_view)>& line);

// pmTextOutTousuClick: nothing without displayed rows; "出力するデータがありません"
// without a loaded age; else asks for the file (text or CSV dialog), opens
// it (append or overwrite) and writes. True when a file was written.
bool pmTextOutTousuClick(KettoList& list, int format);

}  // namespace zelq
