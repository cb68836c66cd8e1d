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
#include "screens/racelist/dlog_list_item_parts.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/output/dlog_list_item_output.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace list_csv {

// The titles of one item, joined by commas. Their number is also the item's field count.
struct CsvTitle {
  int item;
  const char8_t* title;
};

// Each comma counts: ListItemCsvFieldCount derives the number of fields from it, and
// MultiFieldText must write just as many. Item 209 has three commas and so four fields. An item
// not listed here has an empty title and one field.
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
  // A new item that can carry free text has to be added here, in a range or in the list below;
  // otherwise SingleField writes it without quoting, and a comma in it would split the field.
  if ((item >= 74 && item <= 83) || (item >= 143 && item <= 147) || (item >= 176 && item <= 189)) return true;
  if ((item >= 57 && item <= 60) || (item >= 152 && item <= 155) || (item >= 200 && item <= 205)) return true;
  switch (item) {
    case kListRaceName: case kListPrevRaceName: case kListHorseMark1: case kListRaceMark1:
    case kListPrevHorseMark1: case kListPrevRaceMark1: case kListHorseMark2: case kListHorseMark3:
    case kListPrevHorseMark2: case kListPrevHorseMark3:
    case kListSireType: case kListDamSireType: case kListDamType: case kListBreederCheckType:
    case kListMarket: case kListDateDots: case kListDateS: case kListPrevDateS: case kListTimeS:
    case kListPrevTimeS:
    case kListRaceOwner: case kListCourseMark: case kListPrevCourseMark: case kListDam:
    case kListCheckHorseCommentS: case kListCheckDate:
      return true;
    default: return false;
  }
}

// A text that is a number once its blanks are gone.
bool IsNumberText(std::string_view t) {
  if (t.empty()) return false;
  // At least one digit is required, so "---" is no number, while "-12.5" is.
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
    case kListRaceNo: case kListPrevRaceNo: return "R";
    case kListKinryoWeightRatio: case kListPlaceShare: case kListPrevPlaceShare: return "%";
    default: break;
  }
  // Static because the function returns a view: a local string would be gone before the caller
  // reads it.
  static const std::string kRank = SJ(u8"位"), kDays = SJ(u8"日"), kAge = SJ(u8"歳"), kRuns = SJ(u8"戦");
  switch (item) {
    case kListExtIndexRank: return kRank;
    case kListDaysOld: return kDays;
    case kListJockeyAge: case kListTrainerAge: return kAge;
    case kListRunsAfterRest: return kRuns;
    default: return {};
  }
}

// Returns a string of its own, so the result stays valid when a temporary was passed in.
std::string CsvTrim(std::string_view t) { return std::string(TrimBlanks(t)); }

// The lowest external-index value that is a value.
constexpr int32_t kCsvIndexFloor = -999995;

// Previous-run items read the previous run; nullptr when there is none.
const OS_UD* RunOf(const ListItemOut& in) {
  if (in.row == nullptr) return nullptr;
  if (!IsPrevRunItem(in.item)) return in.row;
  // Null makes ListItemCsvText write empty fields for the item.
  return ListPrevRunHoldsRun(in.prev) ? in.prev : nullptr;
}

std::string Join(std::initializer_list<std::string> fields, std::string_view sep) {
  std::string out;
  // A flag rather than a test for empty output, because the first field may itself be empty: "",
  // "A", "B" must become ",A,B".
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += sep;
    out += f;
    first = false;
  }
  return out;
}

// Corner 0 stands for no position and leaves the field empty.
std::string CornerField(int v) { return v == 0 ? std::string() : std::to_string(v); }

// `from` is the first corner, 1 to 4, and the result has 5 - `from` fields. Corners 0, 5, 4, 3
// give "5,4,3" from 2 and ",5,4,3" from 1.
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
  // sscanf needs a terminated string, which a view does not promise. It stops at the first
  // mismatch, so values it does not reach stay 0: a blank win text gives "0.0,0", while " 12.3 (
  // 4)" gives "12.3,4".
  const std::string t(text);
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
  // Without the range sign there are no odds to split; the lone separator still makes two empty
  // fields.
  if (at == std::string_view::npos) return std::string(sep);
  const double low = std::atof(std::string(text.substr(0, at)).c_str());
  const double high = std::atof(std::string(text.substr(at + tilde.size())).c_str());
  // Odds start at 1.0, so a lower bound below 1 means no value and both fields stay empty. "  1.5～
  // 2.3" becomes "1.5,2.3".
  if (low < 1) return std::string(sep);
  return StrFormat("%3.1f", low) + std::string(sep) + StrFormat("%3.1f", high);
}

