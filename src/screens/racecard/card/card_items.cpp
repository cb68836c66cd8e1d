// The runner item catalogue, built once from the table below (UTF-8 in the
// source, code page 932 in use).
#include "screens/racecard/card/card_items.h"

#include <array>

#include "foundation/cp932.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// A finished catalogue entry in code page 932, found by using the item code as array index. A code
// that nothing fills would keep empty texts and width 0.
struct ItemDef {
  std::string caption, name;
  int width = 0;
};

// One source row of the table. It holds only pointers to UTF-8 literals, which lets kRows be
// constexpr; the conversion waits until Catalog runs. The code is written out in the row, so the
// order of rows has no effect, but a repeated code would overwrite the earlier entry.
struct Row {
  int code;
  const char8_t* caption;
  const char8_t* name;  // nullptr: the caption
  int width;
};

// Items with a fixed caption and name.
constexpr Row kRows[] = {
    {0, u8"枠", u8"枠番", 2},
    {1, u8"番", u8"馬番(仮番)", 2},
    {2, u8"印", u8"馬印1", 2},
    {3, u8"  馬名", u8"馬名", 19},
    {4, u8"Ｃ", u8"Ｃ", 2},
    {5, u8"性齢", u8"性齢", 4},
    {6, u8"替 騎手", u8"騎手", 9},
    {7, u8"斤量", u8"斤量", 5},
    {8, u8" 単勝", u8"単勝オッズ", 6},
    {9, u8" 馬体重", u8"馬体重", 8},
    {10, u8"人", u8"人気", 2},
    {11, u8"     調教師", u8"調教師", 13},
    {12, u8"馬記号", u8"馬記号", 10},
    {13, u8" 馬主", u8"馬主", 18},
    {14, u8" 生産者", u8"生産者", 18},
    {15, u8"毛色", u8"毛色", 4},
    {16, u8"誕生", u8"誕生日", 4},
    {17, u8"父", u8"父名", 18},
    {18, u8"母", u8"母名", 18},
    {19, u8"母父", u8"母父名", 18},
    {20, u8"母の母", u8"母の母名", 18},
    {21, u8" ZI", u8"ZI", 4},
    {22, u8"外部指数1", u8"外部指数1", 7},
    {23, u8"順1", u8"外部指数順1", 3},
    {24, u8" 間", u8"前走との間隔", 3},
    {25, u8"ｷｬﾘｱ", u8"キャリア(レース数)", 4},
    {26, u8" 収得賞", u8"収得賞金", 7},
    {27, u8" 本賞金", u8"本賞金", 7},
    {28, u8"1走当賞", u8"1走当の本賞金", 7},
    {29, u8" 複勝", u8"複勝オッズ", 12},
    {30, u8"ZI順", u8"ZI順位", 2},
    {31, u8"馬名S", u8"馬名S", 14},
    {32, u8" 騎", u8"騎手S", 3},
    {33, u8"調", u8"調教師S", 2},
    {34, u8"父TP", u8"父タイプ名S", 2},
    {35, u8"BM", u8"母父タイプ名S", 2},
    {36, u8"チェック日", u8"チェック日", 10},
    {37, u8"予想コメント", nullptr, 24},
    {38, u8"前走結果コメント", nullptr, 24},
    {39, u8"結果コメント", nullptr, 24},
    {40, u8"馬コメント", nullptr, 24},
    {41, u8"チェック馬コメント", nullptr, 24},
    {42, u8"前走KOL関係者コメント", nullptr, 24},
    {43, u8"前走KOL次走へのメモ", nullptr, 24},
    {44, u8"KOL関係者コメント", nullptr, 24},
    {45, u8"KOL次走へのメモ", nullptr, 24},
    {46, u8"予想コメ", nullptr, 8},
    {47, u8"前結果コメ", nullptr, 8},
    {48, u8"結果コメ", nullptr, 8},
    {49, u8"馬コメ", nullptr, 8},
    {50, u8"C馬コメ", nullptr, 8},
    {51, u8"前KOL関係者コメ", nullptr, 8},
    {52, u8"前KOL次メモ", nullptr, 8},
    {53, u8"KOL関係者コメ", nullptr, 8},
    {54, u8"KOL次メモ", nullptr, 8},
    {55, u8"父タイプ", u8"父タイプ名", 15},
    {56, u8"母父タイプ", u8"母父タイプ名", 15},
    {57, u8"印", u8"馬印2", 2},
    {58, u8"印", u8"馬印3", 2},
    {59, u8"父", u8"父名S", 2},
    {60, u8"BM", u8"母父名S", 2},
    {61, u8"複勝L", u8"複勝下限値", 5},
    {62, u8"±", u8"馬体重増減", 3},
    {63, u8"ﾏｲﾆﾝｸﾞ", u8"マイニング値", 7},
    {64, u8"ﾏｲ順", u8"マイニング順位", 4},
    {65, u8"騎手コメント", nullptr, 24},
    {66, u8"調教師コメント", nullptr, 24},
    {67, u8"騎手コメ", nullptr, 8},
    {68, u8"調教師コメ", nullptr, 8},
    {69, u8"前走レースコメント", nullptr, 24},
    {70, u8"前レースコメ", nullptr, 8},
    {71, u8"前走予想コメント", nullptr, 24},
    {72, u8"前予想コメ", nullptr, 8},
    {73, u8"騎手", u8"騎手M", 5},
    {74, u8"調教", u8"調教師M", 4},
    {75, u8"取引価格", u8"市場取引価格", 8},
    {76, u8"馬名の意味由来", u8"馬名の意味由来", 24},
    {77, u8"複勝人気", u8"複勝人気", 2},
    {83, u8"着", u8"着順", 2},
    {84, u8"調", u8"調教映像", 2},
    {85, u8"☆本年騎 勝率 連対率 複勝率", u8"本年騎手成績", 25},
    {86, u8"☆本年騎", u8"本年騎手順位", 7},
    {87, u8"☆前年騎 勝率 連対率 複勝率", u8"前年騎手成績", 25},
    {88, u8"☆前年騎", u8"前年騎手順位", 7},
    {89, u8"☆本年調 勝率 連対率 複勝率", u8"本年調教師成績", 25},
    {90, u8"☆本年調", u8"本年調教師順位", 7},
    {91, u8"☆前年調 勝率 連対率 複勝率", u8"前年調教師成績", 25},
    {92, u8"☆前年調", u8"前年調教師順位", 7},
    {143, u8"生産地", u8"生産地", 8},
    {144, u8"地区", u8"招待地区", 4},
    {145, u8"レースID(新)", u8"レースID(新)", 18},
    {146, u8"レースID(旧)", u8"レースID(旧)", 10},
    {147, u8"血統登録No", u8"血統登録番号", 10},
    {148, u8"記C", u8"馬記号コード", 3},
    {149, u8"所属", u8"調教師所属", 4},
    {150, u8"馬主C", u8"馬主コード", 6},
    {151, u8"生産C", u8"生産者コード", 6},
    {152, u8"馬名(欧字)", u8"馬名(英字)", 18},
    {153, u8"|", u8"(縦線:黒)", 1},
    {154, u8"|", u8"(縦線:赤)", 1},
    {155, u8"|", u8"(縦線:青)", 1},
    {156, u8"|", u8"(縦線:緑)", 1},
    {157, u8"|", u8"(縦線:灰)", 1},
    {158, u8"直前", u8"VLX直前", 5},
    {159, u8"芝短", u8"VLX芝短", 4},
    {160, u8"芝中", u8"VLX芝中", 4},
    {161, u8"ダ短", u8"VLXダ短", 4},
    {162, u8"ダ中", u8"VLXダ中", 4},
    {163, u8"脚", u8"VLX脚質", 2},
    {164, u8" ", u8"間隔マーク", 1},
    {185, u8"分割", u8"(画面分割線)", 8},
    {186, u8"穴傾向", u8"穴傾向", 8},
    {187, u8"中央平地全", u8"中央平地全度数", 18},
    {188, u8"同騎手", u8"同騎手度数", 18},
    {189, u8"同全芝ダ障", u8"同全芝ダ障度数", 18},
    {190, u8"同距離", u8"同距離度数", 18},
    {191, u8"同場芝ダ障", u8"同場芝ダ障度数", 18},
    {192, u8"同場同コース", u8"同場同コース度数", 18},
    {193, u8"同クラス", u8"同クラス度数", 18},
    {194, u8"★  M", u8"★  M", 6},
    {195, u8"芝", u8"芝", 6},
    {196, u8"中", u8"中", 6},
    {197, u8"ダ", u8"ダ", 6},
    {198, u8"中", u8"中", 6},
    {199, u8"脚", u8"脚", 2},
    {200, u8"ﾛｰﾃ60走", u8"過去60週/60走", 16},
    {201, u8"補正60走", u8"補正ﾀｲﾑ項目(55走)", 9},
    {202, u8"ｸﾗｽ別60走", u8"ｸﾗｽ別着順項目(55走)", 9},
    {203, u8"ZI", u8"ZI(数字のみ)", 4},
    {204, u8"外部指数2", u8"外部指数2", 7},
    {205, u8"順2", u8"外部指数順2", 3},
    {206, u8"外部指数3", u8"外部指数3", 7},
    {207, u8"順3", u8"外部指数順3", 3},
    {208, u8"外部指数4", u8"外部指数4", 7},
    {209, u8"順4", u8"外部指数順4", 3},
    {210, u8"母母父", u8"母母父名", 18},
    {211, u8"母母父タイプ", u8"母母父タイプ名", 15},
    {212, u8"人", u8"人気(非表示)", 2},
    {213, u8"印", u8"馬印4", 2},
    {214, u8"印", u8"馬印5", 2},
    {215, u8"印", u8"馬印6", 2},
    {216, u8"印", u8"馬印7", 2},
    {217, u8"印", u8"馬印8", 2},
    {218, u8"降", u8"降級馬", 2},
    {219, u8"BESTﾀｲﾑ", u8"ベストタイム", 8},
    {220, u8"総合(中+地+外)", nullptr, 18},
    {221, u8"芝・重", nullptr, 18},
    {222, u8"ダ・重", nullptr, 18},
    {223, u8"斤体比", u8"斤量・体重比", 7},
    {224, u8"転初", u8"転厩初戦", 3},
    {225, u8"去初", u8"去勢初戦", 7},
    {226, u8"馬主タイプ", u8"チェック馬主タイプ", 3},
    {227, u8"馬主S", u8"馬主S", 7},
    {228, u8"勝服", u8"勝負服", 3},
    {237, u8"Tﾏｲﾆﾝｸﾞ", u8"対戦型マイニング値", 7},
    {238, u8"Tﾏ順", u8"対戦型マイニング順位", 4},
    {239, u8"$", u8"馬名前$*", 1},
    {240, u8"投票", u8"投票回数", 4},
    {241, u8"騎齢", u8"騎手年齢", 4},
    {242, u8"調齢", u8"調教師年齢", 4},
    {243, u8"休明", u8"休み明け～戦目", 4},
    {244, u8"斤体比2", u8"斤量・馬体重比2", 7},
    {245, u8"生産者タイプ", u8"チェック生産者タイプ", 15},
    {246, u8"生産者S", u8"生産者S", 7},
    {247, u8"父母父", u8"父母父名", 18},
    {248, u8"父母父タイプ", u8"父母父タイプ名", 15},
};

