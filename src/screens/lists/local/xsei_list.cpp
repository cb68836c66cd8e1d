// The local results files as the local results screen lists them: the
// racecourses and months of a year from file sizes alone, and one list item
// per race of a file with its winners from the runners file.
#include "screens/lists/local/xsei_list.h"

#include <algorithm>
#include <map>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/file_system.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_replace.h"
#include "foundation/whole_file.h"

namespace zelq {

namespace {

// Turns stored result files into sorted, filterable list items. FindLocalResultFiles picks files
// by name and derives race counts from their sizes, which ListLocalPlaces and ListLocalMonths add
// up. ReadNarResultFile cuts one file into blocks, and LocalRaceEntry makes each accepted block a
// working line led by its 16-character race id. That id ties winners to races, then gives way to a
// readable date and place in the final text. LocalRaceItemRaceId reverses this last step, so the
// date must keep its place at the start of the text.
constexpr size_t kLrBlock = 1272;
constexpr size_t kLuBlock = 555;

bool Contains(std::string_view text, std::string_view part) {
  return FindText(text, part) != std::string_view::npos;
}

// "LR" + the digits of `head` + two characters + ".DAT", letters in either case.
bool MatchesResultName(std::string_view name, std::string_view head, size_t total) {
  // The size test comes first, so the suffix can be cut off below without running before the start
  // of a short name.
  if (name.size() != total || !StartsWithCI(name, head)) return false;
  if (CompareTextCI(name.substr(name.size() - 4), ".DAT") != 0) return false;
  for (size_t i = head.size(); i < name.size() - 4; ++i) {
    // A byte from 0x80 up would be part of a double-byte character, and the racecourse code is
    // later cut out of these bytes.
    if (static_cast<unsigned char>(name[i]) >= 0x80) return false;
  }
  return true;
}

// The runners file beside a results file: the kind letter "U" in the same case.
std::string RunnersPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string out = path;
  // The kind letter is the second character of the file name: "x/LR20240105.DAT" has its slash at
  // 1 and the "R" at 3. Without a slash it is at 1.
  const size_t at = slash == std::string::npos ? 1 : slash + 2;
  if (at < out.size()) out[at] = out[at] == 'r' ? 'u' : 'U';
  return out;
}

}  // namespace

void LocalRaceList::Add(LocalRaceItem item) {
  // upper_bound puts an item after those with equal text, so equal items keep the order they were
  // added in. The search relies on items_ being sorted already.
  const auto at = std::upper_bound(items_.begin(), items_.end(), item,
                                   [](const LocalRaceItem& a, const LocalRaceItem& b) {
                                     return CompareTextCI(a.text, b.text) < 0;
                                   });
  items_.insert(at, std::move(item));
}

std::string LocalRaceItemRaceId(const LocalRaceItem& item) {
  const std::string_view t = item.text;
  // The day ends at byte 12, so a shorter text has no complete date to read.
  if (t.size() < 12) return {};
  const int month = StrToIntZ(TrimBlanks(t.substr(6, 2)));
  const int day = StrToIntZ(TrimBlanks(t.substr(10, 2)));
  // The number lost its leading zeros as an int, and %8.8d restores them: month 1, day 5 and
  // number 5010203 after "2024" give "2024010505010203".
  return std::string(t.substr(0, 4)) + StrFormat("%2.2d%2.2d%8.8d", month, day, item.number);
}

std::string LocalGradeMark(char gradeCode, std::string_view fullName) {
  switch (gradeCode) {
    case 'A':
      return SJ(u8"【G1】");
    case 'B':
      return SJ(u8"【G2】");
    case 'C':
      return SJ(u8"【G3】");
    case 'D':
      return SJ(u8"(重賞)");
    case ' ':
      break;
    // Any other code ends here with no mark; the name is searched when the code is a blank and not
    // otherwise.
    default:
      return {};
  }
  // Just the first "Ｇ" counts. It takes two bytes and so does the character after it, hence the
  // check that g + 4 still lies inside the name.
  const size_t g = FindText(fullName, SJ(u8"Ｇ"));
  if (g == std::string_view::npos || g + 4 > fullName.size()) return {};
  const std::string_view next = fullName.substr(g + 2, 2);
  if (next == SJ(u8"１") || next == SJ(u8"Ⅰ")) return SJ(u8"【G1】");
  if (next == SJ(u8"２") || next == SJ(u8"Ⅱ")) return SJ(u8"【G2】");
  if (next == SJ(u8"３") || next == SJ(u8"Ⅲ")) return SJ(u8"【G3】");
  return {};
}

