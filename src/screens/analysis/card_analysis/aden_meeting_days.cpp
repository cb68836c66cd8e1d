#include "screens/analysis/card_analysis/aden_meeting_days.h"

#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/sjis_literal.h"

namespace zelq {

bool AddMeetingDay(CardAnalysis& a, const CardRaceDay& day, std::string_view date6,
                   const CardAnalysis::Progress& progress) {
  if (a.CardSource != kAdenDayList || date6.size() < 6 || a.DayIndex(date6) != 0) return false;
  // The day is read as its own analysis would read it (its marks and its
  // own change notices), then taken over.
  CardAnalysis added;
  added.CardSource = kAdenDayList;
  added.PlaceFilter = a.PlaceFilter;
  added.LoadDayCards(day, date6, progress);
  if (added.Runners.empty()) return false;
  a.SortItem = 0;
  a.SortAscending = true;
  a.LoadedDays += "/" + std::string(date6.substr(0, 6));
  a.AskOnClose = true;
  a.RaceCount += added.RaceCount;
  a.Runners.reserve(a.Runners.size() + added.Runners.size());
  for (TADen& d : added.Runners) a.Runners.push_back(std::move(d));
  // Every runner is on show again, as after a load.
  a.SelCode = 0;
  a.FinishLoad();
  return true;
}

std::vector<std::string> AdenWeekDays(std::string_view date6) {
  std::vector<std::string> days;
  std::string d(date6);
  for (int i = 0; i < 4; ++i) days.push_back(d = NextDayYymmdd(d));
  d = std::string(date6);
  for (int i = 0; i < 4; ++i) days.push_back(d = PrevDayYymmdd(d));
  return days;
}

void MarkAddedDays(CardAnalysis& a) {
  a.DateLabel = Date6ToJpText(a.LoadDate) + SJ(u8"他");
  a.Caption = SJ(u8"出馬表分析 ") + a.DateLabel;
}

}  // namespace zelq
