/*
 * Picks the store, key and caption behind a comment item of a results row, both for showing the
 * text and for editing it. GetItemComment reads the text; ResultCommentItemText adds the check
 * date to it, and ResultCellEditText answers names from the runner's loaded data and turns to it
 * for comments. EditItemComment repeats the mapping from item to store, so a change in one switch
 * has to be matched in the other. Result, forecast and Kol comments use a key built from the race
 * and the horse number, while horse comments use the horse's own code and so are shared by all its
 * runs.
 */
#include "screens/results/race/results_comments.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_items.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

std::string MonthDay(const S_SD& sd) { return sd.MonthText + sd.DayText; }

// Looked up afresh on each call, since the index is a position in the check list; callers take a
// negative index as "not a check horse".
int CheckHorseIndex(const SU_SD& r) { return CheckHorses().FindCheckHorse(r.Horse.UXCode.view()); }

// Both parts of the horse's name, the first without blanks.
std::string HorseCaption(const SU_SD& r) { return StripSpaces(r.Horse.UXName.view(), 18) + r.NameRest; }

// The race and the runner's result in one line, for the stakeholder comments.
std::string RaceCaption(const S_SD& sd, const SU_SD& r) {
  // The distance is padded with zeros to four digits, so 800 gives "0800m" and 1200 gives "1200m".
  return Date6ToJpText(sd.Date6()) + " " + PlaceName(StrToIntZ(sd.PlaceCode)) + "  " +
         StripSpaces(sd.RaceName, 60) + "  " + std::string(SurfaceLetter(sd.TrackFlags)) +
         StrFormat("%4.4dm(%2s)  ", sd.Distance, std::string(BabaLetter(sd.BabaCode)).c_str()) +
         ZenkakuDigits(r.Ninki) + SJ(u8"人気  ") + ChakuText(r.Chakujun, r.IjoCode) + "  " +
         r.Horse.UXName.str() + r.NameRest;
}

// Turns a stored run's id into a race key and reads that race's comment. An id under 16 characters
// or a key under 8 gives empty text, so the parts are cut only from strings long enough to hold
// them.
std::string RaceCommentOfRun(const std::string& id) {
  if (id.size() < 16) return {};
  const std::string key = RaceIdToRaceKey(PartOf(id, race_id::Race));
  std::string text;
  if (key.size() >= 8) GetRaceComment(PartText(key, race_key::Race), &text);
  return text;
}

}  // namespace

// Each long item shares its case with its S twin, so both show the same text. Where one reader
// serves two items, a number picks the text: 1 result and 0 forecast, 0 Kol comment and 1 next
// memo, 0 jockey and 1 trainer.
std::string GetItemComment(const S_SD& sd, const SU_SD& r, int item) {
  std::string text;
  const std::string key = sd.HorseKey(r.Umaban);
  switch (item) {
    case kResultCheckHorseComment: case kResultCheckHorseCommentS: {
      const int index = CheckHorseIndex(r);
      if (index >= 0) text = CheckHorses().GetCheckHorseComment(index);
      break;
    }
    case kResultResultComment: case kResultResultCommentS: GetYosKekComment(key, 1, &text); break;
    case kResultForecastComment: case kResultForecastCommentS:
      GetYosKekComment(key, 0, &text); break;
    case kResultHorseComment: case kResultHorseCommentS:
      GetUmaComment(r.Horse.UXCode.view(), &text); break;
    case kResultKolComment: case kResultKolCommentS:
      GetKolComment(key, MonthDay(sd), 0, true, &text); break;
    case kResultKolNextMemo: case kResultKolNextMemoS:
      GetKolComment(key, MonthDay(sd), 1, true, &text); break;
    case kResultPrevRaceComment:
      // The flag tells that the previous run has been joined to the runner; until then PrevId is
      // not consulted and the text stays empty.
      if ((r.ExtraFlags & kExtraPrevSummary) != 0) text = RaceCommentOfRun(r.Prev.PrevId);
      break;
    case kResultNextRaceComment:
      if ((r.ExtraFlags & kExtraNextSummary) != 0) text = RaceCommentOfRun(r.Next.NextId);
      break;
    case kResultJockeyCommentS: GetKisiChokComment(0, r.Kisi.KCCode, &text); break;
    case kResultTrainerCommentS: GetKisiChokComment(1, r.Chok.KCCode, &text); break;
    default: break;
  }
  return text;
}

std::string ResultCommentItemText(const S_SD& sd, const SU_SD& r, int item) {
  // The date has to be answered here because GetItemComment has no case for item 35 and would
  // return empty text.
  if (item == 35) {
    const int index = CheckHorseIndex(r);
    return index >= 0 ? Date6ToDotText(CheckHorses().GetCheckHorseDate(index)) : std::string();
  }
  return GetItemComment(sd, r, item);
}

