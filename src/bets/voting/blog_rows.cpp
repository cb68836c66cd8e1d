/*
 * Cuts fixed-position history lines into the texts shown for them and picks which lines are
 * listed. The kind letter at position 12 steers nearly everything: it stands for a kind of vote
 * and an account at once, and it tells whether count, stake and race fields follow. Length checks
 * come before the fields are read, so a cut line ends in a fallback text. BlogDetailText combines
 * the account, date and content functions into one label.
 */
#include "bets/voting/blog_rows.h"

#include <algorithm>

#include "bets/ipat_accounts.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

namespace blog_line {
// Each part is a start and a length, and they follow one another without gaps. From position 12,
// "B012000000505B1234" reads as letter B, 12 tickets, 50 units (5,000 yen), place 5, race 11 and
// receipt 1234.
constexpr TextPart kDate{0, 8};
constexpr TextPart kMonth{4, 2};
constexpr TextPart kDay{6, 2};
constexpr TextPart kHour{8, 2};
constexpr TextPart kMinute{10, 2};
constexpr TextPart kLetter{12, 1};
constexpr TextPart kCount{13, 3};
constexpr TextPart kStake{16, 8};
constexpr TextPart kRaceCode{24, 2};
constexpr TextPart kPlace{24, 1};
constexpr TextPart kRace{25, 1};
constexpr TextPart kReceipt{26, 4};
// The shortest lengths at which a line holds its time stamp, its kind letter and its race code;
// they must move along with the positions above.
constexpr size_t kDated = 12;
constexpr size_t kLettered = 13;
constexpr size_t kWithRace = 26;
}  // namespace blog_line

// '\0' matches no case label, so short lines take the default branch of the switches below.
char Letter(std::string_view line) {
  return line.size() < blog_line::kLettered ? '\0' : FieldView(line, blog_line::kLetter)[0];
}

// The letters whose lines carry count, stake and race in fixed positions. Y is left out, as its
// line continues with free text.
bool IsVoteLetter(char c) { return (c >= 'B' && c <= 'J') || c == 'W' || c == 'X' || c == 'Z'; }

// A character that is no hex digit is raised to 0; "B" gives 11.
int BlogHexDigit(std::string_view one) {
  return one.empty() ? 0 : std::max(HexDigitValue(one[0]), 0);
}

}  // namespace

std::vector<int> BlogRows(const std::vector<std::string>& lines, bool lastDayOnly) {
  std::vector<int> rows;
  const std::string last =
      lines.empty() ? std::string() : std::string(FieldView(lines.back(), blog_line::kDate));
  for (size_t i = 0; i < lines.size(); ++i) {
    // The date is compared on each line rather than stopping at the first mismatch, so a matching
    // line is listed even if another day stands in between.
    if (lastDayOnly && FieldView(lines[i], blog_line::kDate) != last) continue;
    rows.push_back(static_cast<int>(i));
  }
  return rows;
}

// An account has one letter per kind: account 0 uses B, D, F and X. The last group does not run in
// order: W belongs to account 2, X to 0 and Z to 1.
int BlogLineAccount(std::string_view line) {
  switch (Letter(line)) {
    case 'B':
    case 'D':
    case 'F':
    case 'X':
      return 0;
    case 'C':
    case 'E':
    case 'G':
    case 'Z':
      return 1;
    case 'H':
    case 'I':
    case 'J':
    case 'W':
      return 2;
    default:
      return -1;
  }
}

std::string BlogDateText(std::string_view line) {
  if (line.size() < blog_line::kDated) return SJ(u8" -日時不明-");
  return StrFormat("%2d/%2d %2d:%2.2d", FieldToInt(line, blog_line::kMonth),
                   FieldToInt(line, blog_line::kDay), FieldToInt(line, blog_line::kHour),
                   FieldToInt(line, blog_line::kMinute));
}

std::string BlogAccountText(std::string_view line) {
  if (line.size() <= blog_line::kDated) return {};
  const int account = BlogLineAccount(line);
  return account < 0 ? std::string() : IpatAccountName(account, 0);
}

