// The kind menus of the summary view, in the order they show.
#include "screens/racelist/dlog_sum_kind_menus.h"

#include <map>
#include <sstream>

#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"

namespace zelq {

namespace {

// Builds the entry lists of the kind menus and answers look-ups over them. The full menu is a
// table of kinds and captions, while the partial menus are strings of kind numbers that borrow
// their captions from that table, apart from a few overrides. Both go through AddItem, which turns
// the negative marker kinds into layout entries and puts the submenu's entries right behind their
// parent. SumKindMenu builds all the lists on its first call and hands out references to them.
// NextSumKind steps through the full menu, so the order of that table is also the order of
// stepping.
constexpr int kSep = -1;    // separator
constexpr int kCol = -2;    // a new menu column
// A real kind number, unlike the two markers above: AddItem emits it as a normal item and then
// adds the submenu's entries.
constexpr int kWords = 147; // "コメント内文字列": a submenu in its place

// The caption is null for separators and column starts, so it has to be tested before it is
// converted to code page 932.
struct KindMenuItem {
  int kind;
  const char8_t* caption;
};

// The full menu; the submenu of kind 147 follows as kWordItems.
constexpr KindMenuItem kFullMenu[] = {
    {1, u8"騎手"}, {2, u8"調教師"}, {45, u8"騎手 x 調教師"}, {kSep, nullptr}, {58, u8"騎手分類"},
    {59, u8"調教師分類"}, {81, u8"Type:騎手x調教師"}, {kSep, nullptr}, {3, u8"馬"}, {57, u8"チェック馬タイプ"},
    {28, u8"馬印1"}, {72, u8"馬印2"}, {73, u8"馬印3"}, {101, u8"馬印4"}, {102, u8"馬印5"}, {103, u8"馬印6"},
    {104, u8"馬印7"}, {105, u8"馬印8"}, {kSep, nullptr}, {8, u8"年齢"}, {13, u8"斤量"}, {14, u8"馬体重"},
    {15, u8"枠番"}, {16, u8"馬番"}, {kSep, nullptr}, {10, u8"脚質・上り・PCI"}, {48, u8"初角位置"},
    {142, u8"２角位置"}, {66, u8"３角位置"}, {49, u8"４角位置"}, {88, u8"上3F地点差"}, {44, u8"ブリンカー他"},
    {kCol, nullptr}, {9, u8"人気"}, {124, u8"指定時系列１・人気"}, {125, u8"指定時系列２・人気"},
    {126, u8"指定時系列３・人気"}, {127, u8"指定時系列４・人気"}, {138, u8"人気推移"}, {kSep, nullptr},
    {19, u8"単勝オッズ"}, {120, u8"指定時系列１・単オッズ"}, {121, u8"指定時系列２・単オッズ"},
    {122, u8"指定時系列３・単オッズ"}, {123, u8"指定時系列４・単オッズ"}, {kSep, nullptr}, {129, u8"複勝人気"},
    {130, u8"指定時系列１・複勝人気"}, {131, u8"指定時系列２・複勝人気"}, {132, u8"指定時系列３・複勝人気"},
    {133, u8"指定時系列４・複勝人気"}, {139, u8"複勝人気推移"}, {kSep, nullptr}, {128, u8"複勝下限オッズ"},
    {134, u8"指定時系列１・複下オッズ"}, {135, u8"指定時系列２・複下オッズ"}, {136, u8"指定時系列３・複下オッズ"},
    {137, u8"指定時系列４・複下オッズ"}, {kCol, nullptr}, {5, u8"クラス"}, {6, u8"場所"}, {7, u8"距離"},
    {11, u8"馬場状態"}, {20, u8"頭数"}, {12, u8"コース"}, {60, u8"コース区分"}, {117, u8"コースグループ"},
    {4, u8"月"}, {21, u8"日次・曜日・他"}, {17, u8"競走番号"}, {46, u8"レース名"}, {61, u8"レース印１"},
    {111, u8"レース印２"}, {112, u8"レース印３"}, {80, u8"PCI 3"}, {84, u8"RPCI"}, {kSep, nullptr},
    {47, u8"世代"}, {18, u8"年・年月別履歴"}, {85, u8"年・開催"}, {92, u8"週別履歴"}, {93, u8"日別履歴"},
    {144, u8"個別レース"}, {kSep, nullptr}, {98, u8"年・年月別累積"}, {99, u8"週別累積"}, {100, u8"日別累積"},
    {kCol, nullptr}, {22, u8"馬主(最新/仮想)"}, {115, u8"チェック馬主(最新/仮想)"}, {89, u8"馬主(レース当時)"},
    {116, u8"チェック馬主(レース当時)"}, {23, u8"生産者"}, {146, u8"チェック生産者"}, {kSep, nullptr},
    {24, u8"種牡馬"}, {54, u8"チェック種牡馬"}, {70, u8"チェック種牡馬・色"}, {25, u8"母父馬"},
    {55, u8"チェック母父馬"}, {71, u8"チェック母父馬・色"}, {56, u8"チェックニックス"}, {76, u8"チェック色ニックス"},
    {kSep, nullptr}, {26, u8"毛色"}, {27, u8"生月"}, {69, u8"キャリア(戦数)等"}, {77, u8"市場取引価格"},
    {78, u8"取引市場"}, {155, u8"産地"}, {kSep, nullptr}, {62, u8"外部指数値"}, {63, u8"外部指数順位"},
    {64, u8"外部指数差"}, {65, u8"外部指数範囲"}, {kSep, nullptr}, {90, u8"ワーク１"}, {94, u8"ワーク１(順位として)"},
    {91, u8"ワーク２"}, {95, u8"ワーク２(順位として)"}, {118, u8"ワーク１×ワーク２"}, {141, u8"ワーク２×ワーク１"},
    {kWords, u8"コメント内文字列"}, {kCol, nullptr}, {36, u8"前走騎手"}, {52, u8"騎手乗替１"}, {53, u8"騎手乗替2"},
    {kSep, nullptr}, {29, u8"間隔"}, {30, u8"前走着順(入線)"}, {140, u8"前走着順(確定)"}, {43, u8"前走着差"},
    {31, u8"前走人気"}, {39, u8"前走斤量"}, {145, u8"前走馬体重"}, {kSep, nullptr}, {86, u8"前走枠番"},
    {87, u8"前走馬番"}, {41, u8"前走脚質・上り・PCI"}, {50, u8"前走初角位置"}, {143, u8"前走２角位置"},
    {67, u8"前走３角位置"}, {51, u8"前走４角位置"}, {kCol, nullptr}, {40, u8"前走馬印1"}, {74, u8"前走馬印2"},
    {75, u8"前走馬印3"}, {106, u8"前走馬印4"}, {107, u8"前走馬印5"}, {108, u8"前走馬印6"}, {109, u8"前走馬印7"},
    {110, u8"前走馬印8"}, {kSep, nullptr}, {32, u8"前走クラス"}, {33, u8"前走場所"}, {34, u8"前走距離"},
    {37, u8"前走コース"}, {119, u8"前走コースグループ"}, {38, u8"前走馬場状態"}, {35, u8"前走レース名"},
    {68, u8"前走個別レース"}, {42, u8"前走頭数"}, {79, u8"前走レース印１"}, {113, u8"前走レース印２"},
    {114, u8"前走レース印３"}, {96, u8"前走PCI3"}, {97, u8"前走RPCI"},
};

// The submenu "コメント内文字列"; kind 0 is its settings command (the word list).
constexpr KindMenuItem kWordItems[] = {
    {147, u8"結果コメント"}, {148, u8"予想コメント"}, {149, u8"レースコメント"}, {150, u8"KOL関係者コメント"},
    {151, u8"KOL次走へのメモ"}, {152, u8"チェック馬コメント"}, {153, u8"ワークデータ１"}, {154, u8"ワークデータ２"},
    {kSep, nullptr}, {0, u8"[設定] 集計文字列リストの指定"},
};

// The partial menus as kinds in order: "-" a separator, "|" a new column.
constexpr const char* kUmaMenu =
    "1 2 45 - 58 59 81 - 3 57 28 72 73 101 102 103 104 105 | 8 13 14 15 16 - 10 48 142 66 49 88 44 | "
    "9 124 125 126 127 138 - 19 120 121 122 123 | 129 130 131 132 133 139 - 128 134 135 136 137";
// Tokens are split at white space and anything but "-" and "|" goes to std::stoi, which throws on
// text that is not a number.
constexpr const char* kRaceMenu = "5 6 7 11 20 12 60 117 | 4 21 17 46 61 111 112 80 84";
constexpr const char* kUmaDataMenu = "22 115 89 116 23 146 - 24 54 70 25 55 71 56 76 - 26 27 69 77 78 155";
constexpr const char* kZensoMenu =
    "36 52 53 - 29 30 140 43 31 39 145 86 87 | 41 50 143 67 51 - 40 74 75 106 107 108 109 110 | "
    "32 33 34 37 119 38 35 68 42 79 113 114 96 97";
// Kinds 83 and 82 are not in the full menu, so their captions come from PartialCaptions alone.
constexpr const char* kOtherMenu = "62 63 64 65 - 90 94 91 95 118 141 147 - 47 18 85 92 93 144 - 98 99 100 - 83 82";

// Captions of the partial menus that differ from the full menu's.
const std::map<int, const char8_t*>& PartialCaptions(SumMenu menu) {
  // The maps are static because the function returns a reference to one of them. An entry replaces
  // the full menu's caption for that partial menu only: kind 48 reads "初角" here and "初角位置" in the
  // full menu.
  static const std::map<int, const char8_t*> uma = {
      {48, u8"初角"}, {142, u8"２角"}, {66, u8"３角"}, {49, u8"４角"},
      {134, u8"指定時系列１・複下限オッズ"}, {135, u8"指定時系列２・複下限オッズ"},
      {136, u8"指定時系列３・複下限オッズ"}, {137, u8"指定時系列４・複下限オッズ"}};
  static const std::map<int, const char8_t*> zenso = {{52, u8"乗り替り１"}, {53, u8"乗り替り２"}};
  static const std::map<int, const char8_t*> other = {{83, u8"単勝配当"}, {82, u8"複勝配当"}};
  static const std::map<int, const char8_t*> none;
  switch (menu) {
    case SumMenu::kUma: return uma;
    case SumMenu::kZenso: return zenso;
    case SumMenu::kOther: return other;
    default: return none;
  }
}

// The submenu is not nested: its entries follow the parent in the same flat list and are told
// apart by kSubKind and kSubSeparator. The settings command is a kSubKind entry with kind 0.
void AddWords(std::vector<SumMenuEntry>& out) {
  for (const KindMenuItem& w : kWordItems) {
    if (w.kind == kSep) {
      out.push_back({SumMenuEntry::kSubSeparator, 0, {}});
    } else {
      out.push_back({SumMenuEntry::kSubKind, w.kind, detail::SjisFromU8(w.caption)});
    }
  }
}

// The caption is used for real kinds only; the markers get an empty one and kind 0, so their
// negative numbers do not reach the finished menu.
void AddItem(std::vector<SumMenuEntry>& out, int kind, const std::string& caption) {
  if (kind == kSep) {
    out.push_back({SumMenuEntry::kSeparator, 0, {}});
  } else if (kind == kCol) {
    out.push_back({SumMenuEntry::kColumn, 0, {}});
  } else {
    out.push_back({SumMenuEntry::kKind, kind, caption});
    if (kind == kWords) AddWords(out);
  }
}

std::vector<SumMenuEntry> FullMenu() {
  std::vector<SumMenuEntry> out;
  // Markers have a null caption, which is replaced by an empty text before the conversion.
  for (const KindMenuItem& i : kFullMenu) AddItem(out, i.kind, i.caption != nullptr ? detail::SjisFromU8(i.caption) : "");
  return out;
}

// Gathers the captions of the full menu by kind, lays the menu's own captions over them and then
// reads the kinds in order.
std::vector<SumMenuEntry> PartialMenu(SumMenu menu, const char* kinds) {
  std::map<int, std::string> captions;
  for (const KindMenuItem& i : kFullMenu) {
    if (i.caption != nullptr) captions[i.kind] = detail::SjisFromU8(i.caption);
  }
  // Has to run after the full menu's captions are in, since the later assignment wins.
  for (const auto& [kind, text] : PartialCaptions(menu)) captions[kind] = detail::SjisFromU8(text);
  std::vector<SumMenuEntry> out;
  std::istringstream in(kinds);
  std::string token;
  while (in >> token) {
    if (token == "-") {
      AddItem(out, kSep, {});
    } else if (token == "|") {
      AddItem(out, kCol, {});
    } else {
      const int kind = std::stoi(token);
      // A kind found in neither caption table would get an empty caption here, so a number added
      // to a menu string needs an entry in kFullMenu or PartialCaptions.
      AddItem(out, kind, captions[kind]);
    }
  }
  return out;
}

}  // namespace

// The first call builds all six lists, whichever menu it asks for. They are static, so the
// returned references stay valid for later calls and the entries are not built again.
const std::vector<SumMenuEntry>& SumKindMenu(SumMenu menu) {
  static const std::vector<SumMenuEntry> all = FullMenu();
  static const std::vector<SumMenuEntry> uma = PartialMenu(SumMenu::kUma, kUmaMenu);
  static const std::vector<SumMenuEntry> race = PartialMenu(SumMenu::kRace, kRaceMenu);
  static const std::vector<SumMenuEntry> umaData = PartialMenu(SumMenu::kUmaData, kUmaDataMenu);
  static const std::vector<SumMenuEntry> zenso = PartialMenu(SumMenu::kZenso, kZensoMenu);
  static const std::vector<SumMenuEntry> other = PartialMenu(SumMenu::kOther, kOtherMenu);
  switch (menu) {
    case SumMenu::kUma: return uma;
    case SumMenu::kRace: return race;
    case SumMenu::kUmaData: return umaData;
    case SumMenu::kZenso: return zenso;
    case SumMenu::kOther: return other;
    default: return all;
  }
}

std::string SumMenuButtonCaption(SumMenu menu) {
  switch (menu) {
    case SumMenu::kUma: return SJ(u8"各馬条件▼");
    case SumMenu::kRace: return SJ(u8"レース条件▼");
    case SumMenu::kUmaData: return SJ(u8"馬データ▼");
    case SumMenu::kZenso: return SJ(u8"前走項目▼");
    case SumMenu::kOther: return SJ(u8"その他▼");
    // SumMenu::kAll ends up here, as it does in the default branch of SumKindMenu.
    default: return SJ(u8"全項目▼");
  }
}

// Kind 150, for example, gives 147, while 147 itself and kinds outside the range come back
// unchanged.
int SumMenuTagOfKind(int kind) { return kind >= 148 && kind <= 154 ? 147 : kind; }

int NextSumKind(int kind, bool forward) {
  if (kind <= 0) return 0;
  std::vector<int> tags;
  for (const SumMenuEntry& e : SumKindMenu(SumMenu::kAll)) {
    // Submenu entries are kSubKind and drop out here along with separators and columns. Stepping
    // forward from 45 therefore gives 58, across the separator between them.
    if (e.what == SumMenuEntry::kKind && e.kind > 0) tags.push_back(e.kind);
  }
  // A comment kind steps from the place of the submenu's parent: 150 looks for 147, which gives 36
  // going forward and 141 going back.
  const int tag = SumMenuTagOfKind(kind);
  for (size_t i = 0; i < tags.size(); ++i) {
    if (tags[i] != tag) continue;
    // There is no wrap-around: 97, the last item, gives 0 going forward, as 1 does going back.
    if (forward) return i + 1 < tags.size() ? tags[i + 1] : 0;
    return i > 0 ? tags[i - 1] : 0;
  }
  // Reached by kinds the full menu lacks, such as 82 and 83.
  return 0;
}

std::string KindMenuCaption(std::string_view caption) {
  const std::string& mark = SJ(u8"馬印");
  // Asking for one byte more than the prefix makes the read of the digit below valid. The
  // comparison is by bytes, so the caption must be in code page 932 like the prefix.
  if (caption.size() < mark.size() + 1 || caption.substr(0, mark.size()) != mark) return std::string(caption);
  const char digit = caption[mark.size()];
  // Only a single-byte digit counts; a full-width one starts with a different byte and leaves the
  // caption as it is.
  if (digit < '1' || digit > '8') return std::string(caption);
  // Rebuilds the caption from the prefix and the digit, so any text after the digit is dropped.
  return mark + digit + " :" + MarkSymbolText(digit - '0');
}

}  // namespace zelq
