// Group captions of the summary output in formatted text and CSV, their
// widths and their CSV titles.
#include "screens/racelist/output/dlog_sum_group_captions.h"

#include <cstdio>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/output/dlog_sum_caption_parts.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace sum_caption {

KCRecord Jockey(std::string_view code) { return Vlm().GetKisiByCodeStr(code); }
KCRecord Trainer(std::string_view code) { return Vlm().GetChokByCodeStr(code); }
std::string ShortName(const KCRecord& r) { return std::string(TrimBlanks(r.KCName.view())); }

// The cut has to come first, because the format's width only pads and would let a longer text
// through. Both steps count bytes, so a full-width character takes two of the width.
std::string PadTo(std::string_view text, int width) {
  const std::string cut = FitBytes(text, static_cast<size_t>(width));
  return StrFormat("%-*s", width, cut.c_str());
}

// The empty test must stay ahead of key.front(), which needs at least one character. The leading
// blank is looked for in the untrimmed key. "%2AB" gives "AB", while "%2" gives an empty text and
// not nullopt, a difference that SumCaptionTextImpl relies on for its fallback.
std::optional<std::string> RaceMarkPart(std::string_view key) {
  const std::string_view t = TrimBlanks(key);
  if (t.empty() || t == SJ(u8"(無し)") || key.front() == ' ') return std::nullopt;
  return std::string(t.size() > 2 ? t.substr(2, 4) : std::string_view());
}

// The group's keyNum serves as an index here, into the previous runs for kind 68 and into the rows
// otherwise. Only its bounds are checked, so the context must carry the same lists that the
// indexes were taken from; a reordered list would yield another run's mark.
std::string RunRaceMark(const TDLDosu& g, const SumCaptionContext& c) {
  const std::vector<OS_UD>* list = c.kind == 68 ? c.prevRuns : c.rows;
  if (list == nullptr || g.keyNum < 0 || static_cast<size_t>(g.keyNum) >= list->size()) return {};
  const std::string_view mark = (*list)[static_cast<size_t>(g.keyNum)].OSRaceMark[0].view();
  if (TrimBlanks(mark).empty()) return {};
  return std::string(mark.size() > 2 ? mark.substr(2, 4) : std::string_view());
}

// The prefix is matched without regard to case, and a key without it comes back unchanged, not
// even trimmed. In the list form only the first two items are tried: ";@SD ,slow" gives "slow",
// but ";@SD,,slow" falls through to the whole trimmed list, ",,slow". The flag is cleared first,
// so a caller that passes one gets a definite answer on each path.
std::string CommentCaption(std::string_view key, bool* listForm) {
  if (listForm != nullptr) *listForm = false;
  if (key.size() < 4 || CompareTextCI(key.substr(0, 4), ";@SD") != 0) return std::string(key);
  if (listForm != nullptr) *listForm = true;
  const std::string_view list = key.substr(4);
  const size_t comma = list.find(',');
  const std::string_view first = TrimBlanks(list.substr(0, comma));
  if (!first.empty()) return std::string(first);
  if (comma != std::string_view::npos) {
    const std::string_view rest = list.substr(comma + 1);
    const std::string_view second = TrimBlanks(rest.substr(0, rest.find(',')));
    if (!second.empty()) return std::string(second);
  }
  return std::string(TrimBlanks(list));
}

std::string CheckNickPart(std::string_view type3, std::string_view prefix) {
  const int type = StrToIntZ(type3);
  if (type == 999) return SJ(u8"(チェック無し)");
  return CheckTypeName(type, prefix);
}

bool NoCheckColour(std::string_view code) { return code == "z-----"; }

// Both forms take eight bytes, as in "Type[07]", which keeps the pairs of the jockey and trainer
// type kind aligned.
std::string TypePart(int n) { return n == 0 ? SJ(u8"Type無し") : StrFormat("Type[%2.2d]", n); }

// The test is needed because substr throws when the start lies past the end. A key that is too
// short thus yields empty pieces, and the callers can slice paired keys without checking their
// length.
std::string_view Part(std::string_view key, size_t from, size_t n) {
  return from < key.size() ? key.substr(from, n) : std::string_view();
}

