// Links from a race card: refusals, the race searches and meeting analyses
// it hands over, the finishing positions of a flash order, and the request
// every link item sends through the screen registry.
#include "screens/racecard/card/card_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "card_fixture.h"
#include "devtools/jv_record_builder.h"
#include "foundation/date_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_link_keys.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// Each test builds a card, by hand with SetUpCard or from a generated season, calls a link
// function, and checks the request struct it returns or the one a handler receives from the screen
// registry. The handlers capture test locals by reference, so no link may be opened once those
// locals are out of scope.
class CardLinksTest : public test::VlmTest {
 protected:
  // The list keeps growing through a test, so tests note its size before a step and look only at
  // what came after. Callers take begin and end from two separate calls, which works only while
  // both refer to the same vector.
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }
};

// A card of `runners` runners with a race record's header fields set.
void SetUpCard(RaceCard& card, uint8_t kind, int runners) {
  card.kind = kind;
  card.runnerCount = runners;
  // Replaces the whole list, so a second call on the same card drops whatever a test had set on
  // its runners.
  card.runners.assign(static_cast<size_t>(runners), O_UD{});
  // Horse numbers count from 1 and the vector from 0, so horse n sits at index n - 1.
  for (int n = 1; n <= runners; ++n) card.runners[static_cast<size_t>(n - 1)].OUUmaban = static_cast<uint8_t>(n);
  card.header.year = "15";
  card.header.month = "06";
  card.header.dayOfMonth = "07";
  card.header.place = 5;
  card.header.distance = 1600;
  card.header.trackCode = 11;
  // Class byte 23 belongs to search group 4, which SameRaceSearches expects in its conditions.
  card.header.classCode = 23;
  // The first four digits repeat header.place and header.year (05 and 15), so a test whose result
  // depends on the year changes both the header and the key.
  card.raceKey = "05153511";  // Tokyo 2015, meeting 3 day 5, race 11
}

