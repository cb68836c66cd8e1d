#pragma once
// The race card's outputs that go runner by runner to other places: every
// horse name to the clipboard, the jockey or trainer list of the card's
// people, the limits of the screen-image and horse-data outputs, and what
// the newspaper-style PDF card needs before it is drawn.

#include <string>

namespace zelq {

class RaceCard;

// "全馬名をクリップボードにコピー(&C)": each runner's name without blanks and
// its trimmed suffix, one a line, on the clipboard. No name at all: the
// message "有効な馬名がありません" and false.
bool CopyAllHorseNames(RaceCard& card);

// "全騎手現成績一覧" (kind 0) and "全調教師現成績一覧" (1): the "%5.5d" codes of
// every runner's jockey (trainer) with a code, one a line in card order,
// duplicates kept.
std::string CardPeopleCodes(const RaceCard& card, int kind);
// Opens the jockey or trainer list of those codes under the card; none:
// the message "有効な名前がありません" and false.
bool OpenCardPeopleList(RaceCard& card, int kind);

// The input box of the screen images' past-run limit (3 to 60); true when
// answered (the limit stored).
bool AskScreenImagePastLimit();
// The horse-data outputs' race limit ([UMA_DATA] HtmlOutRaceLimit, 0 all,
// at most 999): an answer below 0 is 0, above 999 is 999, not a number 0.
int SetHorseDataRaceLimit(std::string_view answer);
bool AskHorseDataRaceLimit();

// The captions of the two limit items of the output menu.
std::string PastLimitCaption();
std::string RaceLimitCaption();
// The caption of the horse-data outputs' ★ item of user tab 1 to 6: the
// horse data window's title of that tab ([UMA_DATA] TabTitle), or the tab's
// full-width digit when it has none, with "★" in front unless it starts
// with one.
std::string HorseDataStarCaption(int tab);

// The newspaper PDF of the card: the fixed file "ZERF.pdf" of the text
// output folder, and the refusal of 100 runners or more (message
// "100頭以上の出馬表では競馬新聞形式の出力はできません", false).
std::string NewspaperPdfFileName();
bool NewspaperPdfAllowed(const RaceCard& card);

}  // namespace zelq