// A kind 3 key is the foreign-bred sign ("$" or a blank) and the name; the
// captions show the name alone.
std::string_view HorseKeyName(std::string_view key) { return Part(key, 1, std::string_view::npos); }
std::string HorseName(std::string_view key) { return std::string(TrimBlanks(HorseKeyName(key))); }

// The item is reached in two steps: the number is written with eight digits (1234 becomes
// "00001234") and looked up in the store, then the horse is sought in the loaded horse group.
// `found` reports the first step only, so it can be true while the text is empty. It is written
// without a null test and must point to a bool.
std::string HorseItemText(const TDLDosu& g, const SumCaptionContext& c, bool* found) {
  *found = false;
  if (c.horseGroup == nullptr) return {};
  UmaIndexEntry entry;
  entry.UXCode = StrFormat("%8.8d", g.keyNum);
  if (Vlm().FindHorseByPedigreeNo(entry) < 0) return {};
  *found = true;
  const int i = c.horseGroup->FindLastOfKey(entry.UXCode.view());
  if (i < 0) return {};
  const TUList& u = c.horseGroup->UmaGroup[static_cast<size_t>(i)];
  switch (c.dispUdItem) {
    case kDispUdOwner:
      return u.OwnerName;
    case kDispUdTrainer: {
      // The trainer code comes from the store's entry, whereas owner and sire are read from the
      // horse group. A horse missing from the group still gets no trainer, since the function has
      // returned by then.
      const KCRecord t = Vlm().GetChok(entry.UXChokCode);
      return std::string(ShozokuMark(t.KCArea)) + ShortName(t);
    }
    case kDispUdSire:
      return u.SireName;
    default: return {};
  }
}

std::string WeekText(std::string_view key, bool text) {
  if (key.empty()) return SJ(u8"(不明)");
  // The text form has a blank before the week sign, the CSV form has none. Together they are three
  // bytes, which is why the week kinds are 13 wide and the day kinds 10.
  return Date8ToDotText(key) + (text ? SJ(u8" 週") : SJ(u8"週"));
}

std::string DayText(std::string_view key) { return key.empty() ? SJ(u8"(不明)") : Date8ToDotText(key); }

}  // namespace sum_caption

