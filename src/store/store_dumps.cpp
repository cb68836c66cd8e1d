// Diagnostic texts of the developer's commands: every horse index entry of a
// key, and the entries of one year of the racing calendar.
#include <algorithm>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/horse_codes.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/weekdays.h"
#include "foundation/whole_file.h"
#include "foundation/year_window.h"
#include "store/calendar_file.h"
#include "store/store_state.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

// Earliest year that DumpCalendarYear lists; a smaller one gives an empty text.
constexpr int kFirstDumpYear = 1980;

void AddLine(std::string& text, std::string_view label, std::string_view value) {
  text += label;
  text += value;
  text += "\r\n";
}

// "%8.Nd  " of a code followed by its name.
std::string CodeAndName(const char* format, int code, std::string_view name) {
  // The precision in `format` sets the zero padding and the width 8 aligns the column: code 123
  // with "%8.5d" gives three spaces and "00123".
  return StrFormat(format, code) + "  " + std::string(name);
}

// The block of one entry, between two lines of 40 "=".
std::string EntryBlock(StoreState& vlm, const UmaIndexEntry& e) {
  const std::string rule(40, '=');
  std::string t = rule + "\r\n";
  AddLine(t, "UXCode      :", e.UXCode.view());
  AddLine(t, "UXFlag      :", StrFormat("%4.4x", e.UXFlag));
  AddLine(t, "UXMark      :", std::string(1, e.UXMark));
  AddLine(t, "UXSex       :", std::to_string(e.UXSex));
  AddLine(t, "UXChokCode  :", CodeAndName("%8.5d", e.UXChokCode, vlm.GetChok(e.UXChokCode).KCName.view()));
  AddLine(t, "UXOwnrCode  :", CodeAndName("%8.6d", e.UXOwnrCode, vlm.GetOwnerName(e.UXOwnrCode)));
  AddLine(t, "UXBrdrCode  :", CodeAndName("%8.6d", e.UXBrdrCode, vlm.GetBreederName(e.UXBrdrCode)));
  // The second argument of GetHanshokuName is 1 for this code and 2 for the three UXKtM codes
  // below.
  AddLine(t, "UXKtF1Code  :", CodeAndName("%8.8d", e.UXKtF1Code, vlm.GetHanshokuName(e.UXKtF1Code, 1)));
  AddLine(t, "UXKtM1Code  :", CodeAndName("%8.8d", e.UXKtM1Code, vlm.GetHanshokuName(e.UXKtM1Code, 2)));
  AddLine(t, "UXKtM2Code  :", CodeAndName("%8.8d", e.UXKtM2Code, vlm.GetHanshokuName(e.UXKtM2Code, 2)));
  AddLine(t, "UXKtM3Code  :", CodeAndName("%8.8d", e.UXKtM3Code, vlm.GetHanshokuName(e.UXKtM3Code, 2)));
  AddLine(t, "UXPtr       :", std::to_string(e.UXPtr));
  AddLine(t, "UXRaceCnt   :", std::to_string(e.UXRaceCnt) + SJ(u8" 戦"));
  AddLine(t, "UXName      :", e.UXName.view());
  AddLine(t, "UXKeiro     :", std::to_string(e.UXKeiro) + "  " + std::string(CoatColorName(e.UXKeiro)));
  AddLine(t, "UXBirth     :", e.UXBirth.view());
  AddLine(t, "UXHonsho    :", StrFormat("%6d", e.UXHonsho) + SJ(u8" 万円"));
  AddLine(t, "UXShutoku   :", StrFormat("%6d", e.UXShutoku) + SJ(u8" 万円"));
  // Each count takes at least three digits, so 3, 1, 0 and 5 are shown as "003-001-000-005".
  AddLine(t, "UXDosu      :", StrFormat("%3.3d-%3.3d-%3.3d-%3.3d", e.UXDosu[0], e.UXDosu[1],
                                        e.UXDosu[2], e.UXDosu[3]));
  t += rule + "\r\n";
  return t;
}

}  // namespace

// The caller fills in UXCode and UXSex, which select the index file; the same entry then receives
// each match in turn. The three heading lines are returned even when the key is not 8 characters
// long or the file cannot be read.
std::string IndexRebuildPart::DumpUIX(UmaIndexEntry& entry) {
  // Stays in the entry when no match is decoded.
  entry.UXPtr = kUXPtrSearching;
  // Taken before the loop, because decoding a match writes into the entry that the key came from.
  const std::string key = entry.UXCode.str();
  const std::string fileName = UmaIndexPath(FullYear(key), entry.UXSex);
  std::string text = SJ(u8"コード:") + key + "\r\n";
  text += SJ(u8"性別  :") + std::to_string(entry.UXSex) + "\r\n";
  text += SJ(u8"ファイル名:") + fileName + "\r\n";
  std::string bytes;
  if (key.size() != 8 || !ReadWholeFile(files(), SjisToPath(fileName), &bytes).ok()) return text;
  // The year and the sex already chose the file, so only the serial is compared.
  const uma::Serial serial = uma::KeySerial(key);
  // Scans to the end without stopping at a match, so duplicate entries all appear. An incomplete
  // entry at the end of the file is left out.
  for (size_t at = 0; at + uma::kEntrySize <= bytes.size(); at += uma::kEntrySize) {
    if (uma::SerialAt(bytes.data() + at) != serial) continue;
    // The position is an entry number counted from 0, not a byte offset.
    text += SJ(u8"発見位置:") + std::to_string(at / uma::kEntrySize) + "\r\n";
    StoreState::DecodeUmaIndexEntry(entry, std::string_view(bytes).substr(at, uma::kEntrySize));
    text += EntryBlock(store(), entry);
  }
  return text;
}

// Gives an empty text for a year outside 1980 to CurYear, or one that cannot be loaded.
std::string IndexRebuildPart::DumpCalendarYear(int year) {
  if (year < kFirstDumpYear || year > CurYear) return {};
  CalendarBlock block;
  if (!store().LoadCalendarYear(year) || !store().GetCalendarYear(year, block)) return {};
  std::vector<std::string> lines;
  for (int i = 0; i < kCalendarEntries; ++i) {
    const CalendarEntry e = GetCalendarEntry(block, i);
    // The first entry without a date ends the list.
    if (e.date == 0) break;
    // Year, month and day in two digits each: 5 March 2024 becomes "240305".
    const std::string date6 = StrFormat("%2.2d%2.2d%2.2d", year % 100, e.month(), e.day());
    std::string line = StrFormat(SJ(u8"%2d月%2d日(%2s)    ").c_str(), e.month(), e.day(),
                                 WeekdayOfDate6(date6).c_str());
    line += StrFormat(SJ(u8"%1d回 %-4s %2d日").c_str(), e.kai(), PlaceName(e.place()).c_str(),
                      e.nichi());
    // The number i + 1 is the entry's place in the block, fixed before sorting, so it still tells
    // where the entry is stored.
    line += StrFormat("  [ %3d : %4.4x-%4.4x ] ", i + 1, e.date, e.meeting);
    lines.push_back(std::move(line));
  }
  // Month and day lead each line, padded with a space to two columns, so text order is date order:
  // " 3月" comes before "12月".
  std::sort(lines.begin(), lines.end(), TextLessCI());
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // This number counts the sorted lines and can differ from the one in brackets.
    text += StrFormat("%3d : ", static_cast<int>(i + 1)) + lines[i] + "\r\n";
  }
  return text;
}

}  // namespace zelq
