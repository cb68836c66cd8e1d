/*
 * Translates a double click on the day summary's grid into a request that says what to open and
 * for which race and finisher. The clicked row leads through the display list to an entry, and the
 * column then selects the action by left item or by tab. Highlight clicks change the grid state
 * directly and ask just for a repaint. Two helpers give the text that refuses the results view and
 * the id of the first displayed race.
 */
#include "screens/daysummary/dsum_clicks.h"

#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_popup.h"

namespace zelq {
namespace {

// The range test must precede the array access. A blank horse code counts as unknown.
bool DsumHorseKnown(const TDsumData& e, int finisher) {
  return e.HasResult() && finisher >= 1 && finisher <= 3 &&
         !TrimView(std::string_view(e.TopHorses[static_cast<size_t>(finisher - 1)].UXCode)).empty();
}

// A highlight becomes `value`, or 0 when it is `value` already.
void DsumToggle(int& highlight, int value) { highlight = highlight == value ? 0 : value; }

}  // namespace

// The click position decides title row and left area, while `col` and `row` select the item and
// race. An early return keeps the request's default kind.
DsumRequest DsumDoubleClick(const DaySummary& d, DsumGridState& st, int clickCol, int clickRow, int col, int row) {
  DsumRequest r;
  if (clickRow == 0 || row < 1 || row > d.RowCount()) return r;
  r.entryIndex = d.DisplayList[static_cast<size_t>(row - 1)];
  const TDsumData& e = d.EntryList[static_cast<size_t>(r.entryIndex)];
  if (clickCol < d.LeftCount) {
    const int item = d.LeftItemAt(col);
    if (item >= 7 && item <= 9) {
      r.kind = DsumRequest::kRaceMark;
      r.number = item - 6;
    } else {
      r.kind = item == 4 ? DsumRequest::kCourseMap : DsumRequest::kRaceCard;
    }
    return r;
  }
  const int c = col - d.LeftCount;
  switch (st.tab) {
    case kDsumTabTop3:
      // Four columns per finisher: c = 5 gives 2.
      r.number = c / 4 + 1;
      if (DsumHorseKnown(e, r.number)) r.kind = DsumRequest::kHorseData;
      break;
    case kDsumTabPeople:
      if (!e.HasResult()) break;
      if (c >= 0 && c <= 5) {
        DsumToggle(st.hiKisi, e.Jockeys[static_cast<size_t>(c / 2)].KCCode);
        r.kind = DsumRequest::kRepaint;
      } else if (c >= 6 && c <= 11) {
        DsumToggle(st.hiChok, e.Trainers[static_cast<size_t>((c - 6) / 2)].KCCode);
        r.kind = DsumRequest::kRepaint;
      }
      break;
    case kDsumTabSires: {
      if (!e.HasResult()) break;
      auto sire = [&st](const std::string& name) {
        st.hiSire = st.hiSire == name ? std::string() : name;
      };
      if (c == 0 || c == 2 || c == 4) {
        sire(e.SireNames[static_cast<size_t>(c / 2)]);
        r.kind = DsumRequest::kRepaint;
      } else if (c == 6 || c == 8 || c == 10) {
        sire(e.DamSireNames[static_cast<size_t>(c / 2 - 3)]);
        r.kind = DsumRequest::kRepaint;
      } else if (c >= 0) {
        // Odd columns belong to the finisher of the name before them: c = 9 gives (9 % 6) / 2 + 1
        // = 2.
        r.number = (c % 6) / 2 + 1;
        r.kind = DsumHorseKnown(e, r.number) ? DsumRequest::kHorseData : DsumRequest::kRepaint;
      }
      break;
    }
    case kDsumTabWinner:
      r.number = c == 0 || c == 1 || c == 4 || c == 5 ? 1 : 0;
      if (c == 0 || c == 1) {
        if (DsumHorseKnown(e, 1)) r.kind = DsumRequest::kHorseData;
      } else if (c == 4) {
        r.kind = DsumRequest::kJockeyData;
      } else if (c == 5) {
        r.kind = DsumRequest::kTrainerData;
      } else {
        r.kind = DsumRequest::kResults;
      }
      break;
    case kDsumTabBalance: r.kind = DsumRequest::kRaceCard; break;
    case kDsumTabComments: r.kind = DsumRequest::kRaceComment; break;
    default: r.kind = DsumRequest::kResults; break;
  }
  return r;
}

// An empty text means no objection, also for an index out of range. A filled third place is the
// test for results.
std::string DsumResultsRefusal(const DaySummary& d, int entryIndex) {
  if (entryIndex < 0 || entryIndex >= static_cast<int>(d.EntryList.size())) return {};
  if (d.EntryList[static_cast<size_t>(entryIndex)].Order[3] != 0) return {};
  return SJ(u8"レースが確定していると思われる場合には、F10で速報成績データを取得してから実行して下さい.");
}

std::string DsumFirstRaceId(const DaySummary& d) {
  const TDsumData* first = d.RowEntry(1);
  return first == nullptr ? std::string() : DsumRaceId(*first, d.DayDate);
}

}  // namespace zelq
