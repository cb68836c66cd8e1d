#pragma once
// The user's external files: notes kept per jockey, horse, sire, dam, race,
// racecourse and so on, one folder per kind, and the diaries. Names are code
// page 932.
//
// Kinds and their folder settings (section HOLDER; empty by default, then
// the outside data folder ExDataDir is used):
//   0 ExKishu jockeys    1 ExUma horses      2 ExKettoF sires
//   3 ExKettoM dams      4 ExKettoMF dams' sires  5 ExChokyo trainers
//   6 ExUmanushi owners  7 ExSeisan breeders 8 ExDiary diaries ("DI" + yymmdd + ".TXT")
//   9 ExCourse courses   10 ExRace races     11 ExPlace racecourse memos
//   12 ExSanku offspring (ExUma when empty)
// A folder setting may hold the race macros of the output-file templates.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kExternalKindCount = 13;
inline constexpr int kExternalDiary = 8;
inline constexpr int kExternalPlace = 11;

// The setting of a kind (kind 12 falls back to kind 1); empty for other kinds.
std::string ExternalFolderSetting(int kind);
// The folder of a kind with its race macros expanded for the race key and
// "mmdd"; the outside data folder for an empty setting and for a kind
// outside 0..12. Always with a final "/".
std::string GetExternalFolder(int kind, std::string_view raceKey, std::string_view mmdd);

// The full names of the folder's files whose names begin with one of the
// names as ExternalNamedFile writes them (ASCII case ignored, empty names
// skipped), sorted by name.
std::vector<std::string> FindExternalFiles(std::string_view folder,
                                           const std::vector<std::string>& names);
// "[" + name1 (full-width blanks expanded, trimmed) + "]の関連ファイル一覧".
std::string ExternalFilesTitle(std::string_view name1);
// The text file of a name in the folder: the name made one safe file-name
// component (safe_name.h) + ".TXT", so a name from the data never reaches
// another folder.
std::string ExternalNamedFile(std::string_view folder, std::string_view name);
// The text file of mode 1: name1 + ".TXT" of the folder, else name2 + ".TXT"
// when that one exists (both through ExternalNamedFile); *exists tells
// whether the file is there.
std::string ExternalTextFile(std::string_view folder, std::string_view name1,
                             std::string_view name2, bool* exists);

// Modes 0, 1 and 3 open the external-file window of the kind's folder over
// the names (mode 1 the text file name1 + ".TXT", mode 3 a new text when no
// file matches) and give true. Mode 2 only tests: true when a file begins
// with one of the names, or when all three are empty. mmdd defaults to
// "0000" and the race key to "00000000".
bool ShowExternalFile(std::string_view name1, std::string_view name2, std::string_view name3,
                      int kind, void* owner, int mode, std::string_view mmdd = {},
                      std::string_view raceKey = {});

// The diary of a "yymmdd" date: when the diary folder holds none, asks
// whether to create it (Yes creates the empty file; a missing diary folder
// is not made, and the file is then reported as not created); then shows it
// in mode 3.
void OpenDiary(std::string_view date6, void* owner);
// The diary file of a "yymmdd" date ("DI" + date + ".TXT" in the diary
// folder); empty for an invalid date.
std::string DiaryFile(std::string_view date6);
// False for an invalid date; otherwise whether the diary file exists.
bool DiaryExists(std::string_view date6);
// The racecourse memo of a racecourse code, in mode 3.
void OpenPlaceMemo(std::string_view placeCode, void* owner);

}  // namespace zelq