std::string CourseGroupFields(const OS_UD& r, std::string_view sep) {
  const std::string codes = CourseGroupsOfCourse(list_items::RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
  // The codes are packed four characters each without separators. Eight characters mean two
  // groups: the first field is then 2, the second the name of the first group alone.
  const size_t n = codes.size() / 4;
  if (n == 0) return std::string(sep);
  return std::to_string(n) + std::string(sep) + QuoteCsvField(CourseGroupInfo(std::string_view(codes).substr(0, 4), 0));
}

std::string CourseGroupMarks(const OS_UD& r) {
  const std::string codes = CourseGroupsOfCourse(list_items::RaceDate8(r) + r.OSJyoCD.str(), r.OSKyori, r.OSTrackCD);
  std::string out;
  // Puts each four-character code into brackets, as in [aaaa][bbbb]; a shorter rest at the end is
  // not read.
  for (size_t i = 0; i + 4 <= codes.size(); i += 4) {
    out += '[';
    out.append(codes, i, 4);
    out += ']';
  }
  return QuoteCsvField(out);
}

// Items whose fields come from the run itself; false for the others.
bool MultiFieldText(const ListItemOut& in, const OS_UD& r, std::string_view sep, std::string& out) {
  // Relies on ListItemCsvText having ruled out a null state. `r` is the run the item reads, which
  // for previous-run items is the previous run and not in.row.
  const ListItemState& st = *in.state;
  switch (in.item) {
    case kListSexAge: {
      const std::string text = ListItemFormattedText(in);
      const std::string_view sex = SexName(r.OSSexCD);
      // The formatted text starts with the sex name, so cutting off its length leaves the age. A
      // text no longer than the name has no age, and the second field stays empty.
      out = std::string(sex) + std::string(sep) + (text.size() > sex.size() ? text.substr(sex.size()) : std::string());
      return true;
    }
    case kListDistance: case kListPrevDistance: {
      out = std::string(SurfaceOrLoopLetter(r.OSCourseFlags, list_items::PlaceNumber(r), st.trackIO)) +
            std::string(sep) + StrFormat("%4d", r.OSKyori);
      // Only the current run's item has the third field, in step with the titles of items 16 and
      // 46.
      if (in.item == 16) out += std::string(sep) + CsvTrim(r.OSCourseKubun.view());
      return true;
    }
    case kListTrainer:
      // The first field is just a mark, "*" or empty; Join keeps its separator either way.
      out = Join({r.OSDoukyu != 0 ? "*" : "", std::string(ShozokuMark(r.OSChok.KCArea)),
                  CsvTrim(r.OSChok.KCName.view())},
                 sep);
      return true;
    case kListPassing: case kListPrevPassing: out = Corners(r, 2, sep); return true;
    case kListCorners1To4: case kListPrevCorners1To4: out = Corners(r, 1, sep); return true;
    case kListPci: case kListPrevPci:
      // PCI is stored in tenths, so 523 is written as 52.3. 0 means no value and leaves both the
      // number and the mark empty.
      if (r.OSPci == 0) {
        out = std::string(sep);
      } else {
        out = StrFormat("%3.1f", r.OSPci / 10.0) + std::string(sep) +
              (IsGoodLast3F(r.OSTorokuTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci) ? "*" : "");
      }
      return true;
    case kListPrevJockey: {
      const OS_UD& row = *in.row;
      std::string mark;
      // `r` is the previous run, `row` the current one. Differing codes alone do not set the mark
      // when the previous run has no code above 0: then the names decide. Previous code 0 and
      // current code 1023 with the same name leave it empty.
      if (r.OSKisi.KCCode != row.OSKisi.KCCode &&
          (r.OSKisi.KCCode > 0 || r.OSKisi.KCName.view() != row.OSKisi.KCName.view())) {
        mark = "*";
      }
      out = mark + std::string(sep) + CsvTrim(r.OSKisi.KCName.view());
      return true;
    }
    case kListCourseGroup: case kListPrevCourseGroup: out = CourseGroupFields(r, sep); return true;
    case kListCourseMark: case kListPrevCourseMark: out = CourseGroupMarks(r); return true;
    case kListJikeiWin1: case kListJikeiWin2: case kListJikeiWin3: case kListJikeiWin4:
      // The odds are read back out of the formatted text, so a change to that format has to be
      // followed in TimingOddsFields.
      out = TimingOddsFields(ListItemFormattedText(in), false, sep); return true;
    case kListJikeiPlace1: case kListJikeiPlace2: case kListJikeiPlace3: case kListJikeiPlace4:
      out = TimingOddsFields(ListItemFormattedText(in), true, sep); return true;
    case kListPlaceOdds: case kListPrevPlaceOdds:
      out = OddsRangeFields(ListItemFormattedText(in), sep); return true;
    // Tells the caller to go on to SingleField; `out` is untouched then.
    default: return false;
  }
}

// The single field of the other items.
std::string SingleField(const ListItemOut& in, const OS_UD& r) {
  const int item = in.item;
  switch (item) {
    // Taken from the run itself and not from the formatted text.
    case kListHorseName: return QuoteCsvField(CsvTrim(r.OSUma.UXName.view()));
    case kListRaceIdNew: case kListRaceIdOld: case kListPrevRaceIdNew: case kListPrevRaceIdOld:
    case kListRaceIdNoUmaban: case kListPrevRaceIdNoUmaban:
      return RaceIdForCsv(ListItemFormattedText(in));
    case kListKettoNum: return UmaIdForCsv(ListItemFormattedText(in));
    case kListJockeyCode: case kListPrevJockeyCode: return KisiCodeForCsv(r.OSKisi.KCCode);
    case kListTrainerCode: return ChokCodeForCsv(r.OSChok.KCCode);
    case kListAddedPrize: case kListPrevTimeMargin: return ListItemFormattedText(in);
    case kListSireType: case kListDamSireType: case kListOwnerCheckType:
    case kListRaceOwnerCheckType: case kListDamType: case kListBreederCheckType:
      return QuoteCsvField(ListItemCheckTypeText(in, "Type"));
    case kListExtIndex:
      // No index kind chosen, or a value under the floor: the field stays empty instead of showing
      // a number.
      if (in.state->extIndexKind < 1 || r.OSIndexValue < kCsvIndexFloor) return {};
      return FormatExtIndexValue(r.OSIndexValue, in.state->extIndexFormat4, 0);
    case kListWinPay:
      // The payout comes first; without one the win odds stand in, in brackets to tell them apart.
      // A payout of 560 gives "560", odds of 5.6 without payout "(5.6)", neither an empty field.
      if (r.OSPayTan > 0) return std::to_string(r.OSPayTan);
      return r.OSTanOdds > 0 ? StrFormat("(%3.1f)", r.OSTanOdds) : std::string();
    case kListWeightRule: case kListPrevWeightRule:
      // The rule is held above the low four bits of OSJoken: 0x35 yields 3.
      return CsvTrim(WeightTypeText(static_cast<uint8_t>(r.OSJoken >> 4)));
    case kListRaceOwner: {
      const std::string owner = CsvTrim(ListItemFormattedText(in));
      // An unknown owner is spelled out, not left as an empty field.
      return owner.empty() ? SJ(u8"(不明)") : QuoteCsvField(owner);
    }
    case kListFullGate: {
      const std::string gate = CsvTrim(ListItemFormattedText(in));
      return gate == "-" ? std::string() : gate;
    }
    case kListTurfLoop: {
      const std::string letter = CsvTrim(ListItemFormattedText(in));
      // The letter gets one blank in front, which the trimming before it would otherwise have
      // removed.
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
  // The size test keeps the subtraction from going below zero. "12R" becomes "12"; a text that
  // does not end in the unit, such as "--", passes unchanged. The second trim removes blanks that
  // stood before the unit.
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

int ListItemCsvFieldCount(int item) {
  int n = 1;
  // Counting bytes is enough: a comma byte cannot be the second half of a Shift-JIS character.
  for (char ch : ListItemCsvTitle(item)) n += ch == ',' ? 1 : 0;
  return n;
}

bool IsGridNoValueMark(int item, std::string_view trimmed) {
  // The comparison is exact, so the caller has to trim the text first. The mark's length depends
  // on the item: "---" for last 3F and body weight, "--" for race number, horse number and index.
  switch (item) {
    case kListLast3f: case kListPrevLast3f: case kListBodyWeight: case kListPrevBodyWeight:
    case kListWeightChange: case kListPrevWeightChange: return trimmed == "---";
    case kListPrevRaceNo: case kListPrevUmaban: case kListExtIndex: case kListExtIndexRank:
    case kListExtIndexDiff: return trimmed == "--";
    default: return false;
  }
}

bool IsListCommentItem(int item) {
  // Narrower than IsFreeText: 176 to 189 are quoted there but are not comments here.
  return (item >= 74 && item <= 83) || (item >= 143 && item <= 147) || item == 233;
}

std::string ListItemCsvText(const ListItemOut& in, std::string_view separator) {
  const OS_UD* run = RunOf(in);
  const int fields = ListItemCsvFieldCount(in.item);
  if (run == nullptr || in.state == nullptr || in.source == nullptr) {
    std::string out;
    // One separator less than fields, so the columns behind stay aligned: item 209 gives three
    // separators for its four empty fields.
    for (int i = 1; i < fields; ++i) out += separator;
    return out;
  }
  std::string out;
  // The items with several fields come first; SingleField takes those that were declined. Both use
  // in.state unchecked, so the test above must stay ahead of them.
  if (MultiFieldText(in, *run, separator, out)) return out;
  return SingleField(in, *run);
}

}  // namespace zelq
