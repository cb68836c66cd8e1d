// The horse data window's user tab titles ("★１" to "★６", [UMA_DATA]
// "TabTitle1".."6"), the course group of the display limit and the three
// switches that recount or redraw parts of the window.
#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/common_dialogs.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "userdata/course_groups.h"
#include "foundation/user_tab_title.h"

namespace zelq {

using namespace uma_flag;

std::string UserTabTitle(int n) {
  if (n < 1 || n > 6) return {};
  // The cut to 20 bytes comes before the star is added, so a full title with its star is 22 bytes
  // long.
  std::string title = FitBytes(TrimBlanks(Shared().UmaData.TabTitle[static_cast<size_t>(n - 1)]), 20);
  if (title.empty()) title = ZenkakuNum2(n);
  const std::string& star = SJ(u8"★");
  return title.starts_with(star) ? title : star + title;
}

void UmaDataScreen::ShowUserTabTitles() { view_.TabTitlesShown(); }

bool UmaDataScreen::pmChangeTabTitleClick(int tab) {
  if (tab < kUmaFirstUserTab || tab >= kUmaTabCount) return false;
  // The first user tab gives n = 1, and the settings list is then indexed with n - 1.
  const int n = tab - (kUmaFirstUserTab - 1);
  std::string& stored = Shared().UmaData.TabTitle[static_cast<size_t>(n - 1)];
  // An empty setting offers the tab's number instead. Confirming the offered text unchanged counts
  // as no change, so that number is not written to the settings.
  const std::string offered = stored.empty() ? ZenkakuNum2(n) : stored;
  const std::optional<std::string> answer = AskUserTabTitle(offered);
  if (!answer || *answer == offered) return false;
  stored = *answer;
  ShowUserTabTitles();
  return true;
}

bool UmaDataScreen::spbSelCourseGroupClick(std::string_view raceId, int distance, int trackCode) {
  const std::string code = SelectCourseGroup(raceId, distance, trackCode);
  // Any answer that is not a four-character code leaves the present group and the counts
  // untouched.
  if (code.size() != 4) return false;
  const std::string label = CourseGroupInfo(code, 2);
  // The label's second character is the colour code and the text starts at the third: "12ABCD"
  // gives colour 2 and the text "ABCD". A label too short for a colour falls back to 0.
  const int colour = CodeCharToInt(label.size() >= 2 ? label[1] : '0');
  courseGroup_.code = code;
  gentei_.courseGroup = code;
  courseGroup_.text = label.size() > 2 ? label.substr(2, 4) : std::string();
  courseGroup_.back = CellColorOfCode(colour);
  courseGroup_.color = CellTextColorOfCode(colour);
  // Comes last, so that the recount and redraw run with the new group already in gentei_ and
  // courseGroup_.
  spbTDClick();
  return true;
}

void UmaDataScreen::spbTDClick() {
  // The display limit is applied again: the counts are computed again and
  // the grid redrawn.
  ++limitApplied_;
  // The counted mark is dropped before CountDosu here and in the two switches below; keep that
  // order when adding another recount.
  dosuCounted_ = false;
  CountDosu();
  view_.FlagsChanged(false);
}

void UmaDataScreen::mmSumKakuteiClick(bool on) {
  flags_.SetOn(kDosuKakutei, on);
  dosuCounted_ = false;
  CountDosu();
  view_.TabShown();
}

bool UmaDataScreen::mmSetPCIRangeClick() {
  // The stored digits pass through CheckedPciRange before the dialog gets them, so it starts from
  // a checked range.
  PciRange range = CheckedPciRange({flags_.Number(kPciStart, 2), flags_.Number(kPciStep, 2)});
  if (!SelectPciRange(range, flags_.IsOn(kLarge))) return false;
  // Always two digits, so 5 is stored as "05" and fills the two characters that Number reads back.
  // A cancelled dialog returns earlier and changes no flag.
  flags_.SetSlice(kPciStart, StrFormat("%2.2d", range.low));
  flags_.SetSlice(kPciStep, StrFormat("%2.2d", range.step));
  dosuCounted_ = false;
  CountDosu();
  view_.TabShown();
  return true;
}

void UmaDataScreen::mmDispTypeNameClick(bool on) {
  flags_.SetOn(kCheckSireType, on);
  // Runs after the flag is set and before the header is shown, so the header is drawn with the new
  // state. The counts are not touched.
  ShowKettoCheckTypes();
  view_.HeaderShown();
}

}  // namespace zelq
