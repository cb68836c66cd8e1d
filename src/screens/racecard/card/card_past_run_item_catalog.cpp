// The catalogue of past-run items: long names, captions and widths.
#include <array>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/racecard/card/card_past_run_items.h"

namespace zelq {
namespace {

// One row of the catalogue, in UTF-8, with the width in single-width characters. A row's position
// is its item code, and codes are compared as plain numbers here and in the drawing code (58 to
// 60, for example), so new rows belong at the end.
struct Entry {
  // "%Z1" stands for the run number and is filled in by PastRunItemCaption. The raw caption still
  // contains it.
  const char8_t* caption;
  const char8_t* name;
  int width;
};

// Index = item code. Captions "%M" take MarkSymbolText of the item's slot.
constexpr std::array<Entry, kPastRunItemCount> kItems = {{
    {u8" 間", u8"前走からの間隔", 3},
    {u8"日付", u8"日付", 6},
    {u8"場所", u8"場所", 4},
    {u8"ﾚｰｽ名･%Z1走前", u8"レース名", 12},
    {u8"クラス", u8"クラス名", 6},
    {u8"頭", u8"頭数", 2},
    {u8"Tr", u8"芝・ダ", 2},
    {u8"距離", u8"距離", 4},
    {u8"騎手", u8"騎手", 8},
    {u8"人", u8"人気(色分無し)", 2},
    {u8"着", u8"着順", 2},  // 10
    {u8"R印1", u8"レース印１", 4},
    {u8"印", u8"馬印1", 2},
    {u8"%M", u8"馬印2", 2},
    {u8"%M", u8"馬印3", 2},
    {u8"決手", u8"決手", 4},
    {u8"通過順", u8"通過順", 11},
    {u8"補", u8"補正タイム", 3},
    {u8"斤量", u8"斤量", 4},
    {u8"体重", u8"馬体重", 4},
    {u8"増減", u8"馬体重増減", 4},  // 20
    {u8"Ave-3F", u8"Ave-3F", 6},
    {u8"上3F", u8"上り3F", 4},
    {u8"3F順", u8"上り3F順位", 2},
    {u8"着差", u8"着差", 4},
    {u8"PCI", u8"PCI", 5},
    {u8"RPCI", u8"レースPCI", 5},
    {u8"PCI3", u8"PCI3", 6},
    {u8"番", u8"馬番", 2},
    {u8"レースID(新)", u8"レースID(新/18桁)", 18},
    {u8"レースID(旧)", u8"レースID(旧/10桁)", 10},  // 30
    {u8"開催", u8"開催", 4},
    {u8"指数A", u8"外部指数A(馬データ用)", 7},
    {u8"順A", u8"外部指数順A", 3},
    {u8"ﾏｲﾆﾝｸﾞ", u8"マイニング", 7},
    {u8"ﾏ順", u8"マイニング順位", 3},
    {u8"単ｵｯｽﾞ", u8"単勝オッズ", 6},
    {u8"状", u8"馬場状態", 2},
    {u8"ﾀｲﾑ", u8"走破タイム", 4},
    {u8"TrC", u8"トラックコード", 3},
    {u8"TrJ", u8"トラックコード(JV)", 3},  // 40
    {u8"B", u8"ブリンカー", 1},
    {u8"天候", u8"天候", 4},
    {u8"確定", u8"確定着順", 4},
    {u8"入線", u8"入線順位", 4},
    {u8"異", u8"異常コード", 2},
    {u8"重C", u8"重量コード", 3},
    {u8"騎M", u8"騎手(2文字)", 4},
    {u8"|", u8"(縦線:黒)", 1},
    {u8"|", u8"(縦線:赤)", 1},
    {u8"|", u8"(縦線:青)", 1},  // 50
    {u8"|", u8"(縦線:緑)", 1},
    {u8"|", u8"(縦線:灰)", 1},
    {u8"場ｺｰｽ", u8"場・コース", 6},
    {u8"1(2)着馬･%Z1走前", u8"1(2)着馬", 15},
    {u8"-", u8"-(ハイフン)", 1},
    {u8" ", u8"(ブランク)", 1},
    {u8"月.日", u8"月.日", 5},
    {u8"%Z1", u8"Ro60_2", 2},
    {u8" %Z1", u8"Ro60_4", 4},
    {u8"%Z1走前", u8"Ro60_6", 6},  // 60
    {u8" %Z1走前", u8"Ho55", 9},
    {u8" %Z1走前", u8"Cc55", 9},
    {u8"人", u8"人気", 2},
    {u8"着", u8"着順(色分無し)", 2},
    {u8"予想コメント", u8"予想コメントS", 12},
    {u8"結果コメント", u8"結果コメントS", 12},
    {u8"KOLコメント", u8"KOLコメントS", 12},
    {u8"KOL次メモ", u8"KOL次メモS", 12},
    {u8"レースコメント", u8"レースコメントS", 12},
    {u8"ClC", u8"クラスコード", 3},  // 70
    {u8"指数B", u8"外部指数B(馬データ用)", 7},
    {u8"順B", u8"外部指数順B", 3},
    {u8"指数C", u8"外部指数C(馬データ用)", 7},
    {u8"順C", u8"外部指数順C", 3},
    {u8"指数D", u8"外部指数D(馬データ用)", 7},
    {u8"順D", u8"外部指数順D", 3},
    {u8"%Z1前", u8"コースS", 3},
    {u8"脚", u8"脚質(5区分１字)", 2},
    {u8"R", u8"間隔マーク", 1},
    {u8"ｺﾅ", u8"コーナー数", 2},  // 80
    {u8"重量", u8"重量", 4},
    {u8"年限", u8"年齢限定", 4},
    {u8"種C", u8"競走種別コード", 3},
    {u8"年齢", u8"年齢", 4},
    {u8"日付S･%Z1前", u8"日付S", 10},
    {u8"%M", u8"馬印4", 2},
    {u8"%M", u8"馬印5", 2},
    {u8"%M", u8"馬印6", 2},
    {u8"%M", u8"馬印7", 2},
    {u8"%M", u8"馬印8", 2},  // 90
    {u8"R印2", u8"レース印２", 4},
    {u8"R印3", u8"レース印３", 4},
    {u8"枠", u8"枠番", 2},
    {u8"ｺｰｽﾏｰｸ", u8"コースマーク", 7},
    {u8"コースグループ名1", u8"コースグループ名", 17},
    {u8"斤体比", u8"斤量・馬体重比", 6},
    {u8"Tﾏｲﾆﾝｸﾞ", u8"対戦型マイニング", 7},
    {u8"Tﾏ順", u8"対戦型マイニング順位", 3},
    {u8"複勝オッズ", u8"複勝オッズ", 12},
    {u8"複人", u8"複勝人気", 4},  // 100
    {u8"番", u8"馬番(枠色)", 2},
    {u8"-3F差", u8"上3F地点差", 5},
}};

using Texts = std::array<std::string, kPastRunItemCount>;

// The captions (names when `names`) as code page 932, converted once.
const Texts& Converted(bool names) {
  static const auto make = [](bool n) {
    Texts t;
    for (size_t i = 0; i < kItems.size(); ++i) {
      // u8 literals are char8_t, which does not convert to const char* by itself, hence the cast.
      // The bytes are unchanged.
      t[i] = Utf8ToSjis(reinterpret_cast<const char*>(n ? kItems[i].name : kItems[i].caption));
    }
    return t;
  };
  // The first call builds both tables, whichever one was asked for. They live until the program
  // ends, so the returned reference stays valid.
  static const Texts captions = make(false), longNames = make(true);
  return names ? longNames : captions;
}

// Stands before each read of the tables by item code. Callers get an empty text or a zero width
// for a code that fails.
bool Valid(int item) { return item >= 0 && item < kPastRunItemCount; }

// Caption background by run number, unless captions are plain.
Color RunColour(int runNo) {
  static constexpr Color kByRun[] = {vga::kBtnFace, 0x8080FF, 0xFFFF80, 0x80FF80, 0x80FFFF,
                                     0x80C0FF, 0xFFC0FF, 0xFFC0C0, 0xC0FF00, 0x00C0C0};
  // The double remainder also keeps negative numbers in range: -3 gives -3 + 10 = 7, and 13 gives
  // 3. Run 10 lands on entry 0, the plain button colour.
  return kByRun[((runNo % 10) + 10) % 10];
}

// Changes the first occurrence only and leaves the text alone when there is none. Searching bytes
// for "%Z1" can't hit half of a double-byte character, as "%" is below the range of second bytes
// in code page 932.
void ReplaceFirstInItem(std::string& text, std::string_view from, std::string_view to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
}

}  // namespace

std::string PastRunItemName(int item) { return Valid(item) ? Converted(true)[static_cast<size_t>(item)] : std::string(); }

std::string PastRunItemRawCaption(int item) {
  if (!Valid(item)) return {};
  const std::string& c = Converted(false)[static_cast<size_t>(item)];
  // Only a caption that is exactly "%M" is replaced, with the symbol of the item's horse mark
  // slot.
  if (c == "%M") return MarkSymbolText(PastUmaMarkSlotOfItem(item));
  return c;
}

// Gives the width in characters. Only the rotation items 58 to 60 depend on the settings: a user
// width counts double-width characters and replaces everything else, so 5 gives 10. Without one,
// item 59 has 4, or 6 when the finishing position is shown beside the text.
int PastRunItemWidth(int item, const CardDrawState& s) {
  if (!Valid(item)) return 0;
  const int w = kItems[static_cast<size_t>(item)].width;
  if (item >= 58 && item <= 60) {
    if (s.rotaWidth > 0) return 2 * s.rotaWidth;
    return w + (s.rotaChaku && s.rotaChoice != 0 ? 2 : 0);
  }
  return w;
}

// A fixed list: an item added to the catalogue stays out until it is named here. Unknown codes
// fall to false, so no range check is needed.
bool PastRunWidthSavable(int item) {
  switch (item) {
    case kPastRaceMark1: case kPastPassing: case kPastExtIndexA: case kPastMining:
    case kPastForecastCommentS: case kPastResultCommentS: case kPastKolCommentS:
    case kPastKolNextMemoS: case kPastRaceCommentS:
    case kPastExtIndexB: case kPastExtIndexC: case kPastExtIndexD: case kPastDateS:
    case kPastRaceMark2: case kPastRaceMark3: case kPastCourseMark:
      return true;
    default:
      return false;
  }
}

// Marks 1 to 3 and marks 4 to 8 lie in two separate code ranges. In the second, 86 - 82 = 4 and 90
// - 82 = 8. Zero means the item is not a horse mark.
int PastUmaMarkSlotOfItem(int item) {
  switch (item) {
    case kPastHorseMark1: return 1;
    case kPastHorseMark2: return 2;
    case kPastHorseMark3: return 3;
    default: return item >= 86 && item <= 90 ? item - 82 : 0;
  }
}

// Also takes the rotation codes 213 to 218, where two neighbouring codes share a slot: 213 and 214
// give 1, 215 and 216 give 2, 217 and 218 give 3. Zero means no race mark.
int PastRaceMarkSlotOfItem(int item) {
  switch (item) {
    case kPastRaceMark1: return 1;
    case kPastRaceMark2: return 2;
    case kPastRaceMark3: return 3;
    default: return item >= 213 && item <= 218 ? (item - 213) / 2 + 1 : 0;
  }
}

// Starts from the raw caption, lets an index name replace it, then adds the run number and the
// colours. The later steps override the earlier ones, so their order matters. An unknown item
// returns the default caption.
PastRunCaption PastRunItemCaption(int item, int runNo, const CardDrawState& s,
                                  bool fromMultiRunSet, bool firstOfRun) {
  PastRunCaption c;
  if (!Valid(item)) return c;
  c.text = PastRunItemRawCaption(item);
  if (item == 32 || item == 71 || item == 73 || item == 75) {
    // Item 32 is index slot 0, and 71, 73 and 75 give slots 1, 2 and 3. If the slot has no name,
    // the catalogue's caption stays.
    const int slot = item == 32 ? 0 : (item - 71) / 2 + 1;
    const std::string name = CurrentPastRunServices().IndexName(slot);
    if (!name.empty()) c.text = name;
  }
  c.back = s.plainPastCaptions ? vga::kBtnFace : RunColour(runNo);
  // Has to be read before the placeholder is filled in. Afterwards the caption would look as if it
  // had no number, and the run number would be put in front a second time.
  const bool holdsZ1 = c.text.find("%Z1") != std::string::npos;
  if (s.runNoOnFirstCaption && fromMultiRunSet && !holdsZ1 && firstOfRun) {
    // The blanks are trimmed so that a padded caption such as " 間" becomes "3:間" for run 3.
    c.text = StrFormat("%d", runNo) + ":" + std::string(TrimBlanks(c.text));
  }
  // These are the items whose catalogue captions contain the placeholder. A new caption with "%Z1"
  // must be added here, or the user sees the raw text.
  if (item == 3 || item == 54 || (item >= 58 && item <= 62) || item == 77 || item == 85) {
    ReplaceFirstInItem(c.text, "%Z1", StrFormat("%1d", runNo));
  }
  // Comes after the run colour and replaces it, so the rotation and compact columns look the same
  // for each run.
  if (item >= 58 && item <= 62) c.back = vga::kBtnFace;
  if ((item >= 58 && item <= 60) || item == 77) {
    // With pressRota off, the column number of a rotation item counts weeks back, not runs, so for
    // column 5 "5走前" becomes "5週前". Among these items only 60 has 走 in its caption, and the others
    // pass through unchanged.
    if (!s.pressRota) ReplaceFirstInItem(c.text, SJ(u8"走"), SJ(u8"週"));
  }
  if (item >= 48 && item <= 52) {
    c.bold = true;
    // Items 48 to 52 map to entries 0 to 4. PastRunCell uses the same index into the same table,
    // so the caption matches the bar beneath it.
    c.textColor = kBarColors[item - 48];
  }
  return c;
}

}  // namespace zelq
