// The race card's search links to lists and searches and its small commands.
#include "screens/racecard/card/card_small_commands.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/grade_race_keys.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_settings.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// A card without a view gives a null owner handle.
OpenContext CardContext(const RaceCard& card) {
  return OpenContext{card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr};
}

// Loops over the runners use this bound because runnerCount may exceed the number of entries held.
int RunnerRows(const RaceCard& card) { return std::min(card.runnerCount, static_cast<int>(card.runners.size())); }

// The false result lets a command show the message and report failure in one return statement.
bool NoHorseData() {
  Vlm().messenger().Show(SJ(u8"有効な馬データがありません"));
  return false;
}

// The runners' 8-character horse keys, joined.
std::string RunnerHorseKeys(const RaceCard& card) {
  // The keys are joined without a separator, so each must be exactly 8 characters; a shorter one
  // would shift all keys after it. Two usable runners give 16 characters.
  std::string keys;
  for (int i = 0; i < RunnerRows(card); ++i) {
    const std::string key = card.runners[static_cast<size_t>(i)].OUIndex.UXCode.str();
    if (key.size() == 8 && StrToIntZ(key) > 0) keys += key;
  }
  return keys;
}

// Accepts two-character codes with the numbers 1 to 10: "05" and "10" pass, "11" does not. The
// first character is tested on its own, so a code that starts with a letter fails whatever number
// is parsed from it.
bool CentralRun(const OS_UD& run) {
  const std::string code = run.OSJyoCD.str();
  const int place = StrToIntZ(code);
  return code.size() == 2 && code[0] >= '0' && code[0] <= '9' && place >= 1 && place <= 10;
}

}  // namespace

bool OpenCourseRecordList(RaceCard& card) {
  return Vlm().Screens().Call(DispCourseRecordListReq{card.header.place, 0}, CardContext(card));
}

// Only the low two bits of the course flags go into the request; OpenRecordRace passes the same
// two bits as the surface.
bool OpenCourseRecordHistory(RaceCard& card) {
  return Vlm().Screens().Call(
      DispCourseRecordOfRaceReq{card.header.place, 0, card.header.distance, card.header.courseFlags & 3},
      CardContext(card));
}

bool OpenRecordRace(RaceCard& card) {
  FindRecordRaceReq find;
  find.raceId = card.header.RaceId();
  find.distance = card.header.distance;
  find.surface = card.header.courseFlags & 3;
  find.raceKind = card.header.raceKind;
  find.trackCode = card.header.trackCode;
  return OpenRecordRaceResults(find, CardContext(card));
}

// Opens under the general root instead of the card's own node, but keeps the card's window as
// owner.
bool SendRunnersToSuma(RaceCard& card) {
  const std::string keys = RunnerHorseKeys(card);
  if (keys.empty()) return NoHorseData();
  TVLM& v = Vlm();
  return v.Screens().Call(SendToSumaReq{keys, false}, OpenContext{v.GeneralRoot, CardContext(card).owner});
}

bool OpenAllSiblings(RaceCard& card) {
  const std::string keys = RunnerHorseKeys(card);
  if (keys.empty()) return NoHorseData();
  return Vlm().Screens().Call(DispAllBrosReq{keys, false}, CardContext(card));
}

bool OpenAllSiresOffspring(RaceCard& card) {
  std::string codes;
  for (int i = 0; i < RunnerRows(card); ++i) {
    const int sire = card.runners[static_cast<size_t>(i)].OUIndex.UXKtF1Code;
    // Zero padding gives each code the same width in the joined text: 1234 becomes "00001234". Two
    // runners by the same sire add the code twice.
    if (sire > 0) codes += StrFormat("%8.8d", sire);
  }
  if (codes.empty()) return NoHorseData();
  return Vlm().Screens().Call(DispDumaKinshipReq{codes, 0}, CardContext(card));
}

