#pragma once
// The period search's first half for the race list window: the search
// range dialog over the window's range, the date check, and for the
// meeting and race-id list kinds their choosers; the window then clears
// its rows and reads.

class QWidget;

namespace zelq {

class RaceSearch;

// True when a range was chosen and taken into `s`; false after a cancel,
// a refused date or an empty chooser (nothing in `s` changed but the
// gap rule's kind).
bool ChooseSearchRange(QWidget* owner, RaceSearch& s);

}  // namespace zelq
