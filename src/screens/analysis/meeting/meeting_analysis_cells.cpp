// The meeting analysis's person grid: cells with their colours, sort keys,
// names and the participants of the race the user came from.
#include <optional>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/horse_ages.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/meeting/meeting_analysis.h"
#include "screens/analysis/meeting/meeting_analysis_items.h"
#include "store/ck_colors.h"
#include "store/race_slots.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_names.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Makes the text, colours and sort key of a person grid cell on demand from the person's counters
// in the chosen section. Cell() and SortKey() share one table and one value function for the
// number items and handle the other items in a switch each. Sort keys are compared as text, so
// numbers in them are padded to a width. The participants of a race are matched by key, so
// ParticipantsOfRace() and ParticipantKey() must build their keys with the same formats.
constexpr Color kDrnkBlack = 0x000000;
constexpr Color kDrnkWhite = 0xFFFFFF;
// Red is in the low byte and blue in the high one, so 0x000080 is a dark red and 0xFF0000 is blue.
constexpr Color kDrnkMaroon = 0x000080;
constexpr Color kDrnkGreen = 0x008000;
constexpr Color kDrnkBlue = 0xFF0000;
constexpr Color kDrnkRed = 0x0000FF;
constexpr Color kDrnkSilver = 0xC0C0C0;

std::string DrnkFmt(const char* format, const std::optional<double>& v) {
  // No value gives an empty text, which keeps a person without runs apart from one with a rate of
  // 0.
  return v ? StrFormat(format, *v) : std::string();
}

std::optional<double> DrnkReal(const std::optional<int>& v) {
  if (!v) return std::nullopt;
  return *v;
}

// The items that show one value of the section's counters: the cell's and
// the sort key's formats, the font and whether the value is whole. 平均着
// and 平人気 sort by 9999 - value, so that the reversed order puts the
// smallest average first.
struct DrnkNumberItem {
  int item;
  const char* cell;
  // Written after the number in the cell but left out of the key; null for none.
  const char8_t* unit;
  const char* key;
  Color font;
  // Decides whether the value is passed to the formats as an int or a double, so `cell` and `key`
  // must both use %d when it is true and %f when it is false.
  bool whole;
};
// Most keys of fractional values carry more decimals than the cell: rates of 12.34 and 12.31 both
// show as 12.3% but still sort apart.
constexpr DrnkNumberItem kDrnkNumberItems[] = {
    {3, "%5.1f%%", nullptr, "%6.2f", kDrnkMaroon, false},
    {4, "%5.1f%%", nullptr, "%6.2f", kDrnkBlue, false},
    {5, "%5.1f%%", nullptr, "%6.2f", kDrnkBlack, false},
    {6, "%6d", nullptr, "%7d", kDrnkGreen, true},
    {7, "%6d", nullptr, "%7d", kDrnkBlack, true},
    {8, "%7.1f", nullptr, "%10.3f", kDrnkBlack, false},
    {9, "%5.1f%%", nullptr, "%6.2f", kDrnkBlack, false},
    {10, "%5.1f%%", nullptr, "%6.2f", kDrnkBlack, false},
    {11, "%4.1f", u8"着", "%7.3f", kDrnkBlack, false},
    {12, "%4.1f", u8"人", "%7.3f", kDrnkBlack, false},
    {13, "%7d", u8"万", "%7d", kDrnkBlack, true},
    {14, "%7d", u8"万", "%7d", kDrnkBlack, true},
    {16, "%3d", nullptr, "%5d", kDrnkBlack, true},
    {17, "%3d", nullptr, "%5d", kDrnkBlack, true},
    {18, "%3d", nullptr, "%5d", kDrnkBlack, true},
    {19, "%3d", nullptr, "%5d", kDrnkBlack, true},
    {20, "%3d", nullptr, "%5d", kDrnkBlack, true},
    {21, "%3d", nullptr, "%5d", kDrnkBlack, true},
    {22, "%4d", nullptr, "%6d", kDrnkBlack, true},
    {23, "%4d", nullptr, "%6d", kDrnkBlack, true},
};

const DrnkNumberItem* DrnkNumberItemOf(int item) {
  for (const DrnkNumberItem& n : kDrnkNumberItems) {
    if (n.item == item) return &n;
  }
  // Null tells the callers that the item is one for their own switch.
  return nullptr;
}

