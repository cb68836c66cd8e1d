/*
 * Holds a racing day as a list of race entries plus a list of indexes into it that says which
 * races are shown and in what order. LoadDay rebuilds everything: it makes an entry per race,
 * applies the jockey changes, then filters and sorts the index list. Totals, grid rows and the
 * running balance go through that index list, so they follow the filter, and the balance follows
 * the sort as well. Settings are copied in by the constructor and written back by the destructor.
 */
#include "screens/daysummary/dsum_day_summary.h"

#include <algorithm>

#include "app/tvlm.h"
#include "bets/bet_memo_windows.h"
#include "bets/bets_state.h"
#include "bets/pmem_store.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/win5_texts.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/raceday/dden_race_day.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_layout.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

// The fixed order of the left items.
constexpr std::array<std::uint8_t, kDsumLeftItems> kDsumLeftOrder = {0,  1, 2, 3, 4, 5,  11,
                                                                     12, 6, 7, 8, 9, 13, 10};

// [MAIN_WINDOW] WindowFlag positions of horse mark sets 2-8.
// [PMEM] WindowFlag: "確定時に一括購入目を自動的に展開する(&E)".
constexpr int kDsumAutoExpandFlag = 16;
// [DENMA_MAIN] WindowFlag: the race card shows its external indexes.
constexpr int kDsumCardIndexFlag = 20;

}  // namespace

DaySummary::DaySummary() {
  DsumState& st = DsumSettings();
  WindowFlag = FlagString(FillFromTemplate(st.WindowFlag.str(), kDsumFlagDefault));
  CsvMarkSet = WindowFlag.Digit(dsum_flag::kCsvMarkSet);
  if (CsvMarkSet == 0) CsvMarkSet = 1;
  st.HideFlag = FillFromTemplate(st.HideFlag, kDsumHideDefault);
  // Character i belongs to item code i, not to a column position. The string is completed from its
  // default first, so that older or shorter settings still cover the items read here.
  for (int i = 0; i < kDsumLeftItems; ++i)
    LeftHidden[static_cast<size_t>(i)] = st.HideFlag[static_cast<size_t>(i)] == '1';
  OddsLow = st.OddsLow;
  OddsHigh = st.OddsHigh;
  UndecidedJockey = InitKCRecord(0);
  UndecidedJockey.KCName = SJ(u8" (未定)");
  // Reads LeftHidden, so it has to come after the flags are copied.
  BuildLeftItems();
}

DaySummary::~DaySummary() {
  DsumState& st = DsumSettings();
  // The set is stored as a single digit character, and the clamp keeps it within '1' to '8'.
  WindowFlag.Set(dsum_flag::kCsvMarkSet, static_cast<char>('0' + std::clamp(CsvMarkSet, 1, 8)));
  WindowFlag.Set(5, '0');
  st.WindowFlag = WindowFlag;
  st.SortType = SortKind;
  st.OddsLow = OddsLow;
  st.OddsHigh = OddsHigh;
  // One character per item code, in the order the constructor reads them.
  std::string hide;
  for (bool h : LeftHidden) hide += h ? '1' : '0';
  st.HideFlag = hide;
}

bool DaySummary::MarkSetInUse(int set) { return UmaMarkSetInUse(set); }

// The three lists are cleared together because DisplayList holds indexes into EntryList and
// Win5Legs runs parallel to it. Pointers from RowEntry are invalid afterwards.
void DaySummary::FreeEntries() {
  EntryList.clear();
  DisplayList.clear();
  Win5Legs.clear();
}

void DaySummary::LoadDay(const RaceDay& day) {
  FreeEntries();
  TempBalanceFile.clear();
  DayDate = day.DayDate;
  MeetingKeys = day.MeetingKeys;
  PlaceGroupCodes = {};
  Shared().BeginProgress(day.RaceCount, 0);
  // Starting at 99 makes the first race open group 0. Race numbers 1-12, 1-12, 1-12 then give
  // groups 0, 1 and 2.
  int previous = 99, group = -1;
  for (int i = 0; i < day.RaceCount; ++i) {
    Shared().SetProgressPosition(i + 1);
    const RaceTable& row = day.RaceRows[static_cast<size_t>(i)];
    // The limit on the group keeps the index within the three cells of PlaceGroupCodes.
    if (row.RaceNo < previous && group < 2) {
      ++group;
      PlaceGroupCodes[static_cast<size_t>(group)] = row.PlaceCode;
    }
    previous = row.RaceNo;
    LoadRaceEntry(day, i, std::max(group, 0));
  }
  PlaceGroupCount = group + 1;
  Shared().EndProgress();
  // The order matters: jockey changes need the finished entries, ApplyFilters rebuilds the display
  // list unsorted and counts the totals, and Resort then puts that list in order.
  ApplyJockeyChanges();
  ApplyFilters();
  Resort();
}

