#pragma once
// The commands of the check-horse side grid as core routines: the name-list
// and CSV imports, the formatted text and CSV outputs, the listings in the
// search screens, the deletions, the type items and a dropped horse name.
// Every command that changes the list tells the open screens once
// (kRefreshCheckUma: the key as a number for one horse, 0 for many).
//
// CSV lines (import and export, no header):
//   name (led by the mark "$", "*" or "x"), type digit, date "yymmdd",
//   horse key (with "UX" in front when the CSV id option is on),
//   "comment" between double quotes (inner quotes doubled)
// Formatted text: ";【チェック馬リスト】", then per horse the mark and short
// name left-aligned in 20 bytes + "[" + type + "] " + date + " " + key + " " +
// comment, then one empty line.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Asks the type of an import ("0"-"9", "A"-"Z", asked again until valid;
// closing the question answers "0").
int AskCheckHorseType(std::string_view title, std::string_view prompt);

// "馬名リストファイルから読み込んで登録する": the file, then the type, then
// the lines. The number of horses added.
int ImportCheckHorseNames();
// The lines of a name list: katakana runs of 2 to 9 characters are offered
// as names with the type; a line's first name found ends the line; ";" lines
// are comments; the import stops at the list's limit.
int ImportCheckHorseNameText(std::string_view text, int type);
// "チェック馬CSV形式読み込み(インポート)": the file, then its lines.
int ImportCheckHorseCsv();
int ImportCheckHorseCsvText(std::string_view text);

// The output lines in display order (tag 0 formatted text, 1 CSV).
std::vector<std::string> CheckHorseOutputLines(int tag);
// "整形テキスト出力" / "チェック馬CSV形式出力(エクスポート)": asks the file and
// writes the lines; "チェック馬のデータがありません" for an empty list.
bool ExportCheckHorses(int tag);

// The 8-character keys a listing command hands on, in list order (tags 98
// all, 99 with a comment, 97 comment containing `search`, 100-135 one type;
// the same plus 100 for the offspring screen: 198, 199, 200-235).
std::string CheckHorseKeysOf(int tag, std::string_view search);
// Runs the listing (asking the search text for tag 97). False after
// "チェック馬データがありません" or "該当するチェック馬データがありません".
bool ListCheckHorses(int tag);

// "削除(&D)" of a grid row.
void DeleteCheckHorseRow(int row);
// "抹消馬の削除": every deregistered horse; the number removed.
int DeleteDeregisteredCheckHorses();
// "全削除": both confirmations; true when the list was emptied.
bool DeleteAllCheckHorses();
// "起動時(あるいは前回保存時)の状態に戻す": asks, then loads the file again.
bool RevertCheckHorses();
// "&Type指定" → a type for the grid row.
void SetCheckHorseRowType(int row, int type);
// A horse name dropped on the grid: adds it (a listed horse keeps its type),
// selects its row and tells the screens. The key, or empty.
std::string DropCheckHorseName(std::string_view text);

}  // namespace zelq
