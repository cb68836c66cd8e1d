#include "screens/analysis/card_analysis/aden_item_text.h"

#include <cstdlib>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_cache.h"
#include "screens/analysis/card_analysis/aden_item_text_parts.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/horse/search/suma_derived.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

bool AtxWithin(int x, int from, int to) { return x >= from && x <= to; }

std::string AtxNum(int v) { return StrFormat("%d", v); }
std::string AtxNumIf(bool on, int v) { return on ? AtxNum(v) : std::string(); }
std::string AtxTenths(int v) { return StrFormat("%3.1f", v / 10.0); }
std::string AtxQuoted(std::string_view s) { return QuoteCsvField(s); }
std::string AtxTrimmed(std::string_view s) { return std::string(TrimView(s)); }

int AtxPlaceCode(const TADen& d) { return StrToIntZ(d.Place); }
std::string AtxRaceDate8(const CardAnalysis& a, const TADen& d) {
  return FullYearStr(a.YearYY) + d.MonthDay;
}
int AtxAge(const CardAnalysis& a, const TADen& d) {
  return UmaAgeAtYear(d.Uma.UXCode.view(), a.YearYY);
}

std::string AtxPersonBirthText(const CardAnalysis& a, const TADen& d, const KCRecord& r) {
  const std::string birth(r.KCBirthDate.view());
  if (birth == "00000000") return SJ(u8"不明");
  return "\"" + Date8ToJpText(birth) + PersonAgeParenText(birth, AtxRaceDate8(a, d)) + "\"";
}

std::string AtxTypeText(int type, std::string (*name)(int, std::string_view)) {
  if (type == 999) return {};
  return AtxQuoted(name(type, "Type"));
}

bool AtxSlotLoaded(const CardAnalysis& a, int k) {
  return a.ExtIndexCount[static_cast<size_t>(k)] >= 1;
}

int AtxPayoutOf(const TADen& d, int item) {
  switch (item) {
    case 152:
      return d.PayWakuren;
    case 153:
      return d.PayUmaren;
    case 154:
      return d.PayUmatan;
    case 155:
      return d.PaySanrenpuku;
    default:
      return d.PaySanrentan;
  }
}

std::string AtxTimeSeriesOdds(const CardAnalysis& a, const TADen& d, int item, AdenTextForm form,
                              std::string_view sep) {
  const std::string key = AdenRaceKey(a, d);
  const bool win = item <= 186;
  const int n = win ? item - 182 : item - 186;
  auto odds = [&](int what) {
    return GetTanFukuOddsAtCondition(key, d.MonthDay, n, d.Umaban, what, d.Entries, d.StartTime);
  };
  if (win) {
    const CachedOdds o = odds(0);
    if (form == AdenTextForm::kWork) return StrFormat("%5.1f(%2d)", o.value / 10.0, o.ninki);
    return AtxTenths(o.value) + std::string(sep) + AtxNum(o.ninki);
  }
  const CachedOdds low = odds(1), high = odds(2);
  if (form == AdenTextForm::kWork) {
    return StrFormat("%3.1f-%3.1f(%2d)", low.value / 10.0, high.value / 10.0, low.ninki);
  }
  return AtxTenths(low.value) + std::string(sep) + AtxTenths(high.value) + std::string(sep) +
         AtxNum(low.ninki);
}

std::string AtxSibling(const TADen& d, int item, std::string_view sep) {
  const UmaIndexEntry e = FindAdenSibling(d, item - 93);
  const int wins = e.UXDosu[0];
  if (e.UXPtr < 0 || (wins == 0 && !AdenWindowFlag().IsOn(16))) return std::string(sep);
  return StripSpaces(e.UXName.view(), 18) + std::string(sep) + AtxNum(wins);
}

std::string AtxChakuCounts(const TADen& d, int item, AdenTextForm form, std::string_view sep) {
  const auto& c = d.Chaku[static_cast<size_t>(item - 203)];
  const std::string join = form == AdenTextForm::kWork ? "-" : std::string(sep);
  return AtxNum(c[0]) + join + AtxNum(c[1]) + join + AtxNum(c[2]) + join + AtxNum(c[3]);
}

}  // namespace

