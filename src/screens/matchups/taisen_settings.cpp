/*
 * Converts the head-to-head screen's options to and from one short text and registers that text as
 * a setting. Five on/off characters come first, then the mode as one hexadecimal digit, the mark
 * set and the race mark kind.
 */
#include "screens/matchups/taisen_settings.h"

#include "app/settings_registry.h"

namespace zelq {

namespace {

int ModeOfChar(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// An out-of-range character gives the lower bound, not the nearest one: '9' for 1 to 8 becomes 1.
int DigitIn(char c, int lo, int hi) {
  const int v = c - '0';
  return v >= lo && v <= hi ? v : lo;
}

}  // namespace

TaisenFlags ParseTaisenFlags(std::string_view text) {
  std::string t(text);
  const std::string_view def = kTaisenFlagDefault;
  // The older two-digit form: "1" then "0".."5" at positions 6 and 7, with
  // both later values still following.
  const bool twoDigits = t.size() >= 9 && t[5] == '1' && t[6] >= '0' && t[6] <= '5';
  // "011001321" gives mode 13; erasing its second digit leaves the mark set 2 and the kind 1 at
  // their usual positions.
  const int mode = twoDigits ? 10 + (t[6] - '0') : 0;
  if (twoDigits) t.erase(6, 1);
  // A short text takes its missing tail from the same positions of the default, which must reach
  // position 7 for the reads below.
  if (t.size() < def.size()) t += def.substr(t.size());
  TaisenFlags f;
  f.raceMarkColour = t[0] == '1';
  f.odds = t[1] == '1';
  f.stripes = t[2] == '1';
  f.comments = t[3] == '1';
  f.large = t[4] == '1';
  f.mode = twoDigits ? mode : ModeOfChar(t[5]);
  f.markSet = DigitIn(t[6], 1, 8);
  f.raceMarkKind = DigitIn(t[7], 1, 3);
  return f;
}

std::string TaisenFlagsText(const TaisenFlags& f) {
  std::string t;
  for (bool b : {f.raceMarkColour, f.odds, f.stripes, f.comments, f.large}) t += b ? '1' : '0';
  // Values out of range are written as 0 here and as 1 for the next two, and mode 12 becomes 'C'.
  const int m = f.mode >= 0 && f.mode < kTaisenModes ? f.mode : 0;
  t += static_cast<char>(m < 10 ? '0' + m : 'A' + (m - 10));
  t += static_cast<char>('0' + (f.markSet >= 1 && f.markSet <= 8 ? f.markSet : 1));
  t += static_cast<char>('0' + (f.raceMarkKind >= 1 && f.raceMarkKind <= 3 ? f.raceMarkKind : 1));
  return t;
}

void RegisterTaisenSettings(SettingsRegistry& reg) {
  SettingKey flags{"TAISEN", "WindowFlag", SettingKind::kText, kTaisenFlagDefault, 0, {}, {}};
  flags.text = [](TVLM& v) -> std::string& { return v.Part<TaisenState>().WindowFlag; };
  reg.Add(std::move(flags));
}

}  // namespace zelq