// In C++20 char8_t is a type of its own, so the pointer needs the cast before it can go to a
// function taking char; the bytes stay the same.
std::string U8(const char8_t* s) { return Utf8ToSjis(reinterpret_cast<const char*>(s)); }

// Past-run set placeholders: seven blocks of ten sets A to J.
struct Block {
  // Item code of set A; set J lies at start + 9.
  int start;
  const char8_t* label;
};
// These ranges must stay clear of the codes in kRows, because Catalog writes the blocks after the
// rows and would replace them. IsPastRunPlaceholder repeats the ranges as plain numbers, so a
// block that is moved or added must be changed there as well.
constexpr Block kBlocks[] = {{93, u8"1走前"},  {103, u8"2走前"}, {113, u8"3走前"},
                             {123, u8"1-3走"}, {133, u8"1-5走"}, {165, u8"1-7走"},
                             {175, u8"1-n走"}};

// The table is filled by the initializer of a function-local static, which the language runs once,
// on the first call, even when several threads arrive together. After that it is only read, so the
// references handed out stay valid until the program ends.
const std::array<ItemDef, kRunnerItemCount>& Catalog() {
  static const std::array<ItemDef, kRunnerItemCount> table = [] {
    std::array<ItemDef, kRunnerItemCount> t{};
    for (const Row& r : kRows) {
      // The code indexes the array without a check, so a new row needs a code below
      // kRunnerItemCount.
      ItemDef& d = t[static_cast<size_t>(r.code)];
      d.caption = U8(r.caption);
      // Rows whose name is nullptr, such as the comment items, reuse the caption as their name.
      d.name = U8(r.name != nullptr ? r.name : r.caption);
      d.width = r.width;
    }
    // Fills codes 78 to 82, the gap that kRows leaves between 77 and 83; n = 3 gives code 80.
    for (int n = 1; n <= 5; ++n) {
      ItemDef& d = t[static_cast<size_t>(77 + n)];
      d.caption = U8(u8"兄弟(収得") + StrFormat("%d", n) + U8(u8"位)");
      d.name = U8(u8"兄弟(収得賞金") + StrFormat("%d", n) + U8(u8"位)");
      d.width = 17;
    }
    // Fills ten codes per block, differing in the set letter only: the block at 103 with e = 2
    // gives code 105 and the caption "2走前(C)".
    for (const Block& b : kBlocks) {
      for (int e = 0; e < 10; ++e) {
        ItemDef& d = t[static_cast<size_t>(b.start + e)];
        d.caption = U8(b.label) + "(" + static_cast<char>('A' + e) + ")";
        d.name = d.caption;
        d.width = 8;
      }
    }
    // Win odds take codes 229 to 232 and place odds 233 to 236, so n = 1 fills 229 and 233. The
    // two share the caption "[1] ", and only their names tell them apart.
    for (int n = 1; n <= 4; ++n) {
      ItemDef& win = t[static_cast<size_t>(228 + n)];
      win.caption = StrFormat("[%d] ", n);
      win.name = U8(u8"指定時系列オッズ") + StrFormat("%d", n) + U8(u8"・単勝");
      win.width = 7;
      ItemDef& place = t[static_cast<size_t>(232 + n)];
      place.caption = win.caption;
      place.name = U8(u8"指定時系列オッズ") + StrFormat("%d", n) + U8(u8"・複勝");
      place.width = 11;
    }
    return t;
  }();
  return table;
}

