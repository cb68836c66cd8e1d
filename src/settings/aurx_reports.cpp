/*
 * Reports on stored files from their sizes alone, without opening them, and supplies the file
 * facts the other dialog operations use. One scan lists, per age, the registered horses and the
 * race-history files; the other counts races and runners of the local courses by month, year and
 * overall. Both divide sizes by fixed record lengths, so the counts are of whole records.
 */
#include "settings/aurx_reports.h"

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "settings/aurx_file_facts.h"
#include "store/race_slots.h"
#include "store/uma_files.h"

namespace zelq {

namespace aurx {

int64_t FileSizeOf(std::string_view name) {
  // Lets callers pass the empty name of a key that could not be made. An existing empty file gives
  // 0, so tests for a missing file must compare with less than 0.
  if (name.empty()) return -1;
  const FileStat st = Shared().files().Stat(SjisToPath(name));
  return st.exists && !st.isFolder ? st.size : -1;
}

std::string_view FileNameOf(std::string_view name) {
  // A byte search works on code page 932 names, because '/' is never the second byte of a two-byte
  // character.
  const size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace aurx

namespace {

using aurx::FileNameOf;
using aurx::FileSizeOf;

constexpr int kFirstLocalCourse = 30, kLastLocalCourse = 61;
constexpr int kFirstSurveyYear = 1980;

}  // namespace

void ScanAurxFileSizes(AurxMemo& memo, int low, int high) {
  memo.Clear();
  memo.Add(FromDateLine());
  const int year = Shared().CurYear;
  for (int age = low; age <= high; ++age) {
    const int birth = year - age;
    const int64_t part1 = FileSizeOf(UmaIndexPath(birth, 1));
    int64_t horses = 0;
    // The second part is looked at only when the first exists; otherwise the age is listed with 0
    // horses.
    if (part1 >= 0) {
      horses = part1 / uma::kEntrySize;
      const int64_t part2 = FileSizeOf(UmaIndexPath(birth, 2));
      if (part2 > 0) horses += part2 / uma::kEntrySize;
    }
    memo.Add(StrFormat(SJ(u8"【 %2d歳登録馬 %4d頭 】").c_str(), age, static_cast<int>(horses)));
    std::string key;
    // Without a usable key the age keeps its horse count line but gets no file lines.
    if (!AurxUmaKey(birth, &key)) continue;
    for (int n = 0; n <= 1; ++n) {
      const std::string name = UmaRaceFilePath(key, n);
      const int64_t size = FileSizeOf(name);
      if (size < 0) continue;
      // Size, then whole blocks and leftover bytes; a leftover of 0 means the file ends on a block
      // boundary.
      memo.Add("  " + std::string(FileNameOf(name)) +
               StrFormat("%8lld (%4lld/%1lld)", static_cast<long long>(size),
                         static_cast<long long>(size / uma::kBlockSize),
                         static_cast<long long>(size % uma::kBlockSize)));
    }
    const std::string index = UmaRaceIndexPath(key);
    const int64_t size = FileSizeOf(index);
    if (size >= 0) {
      memo.Add("  " + std::string(FileNameOf(index)) +
               StrFormat(" %8lld (%4lld/%1lld)", static_cast<long long>(size),
                         static_cast<long long>(size / uma::kRaceIndexEntrySize),
                         static_cast<long long>(size % uma::kRaceIndexEntrySize)));
    }
  }
}

// Tag 0 adds a line for each race file found; other values give only the yearly and overall
// totals.
void ScanAurxLocalResults(AurxMemo& memo, int tag) {
  SharedState& v = Shared();
  memo.Clear();
  // One step per month: up to 2024 that is 45 years * 12 = 540 steps.
  const int q = v.BeginProgress((v.CurYear - kFirstSurveyYear + 1) * 12);
  int step = 0;
  long long allRaces = 0, allRunners = 0;
  for (int year = kFirstSurveyYear; year <= v.CurYear; ++year) {
    int files = 0;
    long long races = 0, runners = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int course = kFirstLocalCourse; course <= kLastLocalCourse; ++course) {
        const std::string id = StrFormat("%4.4d%2.2d01%2.2d010101", year, month, course);
        const int64_t raceSize = FileSizeOf(LocalRaceFilePath(id, 'R'));
        // The race file decides whether a course counts for the month; its runner file is not
        // looked at without it.
        if (raceSize < 0) continue;
        const int64_t umaSize = FileSizeOf(LocalRaceFilePath(id, 'U'));
        const long long r = raceSize / static_cast<int64_t>(race_slots::kRaUnit);
        // A missing runner file has size -1 and must count as 0 runners.
        const long long u = umaSize < 0 ? 0 : umaSize / static_cast<int64_t>(race_slots::kSeUnit);
        ++files;
        races += r;
        runners += u;
        if (tag == 0) {
          memo.Add(StrFormat(SJ(u8"%4.4d年%2d月 %4s %4lldR %6lld件").c_str(), year, month,
                             PlaceCodeName(StrFormat("%2.2d", course)).c_str(), r, u));
        }
      }
      // Advances for months without files too, so the bar reaches its end.
      v.SetProgressPosition(++step / q);
    }
    memo.Add(StrFormat(SJ(u8"==== %4.4d年合計 %3d場 %6lldレース %7lld件 ====").c_str(), year, files,
                       races, runners));
    allRaces += races;
    allRunners += runners;
  }
  memo.Add(StrFormat(SJ(u8"◆全合計 %8lldレース %9lld件 ").c_str(), allRaces, allRunners));
  v.EndProgress();
}

}  // namespace zelq
