/*
 * Works out what the tool bar and the column headers show as plain values, with no widget
 * involved. ShowRaceMarks and ShowCourseGroups fetch the stored data of a race and pass it to
 * RaceMarkPanel and CourseGroupsFromCodes, which decide captions, colours and hints. Column widths
 * go the other way too: StoredDerkWidth and SaveColumnWidths share the key built by DerkWidthKey
 * and the filter IsResizableItem, so a width is read back under the key it was written with.
 */
#include "screens/analysis/card_rankings/other/derk_panels.h"

#include <climits>

#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/analysis/time/tana_tabs.h"
#include "screens/racecard/card/card_cell_style.h"
#include "userdata/course_groups.h"
#include "userdata/marks_race.h"

namespace zelq::derk {

DerkRaceMarkPanel RaceMarkPanel(uint8_t cardKind, int k, const std::string& mark) {
  DerkRaceMarkPanel p;
  if (cardKind != kCardNormal && cardKind != kCardEntryList) return p;
  p.visible = true;
  if (mark.empty() || mark[0] == ' ') {
    p.caption = SJ(u8"Ｒ印") + ZenkakuDigits(k);
    p.back = vga::kBtnFace;
    p.text = vga::kBlack;
    return p;
  }
  // The second character of a mark carries the colour code and the caption starts at the third. A
  // one-character mark therefore gets code 0 and an empty caption, yet still counts as set.
  const int code = mark.size() > 1 ? CodeCharToInt(static_cast<CodeChar>(mark[1])) : 0;
  p.caption = mark.size() > 2 ? mark.substr(2, 4) : std::string();
  p.bold = true;
  p.coloured = true;
  p.back = CellColorOfCode(code);
  p.text = CellTextColorOfCode(code);
  return p;
}

std::array<DerkRaceMarkPanel, 3> ShowRaceMarks(uint8_t cardKind, const std::string& raceKey) {
  std::array<DerkRaceMarkPanel, 3> panels;
  for (int k = 1; k <= 3; ++k) {
    // Same test as in RaceMarkPanel; here it spares the lookup of marks that a hidden panel would
    // not show. Change both together.
    const bool shown = cardKind == kCardNormal || cardKind == kCardEntryList;
    panels[static_cast<size_t>(k - 1)] =
        RaceMarkPanel(cardKind, k, shown ? GetRaceMark(raceKey, k) : std::string());
  }
  return panels;
}

DerkCourseGroups CourseGroupsFromCodes(const std::string& codes, const std::string& courseText) {
  DerkCourseGroups g;
  // A code takes four characters and the division ignores an incomplete tail. 24 characters give n
  // = 6: four labels and a remainder of 2.
  const int n = static_cast<int>(codes.size() / 4);
  for (int i = 0; i < n && i < 4; ++i) {
    const std::string code = codes.substr(static_cast<size_t>(i) * 4, 4);
    const std::string info = CourseGroupInfo(code, 2);
    DerkCourseGroupLabel label;
    label.colourCode = info.size() > 1 ? CodeCharToInt(static_cast<CodeChar>(info[1])) : 0;
    label.caption = info.size() > 2 ? info.substr(2, 4) : std::string();
    label.hint = CourseGroupInfo(code, 0) + "|" + code + courseText;
    g.labels.push_back(std::move(label));
  }
  if (n > 4) g.more = StrFormat(SJ(u8"他%1d件").c_str(), n - 4);
  return g;
}

DerkCourseGroups ShowCourseGroups(const Denma& h) {
  const std::string raceId = h.RaceId();
  return CourseGroupsFromCodes(CourseGroupsOfCourse(raceId, h.distance, h.trackCode),
                               CourseGroupCourse(raceId, h.distance, h.trackCode));
}

std::array<std::string, 12> UpdateTabTitles() {
  std::array<std::string, 12> titles;
  const DerkState& s = DerkScreenSettings();
  for (int i = 1; i <= kDerkUserTabs; ++i)
    titles[static_cast<size_t>(i - 1)] = TanaTabTitle(i, s.TabTitle[static_cast<size_t>(i - 1)]);
  return titles;
}

// Tab 3 and item 21 give "004003000021". The first six characters are the prefix that
// SaveColumnWidths clears.
std::string DerkWidthKey(int tab, int item) { return StrFormat("004%3.3d%6.6d", tab, item); }

int StoredDerkWidth(int tab, int item, int limit) {
  if (!IsResizableItem(item)) return 0;
  return GetColWidth(DerkWidthKey(tab, item), limit);
}

void SaveColumnWidths(int tab, const std::vector<int>& items, const std::vector<int>& widths,
                      const std::vector<int>& defaults) {
  // Clearing must come before the loop, or it would wipe the widths just written. It also removes
  // the entry of a column set back to its default, which the loop skips.
  ClearColWidths(StrFormat("004%3.3d", tab));
  for (size_t c = 0; c < items.size() && c < widths.size() && c < defaults.size(); ++c) {
    if (!IsResizableItem(items[c]) || widths[c] == defaults[c]) continue;
    SetColWidth(ColWidthLine(DerkWidthKey(tab, items[c]), widths[c]));
  }
}

}  // namespace zelq::derk
