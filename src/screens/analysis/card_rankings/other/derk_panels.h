#pragma once
// The tool-bar panels of the race-card rankings worked out without widgets:
// the three race marks, the course groups of the race's course, the user
// tabs' titles and the column widths the user keeps.

#include <array>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/racecard/card/card_denma.h"

namespace zelq {
class DerkRanking;
}

namespace zelq::derk {

// Race-mark panel k (1 to 3): hidden on cards of kinds 1 and 2; a blank
// mark reads "Ｒ印" + k in full width, regular, on the button face; a set
// mark shows its characters 3 to 6 in bold, in the colours of its code.
struct DerkRaceMarkPanel {
  bool visible = false;
  std::string caption;
  bool bold = false;
  bool coloured = false;
  Color back = 0, text = 0;
};
DerkRaceMarkPanel RaceMarkPanel(uint8_t cardKind, int k, const std::string& mark);
std::array<DerkRaceMarkPanel, 3> ShowRaceMarks(uint8_t cardKind, const std::string& raceKey);

// Up to four labels of the course groups of the race's course and "他%1d件"
// for the rest.
struct DerkCourseGroupLabel {
  std::string caption, hint;
  int colourCode = 0;
};
struct DerkCourseGroups {
  std::vector<DerkCourseGroupLabel> labels;
  std::string more;  // empty when four or fewer
};
DerkCourseGroups CourseGroupsFromCodes(const std::string& codes, const std::string& courseText);
DerkCourseGroups ShowCourseGroups(const Denma& header);

// The titles of user tabs 1 to 12 as the settings hold them.
std::array<std::string, 12> UpdateTabTitles();

// The width-store key of a tab and item: "004" + "%3.3d" + "%6.6d".
std::string DerkWidthKey(int tab, int item);
// The stored width of a resizable item of a tab (0: none), at most `limit`.
int StoredDerkWidth(int tab, int item, int limit);
// After the user changed widths on a tab: the tab's stored widths replaced
// by those of the resizable columns that differ from `defaults`.
void SaveColumnWidths(int tab, const std::vector<int>& items, const std::vector<int>& widths,
                      const std::vector<int>& defaults);

}  // namespace zelq::derk
