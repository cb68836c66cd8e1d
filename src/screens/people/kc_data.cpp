// The data screen's display: the label texts from the master record, the
// placing texts, the check state, the comment and the memo state.
#include "screens/people/kc_data.h"

#include "app/function_keys.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/date_texts.h"
#include "foundation/external_files.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/people/kc_people_settings.h"
#include "store/ck_colors.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

using Block = KCMasterRecord::Block;

std::string KCDataTrim(std::string_view t) { return std::string(TrimBlanks(t)); }

// Groups joined by CR LF.
template <class F>
std::string KCDataLines(int count, F group) {
  // CR LF goes between groups and not after the last, so three groups give "a\r\nb\r\nc" and the
  // line count equals `count`.
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += "\r\n";
    text += group(i);
  }
  return text;
}

// A rank of 0 or below gives an empty text, which leaves the label blank.
std::string KCRankText(int rank) {
  return rank > 0 ? SJ(u8"【第") + ZenkakuNum2(rank) + SJ(u8"位】") : std::string();
}

// Lists up to three wins and stops at the first slot without a year, so a filled slot after an
// empty one is not shown.
std::string KCGradedWins(const KCMasterRecord& m) {
  std::string text;
  for (int i = 0; i < 3; ++i) {
    const KCMasterRace w = m.GradedWin(i);
    if (w.Year() < 1) break;
    std::string name = StripSpaces(w.shortName, 40);
    // The grade letter becomes a number by its distance from 'A': 'B' gives 1 + 1 = 2, shown as
    // "・Ｇ２". Other grades leave the name as it is.
    if (w.grade >= 'A' && w.grade <= 'C') name += SJ(u8"・Ｇ") + ZenkakuDigits(w.grade - 'A' + 1);
    // The race name is padded to 26 bytes so that the horse names line up; a longer name is not
    // cut. The extra "\n" after CR LF leaves an empty line between wins.
    text += RaceKeyText(RaceIdToRaceKey(w.raceId), 7) + StrFormat("  %-26s  ", name.c_str()) +
            w.horseName + "\r\n\n";
  }
  return text;
}

}  // namespace

// The titles pair with the placing texts by line position alone: flat, jump, an empty line, then
// the ten courses. They must keep the order in which ShowData joins the places.
std::string KCData::PlaceRowTitles() {
  return SJ(
      u8"平地\r\n障害\r\n\n札幌\r\n函館\r\n福島\r\n新潟\r\n東京\r\n中山\r\n中京\r\n京都\r\n阪神\r\n"
      u8"小倉");
}

std::string KCData::BandRowTitles() {
  return SJ(u8"芝～1600\r\n芝～2200\r\n芝～\r\nダ～1600\r\nダ～2200\r\nダ～");
}

// With w 3, mode 1 and counts 10, 8, 7, 5, 4, 16, rest is 25 and sum is 50, so the text is " 10-
// 8-  7-  25(  50)" and the rate is (10 + 8) * 100 / 50 = 36.0%. The last two columns are one
// digit wider because they hold sums.
std::string KCData::FormatPlacings(const KCPlacings& p, int w, int mode) {
  const std::string format = "%" + std::to_string(w) + "d-%" + std::to_string(w) + "d-%" +
                             std::to_string(w) + "d-%" + std::to_string(w + 1) + "d(%" +
                             std::to_string(w + 1) + "d)";
  const int rest = p[3] + p[4] + p[5];
  const int sum = p[0] + p[1] + p[2] + rest;
  std::string text = StrFormat(format.c_str(), p[0], p[1], p[2], rest, sum);
  // A group without starts gets no rate, which also keeps the division away from a zero sum.
  if (sum > 0) {
    // A mode other than 0 or 1 counts the top three.
    const int top = mode == 0 ? p[0] : mode == 1 ? p[0] + p[1] : p[0] + p[1] + p[2];
    text += StrFormat(" %5.1f%%", top * 100.0 / sum);
  }
  return text;
}

KCData::KCData() {
  // Reads the same character that StoreSettings writes. A value outside 0 to 2 falls back to 1,
  // the top-two rate.
  const int mode = PeopleSettings().WindowFlag.Digit(kc_flag::kDataRateMode + 1);
  rateMode = mode >= 0 && mode <= 2 ? mode : 1;
}

bool KCData::LargeSetting() { return PeopleSettings().On(kc_flag::kDataLarge); }

void KCData::StoreSettings(bool large) const {
  PeopleState& s = PeopleSettings();
  // The mode is stored as one character, so rateMode has to stay a single digit for the
  // constructor to read it back.
  s.WindowFlag.Set(kc_flag::kDataRateMode + 1, static_cast<char>('0' + rateMode));
  s.SetOn(kc_flag::kDataLarge, large);
}

std::string KCData::ShortName() const { return KCDataTrim(person.KCName.view()); }

