// Race, runner and vote data into work data.
#include "screens/racelist/dlog_work_data_sei.h"

#include <string>
#include <utility>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_table.h"
#include "foundation/cp932.h"
#include "foundation/entry_votes.h"
#include "foundation/number_parse.h"
#include "foundation/external_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "intake/votes/hyosu_record.h"
#include "screens/racelist/dlog_race_meeting_area.h"
#include "store/race_row_parts.h"
#include "store/store_horse_rows.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// 2000 bytes hold 1000 double-byte characters, the limit the memo captions state.
constexpr size_t kMemoBytes = 2000;
constexpr size_t kClosingWidth = 19;
constexpr size_t kLast5FBytes = 24;
constexpr size_t kPlacedFrom = 10, kPlacedBytes = 36;
// The lookup behind NextRunId returns its ids run together without separators, so this length is
// also the step from one id to the next.
constexpr size_t kRaceIdBytes = 18;
// Name forms of GetRaceNameText.
constexpr int kNameShown = 0, kNameEnglish = 1, kNameStored = 2, kNameEdition = 3, kNameSub = 4, kNameOther = 5,
              kNameAll = 6, kNameCorner1 = 11;
// Items of GetRaceUmaItem.
constexpr int kUmaPlaced = 0, kUmaJockeyBefore = 5;
constexpr size_t kDamNameBytes = 36;
constexpr int kMare = 2, kMeaningStyle = 3, kNoCheckType = 999;

// Indexed by WorkSeiItem, so the rows must stay in the order of that enum. The flags are perRace,
// perDate and pair. Set perRace or perDate only where the value is the same for every runner of
// the race or day: LoadSeiData then copies the first row's value to the rows that follow. A second
// value is stored only when pair is set.
constexpr WorkSeiItemInfo kItems[kSeiItemCount] = {
    {u8"レースのラップタイム", u8"前走レースのラップタイム", true, false, false},
    {u8"レース通過タイム", u8"前走レース通過タイム", true, false, false},
    {u8"レース上りタイム", u8"前走レース上りタイム", true, false, false},
    {u8"レース上り5Fラップタイム", u8"前走レース上り5Fラップタイム", true, false, false},
    {u8"１角コーナー位置", u8"前走１角コーナー位置", true, false, false},
    {u8"２角コーナー位置", u8"前走２角コーナー位置", true, false, false},
    {u8"３角コーナー位置", u8"前走３角コーナー位置", true, false, false},
    {u8"４角コーナー位置", u8"前走４角コーナー位置", true, false, false},
    {u8"３,４角コーナー位置(ワーク1,2)", u8"前走３,４角コーナー位置(前走ワーク1,2)", true, false, true},
    {u8"フルレース名", u8"前走フルレース名", true, false, false},
    {u8"フルレース名(無加工)", nullptr, true, false, false},
    {u8"フルレース名(無加工+重賞回)", nullptr, true, false, false},
    {u8"レース名の副題のみ", nullptr, false, false, false},
    {u8"レース名のその他の部分(通称等)", nullptr, false, false, false},
    {u8"フルレース名＋副題＋その他", nullptr, false, false, false},
    {u8"レース名(英字)", u8"前走レース名(英字)", true, false, false},
    {u8"場所区分(東主場・西主場・裏開催)", nullptr, false, false, false},
    {u8"１(2)着馬名(確定着順による)", nullptr, false, false, false},
    {u8"騎手変更・変更前騎手名", nullptr, false, false, false},
    {u8"母の母名", nullptr, false, false, false},
    {u8"母の母の父名とチェックタイプ(ワーク1,2)", nullptr, false, false, true},
    {u8"父の母の父名とチェックタイプ(ワーク1,2)", nullptr, false, false, true},
    {u8"馬名の意味由来", nullptr, false, false, false},
    {u8"降級戦かどうか", u8"前走降級戦かどうか", false, false, false},
    {u8"レース抽選除外馬頭数(-1:データ無)", nullptr, true, false, false},
    {u8"コースデータ", nullptr, false, false, false},
    {u8"次走レースID(新仕様18桁)", nullptr, false, false, false},
    {u8"次走レースID(馬番無し/新仕様16桁)", nullptr, false, false, false},
    {u8"本日メモ(最大全角1000字)", u8"前走時の本日メモ(最大全角1000字)", false, true, false},
};

