// The grid writer's items about the horse and the people around it: owner,
// breeder and pedigree with their check-list colours and types, master
// data, the check horse, the user's comments, check jockeys and trainers,
// external indexes and mining, ids and codes, ages of the jockey and
// trainer, the demotion and the stable and gelding changes.
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/place_tallies.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/results/race/results_grid_item_parts.h"
#include "screens/results/race/results_comments.h"
#include "screens/results/race/results_demotion.h"
#include "screens/results/race/results_ext_index.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_items.h"
#include "store/ck_colors.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_lists_names.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

constexpr Color kGihAqua = 0xFFFF00;  // $BBGGRR of the markets' "他" background

// The check type of a name (items 53, 54, 155, 205, 216, 217): listed
// types are at most 98.
void GihTypeCell(GridItemOut& out, int type, Color back, std::string (*name)(int, std::string_view)) {
  // An unlisted type writes nothing at all; the caller then supplies the empty cell and pads the
  // CSV fields.
  if (type < 0 || type > 98) return;
  out.Cell(name(type, "Type "), 10, {}, GridColorValue(static_cast<int>(back)));
  out.Quoted(name(type, "Type"));
}

// Items 209 to 212: a jockey's (trainer's) check flag.
void GihCheckFlagCell(GridItemOut& out, int flag, int code, bool trainer) {
  std::string text;
  // Flag 0 and flags outside 1 to 12 have texts of their own, so this item never stays empty. Only
  // a real type takes the check-list background, which is looked up by the person's code and not
  // by the flag.
  if (flag == 0) {
    text = SJ(u8"(未設定)");
    out.Cell(text, 12, "silver");
  } else if (flag >= 1 && flag <= 12) {
    text = StrFormat((trainer ? SJ(u8"[調Type%2.2d]") : SJ(u8"[騎Type%2.2d]")).c_str(), flag);
    out.Cell(text, 12, {}, GridColorValue(static_cast<int>(GetCKColorDef(code, trainer ? 1 : 0))));
  } else {
    text = SJ(u8"(異常)");
    out.Cell(text, 12);
  }
  out.Csv(text);
}

// The age of a jockey or trainer on the race day (items 190, 191).
void GihAgeCell(GridItemOut& out, const S_SD& sd, const KCRecord& k) {
  // The race day is built as eight digits, four for the year and then month and day, to be
  // compared with the birth date.
  const std::string race8 = StrFormat("%4.4d", FullYear(sd.Year2)) + sd.MonthText + sd.DayText;
  const std::string birth(k.KCBirthDate.view());
  const int age = AgeInYears(birth, race8);
  // An age below 1 leaves both the cell and the field empty.
  if (age < 1) return;
  const int days = DaysBetween(birth, race8);
  out.Cell(StrFormat(SJ(u8"%1d歳").c_str(), age), 12, {}, 0, 0,
           days == 0 ? "yellow" : days >= 1 && days <= 8 ? "aqua" : "");
  out.Csv(GridNum(age));
}

}  // namespace

