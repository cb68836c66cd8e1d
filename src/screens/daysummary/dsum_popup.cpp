/*
 * Turns a grid cell, given as tab and data column, into the finisher or person it belongs to, and
 * builds the texts and keys that the menu items hand on. The functions keep no state and work from
 * the entry alone, so the column arithmetic in each must follow the same grid layout.
 */
#include "screens/daysummary/dsum_popup.h"

#include "foundation/blank_text.h"
#include "foundation/odds_timing.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_data.h"

namespace zelq {

DsumPopup DsumPopupFor(const TDsumData& e, int tab, int c, std::string_view text) {
  DsumPopup p;
  p.text = std::string(text);
  // An empty cell or a column left of the data offers no person or horse items.
  if (text.empty() || c < 0) return p;
  if ((tab == 3 && (c == 0 || c == 2 || c == 4)) || (tab == 6 && c == 4)) p.personTag = 0;
  if ((tab == 3 && (c == 6 || c == 8 || c == 10)) || (tab == 6 && c == 5)) p.personTag = 1;
  // Four columns belong to each finisher, so column 5 gives 5 / 4 + 1 = 2.
  if (tab == 2 && c <= 11) p.finisher = c / 4 + 1;
  // Two blocks of six columns repeat the three finishers, so column 9 gives 3 / 2 + 1 = 2.
  if (tab == 4 && c <= 11) p.finisher = (c % 6) / 2 + 1;
  if (tab == 6) p.finisher = 1;
  if (p.finisher > 0) {
    p.checkItem = tab == 2 || tab == 6;
    const std::string expanded =
        ExpandZenkakuSpaces(e.TopHorses[static_cast<size_t>(p.finisher - 1)].UXName.view());
    p.horseName = std::string(TrimBlanks(expanded));
  }
  return p;
}

bool DsumIsNameColumn(int tab, int c) {
  switch (tab) {
    case kDsumTabTop3: return c >= 0 && c < 12 && c % 4 == 1;
    case kDsumTabPeople: return c >= 0 && c < 12;
    case kDsumTabSires: return c == 0 || c == 2 || c == 4;
    case kDsumTabWinner: return c == 0 || c == 4 || c == 5;
    default: return false;
  }
}

int DsumCheckFinisher(int tab, int c) { return tab == 2 && c >= 0 ? c / 4 + 1 : 1; }

DsumPersonText DsumSamePersonText(const TDsumData& e, int tab, int c, int tag) {
  DsumPersonText r;
  int k = 1;
  // Jockeys start at column 0 and trainers at column 6, two columns apiece: trainer column 8 gives
  // 2.
  if (tab == 3) k = tag == 0 ? c / 2 + 1 : (c - 6) / 2 + 1;
  // A trainer tag on a jockey column can fall below 1 and is turned away here, before it indexes
  // the array.
  if (k < 1 || k > 3) return r;
  const KCRecord& person = (tag == 0 ? e.Jockeys : e.Trainers)[static_cast<size_t>(k - 1)];
  r.kind = tag == 0 ? 1 : 3;
  if (person.KCCode > 0) r.text = person.KCName.str() + StrFormat("%5.5d", person.KCCode);
  return r;
}

std::string DsumRaceId(const TDsumData& e, std::string_view day8) {
  if (day8.size() < 8) return {};
  return RaceKeyToRaceId(e.RaceKey, day8.substr(4, 4));
}

bool DsumRaceVideoReady(const TDsumData& e, std::string_view day8) {
  if (day8.size() < 8 || e.StartTime.size() < 4) return false;
  // A start time of "1530" becomes "15:30".
  const std::string post = e.StartTime.substr(0, 2) + ":" + e.StartTime.substr(2, 2);
  return GetRaceTimeState(day8.substr(2, 6), post, 4, 0) != 0;
}

std::string DsumCourseKey(const TDsumData& e, std::string_view day8) {
  const std::string id = DsumRaceId(e, day8);
  if (id.size() < 10) return {};
  return std::string(day8.substr(0, 8)) + PartText(id, race_id::Place) +
         StrFormat("%4.4d%2.2d", static_cast<int>(e.Distance), static_cast<int>(e.TrackCode));
}

}  // namespace zelq
