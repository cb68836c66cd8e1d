// The CSV fields of the list items and their CSV titles.
#include <cstdio>
#include <string>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/horse_codes.h"
#include "foundation/output_ids.h"
#include "foundation/pace_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/list_item_parts.h"
#include "screens/racelist/output/list_item_output.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace list_csv {

// The title of one item; a comma inside it starts a further CSV column.
struct CsvTitle {
  int item;
  const char8_t* title;
};

// The commas also set the number of fields of an item through ListItemCsvFieldCount, so a title
// must have as many parts as MultiFieldText writes. Item 22 has three titles and Corners writes
// three fields for it. An item without an entry has no title here and counts as one field.
constexpr CsvTitle kCsvTitles[] = {
    {7, u8"性別,年齢"}, {10, u8"頭数"}, {11, u8"馬番"}, {12, u8"馬印"}, {14, u8"人気"}, {15, u8"着順"},
    {16, u8"芝・ダ,距離,コース区分"}, {17, u8"馬場状態"}, {19, u8"多頭出し,所属,調教師"},
    {20, u8"走破タイム"}, {21, u8"着差"}, {22, u8"2角,3角,4角"}, {24, u8"PCI,好走"},
    {40, u8"替,前騎手"}, {46, u8"前芝・ダ,前距離"}, {50, u8"前2角,前3角,前4角"},
    {52, u8"前PCI,前好走"}, {54, u8"前走B"}, {63, u8"指数"}, {64, u8"指数順位"}, {65, u8"指数差"},
    {67, u8"騎手"}, {68, u8"調教師"}, {69, u8"前騎手"}, {71, u8"距離"}, {164, u8"ｺｰﾅｰ"},
    {190, u8"走破タイム"}, {191, u8"前走走破タイム"}, {209, u8"1角,2角,3角,4角"},
    {210, u8"前1角,前2角,前3角,前4角"}, {212, u8"コースグループ数,コースグループ名1"},
    {214, u8"コースグループ数,コースグループ名1"}, {216, u8"指時系1・単勝,指時系1・人気"},
    {217, u8"指時系2・単勝,指時系2・人気"}, {218, u8"指時系3・単勝,指時系3・人気"},
    {219, u8"指時系4・単勝,指時系4・人気"}, {221, u8"複勝オッズ下限,複勝オッズ上限"}, {223, u8"複勝人気"},
    {224, u8"指時系1・複下,複上1,複人気1"}, {225, u8"指時系2・複下,複上2,複人気2"},
    {226, u8"指時系3・複下,複上3,複人気3"}, {227, u8"指時系4・複下,複上4,複人気4"},
    {239, u8"前走複勝オッズ下限,前走複勝オッズ上限"},
};

// Free texts: the value goes through QuoteCsvField.
bool IsFreeText(int item) {
  if ((item >= 74 && item <= 83) || (item >= 143 && item <= 147) || (item >= 176 && item <= 189)) return true;
  if ((item >= 57 && item <= 60) || (item >= 152 && item <= 155) || (item >= 200 && item <= 205)) return true;
  switch (item) {
    case 4: case 39: case 12: case 13: case 55: case 56: case 130: case 131: case 132: case 133:
    case 84: case 85: case 245: case 248: case 138: case 139: case 169: case 170: case 190: case 191:
    case 151: case 211: case 213: case 215: case 233: case 234:
      return true;
    default: return false;
  }
}

// A text that is a number once its blanks are gone.
bool IsNumberText(std::string_view t) {
  if (t.empty()) return false;
  // At least one digit is required, so a mark such as "---" is not a number although each of its
  // characters is allowed.
  bool digit = false;
  for (char ch : t) {
    if (ch >= '0' && ch <= '9') digit = true;
    else if (ch != '.' && ch != '-' && ch != '+') return false;
  }
  return digit;
}

// The unit some items carry in formatted text but not in CSV.
std::string_view CsvDroppedSuffix(int item) {
  switch (item) {
    case 3: case 38: return "R";
    case 199: case 222: case 240: return "%";
    default: break;
  }
  // The function returns a view, so these converted texts are static: a view into a local string
  // would dangle after the return.
  static const std::string kRank = SJ(u8"位"), kDays = SJ(u8"日"), kAge = SJ(u8"歳"), kRuns = SJ(u8"戦");
  switch (item) {
    case 64: return kRank;
    case 165: return kDays;
    case 236: case 237: return kAge;
    case 243: return kRuns;
    default: return {};
  }
}