// The value of a number item; empty where its denominator is 0.
std::optional<double> DrnkValueOf(const DosuTally& d, int item) {
  switch (item) {
    case person_item::kWinRate:
    case person_item::kRentaiRate:
    case person_item::kPlaceRate:
      // The three rate items have to keep consecutive numbers: item 3 asks for the rate of the
      // first place, 4 for the first two and 5 for the first three.
      return DrnkRate(d, item - 2);
    case person_item::kWinReturn:
      return DrnkReal(WinReturn(d));
    case person_item::kPlaceReturn:
      return DrnkReal(PlaceReturn(d));
    case person_item::kFairWinReturn:
      return FairWinReturn(d);
    case person_item::kTop3Ninki:
      return Fav3Rate(d);
    case person_item::kNinkiTrust:
      return Reliability(d);
    case person_item::kAvgOrder:
      return AverageOrder(d);
    case person_item::kAvgPop:
      return AveragePopularity(d);
    case person_item::kPrizeSum:
      return d.prize;
    case person_item::kPrizePerRun:
      return DrnkReal(PrizePerRun(d));
    case person_item::kFourthOrWorse:
      return FourthOrWorse(d);
    case person_item::kSixthOrWorse:
      return SixthOrWorse(d);
    case person_item::kRuns:
      return static_cast<double>(RunsOf(d));
    default:
      // Reached for items 16 to 20, which read places 0 to 4. Another item would index outside
      // that range, so callers look the item up with DrnkNumberItemOf() first.
      return d.places[static_cast<size_t>(item - 16)];  // 16-20
  }
}

std::string DrnkNumberText(const char* format, double value, bool whole) {
  return whole ? StrFormat(format, static_cast<int>(value)) : StrFormat(format, value);
}

// These two views take name, area and career from the person's KC record; sires and owners go by
// keyCode and their own name.
bool DrnkKCView(int view) { return view == drnk_view::kJockeys || view == drnk_view::kTrainers; }

std::string DrnkCodeText(const KAKC_RD& p, int view) {
  if (view == drnk_view::kSires) return StrFormat("%8.8d", p.keyCode);
  if (view == drnk_view::kOwners) return StrFormat("%6.6d", p.keyCode);
  return StrFormat("%5.5d", p.header.KCCode);
}

int DrnkCareerStarts(const KCRecord& r) {
  // The fourth counter holds the runs outside the first three places, so the four together are all
  // starts.
  return r.KCCareer[0] + r.KCCareer[1] + r.KCCareer[2] + r.KCCareer[3];
}

// The lifetime rate of the first `places` places; empty without runs.
std::optional<double> DrnkLifetimeRate(const KCRecord& r, int places) {
  const int starts = DrnkCareerStarts(r);
  if (starts < 1) return std::nullopt;
  int top = 0;
  for (int i = 0; i < places; ++i) top += r.KCCareer[static_cast<size_t>(i)];
  // Counts of 10, 5, 5 and 80 make 100 starts; for two places that is 15 * 100.0 / 100 = 15%.
  return top * 100.0 / starts;
}

// Areas 3 and 4 count as unknown even with a licence year, and so does a year of 0 in the other
// areas.
bool DrnkCareerUnknown(const KCRecord& r) { return r.KCLicenseYear == 0 || r.KCArea >= 3; }
bool DrnkRetired(const KCRecord& r) { return (r.KCFlags & 1) != 0; }

std::string DrnkComment(const KAKC_RD& p, int view) {
  std::string text;
  // Sires and owners get an empty comment; only the other two views look one up, with 0 for
  // jockeys and 1 for trainers.
  if (DrnkKCView(view))
    GetKisiChokComment(view == drnk_view::kJockeys ? 0 : 1, p.header.KCCode, &text);
  return text;
}

}  // namespace

// The automatic width follows the number of races read, so the column widths need Relayout() again
// after a reading.
int MeetingAnalysis::DigitWidth() const { return digits == 5 ? 5 : DosuDigitWidth(tallies.races); }
int MeetingAnalysis::DosuWidth() const { return DosuTextWidth(placeColumns, DigitWidth()); }

std::string MeetingAnalysis::ParticipantKey(const KAKC_RD& p) const {
  // The last digit tells the kinds apart: code 123 is "001230" as a jockey and "001231" as a
  // trainer, so equal codes do not match. The class views give an empty key.
  switch (view) {
    case drnk_view::kJockeys:
      return StrFormat("%5.5d0", p.header.KCCode);
    case drnk_view::kTrainers:
      return StrFormat("%5.5d1", p.header.KCCode);
    case drnk_view::kSires:
      return StrFormat("%8.8d4", p.keyCode);
    case drnk_view::kOwners:
      return StrFormat("%6.6d5", p.keyCode);
    default:
      return {};
  }
}

