#pragma once
// The screen-image output of the race card: whatever tab is shown (built-in
// or a user's ★ tab, with its past-run columns) as CSV or as an HTML table,
// for all runners and columns or for a range of the grid.
//
// Image kind k = 100 * m + s. m 1 or 2: CSV with ","; 5: CSV with a tab;
// 3: HTML with page head and foot; 4: HTML without them (bulk), "<HR>"
// after the race. s 0: the race-data lines only; 40: the table alone;
// 50 (and 51): the current tab with title lines; 52..93: first switch to
// the tab of content kind s - 51; 94..99: nothing.
//
// The switches are [DENMA_MAIN] WindowFlag characters (ScreenImageOptions).

#include <string>
#include <string_view>

namespace zelq {

class RaceCard;

struct ScreenImageOptions {
  bool addTitles = false;       // 45 "項目名を付加する"
  bool oneRecord = false;       // 46 "各馬のデータを同一レコード内に並べる"
  bool raceDataFirst = false;   // 39 race-data items on a first line
  bool raceDataStart = false;   // 40 at the start of each line
  bool raceDataEnd = false;     // 41 at the end of each line
  bool csvLimit = true;         // 47 limit the past runs (CSV)
  bool htmlLimit = true;        // 48 limit the past runs (HTML)
  bool raceComment = true;      // 51 write the race comment (HTML)
};
ScreenImageOptions ReadScreenImageOptions();
void StoreScreenImageOptions(const ScreenImageOptions& options);

// The past-run limit of the screen images (characters 49-50, 3 to 60,
// default 10); a stored value outside is brought into the range.
int ScreenImagePastLimit();
// The limit from an input-box answer: trimmed, not a number gives 0, then
// raised to 3 and lowered to 60; stored. Returns the stored value.
int SetScreenImagePastLimit(std::string_view answer);

// Rows top..bottom (1-based runners) and columns left..right (0-based column
// positions of the tab); -1 takes the default (all). Clipped to the card.
struct ScreenImageRange {
  int top = -1, bottom = -1, left = -1, right = -1;
};

// The bytes of one screen image (code page 932, CR LF): for HTML the page
// head (kinds 300..399), the three title lines and the race comment (sub-kinds
// 0 and 50..99), the table, "<HR>" (kinds 400 and above) and the page foot.
// The card's columns are built again when the kind switches the tab.
std::string ScreenImageText(RaceCard& card, int kind, const ScreenImageRange& range = {});
// The table (or CSV lines) alone.
std::string OutputScreenImage(RaceCard& card, int kind, const ScreenImageRange& range);

// The output pop-up's items "出馬表・★画面イメージ出力(HTML)" (350),
// "出馬表・★画面イメージ出力(CSV形式)" (150) and "レースデータのみ出力する(CSV形式)"
// (100): asks the file, writes every runner and column. True when written.
bool ScreenImageClick(RaceCard& card, int kind);

// The grid pop-up's range items, by tag (351, 341, 151, 551 to the clipboard;
// 350, 150 to a file): the range written with every option but add-titles
// off (add-titles too for a one-column range), the options restored after.
// True when something was written or copied.
bool RangeOutClick(RaceCard& card, int tag, const ScreenImageRange& range);

}  // namespace zelq