// Returns a copy, so the result stays valid when the argument is a temporary, as with the many
// calls on ListItemFormattedText.
std::string CsvTrim(std::string_view t) { return std::string(TrimBlanks(t)); }

// The lowest external-index value that is a value.
constexpr int32_t kCsvIndexFloor = -999995;

// Previous-run items read the previous run; nullptr when there is none.
const OS_UD* RunOf(const ListItemOut& in) {
  if (in.row == nullptr) return nullptr;
  // Other items read the grid row itself, whether or not there is a previous run.
  if (!IsPrevRunItem(in.item)) return in.row;
  return ListPrevRunHoldsRun(in.prev) ? in.prev : nullptr;
}

// Empty fields still get their separators, which keeps later fields in their columns: two empty
// texts and "X" joined by a comma give ",,X".
std::string Join(std::initializer_list<std::string> fields, std::string_view sep) {
  std::string out;
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += sep;
    out += f;
    first = false;
  }
  return out;
}

// A corner position of 0 means no value and leaves the field empty.
std::string CornerField(int v) { return v == 0 ? std::string() : std::to_string(v); }

// The first corner, from, counts from 1, and 5 - from fields are always written. With from = 2 and
// the positions 0, 3 and 4 at corners 2 to 4 the result is ",3,4".
std::string Corners(const OS_UD& r, int from, std::string_view sep) {
  const int corners[4] = {r.OSCorner1, r.OSCorner2, r.OSCorner3, r.OSCorner4};
  std::string out;
  for (int i = from; i <= 4; ++i) {
    if (i > from) out += sep;
    out += CornerField(corners[i - 1]);
  }
  return out;
}

// "%5.1f (%2d)" or "%5.1f-%5.1f (%2d)" of the time-series odds items.
std::string TimingOddsFields(std::string_view text, bool place, std::string_view sep) {
  double low = 0, high = 0;
  int ninki = 0;
  const std::string t(text);
  // The padding blanks are skipped by the scan, so "  1.5-  2.3 ( 4)" becomes "1.5,2.3,4" with a
  // comma as separator. If the text does not match, the values not yet read stay 0, and the number
  // of fields is still right.
  if (place) std::sscanf(t.c_str(), " %lf-%lf (%d)", &low, &high, &ninki);
  else std::sscanf(t.c_str(), " %lf (%d)", &low, &ninki);
  std::string out = StrFormat("%3.1f", low) + std::string(sep);
  if (place) out += StrFormat("%3.1f", high) + std::string(sep);
  return out + std::to_string(ninki);
}

// "%5.1f～%5.1f" of the place-odds range items.
std::string OddsRangeFields(std::string_view text, std::string_view sep) {
  const std::string tilde = SJ(u8"～");
  const size_t at = text.find(tilde);
  // Without the range sign there are no odds, and the bare separator stands for two empty fields.
  if (at == std::string_view::npos) return std::string(sep);
  const double low = std::atof(std::string(text.substr(0, at)).c_str());
  // The sign is more than one byte long, so the upper value starts after its full length.
  // "1.2～1.8" gives the fields 1.2 and 1.8.
  const double high = std::atof(std::string(text.substr(at + tilde.size())).c_str());
  // atof gives 0 for a text that is not a number, so this test catches that as well as a lower
  // bound under 1.
  if (low < 1) return std::string(sep);
  return StrFormat("%3.1f", low) + std::string(sep) + StrFormat("%3.1f", high);
}