std::string_view AdenFormSeparator(AdenTextForm form) {
  switch (form) {
    case AdenTextForm::kCsv:
      return ",";
    case AdenTextForm::kTab:
      return "\t";
    case AdenTextForm::kWork:
      return "";
  }
  return "";
}

UmaIndexEntry FindAdenSibling(const TADen& d, int k) {
  if (d.SiblingKeys == "-") {
    d.SiblingKeys = suma::ListSiblingKeys(d.Uma.UXKtM1Code, d.Uma.UXKtM2Code, d.Uma.UXCode.view());
  }
  return suma::SiblingOfKeys(d.SiblingKeys, k);
}

int AdenRunnerIndex(const CardAnalysis& a, const TADen& d) {
  const TADen* first = a.Runners.data();
  if (a.Runners.empty() || &d < first || &d >= first + a.Runners.size()) return -1;
  return static_cast<int>(&d - first);
}

bool IsAdenPrevItem(int x) { return x == 210 || (IsAdenPrevRunItem(x) && !IsAdenCommentItem(x)); }

bool AdenIsDemotionCached(const CardAnalysis& a, const TADen& d) {
  if (d.KokyuCache == 0) d.KokyuCache = a.IsDemotionRace(AdenRunnerIndex(a, d)) ? 2 : 1;
  return d.KokyuCache == 2;
}

int AdenVoteOrderCached(const CardAnalysis& a, const TADen& d) {
  if (d.VoteCache < -1) d.VoteCache = a.EntryVoteOrder(AdenRunnerIndex(a, d));
  return d.VoteCache;
}

std::string AdenRaceKey(const CardAnalysis& a, const TADen& d) {
  return d.Place + a.YearYY + d.Kai + d.Nichi + d.RaceNo;
}

