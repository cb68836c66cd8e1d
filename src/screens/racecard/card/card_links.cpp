/*
 * Opens other screens from the race card. OpenCardLink is the main entry: it handles links for the
 * whole race first and then those that need the runner under the cursor. Each link checks its
 * conditions, fills a request from the card's header and runners, and hands it to the screen
 * registry, in many cases after looking for a window that is already open under the card. Race
 * searches are opened under the race card root instead of the card. A false result means that the
 * link was refused or that the called screen returned false.
 */
#include "screens/racecard/card/card_links.h"

#include <algorithm>

#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/date_steps.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_odds.h"

namespace zelq {
namespace {

// The card may have no view, in which case the new screen gets no owner window.
OpenContext CardContext(RaceCard& card) {
  return {card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr};
}

// A screen that lives under the card is brought to the front instead of
// being opened twice.
bool BroughtToFront(RaceCard& card, std::string_view prefix) {
  // A card without a node (0) has no children to look for, so the caller goes on to open the
  // screen.
  return card.ownNode != 0 && Vlm().History.ShowHistoryChild(card.ownNode, prefix);
}

// The runner of the cursor row; nullptr when the row holds none.
O_UD* CursorRunner(RaceCard& card) {
  // Rows count from 1 while the runners are stored from 0. The row is checked against both the
  // runner count and the size of the list, because the two may differ.
  const int row = card.currentRow;
  if (row < 1 || row > card.runnerCount || row > static_cast<int>(card.runners.size()))
    return nullptr;
  return &card.runners[static_cast<size_t>(row - 1)];
}

// Returns false so that a caller can show the message and leave in one statement.
bool Refuse(const std::string& message) {
  Vlm().messenger().Show(message);
  return false;
}

template <class Req>
bool OpenUnderCard(RaceCard& card, const Req& req, std::string_view prefix) {
  // Bringing an existing window to the front counts as success, and the new request is then
  // dropped unused.
  if (BroughtToFront(card, prefix)) return true;
  return Vlm().Screens().Call(req, CardContext(card));
}

bool OpenOdds(RaceCard& card, int mode, int horseNo) {
  // A horse number above 0 selects the refusal rule for one horse's odds; 0 stands for the whole
  // race.
  const std::string refusal = OddsRefusal(card, horseNo > 0);
  if (!refusal.empty()) return Refuse(refusal);
  DispCardOddsReq req;
  req.card = &card;
  req.raceKey = card.raceKey;
  req.mmdd = card.header.month + card.header.dayOfMonth;
  req.mode = mode;
  req.horseNo = horseNo;
  return OpenUnderCard(card, req, "fmDods");
}

// The codes of every runner that has one, joined.
template <class F>
std::string JoinedCodes(const RaceCard& card, const char* format, F code) {
  std::string joined;
  for (int n = 1; n <= card.runnerCount && n <= static_cast<int>(card.runners.size()); ++n) {
    const int c = code(card.runners[static_cast<size_t>(n - 1)]);
    // Codes are joined without a separator, so the format must have a fixed width: with "%5.5d",
    // 1234 and 56 become "0123400056". Runners whose code is 0 or less are skipped.
    if (c > 0) joined += StrFormat(format, c);
  }
  return joined;
}

// The hill-training line of a runner: horse key, racecourse, race number,
// short race name, horse number, surface letter and distance.
std::string HanroLine(const RaceCard& card, const O_UD& r) {
  const Denma& h = card.header;
  return r.OUIndex.UXCode.str() + PlaceName(h.place) +
         StrFormat("%2dR %-12s %2d番 ", StrToIntZ(h.raceNo), h.shortName.c_str(), r.OUUmaban) +
         std::string(SurfaceLetter(h.courseFlags)) + StrFormat("%4d", h.distance);
}

std::string HanroLines(const RaceCard& card) {
  std::string lines;
  for (int n = 1; n <= card.runnerCount && n <= static_cast<int>(card.runners.size()); ++n) {
    const O_UD& r = card.runners[static_cast<size_t>(n - 1)];
    // A runner without a valid horse key gets no line, so there may be fewer lines than runners,
    // or none.
    if (IsUmaKey(r.OUIndex.UXCode.view())) lines += HanroLine(card, r) + "\r\n";
  }
  return lines;
}

// The other rankings read the day's odds and every runner's best corrected
// times: both are made ready first, under the progress bar.
void PrepareOtherRanks(RaceCard& card) {
  // Odds are loaded only if the card doesn't have them yet; the best times are calculated on each
  // call.
  if (!card.oddsLoaded) LoadCardOdds(card);
  // The smaller of the two counts is both the loop limit and the length of the progress bar, which
  // keeps them in step.
  const int n = std::min(card.runnerCount, static_cast<int>(card.runners.size()));
  SharedState& shared = Shared();
  shared.BeginProgress(n, 1);
  for (int row = 1; row <= n; ++row) {
    shared.SetProgressPosition(row);
    CalcBestHoseiTimes(card, row);
  }
  shared.EndProgress();
}

bool OpenSearch(RaceCard& card, const std::optional<DispRaceSearchReq>& req) {
  // An empty request means that there is nothing to search for, and no screen is opened.
  if (!req) return false;
  // The search hangs under the race card root with no owner window, so it isn't tied to this
  // card's node.
  const OpenContext ctx{Vlm().RaceCardRoot, nullptr};
  (void)card;
  return Vlm().Screens().Call(*req, ctx);
}

}  // namespace

std::string OddsRefusal(const RaceCard& card, bool horseOdds) {
  // Only the odds of the whole race need a normal card; one horse's odds pass this test on other
  // kinds of card too. The limit of 18 runners below holds for both.
  if (!horseOdds && card.kind != kCardNormal) {
    return SJ(
        u8"仮想出馬表からオッズ画面は開けません\r\n\r\nオッズ表示や投票のためには確定した馬番が必要"
        u8"です");
  }
  if (card.runnerCount > 18) return SJ(u8"19頭立て以上のレースではオッズ画面は開けません");
  return {};
}

std::string BetMemoRefusal(const RaceCard& card) {
  if (card.kind != kCardNormal) return SJ(u8"仮想出馬表から買い目画面は開けません");
  if (card.runnerCount > 18) return SJ(u8"19頭立て以上のレースでは買い目画面は開けません");
  return {};
}

// There are two switches: the first serves links for the whole race, and its default leads on to
// those that need the cursor runner. A new link that needs no runner belongs in the first, or else
// it is refused whenever the cursor row is empty.
bool OpenCardLink(RaceCard& card, CardLink link) {
  TVLM& v = Vlm();
  const OpenContext ctx = CardContext(card);
  switch (link) {
    case CardLink::kTimeRank:
      return OpenUnderCard(card, DispTimeRankReq{&card}, "fmDtrk");
    case CardLink::kHeadToHead:
      return OpenUnderCard(card, DispHeadToHeadReq{&card}, "fmDtai");
    case CardLink::kOtherRank:
      // The check stands here, not in OpenUnderCard, so that a window already open comes to the
      // front without the odds and best times being prepared again.
      if (BroughtToFront(card, "fmDERK")) return true;
      PrepareOtherRanks(card);
      return v.Screens().Call(DispOtherRankReq{&card}, ctx);
    case CardLink::kPrize:
      return v.Screens().Call(DispPrizeReq{&card}, ctx);
    case CardLink::kOdds:
      return OpenOdds(card, 0, 0);
    case CardLink::kOddsBet:
      return OpenOdds(card, 1, 0);
    case CardLink::kOddsMenu:
      return OpenOdds(card, 10, 0);
    case CardLink::kBetMemo: {
      // The refusal is asked for before anything else, so the user sees the message even if a bet
      // memo window is already open.
      const std::string refusal = BetMemoRefusal(card);
      if (!refusal.empty()) return Refuse(refusal);
      const Denma& h = card.header;
      DispBetMemoReq req{&card, card.raceKey, h.month, h.dayOfMonth, card.runnerCount};
      req.ageLimit = h.raceKind;
      req.grade = h.grade;
      req.raceCond = static_cast<uint8_t>(h.classCode);
      req.raceDataKind = h.dataKind;
      return OpenUnderCard(card, req, "fmPmem");
    }
    case CardLink::kZosa:
      // Refused without a message, unlike the bet memo.
      if (card.kind != kCardNormal) return false;
      return OpenUnderCard(
          card,
          DispZosaReq{&card, card.raceKey, card.header.month, card.header.dayOfMonth,
                      static_cast<uint8_t>(card.header.classCode), card.runnerCount},
          "fmZosa");
    case CardLink::kCardAnalysis:
      // This is an ordered comparison: card kinds numbered above the entry list are turned away.
      if (card.kind > kCardEntryList) return false;
      return v.Screens().Call(DispCardAnalysisReq{&card, 0, {}}, ctx);
    case CardLink::kMeetingTimeAnalysis: {
      DispMeetingTimeAnalysisReq req{card.raceKey, card.header.distance, card.header.IsDirt()};
      return v.Screens().Call(req, OpenContext{v.RaceCardRoot, nullptr});
    }
    case CardLink::kSameCourseTimeAnalysis: {
      DispRaceSearchReq req;
      RaceSearchCond& c = req.cond;
      c.raceMode = 4;
      c.distanceFrom = c.distanceTo = card.header.distance;
      c.places = {card.header.place};
      c.trackCode = card.header.trackCode;
      // Finish positions 1 to 1 restrict the search to winners.
      c.finishFrom = c.finishTo = 1;
      c.rangeKind = 2;
      const std::string date8 = StrFormat("%4.4d", FullYear(card.header.year)) + card.header.month +
                                card.header.dayOfMonth;
      // The range runs backwards from the day before the race to 1 January of that day's year. A
      // race on 15 March 2021 gives 20210314 and 20210101.
      c.start = PrevDayYyyymmdd(date8);
      // The year comes from `start`, not from the race date, so a race on 1 January 2020 searches
      // 20191231 back to 20190101 and not an empty range.
      c.end = c.start.substr(0, 4) + "0101";
      req.runAtOnce = true;
      req.item = 1001;
      return OpenSearch(card, req);
    }
    case CardLink::kHillTrainingAll: {
      const std::string lines = HanroLines(card);
      const std::string date6 = card.header.Date6();
      return v.Screens().Call(DispHanroOfListReq{lines, date6, 24}, ctx);
    }
    case CardLink::kAllJockeys:
      // DispKisiDlog serves jockeys and trainers alike; the flag is false for jockey codes and
      // true for trainer codes.
      return DispKisiDlog(JoinedCodes(card, "%5.5d", [](const O_UD& r) { return r.OUKisi.KCCode; }),
                          false, ctx);
    case CardLink::kAllTrainers:
      return DispKisiDlog(JoinedCodes(card, "%5.5d", [](const O_UD& r) { return r.OUChok.KCCode; }),
                          true, ctx);
    case CardLink::kAllSires:
      return DispSireDlog(
          0, JoinedCodes(card, "%8.8d", [](const O_UD& r) { return r.OUIndex.UXKtF1Code; }), ctx);
    case CardLink::kAllSiresSameCourse:
      return OpenSearch(card, SameCourseHistorySearch(card, 2, true));
    case CardLink::kAllPairs:
      return OpenSearch(card, SameCourseHistorySearch(card, 3, true));
    default:
      break;
  }
  // The cursor runner's links.
  O_UD* r = CursorRunner(card);
  // From here on each link needs a runner, so an empty cursor row ends the call without a message.
  if (r == nullptr) return false;
  // A code of 0 means that the runner has none; the links below test for that before opening their
  // screen.
  const int jockey = r->OUKisi.KCCode, trainer = r->OUChok.KCCode, sire = r->OUIndex.UXKtF1Code;
  switch (link) {
    case CardLink::kHorseOdds:
      // A runner whose number is still 0 is treated as a request for the whole race's odds, so the
      // stricter refusal applies to it.
      return OpenOdds(card, 0, r->OUUmaban);
    case CardLink::kJockeyData:
      return jockey > 0 && DispKisiData(r->OUKisi, ctx);
    case CardLink::kTrainerData:
      return trainer > 0 && DispChokData(r->OUChok, ctx);
    case CardLink::kOwnerData:
      return r->OUOwnrCode > 0 && DispOwnerData(r->OUOwnrCode, ctx);
    case CardLink::kBreederData:
      return r->OUIndex.UXBrdrCode > 0 && DispBreederData(r->OUIndex.UXBrdrCode, ctx);
    case CardLink::kTrainerHorses:
      return trainer > 0 && DispDumaByCode(trainer, ctx);
    case CardLink::kJockeyHistory:
      return jockey > 0 && DispKisiDlog(StrFormat("%5.5d", jockey), false, ctx);
    case CardLink::kTrainerHistory:
      return trainer > 0 && DispKisiDlog(StrFormat("%5.5d", trainer), true, ctx);
    case CardLink::kJockeyTrainerHistory: {
      // Both codes are required, because the search is for the pair.
      if (jockey <= 0 || trainer <= 0) return false;
      DispRaceSearchReq req;
      req.cond.listMode = 2;
      req.cond.jockeyCodes = StrFormat("%5.5d", jockey);
      req.cond.trainerCodes = StrFormat("%5.5d", trainer);
      return OpenSearch(card, req);
    }
    case CardLink::kSireHistory:
      return sire > 0 && DispSireDlog(0, StrFormat("%8.8d", sire), ctx);
    case CardLink::kPedigree: {
      DispKettoHyoForRunnersReq req;
      for (int n = 1; n <= card.runnerCount && n <= static_cast<int>(card.runners.size()); ++n) {
        // No runner is skipped, so the n-th key belongs to row n, and the cursor row in `req.n`
        // points at the right horse.
        req.keys += card.runners[static_cast<size_t>(n - 1)].OUIndex.UXCode.str();
      }
      req.raceHeader = card.raceRecord;
      req.n = card.currentRow;
      req.card = &card;
      req.cardAlive = card.lifeToken;
      return v.Screens().Call(req, ctx);
    }
    case CardLink::kSiblings:
      return v.Screens().Call(DispUmaBrothersReq{r->OUIndex.UXCode.str(), r->OUIndex.UXName.str()},
                              ctx);
    case CardLink::kKeitoExplain:
      return sire > 0 && v.Screens().Call(ShowKeitoExplainReq{sire}, ctx);
    case CardLink::kSankuList: {
      // Developer mode only: the dam's offspring, unregistered horses included.
      if (!v.DeveloperMode) return false;
      DispSankuListReq req;
      req.code = r->OUIndex.UXKtM1Code;
      req.kind = 2;
      req.name = std::string(TrimBlanks(r->OUMName.view()));
      return v.Screens().Call(req, ctx);
    }
    case CardLink::kHillTraining: {
      const std::string lines = HanroLines(card);
      // When no runner has a valid horse key there is nothing to show, so the screen isn't opened.
      if (lines.empty()) return false;
      return OpenUnderCard(card, DispCardHanroReq{&card, lines, card.currentRow}, "fmDhan");
    }
    default:
      return false;
  }
}

bool ShowCardRaceRecord(const RaceCard& card) {
  // Shows the raw race record in developer mode only, and only if the card holds one.
  if (!Vlm().DeveloperMode || card.raceRecord.empty()) return false;
  ShowDataDump(card.raceRecord, card.caption);
  return true;
}

// Opens the card analysis for one person or horse name taken from the cursor runner. The tag
// selects both the analysis kind and the field the key is read from.
bool OpenRunnerList(RaceCard& card, int tag) {
  if (card.kind > kCardEntryList) return false;
  O_UD* r = CursorRunner(card);
  if (r == nullptr) return false;
  // Indexed by the tag itself, so the six tags have to be 0 to 5 in the order of this table.
  static constexpr int kKinds[6] = {1, 3, 6, 7, 8, 10};
  // The range check must stay ahead of the table access in the last line.
  if (tag < kRunnersOfJockey || tag > kRunnersOfDamSire) return false;
  std::string key;
  switch (tag) {
    case kRunnersOfJockey:
      // Jockey and trainer keys are the name followed by the five-digit code, so code 56 adds
      // "00056". Without a code the key stays empty and the call ends below, even if a name is
      // present.
      if (r->OUKisi.KCCode > 0) key = r->OUKisi.KCName.str() + StrFormat("%5.5d", r->OUKisi.KCCode);
      break;
    case kRunnersOfTrainer:
      if (r->OUChok.KCCode > 0) key = r->OUChok.KCName.str() + StrFormat("%5.5d", r->OUChok.KCCode);
      break;
    case kRunnersOfOwner:
      // Owner, breeder, sire and dam's sire are looked up by name alone.
      key = r->OUOwnrName;
      break;
    case kRunnersOfBreeder:
      key = r->OUBrdrName;
      break;
    case kRunnersOfSire:
      key = r->OUFName.str();
      break;
    case kRunnersOfDamSire:
      key = r->OUMFName.str();
      break;
  }
  if (key.empty()) return false;
  return Vlm().Screens().Call(DispCardAnalysisReq{&card, kKinds[tag], key}, CardContext(card));
}

bool OpenSameCourseHistory(RaceCard& card, int tag, bool askFirst) {
  return OpenSearch(card, SameCourseHistorySearch(card, tag, askFirst));
}

bool SearchSameRace(RaceCard& card, int a) { return OpenSearch(card, SameRaceSearch(card, a)); }

bool OpenMeetingAnalysis(RaceCard& card, int tag) {
  const DispMeetingAnalysisReq req = MeetingAnalysisRequest(card, tag);
  // Either a meeting or a days value is enough to go on; the call is refused only when both are
  // absent.
  if (req.meetings.empty() && !req.days) return false;
  return Vlm().Screens().Call(req, OpenContext{Vlm().RaceCardRoot, nullptr});
}

}  // namespace zelq
