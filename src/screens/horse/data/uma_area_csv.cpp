// The horse data area as CSV: item names and values of the chosen items,
// and the developer's view of both.
#include "screens/horse/data/uma_area_csv.h"

#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/common_dialogs.h"
#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/layoff_weeks.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/output_item_sets.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/horse/data/uma_area_csv_counts.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_stable_count.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/horse_row_checks.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// The statistics tables of items 102 to 114: name and rows.
struct AreaTable {
  // UTF-8 source text that goes through Sjis() before use; null when the item has no statistics
  // table.
  const char8_t* name;
  // Each row becomes five CSV columns; 0 tells the caller that the item is not a table.
  int rows;
  bool surface;  // the name takes the statistics' surface suffix
};
// Indexed by item - 102, so the order is fixed: 102 is the first entry and 114 the thirteenth. The
// entries with the surface flag are 111, 113 and 114, the same three numbers that UmaAreaCsv tests
// for.
constexpr AreaTable kAreaTables[] = {
    {u8"枠別", 3, false},     {u8"頭数別", 3, false},   {u8"左右回別", 3, false}, {u8"時期別", 5, false},
    {u8"斤量別", 6, false},   {u8"人気別", 4, false},   {u8"４角通過別", 4, false}, {u8"ローテ別", 6, false},
    {u8"休明け別", 4, false}, {u8"PCI別", 7, true},     {u8"場所別", 11, false},  {u8"距離別", 7, true},
    {u8"距離範囲別", 5, true},
};

// The name N and the row count of a table item (102-114, 116-118); rows 0
// for any other item.
AreaTable TableOf(int item) {
  // The range test keeps the index inside the thirteen entries. Item 115 is not a table and falls
  // through to the empty result.
  if (item >= 102 && item <= 114) return kAreaTables[item - 102];
  if (item == 116) return {u8"今回コース", 1, false};
  if (item == 117) return {u8"今回上下クラス別", 2, false};
  if (item == 118) return {u8"今回騎手", 1, false};
  return {nullptr, 0, false};
}

// The four names of a group of place counts (items 23 to 29).
constexpr const char8_t* kGroupNames[] = {u8"総合", u8"平地", u8"障害", u8"芝", u8"芝重", u8"ダ", u8"ダ重"};
// The count group of items 23 to 29.
constexpr DosuGroup kGroupOfItem[] = {kDosuAll, kDosuFlat, kDosuJump, kDosuTurf, kDosuTurfHeavy, kDosuDirt,
                                      kDosuDirtHeavy};

// Literals are written as UTF-8 in the source while the CSV text is built in Shift-JIS, so names
// from the tables above are converted here.
std::string Sjis(const char8_t* text) { return Utf8ToSjis(reinterpret_cast<const char*>(text)); }

// Fields are joined as they stand, without quoting. A string may therefore already hold several
// columns with their own commas, which the count and odds items rely on; free text has to be
// quoted before it gets here.
std::string Join(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) out += (i == 0 ? "" : ",") + fields[i];
  return out;
}

// Each group owns four neighbouring counts starting at g * 4, so group 2 reads entries 8 to 11.
// When all four are zero the result is three commas, which still makes four columns, all empty.
std::string Counts4(const O_UD& h, DosuGroup g) {
  const size_t at = static_cast<size_t>(g) * 4;
  if (h.OUDosu[at] + h.OUDosu[at + 1] + h.OUDosu[at + 2] + h.OUDosu[at + 3] == 0) return ",,,";
  return StrFormat("%d,%d,%d,%d", h.OUDosu[at], h.OUDosu[at + 1], h.OUDosu[at + 2], h.OUDosu[at + 3]);
}

std::string Trimmed(std::string_view s) { return std::string(TrimBlanks(s)); }

// A check type's title when the name is on its list (type below 99).
template <class TypeOf, class NameOf>
std::string CheckTypeField(std::string_view name, TypeOf typeOf, NameOf nameOf) {
  // A blank name gives an empty field without a lookup. The two callables let one routine serve
  // the sire, owner and breeder lists; the type lookup and the name lookup passed in must belong
  // to the same list.
  const std::string n = Trimmed(name);
  if (n.empty()) return {};
  const int type = typeOf(n);
  return type >= 0 && type < 99 ? QuoteCsvField(nameOf(type, "Type")) : std::string();
}