void DaySummary::LoadRaceEntry(const RaceDay& day, int index, int group) {
  const RaceTable& row = day.RaceRows[static_cast<size_t>(index)];
  TDsumData e;
  // Must come first, since the odds loading and the result and bet steps below use the key, runner
  // count and data kind it sets.
  FillDsumFromRow(e, row);
  e.PlaceGroup = static_cast<std::uint8_t>(group);
  const std::string mmdd = DayDate.size() >= 8 ? DayDate.substr(4, 4) : std::string();

  TOddsData odds;
  RaceAttributes race;
  race.raceKind = row.RaceKind;
  race.grade = row.GradeCode;
  race.classCode = row.ClassCode;
  const bool loaded = LoadRaceOddsCompleting(e.RaceKey, mmdd, odds, race, e.RunnerCount);
  if (loaded) {
    FillDsumResult(e, odds);
    // Ranks the popularities before they are copied to the first three and to the tables by horse
    // number below.
    RankOddsPopularity(odds, IsOn(dsum_flag::kNoResNinki));
  } else {
    // Nothing of a failed load is shown: no odds, no return rate.
    ClearOddsData(odds);
  }

  const std::string raceId = RaceKeyToRaceId(e.RaceKey, mmdd);
  // The judged line may be written back: an open memo of the race writes
  // its tickets first and takes the judged line afterwards.
  const bool memoOpen = loaded && SaveBetMemoWindows(e.RaceKey);
  // Read only after an open memo has saved, so that the line judged here includes that memo's
  // latest tickets.
  const std::string stored = ReadPdCsvLine(raceId);
  FillDsumBets(e, stored, odds, loaded, Bets().WindowFlag.IsOn(kDsumAutoExpandFlag));
  // Reading the line again shows whether judging rewrote it; the memo windows are reloaded only in
  // that case.
  if (memoOpen && ReadPdCsvLine(raceId) != stored) ReloadBetMemoWindows(e.RaceKey);

  for (int k = 1; k <= 3; ++k)
    e.RaceMarks[static_cast<size_t>(k - 1)] = GetRaceMark(e.RaceKey, k).substr(0, 6);
  std::array<std::string, kDsumMarkSets> marks;
  // Each set's record covers the whole race, so it is read once here and the first three's marks
  // are cut out of it below.
  for (int s = 1; s <= kDsumMarkSets; ++s)
    marks[static_cast<size_t>(s - 1)] = ReadUmaMarkRecord(e.RaceKey, s);

  TVLM& v = Vlm();
  for (size_t k = 0; k < 3; ++k) {
    // The order may come from the stored bet line when no odds record loaded, so this loop has to
    // follow FillDsumBets.
    const int h = e.Order[k + 1];
    if (h == 0) continue;
    const std::string line = day.GetRunnerLine(index, h);
    if (line.empty()) continue;
    e.Jockeys[k] = v.FindKisiByCodeStr(card_runner::SeText(line, jv::Se::KisyuCode));
    e.Trainers[k] = v.FindChokByCodeStr(card_runner::SeText(line, jv::Se::ChokyosiCode));
    if (h < kHorseSlots) {
      e.TopWinPop[k] = odds.TanNinki[static_cast<size_t>(h)];
      e.TopWinOdds[k] = odds.TanOdds[static_cast<size_t>(h)];
      e.TopCorners[k] = odds.Corners[static_cast<size_t>(h)];
    }
    for (size_t s = 0; s < kDsumMarkSets; ++s) {
      e.TopMarks[k][s] = FieldToStr(marks[s], zelq::marks::UmaMarkAt(h), zelq::marks::kUmaMarkSize);
    }
    UmaIndexEntry& top = e.TopHorses[k];
    top.UXCode = card_runner::SeText(line, card_runner::kHorseKeyField);
    top.UXSex = static_cast<std::uint8_t>(StrToIntZ(card_runner::SeText(line, jv::Se::SexCD)));
    e.SireNames[k] = "?";
    e.DamSireNames[k] = "?";
    // The lookup gets the horse's code set above. When it finds nothing, the name is taken from
    // the runner line.
    if (v.FindHorseByPedigreeNo(top) < 0)
      top.UXName = card_runner::SeText(line, card_runner::kHorseNameField);
  }

  // Runs for a failed load too, on the cleared record. Finishing positions come from that record,
  // not from an order taken over from the bet line.
  FillDsumRunners(e, odds);
  e.StandardTime = static_cast<std::uint16_t>(std::max(v.GetRaceStx(e.RaceKey), 0));
  EntryList.push_back(std::move(e));
  // Appended once per entry so that both lists share an index. It uses raceId because e has been
  // moved from.
  Win5Legs.push_back(Win5LegOfRace(raceId) > 0);
}