// Returning true means that the item belongs to this family, even when nothing was written for
// lack of data; GridRender then stops asking the others. Cases shared by several items tell them
// apart by the plain item number, so those numbers must stay in step with the kResult constants of
// the case labels.
bool GridHorseItem(GridItemContext& ctx, int item, const SU_SD& r, GridItemOut& out) {
  const S_SD& sd = *ctx.sd;
  const HtmlCellTags& tags = HtmlTags();
  const SuMasterData& m = r.Master;
  switch (item) {
    case kResultOwner: case kResultBreeder: case kResultSire: case kResultDam: case kResultDamSire:
    case kResultDamDam: case kResultDamDamSire: case kResultSireDamSire: {
      const std::string& name = item == 27 ? r.OwnerName : item == 28 ? m.BrdrName : PedigreeItemName(r, item);
      // Owner and breeder have their own colour lists, and the pedigree names share one. Items 30
      // and 213 go through the IfOn lookup, the remaining pedigree items through the plain one.
      const Color back = item == 27                 ? CheckOwnerColor(name)
                         : item == 28               ? CheckBreederColor(name)
                         : item == 30 || item == 213 ? CheckKettoColorIfOn(name)
                                                     : CheckKettoColor(name);
      // A missing name leaves the cell to the common empty cell, but the CSV field is written in
      // either case.
      if (!name.empty()) out.Cell(name, 10, {}, GridColorValue(static_cast<int>(back)));
      out.Quoted(name);
      return true;
    }
    case kResultSireType: case kResultDamSireType: case kResultDamDamSireType:
    case kResultSireDamSireType: {
      const std::string& name = PedigreeItemName(r, item);
      GihTypeCell(out, CheckKettoType(name), CheckKettoColor(name), CheckTypeName);
      return true;
    }
    case kResultOwnerCheckType:
      GihTypeCell(out, CheckOwnerType(r.OwnerName), CheckOwnerColor(r.OwnerName), CheckTypeName2);
      return true;
    case kResultBreederCheckType:
      // Type and colour are two separate lookups of the same name, here and in the owner and
      // pedigree type items.
      GihTypeCell(out, CheckBreederType(m.BrdrName), CheckBreederColor(m.BrdrName), CheckTypeName3);
      return true;
    case kResultColour:
      out.Plain(tags.HtmlTdNowrap, CoatColorName(m.Keiro));
      out.Csv(std::string(CoatColorName(m.Keiro)));
      return true;
    case kResultBirthPlace: case kResultSilks: case kResultRomanName: {
      const std::string& text = item == 33 ? m.Santi : item == 83 ? r.Fukushoku : m.BameiEng;
      out.Plain(tags.HtmlTdNowrap, text);
      out.Quoted(text);
      return true;
    }
    case kResultBirthday: {
      // The birthday is four characters, month then day: "0312" is split into 03 and 12 and shown
      // as 3月12日. Any other length counts as missing and would make the substr calls below
      // unreliable.
      if (m.Birthday.size() != 4) return true;
      const std::string text = StrFormat(SJ(u8"%1d月%1d日").c_str(), StrToIntZ(m.Birthday.substr(0, 2)),
                                         StrToIntZ(m.Birthday.substr(2, 2)));
      out.Plain(tags.HtmlTdNowrapRight, text);
      out.Csv(text);
      return true;
    }
    case kResultKettoNum: {
      // The horse key is first converted to the registration number, which then has one form for
      // the cell and another for CSV.
      const std::string ketto = UmaKeyToKettoNum(r.Horse.UXCode.view());
      out.Plain(tags.HtmlTdNowrap, UmaIdForText(ketto));
      out.Csv(UmaIdForCsv(ketto));
      return true;
    }
    case kResultState: {
      std::string text;
      switch (m.Status) {
        // Each status sets its text and its cell together, and the default branch catches values
        // outside the three named ones, so the CSV field below is never empty.
        case kSuInTraining: text = SJ(u8"在厩"); out.Cell(text, 10, {}, 0, 0, "aqua"); break;
        case kSuNotInTraining: text = SJ(u8"不在"); out.Cell(text, 10, "blue"); break;
        case kSuRetired: text = SJ(u8"抹消"); out.Cell(text, 10, "red"); break;
        default: text = SJ(u8"不明"); out.Cell(text, 10, "silver"); break;
      }
      out.Csv(text);
      return true;
    }
    case kResultOwnerCode:
      // The code is padded with zeros to six digits, so 1234 is written as 001234; the silks item
      // below writes the same code unpadded.
      out.Plain(tags.HtmlTdNowrap, StrFormat("%6.6d", r.OwnerCode));
      out.Csv(StrFormat("%6.6d", r.OwnerCode));
      return true;
    case kResultSilksImage:
      out.Plain("<TD>", GridNum(r.OwnerCode));
      out.Csv(GridNum(r.OwnerCode));
      return true;
    case kResultMarketPrice: {
      std::string sale = m.SaleText;
      // The yen sign is one character of two bytes in code page 932, hence the erase of 2. Only
      // the copy is changed; the tests below still read the full SaleText.
      if (const size_t yen = sale.find(SJ(u8"円")); yen != std::string::npos) sale.erase(yen, 2);
      const bool other = m.SaleText.find(SJ(u8"他")) != std::string::npos;
      // The parsed amount is counted in units of 10,000: 25,000,000 gives 2500 and shows blue,
      // 100,000,000 gives 10000 and shows red, and 9,990,000 gives 999 and stays plain.
      const int man = ParseYenText(m.SaleText) / 10000;
      // A full-width blank fills the cell when there is no price, so that the aqua background can
      // still show; the CSV field stays empty.
      out.Cell(sale.empty() ? SJ(u8"　") : sale, 13, man > 9999 ? "red" : man > 999 ? "blue" : "",
               other ? static_cast<int>(kGihAqua) : 0);
      out.Csv(sale);
      return true;
    }
    case kResultMarket: {
      // The background is decided by the sale text, not by the market name, so that the price and
      // market cells of a runner are coloured alike.
      const bool other = m.SaleText.find(SJ(u8"他")) != std::string::npos;
      out.Cell(m.SaleMarket.empty() ? SJ(u8"　") : m.SaleMarket, 10, {}, other ? static_cast<int>(kGihAqua) : 0);
      out.Quoted(m.SaleMarket);
      return true;
    }
    case kResultNameMeaning:
      // A meaning of "--" is treated like a missing one.
      if (r.NameMeaning.empty() || r.NameMeaning == "--") return true;
      out.Plain(tags.HtmlTdNowrap, r.NameMeaning);
      out.Quoted(r.NameMeaning);
      return true;
    case kResultLatestEarnedPrize: {
      const int v = r.Horse.UXShutoku;
      // The bounds are exclusive: 901 is still plain, 902 to 3200 are blue and 3201 is the first
      // red value.
      out.Cell(GridNum(v), 3, v == 0 ? "gray" : v > 3200 ? "red" : v > 901 ? "blue" : "");
      out.Csv(GridNum(v));
      return true;
    }
    case kResultLatestMainPrize:
      out.Plain(tags.HtmlTdRight, GridNum(r.Horse.UXHonsho));
      out.Csv(GridNum(r.Horse.UXHonsho));
      return true;
    case kResultLatestRecord: {
      const auto& d = r.Horse.UXDosu;
      // The cell joins the counts into one text and is coloured by the first count alone: 0 is
      // gray, 5 or more is red. The CSV gets one field for each count.
      out.Cell(JoinBytesDash(d, 4, 2), 12, d[0] == 0 ? "gray" : d[0] > 4 ? "red" : "");
      for (const uint8_t v : d) out.Csv(GridNum(v));
      return true;
    }
    case kResultCheckDate: case kResultCheckHorseComment: case kResultCheckHorseCommentS: {
      CheckHorseList& list = CheckHorses();
      const int index = list.FindCheckHorse(r.Horse.UXCode.view());
      // A negative index means that the horse is not on the check list, and it must not reach the
      // getters below.
      if (index < 0) return true;
      if (item == 35) {
        const std::string date = Date6ToDotText(list.GetCheckHorseDate(index));
        out.Plain(tags.HtmlTdNowrapCenter, date);
        out.Quoted(date);
      } else {
        out.Plain("<TD>", list.GetCheckHorseComment(index));
        out.Quoted(list.GetCheckHorseComment(index));
      }
      return true;
    }
    case kResultResultComment: case kResultForecastComment: case kResultHorseComment:
    case kResultKolComment: case kResultKolNextMemo: case kResultResultCommentS:
    case kResultForecastCommentS: case kResultHorseCommentS: case kResultKolCommentS:
    case kResultKolNextMemoS: case kResultPrevRaceComment:
    case kResultNextRaceComment: case kResultJockeyCommentS: case kResultTrainerCommentS: {
      // The comment items differ only in the text that GetItemComment picks for them; cell and
      // field are built alike.
      const std::string text = GetItemComment(sd, r, item);
      out.Plain("<TD>", text);
      out.Quoted(text);
      return true;
    }
    case kResultJockeyCheckType:
      GihCheckFlagCell(out, Vlm().GetKisiCheckFlag(r.Kisi.KCCode), r.Kisi.KCCode, false);
      return true;
    case kResultTrainerCheckType:
      GihCheckFlagCell(out, Vlm().GetChokCheckFlag(r.Chok.KCCode), r.Chok.KCCode, true);
      return true;
    case kResultPrevJockeyCheckType: case kResultNextJockeyCheckType: {
      const std::string& id = item == 211 ? r.Prev.PrevId : r.Next.NextId;
      // Without this return, a runner that has no such run would get the text for an unset flag,
      // as if a jockey were there.
      if (id.empty()) return true;
      const KCRecord& k = item == 211 ? r.Prev.Run.Kisi : r.Next.Run.Kisi;
      GihCheckFlagCell(out, Vlm().GetKisiCheckFlag(k.KCCode), k.KCCode, false);
      return true;
    }
    case kResultIndexAndRank1: case kResultIndexAndRank2: case kResultIndexAndRank3:
    case kResultIndexAndRank4: case kResultIndex1: case kResultIndex2: case kResultIndex3:
    case kResultIndex4: {
      int rank = 0;
      ResultExtIndexInfo info;
      const int32_t value = GetRunnerExtIndex(sd, r.Umaban, ResultsIndexOfItem(item), &rank, &info);
      // The markers -999999 and -999998 of GetRunnerExtIndex fall below this bound, so neither can
      // be formatted as a real index value.
      if (rank == 0 || value < -999995) return true;
      const std::string text = FormatExtIndexValue(value, info.valueType, 0);
      // Items below 183 show value and rank and write two CSV fields; items 183 to 186 show the
      // value alone and write one. The rank colours the background in both forms.
      const bool withRank = item < 183;
      out.Cell(withRank ? text + StrFormat(" (%2d)", rank) : text, 13, {}, 0, 0, GridRankName(rank));
      out.Csv(std::string(TrimBlanks(text)));
      if (withRank) out.Csv(GridNum(rank));
      return true;
    }
    case kResultMining: case kResultMiningRank: case kResultTaisenMining:
    case kResultTaisenMiningRank: {
      // Items 98 and 99 read the mining time and its rank, items 181 and 182 the other score and
      // its rank.
      const bool mining = item == 98 || item == 99;
      const int rank = mining ? r.MiningRank : r.TmRank;
      const int value = mining ? r.MiningTime : r.TmScore;
      std::string text;
      // The time is held in hundredths and the score in tenths: 9345 is written as 93.45, and a
      // score of 655 as 65.5.
      if (item == 98 && value >= 1) text = StrFormat("%4.2f", value / 100.0);
      if (item == 181 && value >= 1) text = StrFormat("%3.1f", value / 10.0);
      if ((item == 99 || item == 182) && rank != 0) text = GridNum(rank);
      // A value below 1 or a rank of 0 leaves the text empty, and nothing is written.
      if (text.empty()) return true;
      out.Cell(text, 13, {}, 0, 0, GridRankName(rank));
      out.Csv(text);
      return true;
    }
    case kResultDemoted:
      if (RunnerDemotionMark(sd, r.Umaban) == 0) return true;
      out.Plain(tags.HtmlTdNowrap, SJ(u8"降級戦"));
      out.Csv(SJ(u8"降級戦"));
      return true;
    case kResultFirstAfterTransfer: case kResultFirstAfterGelding: {
      // The change flags are read only when the detail bit is set and a previous run exists;
      // otherwise the item stays empty.
      if ((r.ExtraFlags & kExtraPrevDetail) == 0 || r.Prev.PrevId.empty()) return true;
      // Bit 1 marks the stable change of item 152 and bit 2 the gelding.
      if ((r.Prev.ChangeFlags & (item == 152 ? 1 : 2)) == 0) return true;
      const std::string text = item == 152 ? SJ(u8"転厩初") : SJ(u8"去勢初");
      out.Plain(tags.HtmlTdNowrap, text);
      out.Csv(text);
      return true;
    }
    case kResultRaceIdNew: {
      // The id is made from the key of this runner together with the month and day, so it differs
      // between runners of one race.
      const std::string id = RaceKeyToRaceId(sd.HorseKey(r.Umaban), sd.MonthText + sd.DayText);
      out.Plain(tags.HtmlTdNowrap, RaceIdForText(id));
      out.Csv(RaceIdForCsv(id));
      return true;
    }
    case kResultJockeyCode:
      out.Plain(tags.HtmlTdNowrap, KisiCodeForText(r.Kisi.KCCode));
      out.Csv(KisiCodeForCsv(r.Kisi.KCCode));
      return true;
    case kResultTrainerCode:
      out.Plain(tags.HtmlTdNowrap, ChokCodeForText(r.Chok.KCCode));
      out.Csv(ChokCodeForCsv(r.Chok.KCCode));
      return true;
    case kResultJockeyAge: case kResultTrainerAge:
      GihAgeCell(out, sd, item == 190 ? r.Kisi : r.Chok);
      return true;
    default:
      // An item of another family has written nothing so far, so the next family can start with
      // the same empty output.
      return false;
  }
}

}  // namespace zelq
