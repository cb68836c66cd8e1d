// Values of the horse list's image outputs: one CSV value or one HTML cell
// per item. Texts from the data or the user are escaped where the HTML
// cells insert them.
#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/horse/search/suma_derived.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_list_output.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// The tests against this limit are strict: type 98 still gets its name looked up, while 99 and
// above give blank text.
constexpr int kUnlistedType = 98;  // types above this are no check type

// Covers both foal states, named or not. The first run date cell asks this before it looks at any
// age.
bool Unregistered(const TXuma& h) { return h.Status == kSumaNamedFoal || h.Status == kSumaFoal; }

// The set number is clamped rather than rejected, so -1 reads group 0 and a number past the end
// reads the last group. The result refers into h and is valid only as long as h is.
const std::array<uint8_t, 4>& CountSet(const TXuma& h, int set) {
  return h.Dosu[static_cast<size_t>(std::clamp(set, 0, kSumaDosuGroups - 1))];
}
// The bytes are added as int, so even four counts of 255 give 1020 without wrapping. A total of 0
// is what the rate items test for before they ask for a percentage.
int SetTotal(const std::array<uint8_t, 4>& d) { return d[0] + d[1] + d[2] + d[3]; }

// For CSV values only; the HTML side escapes with E or Cell instead.
std::string Q(std::string_view text) { return QuoteCsvField(text); }

// The name as the list column shows it, without the mark.
std::string ColumnName(const TXuma& h) {
  // The name is stored in two parts, and both are needed for the full text. The name length item
  // measures this same joined result, so a change here also changes the count it reports.
  return StripSpacesIfOpt(h.UXName.view(), 18) + std::string(TrimView(h.NameRest));
}

// kSumaOther has no text here and falls to the empty default, so its CSV value is empty;
// StatusHtml gives that state a text of its own.
std::string StatusText(uint8_t status) {
  switch (status) {
    case kSumaAtCentre:
      return SJ(u8"在厩");
    case kSumaAway:
      return SJ(u8"不在");
    case kSumaDeleted:
      return SJ(u8"抹消");
    case kSumaNamedFoal:
    case kSumaFoal:
      return SJ(u8"未登録");
    default:
      return {};
  }
}

// Counted from the horse key, not from BirthDate, so it does not depend on that date being filled.
int Age(const TXuma& h) { return UmaAgeNow(h.UXCode.view()); }

// Shared by the CSV value and the HTML cell, so both show the same stable mark in front of the
// name.
std::string TrainerText(const TXuma& h) {
  return std::string(ShozokuMark(h.Chok.KCArea)) + StripSpacesIfOpt(h.Chok.KCName.view(), 8);
}

// Items 5-9, 30, 82 and the type items: the pedigree name of the item.
const std::string& PedigreeName(const TXuma& h, int item) {
  // A type item shares the case of its name item, so the type and its colour are looked up with
  // exactly the name shown in the name column. Any item not listed ends in the default, so call
  // this only with pedigree items. The reference points into h.
  switch (item) {
    case kSumaItemSire:
    case kSumaItemSireType:
      return h.FatherName;
    case kSumaItemDam:
      return h.MotherName;
    case kSumaItemDamSire:
    case kSumaItemDamSireType:
      return h.MFatherName;
    case kSumaItemDamDam:
      return h.MMotherName;
    case kSumaItemDamDamSire:
    case kSumaItemDamDamSireType:
      return h.MMFatherName;
    case kSumaItemDamDamDam:
      return h.MMMotherName;
    default:
      return h.FMFatherName;  // 82, 83
  }
}

// As in PedigreeName, the default stands for one real item, and a code from outside the group
// would silently return that horse's code.
int BreedingCode(const TXuma& h, int item) {
  switch (item) {
    case kSumaItemSireCode:
      return h.UXKtF1Code;
    case kSumaItemDamCode:
      return h.UXKtM1Code;
    case kSumaItemDamSireCode:
      return h.MFatherCode;
    case kSumaItemDamDamCode:
      return h.UXKtM2Code;
    case kSumaItemDamDamSireCode:
      return h.MMFatherCode;
    case kSumaItemDamDamDamCode:
      return h.UXKtM3Code;
    default:
      return h.FMFatherCode;  // 84
  }
}

// Items 53-55 and 73-75: the parent's slot in ParentAges, read once.
size_t ParentSlot(TXuma& h, int item) {
  // The items run dam first and sire second, but the slots hold the sire at 0 and the dam at 1, so
  // the two cross over. Item 53 gives 0 and slot 1; item 74 gives 74 - 73 = 1 and slot 0.
  const int which = item >= 73 ? item - 73 : item - 53;  // dam, sire, dam's dam
  if (which == 0) {
    // The Ensure call must come before the caller reads ParentAges. Callers use the returned slot
    // as the index, which keeps that order. The same slot plus 3 holds the parent's coat colour.
    suma::EnsureDamInfo(h);
    return 1;
  }
  if (which == 1) {
    suma::EnsureSireInfo(h);
    return 0;
  }
  suma::EnsureGrandDamInfo(h);
  return 2;
}

