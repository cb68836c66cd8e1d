// The old comment list's cell colours: maroon names and meetings, blue race
// names, the finish on the colour of its place, the people in their
// affiliation's colour on the user's check colour.
#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/mark_colors.h"
#include "foundation/run_texts.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_state.h"
#include "userdata/old_comment_list.h"

namespace zelq {
namespace {

// "チェック馬の馬名の背景色を水色で表示する(&B)"
constexpr int kDcomCheckHorseAquaFlag = 25;

// A name that begins with a digit is red instead of maroon. The background changes only if the
// option is on and the horse is on the check list; otherwise the caller's colour stays.
void StyleHorseName(std::string_view umaKey, char firstOfName, OldCommentCellStyle& s) {
  s.gothic = true;
  s.text = firstOfName >= '0' && firstOfName <= '9' ? vga::kRed : vga::kMaroon;
  if (Shared().MainWindow.WindowFlag.IsOn(kDcomCheckHorseAquaFlag) &&
      CheckHorses().FindCheckHorse(umaKey) >= 0) {
    s.back = vga::kAqua;
  }
}

// The background set so far goes into the colour lookup, so s.back must hold the grid colour
// before this is called. Kind 0 is used for jockeys and 1 for trainers.
void StylePerson(const KCRecord& k, int kind, OldCommentCellStyle& s) {
  s.text = ShozokuColor(k.KCArea);
  s.back = GetCKColor(k.KCCode, kind, static_cast<int>(s.back));
}

// The course: blue for turf, black for dirt, green for the rest.
Color DcomCourseColor(CourseFlags flags) {
  // The mask keeps bits 0, 1 and 7 and ignores the rest: 0x04 gives 0 and blue, 0x05 gives 1 and
  // black, 0x80 falls to green.
  switch (flags & 0x83) {
    case 0:
      return vga::kBlue;
    case 1:
      return vga::kBlack;
    default:
      return vga::kGreen;
  }
}

}  // namespace

OldCommentCellStyle OldCommentList::CellStyle(int column, int row) {
  OldCommentCellStyle s;
  // Set before the row is looked up, so that a row number without a row still gets the plain grid
  // background.
  s.back = GridBgColor(false);
  OldCommentRow* r = RowAt(row);
  if (r == nullptr) return s;
  const int tab = loadedKind_;
  if (tab == dcom_tab::kUma) {
    // Fills in the horse entry on demand; the name, code and trainer used below are read from it.
    CompleteHorse(*r);
    const UmaIndexEntry& e = r->horse;
    if (column == 0)
      StyleHorseName(e.UXCode.view(), e.UXName.view().empty() ? ' ' : e.UXName.view()[0], s);
    // The trainer is looked up only for an entry with a non-negative UXPtr; otherwise the cell
    // keeps its default colours.
    if (column == 3 && e.UXPtr >= 0) StylePerson(Vlm().GetChok(e.UXChokCode), 1, s);
    return s;
  }
  if (IsBriefTab(tab)) {
    if (column == 1) s.text = vga::kMaroon;
    return s;
  }
  StyleRunCell(column, *r, s);
  return s;
}

void OldCommentList::StyleRunCell(int column, OldCommentRow& r, OldCommentCellStyle& s) {
  CompleteRun(r);
  OS_UD& run = r.run;
  const bool loaded = run.OSStatus == kRunLoaded;
  // The race tab has its own column order, so it is handled with plain numbers and returns before
  // the dcom_col cases, which would colour the wrong cells.
  if (loadedKind_ == dcom_tab::kRaceDetail) {
    if (column == 1) s.text = vga::kMaroon;
    if (column == 2 && loaded) s.text = vga::kBlue;
    if (column == 3 && loaded) s.text = DcomCourseColor(run.OSCourseFlags);
    return;
  }
  if (column == dcom_col::kMeeting) s.text = vga::kMaroon;
  // The meeting is coloured even without a stored race; everything below reads run fields and
  // needs a loaded one.
  if (!loaded) return;
  switch (column) {
    case dcom_col::kRaceName:
      s.text = vga::kBlue;
      break;
    case dcom_col::kMark:
      s.text = TextColorOfKind(1);
      break;
    case dcom_col::kHorse: {
      const std::string_view name = run.OSUma.UXName.view();
      StyleHorseName(run.OSUma.UXCode.view(), name.empty() ? ' ' : name[0], s);
      break;
    }
    case dcom_col::kJockey:
      StylePerson(run.OSKisi, 0, s);
      break;
    case dcom_col::kChaku:
      // Places 1 to 3 have their own colours, and any other value, 0 included, gets silver. The
      // circle is decided separately and can go with any of them.
      switch (run.OSKakutei) {
        case 1:
          s.back = vga::kYellow;
          break;
        case 2:
          s.back = vga::kAqua;
          break;
        case 3:
          s.back = vga::kLime;
          break;
        default:
          s.back = vga::kSilver;
          break;
      }
      s.circle = run.OSIjyo == 7;
      break;
    case dcom_col::kCourse:
      s.text = DcomCourseColor(run.OSCourseFlags);
      break;
    case dcom_col::kTrainer:
      StylePerson(run.OSChok, 1, s);
      break;
    default:
      break;
  }
}

}  // namespace zelq
