/*
 * Decides whether one race row counts under the race-limit panel. RowPasses runs its tests in turn
 * and leaves at the first that fails, so a row passes when no test rejects it. A test whose own
 * switch or mode is off is skipped. Nothing is stored, and neither the row nor the limit is
 * changed.
 */
#include "bets/plsearch/plog_limit.h"

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

namespace {

bool PlogOnlyOrNotPasses(PlogOnlyOrNot test, bool is) {
  if (test == PlogOnlyOrNot::Only) return is;
  if (test == PlogOnlyOrNot::Not) return !is;
  return true;
}

// Gives 0 for a key that does not start with two digits, which RowPasses then treats as
// kPlogOtherPlace.
int PlogPlaceCode(const TPlogData& row) {
  if (row.RaceKey8.size() < 2) return 0;
  const char a = row.RaceKey8[0], b = row.RaceKey8[1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

}  // namespace

bool RowPasses(const TPlogData& row, const PlogLimit& limit) {
  if (!limit.Enabled) return true;
  const bool jump = (row.CourseFlags & kCourseJump) != 0;
  // The jump bit wins: a jump race with the dirt bit set is neither dirt nor turf here.
  const bool dirt = !jump && (row.CourseFlags & kCourseDirt) != 0;
  switch (limit.Surface) {
    case PlogSurface::Turf:
      if (jump || dirt) return false;
      break;
    case PlogSurface::Dirt:
      if (!dirt) return false;
      break;
    case PlogSurface::Jump:
      if (!jump) return false;
      break;
    case PlogSurface::Any:
      break;
  }
  // Both ends count: 1600 with a range of 200 accepts 1400 to 1800.
  if (limit.UseDistance && (row.Kyori < limit.Distance - limit.DistanceRange ||
                            row.Kyori > limit.Distance + limit.DistanceRange)) {
    return false;
  }
  if (limit.UsePlace) {
    const int place = PlogPlaceCode(row);
    const int item = place >= 1 && place <= 10 ? place : kPlogOtherPlace;
    if (item != limit.Place) return false;
  }
  if (limit.UseRunners && (row.Tosu < limit.RunnersLow || row.Tosu > limit.RunnersHigh))
    return false;
  // A Baba outside 1..4 passes whatever the Going switches say, and never indexes the array.
  if (row.Baba >= 1 && row.Baba <= 4 && !limit.Going[row.Baba - 1]) return false;
  if (limit.UseClass) {
    const int rank = ClassRank9(row.ClassCode);
    if (limit.ClassMode == PlogClassMode::AtLeast && rank < limit.ClassRank) return false;
    if (limit.ClassMode == PlogClassMode::AtMost && rank > limit.ClassRank) return false;
    if (limit.ClassMode == PlogClassMode::Only && rank != limit.ClassRank) return false;
  }
  if (!PlogOnlyOrNotPasses(limit.Handicap, (row.KigoJuryo >> 4) == 1)) return false;
  if (!PlogOnlyOrNotPasses(limit.Fillies, (row.KigoJuryo & 0x0F) == 2)) return false;
  if (limit.MarkKind >= 1 && limit.MarkKind <= 3) {
    const std::string& mark = row.RMark[limit.MarkKind - 1];
    const bool rowHasMark = !mark.empty() && mark[0] != ' ';
    const bool chosen = !limit.Mark.empty() && limit.Mark[0] != ' ';
    // A chosen mark must match in full; a blank one accepts only rows without a mark.
    if (chosen ? mark != limit.Mark : rowHasMark) return false;
  }
  return true;
}

}  // namespace zelq
