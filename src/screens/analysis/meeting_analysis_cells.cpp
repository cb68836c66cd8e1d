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
#include "screens/analysis/meeting_analysis.h"
#include "store/ck_colors.h"
#include "store/race_slots.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_names.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Colours hold blue in the high byte and red in the low one: 0xFF0000 is blue, 0x0000FF red and
// 0x000080 maroon. A value written in RGB order would swap the two.
constexpr Color kDrnkBlack = 0x000000;
constexpr Color kDrnkWhite = 0xFFFFFF;
constexpr Color kDrnkMaroon = 0x000080;
constexpr Color kDrnkGreen = 0x008000;
constexpr Color kDrnkBlue = 0xFF0000;
constexpr Color kDrnkRed = 0x0000FF;
constexpr Color kDrnkSilver = 0xC0C0C0;

// A missing value gives an empty text, not a zero, so the cell stays blank. Cell relies on this
// when it tests the text before adding a unit such as 着 or 万.
std::string DrnkFmt(const char* format, const std::optional<double>& v) {
  return v ? StrFormat(format, *v) : std::string();
}
std::string DrnkFmtInt(const char* format, const std::optional<int>& v) {
  return v ? StrFormat(format, *v) : std::string();
}

// These two views identify a person by header.KCCode and read the licence fields; sires and owners
// go by keyCode instead.
bool DrnkKCView(int view) { return view == drnk_view::kJockeys || view == drnk_view::kTrainers; }

// The zero padding makes text order equal number order, which SortKey needs for the code column:
// 123 becomes "00123" and sorts before "01000".
std::string DrnkCodeText(const KAKC_RD& p, int view) {
  if (view == drnk_view::kSires) return StrFormat("%8.8d", p.keyCode);
  if (view == drnk_view::kOwners) return StrFormat("%6.6d", p.keyCode);
  return StrFormat("%5.5d", p.header.KCCode);
}

int DrnkCareerStarts(const KCRecord& r) {
  return r.KCCareer[0] + r.KCCareer[1] + r.KCCareer[2] + r.KCCareer[3];
}

// The lifetime rate of the first `places` places; empty without runs.
std::optional<double> DrnkLifetimeRate(const KCRecord& r, int places) {
  // With career counts 10, 20, 30 and 140 there are 200 starts, and places = 2 gives 30 * 100.0 /
  // 200 = 15.0. The test below keeps the division from a zero count; places may not exceed the
  // entries of KCCareer, and the callers pass 1 to 3.
  const int starts = DrnkCareerStarts(r);
  if (starts < 1) return std::nullopt;
  int top = 0;
  for (int i = 0; i < places; ++i) top += r.KCCareer[static_cast<size_t>(i)];
  return top * 100.0 / starts;
}

// Test this before DrnkRetired and before counting years, as Cell and SortKey do: a licence year
// of 0 would otherwise enter the subtraction from CurYear.
bool DrnkCareerUnknown(const KCRecord& r) { return r.KCLicenseYear == 0 || r.KCArea >= 3; }
bool DrnkRetired(const KCRecord& r) { return (r.KCFlags & 1) != 0; }

// Sires and owners get an empty text without asking the comment store, whose first argument here
// is 0 for jockeys and 1 for trainers.
std::string DrnkComment(const KAKC_RD& p, int view) {
  std::string text;
  if (DrnkKCView(view))
    GetKisiChokComment(view == drnk_view::kJockeys ? 0 : 1, p.header.KCCode, &text);
  return text;
}

}  // namespace

// Cell and DosuWidth both take the digit width from here, so the text and the width computed for
// it agree. A setting other than 5 lets the number of races decide.
int MeetingAnalysis::DigitWidth() const { return digits == 5 ? 5 : DosuDigitWidth(tallies.races); }
int MeetingAnalysis::DosuWidth() const { return DosuTextWidth(placeColumns, DigitWidth()); }

