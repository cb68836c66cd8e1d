/*
 * Builds one grid cell of the horse list from a horse entry and an item number. SumaCellOf drives
 * the work: it takes the plain text from SumaCellText, has PlainCellColors colour it, has
 * DerivedCell fill the items whose values are loaded on demand, and applies the search highlight
 * last. The order matters, because the colour steps read the text already in the cell and later
 * steps overwrite earlier ones. The suma::Ensure calls store their results in the entry, so each
 * must come before the field it fills is read. SumaEditText is a separate path that returns bare
 * values instead of cell texts.
 */
#include "screens/horse/search/suma_cell_model.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/horse/search/suma_cells.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_items.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

using namespace suma_color;

// Check types from this value up mean that the name has no type; the three type name helpers below
// then give an empty text.
constexpr int kNoCheckType = 999;

bool IsIn(int item, std::initializer_list<int> items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Both foal states count, so a foal that already has a name is still coloured as unregistered.
bool CellUnregistered(const TXuma& h) { return h.Status == kSumaNamedFoal || h.Status == kSumaFoal; }

// Adds the four counts of one finish-count set, which gives its number of runs: 2, 1, 0 and 5 make
// 8. The set is not range checked here, so callers pass a fixed set or clamp it first.
int SetTotal(const TXuma& h, int set) {
  const auto& d = h.Dosu[static_cast<size_t>(set)];
  return d[0] + d[1] + d[2] + d[3];
}

// Names that open with a bracket are drawn in silver by PlainCellColors. The test for an empty
// name comes first because front() needs at least one character.
bool CodeOnlyName(std::string_view name) { return !name.empty() && name.front() == '('; }

// Whether the condition search's comment scope `scope` covers the item.
bool InSearchScope(int item, int scope) {
  // Scope 0 covers every item listed here and scope 1 the three comment items, while scopes 2 to 7
  // cover one kind each. With scope 3, for example, only the check horse comment matches.
  switch (item) {
    case kSumaItemHorseComment: return IsIn(scope, {0, 1, 2});
    case kSumaItemCheckHorseComment: return IsIn(scope, {0, 1, 3});
    case kSumaItemNameMeaning: return IsIn(scope, {0, 5});
    case kSumaItemTrainerComment: return IsIn(scope, {0, 1, 4});
    case kSumaItemWorkData:
    case kSumaItemWorkDataS: return IsIn(scope, {0, 6});
    case kSumaItemSilksColours: return IsIn(scope, {0, 7});
    default: return false;
  }
}

std::string SireTypeName(std::string_view name) {
  const int type = CheckKettoType(name);
  return type >= kNoCheckType ? std::string() : CheckTypeName(type, "Type");
}
std::string OwnerTypeName(std::string_view name) {
  const int type = CheckOwnerType(name);
  return type >= kNoCheckType ? std::string() : CheckTypeName2(type, "Type");
}
std::string BreederTypeName(std::string_view name) {
  const int type = CheckBreederType(name);
  return type >= kNoCheckType ? std::string() : CheckTypeName3(type, "Type");
}

// Items 53-55: an age at the birth.
void ParentAgeCell(int age, SumaCell& c) {
  if (age <= 1) {
    c.text = SJ(u8"不明");
    c.color = kSilver;
    return;
  }
  c.text = StrFormat("%2d", age) + SJ(u8"歳");
  // Ages 2 to 14 are red and 15 to 19 blue; from 20 on the text keeps its default black.
  if (age <= 14) c.color = kRed;
  else if (age <= 19) c.color = kBlue;
}

// Items 43 and 44: the date of a race and the horse's age in its year.
void RaceDateCell(const TXuma& h, const std::string& id, SumaCell& c) {
  // Without a full race id there is no date to show, and the cell stays as it came.
  if (id.size() < 10) return;
  // The birth year comes from the first two characters of the horse's key, widened by FullYear. If
  // that gives 2018, a race in 2021 makes age 3 and a red text.
  const int age = StrToIntZ(PartText(id, race_id::Year)) - FullYear(h.UXCode.view().substr(0, 2));
  c.text = Date8ToDotText(PartText(id, race_id::Date)) + StrFormat(" (%2d", age) + SJ(u8"歳)");
  // Ages 0 to 2 match no branch and stay black; a race year before the birth year gives a negative
  // age and turns silver.
  if (age == 3) c.color = kRed;
  else if (age == 4) c.color = kGreen;
  else if (age >= 5) c.color = kBlue;
  else if (age < 0) c.color = kSilver;
}

// Items 88 and 89: the course of a race.
void CourseCell(const std::string& id, SumaCell& c) {
  if (id.size() < 10) {
    c.text = SJ(u8"未出");
    c.color = kSilver;
    return;
  }
  const std::string code = PartText(id, race_id::Place);
  c.text = PlaceCodeName(code);
  const int n = StrToIntZ(code);
  // Codes 1 to 10 keep the row's background. The second test sees only values outside 11 to 99, so
  // code 35 turns green and code 0 cyan.
  if (n >= 11 && n <= 99) c.background = kLightGreen;
  else if (n < 1 || n > 10) c.background = kLightCyan;
}

// Items 46-50: sibling n.
void SiblingCell(TXuma& h, int n, bool showMaiden, SumaCell& c) {
  const UmaIndexEntry s = suma::GetSibling(h, n);
  if (s.UXPtr < 0) return;
  const int wins = s.UXDosu[0];
  // A sibling without a win shows a bare "[0]" unless showMaiden is on; then its name follows the
  // count as it does for a winner.
  c.text = showMaiden || wins > 0 ? "[" + std::to_string(wins) + "]" + StripSpaces(s.UXName.view(), 18)
                                  : std::string("[0]");
  if (s.UXSex == 2) c.color = kRed;
  // Four or more wins take precedence over the prize test, so such a sibling is cyan even when its
  // prize is above 1600.
  if (wins > 3) c.background = kLightCyan;
  else if (s.UXShutoku > 1600) c.background = kLightYellow;
  // Comes last so that the grey of a winless sibling replaces the red set for sex 2.
  if (wins == 0) c.color = kGray;
}

// Developer colouring of item 35.
void DeveloperRaceCountColors(const TXuma& h, SumaCell& c) {
  // Compares two counts of the same runs: d is the total of finish-count set 0 minus RaceCount,
  // with a negative RaceCount taken as 0. A total of 10 against a RaceCount of 12 gives -2 and
  // yellow; from -5 down it is lime.
  const int r = std::max(h.RaceCount, 0);
  const int d = SetTotal(h, 0) - r;
  if (d == 0) {
    c.background = kLightCyan;
  } else if (r == 0 && d >= 1) {
    c.background = kRed;
    c.color = kWhite;
  } else if (d >= 1) {
    c.background = kLightRed;
  } else {
    c.background = d < -4 ? kLime : kYellow;
  }
  // A second comparison, of sets 1 and 4 together against RaceCounts[0]. When they agree the first
  // result stands; otherwise a star is appended and the background chosen above is replaced.
  const int central = SetTotal(h, 1) + SetTotal(h, 4) - h.RaceCounts[0];
  if (central == 0) return;
  c.text += "*";
  if (central >= 1) {
    c.background = kRed;
    c.color = kWhite;
  } else if (central < -4) {
    c.background = kBlue;
    c.color = kWhite;
  } else {
    c.background = kYellow;
  }
}

// The known states colour the background; any other value leaves the background alone and turns
// the text silver.
void StatusBackground(const TXuma& h, SumaCell& c) {
  switch (h.Status) {
    case kSumaAtCentre: c.background = kAqua; break;
    case kSumaAway: c.background = kLightGreen; break;
    case kSumaDeleted: c.background = kLightRed; break;
    case kSumaNamedFoal:
    case kSumaFoal: c.background = kLightYellow; break;
    default: c.color = kSilver; break;
  }
}

// Searches SaleText, so EnsureSale has to have run for the entry first.
bool SaleHasOthers(const TXuma& h) { return h.SaleText.find(SJ(u8"他")) != std::string::npos; }

// The cells whose values the entry reads on first use, and their colours.
void DerivedCell(TXuma& h, int item, const SumaCellContext& x, SumaCell& c) {
  // Runs after PlainCellColors; an item without a case here keeps the text and colours it came
  // with.
  const std::string key(h.UXCode.view());
  switch (item) {
    case kSumaItemHorseComment: c.text = suma::GetHorseComment(key); break;
    case kSumaItemCheckDate:
      c.text = Date6ToDotText(suma::GetCheckHorseDate(key));
      c.color = kMaroon;
      break;
    case kSumaItemCheckHorseComment: c.text = suma::GetCheckHorseComment(key); break;
    case kSumaItemSireType:
      c.text = SireTypeName(h.FatherName); c.background = CheckKettoColorOr(h.FatherName, static_cast<int>(x.background)); break;
    case kSumaItemDamSireType:
      c.text = SireTypeName(h.MFatherName); c.background = CheckKettoColorOr(h.MFatherName, static_cast<int>(x.background)); break;
    case kSumaItemDamDamSireType:
      c.text = SireTypeName(h.MMFatherName); c.background = CheckKettoColorOr(h.MMFatherName, static_cast<int>(x.background)); break;
    case kSumaItemSireDamSireType:
      c.text = SireTypeName(h.FMFatherName); c.background = CheckKettoColorOr(h.FMFatherName, static_cast<int>(x.background)); break;
    case kSumaItemRuns:
      c.text = StrFormat("%3d/%2d", std::max(h.RaceCount, 0), h.RaceCounts[0]);
      if (x.developer) DeveloperRaceCountColors(h, c);
      break;
    case kSumaItemWinRate:
    case kSumaItemRentaiRate:
    case kSumaItemPlaceRate: {
      // Clamped because the set indexes Dosu directly. A set without runs leaves the cell empty
      // instead of showing a rate.
      const size_t set = static_cast<size_t>(std::clamp(x.dosuSet, 0, kSumaDosuGroups - 1));
      if (SetTotal(h, static_cast<int>(set)) == 0) break;
      // Subtracting 35 turns items 36, 37 and 38 into 1, 2 and 3.
      c.text = StrFormat("%5.1f%%", DosuRateOfBytes(h.Dosu[set], item - 35, 4));
      break;
    }
    case kSumaItemMarketPrice: {
      suma::EnsureSale(h);
      c.text = h.SaleText;
      if (SaleHasOthers(h)) c.background = kAqua;
      // Converts yen to units of 10,000 yen and drops the remainder. A price of 12,500,000 yen
      // gives 1250 and blue; red starts at 10000 units, which is 100 million yen.
      const int man = ParseYenText(h.SaleText) / 10000;
      if (man >= 10000) c.color = kRed;
      else if (man >= 1000) c.color = kBlue;
      break;
    }
    case kSumaItemNameMeaning:
      suma::EnsureNameMeaning(h);
      c.text = h.NameMeaning;
      break;
    case kSumaItemFirstRunDate:
      RaceDateCell(h, h.FirstRaceId, c);
      // Replaces the age colour that RaceDateCell has just set.
      if (CellUnregistered(h)) c.color = kGray;
      break;
    case kSumaItemLatestRunDate: {
      RaceDateCell(h, h.LatestRaceId, c);
      // Drops the age colours of RaceDateCell; in this cell grey is the one other text colour set
      // here.
      c.color = kBlack;
      if (h.LatestRaceId.size() < 10) break;
      const int course = StrToIntZ(PartText(h.LatestRaceId, race_id::Place));
      // The dates are compared as strings, which follows time order because both are digits with
      // the year first. An empty DeleteDate sorts before any date, so then the course alone
      // decides.
      if (PartText(h.LatestRaceId, race_id::Date) > h.DeleteDate && (course < 1 || course > 10))
        c.color = kGray;
      break;
    }
    case kSumaItemTrainerComment: c.text = suma::GetTrainerComment(h.UXChokCode); break;
    case kSumaItemSibling1:
    case kSumaItemSibling2:
    case kSumaItemSibling3:
    case kSumaItemSibling4:
    // Subtracting 45 turns items 46 to 50 into sibling numbers 1 to 5.
    case kSumaItemSibling5: SiblingCell(h, item - 45, x.showMaiden, c); break;
    case kSumaItemSiblingsPrizeSum:
    case kSumaItemSiblingsPrizeAverage: {
      int number = 0;
      // Fills both the text and the number; the number serves only to pick the colour. 5000 or
      // more is red, 1601 to 4999 blue and 0 silver.
      suma::SiblingValue(
          h,
          item == kSumaItemSiblingsPrizeSum ? suma::kSiblingPrizeSum : suma::kSiblingPrizeAverage,
          c.text, number, 0);
      if (c.text.empty()) break;
      if (number >= 5000) c.color = kRed;
      else if (number > 1600) c.color = kBlue;
      else if (number == 0) c.color = kSilver;
      break;
    }
    case kSumaItemDamAge: suma::EnsureDamInfo(h); ParentAgeCell(h.ParentAges[1], c); break;
    case kSumaItemSireAge: suma::EnsureSireInfo(h); ParentAgeCell(h.ParentAges[0], c); break;
    case kSumaItemDamDamAge: suma::EnsureGrandDamInfo(h); ParentAgeCell(h.ParentAges[2], c); break;
    case kSumaItemSaleName:
      suma::EnsureSale(h);
      c.text = h.SaleMarket;
      if (SaleHasOthers(h)) c.background = kAqua;
      break;
    case kSumaItemOwnerCheckType:
      c.text = OwnerTypeName(h.OwnerName); c.background = CheckOwnerColorOr(h.OwnerName, static_cast<int>(x.background)); break;
    case kSumaItemSilks:
      // Without an owner code the flag stays off, and the cell keeps the row's background.
      if (h.UXOwnrCode >= 1) {
        c.silks = true;
        c.background = CheckOwnerColorOr(h.OwnerName, static_cast<int>(x.background));
      }
      break;
    case kSumaItemSilksColours:
      suma::EnsureSilks(h);
      c.text = h.Silks;
      break;
    case kSumaItemDamColour:
    case kSumaItemSireColour:
    case kSumaItemDamSireColour: {
      // Dam, sire, dam's dam; the coats follow the three ages.
      const size_t slot = item == 73 ? 1 : item == 74 ? 0 : 2;
      if (slot == 0) suma::EnsureSireInfo(h);
      else if (slot == 1) suma::EnsureDamInfo(h);
      else suma::EnsureGrandDamInfo(h);
      // Indexes 0 to 2 hold the ages and 3 to 5 the coats in the same order, so the dam, slot 1,
      // has her coat at index 4. The matching Ensure call above must have filled it.
      const uint8_t coat = h.ParentAges[slot + 3];
      c.text = std::string(CoatColorName(coat));
      if (coat == 0) c.color = kGray;
      break;
    }
    case kSumaItemDeletedAge: {
      const int year = StrToIntZ(h.DeleteDate.substr(0, std::min<size_t>(4, h.DeleteDate.size())));
      // Year and month take six characters, and substr(4, 2) would throw on a string shorter than
      // four.
      if (year < 1901 || h.DeleteDate.size() < 6) break;
      // The age is the difference of the years alone, followed by the month of deletion. Born
      // 20150412 and deleted 20210805 gives 6 years and month 8.
      c.text = StrFormat("%2d", year - StrToIntZ(h.BirthDate.substr(0, 4))) + SJ(u8"歳") +
               StrFormat("%2d", StrToIntZ(h.DeleteDate.substr(4, 2))) + SJ(u8"月");
      break;
    }
    case kSumaItemNameLength:
      if (h.UXName.empty() && !h.NameRest.empty()) {
        c.text = SJ(u8"未登");
        c.color = kGray;
      } else {
        // Counts characters by halving the bytes, since a full-width Shift-JIS character takes
        // two: 18 bytes make 9 characters.
        c.text = StrFormat("%2d", static_cast<int>((h.UXName.view().size() + h.NameRest.size()) / 2)) + SJ(u8"字");
      }
      break;
    case kSumaItemLatestRaceId: c.text = h.LatestRaceId; break;
    case kSumaItemFirstRaceId: c.text = h.FirstRaceId; break;
    case kSumaItemBreederCheckType:
      c.text = BreederTypeName(h.BreederName); c.background = CheckBreederColorOr(h.BreederName, static_cast<int>(x.background)); break;
    case kSumaItemCentralRuns:
    case kSumaItemLocalRuns:
    case kSumaItemOverseasRuns:
      // Subtracting 85 turns items 85, 86 and 87 into indexes 0, 1 and 2.
      c.text = StrFormat("%2d", h.RaceCounts[static_cast<size_t>(item - 85)]); break;
    case kSumaItemFirstPlace: CourseCell(h.FirstRaceId, c); break;
    case kSumaItemLatestPlace: CourseCell(h.LatestRaceId, c); break;
    default: break;
  }
}

// Colours of the cells whose texts come from the entry itself.
void PlainCellColors(const TXuma& h, int item, const SumaCellContext& x, SumaCell& c) {
  const int bg = static_cast<int>(x.background);
  switch (item) {
    case kSumaItemRowNo:
      // Only the lowest bit of Mark counts. With row numbers on, the number gets a red background;
      // otherwise the star itself is red.
      if ((h.Mark & 1) == 0) break;
      if (x.rowNumbers) {
        c.background = kRed;
        c.color = kWhite;
      } else {
        c.color = kRed;
      }
      break;
    case kSumaItemHorseName:
    case kSumaItemHorseNameS:
      c.color = CellUnregistered(h) || h.UXName.empty() ? kBlue : kMaroon;
      if (item == 1 && !h.UXName.empty() && !TrimView(h.NameRest).empty()) c.narrow = true;
      if (x.checkHorseAqua && CheckHorses().FindCheckHorse(h.UXCode.view()) >= 0) c.background = kLightCyan;
      break;
    case kSumaItemCheckHorseType:
      c.badgeType = CheckHorses().CheckHorseType(h.UXCode.view()); break;
    case kSumaItemSexAge:
    case kSumaItemSex: c.color = SexFontColor(h.UXSex); break;
    case kSumaItemTrainer:
      if (h.UXChokCode > 0) {
        c.color = ShozokuColor(h.Chok.KCArea);
        c.background = GetCKColor(h.UXChokCode, 1, bg);
      } else {
        c.color = kGray;
      }
      break;
    case kSumaItemSire:
    case kSumaItemDamSire:
    case kSumaItemDamDamSire:
    case kSumaItemSireDamSire:
      // The lookup uses the name that SumaCellText put into the cell, so the text must be set
      // before this function runs.
      c.background = CheckKettoColorOr(c.text, bg);
      if (CodeOnlyName(c.text)) c.color = kSilver;
      break;
    case kSumaItemDam:
    case kSumaItemDamDam:
    case kSumaItemDamDamDam:
      c.background = CheckKettoColorIfOnOr(c.text, bg);
      if (CodeOnlyName(c.text)) c.color = kSilver;
      break;
    case kSumaItemEarnedPrize:
    case kSumaItemMainPrize:
    case kSumaItemAddedPrize: {
      // Items 11 and 12 are told apart by number and the added prize is what remains. The test
      // reads the entry, not the text, because a zero prize may be shown as words.
      const bool zero = item == 11 ? h.Shutoku == 0 : item == 12 ? h.Honsho == 0 : h.Fukasho == 0;
      if (zero) c.color = kGray;
      else if (item == 12) c.color = kBlue;
      break;
    }
    case kSumaItemRecord:
      // Has to match exactly what SumaCellText produces for four zero counts; a change of that
      // format must be made here as well.
      if (c.text == " 0- 0- 0- 0") c.color = kSilver;
      break;
    case kSumaItemRecordRuns:
      if (StrToIntZ(TrimView(c.text)) == 0) c.color = kSilver;
      break;
    case kSumaItemOwner: c.background = CheckOwnerColorOr(c.text, bg); break;
    case kSumaItemBreeder: c.background = CheckBreederColorOr(c.text, bg); break;
    case kSumaItemBirthPlace:
    case kSumaItemCreatedDate:
    case kSumaItemDeletedDate: c.color = kMaroon; break;
    case kSumaItemRegisteredDate: c.color = kBlue; break;
    case kSumaItemState:
    case kSumaItemStateS: StatusBackground(h, c); break;
    case kSumaItemWorkData:
    case kSumaItemWorkDataS:
      if (x.workCheckSire) c.background = CheckKettoColorOr(c.text, bg);
      break;
    case kSumaItemJumpEarnedPrize: c.color = kGreen; break;
    default: break;
  }
}

}  // namespace

