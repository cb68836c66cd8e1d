/*
 * Looks up a horse's monthly rating in fixed-width text files. LookupMonthlyRating checks the
 * query, builds the padded name, picks the month's folder, the file and the column, and then scans
 * the file; 0 stands for no rating.
 */
#include "screens/results/race/results_monthly_rating.h"

#include <cstdio>
#include <memory>

#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/text_trim.h"

namespace zelq {

namespace {

constexpr size_t kRatingLine = 40;
// A hundred whole lines, so no line is split between two full blocks.
constexpr size_t kRatingBlock = 4000;
constexpr size_t kRatingNameBytes = 18;

bool RatingFileExists(const std::string& name) {
  FileStat st = RealFileSystem().Stat(SjisToPath(name));
  return st.exists && !st.isFolder;
}

// The rating of the horse in one file; 0 when it is not there or the file
// cannot be read.
int RatingFromFile(const std::string& file, const std::string& key, int column) {
  std::unique_ptr<SequentialFile> in;
  if (!RealFileSystem().OpenForRead(SjisToPath(file), &in).ok()) return 0;
  std::string block;
  for (;;) {
    if (!in->Read(kRatingBlock, &block).ok()) return 0;
    for (size_t at = 0; at + kRatingLine <= block.size(); at += kRatingLine) {
      std::string_view line(block.data() + at, kRatingLine);
      // Compares all 18 bytes, so the key must carry the same padding as the file. The first
      // matching line decides; column 2 is read at byte 28.
      if (line.compare(0, kRatingNameBytes, key) != 0) continue;
      return StrToIntZ(TrimView(line.substr(22 + 3 * column, 2)));
    }
    // A short block is the end of the file.
    if (block.size() < kRatingBlock) return 0;
  }
}

}  // namespace

std::string MonthlyRatingMonth(std::string_view date8, int weekdayCode) {
  int year = StrToIntZ(date8.substr(0, 4));
  int month = StrToIntZ(date8.substr(4, 2));
  int day = StrToIntZ(date8.substr(6, 2));
  // A race on 6 January 2024 gives month -1, which becomes "2311"; one on the 13th gives "2312".
  month -= (day > 12 || (day == 12 && weekdayCode != 2)) ? 1 : 2;
  if (month < 1) {
    month += 12;
    --year;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2.2d%2.2d", ((year % 100) + 100) % 100, month);
  return buf;
}

int MonthlyRatingColumn(int distance, int courseFlags, int placeCode) {
  int column = (courseFlags & 1) ? 2 : 0;
  // The two limits differ only for a distance of 1501.
  if (distance > (placeCode == 5 ? 1500 : 1501)) ++column;
  return column;
}

int LookupMonthlyRating(const MonthlyRatingQuery& q) {
  if (q.name.size() < 4) return 0;
  std::string key(TrimView(q.name));
  // Seven two-byte blanks bring a four-byte name to 18 bytes; longer names are cut back to that.
  for (int i = 0; i < 7; ++i) key += "\x81\x40";
  key.resize(kRatingNameBytes);
  if (q.classCode < 16 || (q.courseFlags & 2) != 0) return 0;
  int column = MonthlyRatingColumn(q.distance, q.courseFlags, q.placeCode);
  if (q.date8.size() < 8) return 0;
  std::string base =
      Shared().TextOutDir + "VLRD/" + MonthlyRatingMonth(q.date8, q.weekdayCode) + "/VLR_A";
  if (q.ageOld < 3) return 0;
  std::string file = base + "3U.TXT";
  if (!RatingFileExists(file)) {
    // The choice depends only on which file exists: a horse not listed in the first file is not
    // looked up in another.
    file = base + (q.ageOld == 4 ? "3.TXT" : "4U.TXT");
    if (!RatingFileExists(file)) return 0;
  }
  return RatingFromFile(file, key, column);
}

}  // namespace zelq
