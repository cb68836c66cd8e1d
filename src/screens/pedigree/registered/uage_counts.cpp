/*
 * Counts horses, owners, breeders and course records by dividing file sizes by record lengths.
 * BuildUageTable walks the birth years downwards, asks for the name count and the pedigree count
 * of each part, and keeps them as finished cell texts beside two running totals. UageCellText and
 * UageCellColor later turn that table into what a grid shows, and shares are worked out by reading
 * the numbers back from the texts. The table is a snapshot, so later changes to the files show
 * only after it is built again.
 */
#include "screens/pedigree/registered/uage_counts.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/file_info.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "store/person_master.h"
#include "store/sanku_files.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

// The part is added to these to find its column: part 2 of the names goes to 2 + 2 = 4, part 1 of
// the pedigrees to 5 + 1 = 6.
constexpr int kNameColumn = 2;   // name counts: 2 both parts, 3 and 4 by part
constexpr int kKettoColumn = 5;  // pedigree counts: 5 both parts, 6 and 7 by part

// The foal the data service delivered twice among the 2003 fillies: its
// parents' entry and its pedigree number.
constexpr int kTwiceYear = 2003;
constexpr int kTwicePart = 2;
constexpr int kTwiceAbove = 3942;
constexpr const char* kTwiceParents = "1120151412240847";
constexpr const char* kTwiceKey = "03101358";

constexpr Color kNameCountColor = ColorFromRgb(0x80FFFF);
constexpr Color kKettoCountColor = ColorFromRgb(0xFFFF80);

// The size of the file in records, 0 for a missing or short file.
int RecordsOf(const std::string& path, int recordSize) {
  if (path.empty()) return 0;
  const long long size = FileSizeByName(path);
  // The division drops an incomplete last record: 1000 bytes of 178-byte records count as 5.
  return size > 0 ? static_cast<int>(size / recordSize) : 0;
}

// The records of the ten files of a master, each path made by `path` of a
// digit 0 to 9.
template <class PathOf>
int TenFileRecords(PathOf path, int recordSize) {
  int total = 0;
  for (int digit = 0; digit <= 9; ++digit) total += RecordsOf(path(digit), recordSize);
  return total;
}

std::array<std::string, kUageColumns> UageHeader() {
  return {SJ(u8" 年齢"),   SJ(u8"  生年"),     SJ(u8"馬名登録数"), SJ(u8"牡・セン馬"),
          SJ(u8"   牝馬"), SJ(u8"血統登録数"), SJ(u8"牡・セン馬"), SJ(u8"   牝馬")};
}

}  // namespace

// Returns -1 rather than 0 when there is not one whole entry, so that the table can leave the cell
// blank. With 64-byte entries, 63 bytes give -1 and 640 bytes give 10.
int UageNameCount(int year, int part) {
  const std::string path = UmaIndexPath(year, part);
  const long long size = path.empty() ? -1 : FileSizeByName(path);
  return size >= uma::kEntrySize ? static_cast<int>(size / uma::kEntrySize) : -1;
}

int UageKettoCount(int year, int part) {
  // The file is chosen by the last two digits of the year, 2003 giving "03", so years a century
  // apart would share a file.
  int count = RecordsOf(SankuFilePath(StrFormat("%2.2d", year % 100), part, 'D'), kSkRecordSize);
  if (count <= 0) return -1;
  // The cheap comparisons come first, so the index lookup runs only for this one year and part.
  // With 3943 records and the entry found, the result is 3942.
  if (year == kTwiceYear && part == kTwicePart && count > kTwiceAbove &&
      Vlm().FindSankuByParents(kTwiceKey, kTwiceParents, kTwicePart) >= 0) {
    --count;
  }
  return count;
}