bool InList(int code, std::initializer_list<int> list) {
  for (int c : list) {
    if (c == code) return true;
  }
  return false;
}

// Both ends belong to the range; the code lists below depend on that.
bool Between(int code, int low, int high) { return code >= low && code <= high; }

}  // namespace

// The caption, name and width readers test this before they index the catalogue. A code such as
// the -1 that ItemPropertyText uses for a column outside the table therefore gives an empty text
// or width 0 instead of a read outside the array.
bool IsRunnerItem(int code) { return code >= 0 && code < kRunnerItemCount; }

std::string RunnerItemCatalogCaption(int code) {
  return IsRunnerItem(code) ? Catalog()[static_cast<size_t>(code)].caption : std::string();
}

std::string RunnerItemName(int code) {
  return IsRunnerItem(code) ? Catalog()[static_cast<size_t>(code)].name : std::string();
}

int RunnerItemWidth(int code) {
  return IsRunnerItem(code) ? Catalog()[static_cast<size_t>(code)].width : 0;
}

// Item 0 is one wider on card kind 3, so 3 instead of 2. The parentheses are needed because +
// binds tighter than the conditional operator.
int RunnerItemWidthOnCard(int code, uint8_t cardKind) {
  return RunnerItemWidth(code) + (code == 0 && cardKind == 3 ? 1 : 0);
}

