/*
 * Appends the stored comments of one year to the caller's list, reading the store files line by
 * line. The three race-based lists choose only the folder, file prefix and key length, then leave
 * the rest to ListStore, which checks each key and applies the search. Horse comments take their
 * own path, because their files are numbered and their text is decoded before it is listed.
 * ListStore takes the search switches afresh from the shared settings on each call.
 */
#include "userdata/comment_lists.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/file_info.h"
#include "foundation/folder_path.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_regex.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "userdata/comment_files.h"
#include "userdata/comment_lines.h"
#include "userdata/comment_notice.h"

namespace zelq {
namespace {

// The lines of a store file; none for a file that cannot be read.
std::vector<std::string> FileLines(std::string_view fileName) {
  std::string bytes;
  if (!ReadWholeFile(Vlm().files(), SjisToPath(fileName), &bytes).ok()) return {};
  return SplitTextLines(bytes);
}

// Lists one year of a race-based store: the files `prefix`*.DAT of the
// year's folder below `storeFolder`.
bool ListStore(const std::string& storeFolder, int year, std::string_view prefix,
               size_t keyLength, std::vector<std::string>* list, int mode,
               std::string_view search, std::string* error) {
  // A store without a folder name counts as empty, not as a failure.
  if (storeFolder.empty()) return true;
  // For year 2023 and prefix "YC" the pattern ends in 2023/YC*.DAT.
  const std::string pattern =
      AddBackslash(storeFolder) + StrFormat("%4.4d/", year) + std::string(prefix) + "*.DAT";
  const bool searching = mode == kListMatchingLines || mode == kListMatchingKeys;
  const bool keysOnly = mode == kListKeys || mode == kListMatchingKeys;
  const bool ignoreCase = !CommentSearchCaseSensitive();
  const bool regex = CommentSearchRegex();
  for (const std::string& file : MatchingFileNames(pattern)) {
    for (const std::string& line : FileLines(file)) {
      // The size test after trimming drops short lines and keys padded with blanks: with a key
      // length of 10, an 8-character line is skipped.
      const std::string_view key = TrimView(std::string_view(line).substr(0, keyLength));
      if (key.size() != keyLength) continue;
      if (keyLength == kKolCommentKeyLength ? !IsRaceId(key) : !IsRaceKey(key)) continue;
      if (searching) {
        // The extra 1 steps over the comma, so the text of an 8-character key starts at offset 9.
        // A line with nothing there is searched as empty text.
        const std::string_view stored =
            line.size() > keyLength + 1 ? std::string_view(line).substr(keyLength + 1) : "";
        const MatchResult m = MatchText(search, stored, ignoreCase, regex);
        // The pattern is only tried against a line, so a year without valid lines returns true
        // even if the pattern cannot run.
        if (!m.error.empty()) {
          if (error != nullptr) *error = m.error;
          return false;
        }
        if (!m.matched) continue;
      }
      list->emplace_back(keysOnly ? std::string(key) : line);
    }
  }
  return true;
}

}  // namespace

bool ListUmaComments(int yearsBack, std::vector<std::string>* list) {
  const std::string year = StrFormat("%4.4d", Vlm().CurYear - yearsBack);
  // With CurYear 2024 and yearsBack 3 the names run from 2021/UC20210.DAT to 2021/UC20219.DAT; one
  // that cannot be read just adds no lines.
  const std::string folder = UmaCommentFileName(kCommentFolderRequest) + "/" + year + "/UC" + year;
  std::vector<std::string> fields;
  for (int d = 0; d <= 9; ++d) {
    for (const std::string& line : FileLines(folder + StrFormat("%d.DAT", d))) {
      // The field count is tested first, since fields[0] and fields[1] are there only from two
      // fields on.
      if (SplitCsvLine(line, fields) < 2 || fields[0].size() != kUmaCommentKeyLength) continue;
      list->push_back(fields[0] + DecodeCommentText(fields[1]));
    }
  }
  return true;
}

bool ListYosKekComments(int year, int kind, std::vector<std::string>* list, int mode,
                        std::string_view search, std::string* error) {
  return ListStore(YosKekCommentFileName(kCommentFolderRequest, kind), year,
                   kind == kForecastComment ? "YC" : "KC", kRunnerCommentKeyLength, list, mode,
                   search, error);
}

bool ListRaceComments(int year, std::vector<std::string>* list, int mode,
                      std::string_view search, std::string* error) {
  return ListStore(RaceCommentFileName(kCommentFolderRequest), year, "RC",
                   kRaceCommentKeyLength, list, mode, search, error);
}

bool ListKolComments(int year, int kind, std::vector<std::string>* list, int mode,
                     std::string_view search, std::string* error) {
  return ListStore(KolCommentFileName(kCommentFolderRequest, kind), year,
                   kind == kKolStakeholder ? "K1" : "K2", kKolCommentKeyLength, list, mode,
                   search, error);
}

}  // namespace zelq