// A blank text becomes a bare empty field and is not handed to QuoteCsvField.
std::string QuoteIfText(std::string_view s) {
  const std::string t = Trimmed(s);
  return t.empty() ? std::string() : QuoteCsvField(t);
}

// The card race's runner record of the horse number (read once per line),
// when the card's race records are stored.
struct CardRecords {
  // Stays empty when the read gave no record starting with "SE"; the users then fall back to the
  // horse's own values.
  std::string se;
  // Set before the read, so a failed read is not repeated for the next item of the line.
  bool loaded = false;
};

}  // namespace

// The item number is the index into the name list; a number outside the list gives an empty title
// instead of reading past its end.
std::string UmaAreaCsvTitle(int item) {
  const auto names = UmaCsvItemNames();
  return item >= 0 && item < static_cast<int>(names.size()) ? names[static_cast<size_t>(item)] : std::string();
}

// Builds the title line. One item may give several columns: four for a place group, two for item
// 44, five per row of a table, otherwise one. UmaAreaCsv must give the same number of columns for
// each item, or the values slide under the wrong titles.
std::string UmaAreaCsvNames(const std::vector<int>& items, std::string_view surfaceLetter) {
  std::vector<std::string> f;
  for (const int item : items) {
    if (item >= 23 && item <= 29) {
      // Converted to Shift-JIS once and kept for later calls.
      static const auto kPlaces = SjisTable({u8"1着", u8"2着", u8"3着", u8"4着以下"});
      const std::string n = Sjis(kGroupNames[item - 23]);
      for (const std::string& p : kPlaces) f.push_back(n + p);
    } else if (item == 44) {
      f.push_back(SJ(u8"今複勝下限"));
      f.push_back(SJ(u8"今複勝上限"));
    } else if (const AreaTable t = TableOf(item); t.rows > 0) {
      std::string n = Sjis(t.name);
      // Only the tables flagged for it take the suffix, so the letter passed in has no effect on
      // the other titles.
      if (t.surface) n += SJ(u8"・") + std::string(surfaceLetter);
      // Rows count from 1. Item 102 has three rows and so fifteen titles, starting 枠別[1]項目,
      // 枠別[1]1着, 枠別[1]2着, 枠別[1]3着, 枠別[1]4着以下.
      for (int k = 1; k <= t.rows; ++k) {
        const std::string row = n + "[" + std::to_string(k) + "]";
        f.push_back(row + SJ(u8"項目"));
        for (int j = 1; j <= 3; ++j) f.push_back(row + std::to_string(j) + SJ(u8"着"));
        f.push_back(row + SJ(u8"4着以下"));
      }
    } else {
      f.push_back(UmaAreaCsvTitle(item));  // empty beyond 120
    }
  }
  return Join(f);
}