UageTable BuildUageTable(int currentYear) {
  UageTable table;
  table.rows.push_back(UageHeader());
  TVLM& v = Vlm();
  // One step for each year and part: 2020 asks for 50 * 2 = 100 steps. The returned value divides
  // the positions below, and the lower limit of 1 prevents a division by zero.
  const int divisor = std::max(1, v.BeginProgress(std::max(0, currentYear - kUageFirstYear) * 2));
  for (int year = currentYear; year >= kUageFirstYear; --year) {
    std::array<std::string, kUageColumns> row;
    row[0] = StrFormat(" %2d", currentYear - year) + SJ(u8"歳");
    row[1] = StrFormat("%4d", year) + SJ(u8"年産");
    int names = 0, kettos = 0;
    for (int part = 1; part <= 2; ++part) {
      v.SetProgressPosition(((currentYear - year) * 2 + part) / divisor);
      const int name = UageNameCount(year, part);
      // A count of -1 is neither written nor added, so the cell stays blank and the sums stay
      // right.
      if (name >= 0) {
        row[kNameColumn + part] = StrFormat("%7d", name);
        names += name;
      }
      const int ketto = UageKettoCount(year, part);
      if (ketto >= 0) {
        row[kKettoColumn + part] = StrFormat("%7d", ketto);
        kettos += ketto;
      }
    }
    const int before = currentYear - year;
    // The current year has distance 0, so it appears only with a count of its own. A year 1 to 20
    // back without files still gets a row, with zeros in the two sum columns and blank part cells.
    if (names > 0 || kettos > 0 || (before >= 1 && before <= kUageAlwaysShownYears)) {
      row[kNameColumn] = StrFormat("%7d", names);
      row[kKettoColumn] = StrFormat("%7d", kettos);
      table.nameTotal += names;
      table.kettoTotal += kettos;
      // The table grows with the rows it keeps, however many years it spans.
      table.rows.push_back(std::move(row));
    }
  }
  v.EndProgress();
  return table;
}

std::string UageTotalText(const UageTable& table) {
  return SJ(u8"合計頭数 中央競馬馬名登録馬 ") + std::to_string(table.nameTotal) +
         SJ(u8" 頭 / 血統登録馬 ") + std::to_string(table.kettoTotal) + SJ(u8" 頭");
}

std::array<std::string, 5> UageMasterTexts() {
  // The path functions take a key, so a made-up key is passed in which one digit varies to reach
  // the ten files. For breeding horses it is the last of eight digits, for owners and breeders the
  // first of six.
  const auto breeding = [](int kind) {
    return [kind](int digit) { return HansyokuFilePath(StrFormat("1111111%d", digit), kind, 'D'); };
  };
  const auto person = [](std::string (*path)(std::string_view, char)) {
    return [path](int digit) { return path(StrFormat("%d11111", digit), 'D'); };
  };
  const int sires = TenFileRecords(breeding(1), jv::HnKind::kLength);
  const int mares = TenFileRecords(breeding(2), jv::HnKind::kLength);
  const int owners = TenFileRecords(person(&OwnerFilePath), OwnerLayout().recordSize);
  const int breeders = TenFileRecords(person(&BreederFilePath), BreederLayout().recordSize);
  // The course-record files are "01" to "10".
  const int records =
      TenFileRecords([](int digit) { return CourseRecordPath(StrFormat("%2.2d", digit + 1)); },
                     jv::RcKind::kLength);
  // The order is fixed: the dialog matches these texts to its labels by position.
  return {StrFormat(SJ(u8"種牡馬　 登録頭数 : %6d 頭").c_str(), sires),
          StrFormat(SJ(u8"繁殖牝馬 登録頭数 : %6d 頭").c_str(), mares),
          StrFormat(SJ(u8"馬主　 登録件数 : %6d 件").c_str(), owners),
          StrFormat(SJ(u8"生産者 登録件数 : %6d 件").c_str(), breeders),
          StrFormat(SJ(u8"レコード データ数 : %6d 件").c_str(), records)};
}

std::string UageCellText(const UageTable& table, int row, int column, bool share) {
  if (row < 0 || row >= static_cast<int>(table.rows.size()) || column < 0 ||
      column >= kUageColumns) {
    return {};
  }
  const auto& cells = table.rows[row];
  const std::string& text = cells[column];
  if (row == 0 || column < kNameColumn) return text;
  // The pedigree total is the base of the share, so column 5 keeps its count in both modes. When
  // the base is 0 or blank, the other columns fall through to the plain count as well.
  if (share && column != kKettoColumn) {
    const int base = StrToIntZ(TrimView(cells[kKettoColumn]));
    if (base > 0) {
      const int value = StrToIntZ(TrimView(text));
      // With 350 in the cell and 7000 as the base this gives 5.0%. A blank cell reads as 0 and
      // shows 0.0%.
      return StrFormat(" %5.1f%%", static_cast<double>(value) * 100.0 / base);
    }
  }
  // A blank cell stays blank instead of showing a unit without a number.
  return TrimView(text).empty() ? text : text + SJ(u8"頭");
}

Color UageCellColor(int column, Color grid) {
  // The higher limit is tested first, since columns from 5 up would also pass the test for the
  // name columns.
  if (column >= kKettoColumn) return kKettoCountColor;
  if (column >= kNameColumn) return kNameCountColor;
  return grid;
}

}  // namespace zelq
