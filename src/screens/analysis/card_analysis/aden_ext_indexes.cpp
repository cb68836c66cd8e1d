/*
 * Loads outside index values and data-mining values into the runners of a card analysis. A load
 * from a definition first selects it into the reader's one slot, then reads the drawn runners
 * through that slot, then copies the title and forms to the card's own slot. Because the reader
 * slot is shared, nothing may select another definition between those steps. Mining takes the same
 * walk over the runners but needs no definition, so its title and forms are set by hand.
 */
#include "screens/analysis/card_analysis/aden_ext_indexes.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

// The index reader's slot the screen reads every one of its slots through.
constexpr int kAxReaderSlot = 0;
// [MAIN_WINDOW] WindowFlag: no mining from the stored runner records.
constexpr int kAxNoStoredMiningFlag = 77;
// [ADEN] WindowFlag: the automatic loads.
constexpr int kAxAutoMiningFlag = 18;
// Indexed by card slot: slot 0 is loaded automatically when flag 15 is on, slot 3 when flag 30 is
// on.
constexpr int kAxAutoSlotFlags[kAdenExtSlots] = {15, 26, 29, 30};
// Mining times are hundredths of a second; the smaller ranks first.
constexpr int kAxMiningValueType = 2;
constexpr int kAxSmallerFirst = 1;

bool AxValidSlot(int slot) { return slot >= 0 && slot < kAdenExtSlots; }

// Runs `read` over every drawn runner under the status bar's progress.
template <typename Read>
void AxEachDrawn(CardAnalysis& a, const std::string& waitText, const AdenWaitText& wait,
                 Read read) {
  // The wait callback defaults to an empty std::function, and calling an empty one would throw.
  if (wait) wait(waitText);
  SharedState& s = Shared();
  // Both limits of 1 matter: an empty card still opens a valid range, and the division below
  // cannot be by zero. With a divisor of 3, runners 0 to 2 report positions 0, 0 and 1.
  const int divisor = std::max(1, s.BeginProgress(std::max(1, a.RunnerCount()), 0));
  for (int i = 0; i < a.RunnerCount(); ++i) {
    TADen& d = a.Runners[static_cast<size_t>(i)];
    if (d.Waku != 0) read(d);
    s.SetProgressPosition((i + 1) / divisor);
  }
  s.EndProgress();
}

// The slot's title and forms from the definition the reader's slot holds.
void AxMarkLoaded(CardAnalysis& a, int slot) {
  // Reads whatever definition the reader slot holds now, so this must follow the matching
  // SelectExtIndex. Setting the count to 1 is what makes the slot count as loaded, both for the
  // clear question and for the extraction precheck.
  const ExtIndexSlot& def = Marks().ExtIndexSlots[kAxReaderSlot];
  const auto k = static_cast<size_t>(slot);
  a.ExtIndexCount[k] = 1;
  a.ExtIndexTitle[k] = std::string(TrimView(def.name));
  a.ExtIndexOrder[k] = def.order;
  a.ExtIndexType[k] = def.valueType;
}

// Whether the card is more than `days` days older than today.
bool AxOlderThan(const CardAnalysis& a, std::string_view today6, int days) {
  // The comparison is strict: with `days` 2, a gap of 2 is not old and a gap of 3 is. With `days`
  // 0, yesterday's card is already old.
  return DateNumYymmdd(today6) - DateNumYymmdd(a.LoadDate) > days;
}

// The time-type mining of one runner: the race's real-time record, or the
// stored runner records for an old card or a race without one.
void AxReadMining(const CardAnalysis& a, const TADen& d, bool old, int* time, int* diff,
                  int* rank) {
  *time = *diff = *rank = 0;
  const std::string key = AdenRunnerKeyOf(a, d);
  GetDmMiningTime(RaceKeyToRaceId(key, d.MonthDay), time, diff, rank);
  // An old card goes on to the stored records even when the first call gave a rank. Mind the
  // argument order: this call takes the rank before the difference, the one above after it.
  if ((old || *rank == 0) && !Shared().MainWindow.WindowFlag.IsOn(kAxNoStoredMiningFlag))
    GetMiningTimeDiff(key, d.Entries, time, rank, diff);
}

}  // namespace