// Field sizes 18 and 19 sit on either side of the limit. The two unconfirmed card kinds use small
// fields, so their refusal can only come from the kind. The odds of a single horse stay open to
// them, but not to a field of 19.
TEST_F(CardLinksTest, RefusalsByCardKindAndFieldSize) {
  const std::string virtualOdds =
      SJ(u8"仮想出馬表からオッズ画面は開けません\r\n\r\nオッズ表示や投票のためには確定した馬番が必要です");
  const std::string manyOdds = SJ(u8"19頭立て以上のレースではオッズ画面は開けません");
  const struct {
    const char* what;
    uint8_t kind;
    int runners;
    // The refusal text expected from each check; an empty one means that the link may open.
    std::string odds, horseOdds, bets;
  } cases[] = {
      {"a normal card of 18", kCardNormal, 18, "", "", ""},
      {"an entry-list card", kCardEntryList, 16, virtualOdds, "", SJ(u8"仮想出馬表から買い目画面は開けません")},
      {"a virtual card", kCardVirtual, 8, virtualOdds, "", SJ(u8"仮想出馬表から買い目画面は開けません")},
      {"19 entries", kCardNormal, 19, manyOdds, manyOdds, SJ(u8"19頭立て以上のレースでは買い目画面は開けません")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RaceCard card;
    SetUpCard(card, c.kind, c.runners);
    EXPECT_EQ(OddsRefusal(card, false), c.odds);
    EXPECT_EQ(OddsRefusal(card, true), c.horseOdds);
    EXPECT_EQ(BetMemoRefusal(card), c.bets);
  }
  // A refused link says so once and opens nothing.
  int opened = 0;
  const size_t said = messages().size();
  // The handler only counts. Since opened stays 0, the refusal has to come before any request
  // reaches the registry.
  Vlm().Screens().Set<DispCardOddsReq>([&](const DispCardOddsReq&, const OpenContext&) { return ++opened > 0; });
  RaceCard card;
  SetUpCard(card, kCardNormal, 19);
  EXPECT_FALSE(OpenCardLink(card, CardLink::kOdds));
  EXPECT_FALSE(OpenCardLink(card, CardLink::kHorseOdds));
  EXPECT_EQ(opened, 0);
  // Compares only the messages added since `said`: one for each of the two refused links, in the
  // order they were opened.
  EXPECT_EQ(std::vector<std::string>(messages().begin() + static_cast<long>(said), messages().end()),
            (std::vector<std::string>{manyOdds, manyOdds}));
}

TEST_F(CardLinksTest, MeetingListsByTag) {
  RaceCard card;
  SetUpCard(card, kCardNormal, 2);
  // Tag 0 gives the full eight-digit race key. The other tags below give six characters, which
  // stop before the race number.
  EXPECT_EQ(MeetingAnalysisRequest(card, 0).meetings, (std::vector<std::string>{"05153511"}));
  // "過去３年同開催": that meeting and day of 2014, 2013 and 2012.
  EXPECT_EQ(MeetingAnalysisRequest(card, 4).meetings, (std::vector<std::string>{"051435", "051335", "051235"}));
  EXPECT_EQ(MeetingAnalysisRequest(card, 3).meetings, (std::vector<std::string>{"051435"}));
  // Tag 1 lists twelve meetings of the card's year. The fifth character is the meeting, counted on
  // with letters after 9: index 0 is meeting 1, index 9 is A for the tenth and index 11 is C for
  // the twelfth. The last character stays 1, whatever the day of the card.
  const std::vector<std::string> thisYear = MeetingAnalysisRequest(card, 1).meetings;
  ASSERT_EQ(thisYear.size(), 12u);
  EXPECT_EQ(thisYear[0], "051511");
  EXPECT_EQ(thisYear[9], "0515A1");
  EXPECT_EQ(thisYear[11], "0515C1");
  // Twelve entries a year again: 24 covers two years, and the 48 of tag 5 covers four.
  EXPECT_EQ(MeetingAnalysisRequest(card, 2).meetings.size(), 24u);
  EXPECT_EQ(MeetingAnalysisRequest(card, 5).meetings.size(), 48u);
  // A race of 2000 reaches back to 99.
  card.header.year = "00";
  // The year has two digits, so one year before 00 must wrap to 99 and not go negative. Meeting 3
  // and day 5 are carried over unchanged.
  card.raceKey = "05003511";
  EXPECT_EQ(MeetingAnalysisRequest(card, 3).meetings, (std::vector<std::string>{"059935"}));
  // Every runner not scratched gives its four keys with its horse number.
  card.runners[0].OUKisi.KCCode = 1234;
  card.runners[0].OUChok.KCCode = 567;
  card.runners[0].OUOwnrCode = 300001;
  card.runners[0].OUIndex.UXKtF1Code = 1100123;
  // With the second of the two runners scratched, all four entries counted below come from horse
  // 1.
  card.runners[1].OUTorikeshi = 1;
  const auto persons = MeetingAnalysisRequest(card, 0).persons;
  ASSERT_EQ(persons.size(), 4u);
  // A key is the code filled with zeros to a fixed width, followed by one digit for the kind of
  // person. Jockey 1234 becomes 01234 and then 0; trainer 567 becomes 00567 and then 1. The second
  // half of the pair is the horse number.
  EXPECT_EQ(persons[0], (std::pair<std::string, int>{"012340", 1}));
  EXPECT_EQ(persons[1].first, "005671");
  // Owner codes take six digits and the kind digit 5, so 300001 becomes 3000015.
  EXPECT_EQ(persons[2].first, "3000015");
  // Sire codes take eight digits and the kind digit 4, so 1100123 becomes 01100123 and then 4.
  EXPECT_EQ(persons[3].first, "011001234");
}

// "先週(全場)" of a Sunday race: the meeting days of the eight days that end
// on the Wednesday before it.
TEST_F(CardLinksTest, LastWeekEndsOnTheWednesdayBeforeTheRace) {
  std::vector<std::string> records;
  // An id is the date, place, meeting, day and race number. For the race of 9 June the eight days
  // run from 29 May to 5 June, so the first id (28 May) and the last (6 June) lie one day outside
  // and must not be found.
  for (const char* id : {"2024052805020811", "2024052905020911", "2024060105030111", "2024060208030211",
                         "2024060505030311", "2024060605030411"}) {
    records.push_back(test::CardRa(id, '7', 2).Take());
  }
  ASSERT_TRUE(test::RegisterRecords(records));
  RaceCard card;
  SetUpCard(card, kCardNormal, 2);
  card.header.year = "24";
  card.header.month = "06";
  card.header.dayOfMonth = "09";  // a Sunday
  card.raceKey = "05243611";
  const DispMeetingAnalysisReq req = MeetingAnalysisRequest(card, 10);
  // With `days` set, the entries are dated meeting days of 14 digits, the record id without its
  // race number, instead of the six-character keys of the other tags.
  EXPECT_TRUE(req.days);
  std::vector<std::string> days = req.meetings;
  // Sorted so that the comparison does not depend on the order in which the days were collected.
  std::sort(days.begin(), days.end());
  EXPECT_EQ(days, (std::vector<std::string>{"20240529050209", "20240601050301", "20240602080302",
                                            "20240605050303"}));
  // The date in the title is the last day of the range, not the race day, and its count of 4
  // agrees with the number of days listed.
  EXPECT_EQ(req.title, Date8ToDotText("20240605") + SJ(u8" までの８日間(のべ4開催日分)"));
}

TEST_F(CardLinksTest, SameRaceSearches) {
  RaceCard card;
  SetUpCard(card, kCardNormal, 2);
  // Same conditions, all finishes: the month before and after, the class group.
  const struct {
    // December and January check that the neighbouring months wrap round the end of the year: 12
    // is followed by 1, and 1 is preceded by 12.
    const char* month;
    std::vector<int> months;
  } months[] = {{"12", {11, 12, 1}}, {"01", {12, 1, 2}}, {"06", {5, 6, 7}}};
  for (const auto& m : months) {
    card.header.month = m.month;
    const auto req = SameRaceSearch(card, 0);
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->cond.months, m.months) << m.month;
    EXPECT_EQ(req->cond.classes, std::vector<int>{4}) << m.month;
    EXPECT_EQ(req->cond.finishTo, 28);
  }
  // A class byte outside the groups searches with no class set, also right
  // after a race that had one.
  card.header.classCode = 100;
  // Byte 100 must leave the class list empty rather than put a group 0 into it. Item 100 also asks
  // for winners only, so finishTo is 1 where item 0 has 28.
  const auto unknown = SameRaceSearch(card, 100);
  ASSERT_TRUE(unknown.has_value());
  EXPECT_TRUE(unknown->cond.classes.empty());
  EXPECT_EQ(unknown->cond.finishTo, 1);
  const struct {
    // Group 0 means that the byte belongs to no group. Several rows stand at the edges of a range:
    // 83 is still in group 6, 84 to 127 is a gap with no group, and 128 starts group 7.
    int classByte, group;
  } groups[] = {{4, 2}, {11, 3}, {12, 1}, {31, 4}, {55, 5}, {83, 6}, {84, 0}, {127, 0},
                {128, 7}, {147, 7}, {160, 8}, {176, 9}, {195, 10}, {196, 0}};
  for (const auto& g : groups) EXPECT_EQ(RaceSearchClassGroup(g.classByte), g.group) << g.classByte;
  // The same graded race needs a special race number.
  EXPECT_FALSE(SameRaceSearch(card, 2).has_value());
  card.header.specialRaceNo = 123;
  const auto graded = SameRaceSearch(card, 2);
  ASSERT_TRUE(graded.has_value());
  // The card is at place 5, so this search reaches beyond the card's own place.
  EXPECT_EQ(graded->cond.places, (std::vector<int>{5, 6}));
  // `start` is the later date and `end` the earlier one. For a race of 2015 the search begins on
  // the last day of 2014 and goes back to the first day of 2005, ten full years without the race's
  // own.
  EXPECT_EQ(graded->cond.start, "20141231");
  EXPECT_EQ(graded->cond.end, "20050101");
  EXPECT_TRUE(graded->runAtOnce);
}