namespace sum_caption {

// Kind 36's name: "地方・他", a jockey, or the key.
std::string PrevJockeyText(std::string_view key) {
  // Must be tested before the number, since "00000" counts as 0 and would otherwise be returned as
  // the bare key. Keys that begin with the diamond are kept as they are, even if a number could be
  // read from them.
  if (key == "00000") return SJ(u8"地方・他");
  if ((key.size() < 2 || key.substr(0, 2) != SJ(u8"◆")) && StrToIntZ(key) > 0) return ShortName(Jockey(key));
  return std::string(key);
}

// Kind 52's jockey of an eight-character code, or the code when unknown.
std::string ChangeJockey(std::string_view code8) {
  // This lookup goes by number, unlike Jockey, which takes the code as text. A negative record
  // number marks an unknown jockey, and the caption then shows the code itself.
  const KCRecord r = Vlm().GetKisi(StrToIntZ(code8));
  if (r.KCRecNo < 0) return std::string(code8);
  return ShortName(r);
}

std::string Kind76Part(std::string_view code, bool csv) {
  // The text form is built from half-width kana and blanks to take eight bytes, as many as a
  // six-character code in brackets, so the "x" between the two parts stays in its column. CSV
  // needs no alignment and gets the plain wording.
  if (NoCheckColour(code)) return csv ? SJ(u8"チェック無し") : SJ(u8" ﾁｪｯｸ無 ");
  return "[" + std::string(code) + "]";
}


// The widths have to match what SumCaptionTextImpl builds. Jockey and trainer need 8 + 2 + 8 = 18
// with the two-byte dot, the type pair 8 + 1 + 8 = 17, and the single-race kinds 29 + 4 = 33 with
// the race mark. When a caption's layout changes, its width here has to change too; a kind that is
// not listed gives 0.
int SumCaptionWidthImpl(int kind) {
  switch (kind) {
    case kSumKindWaku: case kSumKindUmaban: case kSumKindRaceNo: case kSumKindColour:
    case kSumKindHorseMark1: case kSumKindHorseMark2: case kSumKindHorseMark3:
    case kSumKindPrevWaku:
    case kSumKindHorseMark4: case kSumKindHorseMark5: case kSumKindHorseMark6:
    case kSumKindHorseMark7: case kSumKindHorseMark8:
      return 4;
    case kSumKindNichiji: case kSumKindBirthMonth: case kSumKindPrevHorseMark1:
    case kSumKindIndexRank: case kSumKindIndexDiff: case kSumKindPrevHorseMark2:
    case kSumKindPrevHorseMark3: case kSumKindPrevUmaban: case kSumKindWork1Rank:
    case kSumKindWork2Rank:
    case kSumKindPrevHorseMark4: case kSumKindPrevHorseMark5: case kSumKindPrevHorseMark6:
    case kSumKindPrevHorseMark7: case kSumKindPrevHorseMark8:
      return 6;
    case kSumKindJockey: case kSumKindMonth: case kSumKindClass: case kSumKindPlace:
    case kSumKindNinki: case kSumKindGoing: case kSumKindRunners: case kSumKindInterval:
    case kSumKindPrevPlace: case kSumKindPrevJockey: case kSumKindPrevGoing:
    case kSumKindPrevRunners:
    case kSumKindRaceMark1: case kSumKindCareer: case kSumKindPrevRaceMark1: case kSumKindPci3:
    case kSumKindRpci: case kSumKindLast3fPointDiff: case kSumKindWork1: case kSumKindWork2:
    case kSumKindPrevPci3: case kSumKindPrevRpci:
    case kSumKindRaceMark2: case kSumKindRaceMark3: case kSumKindPrevRaceMark2:
    case kSumKindPrevRaceMark3: case kSumKindPlaceNinki:
      return 8;
    case kSumKindRunningStyle: case kSumKindYear: case kSumKindPrevNyusen: case kSumKindPrevNinki:
    case kSumKindPrevClass: case kSumKindPrevRunningStyle: case kSumKindJockeyChange2:
    case kSumKindJockeyClass: case kSumKindTrainerClass: case kSumKindCourseKubun:
    case kSumKindIndexValue:
    case kSumKindDayHistory: case kSumKindMonthCumulative: case kSumKindDayCumulative:
    case kSumKindJikeiNinki1: case kSumKindJikeiNinki2: case kSumKindJikeiNinki3:
    case kSumKindJikeiNinki4: case kSumKindJikeiPlaceNinki1: case kSumKindJikeiPlaceNinki2:
    case kSumKindJikeiPlaceNinki3:
    case kSumKindJikeiPlaceNinki4: case kSumKindPrevKakutei: case kSumKindBirthPlace:
      return 10;
    case kSumKindAge: case kSumKindCorner1: case kSumKindCorner4: case kSumKindCorner3:
    case kSumKindCorner2: return 11;
    case kSumKindTrainer: case kSumKindDistance: case kSumKindBodyWeight: case kSumKindPrevDistance:
    case kSumKindPrevRaceName: case kSumKindBlinker: case kSumKindPrevCorner1:
    case kSumKindPrevCorner4: case kSumKindCheckHorse: case kSumKindPrevCorner3:
    case kSumKindMeeting:
    case kSumKindPrevCorner2: case kSumKindResultCommentWords: case kSumKindForecastCommentWords:
    case kSumKindRaceCommentWords: case kSumKindKolCommentWords: case kSumKindKolMemoWords:
    case kSumKindCheckHorseCommentWords: case kSumKindWork1Words: case kSumKindWork2Words:
      return 12;
    case kSumKindKinryo: case kSumKindPrevMargin: case kSumKindCheckSireColour:
    case kSumKindCheckDamSireColour: case kSumKindWeekHistory: case kSumKindWeekCumulative:
    case kSumKindPrevBodyWeight: return 13;
    case kSumKindCourse: case kSumKindWinOdds: case kSumKindPrevCourse: case kSumKindPrevKinryo:
    case kSumKindRaceName: case kSumKindIndexRange: case kSumKindPlacePay: case kSumKindWinPay:
    case kSumKindJikeiOdds1: case kSumKindJikeiOdds2: case kSumKindJikeiOdds3:
    case kSumKindJikeiOdds4: case kSumKindPlaceOddsLow: case kSumKindJikeiPlaceOdds1:
    case kSumKindJikeiPlaceOdds2: case kSumKindJikeiPlaceOdds3: case kSumKindJikeiPlaceOdds4:
      return 14;
    case kSumKindGeneration: return 16;
    case kSumKindJockeyTrainerType: case kSumKindNinkiTrend: case kSumKindPlaceNinkiTrend:
      return 17;
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindJockeyTrainer: case kSumKindJockeyChange1: case kSumKindMarketPrice:
    case kSumKindMarket: case kSumKindRaceOwner: return 18;
    case kSumKindCheckNicksColour: case kSumKindCourseGroup: case kSumKindPrevCourseGroup:
      return 20;
    case kSumKindHorse: return 21;
    case kSumKindCheckSire: case kSumKindCheckDamSire: case kSumKindCheckOwner:
    case kSumKindCheckRaceOwner: case kSumKindWork1ByWork2: case kSumKindWork2ByWork1:
    case kSumKindCheckBreeder: return 24;
    case kSumKindPrevEachRace: case kSumKindEachRace: return 33;
    case kSumKindCheckNicks: return 38;
    default: return 0;
  }
}

int SumOutputCaptionWidthImpl(const SumCaptionContext& c) {
  // The horse item adds its own 20 to the name's 21, giving 41, so this needs the whole context
  // and not just the kind.
  return SumCaptionWidthImpl(c.kind) + (c.ShowsHorseItem() ? 20 : 0);
}

// A title with two names belongs to a kind for which SumCaptionCsvImpl writes two fields, so the
// two functions must change together.
std::string SumCsvGroupTitleImpl(int kind) {
  const char8_t* t = nullptr;
  switch (kind) {
    case kSumKindJockeyTrainer: t = u8"騎手,調教師"; break;
    case kSumKindJockeyChange1: t = u8"前走騎手,今回騎手"; break;
    case kSumKindJockeyChange2: t = u8"今走,前走"; break;
    case kSumKindCheckNicks: t = u8"父タイプ,母父タイプ"; break;
    case kSumKindRaceMark1: t = u8"レース印1"; break;
    case kSumKindPrevEachRace: t = u8"前走レース,前走レース印1"; break;
    case kSumKindCareer: t = u8"キャリア"; break;
    case kSumKindCheckNicksColour: t = u8"父タイプ色,母父タイプ色"; break;
    case kSumKindPrevRaceMark1: t = u8"前走レース印1"; break;
    case kSumKindJockeyTrainerType: t = u8"騎手タイプ,調教師タイプ"; break;
    case kSumKindPrevWaku: t = u8"前走枠番"; break;
    case kSumKindPrevUmaban: t = u8"前走馬番"; break;
    case kSumKindWeekHistory: t = u8"週別履歴"; break;
    case kSumKindDayHistory: t = u8"日別履歴"; break;
    case kSumKindWork1Rank: t = u8"ワーク1(順位)"; break;
    case kSumKindWork2Rank: t = u8"ワーク2(順位)"; break;
    case kSumKindPrevPci3: t = u8"前走PCI3"; break;
    case kSumKindPrevRpci: t = u8"前走RPCI"; break;
    case kSumKindMonthCumulative: t = u8"年月累積"; break;
    case kSumKindWeekCumulative: t = u8"週別累積"; break;
    case kSumKindDayCumulative: t = u8"日別累積"; break;
    case kSumKindRaceMark2: t = u8"レース印2"; break;
    case kSumKindRaceMark3: t = u8"レース印3"; break;
    case kSumKindPrevRaceMark2: t = u8"前走レース印2"; break;
    case kSumKindPrevRaceMark3: t = u8"前走レース印3"; break;
    case kSumKindEachRace: t = u8"レース,レース印1"; break;
    // Kinds without a title of their own leave here with an empty text, so the conversion below
    // does not meet a null pointer.
    default: return {};
  }
  return detail::SjisFromU8(t);
}

// The span cannot be worked out from the number of parts: jockey and trainer give 2, while the
// jockey changes, also made of two parts, give 3. A new kind that needs more than 1 has to be
// listed.
int SumCaptionHeadSpanImpl(int kind) {
  switch (kind) {
    case kSumKindHorse: case kSumKindJockeyTrainer: case kSumKindPrevEachRace:
    case kSumKindJockeyTrainerType: case kSumKindCourseGroup: case kSumKindPrevCourseGroup:
    case kSumKindEachRace: return 2;
    case kSumKindJockeyChange1: case kSumKindJockeyChange2: case kSumKindCheckNicks:
    case kSumKindCheckNicksColour: return 3;
    default: return 1;
  }
}

// Builds the caption from the group's key, which for paired kinds holds both codes side by side at
// fixed positions. Kinds without a case show the key itself. SumCaptionCsvImpl falls back on this
// function, so a change here also reaches the CSV output of the kinds it does not treat
// separately.
std::string SumCaptionTextImpl(const TDLDosu& g, const SumCaptionContext& c) {
  const std::string& k = g.key;
  switch (c.kind) {
    case kSumKindJockey: return StripSpacesIfOpt(ShortName(Jockey(k)), 8);
    case kSumKindTrainer: {
      const KCRecord t = Trainer(k);
      return std::string(ShozokuMark(t.KCArea)) + ShortName(t);
    }
    case kSumKindHorse: {
      // The name is not trimmed here, unlike in the CSV caption, so blanks that pad it in the key
      // stay in front of the item. A horse that is not found simply gets an empty item, since
      // `found` is not looked at.
      const std::string name(HorseKeyName(k));
      if (!c.ShowsHorseItem()) return name;
      bool found = false;
      return name + " " + ZenkakuFieldText(HorseItemText(g, c, &found), 60);
    }
    case kSumKindPrevRaceName: case kSumKindRaceName:
      return std::string(TrimBlanks(FitBytes(k, 12)));
    case kSumKindPrevJockey: return PrevJockeyText(k);
    case kSumKindJockeyTrainer:
      // Padding the first name to eight bytes puts the dot in the same column on each line,
      // however short the name is. The second name ends the caption and needs no padding.
      return PadTo(ShortName(Jockey(Part(k, 0, 5))), 8) + SJ(u8"・") + ShortName(Trainer(Part(k, 5, 5)));
    case kSumKindJockeyChange1:
      return PadTo(ChangeJockey(Part(k, 0, 8)), 8) + SJ(u8"→") + ChangeJockey(Part(k, 8, 8));
    case kSumKindJockeyChange2:
      return BracketNumberText(StrToIntZ(Part(k, 0, 2))) + SJ(u8"→") + BracketNumberText(StrToIntZ(Part(k, 2, 2)));
    case kSumKindCheckNicks:
      return PadTo(CheckNickPart(Part(k, 0, 3), "Type"), 18) + "x" + CheckNickPart(Part(k, 3, 3), "Type");
    case kSumKindCheckHorse: return CheckHorseList::CheckHorseTypeName(g.keyNum);
    case kSumKindRaceMark1: case kSumKindPrevRaceMark1: case kSumKindRaceMark2:
    case kSumKindRaceMark3: case kSumKindPrevRaceMark2: case kSumKindPrevRaceMark3:
      // A key without a mark, such as "(無し)", is shown as its own trimmed text. A marker and
      // colour code with nothing after them give an empty caption, because RaceMarkPart then
      // returns a value.
      return RaceMarkPart(k).value_or(std::string(TrimBlanks(k)));
    // The mark follows at a fixed column after 29 bytes of the race text, and a longer text is cut
    // there.
    case kSumKindPrevEachRace: case kSumKindEachRace: return PadTo(k, 29) + RunRaceMark(g, c);
    case kSumKindCheckNicksColour:
      return Kind76Part(Part(k, 0, 6), false) + "x" + Kind76Part(Part(k, 6, 6), false);
    case kSumKindJockeyTrainerType:
      return TypePart(StrToIntZ(Part(k, 0, 2))) + "x" + TypePart(StrToIntZ(Part(k, 2, 2)));
    case kSumKindWeekHistory: case kSumKindWeekCumulative: return WeekText(k, true);
    case kSumKindDayHistory: case kSumKindDayCumulative: return DayText(k);
    case kSumKindCourseGroup: case kSumKindPrevCourseGroup:
      // Only a key of exactly four characters is translated into a course group's text; any other
      // is shown unchanged.
      return k.size() == 4 ? CourseGroupInfo(k, 1) : k;
    case kSumKindResultCommentWords: case kSumKindForecastCommentWords:
    case kSumKindRaceCommentWords: case kSumKindKolCommentWords: case kSumKindKolMemoWords:
    case kSumKindCheckHorseCommentWords: case kSumKindWork1Words: case kSumKindWork2Words:
      return CommentCaption(k);
    default: return k;
  }
}

// Paired kinds need a case of their own, because their parts become two fields with the context's
// separator between them, without the dots, arrows and padding of the text form.
std::string SumCaptionCsvImpl(const TDLDosu& g, const SumCaptionContext& c) {
  const std::string& k = g.key;
  const std::string& sep = c.separator;
  switch (c.kind) {
    case kSumKindHorse: {
      std::string name = StripSpacesIfOpt(HorseName(k), 19);
      if (!c.ShowsHorseItem()) return name;
      bool found = false;
      const std::string item = HorseItemText(g, c, &found);
      // Item 2 goes out without quoting, the others pass through QuoteCsvField. The separator is
      // written even when the item is empty, so the number of fields stays the same from horse to
      // horse.
      return name + sep + (c.dispUdItem == 2 ? item : QuoteCsvField(item));
    }
    case kSumKindJockeyTrainer:
      return ShortName(Jockey(Part(k, 0, 5))) + sep + ShortName(Trainer(Part(k, 5, 5)));
    case kSumKindJockeyChange1:
      return ChangeJockey(Part(k, 0, 8)) + sep + ChangeJockey(Part(k, 8, 8));
    case kSumKindJockeyChange2:
      return BracketNumberText(StrToIntZ(Part(k, 0, 2))) + sep + BracketNumberText(StrToIntZ(Part(k, 2, 2)));
    case kSumKindCheckNicks:
      return CheckNickPart(Part(k, 0, 3), "Type") + sep + CheckNickPart(Part(k, 3, 3), "Type");
    case kSumKindPrevEachRace: case kSumKindEachRace:
      // Each part is quoted by itself; quoting the joined text would turn the separator into part
      // of a single field.
      return QuoteCsvField(k) + sep + QuoteCsvField(RunRaceMark(g, c));
    case kSumKindCheckNicksColour:
      return Kind76Part(Part(k, 0, 6), true) + sep + Kind76Part(Part(k, 6, 6), true);
    case kSumKindJockeyTrainerType:
      return TypePart(StrToIntZ(Part(k, 0, 2))) + sep + TypePart(StrToIntZ(Part(k, 2, 2)));
    case kSumKindWeekHistory: case kSumKindWeekCumulative: return WeekText(k, false);
    case kSumKindDayHistory: case kSumKindMonthCumulative: case kSumKindDayCumulative:
    // These reuse the text caption without quoting, in contrast to the default below.
    case kSumKindCourseGroup: case kSumKindPrevCourseGroup: return SumCaptionTextImpl(g, c);
    // A kind that reaches this line becomes one quoted field, so a new kind with two parts would
    // not be split unless it gets a case above.
    default: return QuoteCsvField(SumCaptionTextImpl(g, c));
  }
}

}  // namespace sum_caption

// The public functions only forward to sum_caption, where the implementations can use the shared
// caption pieces by their short names.
int SumCaptionWidth(int kind) { return sum_caption::SumCaptionWidthImpl(kind); }
int SumOutputCaptionWidth(const SumCaptionContext& c) { return sum_caption::SumOutputCaptionWidthImpl(c); }
std::string SumCsvGroupTitle(int kind) { return sum_caption::SumCsvGroupTitleImpl(kind); }
int SumCaptionHeadSpan(int kind) { return sum_caption::SumCaptionHeadSpanImpl(kind); }
std::string SumCaptionText(const TDLDosu& g, const SumCaptionContext& c) { return sum_caption::SumCaptionTextImpl(g, c); }
std::string SumCaptionCsv(const TDLDosu& g, const SumCaptionContext& c) { return sum_caption::SumCaptionCsvImpl(g, c); }

}  // namespace zelq
