/*
 * Answers lookups for the odds window from constant tables: a view number, key code or item code
 * goes in, and a caption, shortcut, width or item list comes out. View captions are held as UTF-8
 * and pass through ViewTexts, which converts all four columns on first use, so the caption
 * accessors can hand out references. Item names and titles are converted on each call and returned
 * by value instead. Nothing here changes after it is built, so calls may come in any order.
 * Numbers outside a table give an empty text, 0, -1 or a neutral entry.
 */
#include "screens/odds/odds_views.h"

#include "app/function_keys.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// The four char8_t members become columns 0-3 of ViewTexts, in this order. The shortcut is plain
// ASCII and is returned unconverted.
struct ViewRow {
  const char8_t* combo;
  const char8_t* shortCaption;
  const char8_t* longCaption;
  const char8_t* menuItem;
  const char* shortcut;
  int help;
};

// A row's position is its view number, one less than the number printed in its combo text: "９:" is
// view 8. Moving or inserting a row therefore breaks FunctionKeyView, FixedItemSequence,
// ListViewNo and IsListView, which use literal view numbers. The shortcut is only text, so it must
// be kept in step with FunctionKeyView by hand: row 8 says "Shift+F3" and kKeyShiftF3 returns 8.
constexpr ViewRow kOddsViewRows[kOddsViewCount] = {
    {u8"１:単・複・枠連", u8"単複枠", u8"単複枠連", u8"単複枠連オッズ", "F2", 20901},
    {u8"２:馬連", u8"馬連", u8"馬連", u8"馬連オッズ", "F3", 20901},
    {u8"３:ワイド", u8"ワイド", u8"ワイド", u8"ワイドオッズ", "F4", 20902},
    {u8"４:馬単", u8"馬単", u8"馬単", u8"馬単オッズ", "F5", 20903},
    {u8"５:３連複", u8"３連複", u8"３連複", u8"３連複オッズ", "F6", 20904},
    {u8"６:３連単", u8"３連単", u8"３連単", u8"３連単オッズ", "F7", 20920},
    {u8"７:◆単勝人気順", u8"◆単人気", u8"◆単勝人気順", u8"◆単勝人気順オッズ", "Shift+F2", 20905},
    {u8"８:枠連人気順", u8"枠人気", u8"枠連人気順", u8"◆枠連人気順オッズ", "", 20906},
    {u8"９:馬連人気順", u8"馬連人", u8"馬連人気順", u8"◆馬連人気順オッズ", "Shift+F3", 20907},
    {u8"10:ワイド人気順", u8"ワイ人", u8"ワイド人気順", u8"◆ﾜｲﾄﾞ人気順オッズ", "Shift+F4", 20908},
    {u8"11:馬単人気順", u8"馬単人", u8"馬単人気順", u8"◆馬単人気順オッズ", "Shift+F5", 20909},
    {u8"12:◆３連複人気順", u8"３複人", u8"３連複人気順", u8"◆３連複人気順オッズ", "Shift+F6", 20910},
    {u8"13:◆３連複馬別人気順", u8"３複馬人", u8"３連複馬別人気順", u8"◆３連複馬別人気順オッズ", "", 20917},
    {u8"14:◆３連単人気順", u8"３単人", u8"３連単人気順", u8"◆３連単人気順オッズ", "Shift+F7", 20921},
    {u8"15:◆３連単馬別人気順", u8"３単馬人", u8"３連単馬別人気順", u8"◆３連単馬別人気順オッズ", "", 20922},
    {u8"16:人気マトリックス", u8"人気マトリクス", u8"人気マトリクス", u8"人気順マトリクス表示", "Shift+F8", 20911},
    {u8"17:単勝シェア円グラフ", u8"単円グ", u8"単勝円グラフ", u8"単勝シェア円グラフ", "", 20912},
    {u8"18:単勝シェア棒グラフ", u8"単棒グ", u8"単勝棒グラフ", u8"単勝シェア棒グラフ", "", 20913},
    {u8"19:連勝レンジ別シェア", u8"連レンジ", u8"連勝レンジ別グラフ", u8"連勝レンジ別シェアグラフ", "", 20914},
    {u8"20:単複時系列オッズ", u8"単複時系", u8"単複時系列", u8"単複時系列", "Shift+F9", 20928},
    {u8"21:単勝時系列オッズ", u8"単時系", u8"単勝時系列", u8"単勝時系列", "", 20915},
    {u8"22:複勝時系列オッズ", u8"複時系", u8"複勝時系列", u8"複勝時系列", "", 20916},
    {u8"23:連勝時系列オッズ", u8"連時系", u8"連勝時系列", u8"連勝時系列", "", 20924},
    {u8"24:◆馬別オッズ", u8"◆馬別", u8"◆馬別", u8"★馬別オッズ", "F11", 20990},
    {u8"25:▼連勝作成オッズ", u8"▼連作成", u8"▼連勝作成", u8"★連勝作成オッズ", "", 20918},
    {u8"26:▼３連複作成オッズ", u8"▼3連複作成", u8"▼３連複作成", u8"★３連複作成オッズ", "Shift+F10", 20919},
    {u8"27:▼３連単作成オッズ", u8"▼3連単作成", u8"▼３連単作成", u8"★３連単作成オッズ", "Shift+F11", 20923},
    {u8"28:着別人気", u8"着人気", u8"着順別人気", u8"着別人気", "", 20925},
    {u8"29:仮想馬単ワイドオッズ", u8"仮想馬単ワイド", u8"仮想馬単ワイド", u8"仮想馬単ワイドオッズ", "", 20926},
    {u8"30:仮想結果", u8"仮想結果", u8"仮想結果", u8"仮想結果", "", 20927},
    {u8"31:★１", u8"★１", u8"★１", u8"", "", 20901},
    {u8"32:★２", u8"★２", u8"★２", u8"", "", 20901},
    {u8"33:★３", u8"★３", u8"★３", u8"", "", 20901},
    {u8"34:★４", u8"★４", u8"★４", u8"", "", 20901},
    {u8"35:★５", u8"★５", u8"★５", u8"", "", 20901},
};