const std::string& SumaCommentRequest() {
  // Converted once, on the first call; the returned reference stays valid until the program ends.
  static const std::string text = SJ(u8"コメント");
  return text;
}

bool SumaNarrowItem(int item) {
  return IsIn(item, {5, 6, 7, 8, 9, 15, 16, 25, 30, 31, 32, 33, 34, 41, 46, 47, 48, 49, 50, 62, 70, 72, 81, 82, 83});
}
// Item 41 also answers the comment request in SumaEditText but is not listed here, since
// SumaNarrowItem makes it narrow in any case.
bool SumaCommentItem(int item) { return IsIn(item, {26, 28, 45, 65, 69}); }
// An item that reads the race counts or the first or latest race id must be listed here, or
// SumaCellOf will not load the summary for it.
bool SumaRaceSummaryItem(int item) { return IsIn(item, {35, 43, 44, 79, 80, 85, 86, 87, 88, 89}); }

Color SumaRowBackground(bool stripes, int row, bool fixedColumn) {
  if (fixedColumn) return kFixedColumn;
  return GridBgColor(stripes && row % 2 == 0);
}

SumaCell SumaTitleCell(int item, int sortItem) {
  SumaCell c;
  c.text = SumaItemTitle(item);
  if (item == sortItem) {
    c.color = kBlack;
    c.background = kLime;
  } else {
    c.color = kWhite;
    c.background = kGreen;
  }
  return c;
}