// Each accepted run adds one CR LF line to each of the three texts, so their lines stay in step
// and begin with the same run key. A race in which two of the runners met is entered once for each
// of them.
PastRunLists RunnerPastRunLists(const RaceCard& card, int limit) {
  PastRunLists l;
  const Denma& h = card.header;
  const std::string mmdd = h.month + h.dayOfMonth;
  const std::string place = PlaceName(h.place) + std::string(1, h.day);
  for (int i = 0; i < RunnerRows(card); ++i) {
    const O_UD& r = card.runners[static_cast<size_t>(i)];
    // The horse number is appended as two digits, so number 7 adds "07" to the race key.
    const std::string id = RaceKeyToRaceId(card.raceKey + StrFormat("%2.2d", r.OUUmaban), mmdd);
    // Describes today's race and runner, so it is built once per runner and repeated for each of
    // his runs. The carried weight is held in tenths: 550 prints as 55.0.
    const std::string text =
        place + StrFormat(" %2dR %-12s ", StrToIntZ(h.raceNo), h.shortName.c_str()) +
        std::string(SurfaceLetter(h.courseFlags)) +
        StrFormat("%4.4d %2d", h.distance, r.OUUmaban) + SJ(u8"番") +
        StrFormat(" %-8s %4.1f", StripSpaces(r.OUKisi.KCName.view(), 8).c_str(), r.OUFutan / 10.0);
    int n = 0;
    for (const OS_UD& run : r.OURuns) {
      if (IsEndEntry(run) || (limit > 0 && n >= limit)) break;
      // Counted before the racecourse test, so a run elsewhere uses up part of the limit: with
      // limit 3 and the runs central, local, central, central, only two lines are added.
      ++n;
      if (!CentralRun(run)) continue;
      const std::string key = RunRunnerKey(run);
      l.keys += key + "\r\n";
      l.pairs += key + id + "\r\n";
      l.texts += key + text + "\r\n";
    }
  }
  return l;
}

DispRaceSearchReq RunnersSameCourseSearch(const RaceCard& card, const PastRunLists& lists) {
  DispRaceSearchReq req = RaceListSearch(28);
  RaceSearchCond& c = req.cond;
  c.places = {card.header.place};
  // Equal bounds ask for exactly this race's distance.
  c.distanceFrom = c.distanceTo = card.header.distance;
  c.trackCode = card.header.trackCode;
  c.raceKeys = lists.keys;
  c.raceKeyPairs = lists.pairs;
  c.raceKeyTexts = lists.texts;
  req.item = 3;
  return req;
}

bool SearchRunnersPastRuns(RaceCard& card, int tag) {
  // Zero means no limit, which is what the tags that don't ask for a number pass on.
  int limit = 0;
  if (tag == 1) {
    std::string answer;
    if (!Dialogs().InputText(SJ(u8"～走入力"), SJ(u8"検索するレース数は？(地方・海外レースは検索されません)"),
                             &answer)) {
      return false;
    }
    limit = StrToIntZ(TrimView(answer));
    // Zero must be refused here because RunnerPastRunLists would take it as all runs.
    if (limit <= 0) return false;
  }
  const PastRunLists lists = RunnerPastRunLists(card, limit);
  TVLM& v = Vlm();
  // Tag 2 needs the search conditions as well as the lists and opens under the race card root; the
  // other tags send the bare lists and open under the card's node.
  if (tag == 2) {
    return v.Screens().Call(RunnersSameCourseSearch(card, lists),
                            OpenContext{v.RaceCardRoot, CardContext(card).owner});
  }
  return v.Screens().Call(DispRaceListDlogReq{lists.keys, lists.pairs, lists.texts}, CardContext(card));
}

DispRaceSearchReq MeetingRacesSearch(const RaceCard& card, int tag) {
  DispRaceSearchReq req = RaceListSearch(tag == 0 ? 1 : 28);
  // Only the leading part of the race key is used, without the parts that follow it, so one line
  // stands for more than this single race.
  req.cond.raceKeys = PartText(card.raceKey, race_key::PlaceYearKaiji) + "\r\n";
  req.item = 0;
  return req;
}

bool OpenMeetingRaces(RaceCard& card, int tag) {
  TVLM& v = Vlm();
  // Passes no owner window, unlike the other commands here, which pass the card's.
  return v.Screens().Call(MeetingRacesSearch(card, tag), OpenContext{v.RaceCardRoot, nullptr});
}