int MeetingAnalysis::HorseNumberOf(const std::string& key, bool* more) const {
  *more = false;
  // Gives the number of the first runner with the key, and 0 when the race has none. For a trainer
  // with runners 3 and 7 it returns 3 and sets `more`.
  for (size_t i = 0; i < participants.size(); ++i) {
    if (participants[i].key != key) continue;
    for (size_t j = i + 1; j < participants.size(); ++j) *more |= participants[j].key == key;
    return participants[i].horseNumber;
  }
  return 0;
}

const std::string& MeetingAnalysis::SireName(KAKC_RD& sire) const {
  // An empty name means not read yet, so the cases below store a substitute text when there is no
  // name; otherwise each cell and each sort would look it up again.
  if (!sire.name.empty()) return sire.name;
  if (sire.keyCode == 0) {
    sire.name = SJ(u8"(不明・無)");
  } else {
    sire.name = SjisCut(TrimBlanks(Vlm().GetHanshokuName(sire.keyCode, 1)), 40);
    // Key 12345 without a name becomes "(00012345)".
    if (sire.name.empty()) sire.name = StrFormat("(%8.8d)", sire.keyCode);
  }
  return sire.name;
}

DrnkCell MeetingAnalysis::HeaderCell(int col) const {
  DrnkCell c;
  const int item = itemCodes[static_cast<size_t>(col)];
  c.text = PersonItemHeader(item);
  c.plain = false;
  // The column sorted by is shown inverted, white on black.
  if (item == sortItem) {
    c.font = kDrnkWhite;
    c.back = kDrnkBlack;
  } else {
    c.font = kDrnkBlack;
    c.back = kDrnkSilver;
  }
  return c;
}

