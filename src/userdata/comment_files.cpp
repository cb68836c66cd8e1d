/*
 * Turns a comment's key and kind into the path of the store file that holds it, without opening or
 * creating anything. Each routine answers the folder request first where it has one, then checks
 * the key, and returns an empty string when no file can belong to it; the importer relies on that
 * to recognise lines the store refuses. The racecourse number decides how runner files are
 * grouped.
 */
#include "userdata/comment_files.h"

#include "app/tvlm.h"
#include "foundation/folder_path.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

bool AllDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  // An empty string is not a number, so it fails here although the loop finds nothing wrong.
  return !s.empty();
}

// The store folder: the personal data folder and the store's name, no "/".
std::string StoreFolder(std::string_view store) {
  std::string folder = AddBackslash(Vlm().PersonalDataFolder);
  folder.append(store);
  return folder;
}

// <store>/<yyyy>/<prefix><group>.DAT of a race key.
std::string RaceStoreFile(std::string_view store, std::string_view prefix, std::string_view key,
                          std::string_view group) {
  std::string name = StoreFolder(store);
  name.append("/").append(FullYearStr(PartOf(key, race_key::Year2))).append("/");
  name.append(prefix).append(group).append(".DAT");
  return name;
}

// The grouping key of a runner or KOL file: one racing day of a central
// course, one year of a local course; empty for a code that is no number
// from 1 to 99 unless `foreignAsLocal`.
std::string GroupKey(std::string_view key, bool foreignAsLocal) {
  // Key "0523481107" groups as "052348", one day at course 5; "4223481107" becomes "4223" and
  // "00", hence "422300", the whole year at course 42.
  const int course = RacecourseNumber(key);
  if (course >= 1 && course <= 10) return std::string(PartOf(key, race_key::Meeting));
  if ((course >= 11 && course <= 99) || foreignAsLocal) {
    return std::string(PartOf(key, race_key::PlaceYear)) + "00";
  }
  return {};
}

}  // namespace

int RacecourseNumber(std::string_view raceKey) {
  // A short key or a code with a letter gives 0, which lies outside both the central and the local
  // range.
  return raceKey.size() >= 2 && AllDigits(PartOf(raceKey, race_key::Place))
             ? StrToIntZ(PartOf(raceKey, race_key::Place))
             : 0;
}

bool IsCentralRaceKey(std::string_view raceKey) {
  const int course = RacecourseNumber(raceKey);
  return course >= 1 && course <= 10;
}

std::string UmaCommentFileName(std::string_view key) {
  // Has to precede the checks below, which would reject the request word as a key.
  if (key == kCommentFolderRequest) return StoreFolder("UMA_COM");
  std::string number(TrimView(key));
  // A horse key is converted first, so both key forms of one horse lead to the same file.
  if (number.size() == 8) number = UmaKeyToKettoNum(number);
  // Digits only: the number becomes a folder and a file name.
  if (number.size() != kUmaCommentKeyLength || !AllDigits(number)) return {};
  // Number 2019104567 gives UMA_COM/2019/UC20197.DAT, which spreads a birth year over ten files by
  // last digit.
  const std::string year = number.substr(0, 4);
  return StoreFolder("UMA_COM") + "/" + year + "/UC" + year + number.back() + ".DAT";
}

std::string YosKekCommentFileName(std::string_view key, int kind) {
  if (kind != kForecastComment && kind != kResultComment) return {};
  const std::string_view store = kind == kForecastComment ? "YOS_COM" : "KEK_COM";
  if (key == kCommentFolderRequest) return StoreFolder(store);
  if (key.size() != kRunnerCommentKeyLength || !IsRaceKey(key)) return {};
  const std::string group = GroupKey(key, false);
  if (group.empty()) return {};
  return RaceStoreFile(store, kind == kForecastComment ? "YC" : "KC", key, group);
}

std::string RaceCommentFileName(std::string_view key) {
  if (key == kCommentFolderRequest) return StoreFolder("RACE_COM");
  if (key.size() != kRaceCommentKeyLength || !IsRaceKey(key)) return {};
  // No racecourse test is made here; the limit to central courses is applied by the callers.
  return RaceStoreFile("RACE_COM", "RC", key, PartOf(key, race_key::PlaceYearKaiji));
}

std::string KisiChokCommentFileName(int kind, int code) {
  // Refusing negative codes keeps the remainder below a single digit from 0 to 9: code 5123 goes
  // to KICM3.DAT or CKCM3.DAT.
  if ((kind != kJockeyComment && kind != kTrainerComment) || code < 0 || code > 99999) return {};
  return StoreFolder(kind == kJockeyComment ? "KISI_COM" : "CHOK_COM") +
         StrFormat(kind == kJockeyComment ? "/KICM%d.DAT" : "/CKCM%d.DAT", code % 10);
}

std::string KolCommentFileName(std::string_view key, int kind) {
  if (kind != kKolStakeholder && kind != kKolMemo) return {};
  const std::string_view store = kind == kKolStakeholder ? "KOL1_COM" : "KOL2_COM";
  if (key == kCommentFolderRequest) return StoreFolder(store);
  if (key.size() != kRunnerCommentKeyLength || !IsRaceKey(key)) return {};
  // With foreignAsLocal true the group is never empty, so unlike the forecast and result files
  // this path needs no check for it.
  return RaceStoreFile(store, kind == kKolStakeholder ? "K1" : "K2", key, GroupKey(key, true));
}

}  // namespace zelq
