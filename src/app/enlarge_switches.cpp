/*
 * Reads and writes a screen's enlarge switch in the running state, wherever the table places it.
 * The table gives a section and a key, and the settings registry turns them into a pointer to the
 * live number or text. Reading and setting both try the number first, then the text.
 */
#include "app/enlarge_switches.h"

#include <string>

#include "app/settings_registry.h"

namespace zelq {
namespace {

// Position 0 marks an integer key, so for one table entry at most one of this function and
// SwitchNumber gives a pointer.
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

// The dialogs without an enlarge control of their own (dialog_enlarge.h),
// [MAIN_WINDOW] 1 on, 0 off.
struct DialogLargeState : StatePart {
  int SelDenLarge = 0, FindLarge = 0, SelFileLarge = 0, EntJVSDLarge = 0;
};

}  // namespace

void RegisterDialogEnlargeSettings(SettingsRegistry& reg) {
  struct Key {
    const char* name;
    int DialogLargeState::*field;
  };
  for (const Key k : {Key{"SelDenLarge", &DialogLargeState::SelDenLarge},
                      Key{"FindLarge", &DialogLargeState::FindLarge},
                      Key{"SelFileLarge", &DialogLargeState::SelFileLarge},
                      Key{"EntJVSDLarge", &DialogLargeState::EntJVSDLarge}}) {
    SettingKey key{"MAIN_WINDOW", k.name, SettingKind::kInteger, {}, 0, {}, {}};
    // The member pointer is copied into the action because k ends with its loop step. The state
    // part is looked up at each call, in the TVLM passed in.
    key.number = [field = k.field](TVLM& v) -> int& { return v.Part<DialogLargeState>().*field; };
    reg.Add(std::move(key));
  }
}

bool HasEnlargeSwitch(int screen) { return FindEnlargeSwitch(screen) != nullptr; }

bool EnlargeSwitchOn(TVLM& v, int screen) {
  const EnlargeSwitch* s = FindEnlargeSwitch(screen);
  if (s == nullptr) return false;
  if (const int* number = SwitchNumber(v, *s)) return *number != 0;
  const std::string* text = SwitchText(v, *s);
  // Positions count from 1: position 20 reads index 19 and needs at least 20 characters. A shorter
  // text reads as off.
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
  // With position 5, switching on turns the text "11" into "11000" and then "11001".
  std::string* text = SwitchText(v, *s);
  if (text == nullptr) return false;
  // Shorter texts are padded with "0" as every flag string is.
  if (static_cast<int>(text->size()) < s->position) text->resize(s->position, '0');
  (*text)[s->position - 1] = on ? '1' : '0';
  return true;
}

}  // namespace zelq
