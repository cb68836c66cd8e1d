/*
 * Holds the card analysis's stored settings: user tabs, start tab, column widths and the table of
 * display flags. Tab layouts and titles go through the settings registry, the start tab sits in
 * two digits of a flag string, and widths have lines of their own keyed by tab and item. Reading
 * and saving widths both consult IsAdenWidthItem, so an item outside its table has no stored
 * width.
 */
#include "screens/analysis/card_analysis/aden_settings.h"

#include <algorithm>
#include <utility>

#include "app/settings_registry.h"
#include "foundation/column_widths.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"

namespace zelq {

std::array<std::string, kAdenUserTabs> AdenTabsState::DefaultTabTitles() {
  // Tabs 6 to 12: the comment tabs, nine bytes each.
  const std::string pieces =
      SJ(u8"C馬コメ  馬コメ   予想コメ 結果コメ 前結コメ 前Kコメ  前K次メモ");
  std::array<std::string, kAdenUserTabs> titles;
  for (size_t k = 5; k < titles.size(); ++k) {
    // Offsets count bytes in code page 932, where a full-width character takes two. The seventh
    // title starts at byte 9 and loses its three padding blanks. Titles 1 to 5 stay empty.
    const size_t at = (k - 5) * 9;
    if (at < pieces.size())
      titles[k] = std::string(TrimView(std::string_view(pieces).substr(at, 9)));
  }
  return titles;
}

int AdenStartTab(const FlagString& flags) {
  // A stored number past the last tab opens the last one.
  return std::clamp(flags.Number(6, 2), 0, kAdenTabs - 1);
}

void SetAdenStartTab(FlagString& flags, int tab) {
  // Always two digits, as AdenStartTab reads them back: tab 3 is written as "03".
  flags.SetSlice(6, StrFormat("%2.2d", std::clamp(tab, 0, kAdenTabs - 1)));
}

// Tab 2 and item 38 give "005002000038".
std::string AdenColWidthKey(int tab, int item) { return StrFormat("005%3.3d%6.6d", tab, item); }

bool IsAdenWidthItem(int item) {
  static constexpr std::pair<int, int> kRanges[] = {
      {38, 38},   {51, 51},   {72, 80},   {87, 88},   {93, 93},   {113, 114}, {116, 116},
      {118, 118}, {128, 129}, {142, 142}, {144, 144}, {161, 161}, {174, 176}, {178, 181},
      {191, 191}, {193, 194}, {196, 197}, {214, 218}, {222, 222}, {224, 224}};
  for (const auto& [from, to] : kRanges) {
    if (item >= from && item <= to) return true;
  }
  return false;
}

int AdenColumnPixels(int chars, int unit) {
  return chars * unit + Shared().MainWindow.CellSize + 4;
}

// 0 means the item has no stored width.
int AdenStoredWidth(int tab, int item, int limit) {
  return IsAdenWidthItem(item) ? GetColWidth(AdenColWidthKey(tab, item), limit) : 0;
}

void SaveAdenColWidths(int tab, const std::vector<AdenColumnWidth>& columns) {
  std::vector<std::string> lines;
  for (const AdenColumnWidth& c : columns) {
    // A column at its default width gets no line, so resetting it removes the old entry.
    if (IsAdenWidthItem(c.item) && c.width != c.defaultWidth) {
      lines.push_back(ColWidthLine(AdenColWidthKey(tab, c.item), c.width));
    }
  }
  // Clearing must come before the lines are set, or it would take the new ones with it.
  ClearColWidths(StrFormat("005%3.3d", tab));
  for (const std::string& line : lines) SetColWidth(line);
}

const std::vector<AdenFlagItem>& AdenFlagItems() {
  // The order is not numeric: 26, 29 and 30 follow 15 to keep the external indexes together.
  static const std::vector<AdenFlagItem> items = {
      {1, "mmDispFukuOdds", u8"複勝オッズも表示する [基本タブ]"},
      {2, "mmUseStripe", u8"背景色をストライブ表示にする"},
      {3, "mmUseTatekei", u8"縦罫線を表示する"},
      {4, "mmUseYokoKei", u8"横罫線を表示する"},
      {5, "mmDispGuide", u8"下段データガイドを表示する"},
      {8, "mmAutoLoadOdds", u8"最初にオッズ結果を自動的に読み込む"},
      {11, "mmOptDispItem", u8"無効項目の表示を抑制する"},
      {15, "mmAutoLoadExtIdx1", u8"出馬表用外部指数１"},
      {26, "mmAutoLoadExtIdx2", u8"出馬表用外部指数２"},
      {29, "mmAutoLoadExtIdx3", u8"出馬表用外部指数３"},
      {30, "mmAutoLoadExtIdx4", u8"出馬表用外部指数４"},
      {16, "mmDispNoWin", u8"未勝利の兄弟馬名も表示する"},
      {17, "mnSortAge", u8"誕生日ソートに年を含める"},
      {18, "mmAutoLoadMining", u8"最初にマイニングを自動的に読み込む"},
      {22, "mmSortKCType", u8"騎手・調教師をタイプ順でソートする"},
      {23, "mmNoDispUMark", u8"馬印を表示しない(★タブ以外)"},
      {24, "mmNoDispRMark23", u8"レース印２・３を表示しない(★タブ以外)"},
      {25, "mmUseDragRangeSel", u8"ドラッグは範囲選択を優先する"},
      {27, "mmUseLineCursor", u8"カーソル行にアンダーラインを表示する"},
      {31, "mmJikeiNinkiSort", u8"指定時系列オッズのソートを人気順で行う"},
      {32, "mmLarge", u8"この画面の表以外の文字等をを拡大する"},
      {33, "mmWakuColor", u8"枠番を着色する"},
      {34, "mmUmaColor", u8"馬番を枠色で着色する(今走・前走)"},
  };
  return items;
}

void RegisterAdenSettings(SettingsRegistry& reg) {
  const std::array<std::string, kAdenUserTabs> defaults = AdenTabsState::DefaultTabTitles();
  for (int n = 0; n < kAdenUserTabs; ++n) {
    SettingKey layout{"ADEN", StrFormat("DispFieldFlag%d", n + 1), SettingKind::kText, {}, 0, {},
                      {}};
    // Captures n by value because the accessor outlives the loop.
    layout.text = [n](TVLM& v) -> std::string& { return v.Part<AdenTabsState>().DispFieldFlag[n]; };
    reg.Add(std::move(layout));
    SettingKey title{"ADEN", StrFormat("TabTitle%d", n + 1), SettingKind::kText, defaults[n], 0, {},
                     {}};
    title.text = [n](TVLM& v) -> std::string& { return v.Part<AdenTabsState>().TabTitle[n]; };
    reg.Add(std::move(title));
  }
}

}  // namespace zelq