// The lookup returns codes of four characters set end to end, so 8 characters mean two groups. The
// first field is that count, and the second describes the first group only. No group gives two
// empty fields.
std::string CourseGroupFields(const OS_UD& r, std::string_view sep) {
  const std::string codes = CourseGroupsOfCourse(list_items::RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
  const size_t n = codes.size() / 4;
  if (n == 0) return std::string(sep);
  return std::to_string(n) + std::string(sep) + QuoteCsvField(CourseGroupInfo(std::string_view(codes).substr(0, 4), 0));
}

// Lists all groups of the course, each four-character code in brackets: AAAABBBB becomes
// [AAAA][BBBB] inside one quoted field.
std::string CourseGroupMarks(const OS_UD& r) {
  const std::string codes = CourseGroupsOfCourse(list_items::RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
  std::string out;
  for (size_t i = 0; i + 4 <= codes.size(); i += 4) {
    out += '[';
    out.append(codes, i, 4);
    out += ']';
  }
  return QuoteCsvField(out);
}

// Items whose fields come from the run itself; false for the others.
bool MultiFieldText(const ListItemOut& in, const OS_UD& r, std::string_view sep, std::string& out) {
  const ListItemState& st = *in.state;
  switch (in.item) {
    case 7: {
      // The formatted text is taken to begin with the sex name, so cutting off that many bytes
      // leaves the age. If nothing follows the name, the age field is empty.
      const std::string text = ListItemFormattedText(in);
      const std::string_view sex = SexName(r.OSSexCD);
      out = std::string(sex) + std::string(sep) + (text.size() > sex.size() ? text.substr(sex.size()) : std::string());
      return true;
    }
    case 16: case 46: {
      out = std::string(SurfaceOrLoopLetter(r.OSCourseFlags, list_items::PlaceNumber(r), st.trackIO)) +
            std::string(sep) + StrFormat("%4d", r.OSKyori);
      // Only item 16 has a third title, so item 46 must stop after the distance.
      if (in.item == 16) out += std::string(sep) + CsvTrim(r.OSCourseKubun.view());
      return true;
    }
    case 19:
      out = Join({r.OSDoukyu != 0 ? "*" : "", std::string(ShozokuMark(r.OSChok.KCArea)),
                  CsvTrim(r.OSChok.KCName.view())},
                 sep);
      return true;
    case 22: case 50: out = Corners(r, 2, sep); return true;
    case 209: case 210: out = Corners(r, 1, sep); return true;
    case 24: case 52:
      // An index of 0 means none, and both fields stay empty. Otherwise the stored value is in
      // tenths: 523 is written as 52.3.
      if (r.OSPci == 0) {
        out = std::string(sep);
      } else {
        out = StrFormat("%3.1f", r.OSPci / 10.0) + std::string(sep) +
              (IsGoodLast3F(r.OSTorokuTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci) ? "*" : "");
      }
      return true;
    case 40: {
      // Here r is the run picked by RunOf and row is the line in the grid, and the mark compares
      // their jockeys.
      const OS_UD& row = *in.row;
      std::string mark;
      // Differing codes alone do not set the mark. When the code in r is not positive the names
      // must differ too, so a jockey stored without a code does not count as a change if the name
      // is the same.
      if (r.OSKisi.KCCode != row.OSKisi.KCCode &&
          (r.OSKisi.KCCode > 0 || r.OSKisi.KCName.view() != row.OSKisi.KCName.view())) {
        mark = "*";
      }
      out = mark + std::string(sep) + CsvTrim(r.OSKisi.KCName.view());
      return true;
    }
    case 212: case 214: out = CourseGroupFields(r, sep); return true;
    case 211: case 213: out = CourseGroupMarks(r); return true;
    // These fields are parsed back out of the formatted text, so a change to that format must be
    // matched in TimingOddsFields.
    case 216: case 217: case 218: case 219: out = TimingOddsFields(ListItemFormattedText(in), false, sep); return true;
    case 224: case 225: case 226: case 227: out = TimingOddsFields(ListItemFormattedText(in), true, sep); return true;
    case 221: case 239: out = OddsRangeFields(ListItemFormattedText(in), sep); return true;
    default: return false;
  }
}

// The single field of the other items.
std::string SingleField(const ListItemOut& in, const OS_UD& r) {
  // Items with a CSV form of their own return from the switch. The rest start from the formatted
  // text and are quoted, or trimmed and freed of their unit.
  const int item = in.item;
  switch (item) {
    case 5: return QuoteCsvField(CsvTrim(r.OSUma.UXName.view()));
    case 87: case 88: case 92: case 93: case 140: case 244: return RaceIdForCsv(ListItemFormattedText(in));
    case 89: return UmaIdForCsv(ListItemFormattedText(in));
    case 90: case 94: return KisiCodeForCsv(r.OSKisi.KCCode);
    case 91: return ChokCodeForCsv(r.OSChok.KCCode);
    // Returned without trimming, so blanks in the formatted text are kept.
    case 166: case 49: return ListItemFormattedText(in);
    case 84: case 85: case 204: case 205: case 245: case 248:
      return QuoteCsvField(ListItemCheckTypeText(in, "Type"));
    case 63:
      // Without an external index selected, or with a value below the floor, the field is empty;
      // -999995 itself is still written.
      if (in.state->extIndexKind < 1 || r.OSIndexValue < kCsvIndexFloor) return {};
      return FormatExtIndexValue(r.OSIndexValue, in.state->extIndexFormat4, 0);
    case 28:
      // A positive payout is written as a plain number. Without one the win odds stand in, in
      // brackets to tell them apart, such as (12.3), and with neither the field is empty.
      if (r.OSPayTan > 0) return std::to_string(r.OSPayTan);
      return r.OSTanOdds > 0 ? StrFormat("(%3.1f)", r.OSTanOdds) : std::string();
    // The shift drops the low four bits of the condition byte, so 0x35 passes 3.
    case 125: case 168: return CsvTrim(WeightTypeText(static_cast<uint8_t>(r.OSJoken >> 4)));
    case 151: {
      const std::string owner = CsvTrim(ListItemFormattedText(in));
      // A blank owner is written as a fixed text, so this field is never empty.
      return owner.empty() ? SJ(u8"(不明)") : QuoteCsvField(owner);
    }
    case 163: {
      const std::string gate = CsvTrim(ListItemFormattedText(in));
      // A lone dash marks a missing gate in the formatted text and becomes an empty field.
      return gate == "-" ? std::string() : gate;
    }
    case 242: {
      const std::string letter = CsvTrim(ListItemFormattedText(in));
      // The padding is replaced by exactly one leading blank, and a missing letter stays empty.
      return letter.empty() ? std::string() : " " + letter;
    }
    default: break;
  }
  std::string text = ListItemFormattedText(in);
  // A horse mark is written as stored: a blank slot is its two blanks.
  if (UmaMarkSlotOfListItem(item) != 0 || ZenMarkSlotOfItem(item) != 0) return QuoteCsvField(text);
  if (IsFreeText(item)) return QuoteCsvField(CsvTrim(text));
  std::string t = CsvTrim(text);
  const std::string_view suffix = CsvDroppedSuffix(item);
  // The unit is removed only where the text ends with it, so "3位" becomes "3" while a mark such as
  // "--" passes unchanged. The second trim removes blanks that stood before the unit.
  if (!suffix.empty() && t.size() >= suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0) {
    t = CsvTrim(std::string_view(t).substr(0, t.size() - suffix.size()));
  }
  if (IsNumberText(t) || !suffix.empty()) return t;
  // Texts such as "(未設定)", the margin and the going keep their own form
  // without the padding blanks.
  return t;
}

}  // namespace list_csv
using namespace list_csv;

std::string ListItemCsvTitle(int item) {
  for (const CsvTitle& t : kCsvTitles) {
    if (t.item == item) return detail::SjisFromU8(t.title);
  }
  return {};
}

// Counts the commas of the title and adds one, so item 209 has four fields and an item without a
// title has one. Searching the converted text byte by byte works because the second byte of a
// Shift-JIS character is never a comma.
int ListItemCsvFieldCount(int item) {
  int n = 1;
  for (char ch : ListItemCsvTitle(item)) n += ch == ',' ? 1 : 0;
  return n;
}

// The mark differs by item, three dashes for some and two for others, and the text must already be
// trimmed for the comparison to match.
bool IsGridNoValueMark(int item, std::string_view trimmed) {
  switch (item) {
    case 23: case 51: case 25: case 53: case 26: case 120: return trimmed == "---";
    case 38: case 43: case 63: case 64: case 65: return trimmed == "--";
    default: return false;
  }
}

// Each of these codes is also listed in IsFreeText, and the two lists have to agree if comments
// are to be quoted.
bool IsListCommentItem(int item) {
  return (item >= 74 && item <= 83) || (item >= 143 && item <= 147) || item == 233;
}

// The one entry point for values: it picks the run, tries the items made of several fields and
// leaves the rest to SingleField.
std::string ListItemCsvText(const ListItemOut& in, std::string_view separator) {
  const OS_UD* run = RunOf(in);
  const int fields = ListItemCsvFieldCount(in.item);
  // This test comes first because the helpers dereference the state and the run. The missing item
  // still writes its separators, ",," for the three fields of item 22, so that later columns do
  // not shift.
  if (run == nullptr || in.state == nullptr || in.source == nullptr) {
    std::string out;
    for (int i = 1; i < fields; ++i) out += separator;
    return out;
  }
  std::string out;
  if (MultiFieldText(in, *run, separator, out)) return out;
  return SingleField(in, *run);
}

}  // namespace zelq
