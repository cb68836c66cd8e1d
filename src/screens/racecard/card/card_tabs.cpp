/*
 * Turns the stored layout text into the race card's tabs and names them. TabEntries parses the
 * layout for both BuildTabs and ContentChooser, so tabs and menu follow the same order. CardTabs
 * keeps the shown kinds, an optional temporary kind behind them, and the selection as both an
 * index and a kind; the kind is what survives a rebuild, since indexes move when the layout
 * changes. After changing `layout`, call BuildTabs before relying on the other fields.
 */
#include "screens/racecard/card/card_tabs.h"

#include <array>

#include "foundation/number_parse.h"
#include "foundation/small_utils.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_layout_settings.h"

namespace zelq {

namespace {

struct KindNames {
  const char8_t* shortName;
  const char8_t* longName;
};

// The row number is the content kind, so the order must match ContentKind. One row too many fails
// to compile, but a missing one compiles and leaves null names at the end.
constexpr KindNames kKindNames[kContentKindCount] = {
    {u8"基本", u8"基本データ"},
    {u8"補正ﾀｲﾑ", u8"補正タイム"},
    {u8"ｸﾗｽ別着", u8"クラス別着順"},
    {u8"血統", u8"血統"},
    {u8"着度数", u8"着度数"},
    {u8"VLX", u8"VLX"},
    {u8"ローテ", u8"ローテーション"},
    {u8"予想ｺﾒ", u8"予想コメント"},
    {u8"前結果ｺﾒ", u8"前走結果コメント"},
    {u8"結果ｺﾒ", u8"結果コメント"},
    {u8"馬コメ", u8"馬コメント"},
    {u8"ﾁｪｯｸ馬ｺﾒ", u8"チェック馬コメント"},
    {u8"前Kｺﾒ", u8"前走KOLコメント"},
    {u8"前K次ﾒﾓ", u8"前走KOL次走メモ"},
    {u8"騎手", u8"騎手コメント"},
    {u8"調教師", u8"調教師コメント"},
    {u8"全コメ", u8"全コメント"},
    {u8"前5走A", u8"過去５走(A)"},
    {u8"★補正", u8"★補正タイム"},
    {u8"★ｸﾗｽ別", u8"★クラス別着順"},
    {u8"★着度数", u8"★着度数"},
    {u8"★VLX", u8"★VLX"},
    {u8"★ローテ", u8"★ローテーション"},
    {u8"★１", u8"★１"}, {u8"★２", u8"★２"}, {u8"★３", u8"★３"}, {u8"★４", u8"★４"},
    {u8"★５", u8"★５"}, {u8"★６", u8"★６"}, {u8"★７", u8"★７"}, {u8"★８", u8"★８"},
    {u8"★９", u8"★９"}, {u8"★10", u8"★10"}, {u8"★11", u8"★11"}, {u8"★12", u8"★12"},
    {u8"★13", u8"★13"}, {u8"★14", u8"★14"}, {u8"★15", u8"★15"}, {u8"★16", u8"★16"},
    {u8"★17", u8"★17"}, {u8"★18", u8"★18"}, {u8"★19", u8"★19"}, {u8"★20", u8"★20"},
};

// Converted once on first use and kept for the program's life, so references into it stay valid.
// Short names sit at even places and long ones at odd places: kind 17 has 34 and 35.
const std::array<std::string, kContentKindCount * 2>& NameTable() {
  static const auto table = [] {
    std::array<std::string, kContentKindCount * 2> t;
    for (int k = 0; k < kContentKindCount; ++k) {
      t[k * 2] = detail::SjisFromU8(kKindNames[k].shortName);
      t[k * 2 + 1] = detail::SjisFromU8(kKindNames[k].longName);
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string Parenthesised(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '(';
  out += text;
  out += ')';
  return out;
}

const std::string& ContentKindName(int kind, bool longName) {
  static const std::string kNone;
  if (kind < 0 || kind >= kContentKindCount) return kNone;
  return NameTable()[kind * 2 + (longName ? 1 : 0)];
}

// A user tab's own title serves as both its short and its long name. Kind 18 reads TabTitle[0]; an
// empty title falls back to the built-in name.
std::string TabName(int kind, bool longName) {
  if (IsUserTabKind(kind)) {
    const std::string& stored = CardLayoutSettings().TabTitle[kind - kFirstUserTabKind];
    if (!stored.empty()) {
      const std::string& star = SJ(u8"★");
      // A title that already starts with the star is not given a second one.
      return stored.starts_with(star) ? stored : star + stored;
    }
  }
  return ContentKindName(kind, longName);
}

const std::string& DefaultTabLayout() {
  // Holds 43 entries of three characters, one for each kind. "117" in fifth place shows kind 17
  // right after kind 3, while "012" lists kind 12 as hidden.
  static const std::string kLayout =
      "100101102103117104105106107108109110111012013014015116018019020021022123124125126127128"
      "029030031032033034035036037038039040041042";
  return kLayout;
}

// A stored text of 126 characters gains the last default entry, "042".
std::string CompleteTabLayout(std::string_view stored) {
  return stored.empty() ? DefaultTabLayout() : FillFromTemplate(stored, DefaultTabLayout());
}

std::vector<TabEntry> TabEntries(std::string_view layout) {
  std::vector<TabEntry> out;
  // One or two characters left over at the end are ignored. "103" reads as kind 3, shown; any
  // first character other than "1" means hidden.
  for (size_t i = 0; i + 3 <= layout.size(); i += 3) {
    const int kind = StrToIntZ(layout.substr(i + 1, 2));
    // A damaged entry names no content kind: it is passed over.
    if (kind < 0 || kind > kLastContentKind) continue;
    out.push_back({layout[i] == '1', kind});
  }
  return out;
}

bool CardTabs::BuildTabs() {
  // Saved first because `content` is overwritten below, and both the search for the tab and the
  // result need the old kind.
  const int remembered = content;
  std::vector<int> shown;
  bool first = true;
  for (const TabEntry& e : TabEntries(layout)) {
    if (!e.shown) {
      first = false;
      continue;
    }
    if (!first && e.kind == temporary) temporary = 0;
    first = false;
    shown.push_back(e.kind);
  }
  // A layout that shows nothing keeps the former first tab, so `kinds` is never empty. This has to
  // read `kinds` before the next line replaces it.
  if (shown.empty()) shown.push_back(kinds.empty() ? 0 : kinds.front());
  kinds = std::move(shown);
  int pick = 0;
  // Runs backwards over the temporary tab too, so that tab wins over a shown one of the same kind.
  for (int i = TabCount() - 1; i >= 0; --i) {
    if (TabContent(i) == remembered) {
      pick = i;
      break;
    }
  }
  selected = pick;
  content = TabContent(pick);
  return content != remembered;
}

std::string CardTabs::TabCaption(int index) const {
  if (index >= 0 && index < static_cast<int>(kinds.size())) return TabName(kinds[index], false);
  if (index == static_cast<int>(kinds.size()) && temporary != 0) {
    // The temporary tab takes the built-in name, even for a user tab with a stored title.
    return Parenthesised(ContentKindName(temporary, false));
  }
  return {};
}

// A result of 0 can mean the basic kind as well as an index without a tab, so it can't serve as a
// validity test.
int CardTabs::TabContent(int index) const {
  const int shown = static_cast<int>(kinds.size());
  if (index >= 0 && index < shown) return kinds[index];
  if (index == shown) return temporary;
  return 0;
}

void CardTabs::Select(int index) {
  // An index beyond the tabs selects the first one instead of failing.
  if (index < 0 || index >= TabCount()) index = 0;
  selected = index;
  content = TabContent(index);
}

// Leaves `selected` and `content` on the old tab; pass the returned index to Select to switch.
int CardTabs::ShowContentTab(int kind) {
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == kind) return static_cast<int>(i);
  }
  if (temporary == 0) {
    temporary = kind;
    // The old kind is still in `content`, so the rebuild looks for the tab selected before.
    BuildTabs();
  } else {
    temporary = kind;  // only the temporary tab's caption changes
  }
  // The temporary tab comes directly after the shown ones; the size is read after the rebuild,
  // which may have changed it.
  return static_cast<int>(kinds.size());
}

// Lists hidden kinds as well as shown ones, so a kind without a tab can still be chosen.
std::vector<ContentChoice> CardTabs::ContentChooser() const {
  std::vector<ContentChoice> out;
  int position = 0;
  for (const TabEntry& e : TabEntries(layout)) {
    ContentChoice c;
    c.caption = e.shown ? TabName(e.kind, true) : Parenthesised(TabName(e.kind, true));
    c.kind = e.kind;
    c.checked = e.kind == content;
    // Breaks fall before the items at positions 10, 20, 30 and 40, so 43 entries make five
    // columns.
    c.columnBreak = position > 0 && position % 10 == 0;
    out.push_back(std::move(c));
    ++position;
  }
  return out;
}

}  // namespace zelq