DrnkCell MeetingAnalysis::Cell(int col, int row) {
  using namespace person_item;
  DrnkCell c;
  const int item = itemCodes[static_cast<size_t>(col)];
  KAKC_RD& p = RowPerson(row);
  const KCRecord& kc = p.header;
  const DosuTally d = MeetingAnalysisTallies::SectionOf(p, sectionTag);
  // Stripes fall on the second, fourth and further even display rows, which are the odd values of
  // `row`.
  const Color rowBack = GridBgColor(stripes && (row + 1) % 2 == 0);
  c.font = kDrnkBlack;
  c.back = rowBack;
  auto colour = [&](Color font) { c.font = font; };
  // Number items are finished here; the switch below has no case for them and leaves them as they
  // are, so only the fading at the end can still change their colours.
  if (const DrnkNumberItem* n = DrnkNumberItemOf(item)) {
    const std::optional<double> v = DrnkValueOf(d, item);
    if (v)
      c.text = DrnkNumberText(n->cell, *v, n->whole) + (n->unit ? detail::SjisFromU8(n->unit) : "");
    c.font = n->font;
    // Tested on the exact value, not the text: 49.96 shows as 50.0% but stays black.
    if (item == 10 && v && *v >= 50) c.font = kDrnkRed;
    // Red when the finishing positions add up to less than the popularities: 2, 3 and 4 against 5,
    // 4 and 3 is 9 against 12, better than expected.
    if (item == kAvgOrder && d.orderSum < d.popularitySum) c.font = kDrnkRed;
  }
  switch (item) {
    case person_item::kRank:
      c.text = StrFormat("%3d", row + 1);
      c.font = kDrnkWhite;
      c.back = kDrnkBlue;
      c.plain = false;
      // Leaves at once so that the rank column keeps its colours and is not faded below.
      return c;
    case person_item::kName:
      if (DrnkKCView(view)) {
        c.text = std::string(TrimBlanks(kc.KCName.view()));
        c.font = ShozokuColor(kc.KCArea);
        const int flag = view == drnk_view::kJockeys ? Vlm().GetKisiCheckFlag(kc.KCCode)
                                                     : Vlm().GetChokCheckFlag(kc.KCCode);
        // A flag of 0 is no check, and the row's own background stays.
        if (flag >= 1) {
          c.back = GetCKColor(flag, view, -1);
          c.plain = false;
        }
      } else {
        c.text = view == drnk_view::kSires ? SireName(p) : p.name;
        c.uiFont = true;
        // The row's colour goes in as the fallback, so getting it back means the name has no check
        // colour.
        const Color back = view == drnk_view::kSires
                               ? CheckKettoColorOr(c.text, static_cast<int>(rowBack))
                               : CheckOwnerColorOr(c.text, static_cast<int>(rowBack));
        if (back != rowBack) {
          c.back = back;
          c.plain = false;
        }
      }
      break;
    case person_item::kDosu:
      c.text = DosuText(d.places, placeColumns, DigitWidth());
      break;
    case person_item::kCode:
      c.text = DrnkCodeText(p, view);
      break;
    case person_item::kCareerWinRate:
      c.text = DrnkFmt("%6.1f%%", DrnkLifetimeRate(kc, 1));
      colour(kDrnkMaroon);
      break;
    case person_item::kCareerRentaiRate:
      c.text = DrnkFmt("%6.1f%%", DrnkLifetimeRate(kc, 2));
      colour(kDrnkBlue);
      break;
    case person_item::kCareerPlaceRate:
      c.text = DrnkFmt("%6.1f%%", DrnkLifetimeRate(kc, 3));
      break;
    case person_item::kCareer:
      // Tested before retirement, as a person without a licence year would otherwise show a year
      // of 0.
      if (DrnkCareerUnknown(kc)) {
        c.text = SJ(u8"(不明)");
        colour(kDrnkSilver);
      } else if (DrnkRetired(kc)) {
        c.text = StrFormat("(%4d", kc.KCLicenseYear) + SJ(u8"年)");
        colour(kDrnkSilver);
      } else {
        // The licence year itself counts as the first: 2020 seen from 2024 gives 5.
        c.text = StrFormat("%3d", Vlm().CurYear - kc.KCLicenseYear + 1) + SJ(u8"年目");
      }
      break;
    case person_item::kArea:
      c.text = std::string(ShozokuName(kc.KCArea));
      colour(ShozokuColor(kc.KCArea));
      break;
    case person_item::kAge:
      c.text = PersonAgeText(kc.KCBirthDate.view(), "");
      break;
    case person_item::kHorseNo: {
      bool more = false;
      const int number = HorseNumberOf(ParticipantKey(p), &more);
      if (number > 0) {
        if (more) {
          c.text = StrFormat("%2d", number) + SJ(u8"他");
        } else if (participants.size() >= 300) {
          c.text = StrFormat("%3d", number);
        } else {
          c.text = StrFormat("%2d", number) + SJ(u8"番");
        }
      }
      colour(more ? kDrnkRed : kDrnkBlue);
      break;
    }
    case person_item::kComment:
      c.text = DrnkComment(p, view);
      break;
    default:
      break;
  }
  // Persons of other races fade behind the race's own.
  if (highlight && MemberOnlyVisible()) {
    bool more = false;
    // Has to come after the switch, because it also takes away a check colour set there.
    if (HorseNumberOf(ParticipantKey(p), &more) == 0) {
      c.font = kDrnkSilver;
      c.back = rowBack;
      c.plain = true;
    }
  }
  return c;
}

std::string MeetingAnalysis::EditText(int col, int row, std::string_view request) {
  const int item = itemCodes[static_cast<size_t>(col)];
  KAKC_RD& p = RowPerson(row);
  // The request matters only in the comment column; the name column answers whatever was asked.
  if (item == person_item::kComment && request == SJ(u8"コメント")) return DrnkComment(p, view);
  if (item != person_item::kName) return {};
  const std::string name = DrnkKCView(view)            ? p.header.KCName.str()
                           : view == drnk_view::kSires ? SireName(p)
                                                       : p.name;
  return StripSpacesIfOpt(name, 36);
}