// Mode 0 gives the title line and mode 1 the value line, both from the same list of chosen items,
// so the two match column by column. With no item chosen both are empty.
std::string UmaDataScreen::UmaAreaCsv(int mode) {
  std::vector<int> items;
  GetUmaCsvItems(items);
  if (items.empty()) return {};
  RaceCard* card = Card();
  bool counts = false, surfaced = false;
  // One pass finds out whether the counts and the surface are needed at all, so that the work
  // below is skipped for a list without such items.
  for (const int item : items) {
    counts = counts || IsUmaAreaCountItem(item);
    surfaced = surfaced || item == 111 || item == 113 || item == 114;
  }
  // The values read the counts afresh: the runs or the limits may have
  // changed since the count tabs were drawn.
  if (mode == 1 && counts) {
    // Done before Dosu() and DosuRef() are read below, so that the values come from the new count.
    // The title line needs no counts and skips this.
    dosuCounted_ = false;
    CountDosu();
  }
  // The surface of the statistics tables: the reference race's (the card
  // race in card mode, else the selected run).
  CourseFlags refFlags = 0;
  // An open card wins over the selected run. Without a card, and with no item that needs the
  // surface, the flags stay 0.
  if (card != nullptr) {
    refFlags = card->header.courseFlags;
  } else if (surfaced) {
    // The value line takes the reference that goes with the counts; the title line has not
    // recounted and asks for the reference directly.
    refFlags = mode == 1 ? DosuRef().flags : DosuReference().flags;
  }
  const std::string surface(SurfaceLetter(refFlags));
  // The titles are complete here; everything below reads the horse and the card.
  if (mode == 0) return UmaAreaCsvNames(items, surface);

  O_UD& h = Horse();
  const std::string key = h.OUIndex.UXCode.str();
  TVLM& v = Vlm();
  CardRecords records;
  // Gives one field of the runner's stored record, or an empty string when there is none. The
  // record is read at the first request only. It dereferences card, so it may be used only for
  // items that the card test below lets through.
  const auto seText = [&](const jv::Field<jv::SeKind>& f) -> std::string {
    if (!records.loaded) {
      records.loaded = true;
      const std::string se = v.GetJraRaceData(card->raceKey, h.OUUmaban);
      // Anything that does not start with "SE" is dropped, so the field view is laid only over a
      // record of the right kind.
      if (se.starts_with("SE")) records.se = se;
    }
    if (records.se.empty()) return {};
    return std::string(jv::SeView(records.se)[f]);
  };
  std::vector<std::string> f;
  // One added string may stand for several columns, so the size of f is not the column count.
  const auto add = [&](std::string s) { f.push_back(std::move(s)); };
  // Null exactly when card is null; the card items in the switch use both pointers without testing
  // them again.
  const Denma* d = card != nullptr ? &card->header : nullptr;
  const std::string date6 = d != nullptr ? d->Date6() : std::string();
  for (const int item : items) {
    // The count items, the place groups and item 44 give more than one column or need their own
    // rule, so they are finished before the switch.
    if (IsUmaAreaCountItem(item)) {
      add(UmaAreaCountFields(item, Dosu(), DosuRef(), card != nullptr, surface, LayoffWeeks()));
      continue;
    }
    if (item >= 23 && item <= 29) {
      // kGroupOfItem runs in the same order as kGroupNames, which supplies the titles; a change to
      // one needs the same change to the other.
      add(Counts4(h, kGroupOfItem[item - 23]));
      continue;
    }
    if (item == 44) {
      // Always two columns: odds of 1.5 and 2.3 give "1.5,2.3", while no card or no upper odds
      // gives a single comma, that is two empty fields.
      add(d != nullptr && h.OUFukuOddsHigh > 0 ? StrFormat("%3.1f,%3.1f", h.OUFukuOddsLow, h.OUFukuOddsHigh)
                                                : std::string(","));
      continue;
    }
    // Card items are empty outside card mode.
    const bool cardItem = (item >= 35 && item <= 59) || (item >= 62 && item <= 63) || (item >= 65 && item <= 71) ||
                          item == 75 || (item >= 77 && item <= 97) || (item >= 99 && item <= 101) || item == 115;
    // This guard is what makes d-> and card-> valid in the switch. A new item that reads either of
    // them has to be added to the ranges above.
    if (cardItem && d == nullptr) {
      add({});
      continue;
    }
    const int umaban = h.OUUmaban;
    switch (item) {
      case kUmaCsvHorseName:
        // The second part of the name follows the stripped first part in the same column, with no
        // separator.
        add(StripSpaces(h.OUIndex.UXName.view(), 18) + h.OUBamei2.str()); break;
      case kUmaCsvKettoNum: add(UmaIdForCsv(UmaKeyToKettoNum(key))); break;
      case kUmaCsvSex: add(std::string(SexName(h.OUSex))); break;
      case kUmaCsvBirthday: add(QuoteCsvField(Date8ToDotText(h.OUBirthday.view()))); break;
      case kUmaCsvColour: add(std::string(CoatColorName(h.OUKeiro))); break;
      case kUmaCsvBreeder: add(QuoteCsvField(FitUmaName18(h.OUBrdrName))); break;
      case kUmaCsvBirthPlace: add(QuoteCsvField(StripSpaces(h.OUSanti.view(), 99))); break;
      case kUmaCsvHorseSymbol: add(UmaSymbolMarks(h.OUUmaKigo)); break;
      case kUmaCsvTrainer: add(StripSpacesIfOpt(h.OUChok.KCName.view(), 8)); break;
      case kUmaCsvTrainerCode:
        add(h.OUChok.KCCode > 0 ? ChokCodeForCsv(h.OUChok.KCCode) : std::string()); break;
      case kUmaCsvAffiliation: add(std::string(ShozokuName(h.OUChok.KCArea))); break;
      case kUmaCsvOwner: add(QuoteCsvField(FitUmaName18(h.OUOwnrName))); break;
      case kUmaCsvArea: add(QuoteCsvField(StripSpaces(h.OUShotai, 99))); break;
      case kUmaCsvSire: add(QuoteCsvField(h.OUFName.view())); break;
      case kUmaCsvDam: add(QuoteCsvField(h.OUMName.view())); break;
      case kUmaCsvDamSire: add(QuoteCsvField(h.OUMFName.view())); break;
      case kUmaCsvDamDam: add(QuoteCsvField(h.OUMMName.view())); break;
      case kUmaCsvSireType:
        add(CheckTypeField(h.OUFName.view(), CheckKettoType, CheckTypeName)); break;
      case kUmaCsvDamSireType:
        add(CheckTypeField(h.OUMFName.view(), CheckKettoType, CheckTypeName)); break;
      // Whole-number division drops the last digit: 12345 is written as 1234. The other two prize
      // items do the same.
      case kUmaCsvEarnedPrize: add(std::to_string(h.OUShutoku / 10)); break;
      case kUmaCsvMainPrize: add(std::to_string(h.OUHonsho / 10)); break;
      case kUmaCsvJumpEarnedPrize: add(std::to_string(h.OUShutokuJ / 10)); break;
      case kUmaCsvRuns: add(std::to_string(DosuSum(h, kDosuAll))); break;
      case kUmaCsvCreatedDate: add(QuoteCsvField(Date6ToDotText(h.OUMakeDate.view()))); break;
      case kUmaCsvCheckHorseMark: case kUmaCsvCheckDate: case kUmaCsvCheckHorseComment: {
        CheckHorseList& list = CheckHorses();
        // The three check-horse items share one lookup by horse key. A negative position means
        // that the horse is not on the list, and the field stays empty. The mark is then asked for
        // by key, the date and the comment by position.
        const int at = list.FindCheckHorse(key);
        if (at < 0) {
          add({});
        } else if (item == 31) {
          add(QuoteCsvField(CheckHorseList::CheckHorseTypeName(list.CheckHorseType(key))));
        } else if (item == 32) {
          add(QuoteCsvField(Date6ToDotText(list.GetCheckHorseDate(at))));
        } else {
          add(QuoteCsvField(list.GetCheckHorseComment(at)));
        }
        break;
      }
      case kUmaCsvHorseComment: {
        std::string text;
        GetUmaComment(key, &text);
        add(QuoteIfText(text));
        break;
      }
      // The horse number is added with two digits, so number 7 ends the ID with 07.
      case kUmaCsvRaceIdNew: add(RaceIdForCsv(d->RaceId() + StrFormat("%2.2d", umaban))); break;
      case kUmaCsvWaku: add(std::to_string(h.OUWakuban)); break;
      case kUmaCsvUmaban: add(std::to_string(umaban)); break;
      case kUmaCsvBlinker: add(h.OUBlinker != 0 ? "B" : ""); break;
      case kUmaCsvJockey: add(StripSpacesIfOpt(h.OUKisi.KCName.view(), 8)); break;
      case kUmaCsvJockeyCode:
        add(h.OUKisi.KCCode > 0 ? KisiCodeForCsv(h.OUKisi.KCCode) : std::string()); break;
      case kUmaCsvKinryo: add(KinryoText(h.OUFutan, h.OUMinarai)); break;
      case kUmaCsvNinki: {
        // The stored record's figure goes before the card's. When a record exists but its field is
        // blank, atoi gives 0 and the column stays empty; there is no step back to the card's
        // figure.
        const std::string se = seText(jv::Se::Ninki);
        const int n = se.empty() ? h.OUNinki : std::atoi(se.c_str());
        add(n > 0 ? std::to_string(n) : std::string());
        break;
      }
      case kUmaCsvWinOdds:
        add(h.OUTanOdds > 0 ? StrFormat("%3.1f", h.OUTanOdds) : std::string()); break;
      case kUmaCsvBodyWeight:
        add(h.OUBataiju != 0 ? std::to_string(h.OUBataiju) : std::string()); break;
      case kUmaCsvWeightChange:
        // Empty without a body weight, and also for a change of 999 with either sign; every other
        // change is written as signed text.
        add(h.OUBataiju != 0 && std::abs(h.OUZogen) != 999 ? IntToSignedStr(h.OUZogen) : std::string());
        break;
      case kUmaCsvInterval: add(std::to_string(h.OUKankaku)); break;
      case kUmaCsvHorseMark1: add(QuoteIfText(h.OUUmaMark[0].view())); break;
      case kUmaCsvZi: add(std::to_string(h.OUEntryValue)); break;
      case kUmaCsvExtIndex: case kUmaCsvExtIndexRank: {
        // With the card's external indexes on and a value for the runner.
        const bool shown = Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch) && h.OUIndexRank != 0 &&
                           h.OUIndexValue >= -999995;
        if (!shown) {
          // The rank and the value are hidden together, under the same conditions.
          add({});
        } else if (item == 51) {
          add(std::to_string(h.OUIndexRank));
        } else {
          // Only the first index slot is read. Its value type 2 holds hundredths, so 1234 is
          // written as 12.34; other types are written as whole numbers.
          const bool hundredths = CardExtSlotData(*card, 0).valueType == 2;
          add(hundredths ? StrFormat("%4.2f", h.OUIndexValue / 100.0) : std::to_string(h.OUIndexValue));
        }
        break;
      }
      // Setting the two lowest bits merges codes that differ only there: 12, 13, 14 and 15 all
      // come out as 15.
      case kUmaCsvClassCode: add(std::to_string(d->classCode | 3)); break;
      case kUmaCsvTrackCode: add(std::to_string(d->courseFlags)); break;
      case kUmaCsvDistance: add(std::to_string(d->distance)); break;
      case kUmaCsvRunners: add(std::to_string(d->runnerCount)); break;
      case kUmaCsvRaceKindCode: add(std::to_string(d->raceKind)); break;
      case kUmaCsvRaceSymbolCode: add(d->raceSymbol); break;
      case kUmaCsvWeightRuleCode: add(std::to_string(d->weightType)); break;
      case kUmaCsvStartTime:
        // Takes characters 0-1 and 3-4 and leaves out the separator: "15:40" gives 1540. A text
        // shorter than five characters gives an empty field, which also keeps substr within range.
        add(d->startTime.size() >= 5 ? d->startTime.substr(0, 2) + d->startTime.substr(3, 2) : std::string()); break;
      case kUmaCsvAge:
        // Not a card item, so d may be null here: with a card the age is that of the race's year,
        // otherwise today's.
        add(std::to_string(d != nullptr ? UmaAgeAtYear(key, d->year) : UmaAgeNow(key)));
        break;
      case kUmaCsvHorseSymbolCode: add(StrFormat("%2.2d", h.OUUmaKigo)); break;
      case kUmaCsvRaceName: add(QuoteCsvField(d->raceName)); break;
      case kUmaCsvClassName: add(ClassText(d->classCode, d->courseFlags)); break;
      case kUmaCsvOwnerCode: add(StrFormat("%6.6d", h.OUOwnrCode)); break;
      case kUmaCsvGoing:
        add(card->going.going.visible ? card->going.going.caption : std::string()); break;
      case kUmaCsvWeather:
        add(card->going.weather.visible ? Trimmed(card->going.weather.caption) : std::string()); break;
      case kUmaCsvKakutei: case kUmaCsvNyusen: {
        // Both finishing orders fall back to the same value of the horse when no record is stored.
        // Unlike the popularity, a 0 is written as 0 and not left empty.
        const std::string se = seText(item == 67 ? jv::Se::KakuteiJyuni : jv::Se::NyusenJyuni);
        add(std::to_string(se.empty() ? h.OUChakujun : std::atoi(se.c_str())));
        break;
      }
      case kUmaCsvHorseMark2: case kUmaCsvHorseMark3:
        // The mark array counts from 0 and its first entry belongs to the horse mark 1 item, so
        // item 68 reads entry 1 and item 69 entry 2.
        add(QuoteIfText(h.OUUmaMark[static_cast<size_t>(item - 67)].view())); break;
      case kUmaCsvPlace: add(PlaceName(d->place)); break;
      case kUmaCsvRaceNo: add(d->raceNo); break;
      case kUmaCsvMarketPrice: {
        const int price = v.GetSalePrice(key, true);
        add(price > 0 ? std::to_string(price) + SJ(u8"万") : std::string());
        break;
      }
      case kUmaCsvMarket: add(v.GetSaleText(key, 0, 4)); break;
      case kUmaCsvNameMeaning: add(v.GetUmaNameMeaning(key, 0, {})); break;
      case kUmaCsvJockeyComment: case kUmaCsvTrainerComment: {
        // Item 75 is the jockey and uses comment kind 0; the other item is the trainer with kind
        // 1. The code must match the kind, since both are passed on together.
        const int code = item == 75 ? h.OUKisi.KCCode : h.OUChok.KCCode;
        std::string text;
        if (code > 0) GetKisiChokComment(item == 75 ? 0 : 1, code, &text);
        // Without a code the field is left bare; with a code but no comment the empty text still
        // passes through QuoteCsvField.
        add(code > 0 ? QuoteCsvField(text) : std::string());
        break;
      }
      // Built from the card's race key, where the new form uses RaceId(); the two-digit horse
      // number is added in the same way.
      case kUmaCsvRaceIdOld: add(RaceIdForCsv(card->raceKey + StrFormat("%2.2d", umaban))); break;
      case kUmaCsvIjyoCode: add(seText(jv::Se::IJyoCD)); break;
      case kUmaCsvPlaceNinki:
        add(h.OUFukuNinki != 0 ? std::to_string(h.OUFukuNinki) : std::string()); break;
      case kUmaCsvZiRank: add(std::to_string(h.OUEntryRank)); break;
      case kUmaCsvTrackCodeJv: add(std::to_string(d->trackCode)); break;
      case kUmaCsvJockeyChange: add(IsJockeyChanged(h, date6) ? SJ(u8"替") : std::string()); break;
      case kUmaCsvSameTrainerRunners: {
        const int n = StableRunnerCount(*card, h.OUChok.KCCode);
        add(n != 0 ? std::to_string(n) : std::string());
        break;
      }
      case kUmaCsvSpecialRaceName: add(QuoteIfText(card->panels.title)); break;
      case kUmaCsvDateS: add(QuoteCsvField(DateToStyleText(date6))); break;
      case kUmaCsvHorseMark4: case kUmaCsvHorseMark5: case kUmaCsvHorseMark6:
      case kUmaCsvHorseMark7: case kUmaCsvHorseMark8:
        // Continues the same array: item 87 reads entry 3 and item 91 entry 7.
        add(QuoteIfText(h.OUUmaMark[static_cast<size_t>(item - 84)].view())); break;
      case kUmaCsvGradeCode: add(std::string(1, d->grade)); break;
      case kUmaCsvRaceMark1: case kUmaCsvRaceMark2: case kUmaCsvRaceMark3: {
        const std::string mark = GetRaceMark(card->raceKey, item - 92);
        // Skips the first two bytes and keeps at most the next four. The length test comes first
        // because substr throws when it starts beyond the end.
        add(QuoteIfText(mark.size() > 2 ? std::string_view(mark).substr(2, 4) : std::string_view()));
        break;
      }
      case kUmaCsvCorners: {
        // The year is taken from the eight-digit form of the race date, as its first four digits.
        // A negative result means no corner count, and the field stays empty.
        const int n = CornerCount(StrFormat("%2.2d", d->place), d->courseFlags, d->distance,
                                  std::atoi(Date6To8(date6).substr(0, 4).c_str()));
        add(n >= 0 ? std::to_string(n) : std::string());
        break;
      }
      case kUmaCsvFullGate:
        add(std::to_string(FullGateCount(d->RaceId(), d->distance, d->trackCode, d->grade, d->courseDivision)));
        break;
      case kUmaCsvOwnerType:
        // The lookup and the name function go in pairs: owners use CheckTypeName2, breeders
        // CheckTypeName3 and sires CheckTypeName.
        add(CheckTypeField(h.OUOwnrName, CheckOwnerType, CheckTypeName2)); break;
      case kUmaCsvConditionText:
        // Several texts make one column here, so the whole is quoted as a single field.
        add(QuoteCsvField(RaceKindText(d->raceKind) + SJ(u8"・") + ClassText(d->classCode, d->courseFlags) + "(" +
                          std::string(WeightTypeText(d->weightType)) + ")" + RaceSymbolText(d->raceSymbol)));
        break;
      case kUmaCsvSurface: add(std::string(SurfaceNameLongJ(d->courseFlags))); break;
      case kUmaCsvCourseKubun: add(Trimmed(d->courseDivision)); break;
      case kUmaCsvCautionComment: add(QuoteCsvField(CardNotes())); break;
      case kUmaCsvBreederType:
        add(CheckTypeField(h.OUBrdrName, CheckBreederType, CheckTypeName3)); break;
      // An unknown item still adds one empty field, because the title line gives it one title too;
      // leaving it out would shift all later columns.
      default: add({}); break;
    }
  }
  return Join(f);
}

