/*
 * Answers lookups by item code or tab number from fixed tables: titles and widths of the list's
 * items, and the items each tab shows. Titles are written as UTF-8 and converted to Shift-JIS
 * once, on first use, into function statics; later calls return references to these, which stay
 * valid until the program ends. A number out of range gives an empty text, an empty list, width 0
 * or false instead of an error. Built-in tabs come back as item codes in column order, default
 * user layouts as digit text with three characters an item.
 */
#include "screens/horse/search/suma_items.h"

#include <array>

#include "foundation/cp932.h"

namespace zelq {
namespace {

// A row's position is its item code, and the tab lists below use these codes as plain numbers, so
// a new item belongs at the end; a row put in the middle would shift the meaning of all later
// codes. Too few rows would compile but leave null titles at the end of the table.
struct SumaItemRow {
  const char8_t* title;
  const char8_t* longTitle;  // nullptr: as the title
  int width;
};

// Indexed by item code.
constexpr SumaItemRow kSumaItemRows[kSumaItemCount] = {
    {u8"Ｍ No.", u8"", 2},
    {u8" 馬名", u8"馬名", 19},
    {u8"Ｃ", u8"チェック馬Type", 2},
    {u8"性齢", u8"世代→性別", 4},
    {u8"厩舎", u8"調教師", 13},
    {u8"種牡馬", nullptr, 18},
    {u8"母名", nullptr, 18},
    {u8"母父名", nullptr, 18},
    {u8"母の母名", nullptr, 18},
    {u8"母の母の父名", nullptr, 18},
    {u8"毛色", nullptr, 4},  // 10
    {u8"収得賞金", nullptr, 8},
    {u8"本賞金", nullptr, 8},
    {u8"着度数", nullptr, 12},
    {u8"総数", u8"着度数の総R数", 4},
    {u8"馬主", nullptr, 15},
    {u8"生産者", nullptr, 15},
    {u8"生産地", nullptr, 10},
    {u8"生年", u8"生年月日", 4},
    {u8"誕生日", nullptr, 9},
    {u8"ﾃﾞｰﾀ作成日", u8"データ作成日", 11},  // 20
    {u8"血統登録No", u8"血統登録番号", 11},
    {u8"登録日", u8"競走馬登録日", 11},
    {u8"状態", nullptr, 4},
    {u8"抹消日", u8"競走馬抹消日", 11},
    {u8"馬記号", nullptr, 10},
    {u8"馬コメント", nullptr, 24},
    {u8"チェック日", nullptr, 10},
    {u8"チェック馬コメント", nullptr, 24},
    {u8"状", u8"状態", 2},
    {u8"母の母の母", nullptr, 18},  // 30
    {u8"父タイプ名", nullptr, 18},
    {u8"母父タイプ名", nullptr, 18},
    {u8"母母父タイプ名", nullptr, 18},
    {u8"馬名S", u8"馬名", 15},
    {u8"実R数/中", u8"実戦歴数", 8},
    {u8"勝率", nullptr, 6},
    {u8"連対率", nullptr, 6},
    {u8"複勝率", nullptr, 6},
    {u8"馬主ｺｰﾄﾞ", u8"馬主コード", 8},
    {u8"取引価格", u8"市場取引価格", 10},  // 40
    {u8"馬名の意味由来", nullptr, 24},
    {u8"欧字馬名", nullptr, 20},
    {u8"初戦日", nullptr, 17},
    {u8"最新戦日", nullptr, 17},
    {u8"調教師コメント", nullptr, 24},
    {u8"兄弟(収得1位)", nullptr, 17},
    {u8"兄弟(収得2位)", nullptr, 17},
    {u8"兄弟(収得3位)", nullptr, 17},
    {u8"兄弟(収得4位)", nullptr, 17},
    {u8"兄弟(収得5位)", nullptr, 17},  // 50
    {u8"兄弟5本賞計", u8"兄弟上位5頭本賞金合計", 11},
    {u8"兄弟5本賞AV", u8"兄弟上位5頭本賞金平均", 12},
    {u8"母齢", u8"誕生時母年齢", 4},
    {u8"父齢", u8"誕生時父年齢", 4},
    {u8"母2齢", u8"母誕生時母年齢", 4},
    {u8"父コード", nullptr, 8},
    {u8"母コード", nullptr, 8},
    {u8"母父ｺｰﾄﾞ", u8"母父コード", 8},
    {u8"母母ｺｰﾄﾞ", u8"母母コード", 8},
    {u8"母母父C", u8"母母父コード", 8},  // 60
    {u8"母母母C", u8"母母母コード", 8},
    {u8"セール名", nullptr, 16},
    {u8"性", u8"性別", 2},
    {u8"齢", u8"年齢", 2},
    {u8"ワークデータ", nullptr, 24},
    {u8"付加賞金", nullptr, 8},
    {u8"収得(障)", u8"障害収得賞金", 8},
    {u8"読込順", u8"読み込み順", 6},
    {u8"ワークS", u8"ワークデータS", 12},
    {u8"馬主タイプ", u8"チェック馬主タイプ", 15},  // 70
    {u8"勝服", u8"勝負服", 4},
    {u8"勝負服色", nullptr, 24},
    {u8"母毛", u8"母毛色", 4},
    {u8"父毛", u8"父毛色", 4},
    {u8"母2毛", u8"母父毛色", 4},
    {u8"|(境界線)", nullptr, 1},
    {u8"抹消年齢", u8"抹消時年齢・月", 8},
    {u8"字数", u8"馬名文字数", 4},
    {u8"最新戦レースID", nullptr, 18},
    {u8"初戦レースID", nullptr, 18},  // 80
    {u8"生産者タイプ", u8"チェック生産者タイプ", 15},
    {u8"父の母の父名", nullptr, 18},
    {u8"父母父タイプ名", nullptr, 18},
    {u8"父母父C", u8"父母父コード", 8},
    {u8"中R", u8"中央レース数", 3},
    {u8"地R", u8"地方レース数", 3},
    {u8"海R", u8"海外レース数", 3},
    {u8"初場", u8"初戦場", 4},
    {u8"新場", u8"最新場", 4},
};

// The cast is allowed because char may be used to read any object's bytes; it only changes the
// pointer type, and the conversion happens in Utf8ToSjis.
std::string SumaU8(const char8_t* s) { return Utf8ToSjis(reinterpret_cast<const char*>(s)); }

// Both titles of every item, converted once.
struct SumaTitleTable {
  std::array<std::string, kSumaItemCount> title, longTitle;
  SumaTitleTable() {
    for (int i = 0; i < kSumaItemCount; ++i) {
      const SumaItemRow& r = kSumaItemRows[i];
      title[static_cast<size_t>(i)] = SumaU8(r.title);
      // Only a null pointer falls back to the title. Item 5 has none and repeats its title, while
      // item 0 has an empty long title that stays empty.
      longTitle[static_cast<size_t>(i)] = SumaU8(r.longTitle != nullptr ? r.longTitle : r.title);
    }
  }
};

// Built at the first call, which avoids depending on the order in which globals are initialised.
// The language makes this first construction happen once even with several threads.
const SumaTitleTable& SumaTitles() {
  static const SumaTitleTable table;
  return table;
}

// The lookups return references, so the text for a bad number must outlive the call; a temporary
// would leave the caller with a dangling reference.
const std::string& SumaNoText() {
  static const std::string empty;
  return empty;
}

// Must be asked before the cast to size_t, which would turn -1 into a huge index.
bool SumaItemInRange(int item) { return item >= 0 && item < kSumaItemCount; }

}  // namespace

const std::string& SumaItemTitle(int item) {
  return SumaItemInRange(item) ? SumaTitles().title[static_cast<size_t>(item)] : SumaNoText();
}

// An empty result does not prove a bad code: item 0 is valid and has an empty long title.
const std::string& SumaItemLongTitle(int item) {
  return SumaItemInRange(item) ? SumaTitles().longTitle[static_cast<size_t>(item)] : SumaNoText();
}

// The table has no width below 1, so 0 can only mean a code out of range.
int SumaItemWidth(int item) { return SumaItemInRange(item) ? kSumaItemRows[item].width : 0; }

// An item is fixed unless it is listed here, so a new text column has to be added by hand. The
// horse name is adjustable in both its forms, the work data only in the short one.
bool IsSumaWidthAdjustable(int item) {
  switch (item) {
    case kSumaItemHorseName: case kSumaItemTrainer: case kSumaItemSire: case kSumaItemDam:
    case kSumaItemDamSire: case kSumaItemDamDam: case kSumaItemDamDamSire: case kSumaItemOwner:
    case kSumaItemBreeder: case kSumaItemBirthPlace: case kSumaItemHorseComment:
    case kSumaItemCheckHorseComment: case kSumaItemDamDamDam: case kSumaItemSireType:
    case kSumaItemDamSireType: case kSumaItemDamDamSireType: case kSumaItemHorseNameS:
    case kSumaItemNameMeaning: case kSumaItemRomanName: case kSumaItemTrainerComment:
    case kSumaItemSibling1:
    case kSumaItemSibling2: case kSumaItemSibling3: case kSumaItemSibling4: case kSumaItemSibling5:
    case kSumaItemSaleName: case kSumaItemWorkDataS: case kSumaItemOwnerCheckType:
    case kSumaItemBreederCheckType: case kSumaItemSireDamSire: case kSumaItemSireDamSireType:
      return true;
    default:
      return false;
  }
}

const std::string& SumaBuiltInTabTitle(int tab) {
  // The lambda runs once, on the first call. The titles stand in the same order as the lists in
  // SumaBuiltInTabItems, so a tab added or moved here must be changed there too.
  static const std::array<std::string, kSumaFirstUserTab> titles = [] {
    const char8_t* const u8Titles[kSumaFirstUserTab] = {u8"基本",     u8"血統",       u8"成績",
                                                        u8"POG",      u8"馬名意味",   u8"主な兄弟",
                                                        u8"馬コメント", u8"C馬コメント", u8"全コメント等"};
    std::array<std::string, kSumaFirstUserTab> t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = SumaU8(u8Titles[i]);
    return t;
  }();
  return tab >= 0 && tab < kSumaFirstUserTab ? titles[static_cast<size_t>(tab)] : SumaNoText();
}

const std::vector<int>& SumaBuiltInTabItems(int tab) {
  // The numbers are item codes, left to right as the columns stand. Code 76 is the border line
  // between groups of columns, which is why it may occur several times in one tab.
  static const std::array<std::vector<int>, kSumaFirstUserTab> tabs = {{
      {0, 1, 2, 3, 29, 4, 13, 11, 5, 6, 15, 16, 17, 25, 18, 19, 21, 40, 41, 42},
      {0, 34, 2, 63, 64, 5, 6, 7, 8, 9, 30, 10, 16, 17, 4, 15},
      {0, 1, 2, 63, 64, 4, 76, 11, 12, 76, 13, 14, 37, 76, 29, 20, 22, 43, 44, 24, 77, 76, 15, 5, 7},
      {0, 34, 2, 63, 64, 29, 15, 76, 13, 14, 11, 12, 76, 4, 5, 6, 7, 16},
      {0, 34, 41, 63, 64, 15, 5, 6, 42, 10, 18, 19},
      {0, 34, 3, 6, 76, 52, 51, 76, 46, 47, 48, 49, 50},
      {0, 34, 2, 63, 64, 29, 4, 26},
      {0, 34, 2, 63, 64, 29, 4, 27, 28},
      {0, 34, 2, 63, 64, 29, 4, 45, 41, 26, 28, 65},
  }};
  // A lasting empty list, for the same reason as the shared empty text: the function returns a
  // reference.
  static const std::vector<int> none;
  return tab >= 0 && tab < kSumaFirstUserTab ? tabs[static_cast<size_t>(tab)] : none;
}

// The number counts the user layouts from 0; it is not the tab number that the two functions above
// take.
const std::string& SumaDefaultUserLayout(int n) {
  static const std::array<std::string, kSumaUserTabCount> layouts = [] {
    const std::array<std::vector<int>, kSumaUserTabCount> items = {{
        {0, 1, 2, 63, 64, 29, 4, 5, 6, 7, 8, 9, 30, 10, 11, 12, 13, 14, 35, 36, 37, 38, 43, 44,
         15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 40, 26, 27, 28, 45, 31, 32, 33, 34, 39, 41, 42},
        {0, 29, 34, 2, 63, 64, 4, 5, 6, 11, 12, 40, 62, 13, 14},
        {0, 34, 2, 63, 64, 23, 21, 18, 19, 22, 43, 20, 24, 20},
        {0, 1, 2, 63, 64, 23, 10, 5, 6, 53, 8, 30},
        {0, 34, 2, 5, 31, 7, 32, 33},
        {0, 1, 21, 65},
        {0, 34, 63, 64, 54, 5, 53, 6, 55, 8, 7, 9},
        {0, 34, 63, 64, 6, 52, 51, 46, 47, 48, 49, 50},
    }};
    std::array<std::string, kSumaUserTabCount> out;
    for (size_t t = 0; t < items.size(); ++t) {
      for (int item : items[t]) {
        // Each item becomes a '1' and its code in two digits: 5 gives "105" and 63 gives "163", so
        // the list 0, 1, 21, 65 becomes "100101121165". The fixed width lets the text be cut up
        // without separators, but it holds only for codes below 100, since a code of 100 would
        // make the tens character ':'.
        out[t] += '1';
        out[t] += static_cast<char>('0' + item / 10);
        out[t] += static_cast<char>('0' + item % 10);
      }
    }
    return out;
  }();
  return n >= 0 && n < kSumaUserTabCount ? layouts[static_cast<size_t>(n)] : SumaNoText();
}

}  // namespace zelq