std::string LocalCentralMark(std::string_view fullName) {
  if (Contains(fullName, SJ(u8"中央交流"))) return SJ(u8"【中央交流】");
  if (Contains(fullName, SJ(u8"中央認定"))) return SJ(u8"（中央認定）");
  return {};
}

bool LocalFilterPasses(int filter, std::string_view gradeMark, std::string_view centralMark) {
  switch (filter) {
    case kLocalAllRaces:
      return true;
    case kLocalGraded:
      return !gradeMark.empty();
    case kLocalG1ToG3:
      // The G1 to G3 marks open with "【" while "(重賞)" opens with a parenthesis, so the first
      // character is enough to tell them apart.
      return gradeMark.starts_with(SJ(u8"【"));
    case kLocalExchange:
      // The mark is tested, not the name. A race named with both terms carries the exchange mark,
      // so it passes here and fails kLocalCertified.
      return Contains(centralMark, SJ(u8"交流"));
    case kLocalCertified:
      return Contains(centralMark, SJ(u8"認定"));
    default:
      return false;
  }
}

std::string LocalRaceEntry(std::string_view raceLine, int filter) {
  const jv::RaView ra(raceLine);
  const std::string full(
      TrimBlanks(StripSpaces(ra[jv::Ra::Hondai], 60) + StripSpaces(ra[jv::Ra::Fukudai], 60)));
  const std::string_view grade = ra[jv::Ra::GradeCD];
  // An empty grade field is treated as a blank code, which lets the name decide.
  const std::string gradeMark = LocalGradeMark(grade.empty() ? ' ' : grade[0], full);
  const std::string central = LocalCentralMark(full);
  if (!LocalFilterPasses(filter, gradeMark, central)) return {};
  std::string name = AbbrevRaceName(StripSpaces(ra[jv::Ra::Ryakusyo10], 20), 0);
  const std::string& open = SJ(u8"（");
  if (Contains(name, open)) {
    // The 20-byte short name can break off inside the mark, so its cut forms are tried too.
    // Longest goes first: removing "（中" early would leave "央交流）" behind.
    for (const char8_t* cut : {u8"（中央交流）", u8"（中央交流", u8"（中央交", u8"（中央認定）",
                               u8"（中央認定", u8"（中央認", u8"（中央", u8"（中"}) {
      ReplaceFirst(name, detail::SjisFromU8(cut), "");
    }
  }
  // A bracket left open at the end of the 20 bytes says nothing.
  if (name.size() >= 20 && std::string_view(name).substr(18, 2) == open) name.resize(18);
  return std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum)) +
         StrFormat("%-20s %-6s %4dm%-12s", name.c_str(), gradeMark.c_str(), ra.Int(jv::Ra::Kyori),
                   central.c_str());
}

bool ReadNarResultFile(const std::string& path, int filter, LocalRaceList& list,
                       std::string* firstPlace) {
  FileSystem& fs = Shared().files();
  std::string bytes;
  // Only this failure gives false. A file with no accepted race returns true and leaves
  // `firstPlace` untouched.
  if (path.empty() || !ReadWholeFile(fs, SjisToPath(path), &bytes).ok()) return false;
  std::vector<std::string> entries;
  // An incomplete block at the end of the file is ignored.
  for (size_t at = 0; at + kLrBlock <= bytes.size(); at += kLrBlock) {
    std::string entry = LocalRaceEntry(std::string_view(bytes).substr(at, kLrBlock), filter);
    if (!entry.empty()) entries.push_back(std::move(entry));
  }
  if (entries.empty()) return true;
  if (firstPlace != nullptr) *firstPlace = entries.front().substr(8, 2);

  std::string runners;
  // A runners file that can't be read is no error; the races are then listed without winners.
  if (ReadWholeFile(fs, SjisToPath(RunnersPath(path)), &runners).ok()) {
    for (size_t at = 0; at + kLuBlock <= runners.size(); at += kLuBlock) {
      const jv::SeView se(std::string_view(runners).substr(at, kLuBlock));
      if (se.Int(jv::Se::KakuteiJyuni) != 1) continue;
      const std::string_view id = se.Span(jv::Se::Year, jv::Se::RaceNum);
      for (std::string& e : entries) {
        if (std::string_view(e).substr(0, 16) != id) continue;
        e += se[jv::Se::Bamei].substr(0, 18);
        // Dropping the last two of eight digits scales the prize to units of 万: "00150000" is read
        // as 1500.
        e += StrFormat("%6d", StrToIntZ(se[jv::Se::Honsyokin].substr(0, 6))) + SJ(u8"万");
        // This ends the search for one runner only. In a dead heat for first, the second winner is
        // appended to the same entry after the first.
        break;
      }
    }
  }
  for (const std::string& e : entries) {
    const std::string_view id(e.data(), 16);
    // The date must lead the text, both for the sort order and because LocalRaceItemRaceId reads
    // it back from fixed positions.
    std::string text = Date6ToJpText(id.substr(2, 6)) + "  " + PlaceCodeName(id.substr(8, 2)) +
                       "  " + SjisCut(std::string_view(e).substr(16), 200);
    list.Add({std::move(text), StrToIntZ(id.substr(8, 8))});
  }
  return true;
}

