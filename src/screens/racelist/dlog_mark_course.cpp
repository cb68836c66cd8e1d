/*
 * Runs one marking command from its preconditions to the final redraw. RunMarkCourse calls the
 * command's check, then its input, and hands a MarkPass either to the command's own pass or to the
 * row-by-row test; MarkPass sets the flag and counts.
 */
#include "screens/racelist/dlog_mark_course.h"

#include "app/tvlm.h"

namespace zelq {

void MarkPass::Mark(size_t i) {
  OS_UD& r = rows_[i];
  // A row marked earlier is not counted again, so marked() gives only the rows this pass changed.
  if ((r.OSRowFlag & kRowFlagMarked) != 0) return;
  r.OSRowFlag |= kRowFlagMarked;
  ++marked_;
}

void MarkPass::Step(size_t i) {
  if (divisor_ > 0)
    Vlm().SetProgressPosition(static_cast<int>((i + 1) / static_cast<size_t>(divisor_)));
}

MarkOutcome RunMarkCourse(std::vector<OS_UD>& rows, MarkRowsHost& host, const MarkCourse& course) {
  MarkOutcome out;
  if (rows.empty()) return out;
  if (course.check) {
    const std::string missing = course.check();
    if (!missing.empty()) {
      Vlm().messenger().Show(missing, MessageKind::kInformation);
      return out;
    }
  }
  if (course.input && !course.input()) return out;
  out.ran = true;
  TVLM& v = Vlm();
  host.SuspendDrawing(true);
  int divisor = 0;
  if (course.progress) {
    host.ShowBusy(true);
    divisor = v.BeginProgress(static_cast<int>(rows.size()), 0);
  }
  MarkPass pass(rows, divisor);
  // When a course sets both, pass wins and test is never called.
  if (course.pass) {
    out.stopped = !course.pass(pass);
  } else if (course.test) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const MarkTest t = course.test(i);
      if (t == MarkTest::kStop) {
        out.stopped = true;
        // Marks set before the stop remain and are still counted in the outcome.
        break;
      }
      if (t == MarkTest::kPass) pass.Mark(i);
      pass.Step(i);
    }
  }
  out.marked = pass.marked();
  // Cleaned up on every way out of the pass.
  host.SuspendDrawing(false);
  if (course.progress) {
    v.EndProgress();
    host.ShowBusy(false);
  }
  host.RedrawMarks();
  return out;
}

}  // namespace zelq