TEST_F(CardLinksTest, ADeadHeatSharesThePositionOfTheSlotBefore) {
  std::array<FlashOrderSlot, 18> order{};
  // A slot holds the horse number, the dead-heat mark and the scratched mark, and the slots stand
  // in finishing order.
  order[0] = {3, 0, 0};
  order[1] = {1, 1, 0};  // dead heat with the winner
  order[2] = {2, 0, 0};
  order[3] = {4, 0, 1};  // scratched
  // The result is indexed by horse number, with index 0 unused. Horse 3 is first, horse 1 shares
  // position 1, horse 2 in the third slot gets 3 and not 2, and the scratched horse 4 gets 0.
  EXPECT_EQ(CardFinishPositions(order, 4), (std::vector<int>{0, 1, 3, 1, 0}));
  // A horse number beyond the field is passed over.
  order[0] = {9, 0, 0};
  // The skipped slot leaves no position to share, so horse 1 takes 2, the number of its own slot,
  // despite its dead-heat mark. Horse 2 keeps 3, and horse 3, no longer in the order, gets 0.
  EXPECT_EQ(CardFinishPositions(order, 4), (std::vector<int>{0, 2, 3, 0, 0}));
}

// Records, in `sent`, the request every link of `card` sends through the
// screen registry (with the conditions of the race searches in `searches`).
void RecordCardRequests(const RaceCard& card, std::vector<std::string>& sent,
                        std::vector<RaceSearchCond>& searches) {
  ScreenRegistry& s = Vlm().Screens();
  std::vector<std::string>* out = &sent;
  // `record` is a local of this function, while the handlers run after it has returned. It
  // therefore holds a pointer to the caller's list, and each handler that uses it takes its own
  // copy.
  auto record = [out](const char* name) { out->push_back(name); return true; };
  // Compares addresses: the request must point to the caller's card and not to a copy. Otherwise
  // nothing is recorded and the link reports failure.
  s.Set<DispTimeRankReq>([&, record](const DispTimeRankReq& q, const OpenContext&) { return q.card == &card && record("time rank"); });
  s.Set<DispHeadToHeadReq>([&, record](const DispHeadToHeadReq&, const OpenContext&) { return record("head to head"); });
  s.Set<DispOtherRankReq>([&, record](const DispOtherRankReq&, const OpenContext&) { return record("other rank"); });
  s.Set<DispPrizeReq>([&, record](const DispPrizeReq&, const OpenContext&) { return record("prize"); });
  s.Set<DispCardOddsReq>([&](const DispCardOddsReq& q, const OpenContext&) {
    // Several links share this request type and differ only in mode and horse number, so both go
    // into the text.
    sent.push_back("odds " + std::to_string(q.mode) + " " + std::to_string(q.horseNo) + " " + q.raceKey);
    return true;
  });
  s.Set<DispBetMemoReq>([&, record](const DispBetMemoReq&, const OpenContext&) { return record("bet memo"); });
  s.Set<DispZosaReq>([&, record](const DispZosaReq&, const OpenContext&) { return record("zosa"); });
  s.Set<DispCardAnalysisReq>([&](const DispCardAnalysisReq& q, const OpenContext&) {
    sent.push_back("card analysis " + std::to_string(q.kind));
    return true;
  });
  s.Set<DispMeetingTimeAnalysisReq>([&](const DispMeetingTimeAnalysisReq& q, const OpenContext&) {
    sent.push_back("meeting time " + q.raceKey);
    return true;
  });
  s.Set<DispRaceSearchReq>([&](const DispRaceSearchReq& q, const OpenContext&) {
    // The condition is copied because the request is only lent to the handler for the length of
    // the call.
    searches.push_back(q.cond);
    // "run" stands for a search that starts at once, "edit" for one whose conditions are only
    // filled in.
    sent.push_back("search " + std::to_string(q.item) + (q.runAtOnce ? " run" : " edit"));
    return true;
  });
  s.Set<DispKisiDataReq>([&, record](const DispKisiDataReq&, const OpenContext&) { return record("jockey"); });
  s.Set<DispChokDataReq>([&, record](const DispChokDataReq&, const OpenContext&) { return record("trainer"); });
  s.Set<DispDumaByCodeReq>([&, record](const DispDumaByCodeReq&, const OpenContext&) { return record("trainer's horses"); });
  s.Set<DispKisiDlogReq>([&](const DispKisiDlogReq& q, const OpenContext&) {
    // Jockey and trainer histories share one request type, so the `trainers` flag picks the word.
    sent.push_back(std::string(q.trainers ? "trainer" : "jockey") + " history " + std::to_string(q.codes.size()));
    return true;
  });
  s.Set<DispKettoHyoForRunnersReq>([&, record](const DispKettoHyoForRunnersReq&, const OpenContext&) { return record("pedigree"); });
  s.Set<ShowKeitoExplainReq>([&](const ShowKeitoExplainReq& q, const OpenContext&) {
    sent.push_back("sire line " + std::to_string(q.sire));
    return true;
  });
  s.Set<DispSankuListReq>([&](const DispSankuListReq& q, const OpenContext&) {
    sent.push_back("offspring " + std::to_string(q.code) + " " + std::to_string(q.kind) + " " + q.name);
    return true;
  });
  s.Set<DispUmaBrothersReq>([&, record](const DispUmaBrothersReq&, const OpenContext&) { return record("siblings"); });
  s.Set<DispCardHanroReq>([&, record](const DispCardHanroReq&, const OpenContext&) { return record("hill training"); });
  s.Set<DispHanroOfListReq>([&, record](const DispHanroOfListReq&, const OpenContext&) { return record("hill training, all"); });

  s.Set<DispOwnerDataReq>([&](const DispOwnerDataReq& q, const OpenContext&) {
    sent.push_back("owner " + std::to_string(q.code));
    return true;
  });
  s.Set<DispBreederDataReq>([&](const DispBreederDataReq& q, const OpenContext&) {
    sent.push_back("breeder " + std::to_string(q.code));
    return true;
  });
  s.Set<DispSireDlogReq>([&](const DispSireDlogReq& q, const OpenContext&) {
    sent.push_back("sire history " + std::to_string(q.codes.size()));
    return true;
  });
}

