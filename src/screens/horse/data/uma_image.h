#pragma once
// The screen-image output of the horse data window: what the window shows
// (its horse data area and the past-run grid of a tab) as an HTML page or
// fragment or as CSV lines. The kind picks the form and the content:
//   300-399 HTML page (head and foot), 400-499 HTML fragment ("<BR>" last),
//   700-899 CSV lines; the last two digits d: 0 area, grid and card
//   comments; 1 the area only (HTML with the card comments); 2-9 the grid
//   only in HTML (CSV as 0); 10 and above tab d - 10 first, then as 0.
// The eleven switches are the main form's ([UMA_DATA] "WindowFlag"), so a
// race card's menu and the window's own pop-up change the same values.

#include <string>
#include <string_view>

namespace zelq {

namespace uma_image_flag {
inline constexpr int kPickUpComm = 15;   // "コメントがある場合、別行にする(HTML)"
inline constexpr int kCsvTitle = 16;     // "項目名を付加する(CSV形式)"
inline constexpr int kCsvAddUma1 = 17;   // "馬データエリアを先頭行に付加する(CSV形式)"
inline constexpr int kCsvAddUma2 = 18;   // "馬データエリアを行頭に付加する(CSV形式)"
inline constexpr int kCsvAddUma3 = 19;   // "馬データエリアを行末に付加する(CSV形式)"
inline constexpr int kHtmlTopTable = 20; // "上部馬データエリアも表形式にする(HTML)"
inline constexpr int kOutCommRace = 25;  // "コメントがある戦歴のみ出力する(HTML)"
inline constexpr int kHtmlUseLimit = 26; // "出力レース数を制限する(HTML)"
inline constexpr int kCsvUseLimit = 27;  // "出力レース数を制限する(CSV形式)"
inline constexpr int kCsvOneRecord = 36; // "過去走を同一レコード内に展開する(CSV形式)"
inline constexpr int kCsvGentei = 40;    // "表示限定で除外されたレースを出力しない(CSV形式)"
// The eleven, in the order of the pop-up's setting items.
inline constexpr int kAll[] = {kHtmlUseLimit, kPickUpComm, kOutCommRace, kHtmlTopTable, kCsvTitle, kCsvUseLimit,
                               kCsvGentei,    kCsvOneRecord, kCsvAddUma1, kCsvAddUma2, kCsvAddUma3};
}  // namespace uma_image_flag

// A switch of the screen-image output as the main form holds it.
bool UmaImageFlag(int position);
void SetUmaImageFlag(int position, bool on);

// True for the kinds the writer writes (300-499, 700-899).
bool IsUmaImageKind(int kind);

// The CSV title of an item when it has one of its own (empty when not).
std::string UmaImageCsvOwnTitle(int item);
// The number of CSV fields an item always writes (4 for 17, 2 for 102, 126
// and 130, else 1).
int UmaImageCsvFieldCount(int item);

// The caption of the race-limit item: "[設定] 出力レース数の変更 ( 現在 [ "
// + "近 %1d 戦内" (or "全レース" for 0) + " ] )".
std::string UmaImageLimitCaption(int limit);
// The race limit answered in the input box: trimmed, not a number 0, below
// 0 is 0, 1000 or more 999.
int UmaImageLimitOfAnswer(std::string_view answer);

}  // namespace zelq
