#pragma once
// Where each screen keeps its "拡大" switch: one character of a flag string
// of the settings, or an integer key of its own, by screen number. Each screen's own enlarge item
// and the list of every screen's switch ("画面文字等サイズ一覧") both go through this table, so the
// two can never disagree. A screen number that is not listed has no switch yet: it reads off and is
// never written.

#include <string_view>

#include "app/tvlm.h"

namespace zelq {

struct EnlargeSwitch {
  int screen;           // the screen number of the list
  const char* section;  // section of "ZELQ.INI"
  const char* key;      // a flag-string key of that section
  int position;         // the character, counted from 1; 0: an integer key, 1 on
};

// By screen number; the characters the screens used before this table.
inline constexpr EnlargeSwitch kEnlargeSwitches[] = {
    {2, "DENMA_MENU", "WindowFlag", 20},      // the race-day menu
    {3, "DENMA_MAIN", "WindowFlag2", 11},     // the race card
    {4, "DERK", "WindowFlag", 21},            // the other rankings
    {5, "TIME_RANK", "WindowFlag", 28},       // the time rankings
    {6, "TAISEN", "WindowFlag", 5},           // the head-to-head records
    {7, "MAIN_WINDOW", "WindowFlag2", 32},    // the day's results
    {9, "ODDS_FILE", "WindowMode", 27},       // the odds window
    {10, "PMEM", "WindowFlag", 36},           // the bet memo (its texts beside the grid)
    {11, "PMEM", "WindowFlag", 34},           // the bet entry
    {12, "PMEM", "WindowFlag", 35},           // the bet amount entry
    {13, "MAIN_WINDOW", "WindowFlag2", 35},   // the batch bet list
    {14, "ADEN", "WindowFlag", 32},           // the card analysis
    {15, "HANRO", "WindowFlag", 2},           // the hill-training list
    {16, "DSUM", "WindowFlag", 13},           // the day summary
    {17, "MAIN_WINDOW", "WindowFlag", 119},   // the race selection
    {18, "MAIN_WINDOW", "TTDSLarge", 0},      // the special registrations
    {19, "MAIN_WINDOW", "WindowFlag2", 33},   // the virtual card
    {20, "WIN5", "WindowFlag", 9},            // the WIN5 voting and virtual WIN5
    {21, "MAIN_WINDOW", "WindowFlag2", 52},   // the course-record list
    {22, "MAIN_WINDOW", "WindowFlag2", 53},   // the result of one overseas race
    {23, "MAIN_WINDOW", "WindowFlag2", 51},   // the overseas results list
    {25, "MAIN_WINDOW", "SelDenLarge", 0},    // the race-card file chooser
    {26, "MAIN_WINDOW", "WindowFlag2", 55},   // the simple editor
    {27, "PSUM", "WindowFlag", 11},           // the balance list
    {28, "PSUM", "WindowFlag", 12},           // the race balances
    {31, "UMA_DATA", "WindowFlag", 43},       // the horse data
    {32, "MAIN_WINDOW", "WindowFlag2", 41},   // the horse name search
    {33, "MAIN_WINDOW", "WindowFlag2", 25},   // the unregistered horse name search
    {34, "UMA_DATABASE", "WindowFlag", 16},   // the horse search's load conditions
    {35, "UMA_DATABASE", "WindowFlag", 17},   // the horse search's conditions
    {36, "MAIN_WINDOW", "DBroLarge", 0},      // the sibling list
    {37, "KETTO_HYO", "Flags", 16},           // the pedigree table
    {39, "SANKU", "WindowFlag", 3},           // the offspring list
    {40, "UMA_DATABASE", "WindowFlag", 18},   // the horse search
    {41, "KTOWBR", "WindowFlag", 6},          // the sire, owner and breeder lists
    {42, "MAIN_WINDOW", "SelKtLarge", 0},     // the sire chooser
    {43, "KC_DATA", "WindowFlag", 5},         // the jockey and trainer list
    {44, "KC_DATA", "WindowFlag", 4},         // the jockey and trainer data
    {45, "MAIN_WINDOW", "WindowFlag2", 47},   // the owner data
    {46, "MAIN_WINDOW", "WindowFlag2", 49},   // the breeder data
    {47, "SERI", "WindowFlag", 4},            // the trade-price list
    {49, "KETTO_HYO", "Flags", 17},           // the nine-generation pedigree table
    {50, "KETTO_DATA", "WindowFlag", 2},      // the pedigree search
    {51, "SEISEKI", "WindowFlag", 44},        // the results
    {52, "SEISEKI_MENU", "WindowFlag", 10},   // the results date search
    {53, "SEISEKI", "WindowFlag", 45},        // the results menu
    {54, "MAIN_WINDOW", "WindowFlag2", 29},   // the local results
    {55, "RV_GUIDE", "WindowFlag", 17},       // the race-video guide
    {56, "WIN5L", "WindowFlag", 8},           // the WIN5 data list
    {58, "MAIN_WINDOW", "WindowFlag2", 46},   // the local results' year and place
    {59, "PMEM", "WindowFlag", 38},           // the bet result entry
    {60, "DLOG", "WindowFlag", 45},           // the race list
    {61, "MAIN_WINDOW", "SrDlogLarge", 0},    // the race search's conditions
    {62, "MAIN_WINDOW", "DlogS1Large", 0},    // the race search's period
    {65, "SIMX", "Large", 0},                 // the bet simulation
    {66, "SIMX", "WindowFlag", 11},           // the bet simulation's conditions
    {67, "MAIN_WINDOW", "WindowFlag2", 42},   // the registered-horse counts
    {68, "MAIN_WINDOW", "WindowFlag2", 45},   // the race-mark selection
    {69, "AURX", "Large", 0},                 // the race-history index check
    {70, "DRNK", "WindowFlag", 14},           // the meeting analysis
    {71, "TIME", "WindowFlag", 9},            // the time analysis
    {72, "DRNK", "WindowFlag", 13},           // the meeting selection
    {73, "MAIN_WINDOW", "WindowFlag2", 37},   // the graded-race schedule
    {74, "MAIN_WINDOW", "WindowFlag2", 26},   // the meeting calendar
    {76, "MAIN_WINDOW", "WindowFlag2", 48},   // the check types' titles and colours
    {77, "MAIN_WINDOW", "FindLarge", 0},      // the find and replace dialog
    {79, "PMEM", "IpatLarge", 0},             // the voting browser
    {81, "MAIN_WINDOW", "WindowFlag2", 20},   // the settings dialog
    {83, "MAIN_WINDOW", "WindowFlag2", 19},   // the comment editor
    {84, "MAIN_WINDOW", "SelFileLarge", 0},   // the file chooser
    {85, "MAIN_WINDOW", "EntJVSDLarge", 0},   // the registration dialog
    {86, "MAIN_WINDOW", "WindowFlag2", 59},   // the data dump
    {87, "MAIN_WINDOW", "WindowFlag2", 39},   // the update check
    {91, "MAIN_WINDOW", "EntDateRLarge", 0},  // the period dialog
    {97, "MAIN_WINDOW", "DSTXLarge", 0},      // the standard-time processing
    {98, "MAIN_WINDOW", "WindowFlag2", 43},   // the selection colours
    {99, "MAIN_WINDOW", "WindowFlag2", 54},   // the CSV viewer
};

// The switch of a screen number, or null when it has none.
constexpr const EnlargeSwitch* FindEnlargeSwitch(int screen) {
  if (screen <= 0) return nullptr;
  for (const EnlargeSwitch& s : kEnlargeSwitches) {
    if (s.screen == screen) return &s;
  }
  return nullptr;
}

// The character of a screen's switch in its flag string, counted from 1; 0
// for a number without a switch or with an integer key. The screens whose
// option menus and flag structs set their characters by position take the
// "拡大" character from here.
constexpr int EnlargeSwitchCharacter(int screen) {
  const EnlargeSwitch* s = FindEnlargeSwitch(screen);
  return s == nullptr ? 0 : s->position;
}
bool HasEnlargeSwitch(int screen);
// Off for a screen without a switch.
bool EnlargeSwitchOn(TVLM& v, int screen);
// Changes nothing for a screen without a switch (false).
bool SetEnlargeSwitch(TVLM& v, int screen, bool on);

}  // namespace zelq