std::vector<LocalResultFile> FindLocalResultFiles(int year, int month) {
  std::vector<LocalResultFile> out;
  FileSystem& fs = Shared().files();
  // Nothing is inserted between the two parts, so EsDataDir has to end with a separator.
  const std::string folder = Shared().EsDataDir + StrFormat("%4.4d", year) + "/";
  std::vector<std::string> names;
  // A folder that can't be listed gives the same empty result as one without matching files.
  if (!fs.ListFolder(SjisToPath(folder), &names).ok()) return out;
  // Sorting makes the result independent of the order in which the file system reports names.
  std::sort(names.begin(), names.end());
  const std::string head = month >= 1 && month <= 12 ? StrFormat("LR%4.4d%2.2d", year, month)
                                                     : StrFormat("LR%4.4d", year);
  for (const std::string& utf8 : names) {
    const std::string name = PathToSjis(utf8);
    if (!MatchesResultName(name, head, 14)) continue;
    const std::string path = folder + name;
    const FileStat st = fs.Stat(SjisToPath(path));
    if (!st.exists || st.isFolder) continue;
    // In "LR20240105.DAT" the code "05" starts at offset 8. The division drops a partial block
    // just as the reading loop does: 3816 bytes are 3 races.
    out.push_back({path, name.substr(8, 2), static_cast<int>(st.size / kLrBlock)});
  }
  return out;
}

std::vector<LocalPlaceCount> ListLocalPlaces(int year) {
  std::map<int, int> byCode;
  for (const LocalResultFile& f : FindLocalResultFiles(year)) {
    const int code = StrToIntZ(f.placeCode);
    // Codes that don't give a positive number are left out. The map keeps the rest in ascending
    // order.
    if (code > 0) byCode[code] += f.races;
  }
  std::vector<LocalPlaceCount> out;
  for (const auto& [code, races] : byCode) out.push_back({code, races});
  return out;
}

std::string LocalPlaceLine(const LocalPlaceCount& place) {
  return PlaceCodeName(StrFormat("%2.2d", place.code)) + StrFormat("    (%3d ", place.races) +
         SJ(u8"レース)");
}

std::string LocalPlaceYearTemplate(int year, int code) {
  if (year <= 1980 || year > Shared().CurYear || code < 1 || code > 99) return {};
  // Year 2024 and code 44 give "2024010144010101": 1 January, then meeting, day and race 01 as
  // placeholders.
  return StrFormat("%4.4d0101%2.2d010101", year, code);
}

std::vector<LocalMonthCount> ListLocalMonths(int year) {
  std::vector<LocalMonthCount> out;
  for (int m = 1; m <= 12; ++m) {
    const std::vector<LocalResultFile> files = FindLocalResultFiles(year, m);
    // The test is on files, not races, so a month whose files hold no full block is still listed
    // with 0.
    if (files.empty()) continue;
    int races = 0;
    for (const LocalResultFile& f : files) races += f.races;
    out.push_back({m, races});
  }
  return out;
}

std::string LocalMonthText(const LocalMonthCount& m) {
  return StrFormat("%2d", m.month) + SJ(u8"月") + StrFormat("(%3d ", m.races) + SJ(u8"ﾚｰｽ)");
}

}  // namespace zelq