std::string AdenItemText(const CardAnalysis& a, const TADen& d, int x, AdenTextForm form, int row) {
  if (!IsAdenItem(x)) return {};
  const std::string sep(AdenFormSeparator(form));
  const bool work = form == AdenTextForm::kWork;
  // Until the previous runs are read their items keep the empty form.
  if (IsAdenPrevItem(x)) {
    if (a.ZenLoaded) return AdenPrevItemText(a, d, x, form);
    return x == 164 ? sep + SJ(u8"前無") : aden_text::Separators(x, sep);
  }
  if (IsAdenCommentItem(x)) return AtxQuoted(a.GetCommentText(x, AdenRunnerIndex(a, d)));
  const std::string_view name = d.Uma.UXName.view();
  switch (x) {
    case 0:
      return PlaceName(AtxPlaceCode(d));
    case 1:
      return AtxNum(StrToIntZ(d.RaceNo));
    case 2:
      return AtxQuoted(d.RaceName);
    case 3:
      return std::string(SurfaceLetter(d.Course)) + sep + AtxNum(d.Distance);
    case 4:
    case 148:
    case 149:
      if (a.CardSource != kAdenDayList && a.CardSource != kAdenEntryList) return {};
      return AtxQuoted(
          aden_text::RaceMarkText(d.RaceMarks[static_cast<size_t>(x == 4 ? 0 : x - 147)]));
    case 5:
      return d.Waku == 0 ? SJ(u8"仮") : AtxNum(d.Waku);
    case 6:
      return d.Umaban == 0 ? SJ(u8"未") : AtxNum(d.Umaban);
    case 7:
      return AtxTrimmed(std::string_view(&d.Blinker, 1));
    case 8:
    case 83:
    case 84:
    case 130:
    case 131:
    case 132:
    case 133:
    case 134: {
      const int k = AdenMarkSetOfItem(x);
      return AtxTrimmed(d.UmaMark[static_cast<size_t>(k - 1)]);
    }
    case 9:
      return std::string(1, d.Uma.UXMark) + StripSpacesIfOpt(name, 18) + d.NameTail;
    case 10: {
      const int type = CheckHorses().CheckHorseType(d.Uma.UXCode.view());
      return type >= 0 ? CheckHorseList::CheckHorseTypeName(type) : std::string();
    }
    case 11:
      return AtxNumIf(d.WinPop != 0, d.WinPop);
    case 12:
      return d.WinOdds >= 1 ? AtxTenths(d.WinOdds) : std::string();
    case 13:
      // The marks of an absent place as everywhere; a place in full width.
      if (d.Order == 0) return {};
      return d.Order >= 97 && d.Order <= 100 ? OrderOrMarkText(d.Order) : ZenkakuNum2(d.Order);
    case 14:
      return AtxNumIf(d.PayWin > 0, d.PayWin);
    case 15:
      return AtxNumIf(d.PayPlace > 0, d.PayPlace);
    case 16:
      return std::string(SexName(d.Sex)) + sep + AtxNum(AtxAge(a, d));
    case 17:
      return d.Kisi.KCCode >= 1 ? StripSpacesIfOpt(d.Kisi.KCName.view(), 8) : std::string();
    case 18:
      return d.Futan == 0 ? SJ(u8"未定") : KinryoText(d.Futan, d.Minarai);
    case 19:
      return std::string(ShozokuMark(d.Chok.KCArea)) + sep +
             StripSpacesIfOpt(d.Chok.KCName.view(), 8);
    case 20:
      return AtxNumIf(d.Honsho >= 0, d.Honsho);
    case 21: {
      const int v = (d.Course & kCourseJump) != 0 ? d.ShutokuJump : d.ShutokuFlat;
      return AtxNumIf(v >= 0, v);
    }
    case 22:
      return AtxQuoted(FitUmaName18(d.Owner));
    case 23:
      return AtxQuoted(FitUmaName18(d.Breeder));
    case 24:
      return AtxQuoted(d.Father);
    case 25:
      return AtxQuoted(d.Mother);
    case 26:
      return AtxQuoted(d.MotherFather);
    case 27:
      return std::string(CoatColorName(d.Keiro));
    case 29:
      return AtxPersonBirthText(a, d, d.Kisi);
    case 30:
      return AtxPersonBirthText(a, d, d.Chok);
    case 38:
    case 161:
    case 191:
    case 194: {
      const int k = AdenExtSlotOfItem(x) - 1;
      const int v = d.ExtIndex[static_cast<size_t>(k)];
      if (!AtxSlotLoaded(a, k) || v < -999995) return {};
      return FormatExtIndexValue(v, a.ExtIndexType[static_cast<size_t>(k)], 0);
    }
    case 39:
    case 162:
    case 192:
    case 195: {
      const int k = AdenExtSlotOfItem(x) - 1;
      const int r = d.ExtIndexRank[static_cast<size_t>(k)];
      return AtxNumIf(AtxSlotLoaded(a, k) && r != 0, r);
    }
    case 175:
    case 176:
    case 193:
    case 196: {
      const int k = AdenExtSlotOfItem(x) - 1;
      const auto i = static_cast<size_t>(k);
      return AtxNumIf(AtxSlotLoaded(a, k) && d.ExtIndexRank[i] != 0,
                      d.ExtIndexSub[i] - d.ExtIndex[i]);
    }
    case 40: {
      const int at = CheckHorses().FindCheckHorse(d.Uma.UXCode.view());
      if (at < 0) return {};
      return AtxQuoted(Date6ToDotText(CheckHorses().GetCheckHorseDate(at)));
    }
    case 48:
      return PlaceLetter(AtxPlaceCode(d)) + AtxNum(StrToIntZ(d.RaceNo));
    case 49:
      return ClassShortText(d.ClassCode, d.Course);
    case 50:
      return AtxNum(d.Distance);
    case 51:
      return StripSpacesIfOpt(name, 18) + d.NameTail;
    case 52:
      if (d.PlaceOddsLow < 1) return sep;
      if (work) return StrFormat("%3.1f-%3.1f", d.PlaceOddsLow / 10.0, d.PlaceOddsHigh / 10.0);
      return AtxTenths(d.PlaceOddsLow) + sep + AtxTenths(d.PlaceOddsHigh);
    case 53: {
      std::string s = RaceKindText(d.RaceKind);
      const std::string& jump = SJ(u8"障害");
      if (const size_t at = s.find(jump); at != std::string::npos) s.erase(at, jump.size());
      return s;
    }
    case 54:
      return UmaSymbolMarks(d.UmaKigo);
    case 55:
      return FullYearStr(d.Uma.UXCode.view());
    case 56:
      return d.Birthday;
    case 57:
      return RaceIdForCsv(AdenRaceKey(a, d)) + StrFormat("%2.2d", d.Umaban);
    case 58:
      return RaceIdForCsv(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay)) +
             StrFormat("%2.2d", d.Umaban);
    case 59:
      return UmaIdForCsv(UmaKeyToKettoNum(d.Uma.UXCode.view()));
    case 60:
      return AtxNum(d.Course);
    case 61:
      return AtxNum(d.ClassCode | 3);
    case 62:
      return AtxNum(d.RaceKind);
    case 63:
      return AtxNum(d.WeightType);
    case 64:
      return d.Kisi.KCCode > 0 ? KisiCodeForCsv(d.Kisi.KCCode) : std::string();
    case 65:
      return d.Chok.KCCode > 0 ? ChokCodeForCsv(d.Chok.KCCode) : std::string();
    case 71:
      return d.Chok.KCCode > 0 ? std::string(ShozokuName(d.Chok.KCArea)) : std::string();
    case 79:
      return AtxTypeText(CheckKettoType(d.Father), CheckTypeName);
    case 80:
      return AtxTypeText(CheckKettoType(d.MotherFather), CheckTypeName);
    case 217:
      return AtxTypeText(CheckKettoType(d.FatherMotherFather), CheckTypeName);
    case 218:
      return AtxTypeText(CheckKettoType(d.MotherMotherFather), CheckTypeName);
    case 174:
      return AtxQuoted(CheckTypeName2(CheckOwnerType(d.Owner), "Type"));
    case 214:
      return AtxQuoted(CheckTypeName3(CheckBreederType(d.Breeder), "Type"));
    case 81:
      return AtxNum(d.Entries);
    case 82:
      return StrFormat("%6.6d", d.OwnerCode);
    case 89:
      return AtxNumIf(d.Career >= 0, d.Career);
    case 93:
      if (!a.MiningLoaded || d.MiningRank == 0) return sep;
      if (work) return StrFormat("%6.2f(%2.2d)", d.MiningTime / 100.0, d.MiningRank);
      return StrFormat("%4.2f", d.MiningTime / 100.0) + sep + AtxNum(d.MiningRank);
    case 99:
      if (AtxTrimmed(d.StartTime).empty() || d.StartTime.size() < 4) return {};
      return d.StartTime.substr(0, 2) + ":" + d.StartTime.substr(2, 2);
    case 100:
      return d.RaceSymbol;
    case 101:
      return AtxNum(d.Sex);
    case 102:
      return StrFormat("%2.2d", d.UmaKigo);
    case 103:
      return AtxNum(d.Kisi.KCCheck);
    case 104:
      return AtxNum(d.Chok.KCCheck);
    case 105:
      return AtxNum(d.Minarai);
    case 106:
      return AtxNum(d.Chok.KCArea);
    case 107:
      return AtxNumIf(d.ChokTasu != 0, d.ChokTasu + 1);
    case 108:
      return d.Order == 100 ? SJ(u8"消") : std::string();
    case 109:
      return AtxNumIf(d.OwnerTasu != 0, d.OwnerTasu + 1);
    case 110:
      return a.TurfCourseDivOf(d.Place, d.Course);
    case 119:
      return d.MonthDay;
    case 120:
      return AtxNum(Base36Digit(d.Nichi));
    case 121:
      return std::string(SexName(d.Sex));
    case 122:
      return AtxNum(AtxAge(a, d));
    case 123:
      return AtxNumIf(d.Weight != 0, d.Weight);
    case 124:
      if (d.Weight == 0 || std::abs(d.WeightDiff) > 998) return {};
      return AtxTrimmed(IntToSigned2(d.WeightDiff));
    case 129:
      return AtxQuoted(DateToStyleText(AtxRaceDate8(a, d)));
    case 140:
      return std::string(1, d.Grade);
    case 147:
      return AtxNum(row);
    case 152:
    case 153:
    case 154:
    case 155:
    case 156:
      return AtxNumIf(AtxPayoutOf(d, x) > 0, AtxPayoutOf(d, x));
    case 157: {
      const int g = FullGateCount(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                                  d.TrackCode, d.Grade, a.TurfCourseDivOf(d.Place, d.Course));
      if (work) return StrFormat("%2.2d/%2.2d", d.Entries, g);
      return AtxNum(d.Entries) + sep + AtxNum(g);
    }
    case 158:
      return AtxNum(d.TrackCode);
    case 171:
      // No body weight yet: nothing to divide by.
      if (d.Weight == 0 || d.Futan < 1) return {};
      return StrFormat("%3.1f", static_cast<double>(d.Futan) / d.Weight * 10);
    case 172:
      return AtxNumIf(d.PlacePop != 0, d.PlacePop);
    case 173:
      return AdenIsDemotionCached(a, d) ? SJ(u8"降級戦") : std::string();
    case 178:
      return AtxQuoted(CourseGroupLabelsText(CourseGroupsOfCourse(
          RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance, d.TrackCode)));
    case 179:
      return aden_text::CourseGroupNames(
          CourseGroupsOfCourse(RaceKeyToRaceId(AdenRaceKey(a, d), d.MonthDay), d.Distance,
                               d.TrackCode),
          sep);
    case 182:
      if (!a.MiningLoaded || d.MiningRank == 0) return {};
      return StrFormat("%5.2f", d.MiningDiff / 100.0);
    case 197:
      if (!a.TaisenLoaded || d.TaisenRank == 0) return sep;
      if (work) return StrFormat("%4.1f(%2d)", d.TaisenScore / 10.0, d.TaisenRank);
      return StrFormat("%4.1f", d.TaisenScore / 10.0) + sep + AtxNum(d.TaisenRank);
    case 198:
      if (!a.TaisenLoaded || d.TaisenRank == 0) return {};
      return StrFormat("%4.1f", d.TaisenGap / 10.0);
    case 199: {
      const int votes = AdenVoteOrderCached(a, d);
      return AtxNumIf(votes > 0, votes);
    }
    case 200:
      return d.WinOdds >= 1 ? StrFormat("%3.1f", d.WinProb * 100) : std::string();
    case 201:
      return d.PlaceOddsLow >= 1 ? StrFormat("%3.1f", d.PlaceProb * 100) : std::string();
    case 202:
      if (d.WinProb <= 0 || d.PlaceProb <= 0) return {};
      return StrFormat("%3.1f", d.PlaceProb / d.WinProb * 100);
    case 211: {
      const auto& c = d.Chaku[kChakuAll];
      const int n = c[0] + c[1] + c[2] + c[3];
      return AtxNumIf(n > 0, n);
    }
    case 212: {
      const std::string_view loop = LoopLetter(d.Course, AtxPlaceCode(d));
      return loop == SJ(u8"内") ? std::string() : std::string(loop);
    }
    case 215:
      return AtxQuoted(d.FatherMotherFather);
    case 216:
      return AtxQuoted(d.MotherMotherFather);
    default:
      break;
  }
  if (AtxWithin(x, 94, 98)) return AtxSibling(d, x, sep);
  if (AtxWithin(x, 183, 190)) return AtxTimeSeriesOdds(a, d, x, form, sep);
  if (AtxWithin(x, 203, 208)) return AtxChakuCounts(d, x, form, sep);
  return {};  // 209, the boundary line
}

}  // namespace zelq
