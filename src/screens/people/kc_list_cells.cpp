// The list's grid: header titles and colours, column widths and the text and
// colours of every cell.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/mark_colors.h"
#include "foundation/place_tallies.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/people/kc_list.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/kc_people_settings.h"
#include "store/ck_colors.h"
#include "userdata/comment_stores.h"

namespace zelq {

namespace {

// Colour values hold red in the lowest byte and blue in the highest, so 0x0000FF is red, 0xFF0000
// blue and 0x800000 navy.
constexpr Color kKCBlack = 0x000000;
constexpr Color kKCWhite = 0xFFFFFF;
constexpr Color kKCNavy = 0x800000;
constexpr Color kKCRed = 0x0000FF;
constexpr Color kKCBlue = 0xFF0000;
constexpr Color kKCGreen = 0x008000;
constexpr Color kKCMaroon = 0x000080;
constexpr Color kKCGray = 0x808080;
constexpr Color kKCSilver = 0xC0C0C0;
constexpr Color kKCAqua = 0xFFFF00;

// Only the upper bound of the affiliation is tested, so a retired person with affiliation 0 passes
// as well as those with 1 or 2.
bool RetiredCentral(const KCRecord& r) { return r.KCArea <= 2 && KCRetired(r); }

// "%5.1f%%" of placings / starts x 100; empty without a start.
std::string RateText(const PlacingCounts& c, int n) {
  // Sums the first `n` placings, so `n` must stay within the four counts; the callers pass 1 to 3.
  // With 20 starts and placings 3, 2, 1, an `n` of 2 gives 5 of 20, " 25.0%". The test on starts
  // also keeps the division from a zero divisor.
  const int starts = KCStarts(c);
  if (starts < 1) return {};
  int placed = 0;
  for (int i = 0; i < n; ++i) placed += c[static_cast<size_t>(i)];
  return StrFormat("%5.1f%%", placed * 100.0 / starts);
}

// The colour tells which rate the column shows, not how high it is: black for wins, maroon for the
// first two, green for the first three.
Color RateColor(int n) { return n == 2 ? kKCMaroon : n == 3 ? kKCGreen : kKCBlack; }

// The counts of a year: "[抹消]" for a retired central person, else the
// four counts; coloured by the wins.
void YearCountsCell(const KCRecord& r, const PlacingCounts& c, KCCell& cell) {
  if (RetiredCentral(r)) {
    cell.text = SJ(u8"[抹消]");
    cell.font = kKCGreen;
    return;
  }
  cell.text = JoinWordsDash(c, 4, 3);
  const int wins = c[0];
  // The tests run from the highest limit down, so their order matters: 50 wins or more are red, 10
  // to 49 blue, 1 to 9 black, none gray.
  cell.font = wins == 0 ? kKCGray : wins >= 50 ? kKCRed : wins >= 10 ? kKCBlue : kKCBlack;
}

// This year's figure / last year's x 100 for a central, active person.
std::string YearRatioText(const KCRecord& r, int now, int last) {
  // A last-year figure of 0 has no ratio and would divide by zero, so the text stays empty. 12 now
  // against 8 last year gives " 150.0%".
  if (!KCCentral(r) || KCRetired(r) || last < 1) return {};
  return StrFormat("%6.1f%%", now * 100.0 / last);
}

// A rank of 0 or less means no rank and leaves the cell as it was. Ranks 1 to 10 are red, 11 to 20
// blue, later ones black.
void RankCell(int rank, KCCell& cell) {
  if (rank <= 0) return;
  cell.text = StrFormat("%4d", rank) + SJ(u8"位");
  cell.font = rank <= 10 ? kKCRed : rank <= 20 ? kKCBlue : kKCBlack;
}

}  // namespace

std::string KCList::HeaderTitle(int id) const { return KCColumnTitle(id, KCTallyBase()); }

int KCList::ColumnWidth(int id) const {
  TVLM& v = Vlm();
  // Scales the column's character count by the font size, counting a size below 4 as 4 so that a
  // column keeps a usable width, then adds room for the cell size setting.
  return std::max(4, v.GridFontSize(0)) * KCColumnChars(id) + v.MainWindow.CellSize + 4;
}

Color KCList::HeaderBack(int id) const {
  // Tested first so that the sort column turns aqua whatever group it belongs to. The ids below
  // are positions in the column table: 10 to 13, 28 and 30 hold last year's figures, 14 to 19 the
  // career's. A changed table order must be followed here.
  if (id == sortKey) return kKCAqua;
  if ((id >= 10 && id <= 13) || id == 28 || id == 30) return kKCBlue;
  if (id >= 14 && id <= 19) return kKCGreen;
  return kKCNavy;
}

// Uses the same test as HeaderBack; both must agree, or white text could land on aqua.
Color KCList::HeaderFont(int id) const { return id == sortKey ? kKCBlack : kKCWhite; }

// Builds the cell from the shared entry of the 1-based row; a row without an entry gives a default
// cell. It cannot be const, because the stable and licence columns may fill in the entry through
// LoadStableInfo while drawing.
KCCell KCList::Cell(int id, int row) {
  KCCell cell;
  KCRecord* entry = RowEntry(row);
  if (entry == nullptr) return cell;
  KCRecord& r = *entry;
  const TVLM& v = Vlm();
  const bool stripes = PeopleSettings().On(kc_flag::kStripes);
  const Color rowBack = GridBgColor(stripes && row % 2 == 0);
  cell.back = rowBack;
  // A column with its own background sets it through here, so that `plain` is cleared together
  // with the colour; the other columns keep the stripe colour.
  const auto colour = [&cell](Color back) {
    cell.back = back;
    cell.plain = false;
  };
  switch (id) {
    case kc_col::kMark:
      cell.text = StrFormat("%1d", row);
      cell.centred = true;
      cell.font = kKCWhite;
      // The mark bit sits in the shared entry, so a chooser can meet entries marked in another
      // list; it draws them navy like the rest.
      colour(IsMarked(r) && !chooser_ ? kKCRed : kKCNavy);
      break;
    case kc_col::kName:
      cell.text = r.KCName.str();
      colour(GetCKColor(r.KCCode, kind_, static_cast<int>(rowBack)));
      break;
    case kc_col::kArea:
      cell.text = std::string(ShozokuName(r.KCArea));
      cell.font = ShozokuColor(r.KCArea);
      break;
    case kc_col::kAge: {
      const bool female = (r.KCFlags & kKCFlagFemale) != 0;
      cell.text = PersonAgeParenText(r.KCBirthDate.view(), v.Today) + (female ? SJ(u8"♀") : std::string());
      if (female) cell.font = kKCRed;
      break;
    }
    case kc_col::kBirthday:
      cell.text = Date8ToJpText(r.KCBirthDate.view());
      cell.font = kKCMaroon;
      break;
    case kc_col::kCareer:
      // Without a licence year, or with an affiliation above 2, the career is shown as unknown.
      if (r.KCLicenseYear > 0 && r.KCArea <= 2) {
        if (KCRetired(r)) {
          cell.text = StrFormat("(%4d", r.KCLicenseYear) + SJ(u8"年)");
          cell.font = kKCSilver;
        } else {
          // The licence year itself counts as the first year: a licence of 2020 seen in 2024 gives
          // 5.
          cell.text = StrFormat("%3d", v.CurYear - r.KCLicenseYear + 1) + SJ(u8"年目");
        }
      } else {
        cell.text = SJ(u8"(不明)");
        cell.font = kKCSilver;
      }
      break;
    case kc_col::kThisYear: YearCountsCell(r, r.KCThisYear, cell); break;
    case kc_col::kThisYearWinRate:
    case kc_col::kThisYearRentaiRate:
    case kc_col::kThisYearPlaceRate:
      // The three rate ids follow each other, so id - 6 turns 7, 8, 9 into 1, 2, 3: the number of
      // placings to add up and the choice of colour. The last-year and career rates do the same
      // with 10 and 14.
      cell.text = RateText(r.KCThisYear, id - 6);
      cell.font = RateColor(id - 6);
      break;
    case kc_col::kLastYear: YearCountsCell(r, r.KCLastYear, cell); break;
    case kc_col::kLastYearWinRate:
    case kc_col::kLastYearRentaiRate:
    case kc_col::kLastYearPlaceRate:
      cell.text = RateText(r.KCLastYear, id - 10);
      cell.font = RateColor(id - 10);
      break;
    case kc_col::kTotal:
      // A retired central person gets an empty cell here, while the career rates, wins and runs
      // are still shown.
      if (!RetiredCentral(r)) {
        cell.text = " " + JoinWordsDash(r.KCCareer, 4, 4) + StrFormat("(%5d)", KCStarts(r.KCCareer));
      }
      break;
    case kc_col::kTotalWinRate:
    case kc_col::kTotalRentaiRate:
    case kc_col::kTotalPlaceRate:
      cell.text = RateText(r.KCCareer, id - 14);
      cell.font = RateColor(id - 14);
      break;
    case kc_col::kTotalWins: {
      const int wins = r.KCCareer[0];
      cell.text = StrFormat("%4d", wins) + SJ(u8"勝");
      cell.font = wins == 0 ? kKCGray : wins >= 1000 ? kKCRed : wins >= 100 ? kKCBlue : kKCBlack;
      break;
    }
    case kc_col::kTotalRuns: cell.text = StrFormat("%6d", KCStarts(r.KCCareer)) + SJ(u8"回"); break;
    case kc_col::kCheckType:
      cell.text = BracketNumberText(r.KCCheck);
      // The check type itself is passed with -1 as the kind; the name columns pass the person's
      // code with the list's kind instead.
      colour(GetCKColor(r.KCCheck, -1, static_cast<int>(rowBack)));
      break;
    case kc_col::kCode: cell.text = StrFormat(" %5.5d", r.KCCode); break;
    case kc_col::kName2:
      cell.text = r.KCName.str();
      cell.font = ShozokuColor(r.KCArea);
      colour(GetCKColor(r.KCCode, kind_, static_cast<int>(rowBack)));
      break;
    case kc_col::kDevRatio: {
      const int top3 = r.KCThisYear[0] + r.KCThisYear[1] + r.KCThisYear[2];
      // Outside developer mode, or without a placing in the first three, the cell stays empty; the
      // second test also guards the division. 9 wins among 20 such placings give 0.45, just enough
      // for red.
      if (!Shared().DeveloperMode || top3 < 1) break;
      const double ratio = static_cast<double>(r.KCThisYear[0]) / top3;
      cell.text = StrFormat("%5.1f%%(%3d)", ratio * 100.0, top3);
      cell.font = ratio >= 0.45 ? kKCRed : ratio >= 0.35 ? kKCBlue : kKCBlack;
      break;
    }
    case kc_col::kComment: GetKisiChokComment(kind_, r.KCCode, &cell.text); break;
    case kc_col::kWinsRatio: cell.text = YearRatioText(r, r.KCThisYear[0], r.KCLastYear[0]); break;
    case kc_col::kRunsRatio:
      cell.text = YearRatioText(r, KCStarts(r.KCThisYear), KCStarts(r.KCLastYear)); break;
    case kc_col::kThisYearSum: cell.text = StrFormat("%4d", KCStarts(r.KCThisYear)); break;
    case kc_col::kLastYearSum: cell.text = StrFormat("%4d", KCStarts(r.KCLastYear)); break;
    case kc_col::kThisYearRank: RankCell(r.KCRankThisYear, cell); break;
    case kc_col::kLastYearRank: RankCell(r.KCRankLastYear, cell); break;
    case kc_col::kStable: {
      if (kind_ != 0) break;
      // Must run before the trainer code is read, since that code comes from the master record and
      // may not be in the entry yet. A code below 1 then means no stable to show.
      LoadStableInfo(r);
      if (r.KCTrainerCode < 1) break;
      const KCRecord trainer = Vlm().GetChok(r.KCTrainerCode);
      cell.text = trainer.KCName.str();
      cell.font = ShozokuColor(trainer.KCArea);
      // The background is looked up for the trainer, hence kind 1 and the trainer's code rather
      // than the jockey's own.
      colour(GetCKColor(r.KCTrainerCode, 1, static_cast<int>(rowBack)));
      break;
    }
    case kc_col::kLicence: {
      if (kind_ != 0) break;
      LoadStableInfo(r);
      // The mask leaves the bits in place, so the values are 4, 8 and 12, not 1 to 3. Retirement
      // is shown only when no licence kind is set after loading; a retired jockey with a kind
      // still shows that kind.
      const int licence = r.KCFlags & kKCFlagLicence;
      cell.font = kKCMaroon;
      if (licence == 4) cell.text = SJ(u8"平障");
      if (licence == 8) cell.text = SJ(u8"平");
      if (licence == 12) cell.text = SJ(u8"　障");
      if (licence == 0 && KCRetired(r)) {
        cell.text = SJ(u8"抹消");
        cell.font = kKCGreen;
      }
      break;
    }
    default: break;
  }
  return cell;
}

// The second name column gives no text here, although its cell shows the same name as the first.
std::string KCList::CellRequestText(int id, int row) {
  const KCRecord* r = RowEntry(row);
  if (r == nullptr) return {};
  if (id == kc_col::kName) return r->KCName.str();
  if (id == kc_col::kComment) {
    std::string text;
    GetKisiChokComment(kind_, r->KCCode, &text);
    return text;
  }
  return {};
}

}  // namespace zelq