// The four caption columns converted once.
const std::array<std::array<std::string, kOddsViewCount>, 4>& ViewTexts() {
  // The lambda runs once, on the first call. The strings are never touched again, so references
  // into them stay valid until the program exits.
  static const auto texts = [] {
    std::array<std::array<std::string, kOddsViewCount>, 4> t;
    for (int v = 0; v < kOddsViewCount; ++v) {
      const ViewRow& r = kOddsViewRows[v];
      t[0][static_cast<size_t>(v)] = detail::SjisFromU8(r.combo);
      t[1][static_cast<size_t>(v)] = detail::SjisFromU8(r.shortCaption);
      t[2][static_cast<size_t>(v)] = detail::SjisFromU8(r.longCaption);
      t[3][static_cast<size_t>(v)] = detail::SjisFromU8(r.menuItem);
    }
    return t;
  }();
  return texts;
}

// Only the view is range-checked. The column must be 0-3, which the four accessors below guarantee
// by passing literals.
const std::string& ViewText(int column, int view) {
  static const std::string empty;
  if (view < 0 || view >= kOddsViewCount) return empty;
  return ViewTexts()[static_cast<size_t>(column)][static_cast<size_t>(view)];
}

// Indexed by item code, so the order is fixed: the sequences, the offer order and the ranges in
// OddsItemWidth and UMarkItemNo all refer to these positions. Entry 52, the border, has no title
// and width 0. Widths are those without the rank display.
constexpr OddsItem kOddsItems[kOddsItemCount] = {
    {u8"順", u8"順", 2},
    {u8"枠番", u8"枠", 2},
    {u8"馬番", u8"番", 2},
    {u8"馬印1", u8"印", 2},
    {u8"馬印2", u8"M2", 2},
    {u8"馬印3", u8"M3", 2},
    {u8"馬名", u8" 馬名", 15},
    {u8"チェック馬タイプ", u8"Ｃ", 2},
    {u8"騎手(チェックタイプ)", u8"騎手", 8},
    {u8"ZI", u8" ZI", 4},
    {u8"単勝", u8" 単勝", 7},
    {u8"馬単総流し合成オッズ", u8"馬単総", 6},
    {u8"馬単２着軸総流し合成オッズ", u8"馬単2流", 6},
    {u8"３連単１着軸総流し合成オッズ", u8"3単1流", 6},
    {u8"複勝", u8"  複勝", 12},
    {u8"３連複総流し合成オッズ", u8"3複総", 5},
    {u8"連勝総流し合成オッズ", u8"連総", 5},
    {u8"馬単表裏総流し合成オッズ", u8"馬単両", 6},
    {u8"連勝換算オッズシェア", u8"連換算", 6},
    {u8"ワイド換算オッズ", u8"ﾜｲﾄﾞ換", 6},
    {u8"３連単２着軸総流し合成オッズ", u8"3単2流", 6},
    {u8"３連単３着軸総流し合成オッズ", u8"3単3流", 6},
    {u8"着順", u8"着", 2},
    {u8"人気", u8"人", 2},
    {u8"複勝人気", u8"複", 2},
    {u8"複勝下限", u8"複勝下", 6},
    {u8"複勝上限", u8"複勝上", 6},
    {u8"マイニング値", u8"ﾏｲﾆﾝｸﾞ", 7},
    {u8"マイニング順位", u8"ﾏ順", 2},
    {u8"調教師(チェックタイプ)", u8"    調教師", 12},
    {u8"ZI順", u8"Z順", 2},
    {u8"外部指数値", u8"外指数", 7},
    {u8"外部指数順位", u8"指", 2},
    {u8"単複売上比", u8"単複売比", 8},
    {u8"単複シェア比", u8"単複S比", 8},
    {u8"馬印4", u8"M4", 2},
    {u8"馬印5", u8"M5", 2},
    {u8"馬印6", u8"M6", 2},
    {u8"馬印7", u8"M7", 2},
    {u8"馬印8", u8"M8", 2},
    {u8"３連単１頭軸総流し(マルチ)合成オッズ", u8"3単総M", 6},
    {u8"指定時系列１・単勝", u8"指時系1・単", 11},
    {u8"指定時系列２・単勝", u8"指時系2・単", 11},
    {u8"指定時系列３・単勝", u8"指時系3・単", 11},
    {u8"指定時系列４・単勝", u8"指時系4・単", 11},
    {u8"指定時系列１・複勝", u8"指時系1・複", 16},
    {u8"指定時系列２・複勝", u8"指時系2・複", 16},
    {u8"指定時系列３・複勝", u8"指時系3・複", 16},
    {u8"指定時系列４・複勝", u8"指時系4・複", 16},
    {u8"対戦型マイニング値", u8"Tﾏｲﾆﾝｸﾞ", 7},
    {u8"対戦型マイニング順位", u8"Tﾏ順", 2},
    {u8"上位人気単勝比", u8"上単比", 6},
    {u8"|(境界線)", u8"", 0},
    {u8"３連単各着シェア比", u8"3単着比率/1-2-3着", 16},
    {u8"３連単１着シェア率", u8"3単1着率", 8},
    {u8"３連単２着シェア率", u8"3単2着率", 8},
    {u8"３連単３着シェア率", u8"3単3着率", 8},
    {u8"３連単１着２着シェア比", u8"3単1-2着比", 9},
    {u8"斤量", u8"斤量", 5},
};

}  // namespace

