#pragma once
// The race card's function keys (and the tool buttons that press them) whose
// commands are links to other screens, and the earlier editions of the race
// (Shift+F5 "過去ﾚｰｽ"). Each runs its link of card_links.h, so a screen that
// is not built yet says so in one message.

namespace zelq {

class RaceCard;

// The card's key numbers: 2-12 F2-F12, 22-32 Shift+F2-F12, by their commands.
// clang-format off
enum CardKeyCode : int {
  kCardKeyForecastComment = 2, kCardKeySearch = 3, kCardKeyTrendSearch = 4, kCardKeyOtherRank = 5,
  kCardKeyTimeRank = 6, kCardKeyHeadToHead = 7, kCardKeyOutput = 8, kCardKeyResults = 9, kCardKeyOdds = 10,
  kCardKeyBetMemo = 11, kCardKeyClose = 12, kCardKeyResultComment = 22, kCardKeyPedigree = 23,
  kCardKeyExtraData = 24, kCardKeyEarlierEditions = 25, kCardKeyHillTraining = 26, kCardKeyZosa = 27,
  kCardKeyMeetingAnalysis = 28, kCardKeyRaceComment = 29, kCardKeyLoadOdds = 30, kCardKeySameCourse = 31,
  kCardKeyOtherRaces = 32,
};
// clang-format on

// True for the key numbers (2-12 F2-F12, 22-32 Shift+F2-F12) whose command
// is a link: F5 other rankings, F6 time ranking, F7 head to head, F11 bet
// memo, Shift+F3 pedigree table, Shift+F5 earlier editions, Shift+F6 hill
// training, Shift+F7 bet consensus, Shift+F8 meeting analysis, Shift+F11
// same-course race search.
bool IsCardLinkKey(int code);
// Runs the link of such a key; false for another key or when the link was
// refused or opened nothing.
bool PressCardLinkKey(RaceCard& card, int code);

// What Shift+F5 searches: the argument of SearchSameRace (103 the same name
// for winners, for a race with a grade; 0 the same conditions of all
// finishes; 2 the same graded race of all finishes, for a special race of
// 2010 or before), or kEarlierEditionsGradeList for a special race after
// 2010: the graded race's ten years from the schedule files.
inline constexpr int kEarlierEditionsGradeList = -1;
int EarlierEditionsSearch(const RaceCard& card);
bool SearchEarlierEditions(RaceCard& card);

}  // namespace zelq
