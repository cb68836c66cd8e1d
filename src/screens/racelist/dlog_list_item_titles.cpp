// The title table of the list items and the titles as the grids show them.
#include <array>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/mark_colors.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/text_cell.h"
#include "screens/racelist/dlog_list_items.h"

namespace zelq {
namespace {

// Index = item code.
constexpr const char8_t* kTitles[kListItemCount] = {
    u8"Ｍ",  // 0
    u8"日付",
    u8"開催",
    u8"Ｒ",
    u8"レース名",
    u8" 馬名",
    u8"Ｃ",
    u8"性齢",
    u8"騎手",
    u8"斤量",
    u8"頭",  // 10
    u8"番",
    u8"印",
    u8"R印1",
    u8"人",
    u8"着",
    u8" 距離",
    u8"状",
    u8"賞金",
    u8" 調教師",
    u8"ﾀｲﾑ",  // 20
    u8"着差T",
    u8"通過順",
    u8"3F",
    u8"PCI",
    u8"体重",
    u8"増減",
    u8"B",
    u8"  単勝",
    u8" 複勝",
    u8"  枠連",  // 30
    u8"  馬連",
    u8"   馬単",
    u8" ３連複",
    u8"  ３連単",
    u8"間隔",
    u8"前日付",
    u8"開催",
    u8"Ｒ",
    u8"前レース名",
    u8" 前騎手",  // 40
    u8"前斤",
    u8"頭",
    u8"番",
    u8"人",
    u8"着",
    u8"前距離",
    u8"状",
    u8"ﾀｲﾑ",
    u8"前差",
    u8"前通過順",  // 50
    u8"3F",
    u8"前PCI",
    u8"体重",
    u8"B",
    u8"印",
    u8"前R1",
    u8"馬主(最新/仮想)",
    u8"生産者",
    u8"種牡馬",
    u8"母父馬",  // 60
    u8"毛色",
    u8"生年月日",
    u8"  指数",
    u8"指順",
    u8" 指差",
    u8"馬名S",
    u8"騎S",
    u8"調S",
    u8"前騎S",
    u8"天気",  // 70
    u8" 距離S",
    u8"オッズ",
    u8" Ave-3F",
    u8"結果コメント",
    u8"予想コメント",
    u8"レースコメント",
    u8"KOL関係者コメント",
    u8"KOL次走へのメモ",
    u8"結果コメS",
    u8"予想コメS",  // 80
    u8"レースコメS",
    u8"KOLコメS",
    u8"KOL次メモS",
    u8"父タイプ名",
    u8"母父タイプ名",
    u8"馬記号",
    u8"レースID(新)",
    u8"レースID(旧)",
    u8"血統登録番号",
    u8"騎ｺｰﾄﾞ",  // 90
    u8"調ｺｰﾄﾞ",
    u8"前レースID(新)",
    u8"前レースID(旧)",
    u8"前騎C",
    u8"3F順",
    u8"3F順",
    u8"  No.",
    u8"確",
    u8"入",
    u8"異",  // 100
    u8"枠",
    u8"TrC",
    u8"ClC",
    u8"記C",
    u8"種C",
    u8"重C",
    u8"馬記C",
    u8"TrC",
    u8"ClC",
    u8"記C",  // 110
    u8"種C",
    u8"重C",
    u8"確",
    u8"入",
    u8"異",
    u8"枠",
    u8"クラス",
    u8"前ｸﾗｽ",
    u8"前Av-3F",
    u8"増減",  // 120
    u8"年限",
    u8"限",
    u8"性限",
    u8"指定",
    u8"重量",
    u8"ｷｬﾘｱ",
    u8"平速度",
    u8"-3F速度",
    u8"上速度",
    u8"M2",  // 130
    u8"M3",
    u8"M2",
    u8"M3",
    u8"決手",
    u8"前決",
    u8"曜",
    u8"取引価格",
    u8"取引市場(最終)",
    u8"日付L",
    u8"レースID(新/馬番無)",  // 140
    u8" PCI3",
    u8" RPCI",
    u8"前結果コメS",
    u8"前予想コメS",
    u8"前レースコメS",
    u8"前KOLコメS",
    u8"前KOL次メモS",
    u8"R頭",
    u8"R頭",
    u8"-3F差",  // 150
    u8"馬主(レース時)",
    u8"ワーク1",
    u8"ワーク2",
    u8"ワーク1S",
    u8"ワーク2S",
    u8"前PCI3",
    u8"前RPCI",
    u8"走前",
    u8" 補",
    u8"補9",  // 160
    u8"基ﾀｲﾑ",
    u8"TrJ",
    u8"ﾌﾙG",
    u8"ｺﾅ",
    u8"生後日",
    u8"付加賞",
    u8"TrJ",
    u8"前重",
    u8"日付S",
    u8"前走日付S",  // 170
    u8"発走",
    u8"→",
    u8"←",
    u8"場所",
    u8"前場",
    u8"M4",
    u8"M5",
    u8"M6",
    u8"M7",
    u8"M8",  // 180
    u8"M4",
    u8"M5",
    u8"M6",
    u8"M7",
    u8"M8",
    u8"R印2",
    u8"R印3",
    u8"前R2",
    u8"前R3",
    u8"ﾀｲﾑS",  // 190
    u8"前ﾀｲﾑS",
    u8"前-3F差",
    u8"複人",
    u8"枠人",
    u8"連人",
    u8"馬単",
    u8"3複人",
    u8"3単人",
    u8"斤体比",
    u8"前ワーク1",  // 200
    u8"前ワーク2",
    u8"前ワーク1S",
    u8"前ワーク2S",
    u8"馬主タイプ",
    u8"馬主タイプ(レース時)",
    u8"C騎手Type",
    u8"C調教Type",
    u8"前C騎Type",
    u8"通過順1-4",
    u8"前通過順1-4",  // 210
    u8"ｺｰｽﾏｰｸ",
    u8"コースグループ名1",
    u8"前ｺｰｽﾏｰｸ",
    u8"前コースグループ名1",
    u8"母馬",
    u8"指時系1・単",
    u8"指時系2・単",
    u8"指時系3・単",
    u8"指時系4・単",
    u8"着差",  // 220
    u8"複勝オッズ",
    u8"複ｼｪｱ",
    u8"複人",
    u8"指時系1・複",
    u8"指時系2・複",
    u8"指時系3・複",
    u8"指時系4・複",
    u8"前基ﾀｲ",
    u8"前補",
    u8"前補9",  // 230
    u8"付ﾀｲﾑ",
    u8"前付ﾀ",
    u8"チェック馬コメS",
    u8"ﾁｪｯｸ日",
    u8"|(境界線)",
    u8"騎齢",
    u8"調齢",
    u8"前ｵｯｽﾞ",
    u8"前複オッズ",
    u8"複ｼｪｱ",  // 240
    u8"複人",
    u8"内外",
    u8"休明",
    u8"前レースID(新/馬番無)",
    u8"母タイプ名",
    u8"脚質",
    u8"前脚",
    u8"生産者タイプ",
    u8"平均1F",
    u8"前平1F",  // 250
    u8"齢斤差",
    u8"産地",
};

}  // namespace

// Gives each item code its column title, either the fixed caption or one built from the current
// marks and odds timings. The captions sit in a table indexed by item code, so an entry's position
// is its meaning: inserting or dropping one shifts the titles of all later codes.
// ListItemShownTitle tries the horse-mark symbol first, then the odds timing, and falls back to
// ListItemCaption when neither applies.
std::string ListItemCaption(int item) {
  // The whole table is converted on the first call and kept for the life of the program, so later
  // calls just copy one string out.
  static const auto kTexts = SjisTable(kTitles);
  // The range is tested before the cast, since -1 as a size_t would become a huge index. Code 252
  // is the last with a caption; 253 gives an empty string.
  return item >= 0 && item < kListItemCount ? kTexts[static_cast<size_t>(item)] : std::string();
}

std::string ListItemShownTitle(int item) {
  // The two slot functions cover separate items and return 0 for the rest, so at most one term is
  // nonzero and the sum is simply the slot. Item 130 gives 2 + 0 and item 132 gives 0 + 2, so a
  // current-run column and its previous-run partner carry the same symbol. An item added to both
  // functions would yield a wrong slot.
  const int slot = UmaMarkSlotOfListItem(item) + ZenMarkSlotOfItem(item);
  if (slot > 0) return MarkSymbolText(slot);
  int n = 0;
  // Maps 216 to 219 onto 1 to 4, and the next line does the same for 224 to 227, so 218 and 226
  // both use condition 3. Zero stays free to mean "not a time-series item", and element 0 of
  // JikeiCond is not read here.
  if (item >= 216 && item <= 219) n = item - 215;
  if (item >= 224 && item <= 227) n = item - 223;
  if (n > 0) {
    // Read from the shared state on each call rather than cached, so a changed condition shows the
    // next time the title is asked for.
    const std::string timing = OddsTimingText(Shared().OddsFile.JikeiCond[static_cast<size_t>(n)], 2);
    // Trimming serves the emptiness test alone; the text is appended untrimmed. A condition whose
    // timing is all blanks drops through to the fixed caption instead of showing a bare "[3] ".
    if (!TrimBlanks(timing).empty()) return "[" + std::to_string(n) + "] " + timing;
  }
  // Codes outside the table also end up here and get the caption's empty string.
  return ListItemCaption(item);
}

}  // namespace zelq