void DaySummary::ApplyJockeyChanges() {
  if (EntryList.empty() || DayDate.size() < 8) return;
  // The file is chosen by the day as "yymmdd", the century cut off. No path or no readable file
  // means no changes.
  const std::string path = EventFilePath(std::string_view(DayDate).substr(2, 6));
  std::string text;
  if (path.empty() || !LoadTextFile(path, &text)) return;
  TVLM& v = Vlm();
  for (std::string_view raw : SplitTextLineViews(text)) {
    const std::string_view line = TrimView(raw);
    // Other notice types and lines under 81 bytes are passed over before fields are taken from
    // them.
    if (!line.starts_with("JC") || line.size() < 81) continue;
    const jv::JcView jc(line);
    // The notice identifies its race by race id, while entries are compared by race key, so it is
    // converted first.
    const std::string key = RaceIdToRaceKey(jc.Span(jv::Jc::Year, jv::Jc::RaceNum));
    const int horse = jc.Int(jv::Jc::Umaban);
    const int code = jc.Int(jv::Jc::KisyuCodeAfter);
    for (TDsumData& e : EntryList) {
      if (!e.HasResult() || e.RaceKey != key) continue;
      for (size_t k = 0; k < 3; ++k) {
        if (horse == 0 || e.Order[k + 1] != horse) continue;
        // Notices are applied in file order, so a later one for the same horse replaces an earlier
        // one. A new jockey code of 0 means none is named yet.
        e.Jockeys[k] = code == 0 ? UndecidedJockey : v.FindKisi(code);
      }
    }
  }
}

void DaySummary::ComputeDayTotals() {
  // Starting from zero lets this run again after each filter change without counting a race twice.
  Totals = DsumTotals{};
  for (const int i : DisplayList) {
    const TDsumData& e = EntryList[static_cast<size_t>(i)];
    Totals.StakeAll += e.Stake;
    // Returns are added for races without a result too, while the settled stake, settled tickets
    // and largest payout wait for one.
    Totals.ReturnTotal += e.Return;
    Totals.TicketsAll += e.TicketCount;
    if (e.HasResult()) {
      Totals.StakeSettled += e.Stake;
      Totals.TicketsSettled += e.TicketCount;
      Totals.MaxPayout = std::max(Totals.MaxPayout, e.MaxPayout);
    }
    // Both payouts of a race are counted: pairs 3-5 and 3-8 add two to number 3. The range test
    // skips the zeros of an unused second pair.
    for (const DsumPair& p : e.WakuPairs) {
      for (const std::uint8_t b : p) {
        if (b >= 1 && b <= 8) ++Totals.WakuCount[b];
      }
    }
    for (const DsumPair& p : e.UmarenPairs) {
      for (const std::uint8_t h : p) {
        if (h >= 1 && h <= 18) ++Totals.UmaCount[h];
      }
    }
  }
}

const TDsumData* DaySummary::RowEntry(int row) const {
  if (row < 1 || row > RowCount()) return nullptr;
  const int i = DisplayList[static_cast<size_t>(row - 1)];
  return i >= 0 && i < static_cast<int>(EntryList.size()) ? &EntryList[static_cast<size_t>(i)]
                                                          : nullptr;
}

std::int64_t DaySummary::CumulativeBalance(int row) const {
  std::int64_t sum = 0;
  for (int r = 1; r <= row && r <= RowCount(); ++r) {
    const TDsumData* e = RowEntry(r);
    // Return is in 10 yen and stake in 100 yen: a stake of 30 and a return of 452 add 4520 - 3000
    // = 1520 yen. The entry is used without a null test, so DisplayList must hold only valid entry
    // indexes.
    if (e->Stake > 0 && e->HasResult()) sum += e->Return * 10 - e->Stake * 100;
  }
  return sum;
}

