/*
 * Turns key codes into race card commands. Codes in the table open one CardLink each, and three
 * more start searches or the meeting analysis through the switch in PressCardLinkKey. Code 25
 * first asks EarlierEditionsSearch which kind of search suits the race.
 */
#include "screens/racecard/card_link_keys.h"

#include "foundation/year_window.h"
#include "screens/racecard/card_links.h"
#include "screens/racecard/card_small_commands.h"
#include "screens/racecard/race_card.h"

namespace zelq {
namespace {

struct CardLinkKey {
  int code;
  CardLink link;
};

// The keys that run one link of the cursor runner or the whole race.
constexpr CardLinkKey kCardLinkKeys[] = {
    {5, CardLink::kOtherRank},     {6, CardLink::kTimeRank},     {7, CardLink::kHeadToHead},
    {11, CardLink::kBetMemo},      {23, CardLink::kPedigree},    {26, CardLink::kHillTraining},
    {27, CardLink::kZosa},
};

}  // namespace

bool IsCardLinkKey(int code) {
  for (const CardLinkKey& k : kCardLinkKeys) {
    if (k.code == code) return true;
  }
  // These are the codes of the switch in PressCardLinkKey; a code added there is needed here too.
  return code == 25 || code == 28 || code == 31;
}

bool PressCardLinkKey(RaceCard& card, int code) {
  for (const CardLinkKey& k : kCardLinkKeys) {
    if (k.code == code) return OpenCardLink(card, k.link);
  }
  switch (code) {
    case 25: return SearchEarlierEditions(card);
    case 28: return OpenMeetingAnalysis(card, 0);  // as the button "開催分析"
    case 31: return SearchSameRace(card, 101);     // "同コースレース検索(１着馬/条件変更可)"
    default: return false;
  }
}

// Without a special race number, a graded race gives 103 and any other 0. With one, races after
// 2010 use the grade list, so 2011 does and 2010 gives 2.
int EarlierEditionsSearch(const RaceCard& card) {
  if (card.header.specialRaceNo <= 0) {
    const bool graded = card.header.grade != ' ' && card.header.grade != '\0';
    return graded ? 103 : 0;
  }
  return FullYear(card.header.year) > 2010 ? kEarlierEditionsGradeList : 2;
}

bool SearchEarlierEditions(RaceCard& card) {
  const int a = EarlierEditionsSearch(card);
  if (a == kEarlierEditionsGradeList) return SearchSameGradedRace(card, 0);
  return SearchSameRace(card, a);
}

}  // namespace zelq