SumaCell SumaCellOf(TXuma& h, int item, const SumaCellContext& x) {
  SumaCell c;
  c.background = x.background;
  c.narrow = SumaNarrowItem(item) || (x.commentNarrow && SumaCommentItem(item));
  // Must come before the text and colour steps, which read the summary fields without loading
  // them.
  if (SumaRaceSummaryItem(item)) suma::EnsureRaceSummary(h);
  c.text = SumaCellText(h, item, x.row, x.rowNumbers, x.dosuSet);
  if (item == 25) c.text = UmaSymbolMarks(h.Kigou);
  if (x.extDisp && (item == 15 || item == 16 || item == 17)) {
    c.text = item == 15   ? StrFormat("FPOS:%4d", h.UXPtr)
             : item == 16 ? StrFormat("RPOS:%4d", Vlm().FindUmaRaceBlock(h.UXCode.view()))
                          : std::string();
  }
  PlainCellColors(h, item, x, c);
  DerivedCell(h, item, x, c);
  if (x.searchScope >= 0 && x.searchHit && !c.text.empty()) {
    // Done last so that the red of a hit replaces any text colour set before. The check of
    // searchHit above is needed because calling an empty std::function throws.
    if (InSearchScope(item, x.searchScope) && x.searchHit(c.text)) c.color = kRed;
  }
  return c;
}

