#pragma once
// The two lines of a card runner in the horse data window (lbUDData and
// lbUDComment, on yellow under the tabs): its index, odds and body weight,
// and short notes ("●休明け  ", "●乗り替り(...)  ", ...) comparing today's
// race with the horse's record and newest run.

#include <string>
#include <string_view>

#include "store/o_ud.h"

namespace zelq {

// The card's external index for the status line, when its switch is on.
struct CardLineIndex {
  bool on = false;
  std::string name;  // the index's name
  int valueType = 0; // FormatExtIndexValue
};

// ShowCardStatusLine's text.
std::string CardStatusLineText(const O_UD& r, const CardLineIndex& index);

// What the notes read beyond the runner; the newest run must be read.
struct CardNotesContext {
  int surface = 0;           // 1 turf, 2 dirt, 0 other (jump)
  std::string raceDate6;     // "yymmdd" of the card's race
  bool kokyu = false;        // the card judges the runner a demoted horse
  int stableCount = 0;       // the card's runners of its trainer (0 alone)
  int layoffWeeks = 10;      // the shorter layoff threshold
  int runsSinceLayoff = -1;  // RunsSinceLayoff of the newest run
};

// ShowCardNotes's text; empty without runs.
std::string CardNotesText(const O_UD& r, const CardNotesContext& c);

// Runs since the last layoff from the newest run: -1 at a run not read (or
// the end entry), else the runs passed before one with an interval of at
// least `layoffWeeks`, at most 4. The runs must be read first.
int RunsSinceLayoffOf(const O_UD& r, int layoffWeeks);

}  // namespace zelq