// An empty result has two causes: no special race number, or no keys for the earlier years. Only
// the second sets *noneFound, so the caller can tell them apart. The pointer is written on every
// call and must not be null.
std::optional<DispRaceSearchReq> GradeRaceSearch(const RaceCard& card, int tag, bool* noneFound) {
  *noneFound = false;
  const Denma& h = card.header;
  if (h.specialRaceNo <= 0) return std::nullopt;
  const int y = FullYear(h.year);
  // The current year is left out: a 2024 race looks at 2014 to 2023.
  const std::string keys = CollectGradeRaceKeys(h.specialRaceNo, y - 10, y - 1);
  if (keys.empty()) {
    *noneFound = true;
    return std::nullopt;
  }
  DispRaceSearchReq req = RaceListSearch(tag == 3 ? 28 : 1);
  RaceSearchCond& c = req.cond;
  c.specialRaceNo = h.specialRaceNo;
  c.raceNumbers = {7, 8, 9, 10, 11, 12};
  // Tags 1 and 2 restrict the search to this distance, racecourse and track code; tags 0 and 3
  // leave the course open.
  if (tag == 1 || tag == 2) {
    c.distanceFrom = c.distanceTo = h.distance;
    c.places = {h.place};
    c.trackCode = h.trackCode;
  }
  c.raceKeys = keys;
  req.item = tag == 2 ? 1001 : 0;
  return req;
}

bool SearchSameGradedRace(RaceCard& card, int tag) {
  bool none = false;
  const std::optional<DispRaceSearchReq> req = GradeRaceSearch(card, tag, &none);
  // The message appears only after a search that found nothing; a race without a special number
  // returns false silently.
  if (none) {
    Vlm().messenger().Show(SJ(u8"該当する重賞レースが見つかりませんでした.\r\n他の方法で検索すると見つかる場合もあります."));
  }
  if (!req) return false;
  return Vlm().Screens().Call(*req, CardContext(card));
}

std::string CardUpperText(const RaceCard& card) {
  const CardHeaderView& p = card.panels;
  // The weather and going as their panels show them; a hidden panel gives nothing.
  const auto shown = [](const CardGoingPanel& panel) { return panel.visible ? panel.caption : std::string(); };
  // The separating spaces stay in the text even when a hidden panel contributes nothing.
  const std::string weather = shown(card.going.weather), going = shown(card.going.going);
  std::string t = p.date + " " + p.meeting + " " + p.fieldSize + " " + p.time + " " + weather + "\r\n";
  t += p.raceNo + " ";
  // The line break belongs to the title: without one, the class text follows the race number on
  // the same line.
  if (p.titleVisible) t += p.title + "\r\n";
  t += p.classText + " " + p.distance + " " + going + "\r\n";
  return t;
}

void CopyCardUpper(RaceCard& card) { CopyToClipboard(CardUpperText(card)); }

// Returns 0 for a card that is not virtual before anything is changed, so a real card keeps its
// jockeys.
int TakeLastJockeys(RaceCard& card) {
  if (!IsVirtualCard(card.kind)) return 0;
  int changed = 0;
  for (int i = 0; i < RunnerRows(card); ++i) {
    O_UD& r = card.runners[static_cast<size_t>(i)];
    // Only the newest run counts; if it is unusable, the runner keeps his jockey and older runs
    // are not tried.
    if (r.OURuns.empty() || IsEndEntry(r.OURuns[0])) continue;
    const OS_UD& last = r.OURuns[0];
    if ((last.OSStatus != kRunLoaded && last.OSStatus != kRunReload) || last.OSKisi.KCCode <= 0) continue;
    r.OUKisi = last.OSKisi;
    // Counts each jockey taken over, even when he is the one the runner already had.
    ++changed;
  }
  if (card.view() != nullptr) card.view()->RefreshGrids();
  return changed;
}

// With the shared setting on, 0 or 1000 resets both bases to 100 and asks for no repaint, while
// 120 is stored in both. With it off, the position goes into the card unchecked and the shared
// base is left alone.
ColourBaseChange ColourBaseEdited(RaceCard& card, int position) {
  RaceCardState& st = CardSettings();
  if (st.WindowFlag2.IsOn(card_flag2::kKeepColourBase)) {
    if (position < 1 || position > 999) {
      st.STColorV = 100;
      card.colourBase = 100;
      return {100, false};
    }
    st.STColorV = position;
  }
  card.colourBase = position;
  return {position, true};
}

}  // namespace zelq
