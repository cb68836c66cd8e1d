#pragma once
// The texts, hints and colours of the race card's header panel, worked out
// from the race header so that the window only shows them.

#include <cstdint>
#include <string>

#include "foundation/color.h"
#include "screens/racecard/card/card_denma.h"

namespace zelq {

// Which search Shift+F5 ("過去ﾚｰｽ") runs for the race.
enum class PastRaceSearch : uint8_t { kSameName, kSameCondition, kGradedTenYears, kSameGraded };

struct CardHeaderView {
  std::string date;                  // lbDate
  std::string meeting;               // plKaisai
  Color meetingColor = 0xFFFFFF;
  std::string time, timeHint;        // plTime
  bool timeChanged = false;          // red bold
  std::string raceNo;                // lbRaceNo
  std::string title, titleHint;      // lbTitle, with one blank on each side
  bool titleVisible = false;
  bool titleWideFont = false;        // "ＭＳ ゴシック" when false, "MS UIGothic" when true
  bool sameNameSearchVisible = false;
  bool takeTkMarksVisible = false;   // "特別登録の馬印を取り込む"
  std::string classText;             // lbClass
  std::string distance;              // plKyori, also its hint
  Color distanceColor = 0xFFFFFF;
  bool distanceBold = false;         // the course changed
  std::string fieldSize, fieldSizeHint;  // plTousu
  std::string prize, prizeHint;      // lbShoukin
  bool prizeVisible = false;
  PastRaceSearch pastRaceSearch = PastRaceSearch::kSameCondition;
};

// Whether the meeting panel keeps its area colour (not for virtual cards or
// a menu that colours no meeting).
CardHeaderView BuildHeaderView(const Denma& h, uint8_t cardKind, bool plainMeetingColour);

// The window caption: "出馬表・" + place + "%2dR " + short name on kinds 0
// and 3 ("(再現処理無し)" appended without reproduction), "仮想出馬表・" +
// place + "%2dR " + the virtual name on virtual cards.
std::string CardCaption(const Denma& h, uint8_t cardKind, bool noReproduction,
                        const std::string& virtualName);

}  // namespace zelq
