/*
 * Keeps marks and comments as lines of a text file, each a fixed-width key followed by its value.
 * Readers go through FindValue, which loads the file anew on each call and takes the first line
 * that matches. Setters check key and value, then hand a finished line to StoreLine, which loads,
 * changes and saves the whole file; the change is broadcast only after a successful save.
 * StoreLine does not test for an empty file name, so the key check has to come first.
 */
#include "userdata/marks_lines.h"

#include <vector>

#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "store/store_file.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_paths.h"

namespace zelq {
namespace {

constexpr size_t kHorseKeySize = 8;

// A missing file may be created by a setter, while an unreadable one must stop it: saving a fresh
// list there would destroy the stored lines.
enum class Loaded { kMissing, kRead, kUnreadable };

Loaded LoadLines(const std::string& name, std::vector<std::string>* lines) {
  lines->clear();
  if (!StatStoreFile(name).exists) return Loaded::kMissing;
  return AppendFileToStrings(lines, name, false) ? Loaded::kRead : Loaded::kUnreadable;
}

bool IsKey8(std::string_view raceKey) { return raceKey.size() == 8 && IsRaceKey(raceKey); }

// A horse of the data: 8 characters whose serial (characters 4-8) is not 0.
bool IsRegisteredHorse(std::string_view umaKey) {
  return umaKey.size() == kHorseKeySize && StrToIntZ(umaKey.substr(3, 5)) != 0;
}

std::string Pad8(std::string_view umaKey) { return StrFormat("%-8.8s", std::string(umaKey).c_str()); }

// The length test comes first, so a line too short to hold the field is no match and substr gets a
// valid start.
bool Matches(std::string_view line, size_t from, std::string_view field) {
  return line.size() >= from + field.size() && line.substr(from, field.size()) == field;
}

// The value cut from the first line whose field at `from` equals `field`;
// nothing found gives an empty text.
std::string FindValue(const std::string& name, size_t from, std::string_view field, size_t valueAt,
                      size_t valueLength) {
  std::vector<std::string> lines;
  if (name.empty() || LoadLines(name, &lines) != Loaded::kRead) return {};
  for (const std::string& line : lines) {
    if (Matches(line, from, field)) {
      // A line can match and still end before the value, for example one of 16 bytes when the
      // value starts at 31; substr would throw for a start past the end. The search stops at this
      // line either way.
      return valueAt < line.size() ? line.substr(valueAt, valueLength) : std::string();
    }
  }
  return {};
}

std::string MarkRead(std::string mark) {
  if (mark == SJ(u8"　")) mark = "  ";
  return mark;
}

// Replaces every line whose first `keyLength` bytes equal the new line's
// (appends it when none does) and rewrites the file whole.
bool StoreLine(const std::string& name, size_t keyLength, const std::string& line) {
  std::vector<std::string> lines;
  if (LoadLines(name, &lines) == Loaded::kUnreadable) {
    Vlm().messenger().Show(SJ(u8"ファイル[") + name + SJ(u8"]が開けません"), MessageKind::kError);
    return false;
  }
  bool found = false;
  const std::string_view key = std::string_view(line).substr(0, keyLength);
  for (std::string& l : lines) {
    // There is no break after a hit: duplicate lines all get the new value, so it does not matter
    // which of them a reader meets first.
    if (Matches(l, 0, key)) {
      l = line;
      found = true;
    }
  }
  if (!found) lines.push_back(line);
  return SaveStringsToFile(lines, name);
}

bool CheckSetterKey(std::string_view raceKey) {
  return IsRaceKeyMsg(raceKey) && raceKey.size() == 8;
}

// The limits keep each number within its field: a distance of 10000 would print five digits and a
// weight type of 10 two, and the fixed positions the readers cut at would shift.
std::string KeyFromValues(std::string_view raceKey, std::string_view umaKey, uint8_t classCode,
                          int weightType, uint8_t courseFlags, int distance) {
  if (!IsKey8(raceKey) || umaKey.size() > kHorseKeySize || weightType < 0 || weightType > 9 ||
      distance < 0 || distance > 9999) {
    return {};
  }
  // The widths are 8 + 8 + 6 + 2 + 1 + 2 + 4 = 31. Class code 0x17, weight type 3, flags 0x0A and
  // 1600 m end the key with 1430A1600, since 0x17 & 0xFC is 0x14.
  return std::string(raceKey) + Pad8(umaKey) + std::string(PartOf(raceKey, race_key::Meeting)) +
         StrFormat("%2.2X%1d%2.2X%4.4d", classCode & 0xFC, weightType, courseFlags, distance);
}

}  // namespace

std::string GetVdumUmaMark(std::string_view raceKey, std::string_view umaKey, int set) {
  if (!IsRegisteredHorse(umaKey)) return {};
  return MarkRead(FindValue(VdumMarkFileName(raceKey, set), 0, umaKey, kHorseKeySize, 2));
}

int CountVdumLines(std::string_view raceKey, int set) {
  const std::string name = VdumMarkFileName(raceKey, set);
  std::vector<std::string> lines;
  if (name.empty() || LoadLines(name, &lines) != Loaded::kRead) return 0;
  return static_cast<int>(lines.size());
}

bool SetVdumUmaMark(std::string_view raceKey, std::string_view umaKey, std::string_view mark,
                    int set) {
  if (!CheckSetterKey(raceKey) || !IsRegisteredHorse(umaKey) || mark.empty()) return false;
  std::string stored;
  if (!FitUmaMark(mark, &stored)) return false;
  if (!StoreLine(VdumMarkFileName(raceKey, set), kHorseKeySize, std::string(umaKey) + stored)) {
    return false;
  }
  AnnounceMarkChange(raceKey, set);
  return true;
}

std::string GetVdumComment(std::string_view raceKey, std::string_view umaKey) {
  if (!IsRegisteredHorse(umaKey)) return {};
  std::string comment = FindValue(VdumCommentFileName(raceKey), 0, umaKey, kHorseKeySize,
                                  std::string::npos);
  if (TrimView(comment).empty()) comment.clear();
  return comment;
}

bool SetVdumComment(std::string_view raceKey, std::string_view umaKey, std::string_view comment) {
  if (!CheckSetterKey(raceKey) || !IsRegisteredHorse(umaKey)) return false;
  if (comment.find_first_of("\r\n") != std::string_view::npos) {
    Vlm().messenger().Show(SJ(u8"コメントに改行を含めることはできません"), MessageKind::kWarning);
    return false;
  }
  // An empty comment is stored as the bare key and reads back as none, because the value would
  // start at byte 8 of an 8-byte line.
  if (!StoreLine(VdumCommentFileName(raceKey), kHorseKeySize,
                 std::string(umaKey) + std::string(comment))) {
    return false;
  }
  TVLM& v = Vlm();
  v.ChangedCommentKey = raceKey;
  BroadcastFormMessage(kRefreshComments);
  return true;
}

std::string MakeTkMarkKey(std::string_view raceKey, std::string_view umaKey,
                          const TkRaceFields& race) {
  if (umaKey.size() < 8 || StrToIntZ(umaKey.substr(3, 5)) == 0) {
    Vlm().messenger().Show(SJ(u8"馬データが未登録です"), MessageKind::kInformation);
    return {};
  }
  return KeyFromValues(raceKey, umaKey, race.classCode, race.weightType, race.courseFlags,
                       race.distance);
}

std::string BuildUmaMarkEntry(std::string_view raceKey, std::string_view umaKey, uint8_t classCode,
                              int weightType, uint8_t courseFlags, int distance) {
  if (umaKey.size() < 8 || StrToIntZ(umaKey.substr(3, 5)) == 0) return {};
  return KeyFromValues(raceKey, umaKey, classCode, weightType, courseFlags, distance);
}

std::string GetTkUmaMark(std::string_view raceKey, std::string_view umaKey, int set) {
  if (!IsKey8(raceKey) || umaKey.size() > kHorseKeySize) return {};
  return MarkRead(FindValue(TkMarkFileName(raceKey, set), 0, std::string(raceKey) + Pad8(umaKey),
                            kTkMarkKeySize, 2));
}

std::string GetTkUmaMarkByKey(std::string_view key, int set) {
  if (key.size() != kTkMarkKeySize || !IsKey8(PartOf(key, race_key::Race))) return {};
  // Skipping the 8 race-key characters leaves 23 bytes to compare from position 8. The file covers
  // a whole meeting day, so a line saved under another race number of that day is in the same
  // file.
  return MarkRead(FindValue(TkMarkFileName(key, set), 8, key.substr(8), kTkMarkKeySize, 2));
}

bool SetTkUmaMark(std::string_view key, std::string_view mark, int set) {
  // The size test keeps a short key away from PartOf. The exact length is tested after the race
  // key, so an invalid race key is shown even when the length is wrong too.
  if (key.size() < 8 || !CheckSetterKey(PartOf(key, race_key::Race)) ||
      key.size() != kTkMarkKeySize || mark.empty()) {
    return false;
  }
  std::string stored;
  if (!FitUmaMark(mark, &stored)) return false;
  if (!StoreLine(TkMarkFileName(key, set), kTkMarkKeySize, std::string(key) + stored)) return false;
  AnnounceMarkChange(PartOf(key, race_key::Race), set);
  return true;
}

}  // namespace zelq