// Every link item of a generated race sends its request (and its search
// condition) through the screen registry.
TEST_F(CardLinksTest, EveryLinkSendsItsRequestThroughTheRegistry) {
  const std::string day = test::RegisterGeneratedSeason(2023);
  ASSERT_FALSE(day.empty());
  test::StoredRaceDay menu;
  ASSERT_TRUE(menu.Load(day));
  RaceCard card;
  menu.Open(card, 0);
  ASSERT_GT(card.runnerCount, 1);
  // Rows count from 1, so the single-runner links act on runners[0], the runner `r` refers to.
  card.currentRow = 1;
  const O_UD& r = card.runners[0];
  // These assertions state what the generated data must supply, since the expected texts below are
  // built from the codes of this runner.
  ASSERT_GT(r.OUKisi.KCCode, 0);
  ASSERT_GT(r.OUChok.KCCode, 0);
  ASSERT_GT(r.OUOwnrCode, 0);
  ASSERT_GT(r.OUIndex.UXBrdrCode, 0);
  // The sire counts below expect eight codes from every runner, so no runner may lack a sire.
  for (const O_UD& each : card.runners) ASSERT_GT(each.OUIndex.UXKtF1Code, 0);

  std::vector<std::string> sent;
  std::vector<RaceSearchCond> searches;
  RecordCardRequests(card, sent, searches);
  const std::string n = std::to_string(card.runnerCount);
  const std::string key = card.raceKey;
  // A history of one runner sends 5 jockey or trainer codes, or 8 sire codes. The links for all
  // runners multiply this by the field: 16 runners would give 80 and 128.
  const struct {
    CardLink link;
    std::string request;
  } links[] = {
      {CardLink::kTimeRank, "time rank"},
      {CardLink::kHeadToHead, "head to head"},
      {CardLink::kOtherRank, "other rank"},
      {CardLink::kPrize, "prize"},
      {CardLink::kOdds, "odds 0 0 " + key},
      {CardLink::kOddsBet, "odds 1 0 " + key},
      {CardLink::kOddsMenu, "odds 10 0 " + key},
      {CardLink::kHorseOdds, "odds 0 1 " + key},
      {CardLink::kBetMemo, "bet memo"},
      {CardLink::kZosa, "zosa"},
      {CardLink::kCardAnalysis, "card analysis 0"},
      {CardLink::kMeetingTimeAnalysis, "meeting time " + key},
      {CardLink::kSameCourseTimeAnalysis, "search 1001 run"},
      {CardLink::kJockeyData, "jockey"},
      {CardLink::kTrainerData, "trainer"},
      {CardLink::kTrainerHorses, "trainer's horses"},
      {CardLink::kJockeyHistory, "jockey history 5"},
      {CardLink::kTrainerHistory, "trainer history 5"},
      {CardLink::kJockeyTrainerHistory, "search 0 edit"},
      {CardLink::kPedigree, "pedigree"},
      {CardLink::kSiblings, "siblings"},
      {CardLink::kHillTraining, "hill training"},
      {CardLink::kSankuList, "offspring " + std::to_string(r.OUIndex.UXKtM1Code) + " 2 " +
                                 std::string(TrimBlanks(r.OUMName.view()))},
      {CardLink::kHillTrainingAll, "hill training, all"},
      {CardLink::kAllJockeys, "jockey history " + std::to_string(5 * card.runnerCount)},
      {CardLink::kAllTrainers, "trainer history " + std::to_string(5 * card.runnerCount)},
      {CardLink::kAllPairs, "search 45 edit"},
      {CardLink::kOwnerData, "owner " + std::to_string(r.OUOwnrCode)},
      {CardLink::kBreederData, "breeder " + std::to_string(r.OUIndex.UXBrdrCode)},
      {CardLink::kSireHistory, "sire history 8"},
      {CardLink::kAllSires, "sire history " + std::to_string(8 * card.runnerCount)},
      {CardLink::kAllSiresSameCourse, "search 24 edit"},
  };
  const size_t said = messages().size();
  // Needed for the kSankuList row, which is refused outside developer mode.
  Vlm().DeveloperMode = true;
  for (const auto& l : links) {
    // Cleared for each link, so that the comparison with a one-element list proves exactly one
    // request was sent.
    sent.clear();
    EXPECT_TRUE(OpenCardLink(card, l.link)) << l.request;
    EXPECT_EQ(sent, std::vector<std::string>{l.request});
  }
  // The dam's offspring list with unregistered horses is for developer
  // mode only; the sire-line explanation needs the runner's sire.
  Vlm().DeveloperMode = false;
  sent.clear();
  EXPECT_FALSE(OpenCardLink(card, CardLink::kSankuList));
  const int sire = r.OUIndex.UXKtF1Code;
  EXPECT_EQ(OpenCardLink(card, CardLink::kKeitoExplain), sire > 0);
  EXPECT_EQ(sent, sire > 0 ? std::vector<std::string>{"sire line " + std::to_string(sire)}
                           : std::vector<std::string>{});
  // A second card is opened because the first was asserted to have a sire for every runner.
  RaceCard noSire;
  menu.Open(noSire, 0);
  noSire.currentRow = 1;
  noSire.runners[0].OUIndex.UXKtF1Code = 0;  // a runner whose sire is unknown
  EXPECT_FALSE(OpenCardLink(noSire, CardLink::kKeitoExplain));
  // Neither the links that opened nor the refused ones may add a message; these refusals are
  // silent.
  EXPECT_EQ(messages().size(), said);
  // The searches' conditions.
  ASSERT_EQ(searches.size(), 4u);
  // The searches arrive in the order of the table: same-course times, the runner's jockey and
  // trainer, all pairs, all sires.
  EXPECT_EQ(searches[0].places, std::vector<int>{card.header.place});
  EXPECT_EQ(searches[0].finishTo, 1);
  // The range runs back from `start` to 1 January of the same year; a start of 20230507 would go
  // with the end 20230101.
  EXPECT_EQ(searches[0].start.substr(0, 4) + "0101", searches[0].end);
  EXPECT_EQ(searches[1].listMode, 2);
  // The code is filled with zeros to five digits, so 567 would be sent as 00567.
  EXPECT_EQ(searches[1].jockeyCodes, StrFormat("%5.5d", r.OUKisi.KCCode));
  EXPECT_EQ(searches[2].listMode, 2);
  EXPECT_TRUE(searches[2].pairs);
  // For pairs, the jockey and trainer texts must have the same length, or some code would be left
  // without its partner.
  EXPECT_EQ(searches[2].jockeyCodes.size(), searches[2].trainerCodes.size());
  // The sires of all runners at this course and distance.
  EXPECT_EQ(searches[3].listMode, 7);
  EXPECT_EQ(searches[3].sireCodes.size(), 8u * static_cast<size_t>(card.runnerCount));
  EXPECT_EQ(searches[3].places, std::vector<int>{card.header.place});
  EXPECT_EQ(searches[3].distanceFrom, card.header.distance);

  // The lists of today's runners and the race searches of the menus.
  sent.clear();
  // The tags run on from 0 to 5 but the analysis kinds do not: they map to 1, 3, 6, 7, 8 and 10.
  // Kind 0 is the one that kCardAnalysis sends.
  for (int tag = 0; tag <= 5; ++tag) EXPECT_TRUE(OpenRunnerList(card, tag)) << tag;
  EXPECT_EQ(sent, (std::vector<std::string>{"card analysis 1", "card analysis 3", "card analysis 6",
                                            "card analysis 7", "card analysis 8", "card analysis 10"}));
  sent.clear();
  searches.clear();
  EXPECT_TRUE(SearchSameRace(card, 101));
  EXPECT_TRUE(SearchSameRace(card, 0));
  EXPECT_TRUE(OpenSameCourseHistory(card, 100, false));
  EXPECT_TRUE(OpenSameCourseHistory(card, 101, true));
  // The recorded item is not the menu tag. Both same-race searches go out as item 0, while the
  // course histories 100 and 101 become items 1 and 2. Only their conditions, checked next, tell
  // the first two apart.
  EXPECT_EQ(sent, (std::vector<std::string>{"search 0 edit", "search 0 edit", "search 1 run", "search 2 edit"}));
  ASSERT_EQ(searches.size(), 4u);
  EXPECT_EQ(searches[0].finishTo, 1);
  EXPECT_EQ(searches[0].distanceFrom, card.header.distance);
  EXPECT_TRUE(searches[0].months.empty());
  EXPECT_EQ(searches[1].months.size(), 3u);
  EXPECT_EQ(searches[2].rangeKind, 2);
  EXPECT_FALSE(searches[2].jockeyCodes.empty());
  EXPECT_EQ(searches[3].listMode, 1);

  // A screen not built yet says so in one message.
  const size_t before = messages().size();
  // RecordCardRequests sets no handler for the meeting analysis, so the registry itself has to
  // refuse this request.
  EXPECT_FALSE(OpenMeetingAnalysis(card, 0));
  ASSERT_EQ(messages().size(), before + 1);
  EXPECT_EQ(messages().back(), ScreenRegistry::NotBuiltText(u8"開催分析"));
}

