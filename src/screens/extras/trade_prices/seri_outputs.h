#pragma once
// The trade-price list's screen-image outputs ("★画面イメージ(CSV形式)",
// "★画面イメージ(HTML形式)"): one line per grid row in the grid's order and
// direction, the fields or cells of the tab's columns. Data texts (names,
// market, organiser, birthplace, comments, the title) are escaped in HTML,
// so a "<" or "&" in a comment never becomes markup.

#include <functional>
#include <string>

#include "screens/extras/trade_prices/seri_list.h"

namespace zelq {

using SeriLineSink = std::function<void(const std::string& line)>;

class SeriOutputs {
 public:
  SeriOutputs(SeriList& list, SeriLineSink out) : list_(list), out_(std::move(out)) {}

  bool csvTitle = false;        // "　[設定]　タイトルも出力する"
  bool manPrice = false;        // prices in 10,000 yen
  bool checkHorseBack = false;  // check horses' names on light blue
  std::string title;            // the HTML page's title

  // The CSV title line of the tab's columns.
  std::string CsvTitleLine() const;
  // Every grid row; false when the stop button ended it (the HTML still
  // closes its table).
  bool Write(bool html);

  std::string CsvFields(int id, int gridRow);
  std::string HtmlCellOf(int id, int gridRow);

 private:
  SeriList& list_;
  SeriLineSink out_;
};

// The output of the menu: the file chosen and opened (append or overwrite
// asked), the rows written, the file closed. Nothing without rows.
void RunSeriOutput(SeriList& list, bool html, SeriOutputs settings);

}  // namespace zelq