const std::string& DispModeCaption(int mode) {
  static const std::array<std::string, kOddsDispModes> captions = {
      SJ(u8"オッズ"), SJ(u8"色付"), SJ(u8"シェア"), SJ(u8"投票"), SJ(u8"推票")};
  static const std::string empty;
  return mode >= 0 && mode < kOddsDispModes ? captions[static_cast<size_t>(mode)] : empty;
}

const std::string& DispModeHint(int mode) {
  static const std::array<std::string, kOddsDispModes> hints = {
      SJ(u8"オッズを表示する"), SJ(u8"オッズを値によって色分け表示する"),
      SJ(u8"オッズから推定した各目の売り上げシェアを表示する"),
      SJ(u8"オッズをクリックして買い目の作成ができるオッズ投票モードにする"),
      SJ(u8"オッズと総売り上げから推定した票数を表示する")};
  static const std::string empty;
  return mode >= 0 && mode < kOddsDispModes ? hints[static_cast<size_t>(mode)] : empty;
}

int PressDispMode(int shown, int pressed) {
  // An unknown button leaves the mode as it was.
  if (pressed < 0 || pressed >= kOddsDispModes) return shown;
  // With 2 shown, pressing 2 gives 1 and pressing 3 gives 3. With 1 shown, pressing 1 stays at 1,
  // so the colour mode cannot be switched off by its own button.
  return pressed == shown ? kDispColour : pressed;
}

