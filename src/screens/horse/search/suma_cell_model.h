#pragma once
// What a cell of the horse list shows: its text, text and background
// colours and font, for the title row and for a horse's row. Values read on
// first use (suma_derived.h) are read here, so the entry is not const.
// Colours are 0xBBGGRR.

#include <functional>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "screens/horse/search/suma_txuma.h"

namespace zelq {

namespace suma_color {
inline constexpr Color kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000,
                       kGreen = 0x008000, kLime = 0x00FF00, kNavy = 0x800000, kMaroon = 0x000080,
                       kGray = 0x808080, kSilver = 0xC0C0C0, kAqua = 0xFFFF00, kYellow = 0x00FFFF;
inline constexpr Color kLightGreen = 0x80FF80, kLightRed = 0x8080FF, kLightYellow = 0x80FFFF,
                       kLightCyan = 0xFFFF80;
inline constexpr Color kFixedColumn = 0xE0E0E0;
inline constexpr Color kDevTrainer = 0x0000C0;
}  // namespace suma_color

// The switches and state a data cell depends on.
struct SumaCellContext {
  int row = 1;                  // grid row, 1-based
  bool rowNumbers = false;      // "行番号を表示する"
  int dosuSet = 0;              // finish-count set of items 13, 14, 36-38
  bool showMaiden = false;      // "未勝利の兄弟馬名も表示する"
  bool developer = false;       // developer display mode
  // "拡張表示" (developer mode): items 15 and 16 show where the horse's index
  // entry and race history are stored, item 17 nothing.
  bool extDisp = false;
  bool commentNarrow = false;   // "コメントを詰めて表示する"
  bool checkHorseAqua = false;  // "チェック馬の馬名の背景色を水色で表示する"
  bool workCheckSire = false;   // "ワークデータもチェック種牡馬の色分けをする(非保持)"
  Color background = suma_color::kWhite;  // the row's background
  // The comment scope of an active condition search (-1 none) and its
  // match of a cell text.
  int searchScope = -1;
  std::function<bool(std::string_view)> searchHit;
};

struct SumaCell {
  std::string text;
  Color color = suma_color::kBlack;
  Color background = suma_color::kWhite;
  bool narrow = false;    // "MS UI Gothic" instead of the grid font
  int badgeType = -1;     // item 2: the check-horse type drawn as a badge
  bool silks = false;     // item 71: the owner's silks picture, no text
};

// Row background: the alternate kind on even rows with stripes on; the
// fixed columns their own grey.
Color SumaRowBackground(bool stripes, int row, bool fixedColumn);

// The title cell of an item: black on lime for the sort item, else white
// on green.
SumaCell SumaTitleCell(int item, int sortItem);

// A horse's cell.
SumaCell SumaCellOf(TXuma& horse, int item, const SumaCellContext& context);

// The cell text other commands take (copy, drag, captions): with
// `commentOnly` (the request "コメント") only items 26, 28, 41, 45, 65 and
// 69 answer.
std::string SumaEditText(TXuma& horse, int item, bool commentOnly, bool showMaiden);

// The request text "コメント".
const std::string& SumaCommentRequest();

// Items drawn in the narrow font; items that need the race summary.
bool SumaNarrowItem(int item);
bool SumaCommentItem(int item);
bool SumaRaceSummaryItem(int item);

}  // namespace zelq