std::string MeetingAnalysis::SortKey(KAKC_RD& p, int item) {
  using namespace person_item;
  const DosuTally d = MeetingAnalysisTallies::SectionOf(p, sectionTag);
  const KCRecord& kc = p.header;
  // Always six columns of five digits, whatever the screen shows, so that changing the place
  // columns or digits does not change the order. Most keys end with it to settle ties.
  const std::string counts = DosuText(d.places, 6, 5);
  auto num = [](const char* format, const std::optional<double>& v) {
    return StrFormat(format, v.value_or(0));
  };
  auto nameKey = [&]() -> std::string {
    if (DrnkKCView(view)) {
      const std::string reading = kc.KCKana.str() + kc.KCKana2.str();
      // Without a reading the name itself is the key, behind a 0xFF byte that no CP932 text begins
      // with, which keeps such names apart from the readings. A reading of blanks alone counts as
      // none.
      return TrimBlanks(reading).empty() ? "\xFF" + kc.KCName.str() : reading;
    }
    const bool sire = view == drnk_view::kSires;
    const std::string& name = sire ? SireName(p) : p.name;
    std::string key;
    // With the sort option on, the check type leads as three digits, so names of the same type
    // stand together and are ordered by name within it.
    if (sire ? CheckSires().sortOption() : CheckOwners().sortOption()) {
      key = StrFormat("%3.3d", sire ? CheckKettoType(name) : CheckOwnerType(name));
    }
    return key + name + "\xFF" + counts;
  };
  if (const DrnkNumberItem* n = DrnkNumberItemOf(item)) {
    double v = DrnkValueOf(d, item).value_or(0);
    // An average of 2.5 becomes 9996.5 and one of 7.25 becomes 9991.75, so the better one has the
    // larger key.
    if (item == kAvgOrder || item == kAvgPop) v = 9999 - v;
    return DrnkNumberText(n->key, v, n->whole) + counts;
  }
  std::string key;
  switch (item) {
    case person_item::kRank:
    case person_item::kName:
      return nameKey();
    case person_item::kDosu:
      // Equal counts are ordered by name.
      return counts + nameKey();
    case person_item::kCode:
      key = DrnkCodeText(p, view);
      break;
    case person_item::kCareerWinRate:
    case person_item::kCareerRentaiRate:
    case person_item::kCareerPlaceRate:
      // Items 24, 25 and 26 give 1, 2 and 3 places, the same that Cell() passes for these columns.
      key = num("%8.3f", DrnkLifetimeRate(kc, item - 23));
      break;
    case person_item::kCareer:
      // The leading blanks make three groups in text order: two blanks for unknown, then " 02015"
      // for a person retired with licence year 2015, then "00005" for one in the fifth year.
      if (DrnkCareerUnknown(kc)) {
        key = "  ";
      } else if (DrnkRetired(kc)) {
        key = StrFormat(" %5.5d", kc.KCLicenseYear);
      } else {
        key = StrFormat("%5.5d", Vlm().CurYear - kc.KCLicenseYear + 1);
      }
      break;
    case person_item::kArea:
      // Turned round so that in descending order area 1 ("98") comes before area 4 ("95").
      key = StrFormat("%2.2d", 99 - kc.KCArea);
      break;
    case person_item::kAge:
      key = PersonAgeText(kc.KCBirthDate.view(), "");
      break;
    case person_item::kHorseNo: {
      bool more = false;
      key = StrFormat("%4.4d", 9999 - HorseNumberOf(ParticipantKey(p), &more));
      break;
    }
    case person_item::kComment:
      key = DrnkComment(p, view);
      break;
    default:
      break;
  }
  return key + counts;
}

std::vector<DrnkParticipant> ParticipantsOfRace(std::string_view runners, int count) {
  namespace Se = jv::Se;
  std::vector<DrnkParticipant> out;
  for (int n = 1; n <= count; ++n) {
    const size_t at = static_cast<size_t>(n - 1) * race_slots::kSeUnit;
    // Stops at the first record that does not fit in the text or is not an SE record, so `count`
    // may be larger than the records present; what was collected until then is returned.
    if (at + race_slots::kSeLineLength > runners.size()) break;
    const std::string_view text = runners.substr(at, race_slots::kSeLineLength);
    if (jv::RecordSpecOf(text) != "SE") break;
    const jv::RecordView<jv::SeKind> se(text);
    const int number = se.Int(Se::Umaban);
    out.push_back({StrFormat("%5.5d0", se.Int(Se::KisyuCode)), number});
    out.push_back({StrFormat("%5.5d1", se.Int(Se::ChokyosiCode)), number});
    // A runner whose sire is not known adds no sire entry, so it has three entries instead of
    // four.
    if (const int32_t sire = SireOfRunner(text); sire > 0)
      out.push_back({StrFormat("%8.8d4", sire), number});
    out.push_back({StrFormat("%6.6d5", se.Int(Se::BanusiCode)), number});
  }
  return out;
}

}  // namespace zelq