// The last digit keeps the kinds apart: jockey 1234 is "012340", trainer 1234 "012341".
// ParticipantsOfRace builds its keys with the same formats, and HorseNumberOf compares whole
// strings, so a change of width or digit must be made in both places.
std::string MeetingAnalysis::ParticipantKey(const KAKC_RD& p) const {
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

// Returns the horse number of the first entry with the key and sets more when a later entry has it
// too. A trainer with horses 3 and 7, listed in that order, gives 3 and more = true; no match
// gives 0. The pointer must not be null, as it is written at once.
int MeetingAnalysis::HorseNumberOf(const std::string& key, bool* more) const {
  *more = false;
  for (size_t i = 0; i < participants.size(); ++i) {
    if (participants[i].key != key) continue;
    for (size_t j = i + 1; j < participants.size(); ++j) *more |= participants[j].key == key;
    return participants[i].horseNumber;
  }
  return 0;
}

// Looks the name up on first use and keeps it in the record, which is why the sire is passed as
// non-const. The returned reference points into that record and lives no longer than it.
const std::string& MeetingAnalysis::SireName(KAKC_RD& sire) const {
  if (!sire.name.empty()) return sire.name;
  if (sire.keyCode == 0) {
    sire.name = SJ(u8"(不明・無)");
  } else {
    sire.name = SjisCut(TrimBlanks(Vlm().GetHanshokuName(sire.keyCode, 1)), 40);
    // The code in brackets stands in for a name that was not found. It also makes the stored name
    // non-empty, so the lookup is not repeated for each painted cell.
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

// Sets the row's default colours, lets the switch fill in the text and override them, and fades
// persons outside the race last. plain is cleared where the background is no longer the row's own.
DrnkCell MeetingAnalysis::Cell(int col, int row) {
  using namespace person_item;
  DrnkCell c;
  const int item = itemCodes[static_cast<size_t>(col)];
  KAKC_RD& p = RowPerson(row);
  const KCRecord& kc = p.header;
  // The tally covers the chosen section only; the lifetime rates, career, area and age below come
  // from kc and do not change with the section.
  const DosuTally d = MeetingAnalysisTallies::SectionOf(p, sectionTag);
  const Color rowBack = GridBgColor(stripes && (row + 1) % 2 == 0);
  c.font = kDrnkBlack;
  c.back = rowBack;
  auto colour = [&](Color font) { c.font = font; };
  switch (item) {
    case kRank:
      c.text = StrFormat("%3d", row + 1);
      c.font = kDrnkWhite;
      c.back = kDrnkBlue;
      c.plain = false;
      // Returning here skips the fading at the end, so the rank stays white on blue for every
      // person.
      return c;
    case kName:
      if (DrnkKCView(view)) {
        c.text = std::string(TrimBlanks(kc.KCName.view()));
        c.font = ShozokuColor(kc.KCArea);
        const int flag = view == drnk_view::kJockeys ? Vlm().GetKisiCheckFlag(kc.KCCode)
                                                     : Vlm().GetChokCheckFlag(kc.KCCode);
        if (flag >= 1) {
          c.back = GetCKColor(flag, view, -1);
          c.plain = false;
        }
      } else {
        c.text = view == drnk_view::kSires ? SireName(p) : p.name;
        c.uiFont = true;
        // The row's background goes in as the second argument, and a result equal to it means
        // there is no check colour to show. The name must already be in c.text, as the lookup goes
        // by it.
        const Color back = view == drnk_view::kSires
                               ? CheckKettoColorOr(c.text, static_cast<int>(rowBack))
                               : CheckOwnerColorOr(c.text, static_cast<int>(rowBack));
        if (back != rowBack) {
          c.back = back;
          c.plain = false;
        }
      }
      break;
    case kDosu:
      c.text = DosuText(d.places, placeColumns, DigitWidth());
      break;
    case 3:
      c.text = DrnkFmt("%5.1f%%", DrnkRate(d, 1));
      colour(kDrnkMaroon);
      break;
    case 4:
      c.text = DrnkFmt("%5.1f%%", DrnkRate(d, 2));
      colour(kDrnkBlue);
      break;
    case 5:
      c.text = DrnkFmt("%5.1f%%", DrnkRate(d, 3));
      break;
    case 6:
      c.text = DrnkFmtInt("%6d", WinReturn(d));
      colour(kDrnkGreen);
      break;
    case 7:
      c.text = DrnkFmtInt("%6d", PlaceReturn(d));
      break;
    case 8:
      c.text = DrnkFmt("%7.1f", FairWinReturn(d));
      break;
    case 9:
      c.text = DrnkFmt("%5.1f%%", Fav3Rate(d));
      break;
    case 10: {
      const std::optional<double> r = Reliability(d);
      c.text = DrnkFmt("%5.1f%%", r);
      // The test uses the unrounded value: 49.96 is shown as 50.0% but stays black. Checking r
      // first avoids reading an empty value.
      if (r && *r >= 50) colour(kDrnkRed);
      break;
    }
    case kAvgOrder:
      c.text = DrnkFmt("%4.1f", AverageOrder(d));
      if (!c.text.empty()) c.text += SJ(u8"着");
      // Comparing the sums needs no division and no check for missing averages; when both are 0
      // the font stays black.
      if (d.orderSum < d.popularitySum) colour(kDrnkRed);
      break;
    case kAvgPop:
      c.text = DrnkFmt("%4.1f", AveragePopularity(d));
      if (!c.text.empty()) c.text += SJ(u8"人");
      break;
    case 13:
      c.text = StrFormat("%7d", d.prize) + SJ(u8"万");
      break;
    case 14: {
      c.text = DrnkFmtInt("%7d", PrizePerRun(d));
      if (!c.text.empty()) c.text += SJ(u8"万");
      break;
    }
    case kCode:
      c.text = DrnkCodeText(p, view);
      break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
      // Items 16 to 20 map to places[0] to places[4], so item 18 shows places[2].
      c.text = StrFormat("%3d", d.places[static_cast<size_t>(item - 16)]);
      break;
    case 21:
      c.text = StrFormat("%3d", FourthOrWorse(d));
      break;
    case 22:
      c.text = StrFormat("%4d", SixthOrWorse(d));
      break;
    case 23:
      c.text = StrFormat("%4d", static_cast<int>(RunsOf(d)));
      break;
    case 24:
      c.text = DrnkFmt("%6.1f%%", DrnkLifetimeRate(kc, 1));
      colour(kDrnkMaroon);
      break;
    case 25:
      c.text = DrnkFmt("%6.1f%%", DrnkLifetimeRate(kc, 2));
      colour(kDrnkBlue);
      break;
    case 26:
      c.text = DrnkFmt("%6.1f%%", DrnkLifetimeRate(kc, 3));
      break;
    case kCareer:
      if (DrnkCareerUnknown(kc)) {
        c.text = SJ(u8"(不明)");
        colour(kDrnkSilver);
      } else if (DrnkRetired(kc)) {
        c.text = StrFormat("(%4d", kc.KCLicenseYear) + SJ(u8"年)");
        colour(kDrnkSilver);
      } else {
        // The licence year itself counts as the first: licensed in 2020, a person is in year 4
        // when CurYear is 2023.
        c.text = StrFormat("%3d", Vlm().CurYear - kc.KCLicenseYear + 1) + SJ(u8"年目");
      }
      break;
    case kArea:
      c.text = std::string(ShozokuName(kc.KCArea));
      colour(ShozokuColor(kc.KCArea));
      break;
    case kAge:
      c.text = PersonAgeText(kc.KCBirthDate.view(), "");
      break;
    case kHorseNo: {
      bool more = false;
      const int number = HorseNumberOf(ParticipantKey(p), &more);
      // A 0 means the person is not among the participants, and the cell stays blank.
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
    case kComment:
      c.text = DrnkComment(p, view);
      break;
    default:
      break;
  }
  // Persons of other races fade behind the race's own.
  if (highlight && MemberOnlyVisible()) {
    bool more = false;
    // Coming after the switch, this replaces the item's font and also a check colour behind the
    // name.
    if (HorseNumberOf(ParticipantKey(p), &more) == 0) {
      c.font = kDrnkSilver;
      c.back = rowBack;
      c.plain = true;
    }
  }
  return c;
}

// Builds a text whose byte order is the sort order: numbers are padded to a fixed width, and the
// counts follow so that equal values are ordered by results. The item need not be a visible
// column.
std::string MeetingAnalysis::SortKey(KAKC_RD& p, int item) {
  using namespace person_item;
  const DosuTally d = MeetingAnalysisTallies::SectionOf(p, sectionTag);
  const KCRecord& kc = p.header;
  // Always six places of five digits, whatever placeColumns and digits say, so display settings do
  // not alter the order.
  const std::string counts = DosuText(d.places, 6, 5);
  // Missing values sort as 0 here, although Cell leaves them blank.
  auto num = [](const char* format, const std::optional<double>& v) {
    return StrFormat(format, v.value_or(0));
  };
  auto whole = [](const char* format, const std::optional<int>& v) {
    return StrFormat(format, v.value_or(0));
  };
  auto nameKey = [&]() -> std::string {
    if (DrnkKCView(view)) {
      const std::string reading = kc.KCKana.str() + kc.KCKana2.str();
      // A person without a reading is keyed by name behind 0xFF, which puts the key after those
      // that start with a reading.
      return TrimBlanks(reading).empty() ? "\xFF" + kc.KCName.str() : reading;
    }
    const bool sire = view == drnk_view::kSires;
    const std::string& name = sire ? SireName(p) : p.name;
    std::string key;
    // With the sort option on, three digits of the check type come first, so names are grouped by
    // type before they are ordered.
    if (sire ? CheckSires().sortOption() : CheckOwners().sortOption()) {
      key = StrFormat("%3.3d", sire ? CheckKettoType(name) : CheckOwnerType(name));
    }
    // The 0xFF ends the name, so the digits of the counts are not compared with the letters of a
    // longer name.
    return key + name + "\xFF" + counts;
  };
  std::string key;
  switch (item) {
    case kRank:
    case kName:
      return nameKey();
    case kDosu:
      return counts + nameKey();
    case 3:
    case 4:
    case 5:
      // Two decimals are kept where the cell shows one: 33.33 and 33.31 both appear as 33.3% yet
      // still sort apart.
      key = num("%6.2f", DrnkRate(d, item - 2));
      break;
    case 6:
      key = whole("%7d", WinReturn(d));
      break;
    case 7:
      key = whole("%7d", PlaceReturn(d));
      break;
    case 8:
      key = num("%10.3f", FairWinReturn(d));
      break;
    case 9:
      key = num("%6.2f", Fav3Rate(d));
      break;
    case 10:
      key = num("%6.2f", Reliability(d));
      break;
    case kAvgOrder:
      // Subtracting turns the order round, so a lower average gets the greater key: 2.5 gives
      // 9996.500 and 7.0 gives 9992.000.
      key = StrFormat("%7.3f", 9999 - AverageOrder(d).value_or(0));
      break;
    case kAvgPop:
      key = StrFormat("%7.3f", 9999 - AveragePopularity(d).value_or(0));
      break;
    case 13:
      key = StrFormat("%7d", d.prize);
      break;
    case 14:
      key = whole("%7d", PrizePerRun(d));
      break;
    case kCode:
      key = DrnkCodeText(p, view);
      break;
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
      key = StrFormat("%5d", d.places[static_cast<size_t>(item - 16)]);
      break;
    case 21:
      key = StrFormat("%5d", FourthOrWorse(d));
      break;
    case 22:
      key = StrFormat("%6d", SixthOrWorse(d));
      break;
    case 23:
      key = StrFormat("%6d", static_cast<int>(RunsOf(d)));
      break;
    case 24:
    case 25:
    case 26:
      key = num("%8.3f", DrnkLifetimeRate(kc, item - 23));
      break;
    case kCareer:
      // The leading blanks form three groups, since a blank sorts before a digit: unknown as two
      // blanks, retired as " 02020" by licence year, active as "00004" by years of career.
      if (DrnkCareerUnknown(kc)) {
        key = "  ";
      } else if (DrnkRetired(kc)) {
        key = StrFormat(" %5.5d", kc.KCLicenseYear);
      } else {
        key = StrFormat("%5.5d", Vlm().CurYear - kc.KCLicenseYear + 1);
      }
      break;
    case kArea:
      key = StrFormat("%2.2d", 99 - kc.KCArea);
      break;
    case kAge:
      key = PersonAgeText(kc.KCBirthDate.view(), "");
      break;
    case kHorseNo: {
      bool more = false;
      // Lower horse numbers get greater keys, horse 3 giving 9996; a person not in the race has
      // number 0 and gets 9999.
      key = StrFormat("%4.4d", 9999 - HorseNumberOf(ParticipantKey(p), &more));
      break;
    }
    case kComment:
      key = DrnkComment(p, view);
      break;
    default:
      break;
  }
  return key + counts;
}

// Walks the runner lines at fixed distances and lists jockey, trainer, sire and owner of each
// under the keys of ParticipantKey, all with the runner's horse number. The same person may appear
// several times, which HorseNumberOf reports as more.
std::vector<DrnkParticipant> ParticipantsOfRace(std::string_view runners, int count) {
  namespace Se = jv::Se;
  TVLM& v = Vlm();
  std::vector<DrnkParticipant> out;
  for (int n = 1; n <= count; ++n) {
    const size_t at = static_cast<size_t>(n - 1) * race_slots::kSeUnit;
    // Ends the list at a cut-off line; count may therefore exceed the lines really present.
    if (at + race_slots::kSeLineLength > runners.size()) break;
    const std::string_view text = runners.substr(at, race_slots::kSeLineLength);
    if (jv::RecordSpecOf(text) != "SE") break;
    const jv::RecordView<jv::SeKind> se(text);
    const int number = se.Int(Se::Umaban);
    out.push_back({StrFormat("%5.5d0", se.Int(Se::KisyuCode)), number});
    out.push_back({StrFormat("%5.5d1", se.Int(Se::ChokyosiCode)), number});
    UmaIndexEntry horse;
    horse.UXCode = se.Text(Se::KettoNum.Part(2, 8));
    horse.UXSex = static_cast<uint8_t>(se.Int(Se::SexCD));
    // The sire comes from the horse index. The lookup must run first, as UXPtr and UXKtF1Code are
    // read from the entry passed to it. A sire code of 0 adds nothing, so unknown sires never
    // match a participant.
    if (v.FindHorseByPedigreeNo(horse) >= 0 && horse.UXPtr >= 0 && horse.UXKtF1Code > 0) {
      out.push_back({StrFormat("%8.8d4", horse.UXKtF1Code), number});
    }
    out.push_back({StrFormat("%6.6d5", se.Int(Se::BanusiCode)), number});
  }
  return out;
}

}  // namespace zelq