// The function keys (and the tool buttons that press them) run their links.
TEST_F(CardLinksTest, FunctionKeysRunTheirLinks) {
  const std::string day = test::RegisterGeneratedSeason(2023);
  ASSERT_FALSE(day.empty());
  test::StoredRaceDay menu;
  ASSERT_TRUE(menu.Load(day));
  RaceCard card;
  menu.Open(card, 0);
  // The bet memo is refused on the other card kinds, so the F11 row needs a normal card.
  ASSERT_EQ(card.kind, kCardNormal);
  card.currentRow = 1;
  // Without a special race number and a grade, EarlierEditionsSearch gives 0, which makes the
  // Shift+F5 row independent of the race that was generated.
  card.header.specialRaceNo = 0;
  card.header.grade = ' ';
  std::vector<std::string> sent;
  std::vector<RaceSearchCond> searches;
  RecordCardRequests(card, sent, searches);
  // Added here because RecordCardRequests leaves this request without a handler, and Shift+F8
  // sends it.
  Vlm().Screens().Set<DispMeetingAnalysisReq>([&](const DispMeetingAnalysisReq& q, const OpenContext&) {
    sent.push_back("meeting analysis " + std::to_string(q.meetings.size()));
    return true;
  });
  const struct {
    // The code is the number of the function key, with 20 added for Shift: F5 is 5 and Shift+F3 is
    // 23.
    int code;
    const char* key;
    std::string request;
  } keys[] = {
      {5, "F5", "other rank"},
      {6, "F6", "time rank"},
      {7, "F7", "head to head"},
      {11, "F11", "bet memo"},
      {23, "Shift+F3", "pedigree"},
      {25, "Shift+F5", "search 0 edit"},
      {26, "Shift+F6", "hill training"},
      {27, "Shift+F7", "zosa"},
      {28, "Shift+F8", "meeting analysis 1"},
      {31, "Shift+F11", "search 0 edit"},
  };
  for (const auto& k : keys) {
    sent.clear();
    EXPECT_TRUE(IsCardLinkKey(k.code)) << k.key;
    card.FunctionKeyPressed(k.code);
    EXPECT_EQ(sent, std::vector<std::string>{k.request}) << k.key;
  }
  EXPECT_TRUE(messages().empty());
  // Shift+F5 searched the same conditions over all finishes, Shift+F11 the
  // same course for winners.
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[0].finishTo, 28);
  EXPECT_EQ(searches[0].months.size(), 3u);
  EXPECT_EQ(searches[1].finishTo, 1);
  EXPECT_TRUE(searches[1].months.empty());
  // The other rankings found every runner's best corrected times made.
  ASSERT_GE(card.indexes.rows.size(), static_cast<size_t>(card.runnerCount));
  for (int row = 1; row <= card.runnerCount; ++row) {
    EXPECT_TRUE(card.indexes.rows[static_cast<size_t>(row - 1)].bestHoseiDone) << row;
  }
  // The real-time odds fetch is not a link: without JV-Link it stops with
  // its message.
  EXPECT_FALSE(IsCardLinkKey(30));
  card.FunctionKeyPressed(30);
  // Stops the test when there is no message, since back() on an empty vector is undefined.
  ASSERT_FALSE(messages().empty());
  EXPECT_EQ(messages().back(), SJ(u8"データの取得ができないため、処理を中止しました"));
}

