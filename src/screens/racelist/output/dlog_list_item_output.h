#pragma once
// One list item of one row in the list outputs: its formatted text (the
// grid's text), its CSV fields and its HTML cell, and the CSV title of every
// item. The list output engine (dlog_list_output.h) strings these together.

#include <cstddef>
#include <string>
#include <string_view>

#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/output/dlog_html_markup.h"
#include "store/os_ud.h"

namespace zelq {

// One cell to write: the row, its previous-run entry (nullptr when the
// previous runs have no entry there) and what the window hands the items.
struct ListItemOut {
  int item = 0;
  OS_UD* row = nullptr;
  const OS_UD* prev = nullptr;
  size_t rowIndex = 0;
  const ListItemState* state = nullptr;
  ListItemSource* source = nullptr;
  int gridRow = 0;  // the grid row written (item 97 shows it)
};

// A previous-run entry the written list reads: it holds a run (status 1).
bool ListPrevRunHoldsRun(const OS_UD* prev);

// The CSV title of an item; empty where the long name serves. A title with
// commas names that many fields.
std::string ListItemCsvTitle(int item);
// The number of CSV fields the item writes (1 + the commas of its title).
int ListItemCsvFieldCount(int item);

// The comment items that leave the row in the separate-comment mode
// (74-83, 143-147, 233).
bool IsListCommentItem(int item);

// Whether `trimmed` is the grid's dash for "no value" of the item (items
// 23, 25, 26, 38, 43, 51, 53, 63-65, 120); the written list leaves those
// empty.
bool IsGridNoValueMark(int item, std::string_view trimmed);

// The item's text as the grid shows it, without the grid's no-value dashes
// (items 14 and 44 write the popularity, empty when 0); empty for an item
// that draws itself.
std::string ListItemFormattedText(const ListItemOut& in);

// The check-list type text of items 84, 85, 204, 205, 245 and 248 with
// `prefix` where the type has no title ("Type " in text, "Type" in CSV);
// empty without the horse record (205: without the owner text) or a type.
std::string ListItemCheckTypeText(const ListItemOut& in, std::string_view prefix);

// The item's CSV fields joined by `separator` (a comma, or a tab in the tab
// mode); always ListItemCsvFieldCount fields.
std::string ListItemCsvText(const ListItemOut& in, std::string_view separator);

// The HTML row being built: the cells so far and, in the separate-comment
// mode, the comment line of the row.
struct ListHtmlRow {
  HtmlMarkup line;
  HtmlMarkup commentLine;
  bool separateComments = false;
};

// Appends the item's cell (or cells) to the row; a comment item in the
// separate-comment mode adds to the comment line instead.
void AppendListItemHtml(const ListItemOut& in, ListHtmlRow& row);

}  // namespace zelq
