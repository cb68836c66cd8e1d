#include "app/enlarge_switches.h"

#include <string>

#include "app/settings_registry.h"

namespace zelq {
namespace {

constexpr const char* kMain = "MAIN_WINDOW";

// By screen number; the characters the screens used before this table.
constexpr EnlargeSwitch kSwitches[] = {
    {2, "DENMA_MENU", "WindowFlag", 20},     // the race-day menu
    {3, "DENMA_MAIN", "WindowFlag2", 11},    // the race card
    {7, kMain, "WindowFlag2", 32},           // the day's results
    {9, "ODDS_FILE", "WindowMode", 27},      // the odds window
    {13, kMain, "WindowFlag2", 35},          // the batch bet list
    {15, "HANRO", "WindowFlag", 2},          // the hill-training list
    {16, "DSUM", "WindowFlag", 13},          // the day summary
    {17, kMain, "WindowFlag", 119},          // the race selection
    {19, kMain, "WindowFlag2", 33},          // the virtual card
    {21, kMain, "WindowFlag2", 52},          // the course-record list
    {23, kMain, "WindowFlag2", 51},          // the overseas results list
    {31, "UMA_DATA", "WindowFlag", 43},      // the horse data
    {32, kMain, "WindowFlag2", 41},          // the horse name search
    {40, "UMA_DATABASE", "WindowFlag", 18},  // the horse search
    {43, "KC_DATA", "WindowFlag", 5},        // the jockey and trainer list
    {45, kMain, "WindowFlag2", 47},          // the owner data
    {46, kMain, "WindowFlag2", 48},          // the breeder data
    {51, "SEISEKI", "WindowFlag", 44},       // the results
    {52, "SEISEKI_MENU", "WindowFlag", 10},  // the results date search
    {53, "SEISEKI", "WindowFlag", 45},       // the results menu
    {60, "DLOG", "WindowFlag", 45},          // the race list
    {61, kMain, "SrDlogLarge", 0},           // the race search's conditions
    {62, kMain, "DlogS1Large", 0},           // the race search's period
    {68, kMain, "WindowFlag2", 45},          // the race-mark selection
    {69, "AURX", "Large", 0},                // the race-history index check
    {70, "DRNK", "WindowFlag", 14},          // the meeting analysis
    {72, "DRNK", "WindowFlag", 13},          // the meeting selection
    {73, kMain, "WindowFlag2", 37},          // the graded-race schedule
    {74, kMain, "WindowFlag2", 26},          // the meeting calendar
    {81, kMain, "WindowFlag2", 20},          // the settings dialog
    {83, kMain, "WindowFlag2", 19},          // the comment editor
    {86, kMain, "WindowFlag2", 59},          // the data dump
    {91, kMain, "EntDateRLarge", 0},         // the period dialog
    {97, kMain, "DSTXLarge", 0},             // the standard-time processing
    {98, kMain, "WindowFlag2", 43},          // the selection colours
};

std::string* SwitchText(TVLM& v, const EnlargeSwitch& s) {
  const SettingKey* key = SettingKeys().Find(s.section, s.key);
  if (s.position == 0 || key == nullptr || !key->text) return nullptr;
  return &key->text(v);
}

int* SwitchNumber(TVLM& v, const EnlargeSwitch& s) {
  const SettingKey* key = SettingKeys().Find(s.section, s.key);
  if (s.position != 0 || key == nullptr || !key->number) return nullptr;
  return &key->number(v);
}

}  // namespace

const EnlargeSwitch* FindEnlargeSwitch(int screen) {
  if (screen <= 0) return nullptr;
  for (const EnlargeSwitch& s : kSwitches) {
    if (s.screen == screen) return &s;
  }
  return nullptr;
}

bool HasEnlargeSwitch(int screen) { return FindEnlargeSwitch(screen) != nullptr; }

bool EnlargeSwitchOn(TVLM& v, int screen) {
  const EnlargeSwitch* s = FindEnlargeSwitch(screen);
  if (s == nullptr) return false;
  if (const int* number = SwitchNumber(v, *s)) return *number != 0;
  const std::string* text = SwitchText(v, *s);
  return text != nullptr && static_cast<int>(text->size()) >= s->position &&
         (*text)[s->position - 1] == '1';
}

bool SetEnlargeSwitch(TVLM& v, int screen, bool on) {
  const EnlargeSwitch* s = FindEnlargeSwitch(screen);
  if (s == nullptr) return false;
  if (int* number = SwitchNumber(v, *s)) {
    *number = on ? 1 : 0;
    return true;
  }
  std::string* text = SwitchText(v, *s);
  if (text == nullptr) return false;
  // Shorter texts are padded with "0" as every flag string is.
  if (static_cast<int>(text->size()) < s->position) text->resize(s->position, '0');
  (*text)[s->position - 1] = on ? '1' : '0';
  return true;
}

}  // namespace zelq