const std::string& ViewComboItem(int view) { return ViewText(0, view); }
const std::string& ViewShortCaption(int view) { return ViewText(1, view); }
const std::string& ViewLongCaption(int view) { return ViewText(2, view); }
const std::string& ViewMenuItem(int view) { return ViewText(3, view); }

const char* ViewMenuShortcut(int view) {
  return view >= 0 && view < kOddsViewCount ? kOddsViewRows[view].shortcut : "";
}

int ViewHelpContext(int view) {
  return view >= 0 && view < kOddsViewCount ? kOddsViewRows[view].help : 0;
}

const std::vector<std::string>& OddsFunctionKeyLabels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> l;
    // The position is the key's slot, so the empty texts for F1 and Shift+F1 must stay or later
    // labels shift. A slot is not a key code: Shift+F2 has slot 13 but code 22.
    for (const char8_t* text :
         {u8"", u8"単複枠連", u8"馬連", u8"ワイド", u8"馬単", u8"３連複", u8"３連単", u8"出力",
          u8"ﾚｰｽ結果", u8"切り換え", u8"馬別ｵｯｽﾞ", u8"閉じる", u8"", u8"単勝人気", u8"馬連人気",
          u8"ﾜｲﾄﾞ人気", u8"馬単人気", u8"３複人気", u8"３単人気", u8"人気ﾏﾄﾘｸｽ", u8"単複時系",
          u8"３複作成", u8"３単作成", u8"別オッズ"}) {
      l.push_back(detail::SjisFromU8(text));
    }
    return l;
  }();
  return labels;
}

// A label does not imply a view: F8, F9, F10, F12 and Shift+F12 have labels, yet fall to the
// default, so the caller has to handle -1.
int FunctionKeyView(int code) {
  switch (code) {
    case kKeyF2: return 0;
    case kKeyF3: return 1;
    case kKeyF4: return 2;
    case kKeyF5: return 3;
    case kKeyF6: return 4;
    case kKeyF7: return 5;
    case kKeyF11: return 23;
    case kKeyShiftF2: return 6;
    case kKeyShiftF3: return 8;
    case kKeyShiftF4: return 9;
    case kKeyShiftF5: return 10;
    case kKeyShiftF6: return 11;
    case kKeyShiftF7: return 13;
    case kKeyShiftF8: return 15;
    case kKeyShiftF9: return 19;
    case kKeyShiftF10: return 25;
    case kKeyShiftF11: return 26;
    default: return -1;
  }
}