// Reads into a local string first and returns on failure before any member for the display is
// replaced. ChooseOther relies on this: after a failed read it only has to put `person` back.
bool KCData::ShowData() {
  TVLM& v = Vlm();
  std::string read;
  if (!(IsJockey() ? v.ReadKisiMaster(person, read) : v.ReadChokMaster(person, read))) return false;
  master_ = std::move(read);
  // Built on master_, since `read` has just been moved from.
  const KCMasterRecord m(kind, master_);
  KCDataTexts t;
  const std::string name = ShortName();
  // The limits count Shift_JIS bytes: "騎手:" takes 5 and "調教師:" 7, so both captions leave 8 bytes,
  // or four full-width characters, for the name.
  t.caption =
      IsJockey() ? LeftBytes(SJ(u8"騎手:") + name, 13) : LeftBytes(SJ(u8"調教師:") + name, 15);
  t.otherButton = IsJockey() ? SJ(u8"別の騎手のデータを表示") : SJ(u8"別の調教師のデータを表示");
  t.sei = KCDataTrim(ExpandZenkakuSpaces(m.FullName()));
  t.seiHint = StrFormat("%5.5d", person.KCCode);
  // For area 4 the roman name is the label and the kana its hint; for the other areas it is the
  // other way round.
  if (person.KCArea == 4) {
    t.kana = KCDataTrim(m.RomanName());
    t.kanaHint = KCDataTrim(m.KanaSurname()) + "   " + KCDataTrim(m.KanaGivenName());
  } else {
    t.kana = KCDataTrim(m.KanaSurname()) + "   " + KCDataTrim(m.KanaGivenName());
    t.kanaHint = KCDataTrim(m.RomanName());
  }
  t.seinen = Date8ToJpText(m.BirthDate()) + PersonAgeParenText(m.BirthDate(), "") +
             ((person.KCFlags & kKCFlagFemale) != 0 ? SJ(u8"♀") : std::string());
  t.shozoku = std::string(ShozokuName(person.KCArea));
  if (!IsJockey()) {
    // A trainer gets the region only in areas 3 and 4, cut to 8 bytes. A jockey's text has a colon
    // in every case, followed by the first that applies: stable trainer, "フリー" for areas 1 and 2,
    // or the region for areas 3 and 4.
    if (person.KCArea == 3 || person.KCArea == 4)
      t.shozoku += ":" + LeftBytes(m.InvitedRegion(), 8);
  } else {
    t.shozoku += ":";
    const int trainer = m.StableTrainerCode();
    if (trainer > 0) {
      t.shozoku += StripSpaces(v.GetChok(trainer).KCName.view(), 8);
    } else if (person.KCArea == 1 || person.KCArea == 2) {
      t.shozoku += SJ(u8"フリー");
    } else if (person.KCArea == 3 || person.KCArea == 4) {
      t.shozoku += StripSpaces(m.InvitedRegion(), 20);
      t.shozokuUiFont = true;
    }
  }
  t.makeDate = Date8ToJpText(m.MakeDate());
  const char area = m.AreaCode();
  // Areas '3' and '4' leave the licence text empty. Otherwise the licence year counts as year 1:
  // 2010 seen in 2024 gives 2024 - 2010 + 1 = 15年目. A retired person gets the year without the
  // count.
  if (area != '3' && area != '4') {
    const int licence = m.LicenceYear();
    t.hatsumen = m.Retired() ? StrFormat(SJ(u8"%4d年").c_str(), licence)
                             : StrFormat(SJ(u8"%4d年(").c_str(), licence) +
                                   std::to_string(v.CurYear - licence + 1) + SJ(u8"年目)");
  }
  // Retirement goes before the jockey's qualification, so a retired jockey shows only [抹消]. For an
  // active trainer the text stays empty.
  if (m.Retired()) {
    t.del = SJ(u8"[抹消]");
  } else if (IsJockey()) {
    switch (m.Qualification()) {
      case '1':
        t.del = SJ(u8"[平･障]");
        break;
      case '2':
        t.del = SJ(u8"[平地]");
        break;
      case '3':
        t.del = SJ(u8"[障害]");
        break;
      default:
        break;
    }
  }
  const int setYear = m.SetYear(KCMasterRecord::kThisYear);
  const std::string_view made = m.MakeDate();
  // The "as of" day is shown only if the record was made in the year its figures cover: made
  // 20240315 with set year 2024 gives 3月15日現在, while made 20250106 gives the full-year title. The
  // length test comes first because the substr calls need all eight digits.
  if (made.size() == 8 && setYear == StrToIntZ(made.substr(0, 4))) {
    t.thisYear = StrFormat(SJ(u8"%4d年成績(%1d月%1d日現在)").c_str(), setYear,
                           StrToIntZ(made.substr(4, 2)), StrToIntZ(made.substr(6, 2)));
  } else {
    t.thisYear = StrFormat(SJ(u8"%4d年全成績").c_str(), setYear);
  }
  // Last year's title is worked out as the year before the this-year block, not read from the
  // record.
  t.lastYear = StrFormat(SJ(u8"%4d年全成績").c_str(), setYear - 1);
  t.rankThis = KCRankText(person.KCRankThisYear);
  t.rankLast = KCRankText(person.KCRankLastYear);
  t.hAll = FormatPlacings(m.Flat(KCMasterRecord::kCareer), 4, rateMode);
  t.sAll = FormatPlacings(m.Jump(KCMasterRecord::kCareer), 4, rateMode);
  t.hAllThis = FormatPlacings(m.Flat(KCMasterRecord::kThisYear), 3, rateMode);
  t.sAllThis = FormatPlacings(m.Jump(KCMasterRecord::kThisYear), 3, rateMode);
  t.hAllLast = FormatPlacings(m.Flat(KCMasterRecord::kLastYear), 3, rateMode);
  t.sAllLast = FormatPlacings(m.Jump(KCMasterRecord::kLastYear), 3, rateMode);
  const auto places = [&](Block b) {
    return KCDataLines(KCMasterRecord::kPlaces,
                       [&](int p) { return FormatPlacings(m.PlaceFlat(b, p), 3, rateMode); });
  };
  t.p01This = places(KCMasterRecord::kThisYear);
  t.p01Last = places(KCMasterRecord::kLastYear);
  // Since `t` starts empty on each display, a trainer has blank band, first-ride and first-win
  // texts even when a jockey was shown before.
  if (IsJockey()) {
    const auto bands = [&](Block b) {
      return KCDataLines(KCMasterRecord::kBands,
                         [&](int i) { return FormatPlacings(m.Band(b, i), 3, rateMode); });
    };
    t.c1This = bands(KCMasterRecord::kThisYear);
    t.c1Last = bands(KCMasterRecord::kLastYear);
    const KCMasterRace ride = m.FirstRide();
    // Year 0 means that the record holds no first ride, and the label stays blank. The first win
    // below is tested in the same way.
    if (ride.Year() != 0) {
      t.hatsu =
          Date8ToJpText(PartText(ride.raceId, race_id::Date)) + "  " +
          RaceKeyText(RaceIdToRaceKey(ride.raceId), 4) + "  " + LeftBytes(ride.horseName, 18) +
          " " +
          ChakuText(static_cast<uint8_t>(ride.position), static_cast<uint8_t>(ride.abnormality));
    }
    const KCMasterRace win = m.FirstWin();
    if (win.Year() != 0) {
      t.hatsuWin = Date8ToJpText(PartText(win.raceId, race_id::Date)) + "  " +
                   RaceKeyText(RaceIdToRaceKey(win.raceId), 4) + "  " +
                   LeftBytes(win.horseName, 18);
    }
  }
  t.gradeWin = KCGradedWins(m);
  // The texts are replaced in one step once all are built; then the states that depend on the
  // person's code and name are refreshed.
  texts_ = std::move(t);
  UpdateMemoState();
  ShowCheckState();
  ShowComment();
  return true;
}