std::string SumaEditText(TXuma& h, int item, bool commentOnly, bool showMaiden) {
  if (commentOnly && !IsIn(item, {26, 28, 41, 45, 65, 69})) return {};
  const std::string key(h.UXCode.view());
  switch (item) {
    case kSumaItemHorseName:
    case kSumaItemHorseNameS: {
      std::string text = StripSpaces(h.UXName.view(), 18);
      if (!TrimView(h.NameRest).empty()) text += h.NameRest;
      return text;
    }
    case kSumaItemTrainer:
      return h.UXChokCode > 0 ? StripSpaces(h.Chok.KCName.view(), 8) : std::string();
    case kSumaItemSire: return h.FatherName;
    case kSumaItemDam: return h.MotherName;
    case kSumaItemDamSire: return h.MFatherName;
    case kSumaItemDamDam: return h.MMotherName;
    case kSumaItemDamDamSire: return h.MMFatherName;
    case kSumaItemDamDamDam: return h.MMMotherName;
    case kSumaItemSireDamSire: return h.FMFatherName;
    case kSumaItemOwner: return h.OwnerName;
    case kSumaItemBreeder: return h.BreederName;
    case kSumaItemBirthPlace: return h.BirthPlace;
    // Comments are handed out only on the comment request; a plain request for them gets an empty
    // text.
    case kSumaItemHorseComment: return commentOnly ? suma::GetHorseComment(key) : std::string();
    case kSumaItemCheckHorseComment:
      return commentOnly ? suma::GetCheckHorseComment(key) : std::string();
    case kSumaItemNameMeaning:
      if (!commentOnly) return {};
      suma::EnsureNameMeaning(h);
      return h.NameMeaning;
    case kSumaItemRomanName: return h.EnglishName;
    case kSumaItemTrainerComment:
      return commentOnly ? suma::GetTrainerComment(h.UXChokCode) : std::string();
    case kSumaItemSibling1:
    case kSumaItemSibling2:
    case kSumaItemSibling3:
    case kSumaItemSibling4:
    case kSumaItemSibling5: {
      const UmaIndexEntry s = suma::GetSibling(h, item - 45);
      // Where the cell would show a bare "[0]", nothing is returned here, so the caller gets
      // either a name or an empty text.
      if (s.UXPtr < 0 || (s.UXDosu[0] == 0 && !showMaiden)) return {};
      return StripSpaces(s.UXName.view(), 18);
    }
    case kSumaItemWorkData:
    case kSumaItemWorkDataS: return h.WorkData;
    default: return {};
  }
}

}  // namespace zelq