// Shift+F5 "過去ﾚｰｽ": the earlier editions by the race's grade, special race
// number and year.
TEST_F(CardLinksTest, EarlierEditionsByGradeSpecialRaceAndYear) {
  const struct {
    const char* what;
    int special;
    char grade;
    const char* year;
    // The special race number is looked at before the grade. With one, the two-digit year decides,
    // and 10 and 11 are the years on either side of the change. Without one, a grade alone leads
    // to 103.
    int search;
  } cases[] = {
      {"no grade", 0, ' ', "15", 0},
      {"a graded race without a special race number", 0, 'C', "15", 103},
      {"a special race of 2010", 123, 'A', "10", 2},
      {"a special race of 2011", 123, 'A', "11", kEarlierEditionsGradeList},
  };
  for (const auto& c : cases) {
    RaceCard card;
    SetUpCard(card, kCardNormal, 2);
    card.header.specialRaceNo = c.special;
    card.header.grade = c.grade;
    card.header.year = c.year;
    EXPECT_EQ(EarlierEditionsSearch(card), c.search) << c.what;
  }
}

// "JRA-VANﾃﾞｰﾀの表示": the race record under the window's caption, in
// developer mode only.
TEST_F(CardLinksTest, TheRaceRecordInTheDataDumpInDeveloperModeOnly) {
  test::FakeCommonDialogs dialogs;
  RaceCard card;
  SetUpCard(card, kCardNormal, 2);
  card.raceRecord = test::CardRa("2015060705030511", '7', 2).Take();
  card.caption = SJ(u8"出馬表・東京11R");
  Vlm().DeveloperMode = false;
  EXPECT_FALSE(ShowCardRaceRecord(card));
  EXPECT_TRUE(dialogs.texts.empty());
  Vlm().DeveloperMode = true;
  EXPECT_TRUE(ShowCardRaceRecord(card));
  EXPECT_EQ(dialogs.texts, std::vector<std::string>{card.raceRecord});
  EXPECT_EQ(dialogs.captions, std::vector<std::string>{card.caption});
  // The list of dumps still holds the one from before, so the size of 1 checked below proves that
  // nothing was added.
  card.raceRecord.clear();  // a card without a record shows nothing
  EXPECT_FALSE(ShowCardRaceRecord(card));
  EXPECT_EQ(dialogs.texts.size(), 1u);
  Vlm().DeveloperMode = false;
}