void UmaDataScreen::pmSetUmaCsvItemClick() { SetupUmaCsvItems(); }

void UmaDataScreen::mmDispCsvUmaDataClick() {
  const std::string name = StripSpaces(Horse().OUIndex.UXName.view(), 18);
  // Titles and values are made by two separate calls and paired up again by position in the view
  // text.
  Dialogs().ShowDataDump(UmaAreaCsvViewText(UmaAreaCsv(0), UmaAreaCsv(1)), UmaAreaCsvViewTitle(name), false);
}

namespace {

// A comma list split as the view splits it: quoted fields whole, commas and
// blanks outside quotes separating.
std::vector<std::string> SplitViewFields(std::string_view line) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false, any = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A doubled quote inside a quoted field stands for one quote character; the second is
      // skipped so that it does not end the field.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cur += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cur += c;
      }
    } else if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',' || c == ' ') {
      // Each separator closes a field, even an empty one, so ",,," gives four empty fields and
      // empty columns keep their place. A blank separates only outside quotes: "a b" in quotes is
      // one field, without them two.
      out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  // The last field has no separator after it. Any line that is not empty adds it, so "a," gives
  // "a" and an empty field, while an empty line gives no field at all.
  if (any || !cur.empty() || !line.empty()) out.push_back(cur);
  return out;
}

}  // namespace

std::string UmaAreaCsvViewText(std::string_view names, std::string_view values) {
  const std::vector<std::string> n = SplitViewFields(names);
  const std::vector<std::string> v = SplitViewFields(values);
  std::string out;
  // Stops at the shorter list, so titles or values without a partner are not shown.
  for (size_t i = 0; i < n.size() && i < v.size(); ++i) {
    // The title is padded to 33 bytes, not characters, and a longer one is not cut; a double-byte
    // character uses up two of them.
    out += StrFormat("%-33s", n[i].c_str()) + "\t[" + v[i] + "]\r\n";
  }
  return out;
}

std::string UmaAreaCsvViewTitle(std::string_view horseName) {
  const std::string head = SJ(u8"CSV馬データ [");
  // The head takes 13 bytes in Shift-JIS, which leaves 18 for the horse name; with the closing
  // bracket the title has at most 32 bytes.
  const int room = 31 - static_cast<int>(head.size());
  return head + LeftBytes(horseName, room) + "]";
}

}  // namespace zelq