const OddsItem& OddsItemOf(int code) {
  // Static because the function returns a reference, which must outlive the call.
  static constexpr OddsItem kUnknown{u8"", u8"", 0};
  return code >= 0 && code < kOddsItemCount ? kOddsItems[code] : kUnknown;
}

std::string OddsItemName(int code) { return detail::SjisFromU8(OddsItemOf(code).name); }
std::string OddsItemTitle(int code) { return detail::SjisFromU8(OddsItemOf(code).title); }

int OddsItemWidth(int code, bool rankDisplay) {
  const int w = OddsItemOf(code).width;
  // With the rank display on, item 10 grows from 7 to 9 characters and item 40 from 6 to 8, while
  // item 22 stays at 2. A new item that shows a rank has to be added to this test.
  const bool ranked = (code >= 10 && code <= 21) || code == 40;
  return ranked && rankDisplay ? w + 2 : w;
}

int UMarkItemNo(int code) {
  if (code >= 3 && code <= 5) return code - 2;
  // Marks 4-8 lie apart from marks 1-3 in the catalogue, hence the second offset: 35 - 31 = 4.
  if (code >= 35 && code <= 39) return code - 31;
  return 0;
}

// Border code 52 may occur several times in a sequence. View 27 leaves out items 14-19 of view 6
// and adds 20 and 21. Any other view, including list views 30-34, gets the empty list.
const std::vector<int>& FixedItemSequence(int view) {
  static const std::vector<int> kView6 = {0,  1,  2,  52, 3,  4,  5,  35, 36, 37, 38,
                                          39, 52, 6,  7,  8,  52, 9,  30, 52, 10, 11,
                                          12, 13, 14, 15, 16, 17, 18, 19, 52, 22};
  static const std::vector<int> kView27 = {0,  1,  2,  52, 3, 4,  5,  35, 36, 37, 38, 39, 52, 6, 7,
                                           8,  52, 9,  30, 52, 10, 11, 13, 52, 12, 20, 52, 21, 52, 22};
  static const std::vector<int> kNone;
  return view == 6 ? kView6 : view == 27 ? kView27 : kNone;
}

// A permutation of the catalogue: each code 0-58 occurs exactly once. An item added to kOddsItems
// needs an entry here as well, or this order will lack it.
const std::vector<int>& ItemOfferOrder() {
  static const std::vector<int> order = {0,  1,  2,  3,  4,  5,  35, 36, 37, 38, 39, 6,  7,  8,  58,
                                         29, 9,  30, 10, 51, 41, 42, 43, 44, 14, 24, 25, 26, 45, 46,
                                         47, 48, 18, 16, 19, 15, 11, 12, 17, 13, 20, 21, 40, 53, 54,
                                         55, 56, 57, 33, 34, 22, 23, 27, 28, 49, 50, 31, 32, 52};
  return order;
}

const char* DefaultUserItemSet(int n) {
  // Entries have a fixed width of three characters and no separator, so "100101102" holds three of
  // them and each literal's length must stay a multiple of three. The first set belongs to n = 1.
  static constexpr const char* kSets[5] = {
      "100101102103104105106107108109152110111113152114115152116117152118119152122",
      "100101102103104105106107108152109130152110151123152127128149150152133134152122",
      "100101102103104105106107152152110141142143144152114145146147148",
      "100101102103104105135136137138139106107108129152110123152125126124152109130152131132152122",
      "100101102103106107108152110123152113154120155121156140157153152122"};
  return n >= 1 && n <= 5 ? kSets[n - 1] : "";
}

// View 6 is a list view but gives 0, the same as a view that is no list, so 0 alone cannot tell
// them apart; IsListView can.
int ListViewNo(int view) {
  if (view == 27) return 1;
  if (view >= 30 && view <= 34) return view - 28;
  return 0;
}

bool IsListView(int view) { return view == 6 || view == 27 || (view >= 30 && view <= 34); }

}  // namespace zelq
