#pragma once
// The race and paddock videos of the racing viewer from a race card: of the
// card's race ("このレースの映像をレーシングビュアーで表示する", the play
// button, "パドック映像") and of a runner's past run (the grid pop-up). They
// play through the intake's JV-Link, which says when a video cannot be
// played.

namespace zelq {

class RaceCard;

// The race's video, only once the race has started; false when nothing was
// asked of the viewer.
bool PlayCardRaceVideo(RaceCard& card);
// The race's paddock video; before the race day it says
// "パドック映像はレース当日以降に提供されます.".
bool PlayCardPaddockVideo(RaceCard& card);
// The video (paddock: the paddock video) of the past run under grid column
// `code` (run number x 1000 + item; the rotation items 58-60 count weeks
// back unless "空欄を詰める" is on) of runner `row`. Only a loaded run with a
// distance at a racecourse with a code above 0 plays; false otherwise.
bool PlayPastRunVideo(RaceCard& card, int row, int code, bool paddock);

}  // namespace zelq
