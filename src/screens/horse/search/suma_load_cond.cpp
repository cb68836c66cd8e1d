/*
 * Fills the load conditions of the horse search. ResetLoadConditions gives a fresh set with an age
 * range and a recent date range. A preset then narrows it, either to one name or type taken from a
 * text or to one of the fixed menu choices. Presets write only the fields of their own case and
 * leave the rest as they find it, so whoever wants nothing but the preset resets first, as
 * SumaList::SetMenuPreset does. The trainer lookup is the one step that asks the application's
 * shared data.
 */
#include "screens/horse/search/suma_load_cond.h"

#include "app/tvlm.h"
#include "foundation/date_steps.h"
#include "foundation/number_parse.h"
#include "foundation/shell_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// The default date range reaches back this many days.
constexpr int kSumaDateDays = 14;
// Name fields of the two- and three-name presets.
constexpr size_t kSumaNameBytes = 36;
constexpr size_t kSumaTypeDigits = 3;

// Cuts field `index` out of fields of equal width: index 1 with width 36 takes bytes 36 to 71 and
// trims them. A text that ends before the field gives an empty string; without this test substr
// could throw.
std::string SumaPart(std::string_view text, size_t index, size_t width) {
  if (text.size() <= index * width) return {};
  return std::string(TrimView(text.substr(index * width, width)));
}

// Reads three digits per type: from "012005" index 0 gives 12 and index 1 gives 5. A missing field
// gives 0, and only the low byte of a number is kept, so 256 would become 0.
uint8_t SumaTypeAt(std::string_view text, size_t index) {
  if (text.size() <= index * kSumaTypeDigits) return 0;
  return static_cast<uint8_t>(StrToIntZ(text.substr(index * kSumaTypeDigits, kSumaTypeDigits)) & 0xFF);
}

}  // namespace

// Builds the new set aside, because the old one is still read for the types, and moves it over at
// the end. A field not named here falls back to its TSelData default; a further check type that
// should outlast a reset has to be copied here.
void ResetLoadConditions(TSelData& c, const ShellToday& today, int ageLow, int ageHigh) {
  TSelData fresh;
  // The check types stay as they were.
  fresh.SireType.type = c.SireType.type;
  fresh.DamSireType.type = c.DamSireType.type;
  fresh.SecondDamSireType.type = c.SecondDamSireType.type;
  fresh.SireDamSireType.type = c.SireDamSireType.type;
  fresh.OwnerType.type = c.OwnerType.type;
  fresh.BreederType.type = c.BreederType.type;
  fresh.AgeLow = ageLow;
  fresh.AgeHigh = ageHigh;
  // Today is 240310, for example: 14 days back gives 240225, which is widened to an eight-digit
  // date. Both ends of the range are set even though only some presets choose a date kind.
  fresh.DateFrom = Date6To8(AddDaysYymmdd(today.TodayDate6, -kSumaDateDays));
  fresh.DateTo = Date6To8(today.TodayDate6);
  c = std::move(fresh);
}

// A code of 0 or less counts as not found and becomes kSumaUnknownTrainer, which
// ApplyPresetCondition tests for.
int SumaTrainerByName(std::string_view name) {
  const KCRecord r = Vlm().GetChokByName(name);
  return r.KCCode > 0 ? r.KCCode : kSumaUnknownTrainer;
}

// An unknown kind changes nothing. The text is one name for most kinds, but fields of fixed width
// for the kinds with several sires or types.
void ApplyPresetCondition(TSelData& c, int kind, std::string_view text) {
  const std::string t(text);
  switch (kind) {
    case kPresetHorse:
      c.Horse = {t, 1};
      break;
    case kPresetSire:
      c.Sire = {t, 0};
      break;
    case kPresetDam:
      c.Dam = {t, 0};
      break;
    case kPresetDamSire:
      c.DamSire = {t, 0};
      break;
    case kPresetTrainer:
      c.Trainer = SumaTrainerByName(TrimView(text));
      // The name is kept only when no code was found. For a known trainer it is emptied, so that
      // no name from an earlier condition stays beside the code.
      c.TrainerName = c.Trainer == kSumaUnknownTrainer ? std::string(TrimView(text)) : std::string();
      break;
    case kPresetOwner:
      c.Owner = t;
      break;
    case kPresetBreeder:
      c.Breeder = t;
      break;
    case kPresetSireDamSire:
    case kPresetThreeSires:
      c.Sire = {SumaPart(text, 0, kSumaNameBytes), 0};
      c.DamSire = {SumaPart(text, 1, kSumaNameBytes), 0};
      // With two names the second dam's sire keeps its earlier value, and the same goes for its
      // type below.
      if (kind == kPresetThreeSires) c.SecondDamSire = {SumaPart(text, 2, kSumaNameBytes), 0};
      break;
    case kPresetSireTypes:
    case kPresetThreeSireTypes:
      c.SireType.type = SumaTypeAt(text, 0);
      c.DamSireType.type = SumaTypeAt(text, 1);
      if (kind == kPresetThreeSireTypes) c.SecondDamSireType.type = SumaTypeAt(text, 2);
      break;
    case kPresetStallion:
      c.Stallion3 = {t, 1};
      c.Stallion3Side = kSumaBothSides;
      break;
    case kPresetMare:
      c.Mare3 = {t, 1};
      c.Mare3Side = kSumaBothSides;
      break;
    default: break;
  }
}