// Groups the same letters the other way, by kind across accounts: B, C and H are one kind for
// accounts 0, 1 and 2. A new letter has to be added here, in BlogLineAccount, in BlogDetailText
// and, if it has the fixed fields, in IsVoteLetter.
std::string BlogKindText(std::string_view line) {
  switch (Letter(line)) {
    case 'B':
    case 'C':
    case 'H':
      return SJ(u8"◆投票");
    case 'D':
    case 'E':
    case 'I':
      return SJ(u8"◆前日");
    case 'F':
    case 'G':
    case 'J':
      return SJ(u8"◆前々");
    case 'W':
    case 'X':
    case 'Z':
      return SJ(u8"◆無効");
    case 'Y':
      return SJ(u8"◆不明");
    default:
      return SJ(u8"-不明-");
  }
}

std::string BlogContentText(std::string_view line) {
  if (line.size() < blog_line::kLettered) return SJ(u8"不明");
  const char letter = Letter(line);
  // The free text begins right behind the letter, where a vote line has its count.
  if (!IsVoteLetter(letter)) return std::string(line.substr(blog_line::kCount.at));
  std::string text =
      StrFormat(" %2d", FieldToInt(line, blog_line::kCount)) + SJ(u8"件") +
      StrFormat(" %6lld",
                static_cast<long long>(StrToInt64Z(FieldView(line, blog_line::kStake))) * 100) +
      SJ(u8"円");
  if (line.size() < blog_line::kWithRace) return SJ(u8"レース不明") + text;
  const std::string_view code = FieldView(line, blog_line::kRaceCode);
  // Tested before the hex reading, since "W" is no hex digit and would come out as place 0.
  if ((code[0] == 'W' || code[0] == 'w') && code[1] == '5') {
    text = SJ(u8"【WIN5】 ") + text;
  } else {
    text = PlaceName(BlogHexDigit(FieldView(line, blog_line::kPlace))) +
           StrFormat(" %2dR ", BlogHexDigit(FieldView(line, blog_line::kRace))) + text;
  }
  // W, X and Z lines show no receipt.
  if (letter >= 'B' && letter <= 'J')
    text += " (" + std::string(FieldView(line, blog_line::kReceipt)) + ")";
  return text;
}

std::string BlogDetailText(std::string_view line) {
  std::string kind;
  switch (line.size() < blog_line::kLettered ? '\0' : Letter(line)) {
    case 'B':
    case 'C':
    case 'H':
      kind = SJ(u8"◆");
      break;
    case 'D':
    case 'E':
    case 'I':
      kind = SJ(u8"◆前日");
      break;
    case 'F':
    case 'G':
    case 'J':
      kind = SJ(u8"◆前々日");
      break;
    case 'W':
    case 'X':
    case 'Z':
      kind = SJ(u8"◆無効");
      break;
    case 'Y':
      kind = SJ(u8"◆投票結果不明");
      break;
    default:
      kind = SJ(u8"-不明-");
  }
  // Y and unknown letters have no account, so their text stays without the account part.
  const int account = BlogLineAccount(line);
  if (account >= 0) kind += SJ(u8"投票(") + IpatAccountName(account, 0) + ")";
  return kind + "  (" + BlogDateText(line) + ")\r\n" + BlogContentText(line);
}

std::vector<int> BlogColumnWidths(int panelWidth, int unit, int scrollBarWidth) {
  static constexpr int kUnits[] = {13, 6, 7, 30};
  std::vector<int> widths;
  for (const int u : kUnits) widths.push_back(u * unit + 4);
  const int count = static_cast<int>(widths.size());
  // With unit 12 the widths start as 160, 76, 88 and 364. A panel of 700 and a scroll bar of 17
  // leave 700 - 324 - 17 - 4 - 3 = 352, which replaces 364; a panel of 360 leaves 12, so 364
  // stays.
  const int last = panelWidth - widths[0] - widths[1] - widths[2] - scrollBarWidth - count - 3;
  if (last >= 20) widths.back() = last;
  return widths;
}

}  // namespace zelq
