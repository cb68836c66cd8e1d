#pragma once
// Training videos of a card's runners (item 84): the line of the owning
// race-day menu's training-video list for a runner, playing it, and the
// update of the list with the questions and messages around it.

#include <string>

namespace zelq {

class RaceCard;

// The first line of the race-day menu's training-video list whose
// characters 11 to 18 are runner n's horse key; empty when none.
std::string FindChokyoVideoLine(const RaceCard& card, int n);

// Plays runner n's training video (card kinds 0 and 3 with a race-day menu
// only): of the horse's lines the one that compares highest. Without one it
// offers to update the list and searches once more; the messages say when
// nothing is found. True when a video was started.
bool PlayRunnerChokyoVideo(RaceCard& card, int n);

// "調教映像リストを取得・更新する": the race-day menu fetches its lists, then
// the columns are built again. False when the menu could not.
bool UpdateChokyoVideoList(RaceCard& card);

}  // namespace zelq