ExtIndexMenu AdenExtIndexMenu(int slot, const std::vector<std::string>& lines) {
  ExtIndexMenu menu = BuildExtIndexMenu(lines);
  // Without definition lines the guide from BuildExtIndexMenu stays, so its notice is not
  // overwritten.
  if (!lines.empty())
    menu.guide = SJ(u8"<<<　外部指数") + ZenkakuDigits(slot + 1) + SJ(u8"の選択　>>>");
  for (ExtIndexMenuItem& item : menu.items) item.tag = slot + item.tag * 10;
  return menu;
}

// People count definitions from 1, the reader from 0: " 3 " gives 2, while 0 gives -1.
int AdenExtIndexOfNumber(std::string_view answer) {
  const int n = StrToIntZ(TrimView(answer));
  return n >= 1 ? n - 1 : -1;
}

bool LoadAdenExtIndex(CardAnalysis& a, int slot, int definition, const AdenWaitText& wait) {
  if (!AxValidSlot(slot)) return false;
  Messenger& say = Vlm().messenger();
  // Selecting comes before any question or clearing, so a definition that fails to load leaves the
  // slot as it was.
  if (!SelectExtIndex(definition, kAxReaderSlot)) {
    say.Show(SJ(u8"外部指数ファイルを読み込めません"), MessageKind::kWarning);
    return false;
  }
  const auto k = static_cast<size_t>(slot);
  // Answering no does not cancel the load. It only leaves the old values in place, which then
  // survive in runners that are not drawn.
  if (a.ExtIndexCount[k] > 0 &&
      say.Ask(SJ(u8"ロード済みの外部指数") + std::to_string(slot + 1) + SJ(u8"【") +
                  a.ExtIndexTitle[k] + SJ(u8"】をクリアしますか？"),
              Buttons::kYesNo) == Answer::kYes) {
    ClearAdenExtIndexSlot(a, slot);
  }
  const bool whole = ReadAdenExtIndexSlot(a, slot, wait);
  // On yes the slot ends up empty, yet the result is still true because its contents changed. On
  // no the partial values stay and the slot is marked as loaded.
  if (!whole && say.Ask(SJ(u8"正常にロードできませんでした.全てクリアしますか？"),
                        Buttons::kYesNo) == Answer::kYes) {
    ClearAdenExtIndexSlot(a, slot);
    return true;
  }
  AxMarkLoaded(a, slot);
  return true;
}

bool ReadAdenExtIndexSlot(CardAnalysis& a, int slot, const AdenWaitText& wait) {
  if (!AxValidSlot(slot)) return false;
  const auto k = static_cast<size_t>(slot);
  bool whole = true;
  AxEachDrawn(a, SJ(u8"外部指数") + std::to_string(slot + 1) + SJ(u8"データ読み込み中"), wait,
              [&](TADen& d) {
                int32_t compare = kExtIndexNone;
                int rank = 0;
                d.ExtIndex[k] = ReadExtIndex(AdenRunnerKeyOf(a, d), d.MonthDay, d.Entries,
                                             kAxReaderSlot, true, &compare, &rank);
                d.ExtIndexSub[k] = compare;
                // The rank is stored in one byte, so 300 becomes 255 and -1 becomes 0 instead of
                // wrapping round.
                d.ExtIndexRank[k] = static_cast<std::uint8_t>(std::clamp(rank, 0, 255));
                // One missing value spoils the result but does not stop the walk, so the remaining
                // runners still get theirs.
                if (d.ExtIndex[k] == kExtIndexMissing) whole = false;
              });
  return whole;
}

void ClearAdenExtIndexSlot(CardAnalysis& a, int slot) {
  if (!AxValidSlot(slot)) return;
  const auto k = static_cast<size_t>(slot);
  // Undrawn runners are cleared too, unlike in the loads, which pass over them.
  for (TADen& d : a.Runners) {
    d.ExtIndex[k] = kExtIndexNone;
    d.ExtIndexRank[k] = 0;
    d.ExtIndexSub[k] = kExtIndexNone;
  }
  a.ExtIndexCount[k] = 0;
  a.ExtIndexTitle[k].clear();
  a.ExtIndexOrder[k] = 0;
  a.ExtIndexType[k] = 0;
}

bool LoadAdenMining(CardAnalysis& a, bool quiet, std::string_view today6,
                    const AdenWaitText& wait) {
  // Reset first, so a load that finds no rank leaves the mining conditions blocked in
  // AdenExtractPrecheck.
  a.MiningLoaded = false;
  const bool old = AxOlderThan(a, today6, 2);
  AxEachDrawn(a, SJ(u8"マイニングデータ読み込み中"), wait, [&](TADen& d) {
    int time = 0, diff = 0, rank = 0;
    AxReadMining(a, d, old, &time, &diff, &rank);
    d.MiningTime = time;
    d.MiningDiff = diff;
    d.MiningRank = static_cast<std::uint8_t>(std::clamp(rank, 0, 255));
    if (d.MiningRank != 0) a.MiningLoaded = true;
  });
  if (!quiet && !a.MiningLoaded)
    Vlm().messenger().Show(SJ(u8"該当するマイニングデータが存在しないか、あるいは未取得です"));
  return a.MiningLoaded;
}

