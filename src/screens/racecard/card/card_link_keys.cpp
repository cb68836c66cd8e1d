/*
 * Maps function key numbers to card links. Seven keys have a fixed link and are found in a table
 * that both the test and the press use; three more need their own call and are handled by a
 * switch. The search for earlier editions first picks its kind from the race header and then
 * starts the matching search.
 */
#include "screens/racecard/card/card_link_keys.h"

#include "foundation/year_window.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_small_commands.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

struct CardLinkKey {
  int code;
  CardLink link;
};

// The keys that run one link of the cursor runner or the whole race.
constexpr CardLinkKey kCardLinkKeys[] = {
    {kCardKeyOtherRank, CardLink::kOtherRank},
    {kCardKeyTimeRank, CardLink::kTimeRank},
    {kCardKeyHeadToHead, CardLink::kHeadToHead},
    {kCardKeyBetMemo, CardLink::kBetMemo},
    {kCardKeyPedigree, CardLink::kPedigree},
    {kCardKeyHillTraining, CardLink::kHillTraining},
    {kCardKeyZosa, CardLink::kZosa},
};

}  // namespace

bool IsCardLinkKey(int code) {
  for (const CardLinkKey& k : kCardLinkKeys) {
    if (k.code == code) return true;
  }
  // These three keys aren't in the table, so the list here has to match the switch in
  // PressCardLinkKey.
  return code == kCardKeyEarlierEditions || code == kCardKeyMeetingAnalysis ||
         code == kCardKeySameCourse;
}

bool PressCardLinkKey(RaceCard& card, int code) {
  for (const CardLinkKey& k : kCardLinkKeys) {
    if (k.code == code) return OpenCardLink(card, k.link);
  }
  switch (code) {
    case kCardKeyEarlierEditions:
      return SearchEarlierEditions(card);
    case kCardKeyMeetingAnalysis:
      return OpenMeetingAnalysis(card, kMeetingThis);  // as the button "開催分析"
    case kCardKeySameCourse:
      return SearchSameRace(card, 101);  // "同コースレース検索(１着馬/条件変更可)"
    default: return false;
  }
}

int EarlierEditionsSearch(const RaceCard& card) {
  if (card.header.specialRaceNo <= 0) {
    const bool graded = card.header.grade != ' ' && card.header.grade != '\0';
    return graded ? 103 : 0;
  }
  // A special race of 2010 gives 2, one of 2011 gives the grade list.
  return FullYear(card.header.year) > 2010 ? kEarlierEditionsGradeList : 2;
}

bool SearchEarlierEditions(RaceCard& card) {
  const int a = EarlierEditionsSearch(card);
  // Tested first because -1 is only a marker and not an argument for SearchSameRace.
  if (a == kEarlierEditionsGradeList) return SearchSameGradedRace(card, 0);
  return SearchSameRace(card, a);
}

}  // namespace zelq
