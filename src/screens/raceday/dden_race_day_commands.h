#pragma once
// Commands of the race-day menu whose work belongs to its later parts (the
// bulk outputs of the developer mode and the like). The menu's window offers
// them by name; the part that builds a command installs it once at start-up.
// Until then the command says that its screen is not built yet.

#include <functional>
#include <string_view>

namespace zelq {

class TDden;

// The developer mode's items of the menu.
inline constexpr std::string_view kDdenVlxCsv = "mmTextOutVlxCsv";      // "出馬表 VLX形式CSV出力"
inline constexpr std::string_view kDdenVlaCsv = "mmTextOutVlaCsv";      // "出馬表 VLA形式CSV出力"
inline constexpr std::string_view kDdenDummyIndex = "mmTextOutDummy";   // dummy external index files

// The commands of the function keys and buttons whose parts come later.
inline constexpr std::string_view kDdenDaySummary = "mmDaySummary";    // F7 "本日集計"
inline constexpr std::string_view kDdenBulkOutput = "mmBulkOutput";    // F8 "一括出力"
inline constexpr std::string_view kDdenOtherOutput = "mmOtherOutput";  // F9 "他出力"
inline constexpr std::string_view kDdenJvBulk = "mmJvBulk";            // Shift+F5 "JV一括取"
inline constexpr std::string_view kDdenDayBalance = "mmDayBalance";    // Shift+F7 "本日収支"
inline constexpr std::string_view kDdenWin5 = "mmWin5";                // Shift+F11 "WIN5"

using DdenCommand = std::function<void(TDden&)>;
// Installs (or, with an empty command, removes) the command of a name.
void SetDdenCommand(std::string_view name, DdenCommand command);
// Runs the command of a name on the menu; false after the not-built message
// (which names `screen`) when none is installed.
bool RunDdenCommand(TDden& menu, std::string_view name, const char8_t* screen);

}  // namespace zelq