std::string ResultCellEditText(const S_SD& sd, const SU_SD& r, int item, bool commentMode) {
  const bool commentItem = (item >= 36 && item <= 47) || item == 104 || item == 137 || item == 138 ||
                           item == 187 || item == 188;
  // In comment mode other items stop here: item 35, for example, is in neither range and returns
  // empty text even though it has an editor.
  if (commentMode && !commentItem && !(item >= 213 && item <= 215)) return {};
  const SuMasterData& m = r.Master;
  switch (item) {
    case kResultHorseName: case kResultHorseNameS:
      return StripSpacesIfOpt(r.Horse.UXName.view(), 18) + r.NameRest;
    case kResultJockey: case kResultJockeyS: return StripSpacesIfOpt(r.Kisi.KCName.view(), 8);
    case kResultTrainer: case kResultTrainerS: return StripSpacesIfOpt(r.Chok.KCName.view(), 8);
    case kResultPrevJockey: return StripSpacesIfOpt(r.Prev.Run.Kisi.KCName.view(), 8);
    case kResultNextJockey: return StripSpacesIfOpt(r.Next.Run.Kisi.KCName.view(), 8);
    case kResultOwner: return r.OwnerName;
    case kResultBreeder: return m.BrdrName;
    case kResultSire: return m.FName;
    case kResultDam: return m.MName;
    case kResultDamSire: return m.MFName;
    case kResultDamDam: return m.MMName;
    case kResultDamDamSire: return m.MMFName;
    case kResultSireDamSire: return m.FMFName;
    case kResultBirthPlace: return m.Santi;
    case kResultMarket: return m.SaleMarket;
    case kResultRomanName: return m.BameiEng;
    case kResultNameMeaning:
      // The meaning is given in comment mode only, and the placeholder "--" counts as no text.
      return commentMode && r.NameMeaning != "--" ? r.NameMeaning : std::string();
    case kResultPrevOpponent: return r.PrevPlaced == "-" ? std::string() : r.PrevPlaced;
    case kResultNextOpponent:
      // A next run that is still a card entry has no opponent to name, so it gives empty text just
      // as "-" does.
      return IsCardEntry(r.Next) || r.NextPlaced == "-" ? std::string() : r.NextPlaced;
    // Comment items reach the stores in comment mode only; without it they return empty text. Item
    // 104 passes the check at the top but is not looked up here.
    default: return commentItem && commentMode && item != 104 ? GetItemComment(sd, r, item) : std::string();
  }
}

// The comment editors decide the result themselves, while the check-horse branch returns true once
// its editor has been called. Items without a case, such as the comments of the previous and next
// race, can be read but not edited and return false.
bool EditItemComment(const S_SD& sd, const SU_SD& r, int item) {
  TVLM& v = Vlm();
  const std::string key = sd.HorseKey(r.Umaban);
  switch (item) {
    case kResultCheckDate: case kResultCheckHorseComment: case kResultCheckHorseCommentS: {
      const int index = CheckHorseIndex(r);
      if (index < 0) {
        v.messenger().Show(item == 35 ? SJ(u8"チェック馬の設定日は、チェック馬に対してのみ変更できます") + "\r\n" +
                                            SJ(u8"設定日を指定した場合は、まずチェック馬に登録して下さい")
                                      : SJ(u8"チェック馬コメントは、チェック馬に対してのみ入力できます") + "\r\n" +
                                            SJ(u8"コメントを入力した場合は、まずチェック馬に登録して下さい"));
        return false;
      }
      if (item == 35) {
        CheckHorses().EditCheckHorseDate(index);
      } else {
        CheckHorses().EditCheckHorseComment(index);
      }
      return true;
    }
    case kResultResultComment: case kResultResultCommentS:
      return EditComment(key, HorseCaption(r), kEditResult) == 1;
    case kResultForecastComment: case kResultForecastCommentS:
      return EditComment(key, HorseCaption(r), kEditForecast) == 1;
    case kResultHorseComment: case kResultHorseCommentS:
      return EditComment(r.Horse.UXCode.view(), HorseCaption(r), kEditUma) == 1;
    case kResultKolComment: case kResultKolCommentS:
      return EditKolComment(key, MonthDay(sd), RaceCaption(sd, r), 0);
    case kResultKolNextMemo: case kResultKolNextMemoS:
      return EditKolComment(key, MonthDay(sd), RaceCaption(sd, r), 1);
    // The editor numbers its kinds 10 for jockey and 11 for trainer, unlike the 0 and 1 that
    // GetKisiChokComment takes for reading.
    case kResultJockeyCommentS: return EditKisiChokComment(10, r.Kisi.KCCode, r.Kisi.KCName.view());
    case kResultTrainerCommentS:
      return EditKisiChokComment(11, r.Chok.KCCode, r.Chok.KCName.view());
    default: return false;
  }
}

int CommentCommandTab(const ColumnMap& map, int tab, bool forecast) {
  // Either item of the pair is enough to stay: with `forecast` false, a map holding 43 but not 37
  // keeps `tab`, and one holding neither gives 6.
  const int a = forecast ? 38 : 37, b = forecast ? 44 : 43;
  const bool shown = std::find(map.items.begin(), map.items.end(), a) != map.items.end() ||
                     std::find(map.items.begin(), map.items.end(), b) != map.items.end();
  return shown ? tab : forecast ? 7 : 6;
}

}  // namespace zelq
