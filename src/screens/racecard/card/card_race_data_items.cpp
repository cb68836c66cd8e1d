/*
 * Turns a race card's header, panels and race-day row into the text of single race data items and
 * joins the chosen items into one CSV line. RaceDataItemsText gets the item codes from
 * GetDenOutItems and asks RaceDataItemValue for each, or writes the items' names when a heading
 * line is wanted. RaceDataItemValue reads most items straight from card.header; race marks,
 * comments and lottery exclusions are looked up by race key or race id, and going and weather come
 * from the menu's row through card.day. An item without a value gives empty text, so its column
 * stays in place.
 */
#include "screens/racecard/card/card_race_data_items.h"

#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/entry_votes.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/output_item_sets.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

std::string Num(int value) { return StrFormat("%d", value); }

std::string Trim(std::string_view t) { return std::string(TrimBlanks(t)); }

// Items 21, 27, 28: characters 3 to 6 of race mark 1 to 3.
std::string RaceMarkValue(const RaceCard& card, int kind) {
  const std::string mark = GetRaceMark(card.raceKey, kind);
  // The length test keeps substr from throwing on a mark that is too short. A mark of three to
  // five bytes gives the one to three bytes it has after the second.
  const std::string part = mark.size() > 2 ? mark.substr(2, 4) : std::string();
  return Trim(part).empty() ? std::string() : QuoteCsvField(part);
}

// Items 33 and 34: the going or weather byte of the race-day menu's row.
std::string GoingWeather(const RaceCard& card, bool going) {
  CardDayRow row;
  // A card without a race-day menu, or with an index the menu does not know, has no row to read
  // and gives an empty item.
  if (card.day == nullptr || !card.day->RaceRow(card.raceIndex, row)) return {};
  const uint8_t code = going ? row.going : row.weather;
  if (code == 0) return {};
  // The low four bits choose the name and anything above 15 marks the value as provisional: 18
  // gives name 2 followed by the suffix, 2 gives the name alone.
  const std::string_view name = going ? BabaLetter(code & 15) : WeatherName(code & 15);
  return Trim(name) + (code > 15 ? SJ(u8"(暫定)") : std::string());
}

std::string SexRestriction(const Denma& h) {
  // Only the second character of the race symbol matters here. A blank takes the place of the
  // first, so that RaceSymbolText adds no words for it.
  const std::string symbol = h.raceSymbol.size() >= 2 ? std::string(1, h.raceSymbol[1]) : " ";
  std::string t = RaceSymbolText(" " + symbol);
  for (std::string_view cut : {std::string_view("("), std::string_view(")"), std::string_view(SJ(u8"・"))}) {
    const size_t at = t.find(cut);
    if (at != std::string::npos) t.erase(at, cut.size());
  }
  return t;
}

}  // namespace