// Indexed by WorkVoteItem, in the same order. The captions that name two work lists must be the
// items for which VoteItemPair is true.
constexpr const char8_t* kVoteCaptions[kVoteItemCount] = {
    u8"単勝票数",
    u8"複勝票数",
    u8"単複票数(ワーク1,2)",
    u8"単勝票数+総単勝票数(ワーク1,2)",
    u8"複勝票数+総複勝票数(ワーク1,2)",
    u8"単複票数比率",
    u8"レース全票数合計(総売上票数)",
};

// Pads on the left with blanks; a text already at or over the width is returned whole, never cut.
std::string RightAlign(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string RunMmdd(const OS_UD& run) { return std::string(run.OSMonth.view()) + std::string(run.OSDay.view()); }

std::string NextRunId(OS_UD& run) {
  std::string id;
  const std::string_view slot = run.OSNextRaceId.view();
  if (slot.empty() || IsRaceId(slot)) {
    std::string ids;
    Vlm().GetUmaRaceKeysAfter(RunDate6(run), run.OSUma.UXCode.view().substr(0, 8), ids);
    // Takes the second id of the joined list, bytes 18 to 35. Fewer than 36 bytes means there is
    // no second id, and the result stays empty.
    if (ids.size() >= 2 * kRaceIdBytes) id = ids.substr(kRaceIdBytes, kRaceIdBytes);
  } else {
    id = std::string(slot);
  }
  if (!IsRaceId(id) || id.size() != kRaceIdBytes) return {};
  // The id found is kept in the run itself, one reason why the item functions take the run as
  // non-const.
  run.OSNextRaceId = id;
  return id;
}

// The file is chosen by the run's date alone, which is why the memo item is marked perDate. A file
// that cannot be loaded gives an empty memo.
std::string DayMemo(const OS_UD& run) {
  std::string text;
  if (!LoadTextFile(DiaryFile(RunDate6(run)), &text)) return {};
  return DayMemoLine(text);
}

// The row's horse with its parents' breeding numbers, read from the horse
// record when the row lacks the one asked for.
void CompleteParents(OS_UD& run, bool sire) {
  if ((sire ? run.OSUma.UXKtF1Code : run.OSUma.UXKtM1Code) == 0) Vlm().FindHorseByPedigreeNo(run.OSUma);
}

// A sire-line name and, when it is a check sire, its type's title.
WorkSeiValue NameWithCheckType(std::string name) {
  WorkSeiValue v;
  v.first = std::move(name);
  if (v.first.empty()) return v;
  const int type = CheckKettoType(v.first);
  // Types from 999 up carry no title, so the second value stays empty and only the name is stored.
  if (type < kNoCheckType) v.second = CheckTypeName(type, "Type");
  return v;
}

std::string AreaText(MeetingArea a) {
  switch (a) {
    case MeetingArea::kEastMain: return SJ(u8"東主場");
    case MeetingArea::kWestMain: return SJ(u8"西主場");
    case MeetingArea::kThird: return SJ(u8"裏開催");
    default: return SJ(u8"不明");
  }
}

// The run whose data a row gives: its own, or the previous-run entry
// beside it (nullptr when there is none).
OS_UD* RunOf(const WorkDataRows& w, size_t index, bool prev) {
  if (w.rows == nullptr || index >= w.rows->size()) return nullptr;
  if (!prev) return &(*w.rows)[index];
  // The previous-run list is checked against its own size, since it may be shorter than the row
  // list.
  if (w.prev == nullptr || index >= w.prev->size()) return nullptr;
  // Working out a value can write to the run (parents' numbers, next race id), so the entry is
  // handed out as non-const.
  return const_cast<OS_UD*>(&(*w.prev)[index]);
}

// An empty value writes nothing, so text already in the list stays for that row. Pair items avoid
// such leftovers because their lists are cleared before the walk.
void Store(const WorkDataRows& w, size_t index, int list, const std::string& text) {
  if (!text.empty()) w.SetText(list, index, text);
}

}  // namespace

// An item outside the table gives the entry of item 0, so the reference is always valid.
const WorkSeiItemInfo& SeiItemInfo(int item) { return kItems[item >= 0 && item < kSeiItemCount ? item : 0]; }

const char8_t* VoteItemCaption(int item) { return kVoteCaptions[item >= 0 && item < kVoteItemCount ? item : 0]; }