std::string SumaPresetCaption(SumaPreset p) {
  switch (p) {
    case SumaPreset::kNew2: return SJ(u8"　　新規登録馬(２歳)");
    case SumaPreset::kNew3: return SJ(u8"　　新規登録馬(３歳)");
    case SumaPreset::kNewDefault: return SJ(u8"　　新規登録馬(規定範囲)");
    case SumaPreset::kDeleted: return SJ(u8"　　抹消馬");
    case SumaPreset::kTop2: return SJ(u8"　　２歳上位馬");
    case SumaPreset::kTop3: return SJ(u8"　　３歳上位馬");
    case SumaPreset::kTop3Colts: return SJ(u8"３歳上位・牡馬");
    case SumaPreset::kTop3Fillies: return SJ(u8"３歳上位・牝馬");
    case SumaPreset::kOpenClass: return SJ(u8"　　古馬オープン");
    case SumaPreset::kPastGreats: return SJ(u8"過去の顕彰馬？(抹消馬)");
  }
  return {};
}

// The caller gives the default age range, used where a preset has no ages of its own. Everything a
// case does not set, such as the date range for the new and deleted horses, comes from the reset
// before.
void ApplyMenuPreset(TSelData& c, SumaPreset p, int curYear, int month, int ageLow, int ageHigh) {
  // Until April the three-year-olds' bar is lower and the older horses begin at four.
  const bool spring = month >= 1 && month <= 4;
  const auto ages = [&c](int low, int high) {
    c.AgeLow = low;
    c.AgeHigh = high;
  };
  switch (p) {
    case SumaPreset::kNew2:
    case SumaPreset::kNew3:
    case SumaPreset::kNewDefault:
      if (p == SumaPreset::kNew2) ages(2, 2);
      if (p == SumaPreset::kNew3) ages(3, 3);
      if (p == SumaPreset::kNewDefault) ages(ageLow, ageHigh);
      // Chooses which date the range applies to. After a reset this means horses entered within
      // the last 14 days.
      c.DateKind = kSumaEntryDate;
      c.ExcludeMaruchi = 1;
      c.ExcludeKakuchi = 1;
      break;
    case SumaPreset::kDeleted:
      ages(ageLow, ageHigh);
      c.DateKind = kSumaDeleteDate;
      c.ExcludeKakuchi = 1;
      break;
    case SumaPreset::kTop2:
      ages(2, 2);
      c.EarnedLow = 501;
      c.IncludeDeleted = 0;
      break;
    case SumaPreset::kTop3:
    case SumaPreset::kTop3Colts:
    case SumaPreset::kTop3Fillies:
      ages(3, 3);
      // April still gives 900, and May gives 1001.
      c.EarnedLow = spring ? 900 : 1001;
      c.IncludeDeleted = 0;
      // Geldings go with the colts. The plain preset leaves the sexes as they are.
      if (p == SumaPreset::kTop3Colts) c.Sexes = kSumaSexColt | kSumaSexGelding;
      if (p == SumaPreset::kTop3Fillies) c.Sexes = kSumaSexFilly;
      break;
    case SumaPreset::kOpenClass:
      // In March the range starts at 4, in June at 3, so the three-year-olds join the older horses
      // from May on.
      ages(spring ? 4 : 3, ageHigh);
      c.EarnedLow = 1601;
      c.IncludeDeleted = 0;
      break;
    case SumaPreset::kPastGreats:
      // ReadHorses turns ages back into birth years. In 2024 the low age is 48, so it starts with
      // 1976 and goes back to 1925, the year for age 99.
      ages(curYear - 1976, 99);
      c.IncludeDeleted = 1;
      break;
  }
}

}  // namespace zelq
