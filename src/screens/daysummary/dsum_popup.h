#pragma once
// The grid's pop-up menu of the day summary: which person and horse items a
// cell offers, with their captions, and the text the day's person analysis
// of the race-day menu is opened with.

#include <string>
#include <string_view>

namespace zelq {

struct TDsumData;

struct DsumPopup {
  std::string text;         // the cell's text ("Clip Copy" when not empty)
  int personTag = -1;       // 0 the jockey items, 1 the trainer items, -1 none
  int finisher = 0;         // 1-3: the horse items of that finisher; 0 none
  bool checkItem = false;   // the check-horse item (tabs 2 and 6)
  std::string horseName;    // the finisher's name, full-width blanks doubled, trimmed
};

// The items of a cell on `tab`, data column `c` (0 the first column right of
// the left items), of entry `e` with the cell text `text`.
DsumPopup DsumPopupFor(const TDsumData& e, int tab, int c, std::string_view text);

// Whether data column `c` of `tab` holds names the user may drag to other
// windows: the horse names (tab 2), jockeys and trainers (tab 3), the sires
// (tab 4) and the winner's name, jockey and trainer (tab 6).
bool DsumIsNameColumn(int tab, int c);

// The finisher (1-3) whose horse the check-horse items take on `tab`.
int DsumCheckFinisher(int tab, int c);

// "本日騎乗馬" (tag 0) and "本日同厩馬" (tag 1): the analysis kind (1 jockey,
// 3 trainer) and text (short name + the five-digit code); empty text when
// the person has no code.
struct DsumPersonText {
  int kind = 0;
  std::string text;
};
DsumPersonText DsumSamePersonText(const TDsumData& e, int tab, int c, int tag);

// The race id (16 characters) of entry `e` on the day `day8` ("yyyymmdd");
// empty for a key that gives none.
std::string DsumRaceId(const TDsumData& e, std::string_view day8);

// Whether the race's video may be asked for: at least 4 minutes past its
// post time on its day, or its day is over (the shared clock). The pop-up
// item also needs the racing-viewer switch.
bool DsumRaceVideoReady(const TDsumData& e, std::string_view day8);

// The course of the race: the day, the racecourse code of its race id, then
// "%4.4d%2.2d" of distance and track code, the key the course map opens
// with; empty when the race has no id.
std::string DsumCourseKey(const TDsumData& e, std::string_view day8);

}  // namespace zelq
