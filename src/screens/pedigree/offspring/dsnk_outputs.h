#pragma once
// The offspring list's file outputs ("出力", F8): the 39 output items, each a
// CSV field and an HTML cell of one row, written for the columns of the tab
// shown (the screen image), for the user's item set ([SANKU]
// "CsvOutFieldFlag") or as the fixed CSV; the three-generation pedigree CSV
// and the horse-comment CSV build their lines themselves. Rows go out in the
// order the grid shows them, each completed first. Data texts (names,
// comments, name meanings, the title) are escaped in HTML, so an imported
// comment never becomes markup in the page.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/pedigree/offspring/dsnk_list.h"

namespace zelq {

inline constexpr int kDsnkOutputItems = 39;

// The output items by their numbers (0..38), named after their field names.
// clang-format off
enum DsnkOutputItem : int {
  kDsnkOutNumber = 0, kDsnkOutState = 1, kDsnkOutHorseName = 2, kDsnkOutSex = 3, kDsnkOutAge = 4,
  kDsnkOutBirthday = 5, kDsnkOutColour = 6, kDsnkOutSire = 7, kDsnkOutDam = 8, kDsnkOutDamSire = 9,
  kDsnkOutBreeder = 10, kDsnkOutBirthPlace = 11, kDsnkOutUpdatedDate = 12, kDsnkOutTrainer = 13,
  kDsnkOutAffiliation = 14, kDsnkOutMarketPrice = 15, kDsnkOutKettoNum = 16, kDsnkOutSireCode = 17,
  kDsnkOutDamCode = 18, kDsnkOutDamSireCode = 19, kDsnkOutBreederCode = 20, kDsnkOutCheckHorse = 21,
  kDsnkOutCheckDate = 22, kDsnkOutCheckHorseComment = 23, kDsnkOutHorseComment = 24,
  kDsnkOutSireCheckType = 25, kDsnkOutDamSireCheckType = 26, kDsnkOutNameMeaning = 27,
  kDsnkOutSibling1 = 28, kDsnkOutSibling2 = 29, kDsnkOutSibling3 = 30, kDsnkOutSibling4 = 31,
  kDsnkOutSibling5 = 32, kDsnkOutSiblingsPrizeSum = 33, kDsnkOutSiblingsPrizeAverage = 34,
  kDsnkOutDamAge = 35, kDsnkOutSireAge = 36, kDsnkOutMeaningUpdatedDate = 37, kDsnkOutSaleName = 38,
};
// clang-format on
// Item sets hold at most this many chosen entries.
inline constexpr int kDsnkItemSetMost = 255;
// The item set of an empty [SANKU] CsvOutFieldFlag: "No." and "状態".
inline constexpr const char* kDsnkItemSetDefault = "100101";

// The outputs of the output menu.
enum class DsnkOutput {
  kFixedCsv,          // pmOutCsv "産駒データCSV形式出力(項目固定)"
  kItemSetCsv,        // pmOutCustomCsv
  kItemSetHtml,       // pmOutCustomHtml
  kImageCsv,          // CSV1 "★画面イメージCSV形式出力"
  kImageHtml,         // HTML1
  kPedigreeCsv,       // pmOutCsv3
  kPedigreeCsvNamed,  // CSV2
  kCommentCsv,        // pmAllUmaComm
};

// The field name of an output item (the CSV header and the HTML header cell).
std::string DsnkOutputFieldName(int item);
// The 39 field names indexed by item, for the item-set dialog.
const std::vector<std::string>& DsnkOutputFieldNames();
// The dialog's order of the items.
const std::vector<int>& DsnkItemSetDialogOrder();

// The output items of the columns of the tab shown, in column order.
std::vector<int> DsnkScreenImageItems(const DsnkList& list);
// The chosen items of an item-set string ("100101" when empty).
std::vector<int> ItemSetFromSettings(std::string_view itemSet);

using DsnkLineSink = std::function<void(const std::string& line)>;

// The writers of one output over a list. Each writes nothing without rows,
// shows the progress, polls the stop button after every line and gives false
// when it was stopped (the lines so far written).
class DsnkOutputs {
 public:
  DsnkOutputs(DsnkList& list, DsnkLineSink out) : list_(list), out_(std::move(out)) {}

  bool FieldNames = false;  // [SANKU] WindowFlag character 2
  std::string WindowCaption;

  bool WriteItems(const std::vector<int>& items, bool html);
  bool WriteScreenImage(bool html) { return WriteItems(DsnkScreenImageItems(list_), html); }
  bool WriteItemSetOutput(std::string_view itemSet, bool html) {
    return WriteItems(ItemSetFromSettings(itemSet), html);
  }
  bool WriteFixedCsv();
  bool WritePedigreeCsv(bool names);
  bool WriteCommentCsv();

  // One row's CSV field(s) and HTML cell of an item (grid row 1-based).
  std::string CsvField(int item, int gridRow);
  std::string HtmlCellOf(int item, int gridRow);

 private:
  bool EachRow(const std::function<void(int gridRow, TSankuData& row)>& line);
  DsnkList& list_;
  DsnkLineSink out_;
};

// One output of the menu: the file chosen and opened (append or overwrite
// asked), the writer run, the file closed. Nothing without rows ("データが
// ありません") or when a choice is cancelled.
// `busy` (when given) is called with true before the rows are written and
// with false after (the window's hourglass).
void RunDsnkOutput(DsnkList& list, DsnkOutput kind, std::string_view windowCaption,
                   const std::function<void(bool on)>& busy = {});

}  // namespace zelq
