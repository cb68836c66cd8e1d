/*
 * Turns a cell or menu command of the results window into a request to another screen, built from
 * the race and runner data the window holds. DoubleClickAction only classifies the cell;
 * OpenResultLink does the opening, first for commands about the whole race, then for those about
 * one runner. Runner details that may not be loaded yet are asked for with PrepareItem before they
 * are read. Race searches are first filled in as plain conditions and then sent. A false return
 * means that nothing was opened, with or without a message.
 */
#include "screens/results/race/results_links.h"

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/race_day_openers.h"
#include "app/screen_registry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_steps.h"
#include "foundation/external_files.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_links.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_screen.h"

namespace zelq {
namespace {

// Returns false so that a caller can show the reason and give up in one statement.
bool LinkRefused(const std::string& message) {
  Vlm().messenger().Show(message);
  return false;
}

// Widens the two-digit year and joins it to the month and day texts, giving the yyyymmdd form that
// the date steps and the course key need.
std::string LinkDate8(const S_SD& sd) {
  return StrFormat("%4.4d", FullYear(sd.Year2)) + sd.MonthText + sd.DayText;
}

// The horse keys of the runners with one, in the window's row order.
std::string RunnerKeysInRows(const ResultsScreen& s) {
  std::string keys;
  // Rows follow the window's current sorting, while RunnerOfRow gives the 1-based horse number; a
  // result below 1 is a row without a runner.
  for (int row = 1; row <= s.sd().EntryCount; ++row) {
    const int n = s.RunnerOfRow(row);
    if (n < 1) continue;
    const std::string key = s.sd().Runners[static_cast<size_t>(n - 1)].Horse.UXCode.str();
    // Keys are joined without a separator, so one of another length would shift those after it.
    if (key.size() == 8 && key != "00000000") keys += key;
  }
  return keys;
}

// The results of another run of the horse: its race key and month-day.
bool OpenRunResults(const ResultsScreen& s, const SU_SD& r, const std::string& id,
                    const OpenContext& ctx) {
  // An empty id is the usual sign that the horse has no such run; it ends here, before the race
  // and month-day parts are cut out.
  if (id.size() < 16) return false;
  DispRaceResultReq req;
  req.raceKey = RaceIdToRaceKey(PartOf(id, race_id::Race));
  req.mmdd = PartText(id, race_id::MonthDay);
  req.horseKey = r.Horse.UXCode.str();
  (void)s;
  return Vlm().Screens().Call(req, ctx);
}

}  // namespace

// The switch takes single items first and the number ranges below take what is left, so an item
// that needs its own action must be in the switch. A runner's item that matches nothing opens the
// horse data.
ResultDblAction DoubleClickAction(int item, int tab, int row, int runnerCount) {
  using A = ResultDblAction;
  if (row < 1 || row > runnerCount) return A::kNone;
  switch (item) {
    case kResultHorseMark1:
    case kResultHorseMark2:
    case kResultHorseMark3:
    case kResultHorseMark4:
    case kResultHorseMark5:
    case kResultHorseMark6:
    case kResultHorseMark7:
    case kResultHorseMark8:
      return A::kHorseMark;
    case kResultJockey:
    case kResultJockeyCode:
    case kResultJockeyS:
      return A::kJockey;
    case kResultHoseiTime:
    case kResultMargin:
      // Off tab 0 these two items do nothing at all; they do not fall back to the horse data.
      return tab == 0 ? A::kAddedTime : A::kNone;
    case kResultTrainer:
    case kResultTrainerCode:
    case kResultTrainerS:
      return A::kTrainer;
    case kResultOwner:
    case kResultSilks:
    case kResultOwnerCode:
    case kResultOwnerCheckType:
    case kResultSilksImage:
      return A::kOwner;
    case kResultBreeder:
    case kResultBreederCheckType:
      return A::kBreeder;
    case kResultSire:
    case kResultDam:
    case kResultDamSire:
    case kResultSireType:
    case kResultDamSireType:
    case kResultDamDam:
    case kResultDamDamSire:
    case kResultSireDamSire:
    case kResultDamDamSireType:
    case kResultSireDamSireType:
      return A::kPedigree;
    case kResultAddedTime:
      return A::kAddedTime;
    case kResultPrevJockey:
      return A::kPrevJockey;
    case kResultNextJockey:
      return A::kNextJockey;
    case kResultMarketPrice:
    case kResultMarket:
      return A::kSaleText;
    default:
      break;
  }
  if ((item >= 35 && item <= 47) || item == 187 || item == 188) return A::kComment;
  // 69 is left out because it is this race's own decisive move, which goes on to the horse data;
  // 77, the previous jockey, was taken by the switch.
  if ((item >= 61 && item <= 68) || item == 70 || item == 78 || item == 100 || item == 137 ||
      item == 144 || item == 146 || item == 147 || item == 157 || item == 158 ||
      (item >= 194 && item <= 201)) {
    return A::kPrevRun;
  }
  // The range breaks at 93, the next jockey, which the switch has already answered.
  if ((item >= 84 && item <= 92) || item == 94 || item == 101 || item == 138 || item == 145 ||
      item == 148 || item == 149) {
    return A::kNextRun;
  }
  // Unlike the previous and next jockey, the latest run's jockey (124) opens the run and not the
  // person. The latest prizes and record (113 to 115) lie outside the range and open the horse
  // data.
  if (item >= 116 && item <= 125) return A::kLatestRun;
  return A::kHorseData;
}

// Names drag but their codes do not: item 57 opens the jockey on a double click, yet only item 8
// can be dragged as this race's jockey.
bool ResultItemDraggable(int item) {
  switch (item) {
    case kResultHorseName:
    case kResultJockey:
    case kResultTrainer:
    case kResultOwner:
    case kResultBreeder:
    case kResultSire:
    case kResultDam:
    case kResultDamSire:
    case kResultBirthPlace:
    case kResultHorseNameS:
    case kResultPrevJockey:
    case kResultNextJockey:
    case kResultMarket:
    case kResultRomanName:
    case kResultDamDam:
    case kResultDamDamSire:
    case kResultSireDamSire:
      return true;
    default:
      return false;
  }
}

// A field of 18 gives an empty string, which callers read as allowed; 19 gives the message.
std::string ResultOddsRefusal(const S_SD& sd) {
  return sd.EntryCount >= 19 ? SJ(u8"19頭立て以上のレースではオッズ画面は開けません")
                             : std::string();
}

std::string ResultBetMemoRefusal(const S_SD& sd) {
  return sd.EntryCount >= 19 ? SJ(u8"19頭立て以上のレースでは買い目画面は開けません")
                             : std::string();
}

// Commands about the whole race return from the first switch and ignore `runner`, so 0 is fine for
// them. The others fall out of it through its default and need a valid horse number.
bool OpenResultLink(ResultsScreen& s, ResultLink link, int runner, void* owner) {
  TVLM& v = Vlm();
  const S_SD& sd = s.sd();
  if (s.loadFailed()) return false;
  // Carries the window's history node and owner, which places the new screen under this window.
  const OpenContext ctx{s.ownNode, owner};
  const std::string raceKey = sd.RaceKey();
  const std::string mmdd = sd.MonthText + sd.DayText;
  // Tries to bring up a screen already under this window's node. When it succeeds the command is
  // done and no new request is sent; a window without a node (0) skips the attempt.
  const auto underWindow = [&](std::string_view prefix) {
    return s.ownNode != 0 && v.History.ShowHistoryChild(s.ownNode, prefix);
  };
  // Whole-race commands.
  switch (link) {
    case ResultLink::kRaceCard: {
      const std::string raceId = RaceKeyToRaceId(raceKey, mmdd);
      if (OpenDdenForRaceId(raceId, s.ownNode, owner)) return true;
      return LinkRefused(SJ(u8"出馬表データが見つかりません"));
    }
    case ResultLink::kOdds: {
      const std::string refusal = ResultOddsRefusal(sd);
      if (!refusal.empty()) return LinkRefused(refusal);
      if (underWindow("fmDods")) return true;
      return v.Screens().Call(DispResultsOddsReq{&s}, ctx);
    }
    case ResultLink::kBetMemo: {
      // The existing screen is tried before the field size is checked, the other way round from
      // the odds.
      if (underWindow("fmPmem")) return true;
      const std::string refusal = ResultBetMemoRefusal(sd);
      if (!refusal.empty()) return LinkRefused(refusal);
      const int kind = sd.RaDataKind;
      // Packs the kind into one character: 7 becomes '7', 10 becomes 'A' and 12 becomes 'C'.
      const char dataKind = static_cast<char>(kind < 10 ? '0' + kind : 'A' + kind - 10);
      DispBetMemoReq req{nullptr, raceKey, sd.MonthText, sd.DayText, sd.EntryCount};
      req.ageLimit = sd.RaceKind;
      req.grade = sd.GradeChar;
      req.raceCond = sd.ClassCode;
      req.raceDataKind = dataKind;
      req.openerKind = 2;
      return v.Screens().Call(req, ctx);
    }
    case ResultLink::kZosa:
      if (underWindow("fmZosa")) return true;
      return v.Screens().Call(
          DispZosaReq{nullptr, raceKey, sd.MonthText, sd.DayText, sd.ClassCode, sd.EntryCount},
          ctx);
    case ResultLink::kMeetingAnalysis: {
      DispMeetingAnalysisReq req;
      req.meetings = {PartText(raceKey, race_key::Meeting)};
      // The last digit of each key tells the kinds apart: 0 jockey, 1 trainer, 5 owner, 4 the
      // horse's UXKtF1Code. Jockey code 123 becomes "001230". The horse number goes along with
      // each key.
      for (int n = 1; n <= sd.EntryCount; ++n) {
        const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
        req.persons.emplace_back(StrFormat("%5.5d0", r.Kisi.KCCode), n);
        req.persons.emplace_back(StrFormat("%5.5d1", r.Chok.KCCode), n);
        req.persons.emplace_back(StrFormat("%6.6d5", r.OwnerCode), n);
        req.persons.emplace_back(StrFormat("%8.8d4", r.Horse.UXKtF1Code), n);
      }
      return v.Screens().Call(req, ctx);
    }
    case ResultLink::kTimeAnalysis: {
      // Only the meeting part of the race key is sent, and the context has node 0 instead of this
      // window's node.
      DispMeetingTimeAnalysisReq req;
      req.raceKey = PartText(raceKey, race_key::Meeting);
      return v.Screens().Call(req, OpenContext{0, owner});
    }
    case ResultLink::kHillTraining: {
      // Refused without a message when no runner has a usable key.
      const std::string keys = RunnerKeysInRows(s);
      if (keys.empty()) return false;
      return v.Screens().Call(DispHanroOfUmasReq{keys, sd.Date6(), 24}, ctx);
    }
    case ResultLink::kSiblings:
    // Both commands share the loop and keep the window's row order; the mares' command also drops
    // runners whose sex code is not 2, so it can end up empty in a race that has horses.
    case ResultLink::kMaresOffspring: {
      std::string keys;
      for (int row = 1; row <= sd.EntryCount; ++row) {
        const int n = s.RunnerOfRow(row);
        if (n < 1) continue;
        const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
        if (link == ResultLink::kMaresOffspring && r.SexCode != 2) continue;
        if (r.Horse.UXCode.str() != "00000000" && !r.Horse.UXCode.empty())
          keys += r.Horse.UXCode.str();
      }
      if (keys.empty()) {
        return LinkRefused(link == ResultLink::kSiblings ? SJ(u8"有効な馬データがありません")
                                                         : SJ(u8"有効な牝馬データがありません"));
      }
      return v.Screens().Call(DispAllBrosReq{keys, link == ResultLink::kMaresOffspring}, ctx);
    }
    case ResultLink::kAllJockeys:
    case ResultLink::kAllTrainers: {
      const bool trainers = link == ResultLink::kAllTrainers;
      std::string codes;
      // Codes are zero-padded to five digits and end with CR LF, so 123 becomes "00123" and a line
      // end. Codes of 0 are left out, but a trainer with two runners is listed twice.
      for (int n = 1; n <= sd.EntryCount; ++n) {
        const SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
        const int code = trainers ? r.Chok.KCCode : r.Kisi.KCCode;
        if (code > 0) codes += StrFormat("%5.5d", code) + "\r\n";
      }
      if (codes.empty()) return LinkRefused(SJ(u8"有効な名前がありません"));
      OpenCKListReq req;
      req.kind = trainers ? 1 : 0;
      req.codes = codes;
      return v.Screens().Call(req, ctx);
    }
    case ResultLink::kCourseMap: {
      // Date, place, four-digit distance and two-digit track code in a fixed-width key: 1600 and
      // track code 17 end it with "160017".
      const std::string key =
          LinkDate8(sd) + sd.PlaceCode + StrFormat("%4.4d%2.2d", sd.Distance, sd.TrackCode);
      return v.Screens().Call(DispCourseDataReq{key}, ctx);
    }
    case ResultLink::kCourseRecords:
      return v.Screens().Call(DispCourseRecordListReq{StrToIntZ(sd.PlaceCode), 0}, ctx);
    case ResultLink::kCourseRecordHistory:
      // The mask keeps the two lowest bits of the track flags, so 0x12 is passed as 2.
      return v.Screens().Call(
          DispCourseRecordOfRaceReq{StrToIntZ(sd.PlaceCode), 0, sd.Distance, sd.TrackFlags & 3},
          ctx);
    case ResultLink::kDiary:
      // Nothing comes back from this opener, nor from the place memo and WIN5 ones, so true here
      // only means that the screen was asked for.
      OpenDiary(sd.Date6(), owner);
      return true;
    case ResultLink::kPlaceMemo:
      OpenPlaceMemo(sd.PlaceCode, owner);
      return true;
    case ResultLink::kCourseMemo: {
      // The file name identifies the course, not the race, so races on the same course share one
      // memo. Place "05", flags 0x12 and 1800 metres give "C0521800"; the mask keeps four bits
      // here, not two.
      const std::string name = "C" + sd.PlaceCode + std::to_string(sd.TrackFlags & 0x0F) +
                               StrFormat("%4.4d", sd.Distance);
      return ShowExternalFile(name, "", "", 9, owner, 3, mmdd, raceKey);
    }
    case ResultLink::kSendToSuma:
    case ResultLink::kDayHorseSearch: {
      // Keys are gathered in horse-number order, not in the row order used by the other horse
      // lists.
      std::string keys;
      for (int n = 1; n <= sd.EntryCount; ++n) {
        const std::string key = sd.Runners[static_cast<size_t>(n - 1)].Horse.UXCode.str();
        if (key.size() == 8 && key != "00000000") keys += key;
      }
      if (keys.empty()) return LinkRefused(SJ(u8"有効な馬データがありません"));
      if (link == ResultLink::kSendToSuma) {
        // This goes under the general root and the day search below under the race-card root, so
        // neither hangs from this window's node.
        return v.Screens().Call(SendToSumaReq{keys, false}, OpenContext{v.GeneralRoot, owner});
      }
      const std::string title =
          std::string(TrimBlanks(RaceKeyText(raceKey, 8) + " " + StripSpaces(sd.RaceName, 60))) +
          SJ(u8"・出走馬");
      return OpenDdenForHorses(keys, title, v.RaceCardRoot, owner) == 1;
    }
    case ResultLink::kSpecialRegistrations:
      return OpenTokuDenSelect(sd.Date6(), 2);
    case ResultLink::kWin5:
      ShowWin5Result(LinkDate8(sd));
      return true;
    case ResultLink::kRecordRace: {
      FindRecordRaceReq find;
      // The race id needs the month and day as well, which the race key alone does not supply.
      find.raceId = RaceKeyToRaceId(raceKey, mmdd);
      find.distance = sd.Distance;
      find.surface = sd.TrackFlags & 3;
      find.raceKind = sd.RaceKind;
      find.trackCode = sd.TrackCode;
      return OpenRecordRaceResults(find, ctx);
    }
    case ResultLink::kRaceMemo:
    case ResultLink::kRaceExternalFile:
      // Both commands use the same race name and kind; only the mode differs, 1 for the memo and 0
      // for the external file.
      return ShowExternalFile("R" + raceKey, "", "", 10, owner,
                              link == ResultLink::kRaceMemo ? 1 : 0, mmdd, raceKey);
    default:
      break;
  }
  // Commands about the runner.
  if (runner < 1 || runner > sd.EntryCount) return false;
  // Horse numbers start at 1 and the list at 0; the check above keeps the index in range. This is
  // a reference to the window's own entry, so what PrepareItem loads below can be read through it.
  const SU_SD& r = sd.Runners[static_cast<size_t>(runner - 1)];
  switch (link) {
    case ResultLink::kJockey:
      // A code of 0 means that no person is known; the command ends without a message.
      if (r.Kisi.KCCode <= 0) return false;
      return DispKisiData(r.Kisi, ctx);
    case ResultLink::kTrainer:
      if (r.Chok.KCCode <= 0) return false;
      return DispChokData(r.Chok, ctx);
    case ResultLink::kOwner:
      if (r.OwnerCode <= 0) return false;
      return v.Screens().Call(DispOwnerDataReq{r.OwnerCode}, ctx);
    case ResultLink::kBreeder:
      // Must come before the breeder code is read: item 28 is the breeder column, and preparing it
      // brings in the master data behind it.
      s.PrepareItem(runner, 28);
      if (r.Master.BrdrCode <= 0) return false;
      return v.Screens().Call(DispBreederDataReq{r.Master.BrdrCode}, ctx);
    case ResultLink::kHorseData: {
      DispUmaDataInListReq req;
      // Sends the horses in row order, so the horse screen can follow the list as sorted here;
      // position is the row of the chosen runner, counted from 1.
      for (int row = 1; row <= sd.EntryCount; ++row) {
        const int n = s.RunnerOfRow(row);
        if (n < 1) continue;
        req.keys += sd.Runners[static_cast<size_t>(n - 1)].Horse.UXCode.str();
        if (n == runner) req.position = row;
      }
      req.raceKey = raceKey;
      return v.Screens().Call(req, ctx);
    }
    case ResultLink::kPedigree:
      return v.Screens().Call(DispKettoHyoReq{r.Horse.UXCode.str()}, ctx);
    case ResultLink::kKeitoExplain:
      if (r.Horse.UXKtF1Code <= 0) return false;
      return v.Screens().Call(ShowKeitoExplainReq{r.Horse.UXKtF1Code}, ctx);
    case ResultLink::kPrevRun:
      // Item 62 is the previous run's date; preparing it loads the run whose id is read next. The
      // latest and next runs do the same with 117 and 85.
      s.PrepareItem(runner, 62);
      return OpenRunResults(s, r, r.Prev.PrevId, ctx);
    case ResultLink::kLatestRun:
      s.PrepareItem(runner, 117);
      return OpenRunResults(s, r, r.Latest.LatestId, ctx);
    case ResultLink::kNextRun: {
      s.PrepareItem(runner, 85);
      const std::string& id = r.Next.NextId;
      // The id's length decides: exactly 16 characters is a race card entry, a longer id is a
      // finished run, and a shorter or empty one is turned down by OpenRunResults.
      if (id.size() == 16) {
        // An entry of a coming race card: the race-day menu on that race.
        if (OpenDdenForRaceId(id, s.ownNode, owner)) return true;
        return LinkRefused(SJ(u8"出馬表データが見つかりません [") + id + "]");
      }
      return OpenRunResults(s, r, id, ctx);
    }
    case ResultLink::kPrevJockey:
    case ResultLink::kNextJockey: {
      const bool prev = link == ResultLink::kPrevJockey;
      // 77 and 93 are the previous and next jockey columns, prepared before the jockey's record is
      // read.
      s.PrepareItem(runner, prev ? 77 : 93);
      const KCRecord& k = prev ? r.Prev.Run.Kisi : r.Next.Run.Kisi;
      if (k.KCCode <= 0) return false;
      return DispKisiData(k, ctx);
    }
    case ResultLink::kHorseMemo:
    case ResultLink::kJockeyMemo:
    case ResultLink::kTrainerMemo: {
      // The name becomes the memo's file name, so an empty one is refused. A horse's name is put
      // together from the name field and NameRest.
      const std::string name =
          link == ResultLink::kHorseMemo    ? StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest
          : link == ResultLink::kJockeyMemo ? StripSpaces(r.Kisi.KCName.view(), 8)
                                            : StripSpaces(r.Chok.KCName.view(), 8);
      if (name.empty()) return false;
      const int kind = link == ResultLink::kHorseMemo ? 1 : link == ResultLink::kJockeyMemo ? 0 : 5;
      return ShowExternalFile(name, "", "", kind, owner, 1, mmdd, raceKey);
    }
    case ResultLink::kSaleText: {
      s.PrepareItem(runner, 102);
      // The stored text only tells whether there is a sale; the text shown is fetched by the horse
      // key.
      if (r.Master.SaleText.empty()) return false;
      v.messenger().Show(v.GetSaleText(r.Horse.UXCode.view(), 2, 5));
      return true;
    }
    default:
      return false;
  }
}

// Fills in conditions without opening anything. Kind 4 returns early with a name and places only;
// the other kinds share the course and then add their own part. An unknown kind gives nullopt.
std::optional<DispRaceSearchReq> ResultRaceSearch(const S_SD& sd, int kind) {
  DispRaceSearchReq req;
  RaceSearchCond& c = req.cond;
  c.raceMode = 4;
  c.rangeKind = 1;
  c.finishFrom = 1;
  c.finishTo = 2;
  const int place = StrToIntZ(sd.PlaceCode);
  if (kind == 4) {
    c.raceName = StripSpaces(sd.RaceName, sd.RaceName.size());
    // Places are searched by group: a race at place 5 gets 3, 4, 5 and 6. A place above 10 presets
    // none.
    if (place >= 1 && place <= 2) c.places = {1, 2};
    if (place >= 3 && place <= 6) c.places = {3, 4, 5, 6};
    if (place >= 7 && place <= 10) c.places = {7, 8, 9, 10};
    return req;
  }
  if (kind != 0 && kind != 1 && kind != 3) return std::nullopt;
  c.distanceFrom = c.distanceTo = sd.Distance;
  c.places = {place};
  c.trackCode = sd.TrackCode;
  if (kind == 0) {
    const int month = StrToIntZ(sd.MonthText);
    // The month and its two neighbours, wrapping at the year's end: January gives 12, 1, 2 and
    // December 11, 12, 1.
    c.months = {month == 1 ? 12 : month - 1, month, month == 12 ? 1 : month + 1};
    // A class byte outside the bands presets no class.
    const int group = RaceSearchClassGroup(sd.ClassCode);
    if (group > 0) c.classes = {group};
    // Kinds 11 to 14 map to ages 1 to 4, so 13 presets 3; other kinds preset no age.
    if (sd.RaceKind >= 11 && sd.RaceKind <= 14) c.ages = {sd.RaceKind - 10};
    // The second character of the symbol decides; a shorter text counts as blank and presets
    // nothing.
    const char symbol = sd.RaceSymbol.size() >= 2 ? sd.RaceSymbol[1] : ' ';
    if (symbol == '0') c.symbols = {2};
    if (symbol == '2') c.symbols = {1};
    if (symbol == '4') c.symbols = {3};
    if (sd.WeightType == 1) c.handicap = 2;
  }
  if (kind == 3) {
    // From the day before the race back to 1 January of that day's year.
    c.rangeKind = 2;
    c.start = PrevDayYyyymmdd(LinkDate8(sd));
    // The range runs backwards, start being the later day. The year is taken from start, not from
    // the race: for a race on 1 January, the race's own year would put the end after the start.
    c.end = c.start.substr(0, 4) + "0101";
    req.runAtOnce = true;
    req.item = 1001;
  }
  return req;
}

bool OpenResultSearch(ResultsScreen& s, int kind, void* owner) {
  if (s.loadFailed()) return false;
  const S_SD& sd = s.sd();
  TVLM& v = Vlm();
  if (kind >= 10 && kind <= 13) {
    // The same graded race over the ten years up to this one.
    if (sd.TokuNo <= 0) return false;
    DispRaceSearchReq req;
    RaceSearchCond& c = req.cond;
    c.raceMode = 5;
    c.rangeKind = 2;
    // Both end years count: a race of 2024 searches from 20241231 back to 20150101.
    const int year = FullYear(sd.Year2);
    c.start = StrFormat("%4.4d1231", year);
    c.end = StrFormat("%4.4d0101", year - 9);
    c.finishFrom = 1;
    // Kind 13 takes finishes 1 to 28; the other three list winners only.
    c.finishTo = kind == 13 ? 28 : 1;
    c.specialRaceNo = sd.TokuNo;
    // Kinds 11 and 12 keep to this race's course; 10 and 13 also find runnings at another place or
    // distance.
    if (kind == 11 || kind == 12) {
      c.distanceFrom = c.distanceTo = sd.Distance;
      c.places = {StrToIntZ(sd.PlaceCode)};
      c.trackCode = sd.TrackCode;
    }
    req.runAtOnce = true;
    req.item = kind == 12 ? 1001 : 0;
    return v.Screens().Call(req, OpenContext{s.ownNode, owner});
  }
  const std::optional<DispRaceSearchReq> req = ResultRaceSearch(sd, kind);
  if (!req) return false;
  // These searches open under the race-card root, while the graded ones above open under this
  // window's node.
  return v.Screens().Call(*req, OpenContext{v.RaceCardRoot, owner});
}

std::string ResultRaceLinkKey(const S_SD& sd) {
  // Zero padding keeps the tail six characters long: track code 17 and 1200 metres give "171200".
  return sd.RaceKey() + sd.MonthText + sd.DayText +
         StrFormat("%2.2d%4.4d", sd.TrackCode, sd.Distance);
}

// The two-digit year is widened before the comparison, so 2009 is the first year that passes.
bool GradeItemsShown(const S_SD& sd) { return sd.TokuNo > 0 && FullYear(sd.Year2) > 2008; }

std::string ResultMemoFile(const S_SD& sd, int kind, std::string_view name) {
  // The folder depends on the kind, race key and month-day; the name only picks the file inside
  // it.
  return ExternalNamedFile(GetExternalFolder(kind, sd.RaceKey(), sd.MonthText + sd.DayText), name);
}

}  // namespace zelq