void DaySummary::BuildLeftItems() {
  LeftItems.fill(kDsumNoItem);
  LeftCount = 0;
  for (const std::uint8_t code : kDsumLeftOrder) {
    // With items 11 and 12 hidden, the columns run 0 to 5, then 6, 7, 8, 9, 13, 10; LeftCount is
    // 12 and the last two slots keep 255.
    if (code == 0 || !LeftHidden[code]) LeftItems[static_cast<size_t>(LeftCount++)] = code;
  }
}

int DaySummary::LeftItemAt(int position) const {
  if (position < 0) return -1;
  return position < kDsumLeftItems ? LeftItems[static_cast<size_t>(position)] : kDsumNoItem;
}

std::int32_t DaySummary::GetExtIndexValue(int entryIndex, int horse, int* rank, int slot) {
  *rank = 0;
  if (slot < 0 || slot >= 4 || entryIndex < 0 || entryIndex >= static_cast<int>(EntryList.size())) {
    return kExtIndexNone;
  }
  if (!Shared().DenmaMain.WindowFlag.IsOn(kDsumCardIndexFlag)) return kExtIndexNone;
  const TDsumData& e = EntryList[static_cast<size_t>(entryIndex)];
  // The horse key is the race key plus two digits, so horse 7 adds "07".
  const std::string umaKey = e.RaceKey + StrFormat("%2.2d", horse);
  const int number = IndexNumbers[static_cast<size_t>(slot)];
  if (number <= 0) {
    ExtIndexValueType = 2;
    int time = 0, r = 0;
    GetMiningTime(umaKey, &time, &r);
    // A rank of 0 means the first source had nothing, so the second is asked, by race id instead
    // of race key. The times are discarded and only the rank is returned.
    if (r == 0) {
      int diff = 0;
      const std::string id =
          RaceKeyToRaceId(umaKey, DayDate.size() >= 8 ? DayDate.substr(4, 4) : "");
      GetDmMiningTime(id, &time, &diff, &r);
    }
    *rank = r;
    return kExtIndexNone;
  }
  constexpr int kWorkSlot = 2;
  // Index numbers count from 1 and the selection from 0. The selection must succeed before the
  // value type and value are read, as both come from the same work slot.
  if (!SelectExtIndex(number - 1, kWorkSlot)) return kExtIndexNone;
  ExtIndexValueType = Marks().ExtIndexSlots[kWorkSlot].valueType;
  std::int32_t compare = 0;
  return ReadExtIndex(umaKey, DayDate.size() >= 8 ? DayDate.substr(4, 4) : "", e.RunnerCount,
                      kWorkSlot, false, &compare, rank);
}

int DaySummary::HandleRefresh(int code) {
  switch (code) {
    case kRefreshLayout:
    case kRefreshMarksInUse:
      return 2;
    case kRefreshKCCheck:
    case kRefreshCheckUma:
    case kRefreshComments:
    case kRefreshCheckSire:
      return 1;
    case kRefreshMarks:
      break;
    default:
      return 0;
  }
  const std::string& key = Shared().ChangedMarkKey;
  const int kind = Shared().ChangedMarkKind;
  bool found = false;
  for (const int i : DisplayList) {
    TDsumData& e = EntryList[static_cast<size_t>(i)];
    if (!key.empty() && e.RaceKey != key) continue;
    found = true;
    if (kind >= 51 && kind <= 53) {
      // Kinds 51 to 53 are race marks 1 to 3: kind 52 reads mark 2 into element 1.
      e.RaceMarks[static_cast<size_t>(kind - 51)] = GetRaceMark(e.RaceKey, kind - 50).substr(0, 6);
    } else if (kind >= 1 && kind <= kDsumMarkSets) {
      const std::string marks = ReadUmaMarkRecord(e.RaceKey, kind);
      for (size_t k = 0; k < 3; ++k) {
        const int h = e.Order[k + 1];
        if (h == 0) continue;
        e.TopMarks[k][static_cast<size_t>(kind - 1)] =
            FieldToStr(marks, zelq::marks::UmaMarkAt(h), zelq::marks::kUmaMarkSize);
      }
    }
    // A named race has a single entry to update, so the search ends there; with no name the loop
    // goes on through the displayed races.
    if (!key.empty()) break;
  }
  // A named race that is not displayed needs no repaint and gives 0. Without a name the answer is
  // 1 even when the list is empty.
  return found || key.empty() ? 1 : 0;
}

}  // namespace zelq