// The html flag only chooses the filler for a name without a type: a full-width space keeps a
// table cell from being empty, while a CSV value stays empty.
std::string SireTypeText(std::string_view name, bool html) {
  const int type = CheckKettoType(name);
  if (type > kUnlistedType) return html ? SJ(u8"　") : std::string();
  return CheckTypeName(type, "Type");
}

// The sibling shown in items 46-50; UXPtr negative when none is shown.
UmaIndexEntry ShownSibling(TXuma& h, int item, bool showMaiden) {
  // Siblings are numbered from 1, so item 46 asks for sibling 1 and item 50 for sibling 5.
  UmaIndexEntry s = suma::GetSibling(h, item - 45);
  // A sibling without a win is hidden by making the pointer negative in this local copy, so
  // callers need just one test for both a missing and a hidden sibling. The win count is looked at
  // only after the pointer is known to be valid.
  if (s.UXPtr >= 0 && s.UXDosu[0] == 0 && !showMaiden) s.UXPtr = kUXPtrNone;
  return s;
}

// Callers treat a result of 0 or less as "not deleted" and show no deletion age.
int DeleteYear(const TXuma& h) {
  return StrToIntZ(h.DeleteDate.substr(0, std::min<size_t>(4, h.DeleteDate.size())));
}
// The length test is needed because substr throws when its start lies past the end, as it would
// with an empty date. "20230315" gives 3; a date that stops at the year gives 0.
int DeleteMonth(const TXuma& h) {
  return h.DeleteDate.size() >= 6 ? StrToIntZ(h.DeleteDate.substr(4, 2)) : 0;
}
int BirthYear(const TXuma& h) {
  return StrToIntZ(h.BirthDate.substr(0, std::min<size_t>(4, h.BirthDate.size())));
}

// Ten characters are required before the place is read, where RaceDateText is content with eight
// for the date. A horse without a race has a short or empty ID and gets empty text.
std::string PlaceOf(const std::string& raceId) {
  return raceId.size() >= 10 ? PlaceCodeName(PartText(raceId, race_id::Place)) : std::string();
}

std::string RaceDateText(const std::string& raceId) {
  return raceId.size() >= 8 ? Date8ToDotText(PartText(raceId, race_id::Date)) : std::string();
}

// ---- HTML ----
const std::string& EmptyCell() {
  // Built on first use and then shared. The full-width space gives the cell visible content.
  static const std::string cell = SJ(u8"<TD>　</TD>");
  return cell;
}

std::string E(std::string_view text) { return HtmlEscape(text); }
// Only real text is escaped; the filler is a fixed literal and goes in as it is.
std::string OrBlank(std::string_view text) { return text.empty() ? SJ(u8"　") : E(text); }
// Only the text is escaped. The opener and the close are inserted as markup, so they must come
// from the code and never from data. Empty text gives a cell without filler; use OrBlank where one
// is wanted.
std::string Cell(const std::string& opener, std::string_view text,
                 std::string_view close = "</TD>") {
  return opener + E(text) + std::string(close);
}

// Items 43 and 44: the race date and the age in its year.
std::string RaceDateAge(const TXuma& h, const std::string& raceId, int* age) {
  *age = StrToIntZ(PartText(raceId, race_id::Year)) - FullYear(h.UXCode.view().substr(0, 2));
  // There is no length test here, so the caller must check the ID first. With a birth year of 2021
  // and a race in 2024 the age is 3 and the text ends in " ( 3歳)". The age also goes back through
  // the pointer, so that the caller can choose a colour by it.
  return Date8ToDotText(PartText(raceId, race_id::Date)) + StrFormat(" (%2d", *age) + SJ(u8"歳)");
}

// Shows what the work form of the CSV value shows, the wins in brackets before the name, and adds
// colours.
std::string SiblingHtml(TXuma& h, int item, bool showMaiden) {
  const UmaIndexEntry s = ShownSibling(h, item, showMaiden);
  if (s.UXPtr < 0) return EmptyCell();
  const int wins = s.UXDosu[0];
  const std::string text = "[" + std::to_string(wins) + "]" + StripSpaces(s.UXName.view(), 18);
  std::string_view back;
  // Prize money is tested before wins, so it takes priority: a sibling with 1700 and five wins is
  // yellow, one with 1600 and four wins is light blue, and one with 1600 and three wins has no
  // background.
  if (s.UXHonsho >= 1601)
    back = "#ffff00";
  else if (wins >= 4)
    back = "#80ffff";
  return HtmlCell(text, 10, s.UXSex == 2 ? "red" : "", 0, 0, back);
}