std::string RaceDataItemValue(const RaceCard& card, int item) {
  const Denma& h = card.header;
  const std::string mmdd = h.month + h.dayOfMonth;
  switch (item) {
    case kRaceDataRaceIdOld: return RaceIdForCsv(card.raceKey);
    case kRaceDataRaceIdNew: return RaceIdForCsv(RaceKeyToRaceId(card.raceKey, mmdd));
    case kRaceDataShortName: return h.shortName;
    case kRaceDataRaceName: return StripSpaces(h.raceName, 60);
    case kRaceDataClassName: return ClassShortText(h.classCode, h.courseFlags);
    // Setting the two low bits gives one code to classes that differ only there: 192, 193, 194 and
    // 195 all come out as 195.
    case kRaceDataClassCode: return Num(h.classCode | 3);
    case kRaceDataGradeEdition: return h.edition > 0 ? Num(h.edition) : std::string();
    case kRaceDataAgeLimitCode: return Num(h.raceKind);
    case kRaceDataRaceSymbolCode: return h.raceSymbol;
    case kRaceDataWeightRuleCode: return Num(h.weightType);
    case kRaceDataDistance: return Num(h.distance);
    case kRaceDataTrackCode: return Num(h.courseFlags);
    case kRaceDataCourseKubun: return h.courseDivision;
    case kRaceDataWinnerPrize: return Num(h.prize[0]);
    case kRaceDataStartTime: return h.startTime;
    case kRaceDataRunners: return Num(h.runnerCount);
    case kRaceDataYear: return FullYearStr(h.year);
    case kRaceDataMonth: return h.month;
    case kRaceDataDay: return h.dayOfMonth;
    case kRaceDataPlace: return PlaceName(h.place);
    // Going through a number drops the leading zero, so "05" is written as "5".
    case kRaceDataRaceNo: return Num(StrToIntZ(h.raceNo));
    case kRaceDataRaceMark1: return RaceMarkValue(card, 1);
    case kRaceDataSurface: return std::string(SurfaceNameJ(h.courseFlags));
    case kRaceDataConditionText: return QuoteCsvField(Trim(card.panels.classText));
    case kRaceDataRaceComment: {
      std::string comment;
      GetRaceComment(card.raceKey, &comment);
      // Trimming only decides whether there is a comment at all; the text itself is written with
      // its blanks.
      return Trim(comment).empty() ? std::string() : QuoteCsvField(comment);
    }
    case kRaceDataDateS: return QuoteCsvField(DateToStyleText(h.Date6()));
    // A missing grade is written as a blank, which keeps a NUL byte out of the CSV line.
    case kRaceDataGradeCode: return h.grade == '\0' ? std::string(" ") : std::string(1, h.grade);
    case kRaceDataRaceMark2: return RaceMarkValue(card, 2);
    case kRaceDataRaceMark3: return RaceMarkValue(card, 3);
    case kRaceDataCorners: {
      // CornerCount takes the place as two digits, so place 5 is passed as "05". A negative count
      // gives an empty item, while 0 is written as "0".
      const int corners =
          CornerCount(StrFormat("%2.2d", h.place), h.courseFlags, h.distance, FullYear(h.year));
      return corners >= 0 ? Num(corners) : std::string();
    }
    case kRaceDataFullGate:
      return Num(FullGateCount(h.RaceId(), h.distance, h.trackCode, h.grade, h.courseDivision));
    case kRaceDataTrackCodeJv: return Num(h.trackCode);
    case kRaceDataLotteryExcluded: return Num(CountJogaiHorses(h.RaceId()));
    case kRaceDataGoing: return GoingWeather(card, true);
    case kRaceDataWeather: return GoingWeather(card, false);
    case kRaceDataSexLimit: return SexRestriction(h);
    case kRaceDataWeightRule: return std::string(WeightTypeTextHalf(h.weightType));
    case kRaceDataAgeLimit: return RaceAgeText(h.raceKind);
    case kRaceDataMeeting:
      return std::string(1, h.meeting) + PlaceLetter(h.place) + std::string(1, h.day);
    case kRaceDataWeekday: return WeekdayOfDate6(h.Date6());
    default: return {};
  }
}

std::string RaceDataItemsText(const RaceCard& card, int mode, int list) {
  // 1013 gives item 13 alone. Below 1000, mode 0 writes names and any other mode writes values.
  if (mode >= 1000) return RaceDataItemValue(card, mode - 1000);
  std::vector<int> items;
  GetDenOutItems(list == 1, items);
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    // The comma depends on the position and not on the text, so three items with an empty second
    // one give "a,,c". Heading and value lines made from the same list therefore keep the same
    // columns, even for a code that neither side knows.
    if (i > 0) text += ",";
    const int k = items[i];
    if (mode == 0) {
      const auto names = DenItemNames();
      if (k >= 0 && static_cast<size_t>(k) < names.size()) text += names[static_cast<size_t>(k)];
    } else {
      text += RaceDataItemValue(card, k);
    }
  }
  return text;
}

}  // namespace zelq
