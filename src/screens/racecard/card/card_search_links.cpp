// The race searches and meeting analyses a race card hands over, and the
// finishing positions of a flash order.
#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_links.h"

namespace zelq {
namespace {

int CardPlace(const RaceCard& card) { return card.header.place; }

// Month and day are appended as the header holds them, so the text is "yyyymmdd" only while both
// are two characters long.
std::string Date8Of(const RaceCard& card) {
  return StrFormat("%4.4d", FullYear(card.header.year)) + card.header.month + card.header.dayOfMonth;
}

// The day before the race, "yyyymmdd".
std::string DayBeforeRace(const RaceCard& card) { return PrevDayYyyymmdd(Date8Of(card)); }

// The surface set of a search: jumps, else the dirt bit of the course flags.
std::vector<int> SurfaceSetOf(const RaceCard& card) {
  if (card.jumpRace) return {2};
  return {card.header.IsDirt() ? 1 : 0};
}

// The racecourse's area: Hokkaido 1-2, east 3-6, west 7-10.
std::vector<int> AreaOf(int place) {
  if (place >= 1 && place <= 2) return {1, 2};
  if (place >= 3 && place <= 6) return {3, 4, 5, 6};
  if (place >= 7 && place <= 10) return {7, 8, 9, 10};
  return {};
}

// Two digits of a four-digit year (99 for 1999).
std::string Year2(int year) { return StrFormat("%2.2d", ((year % 100) + 100) % 100); }

char HexDigit(int i) { return "0123456789ABCDEF"[i & 15]; }

}  // namespace

// The groups do not follow the order of the class bytes: 12 gives 1, but 4 gives 2. Bytes in the
// gaps, such as 84 to 127, give 0, which SameRaceSearch takes as no class condition.
int RaceSearchClassGroup(int c) {
  if (c >= 4 && c <= 7) return 2;
  if (c >= 8 && c <= 11) return 3;
  if (c >= 12 && c <= 15) return 1;
  if (c >= 16 && c <= 31) return 4;
  if (c >= 32 && c <= 55) return 5;
  if (c >= 56 && c <= 83) return 6;
  if ((c >= 128 && c <= 131) || (c >= 144 && c <= 147)) return 7;
  if (c >= 160 && c <= 163) return 8;
  if (c >= 176 && c <= 179) return 9;
  if (c >= 192 && c <= 195) return 10;
  return 0;
}

// The argument packs two values: its last two digits pick the kind of search, its hundreds the
// last finish wanted. So 302 is kind 2 with finishes 1 to 3, while 2 alone takes finishes 1 to 28.
std::optional<DispRaceSearchReq> SameRaceSearch(const RaceCard& card, int a) {
  const Denma& h = card.header;
  const int kind = a % 100, m = a / 100;
  if (kind == 2 && h.specialRaceNo <= 0) return std::nullopt;
  DispRaceSearchReq req;
  RaceSearchCond& c = req.cond;
  c.raceMode = 4;
  c.rangeKind = 1;
  c.finishFrom = 1;
  c.finishTo = m == 0 ? 28 : m;
  const int place = CardPlace(card);
  // Kind 3 goes by name within the area, so distance and track stay open.
  if (kind == 3) {
    c.raceName = StripSpaces(h.raceName, h.raceName.size());
    c.places = AreaOf(place);
    return req;
  }
  c.places = {place};
  c.distanceFrom = c.distanceTo = h.distance;
  c.trackCode = h.trackCode;
  if (kind == 1) return req;
  const int month = StrToIntZ(h.month);
  // The neighbouring months wrap round the year: January gives 12, 1, 2 and December 11, 12, 1.
  c.months = {month == 1 ? 12 : month - 1, month, month == 12 ? 1 : month + 1};
  // A class byte outside the groups searches with no class set rather than
  // one left over from another race.
  const int group = RaceSearchClassGroup(h.classCode);
  if (group > 0) c.classes = {group};
  if (kind == 0) {
    if (h.raceKind >= 11 && h.raceKind <= 14) c.ages = {h.raceKind - 10};
    const char symbol = h.raceSymbol.size() >= 2 ? h.raceSymbol[1] : ' ';
    if (symbol == '0') c.symbols = {2};
    if (symbol == '2') c.symbols = {1};
    if (symbol == '4') c.symbols = {3};
    if (h.weightType == 1) c.handicap = 2;
    return req;
  }
  // Kind 2: the same graded race over the ten years before.
  c.specialRaceNo = h.specialRaceNo;
  // These sets replace the single place chosen above; the distance, track, month and class
  // conditions stay in force.
  if (place == 5 || place == 6) c.places = {5, 6};
  if (place >= 7 && place <= 9) c.places = {7, 8, 9};
  const int year = FullYear(h.year);
  // The search reads from its start (the newest day) back to its end.
  c.rangeKind = 2;
  // A race of 2024 searches from 20231231 back to 20140101, which leaves its own year out.
  c.start = StrFormat("%4.4d1231", year - 1);
  c.end = StrFormat("%4.4d0101", year - 10);
  req.runAtOnce = true;
  return req;
}

// The last two digits of the tag pick the list, and a tag of 100 or more also asks for the date
// range. So 102 lists the runners' sires from the day before the race back over three years.
std::optional<DispRaceSearchReq> SameCourseHistorySearch(const RaceCard& card, int tag,
                                                         bool askFirst) {
  const int b = tag % 100;
  if (b < 0 || b > 3) return std::nullopt;
  DispRaceSearchReq req;
  RaceSearchCond& c = req.cond;
  static constexpr int kListMode[4] = {0, 1, 7, 2};
  static constexpr int kItem[4] = {1, 2, 24, 45};
  c.listMode = kListMode[b];
  req.item = kItem[b];
  for (int n = 1; n <= card.runnerCount && n <= static_cast<int>(card.runners.size()); ++n) {
    const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    const int jockey = r.OUKisi.KCCode, trainer = r.OUChok.KCCode, sire = r.OUIndex.UXKtF1Code;
    // Codes are joined without a separator, so the fixed width is what keeps them apart: 123 and
    // 4567 become "0012304567".
    if (b == 0 && jockey > 0) c.jockeyCodes += StrFormat("%5.5d", jockey);
    if (b == 1 && trainer > 0) c.trainerCodes += StrFormat("%5.5d", trainer);
    if (b == 2 && sire > 0) c.sireCodes += StrFormat("%8.8d", sire);
    // A runner lacking either code is skipped whole, so the nth jockey code and the nth trainer
    // code belong to the same runner.
    if (b == 3 && jockey > 0 && trainer > 0) {
      c.jockeyCodes += StrFormat("%5.5d", jockey);
      c.trainerCodes += StrFormat("%5.5d", trainer);
    }
  }
  if (c.jockeyCodes.empty() && c.trainerCodes.empty() && c.sireCodes.empty()) return std::nullopt;
  c.pairs = b == 3;
  c.rangeKind = tag >= 100 ? 2 : 1;
  // Starting on the day before keeps the race itself out of its own history.
  c.start = DayBeforeRace(card);
  c.end = StrFormat("%4.4d0101", FullYear(card.header.year) - 3);
  if (b < 3) {
    c.distanceFrom = c.distanceTo = card.header.distance;
    c.places = {CardPlace(card)};
    c.surfaces = SurfaceSetOf(card);
    c.trackCode = card.header.trackCode;
  }
  req.runAtOnce = tag >= 100 && !askFirst;
  return req;
}

DispMeetingAnalysisReq MeetingAnalysisRequest(const RaceCard& card, int tag) {
  DispMeetingAnalysisReq req;
  for (int n = 1; n <= card.runnerCount && n <= static_cast<int>(card.runners.size()); ++n) {
    const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    if (r.OUTorikeshi != 0) continue;
    const int no = r.OUUmaban;
    // The last digit tells the kinds of code apart, as jockey and trainer codes have the same
    // width: code 1234 gives "012340" as a jockey and "012341" as a trainer.
    req.persons.emplace_back(StrFormat("%5.5d0", r.OUKisi.KCCode), no);
    req.persons.emplace_back(StrFormat("%5.5d1", r.OUChok.KCCode), no);
    req.persons.emplace_back(StrFormat("%6.6d5", r.OUOwnrCode), no);
    req.persons.emplace_back(StrFormat("%8.8d4", r.OUIndex.UXKtF1Code), no);
  }
  const std::string& key = card.raceKey;
  // A short key leaves the request with persons but no meetings, and keeps the substr below from
  // starting past the end.
  if (key.size() < 8) return req;
  // The two characters after place and year are kept, so that the same meeting and day can be
  // looked up in earlier years.
  const std::string pp = PartText(key, race_key::Place), kn = key.substr(4, 2);
  const int year = FullYear(card.header.year);
  // Adds twelve keys for one year, each with day 1: place 05 in 2024 gives "052411" up to
  // "0524C1".
  auto allMeetings = [&](int y) {
    for (int i = 1; i <= 12; ++i) req.meetings.push_back(pp + Year2(y) + HexDigit(i) + "1");
  };
  switch (tag) {
    case kMeetingThis:
      req.meetings.push_back(key);
      break;
    case kMeetingSamePlaceYear:
      allMeetings(year);
      break;
    case kMeetingSamePlaceTwoYears:
      allMeetings(year);
      allMeetings(year - 1);
      break;
    case kMeetingLastYear:
      req.meetings.push_back(pp + Year2(year - 1) + kn);
      break;
    case kMeetingThreeYears:
      for (int k = 1; k <= 3; ++k) req.meetings.push_back(pp + Year2(year - k) + kn);
      break;
    case kMeetingSamePlaceFourYears:
      for (int k = 0; k <= 3; ++k) allMeetings(year - k);
      break;
    case kMeetingLastWeek:
    case kMeetingLast30Days: {
      // The range ends four days before the race and counts both ends, hence 7 for eight days and
      // 29 for thirty. For a race on 20240512 the week runs from 20240501 to 20240508.
      const int span = tag == kMeetingLastWeek ? 7 : 29;
      std::string d = Date8Of(card);
      for (int i = 0; i < 4; ++i) d = PrevDayYyyymmdd(d);
      Vlm().GetMeetingIdsAround(d, -span, req.meetings);
      req.days = true;
      req.title =
          Date8ToDotText(d) +
          (tag == kMeetingLastWeek ? SJ(u8" までの８日間(のべ") : SJ(u8" までの30日間(のべ")) +
          StrFormat("%d", static_cast<int>(req.meetings.size())) + SJ(u8"開催日分)");
      break;
    }
    default: break;
  }
  return req;
}

// The result is indexed by horse number, so element 0 is unused; 0 means no position.
std::vector<int> CardFinishPositions(const std::array<FlashOrderSlot, 18>& order, int runners) {
  std::vector<int> positions(static_cast<size_t>(std::max(runners, 0)) + 1, 0);
  int before = 0;  // the position of the last slot given one
  for (int i = 1; i <= 18; ++i) {
    const FlashOrderSlot& s = order[static_cast<size_t>(i - 1)];
    if ((s.abnormal >= 1 && s.abnormal <= 5) || s.horseNo <= 0 || s.horseNo > runners) continue;
    // The position is the slot number, so skipped slots still use theirs up. If slot 3 is a dead
    // heat with slot 2, both horses get 2 and slot 4 gets 4.
    const int position = s.deadHeat == 1 && before > 0 ? before : i;
    positions[static_cast<size_t>(s.horseNo)] = position;
    before = position;
  }
  return positions;
}

}  // namespace zelq