// Among the comment items only the short forms of width 8 are listed (46 to 54, 67, 68, 70 and
// 72); the long forms of width 24 give false. A new comment item has to be placed on the matching
// side.
bool RunnerItemTakesUserWidth(int code) {
  return InList(code, {13, 14, 22, 63, 67, 68, 70, 72, 73, 74, 204, 206, 208, 226, 227, 228, 237,
                       245, 246}) ||
         Between(code, 31, 35) || Between(code, 46, 56) || Between(code, 59, 60);
}

// Free text may hold a comma, which would split the field in a CSV line if it were not quoted. The
// ranges include all codes that IsCommentItem accepts, so a comment item added there belongs here
// too.
bool IsCsvQuotedRunnerItem(int code) {
  return InList(code, {13, 14, 34, 35, 59, 60, 152, 210, 211, 226, 227}) ||
         Between(code, 17, 20) || Between(code, 37, 56) || Between(code, 65, 72) ||
         Between(code, 158, 162) || Between(code, 245, 248);
}

// The first three marks have separate codes and need their own cases, while marks 4 to 8 are
// consecutive: 213 - 209 = 4 and 217 - 209 = 8. Slots start at 1, which leaves 0 free to mean that
// the item is no horse mark; IsMarkItem relies on this.
int UmaMarkSlotOfItem(int code) {
  switch (code) {
    case kRunnerHorseMark1: return 1;
    case kRunnerHorseMark2: return 2;
    case kRunnerHorseMark3: return 3;
    default: return Between(code, 213, 217) ? code - 209 : 0;
  }
}

bool IsMarkItem(int code) { return UmaMarkSlotOfItem(code) > 0; }

bool IsCommentItem(int code) { return Between(code, 37, 54) || Between(code, 65, 72); }

// The range 93 to 142 is the first five blocks of kBlocks end to end, and 165 to 184 the last two.
// Codes 200 to 202 belong to no block; their captions and widths come from kRows.
bool IsPastRunPlaceholder(int code) {
  return Between(code, 93, 142) || Between(code, 165, 184) || Between(code, 200, 202);
}

// The set depends on the position within the block and not on the block, so 95 and 105 both give
// 3, set C. Codes 200 to 202 give 11 to 13, after the ten lettered sets, and 0 means that the code
// is no placeholder.
int PastRunSetOfPlaceholder(int code) {
  if (Between(code, 200, 202)) return code - 189;
  for (const Block& b : kBlocks) {
    if (Between(code, b.start, b.start + 9)) return code - b.start + 1;
  }
  return 0;
}

}  // namespace zelq
