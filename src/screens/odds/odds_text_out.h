#pragma once
// The odds window's text outputs ("テキストファイル出力", F8): each bet type in
// popularity order and the popularity and exacta matrices, as formatted
// text (fixed-width columns, a title, dashes round the header) or as CSV,
// and the program's own odds CSV of the race. Every layout reads the
// window's odds, its derived lists and shares, and the cell texts of its
// display mode, so an output shows odds, shares or estimated votes as the
// window does. Lines are code page 932 and end with CR LF.

#include <string>

namespace zelq {

class OddsScreen;
class OutputTextFile;

// The layouts, by the Tag of their entry in the output menu.
enum OddsOutputTag : int {
  kOutMatrixText = 0,
  kOutMatrixCsv = 1,
  kOutUmatanMatrixText = 2,
  kOutUmatanMatrixCsv = 3,
  kOutTanText = 4,
  kOutTanCsv = 5,
  kOutUmarenText = 6,
  kOutUmarenCsv = 7,
  kOutUmatanText = 10,
  kOutUmatanCsv = 11,
  kOutSanrenpukuText = 12,
  kOutSanrenpukuCsv = 13,
  kOutSanrentanText = 14,
  kOutSanrentanCsv = 15,
  kOutWakurenText = 16,
  kOutWakurenCsv = 17,
};

// The output options: characters of [ODDS_FILE] OddsFileFlag, counted from 1.
namespace odds_out_flag {
inline constexpr int kClipboardCopy = 10;  // "[設定] 出力した内容をクリップボードにもコピーする"
inline constexpr int kCsvForExcel = 12;    // "　[設定] エクセル用CSV形式で出力する(タブ区切り)"
inline constexpr int kJikeiAddTitle = 17;  // "　[設定] 項目名を付加する"
inline constexpr int kJikeiAutoName = 18;  // "　[設定] ファイル名を自動的に付ける"
inline constexpr int kAllUMarks = 19;      // "　[設定] 全ての有効な馬印を出力する"
}  // namespace odds_out_flag

// The CSV layouts: the odd Tags 1-17.
bool IsOddsCsvOutput(int tag);
// Whether the bet types a layout needs are loaded in the window's odds
// (false for a Tag that is no layout).
bool OddsOutputLoaded(const OddsScreen& screen, int tag);
// The message for a layout whose bet types are not loaded.
std::string OddsOutputNotLoadedText(int tag);

// Writes layout `tag` of the window's race to an open file; false, with
// nothing written, when its bet types are not loaded. The win layouts sort
// the window's first list view by win odds first.
bool WriteOddsOutput(OddsScreen& screen, int tag, OutputTextFile& file);

// An entry of the output menu: asks for the file name (the CSV or the
// formatted-text dialog), says so and stops when the layout's bet types are
// not loaded (the file is not touched), opens the file (append or
// overwrite), writes, closes and, with the clipboard option, puts the
// file's whole text on the clipboard. False when nothing was written.
bool RunOddsTextOutput(OddsScreen& screen, int tag);
// The name its dialog offers: the text output folder, "OT", the year of the
// race key, the race's month and day, its racecourse and race number, and
// ".TXT" (".CSV" for the CSV layouts). Empty without a race.
std::string OddsTextOutputName(const OddsScreen& screen, int tag);

// The own odds CSV ("ZELQ仕様CSV形式出力"): the default name is the CSV
// output folder (the odds data folder when none is set), "OD", the year of
// the race key, the race's month and day and ".CSV".
std::string OwnOddsCsvDefaultName(const OddsScreen& screen);
// Asks for the name with that default, opens the file (an existing day file
// may be appended to) and adds the race's odds lines. False when nothing
// was written (win odds not loaded: the message, the file untouched).
bool RunOwnOddsCsv(OddsScreen& screen);

}  // namespace zelq