std::string StatusHtml(uint8_t status) {
  const HtmlCellTags& t = HtmlTags();
  const char* font = nullptr;
  switch (status) {
    case kSumaAtCentre:
      font = "blue";
      break;
    case kSumaAway:
      font = "green";
      break;
    case kSumaDeleted:
      font = "red";
      break;
    case kSumaNamedFoal:
    case kSumaFoal:
      font = "gray";
      break;
    // Leaves at once with its own text, because StatusText would return nothing for this state.
    case kSumaOther:
      return t.HtmlTdNowrap + SJ(u8"異常") + "</TD>";
    default:
      return EmptyCell();
  }
  // Each case that gets here has set the font; the others have returned. A new state must do one
  // or the other, since appending a null pointer to a string is undefined.
  return t.HtmlTdNowrap + "<FONT COLOR=\"" + font + "\">" + StatusText(status) + "</FONT></TD>";
}

}  // namespace

// The horse is not const because some values are read on first use and kept in it. Some items fill
// two CSV columns joined by sep, and when they have nothing to show they still return one sep, so
// that later columns do not shift. With work set these items become a single text instead. The
// HTML version calls this for a few one-column items, where sep plays no part.
std::string SumaImageCsvValue(TXuma& h, int item, int row, const SumaWriteOptions& o, char sep,
                              bool work) {
  // The run counts and race IDs are read by cases below, so the summary has to be loaded before
  // the switch. Items that do not need it skip the load.
  if (suma::NeedsRaceSummary(item)) suma::EnsureRaceSummary(h);
  const std::string key(h.UXCode.view());
  const auto& set = CountSet(h, o.dosuSet);
  switch (item) {
    case kSumaItemRowNo:
      return StrFormat("%1d", row);
    case kSumaItemHorseName:
    case kSumaItemHorseNameS:
      // A zero mark is written as a space, which keeps names aligned and keeps a NUL character out
      // of the output. With notOutUMark set, neither mark nor space is written.
      return (o.notOutUMark ? std::string() : std::string(1, h.UXMark == '\0' ? ' ' : h.UXMark)) +
             ColumnName(h);
    case kSumaItemCheckHorseType: {
      const int type = CheckHorses().CheckHorseType(key);
      // A negative type means the horse is not a check horse, so no name is looked up.
      return type < 0 ? std::string() : CheckHorseList::CheckHorseTypeName(type);
    }
    case kSumaItemSexAge:
      return std::string(SexName(h.UXSex)) + StrFormat("%1d", Age(h));
    case kSumaItemTrainer:
      return TrainerText(h);
    case kSumaItemSire:
    case kSumaItemDam:
    case kSumaItemDamSire:
    case kSumaItemDamDam:
    case kSumaItemDamDamSire:
    case kSumaItemDamDamDam:
    case kSumaItemSireDamSire:
      return Q(PedigreeName(h, item));
    case kSumaItemColour:
      return std::string(CoatColorName(h.UXKeiro));
    case kSumaItemEarnedPrize:
      return StrFormat("%1d", h.Shutoku);
    case kSumaItemMainPrize:
      return StrFormat("%1d", h.Honsho);
    case kSumaItemRecord:
      return JoinBytesDash(set, 4, 2);
    case kSumaItemRecordRuns:
      return StrFormat("%1d", SetTotal(set));
    case kSumaItemOwner:
      return Q(FitUmaName18(h.OwnerName));
    case kSumaItemBreeder:
      return Q(FitUmaName18(h.BreederName));
    case kSumaItemBirthPlace:
      return Q(h.BirthPlace);
    case kSumaItemBirthYear:
      return h.BirthDate.substr(0, std::min<size_t>(4, h.BirthDate.size()));
    case kSumaItemBirthday:
      // Eight characters are needed for the month and the day. "20210309" gives 3月9日, without
      // leading zeros, because each part goes through a number.
      if (h.BirthDate.size() < 8) return {};
      return StrFormat("%1d", StrToIntZ(h.BirthDate.substr(4, 2))) + SJ(u8"月") +
             StrFormat("%1d", StrToIntZ(h.BirthDate.substr(6, 2))) + SJ(u8"日");
    case kSumaItemCreatedDate:
      return Q(Date6ToDotText(h.MakeDate));
    case kSumaItemKettoNum:
      return UmaIdForCsv(UmaKeyToKettoNum(key));
    case kSumaItemRegisteredDate:
      return Q(Date8ToDotText(h.EntryDate));
    case kSumaItemState:
    case kSumaItemStateS:
      return StatusText(h.Status);
    case kSumaItemDeletedDate:
      return Q(Date8ToDotText(h.DeleteDate));
    case kSumaItemHorseSymbol:
      return UmaSymbolMarks(h.Kigou);
    case kSumaItemHorseComment:
      return Q(suma::GetHorseComment(key));
    case kSumaItemCheckDate:
      return Q(Date6ToDotText(suma::GetCheckHorseDate(key)));
    case kSumaItemCheckHorseComment:
      return Q(suma::GetCheckHorseComment(key));
    case kSumaItemSireType:
    case kSumaItemDamSireType:
    case kSumaItemDamDamSireType:
    case kSumaItemSireDamSireType:
      return Q(SireTypeText(PedigreeName(h, item), false));
    case kSumaItemRuns: {
      // A negative race count is shown as 0. With 12 races and a first count of 10, the work form
      // is "12/10" and the other form is two columns, 12 and 10.
      const int races = std::max(h.RaceCount, 0);
      if (work) return StrFormat("%1d/%1d", races, h.RaceCounts[0]);
      return StrFormat("%1d", races) + sep + StrFormat("%1d", h.RaceCounts[0]);
    }
    case kSumaItemWinRate:
    case kSumaItemRentaiRate:
    case kSumaItemPlaceRate:
      // A horse without runs has no rate; an empty value keeps it apart from a real rate of 0.0.
      if (SetTotal(set) < 1) return {};
      // Items 36, 37 and 38 become rate numbers 1, 2 and 3. The width of five pads on the left, so
      // 33.3 is written with one leading space.
      return StrFormat("%5.1f", DosuRateOfBytes(set, item - 35, 4));
    case kSumaItemOwnerCode:
      // Padded with zeros to six digits, so 1234 becomes 001234.
      return StrFormat("%6.6d", h.UXOwnrCode);
    case kSumaItemMarketPrice:
      // The sale is read on first use; SaleText must not be looked at before this call.
      suma::EnsureSale(h);
      return Q(TrimView(h.SaleText));
    case kSumaItemNameMeaning:
      suma::EnsureNameMeaning(h);
      return Q(h.NameMeaning);
    case kSumaItemRomanName:
      return Q(h.EnglishName);
    case kSumaItemFirstRunDate:
      return Q(RaceDateText(h.FirstRaceId));
    case kSumaItemLatestRunDate:
      return Q(RaceDateText(h.LatestRaceId));
    case kSumaItemTrainerComment:
      return Q(suma::GetTrainerComment(h.UXChokCode));
    case kSumaItemSibling1:
    case kSumaItemSibling2:
    case kSumaItemSibling3:
    case kSumaItemSibling4:
    case kSumaItemSibling5: {
      const UmaIndexEntry s = ShownSibling(h, item, o.showMaiden);
      // The lone separator stands for an empty name and an empty win count.
      if (s.UXPtr < 0) return work ? std::string() : std::string(1, sep);
      // The order differs by form: the work form puts the wins in brackets before the name, the
      // two-column form puts the name first and the wins after it.
      if (work) return "[" + std::to_string(s.UXDosu[0]) + "]" + StripSpaces(s.UXName.view(), 18);
      return StripSpaces(s.UXName.view(), 18) + sep + std::to_string(s.UXDosu[0]);
    }
    case kSumaItemSiblingsPrizeSum:
    case kSumaItemSiblingsPrizeAverage: {
      std::string text;
      // SiblingValue fills both results; the number is needed only by the HTML cell, for its
      // colour.
      int number = 0;
      suma::SiblingValue(
          h,
          item == kSumaItemSiblingsPrizeSum ? suma::kSiblingPrizeSum : suma::kSiblingPrizeAverage,
          text, number, 0);
      return text;
    }
    case kSumaItemDamAge:
    case kSumaItemSireAge:
    case kSumaItemDamDamAge: {
      const int age = h.ParentAges[ParentSlot(h, item)];
      // Ages of 1 and below, including 0, count as unknown.
      return age > 1 ? StrFormat("%1d", age) : SJ(u8"不明");
    }
    case kSumaItemSireCode:
    case kSumaItemDamCode:
    case kSumaItemDamSireCode:
    case kSumaItemDamDamCode:
    case kSumaItemDamDamSireCode:
    case kSumaItemDamDamDamCode:
    case kSumaItemSireDamSireCode:
      // Always at least eight digits, so a code of 0 is written as 00000000.
      return StrFormat("%8.8d", BreedingCode(h, item));
    case kSumaItemSaleName:
      suma::EnsureSale(h);
      return Q(h.SaleMarket);
    case kSumaItemSex:
      return std::string(SexName(h.UXSex));
    case kSumaItemAge:
      return StrFormat("%1d", Age(h));
    case kSumaItemWorkData:
    case kSumaItemWorkDataS:
      return Q(h.WorkData);
    case kSumaItemAddedPrize:
      // Stored in tenths: 125 is written as 12.5. Dividing by 10.0 instead of 10 keeps the
      // decimal.
      return StrFormat("%3.1f", h.Fukasho / 10.0);
    case kSumaItemJumpEarnedPrize:
      return StrFormat("%1d", h.ShutokuJump);
    case kSumaItemLoadOrder:
      return StrFormat("%1d", h.LoadNo);
    case kSumaItemOwnerCheckType: {
      const int type = CheckOwnerType(h.OwnerName);
      return Q(type > kUnlistedType ? std::string() : CheckTypeName2(type, "Type"));
    }
    case kSumaItemBreederCheckType: {
      const int type = CheckBreederType(h.BreederName);
      return Q(type > kUnlistedType ? std::string() : CheckTypeName3(type, "Type"));
    }
    case kSumaItemSilks:
      // The value is the owner code without padding, unlike the owner code item, which is filled
      // to six digits.
      return std::to_string(h.UXOwnrCode);
    case kSumaItemSilksColours:
      suma::EnsureSilks(h);
      return Q(h.Silks);
    case kSumaItemDamColour:
    case kSumaItemSireColour:
    case kSumaItemDamSireColour: {
      const size_t slot = ParentSlot(h, item);
      // The six entries of ParentAges hold ages in slots 0 to 2 and coat colours in slots 3 to 5,
      // in the same order of parents.
      return std::string(CoatColorName(h.ParentAges[slot + 3]));
    }
    case kSumaItemDeletedAge:
      // Without a deletion year there is no age to work out. The separator again keeps both
      // columns.
      if (DeleteYear(h) <= 0) return work ? std::string() : std::string(1, sep);
      // Age is the plain difference of the years. Born in 2018 and deleted in March 2023 gives "
      // 5歳 3月" here, and 5 and 3 as two columns below.
      if (work)
        return StrFormat("%2d", DeleteYear(h) - BirthYear(h)) + SJ(u8"歳") +
               StrFormat("%2d", DeleteMonth(h)) + SJ(u8"月");
      return StrFormat("%1d", DeleteYear(h) - BirthYear(h)) + sep +
             StrFormat("%1d", DeleteMonth(h));
    case kSumaItemNameLength: {
      // Both raw name parts are tested, so an unnamed horse gives an empty value rather than a
      // count of 0. The HTML cell relies on that to show a blank.
      if (TrimView(std::string(h.UXName.view()) + h.NameRest).empty()) return {};
      // The text is Shift-JIS, where a full-width character takes two bytes: a name of 18 bytes
      // counts as 9 characters.
      return StrFormat("%1d", static_cast<int>(ColumnName(h).size() / 2));
    }
    case kSumaItemLatestRaceId:
      return RaceIdForCsv(h.LatestRaceId);
    case kSumaItemFirstRaceId:
      return RaceIdForCsv(h.FirstRaceId);
    case kSumaItemCentralRuns:
    case kSumaItemLocalRuns:
    case kSumaItemOverseasRuns:
      // Items 85, 86 and 87 read counts 0, 1 and 2, so these three item codes must stay
      // consecutive.
      return StrFormat("%1d", h.RaceCounts[static_cast<size_t>(item - 85)]);
    case kSumaItemFirstPlace:
      return PlaceOf(h.FirstRaceId);
    case kSumaItemLatestPlace:
      return PlaceOf(h.LatestRaceId);
    default:
      return {};
  }
}