bool LoadAdenTaisenMining(CardAnalysis& a, bool quiet, const AdenWaitText& wait) {
  a.TaisenLoaded = false;
  AxEachDrawn(a, SJ(u8"対戦型マイニングデータ読み込み中"), wait, [&](TADen& d) {
    int score = 0, gap = 0, rank = 0;
    GetTmMiningScore(RaceKeyToRaceId(AdenRunnerKeyOf(a, d), d.MonthDay), true, &score, &gap, &rank);
    d.TaisenScore = score;
    d.TaisenGap = gap;
    d.TaisenRank = static_cast<std::uint8_t>(std::clamp(rank, 0, 255));
    if (d.TaisenRank != 0) a.TaisenLoaded = true;
  });
  if (!quiet && !a.TaisenLoaded) {
    Vlm().messenger().Show(
        SJ(u8"該当する対戦型マイニングデータが存在しないか、あるいは未取得です"));
  }
  return a.TaisenLoaded;
}

bool LoadAdenMiningIntoSlot(CardAnalysis& a, int slot, std::string_view today6,
                            const AdenWaitText& wait) {
  if (!AxValidSlot(slot)) return false;
  const auto k = static_cast<size_t>(slot);
  // Any card from before today counts as old here, whereas LoadAdenMining allows two days.
  const bool old = AxOlderThan(a, today6, 0);
  bool any = false;
  AxEachDrawn(a, SJ(u8"マイニングデータ読み込み中"), wait, [&](TADen& d) {
    int time = 0, diff = 0, rank = 0;
    AxReadMining(a, d, old, &time, &diff, &rank);
    d.ExtIndex[k] = time;
    d.ExtIndexSub[k] = diff;
    d.ExtIndexRank[k] = static_cast<std::uint8_t>(std::clamp(rank, 0, 255));
    // The comparison value: the time plus its difference to the best other
    // time, so the slot's difference item (comparison − value) reads how
    // far the runner is behind.
    if (d.ExtIndexRank[k] != 0) {
      // A time of 9340 with a difference of 25 stores 9365. A runner without a rank keeps the bare
      // difference.
      d.ExtIndexSub[k] += d.ExtIndex[k];
      any = true;
    }
  });
  return any;
}

bool RunAdenAutoLoads(CardAnalysis& a, std::string_view today6, const AdenWaitText& wait) {
  if (a.CardSource != kAdenDayList && a.CardSource != kAdenEntryList) return false;
  const FlagString& flags = AdenWindowFlag();
  bool loaded = false;
  if (flags.IsOn(kAxAutoMiningFlag)) {
    // The load stands left of `||` so that it runs whatever `loaded` holds; swapped, the
    // match-type load below would be skipped after a success here.
    loaded = LoadAdenMining(a, true, today6, wait) || loaded;
    loaded = LoadAdenTaisenMining(a, true, wait) || loaded;
  }
  for (int slot = 0; slot < kAdenExtSlots; ++slot) {
    if (!flags.IsOn(kAxAutoSlotFlags[slot])) continue;
    const auto k = static_cast<size_t>(slot);
    const int number = Shared().DenmaMain.IndexNo[k];
    if (number > 0) {
      // A definition that cannot be selected, or a runner's missing value, leaves the slot
      // unmarked and does not count as a load. No question is asked on this path.
      if (!SelectExtIndex(number - 1, kAxReaderSlot) || !ReadAdenExtIndexSlot(a, slot, wait))
        continue;
      AxMarkLoaded(a, slot);
    } else {
      // The result is not used: the slot gets its mining title and forms even when no runner has a
      // rank.
      LoadAdenMiningIntoSlot(a, slot, today6, wait);
      a.ExtIndexCount[k] = 1;
      a.ExtIndexTitle[k] = SJ(u8"マイニング");
      a.ExtIndexOrder[k] = kAxSmallerFirst;
      a.ExtIndexType[k] = kAxMiningValueType;
    }
    loaded = true;
  }
  return loaded;
}

}  // namespace zelq