void KCData::ShowCheckState() {
  TVLM& v = Vlm();
  // Asked from TVLM by code, not taken from `person`, which is a copy and would miss a check
  // changed after it was made.
  checkType = IsJockey() ? v.GetKisiCheckFlag(person.KCCode) : v.GetChokCheckFlag(person.KCCode);
  checkColor = GetCKColorDef(checkType, -1);
}

void KCData::ShowComment() {
  // Cleared first so that the previous person's comment cannot remain. A comment made only of
  // blanks is kept as text but does not set hasComment.
  comment.clear();
  GetKisiChokComment(kind, person.KCCode, &comment);
  hasComment = !TrimBlanks(comment).empty();
}

std::string KCData::ExternalName() const { return StripSpaces(person.KCName.view(), 8); }
std::string KCData::ExternalKey() const {
  // Jockey code 666 gives "K00666" and a trainer with the same code "C00666", so the two kinds do
  // not share a key.
  return (IsJockey() ? "K" : "C") + StrFormat("%5.5d", person.KCCode);
}

void KCData::UpdateMemoState() {
  hasExternalFile = ShowExternalFile(ExternalName(), ExternalKey(), "", ExternalKind(), nullptr, 2);
  memoCaption = ExternalName() + (hasExternalFile ? SJ(u8" のメモファイルを開く")
                                                  : SJ(u8" のメモファイルを作成する"));
}

std::vector<std::string> KCData::FunctionKeyLabels() const {
  std::vector<std::string> labels = KeyLabels({
      {2, u8"ｺﾒﾝﾄ編集"},
      {3, u8"成績"},
      {4, u8"重賞等"},
      {5, u8"戦歴"},
      {9, u8"ﾁｪｯｸ変更"},
      {10, u8"別人ﾃﾞｰﾀ"},
      {11, u8"メモ編集"},
      {12, u8"閉じる"},
  });
  // These keys belong to ManagedHorses and HillTraining, which refuse a jockey. Number 26 is
  // Shift+F6.
  if (!IsJockey()) AddKeyLabels(labels, {{6, u8"管理馬"}, {7, u8"坂路調教"}, {26, u8"全管理馬"}});
  return labels;
}

}  // namespace zelq