// Must name exactly the items for which VoteItemValue fills a second value: LoadVoteData clears
// and writes the second list only for these.
bool VoteItemPair(int item) { return item == kVoteWinPlace || item == kVoteWinTotal || item == kVotePlaceTotal; }

std::string CornerOrderText(std::string_view text) {
  // Whole characters only: the second byte of a double-byte character may
  // look like a letter.
  std::string out;
  // Each of the nine letters is replaced at most once and grows by one byte, so nine spare bytes
  // are enough.
  out.reserve(text.size() + 9);
  bool seen['I' - 'A' + 1] = {};
  for (size_t i = 0; i < text.size();) {
    const size_t n = SjisCharLen(text, i);
    const char c = text[i];
    if (n == 1 && c >= 'A' && c <= 'I' && !seen[c - 'A']) {
      seen[c - 'A'] = true;
      // 'A' gives 10 and 'I' gives 18. Only the first 'A' is replaced: "3,A,A" becomes "3,10,A".
      out += std::to_string(10 + (c - 'A'));
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

std::string DayMemoLine(std::string_view memo) {
  // FitBytes leaves a blank where the cut would split a character; the trim
  // takes it off with the other blanks.
  const std::string text(TrimView(FitBytes(memo, kMemoBytes)));
  std::string out;
  out.reserve(text.size());
  // Going byte by byte is sound here: the second byte of a Shift_JIS character is 0x40 or higher,
  // so it can't be taken for a CR, LF or backspace.
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "//";
      // CR and LF together are one break: "a\r\nb" becomes "a//b", not "a////b".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "//";
    } else if (c == '\b') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

WorkSeiValue SeiItemValue(int item, OS_UD& run, const WorkSeiOptions& o) {
  WorkSeiValue v;
  const std::string raceKey = RunRaceKey(run);
  TVLM& vlm = Vlm();
  switch (item) {
    case kSeiLaps:
      v.first = vlm.GetRacePaceText(raceKey, o.lapAdjust).laps;
      break;
    case kSeiPassing:
      v.first = vlm.GetRacePaceText(raceKey, o.lapAdjust).fromStart;
      // With the lap adjustment on, a text without a leading '*' gets a blank in that place, so
      // marked and unmarked times start in the same column.
      if (o.lapAdjust && !v.first.starts_with('*')) v.first.insert(0, 1, ' ');
      break;
    case kSeiClosing:
      v.first = RightAlign(vlm.GetRacePaceText(raceKey, o.lapAdjust).toFinish, kClosingWidth);
      break;
    case kSeiLast5F: {
      const std::string laps = vlm.GetRacePaceText(raceKey, o.lapAdjust).laps;
      // Keeps the last 24 bytes of the lap text; a shorter text is used whole.
      v.first = laps.size() > kLast5FBytes ? laps.substr(laps.size() - kLast5FBytes) : laps;
      break;
    }
    case kSeiCorner34:
      // The fourth corner goes to the first list and the third to the second: name forms 14 and
      // 13.
      v.first = CornerOrderText(vlm.GetRaceNameText(raceKey, kNameCorner1 + 3));
      v.second = CornerOrderText(vlm.GetRaceNameText(raceKey, kNameCorner1 + 2));
      break;
    case kSeiFullName: v.first = vlm.GetRaceNameText(raceKey, kNameShown); break;
    case kSeiNameRaw: v.first = vlm.GetRaceNameText(raceKey, kNameStored); break;
    case kSeiNameEdition: v.first = vlm.GetRaceNameText(raceKey, kNameEdition); break;
    case kSeiSubtitle: v.first = vlm.GetRaceNameText(raceKey, kNameSub); break;
    case kSeiOtherName: v.first = vlm.GetRaceNameText(raceKey, kNameOther); break;
    case kSeiNameAll: v.first = vlm.GetRaceNameText(raceKey, kNameAll); break;
    case kSeiEnglishName: v.first = vlm.GetRaceNameText(raceKey, kNameEnglish); break;
    case kSeiMeetingArea: v.first = AreaText(RaceMeetingArea(raceKey, RunMmdd(run), o.areaByPlan)); break;
    case kSeiPlacedHorse: {
      const std::string item0 = vlm.GetRaceUmaItem(race_row::RunRunnerId(run), run.OSUma.UXCode.view(), kUmaPlaced);
      // The name starts at byte 10, so a shorter item has none; the check also keeps substr from
      // throwing on a start beyond the end.
      if (item0.size() <= kPlacedFrom) break;
      v.first = StripSpaces(std::string_view(item0).substr(kPlacedFrom, kPlacedBytes), kPlacedBytes);
      // For the winner's own row the name is that of the second horse, and the brackets mark it,
      // as the "１(2)着" caption shows.
      if (!v.first.empty() && run.OSKakutei == 1) v.first = "(" + v.first + ")";
      break;
    }
    case kSeiJockeyBefore:
      v.first = vlm.GetRaceUmaItem(race_row::RunRunnerId(run), run.OSUma.UXCode.view(), kUmaJockeyBefore);
      break;
    case kSeiDamDam:
      CompleteParents(run, false);
      // The number can still be 0 after the lookup; the value then stays empty.
      if (run.OSUma.UXKtM2Code != 0) {
        v.first = ZenkakuFieldText(vlm.GetHanshokuName(run.OSUma.UXKtM2Code, kMare), kDamNameBytes);
      }
      break;
    case kSeiDamDamSire:
      CompleteParents(run, false);
      if (run.OSUma.UXKtM2Code != 0) v = NameWithCheckType(vlm.GetSireNameOfHanshokuKind(run.OSUma.UXKtM2Code, kMare));
      break;
    case kSeiSireDamSire:
      CompleteParents(run, true);
      if (run.OSUma.UXKtF1Code != 0) v = NameWithCheckType(vlm.GetDamSireNameOfHanshoku(run.OSUma.UXKtF1Code));
      break;
    case kSeiNameMeaning:
      v.first = vlm.GetUmaNameMeaning(run.OSUma.UXCode.view(), kMeaningStyle, {});
      break;
    case kSeiKoukyu:
      if (IsClassDropRun(run)) v.first = SJ(u8"降級");
      break;
    case kSeiJogai: {
      const std::string id = RaceKeyToRaceId(raceKey, RunMmdd(run));
      if (!id.empty()) v.first = std::to_string(CountJogaiHorses(id));
      break;
    }
    case kSeiCourseData:
      v.first = CourseTableRow(race_row::RunRunnerId(run), run.OSKyori, run.OSTrackCD);
      break;
    case kSeiNextId18:
    case kSeiNextId16: {
      const std::string id = NextRunId(run);
      // The 16-character form drops the last two characters, the horse number. An empty id stays
      // empty.
      v.first = item == kSeiNextId16 ? id.substr(0, std::min<size_t>(id.size(), 16)) : id;
      break;
    }
    case kSeiDayMemo: v.first = DayMemo(run); break;
    default:
      // The four single corners share this branch: items kSeiCorner1 to kSeiCorner1 + 3 map to
      // name forms 11 to 14.
      if (item >= kSeiCorner1 && item < kSeiCorner1 + 4) {
        v.first = CornerOrderText(vlm.GetRaceNameText(raceKey, kNameCorner1 + (item - kSeiCorner1)));
      }
      break;
  }
  return v;
}

WorkWalk LoadSeiData(const WorkDataRows& w, const std::vector<size_t>& rows, int item, bool prev,
                     const WorkSeiOptions& o, const WorkPoll& poll) {
  WorkWalk walk;
  if (w.lists == nullptr || item < 0 || item >= kSeiItemCount) return walk;
  const WorkSeiItemInfo& info = kItems[item];
  // Lists 0 and 1 belong to the row's own run, 2 and 3 to its previous run.
  const int first = prev ? 2 : 0;
  if (info.pair) {
    w.lists->Clear(first);
    w.lists->Clear(first + 1);
  }
  std::string lastKey;
  WorkSeiValue last;
  const int total = static_cast<int>(rows.size());
  for (int r = 0; r < total; ++r) {
    const size_t index = rows[static_cast<size_t>(r)];
    // Asked before the row is worked on, so a stop leaves this row untouched and uncounted, while
    // values already stored remain.
    if (poll && poll(r + 1, total, walk.handled)) {
      walk.stopped = true;
      break;
    }
    OS_UD* run = RunOf(w, index, prev);
    if (run == nullptr || !IsRaceKey(RunRunnerKey(*run))) {
      // A row without a valid key ends the block, so the next row is worked out afresh.
      lastKey.clear();
      continue;
    }
    // A value of a race (of a day) serves the rows of it that follow directly.
    std::string key;
    if (info.perRace) key = RunRaceKey(*run);
    if (info.perDate) key = RunDate6(*run);
    WorkSeiValue v;
    // Items with neither flag have an empty key and are worked out for each row. Only the last
    // value is kept: rows of races A, A, B, A take three calculations, not two.
    if (!key.empty() && key == lastKey) {
      v = last;
    } else {
      v = SeiItemValue(item, *run, o);
      last = v;
      lastKey = key;
    }
    // Counts rows reached with a valid run, including those whose value turns out empty.
    ++walk.handled;
    Store(w, index, first, v.first);
    if (info.pair) Store(w, index, first + 1, v.second);
  }
  return walk;
}

WorkSeiValue VoteItemValue(int item, const HyosuRecord& rec, int horse) {
  WorkSeiValue v;
  if (horse < 1 || horse > kHyosuHorseSlots) return v;
  const int64_t netWin = rec.Net(0);
  // Without net win votes there is nothing to show for a horse; only the whole-race total, which
  // sums other bets too, goes on.
  if (item != kVoteAllTotal && netWin == 0) return v;
  // The arrays are indexed by the horse number itself, from 1, without subtracting one.
  const int32_t win = rec.Tan[static_cast<size_t>(horse)];
  const int32_t place = rec.Fuku[static_cast<size_t>(horse)];
  switch (item) {
    case kVoteWin: v.first = StrFormat("%8d", win); break;
    case kVotePlace: v.first = StrFormat("%8d", place); break;
    case kVoteWinPlace:
      v.first = StrFormat("%8d", win);
      v.second = StrFormat("%8d", place);
      break;
    case kVoteWinTotal:
      v.first = StrFormat("%8d", win);
      v.second = StrFormat("%8lld", static_cast<long long>(netWin));
      break;
    case kVotePlaceTotal:
      v.first = StrFormat("%8d", place);
      v.second = StrFormat("%8lld", static_cast<long long>(rec.Net(1)));
      break;
    case kVoteRatio:
      // Place votes as a percentage of win votes: 300 place and 200 win give 150.0. With no win
      // votes the value stays empty, which avoids dividing by zero.
      if (win >= 1) v.first = StrFormat("%7.1f", static_cast<double>(place) / win * 100.0);
      break;
    case kVoteAllTotal: {
      long long sum = 0;
      // Adds the net votes of all eight bet kinds, so the record must have been read with selector
      // 0.
      for (int bet = 0; bet < 8; ++bet) sum += rec.Net(bet);
      v.first = StrFormat("%10lld", sum);
      break;
    }
    default: break;
  }
  return v;
}

WorkWalk LoadVoteData(const WorkDataRows& w, const std::vector<size_t>& rows, int item, bool prev,
                      const WorkPoll& poll) {
  WorkWalk walk;
  if (w.lists == nullptr || item < 0 || item >= kVoteItemCount) return walk;
  const int first = prev ? 2 : 0;
  const bool pair = VoteItemPair(item);
  if (pair) {
    w.lists->Clear(first);
    w.lists->Clear(first + 1);
  }
  // Only the whole-race total needs more than the win and place group.
  const int selector = item == kVoteAllTotal ? 0 : 1;
  std::string lastRace;
  bool have = false;
  HyosuRecord rec;
  const int total = static_cast<int>(rows.size());
  for (int r = 0; r < total; ++r) {
    const size_t index = rows[static_cast<size_t>(r)];
    if (poll && poll(r + 1, total, walk.handled)) {
      walk.stopped = true;
      break;
    }
    OS_UD* run = RunOf(w, index, prev);
    if (run == nullptr || !IsRaceKey(RunRunnerKey(*run))) continue;
    const int horse = StrToIntZ(run->OSUmaban.view());
    // A row without a usable horse number is passed over before any record is read, and isn't
    // counted as handled.
    if (horse < 1 || horse > kHyosuHorseSlots) continue;
    const std::string race = RunRaceKey(*run);
    if (race != lastRace) {
      // Starts from an empty record so that no counts of the previous race can remain.
      rec = HyosuRecord{};
      // The outcome is kept with the race: after a failed read, the other runners that follow
      // directly don't try again. They still count as handled but store nothing.
      have = ReadHyosuRecord(race, selector, rec);
      lastRace = race;
    }
    ++walk.handled;
    if (!have) continue;
    const WorkSeiValue v = VoteItemValue(item, rec, horse);
    Store(w, index, first, v.first);
    if (pair) Store(w, index, first + 1, v.second);
  }
  return walk;
}

}  // namespace zelq