// Makes the same choices as SumaImageCsvValue, but a two-part item goes into one cell, so there is
// no separator and no work form. Like that function it may fill values in the horse on first use.
std::string SumaImageHtmlCell(TXuma& h, int item, int row, const SumaWriteOptions& o) {
  if (suma::NeedsRaceSummary(item)) suma::EnsureRaceSummary(h);
  const HtmlCellTags& t = HtmlTags();
  const std::string key(h.UXCode.view());
  const auto& set = CountSet(h, o.dosuSet);
  switch (item) {
    case kSumaItemRowNo:
      // Numbers are added without escaping, since a number format yields only digits, a sign or a
      // point.
      return t.HtmlTdRight + StrFormat("%1d", row) + "</TD>";
    case kSumaItemHorseName:
    case kSumaItemHorseNameS:
      // Taking the CSV text keeps the rule for the mark in one place; this item is not quoted
      // there, so the text can be used as it is.
      return Cell(t.HtmlTdNowrap, SumaImageCsvValue(h, item, row, o, ',', false));
    case kSumaItemCheckHorseType: {
      const int type = CheckHorses().CheckHorseType(key);
      if (type < 0) return EmptyCell();
      return HtmlCell(CheckHorseList::CheckHorseTypeName(type), 2, {},
                      static_cast<int>(CheckHorseList::CheckHorseTypeColor(type)),
                      static_cast<int>(CheckHorseList::CheckHorseTypeFontColor(type)));
    }
    case kSumaItemSexAge:
      return HtmlCell(std::string(SexName(h.UXSex)) + StrFormat("%1d", Age(h)), 10, {}, 0,
                      static_cast<int>(SexFontColor(h.UXSex)));
    case kSumaItemTrainer:
      return HtmlCell(TrainerText(h), 10, {}, static_cast<int>(GetCKColorDef(h.UXChokCode, 1)),
                      static_cast<int>(ShozokuColor(h.Chok.KCArea)));
    case kSumaItemSire:
    case kSumaItemDamSire:
    case kSumaItemDamDamSire:
    case kSumaItemSireDamSire: {
      const std::string& name = PedigreeName(h, item);
      // Names of sires take their colour from the plain lookup, names of dams below from
      // CheckKettoColorIfOn. The two groups are separate cases for that reason.
      return HtmlCell(name, 10, {}, static_cast<int>(CheckKettoColor(name)));
    }
    case kSumaItemDam:
    case kSumaItemDamDam:
    case kSumaItemDamDamDam: {
      const std::string& name = PedigreeName(h, item);
      return HtmlCell(name, 10, {}, static_cast<int>(CheckKettoColorIfOn(name)));
    }
    case kSumaItemColour:
      return Cell(t.HtmlTdNowrap, CoatColorName(h.UXKeiro));
    case kSumaItemEarnedPrize:
      return t.HtmlTdRight + StrFormat("%1d", h.Shutoku) + "</TD>";
    case kSumaItemMainPrize:
      return t.HtmlTdRight + StrFormat("%1d", h.Honsho) + "</TD>";
    case kSumaItemRecord:
      return t.HtmlTdNowrap + JoinBytesDash(set, 4, 2) + "</TD>";
    case kSumaItemRecordRuns:
      return t.HtmlTdRight + StrFormat("%1d", SetTotal(set)) + "</TD>";
    case kSumaItemOwner:
      return HtmlCell(FitUmaName18(h.OwnerName), 10, {},
                      static_cast<int>(CheckOwnerColor(h.OwnerName)));
    case kSumaItemBreeder:
      return HtmlCell(FitUmaName18(h.BreederName), 10, {},
                      static_cast<int>(CheckBreederColor(h.BreederName)));
    case kSumaItemBirthPlace:
      return Cell(t.HtmlTdNowrap, h.BirthPlace);
    case kSumaItemBirthYear:
      return Cell("<TD>", h.BirthDate.substr(0, std::min<size_t>(4, h.BirthDate.size())));
    case kSumaItemBirthday:
      // Item 19 is the birthday itself, passed as a number; its CSV text is not quoted and fits
      // the cell unchanged.
      return Cell(t.HtmlTdNowrap, SumaImageCsvValue(h, 19, row, o, ',', false));
    case kSumaItemCreatedDate:
      return Cell(t.HtmlTdNowrap, Date6ToDotText(h.MakeDate));
    case kSumaItemKettoNum:
      return Cell("<TD>", UmaIdForText(UmaKeyToKettoNum(key)));
    case kSumaItemRegisteredDate:
      return Cell(t.HtmlTdNowrap, Date8ToDotText(h.EntryDate));
    case kSumaItemState:
    case kSumaItemStateS:
      return StatusHtml(h.Status);
    case kSumaItemDeletedDate:
      return t.HtmlTdNowrap + OrBlank(Date8ToDotText(h.DeleteDate)) + " </TD>";
    case kSumaItemHorseSymbol:
      return t.HtmlTdNowrap + OrBlank(UmaSymbolMarks(h.Kigou)) + " </TD>";
    case kSumaItemHorseComment:
      return "<TD>" + OrBlank(suma::GetHorseComment(key)) + " </TD>";
    case kSumaItemCheckDate:
      return t.HtmlTdNowrap + OrBlank(Date6ToDotText(suma::GetCheckHorseDate(key))) + " </TD>";
    case kSumaItemCheckHorseComment:
      return "<TD>" + OrBlank(suma::GetCheckHorseComment(key)) + " </TD>";
    case kSumaItemSireType:
    case kSumaItemDamSireType:
    case kSumaItemDamDamSireType:
    case kSumaItemSireDamSireType: {
      const std::string& name = PedigreeName(h, item);
      // The text is the type, but the colour is looked up with the horse's name, so the cell
      // matches the colour of the name column.
      return HtmlCell(SireTypeText(name, true), 10, {}, static_cast<int>(CheckKettoColor(name)));
    }
    case kSumaItemRuns:
      return t.HtmlTdNowrapRight +
             StrFormat("%2d/%2d</TD>", std::max(h.RaceCount, 0), h.RaceCounts[0]);
    case kSumaItemWinRate:
    case kSumaItemRentaiRate:
    case kSumaItemPlaceRate:
      // Unlike the CSV value, the rate carries a percent sign and no padding, as in 33.3%.
      return t.HtmlTdNowrapRight +
             (SetTotal(set) >= 1 ? StrFormat("%3.1f%%", DosuRateOfBytes(set, item - 35, 4))
                                 : SJ(u8"　")) +
             "</TD>";
    case kSumaItemOwnerCode:
      return t.HtmlTdNowrap + StrFormat("%6.6d</TD>", h.UXOwnrCode);
    case kSumaItemMarketPrice: {
      suma::EnsureSale(h);
      // The view points into SaleText, so it may be taken only after EnsureSale has filled that
      // text.
      const std::string_view price = TrimView(h.SaleText);
      return price.empty() ? EmptyCell() : Cell(t.HtmlTdNowrapRight, price);
    }
    case kSumaItemNameMeaning:
      suma::EnsureNameMeaning(h);
      return t.HtmlTdNowrap + OrBlank(h.NameMeaning) + "</TD>";
    case kSumaItemRomanName:
      return Cell(t.HtmlTdNowrap, h.EnglishName);
    case kSumaItemFirstRunDate: {
      // RaceDateAge cuts the date out without checking, so short IDs have to stop here.
      if (h.FirstRaceId.size() < 8) return EmptyCell();
      int age = 0;
      const std::string text = RaceDateAge(h, h.FirstRaceId, &age);
      std::string_view font;
      // The order matters for the first test only: an unregistered horse is gray whatever the age.
      // Ages 0 to 2 match nothing and keep the default colour, so a first run at 2 is plain and
      // one at 3 is red.
      if (Unregistered(h))
        font = "gray";
      else if (age == 3)
        font = "red";
      else if (age == 4)
        font = "green";
      else if (age >= 5)
        font = "blue";
      else if (age < 0)
        font = "silver";
      return HtmlCell(text, 10, font);
    }
    case kSumaItemLatestRunDate: {
      const std::string& id = h.LatestRaceId;
      // Two characters more than for the first run, because the place is read as well as the date.
      if (id.size() < 10) return HtmlCell(SJ(u8"　"), 10);
      int age = 0;
      const std::string text = RaceDateAge(h, id, &age);
      const int place = StrToIntZ(PartText(id, race_id::Place));
      // Dates written year first compare as text in calendar order. An empty deletion date is less
      // than any date, so a horse that has not been deleted also counts as later.
      const bool later = PartText(id, race_id::Date) > h.DeleteDate;
      // Gray needs both conditions: a run after the deletion date and a place outside 1 to 10. A
      // later run at place 10 stays plain, one at place 30 turns gray.
      return HtmlCell(text, 10, later && (place < 1 || place > 10) ? "gray" : "");
    }
    case kSumaItemTrainerComment:
      return "<TD>" + OrBlank(suma::GetTrainerComment(h.UXChokCode)) + " </TD>";
    case kSumaItemSibling1:
    case kSumaItemSibling2:
    case kSumaItemSibling3:
    case kSumaItemSibling4:
    case kSumaItemSibling5:
      return SiblingHtml(h, item, o.showMaiden);
    case kSumaItemSiblingsPrizeSum:
    case kSumaItemSiblingsPrizeAverage: {
      std::string text;
      int number = 0;
      suma::SiblingValue(
          h,
          item == kSumaItemSiblingsPrizeSum ? suma::kSiblingPrizeSum : suma::kSiblingPrizeAverage,
          text, number, 0);
      if (text.empty()) return EmptyCell();
      // 5000 and above is red, 1601 to 4999 blue, and 1600 or less plain.
      return HtmlCell(text, 13, number > 4999 ? "red" : number > 1600 ? "blue" : "");
    }
    case kSumaItemDamAge:
    case kSumaItemSireAge:
    case kSumaItemDamDamAge: {
      const int age = h.ParentAges[ParentSlot(h, item)];
      if (age <= 1) return HtmlCell(SJ(u8"不明"), 13, "silver");
      // A parent aged 14 is red, 15 to 19 blue, and 20 or older plain.
      return HtmlCell(StrFormat("%1d", age) + SJ(u8"歳"), 13,
                      age <= 14   ? "red"
                      : age <= 19 ? "blue"
                                  : "");
    }
    case kSumaItemSireCode:
    case kSumaItemDamCode:
    case kSumaItemDamSireCode:
    case kSumaItemDamDamCode:
    case kSumaItemDamDamSireCode:
    case kSumaItemDamDamDamCode:
    case kSumaItemSireDamSireCode:
      return StrFormat("<TD>%8.8d</TD>", BreedingCode(h, item));
    case kSumaItemSaleName: {
      suma::EnsureSale(h);
      const std::string_view name = TrimView(h.SaleMarket);
      return name.empty() ? EmptyCell() : Cell(t.HtmlTdNowrap, name);
    }
    case kSumaItemSex:
      return HtmlCell(SexName(h.UXSex), 0, {}, 0, static_cast<int>(SexFontColor(h.UXSex)));
    case kSumaItemAge:
      return HtmlCell(StrFormat("%1d", Age(h)), 2);
    case kSumaItemWorkData:
    case kSumaItemWorkDataS: {
      const std::string_view work = TrimView(h.WorkData);
      // With this option the work data is treated as a pedigree name and coloured by the same
      // lookup. The filler is put in first because HtmlCell is given the text directly, without
      // OrBlank.
      if (o.useCkForWork) {
        const std::string text = work.empty() ? SJ(u8"　") : std::string(work);
        return HtmlCell(text, 10, {}, static_cast<int>(CheckKettoColor(text)));
      }
      return "<TD>" + OrBlank(work) + " </TD>";
    }
    case kSumaItemAddedPrize:
      return t.HtmlTdRight + StrFormat("%3.1f</TD>", h.Fukasho / 10.0);
    case kSumaItemJumpEarnedPrize:
      return t.HtmlTdRight + StrFormat("%1d</TD>", h.ShutokuJump);
    case kSumaItemLoadOrder:
      return t.HtmlTdRight + StrFormat("%1d</TD>", h.LoadNo);
    case kSumaItemOwnerCheckType: {
      const int type = CheckOwnerType(h.OwnerName);
      // The filler replaces only the text; the colour is still looked up by the owner's name.
      const std::string text = type > kUnlistedType ? SJ(u8"　") : CheckTypeName2(type, "Type");
      return HtmlCell(text, 10, {}, static_cast<int>(CheckOwnerColor(h.OwnerName)));
    }
    case kSumaItemBreederCheckType: {
      const int type = CheckBreederType(h.BreederName);
      const std::string text = type > kUnlistedType ? SJ(u8"　") : CheckTypeName3(type, "Type");
      return HtmlCell(text, 10, {}, static_cast<int>(CheckBreederColor(h.BreederName)));
    }
    case kSumaItemSilks:
      return "<TD>" + std::to_string(h.UXOwnrCode) + "</TD>";
    case kSumaItemSilksColours:
      suma::EnsureSilks(h);
      return t.HtmlTdNowrap + OrBlank(h.Silks) + "</TD>";
    case kSumaItemDamColour:
    case kSumaItemSireColour:
    case kSumaItemDamSireColour: {
      const uint8_t coat = h.ParentAges[ParentSlot(h, item) + 3];
      // Code 0 means no coat colour is known for the parent, and gray sets it apart.
      return HtmlCell(CoatColorName(coat), 12, coat == 0 ? "gray" : "");
    }
    case kSumaItemDeletedAge:
      if (DeleteYear(h) <= 0) return EmptyCell();
      // Only the month is padded, so an age of 5 and month 3 give "5歳 3月".
      return HtmlCell(StrFormat("%1d", DeleteYear(h) - BirthYear(h)) + SJ(u8"歳") +
                          StrFormat("%2d", DeleteMonth(h)) + SJ(u8"月"),
                      12);
    case kSumaItemNameLength: {
      // Item 78 is the name length itself; an empty count means an unnamed horse, which must not
      // show the unit on its own.
      const std::string count = SumaImageCsvValue(h, 78, row, o, ',', false);
      return count.empty() ? EmptyCell() : t.HtmlTdNowrapCenter + count + SJ(u8"字") + "</TD>";
    }
    case kSumaItemLatestRaceId:
      return Cell(t.HtmlTdNowrap, RaceIdForText(h.LatestRaceId));
    case kSumaItemFirstRaceId:
      return Cell(t.HtmlTdNowrap, RaceIdForText(h.FirstRaceId));
    case kSumaItemCentralRuns:
    case kSumaItemLocalRuns:
    case kSumaItemOverseasRuns:
      return t.HtmlTdNowrapRight +
             StrFormat("%2d</TD>", h.RaceCounts[static_cast<size_t>(item - 85)]);
    case kSumaItemFirstPlace:
      return Cell(t.HtmlTdNowrap, PlaceOf(h.FirstRaceId));
    case kSumaItemLatestPlace:
      return Cell(t.HtmlTdNowrap, PlaceOf(h.LatestRaceId));
    default:
      // An item without a case still gets a cell, so the row keeps its number of columns.
      return EmptyCell();
  }
}

}  // namespace zelq