TEST_F(CardLinksTest, ResultsFallBackToTheFlashResultsOfTheCardsOdds) {
  const std::string day = test::RegisterGeneratedSeason(2023);
  ASSERT_FALSE(day.empty());
  test::StoredRaceDay menu;
  ASSERT_TRUE(menu.Load(day));
  RaceCard card;
  menu.Open(card, 0);
  // The race load took the stored result as the card's odds.
  ASSERT_TRUE(card.oddsLoaded);
  // Chakujun leads from a finishing position to a horse number, with the winner at index 1.
  // OUChakujun on the runner goes the other way, so the next check compares the two directions.
  ASSERT_NE(card.odds.Chakujun[1], 0);
  EXPECT_EQ(card.runners[static_cast<size_t>(card.odds.Chakujun[1] - 1)].OUChakujun, 1);

  // `answer` is what the stored-results handler returns: 0 when the results were shown, anything
  // else makes the card fall back to the flash results. This differs from the handlers that return
  // true for success.
  int answer = 1, asked = 0, flash = 0;
  ScreenRegistry& s = Vlm().Screens();
  s.Set<DispSeisekiOfCardReq>([&](const DispSeisekiOfCardReq& q, const OpenContext&) {
    EXPECT_EQ(q.raceKey, card.raceKey);
    ++asked;
    return answer;
  });
  s.Set<DispFlashResultsReq>([&](const DispFlashResultsReq& q, const OpenContext&) {
    EXPECT_EQ(q.card, &card);
    ++flash;
    return true;
  });
  card.PressResults();  // nothing stored: the flash results instead
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(flash, 1);
  answer = 0;  // the stored results were shown
  card.PressResults();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(flash, 1);
  // The stored results are not even asked for, so only the flash count goes up.
  card.PressResults(true);  // Ctrl: the flash results directly
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(flash, 2);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(card.resultsOpenedKey, card.raceKey);
}

}  // namespace
}  // namespace zelq
