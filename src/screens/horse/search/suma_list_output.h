#pragma once
// The horse list written to a text file: the fixed-width name lists, the
// comment text and CSV, the search CSV, the image of the current tab as CSV
// or HTML, and one column for the work-data tools. The writer only writes
// lines; the caller opens and closes the file. Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"

namespace zelq {

class OutputTextFile;

// Output kinds (a kind above 89 is the same kind minus 90 with tabs).
inline constexpr int kSumaOutNames1 = 0;      // 馬名リスト１
inline constexpr int kSumaOutNames2 = 1;      // 馬名リスト２, two lines a horse
inline constexpr int kSumaOutNameOnly = 2;    // 馬名のみ
inline constexpr int kSumaOutImageCsv = 3;    // ★画面イメージ(CSV形式)
inline constexpr int kSumaOutSearchCsv = 4;   // 馬データ検索CSV形式
inline constexpr int kSumaOutSearchCsvTitled = 5;
inline constexpr int kSumaOutComments = 6;    // 馬コメント (整形テキスト)
inline constexpr int kSumaOutImageHtml = 7;   // ★画面イメージ(HTML形式)
inline constexpr int kSumaOutCommentCsvSome = 10;  // only horses with a comment
inline constexpr int kSumaOutCommentCsvAll = 11;
inline constexpr int kSumaOutNames3 = 12;     // 馬名リスト３, read back as a list
inline constexpr int kSumaOutWorkColumn = 89; // one column for the work-data tools
inline constexpr int kSumaOutTabbed = 90;

// Each line without its line end; false when the write failed (the output
// stops there).
using SumaLineSink = std::function<bool(std::string_view line)>;
// A sink writing CR LF lines to an open output file.
SumaLineSink SumaFileSink(OutputTextFile& file);

// The window's state the writer reads.
struct SumaWriteOptions {
  std::vector<SumaColumn> columns;  // the current tab's columns in screen order
  bool rowNumbers = false;    // mmDispNo "行番号を表示する"
  bool notOutUMark = false;   // mmNotOutUMark "馬名の前の[*$]を出力しない"
  bool showMaiden = false;    // mmDispMishouri "未勝利の兄弟馬名も表示する"
  bool useCkForWork = false;  // mmUseCKforWork
  int dosuSet = 0;            // cbxDosuType
  std::string caption;        // the window caption, the HTML page title
  bool progress = true;       // drive the progress bar per row
};

// WriteHorseList: rows and columns are grid positions (row 0 the title row,
// column -1 the last); out-of-range bounds are clamped. Rows without an entry
// and, with `markedOnly`, unmarked entries are skipped. The entries' cached
// values are filled as the rows are written. False when a write failed.
bool WriteHorseList(SumaList& list, const SumaWriteOptions& o, int kind, bool markedOnly, int lastRow,
                    int firstRow, int lastCol, int firstCol, const SumaLineSink& out);

// ---- pieces (suma_list_output.cpp, suma_image_values.cpp) ----
// The line(s) of one horse for the text and CSV kinds 0, 1, 2, 4, 6, 10, 11
// and 12 (kind 1 gives two lines joined by CR LF); empty for a horse kind
// 10 skips.
std::string SumaTextLine(TXuma& h, int kind, char sep, bool notOutUMark);
// The title line of kind 5.
std::string SumaSearchCsvTitle(char sep);
// The title of an item in the CSV image (its CSV title or screen title).
std::string SumaCsvItemTitle(int item);
// One item's value in the CSV image (kind 3) or the work column (89).
std::string SumaImageCsvValue(TXuma& h, int item, int row, const SumaWriteOptions& o, char sep,
                              bool workColumn);
// One item's cell in the HTML image.
std::string SumaImageHtmlCell(TXuma& h, int item, int row, const SumaWriteOptions& o);

}  // namespace zelq
