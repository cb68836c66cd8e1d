/*
 * Converts code page 932 texts between stored, displayed and grid-cell forms, and works out
 * bracket numbers. The routines share no state and can be called in any order; lengths and offsets
 * are bytes, so one full-width character counts as two. Only StringsMruPush changes a list of its
 * caller, and only WriteStringsToText writes to a file.
 */
#include "foundation/small_texts.h"

#include <cmath>

#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"

namespace zelq {

int ParseYenText(std::string_view text) {
  // The unit must follow at least one byte: a text that starts with it is 0.
  const size_t man = FindText(text, SJ(u8"万円"));
  // This unit is tried first because "万円" also contains "円", which would otherwise match with "万"
  // still in the number. "1.5万円" gives 1.5 * 10000 = 15000.
  if (man != std::string_view::npos && man >= 1) {
    const std::string_view number = TrimView(text.substr(0, man));
    if (number.find('.') == std::string_view::npos) return StrToIntZ(number) * 10000;
    return static_cast<int>(std::nearbyint(StrToFloatZ(number) * 10000.0));
  }
  const size_t yen = FindText(text, SJ(u8"円"));
  if (yen != std::string_view::npos && yen >= 1) return StrToIntZ(TrimView(text.substr(0, yen)));
  return 0;
}

void StringsMruPush(std::vector<std::string>& list, std::string_view text) {
  if (text.empty()) return;
  const std::string key = UpperCaseSjis(text);
  for (size_t i = 0; i < list.size(); ++i) {
    if (UpperCaseSjis(list[i]) != key) continue;
    // The item is taken out before erase destroys its slot. Pushing "abc" onto {"X", "ABC"} gives
    // {"ABC", "X"}: the stored spelling stays.
    std::string item = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    list.insert(list.begin(), std::move(item));
    return;
  }
  list.insert(list.begin(), std::string(text));
}

void WriteStringsToText(const std::vector<std::string>& lines, OutputTextFile& file) {
  for (const std::string& line : lines) file.WriteLine(line);
}

namespace {

// A mark is exactly four bytes: a bracket, one double-byte character and the matching bracket.
bool IsAffiliationMark(std::string_view cell) {
  if (cell.size() < 4) return false;
  const std::string_view inner = cell.substr(1, 2);
  if (cell[0] == '(' && cell[3] == ')') {
    return inner == SJ(u8"美") || inner == SJ(u8"栗") || inner == SJ(u8"招") ||
           inner == SJ(u8"無");
  }
  if (cell[0] == '[' && cell[3] == ']') return inner == SJ(u8"地") || inner == SJ(u8"外");
  return false;
}

}  // namespace

std::string NameFromCellText(std::string_view cell) {
  if (TrimView(cell).substr(0, 4) == "----") return {};
  std::string_view result = cell;
  if (!cell.empty() && (cell[0] == '$' || cell[0] == '*' || cell[0] == 'x')) {
    result = cell.substr(1);
  } else if (IsAffiliationMark(cell)) {
    // Skips the four mark bytes and takes at most eight more, which is four full-width characters.
    result = cell.substr(4, 8);
  }
  // A name of 8 bytes followed by a bracketed value, e.g. a weight.
  if (cell.size() >= 14 && cell[8] == '(' && cell[13] == ')') result = cell.substr(0, 8);
  std::string name(TrimView(ExpandZenkakuSpaces(result)));
  if (!name.empty() && name[0] >= '0' && name[0] <= '9') return {};
  return name;
}

std::string MeetingListText(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    const std::string_view l = line;
    out += l.substr(0, 2);
    out += SJ(u8"年");
    // The order changes here: byte 4 of the line goes out before the letter made from bytes 2 and
    // 3.
    if (l.size() > 4) out += l[4];
    // substr throws when its start lies beyond the end, so the start is held to the length of a
    // short line.
    out += PlaceLetter(StrToIntZ(l.substr(std::min<size_t>(2, l.size()), 2)));
    out += ' ';
  }
  return out;
}

std::string HexDumpText(std::string_view data) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // Three characters per byte, plus two for each 16 bytes, which is size / 8.
  out.reserve(data.size() * 3 + data.size() / 8 + 2);
  for (size_t i = 0; i < data.size(); ++i) {
    const auto b = static_cast<unsigned char>(data[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 0x0F];
    out += ' ';
    if (i % 16 == 15) out += "\r\n";
  }
  return out;
}

int UmabanToWaku(int h, int runners) {
  if (h <= 0 || h > runners) return 0;
  if (runners <= 8) return h;
  // With 10 runners, horses 1 to 6 have a bracket each; 7 and 8 give 14 / 2 and 15 / 2, both 7,
  // and 9 and 10 give 8.
  if (runners <= 16) return h <= 16 - runners ? h : (h + 17 - runners) / 2;
  // With 18 runners, horses 1 to 12 pair up into brackets 1 to 6, 13 to 15 give 7 and 16 to 18
  // give 8.
  return h <= 2 * (24 - runners) ? (h + 1) / 2 : (h + 26 - runners) / 3;
}

}  // namespace zelq
