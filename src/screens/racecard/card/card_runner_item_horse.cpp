// Runner items of the horse itself: frame and number, marks, names, age,
// symbol, owner and breeder, coat, birth, ids and the check-list date.
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/entry_votes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_hooks.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "store/horse_row_checks.h"
#include "userdata/check_lists_state.h"

namespace zelq::runner_item {
namespace {

// A NUL mark becomes a space, so the result is exactly one character. Names built behind it
// therefore start in the same column whether or not the runner has a mark.
std::string PrefixMark(const O_UD& row) {
  return std::string(1, row.OUMark == '\0' ? ' ' : row.OUMark);
}

// Frame 0 means no frame is known yet and prints 仮. There the blinker "B" is appended, and on
// entry-list cards only. With a known frame the first character is "B" or a space, so frame 3
// gives "B3" with blinkers and " 3" without.
std::string FrameText(const Cell& c) {
  const O_UD& r = c.row;
  if (r.OUWakuban == 0) {
    return SJ(u8"仮") + (c.card.kind == kCardEntryList && r.OUBlinker != 0 ? "B" : "");
  }
  return (r.OUBlinker != 0 ? "B" : " ") + StrFormat("%d", r.OUWakuban);
}

// Keeps the number two characters wide. From 100 on, the tens become a letter: 100 gives 'A' + 10
// - 10, so "A0", and 115 gives "B5". The letters run out after 359 ("Z9").
std::string HorseNumberText(int n) {
  if (n < 100) return StrFormat("%2d", n);
  return std::string(1, static_cast<char>('A' + n / 10 - 10)) + StrFormat("%1d", n % 10);
}

// Race key + horse number when the frame is known.
std::string RunnerRaceKey(const Cell& c) {
  std::string key = c.card.raceKey;
  // The number is zero-padded to two digits, so horse 7 adds "07" and the key length does not
  // depend on the number.
  if (c.row.OUWakuban != 0) key += StrFormat("%2.2d", c.row.OUUmaban);
  return key;
}

// CSV and HTML pass ids through a converter chosen by the horse flag, while screen and text output
// keep the id as it is. An empty id returns first and never reaches a converter.
std::string IdFor(const Cell& c, const std::string& id, bool horse) {
  if (id.empty()) return id;
  if (c.csv()) return horse ? UmaIdForCsv(id) : RaceIdForCsv(id);
  if (c.html()) return horse ? UmaIdForText(id) : RaceIdForText(id);
  return id;
}

// The market-sale text, asked once and kept on the row.
std::string SaleText(const Cell& c) {
  O_UD& r = c.row;
  if (r.OUSaleText.empty()) {
    // The cell holds a reference to the row, so the assignment below stays on the runner although
    // the cell is const. A blank answer is stored as dashes: the field is then no longer empty,
    // and the store is not asked again on the next draw.
    std::string t = HasHorse(r) ? Vlm().GetSaleText(r.OUIndex.UXCode.view(), 0, 0) : std::string();
    if (Trimmed(t).empty()) t = "      --";
    r.OUSaleText = t;
  }
  // The yen sign and the (他) note are removed from a copy on each call. The row keeps the text as
  // it was received.
  return ReplacedAll(ReplacedAll(r.OUSaleText, SJ(u8"円"), ""), SJ(u8"(他)"), "");
}

// Uses the row as a cache in the way SaleText does, but "--" is only an internal marker for
// "asked, nothing found". It is turned back into an empty string and not shown.
std::string NameMeaning(const Cell& c) {
  O_UD& r = c.row;
  if (r.OUNameMeaning.empty()) {
    std::string t;
    if (HasHorse(r)) t = Vlm().GetUmaNameMeaning(r.OUIndex.UXCode.view(), 0, r.OUIndex.UXName.view());
    r.OUNameMeaning = t.empty() ? "--" : t;
  }
  return r.OUNameMeaning == "--" ? std::string() : r.OUNameMeaning;
}

}  // namespace

// nullopt tells RunnerItemText to try the next group, while an empty string means the item belongs
// here and has nothing to show. Returning the wrong one of the two either ends the search too
// early or passes the item on to other builders.
std::optional<std::string> HorseItemText(const Cell& c, int item) {
  O_UD& r = c.row;
  const std::string date6 = c.card.header.Date6();
  if (IsMarkItem(item)) {
    // Mark slots count from 1 and the array from 0, hence the subtraction.
    return r.OUUmaMark[static_cast<size_t>(UmaMarkSlotOfItem(item) - 1)].str();
  }
  switch (item) {
    case kRunnerWaku: return FrameText(c);
    case kRunnerUmaban: return HorseNumberText(r.OUUmaban);
    case kRunnerHorseName: return PrefixMark(r) + FullName(r);
    case kRunnerCheckHorseMark: return std::string();
    case kRunnerSexAge: {
      // The age is worked out from the horse key and the race year, so a row without a horse has
      // to leave before that.
      if (!HasHorse(r)) return std::string();
      std::string t = SexAgeText(r.OUSex, UmaAgeAtYear(r.OUIndex.UXCode.view(), c.card.header.year));
      // The star comes from the same hook call as the kRunnerDemoted item, so the two cannot
      // disagree about a runner.
      if (CurrentCardItemHooks().IsKokyuUma(c.card, c.n)) t += "*";
      return t;
    }
    case kRunnerHorseSymbol: {
      std::string t = ZenkakuFieldText(UmaSymbolMarks(r.OUUmaKigo), 12);
      // The first-run-after-transfer text only fills a symbol cell that would otherwise be blank.
      // A horse with symbols keeps them, and the transfer then shows only through
      // kRunnerFirstAfterTransfer.
      if (Trimmed(t).empty() && IsTrainerChanged(r, date6)) t = SJ(u8"転厩初戦");
      return t;
    }
    case kRunnerOwner: case kRunnerOwnerS: return r.OUOwnrName;
    case kRunnerBreeder: case kRunnerBreederS: return r.OUBrdrName;
    case kRunnerColour: return std::string(CoatColorName(r.OUKeiro));
    case kRunnerBirthday: {
      const std::string birth = r.OUBirthday.str();
      // Shorter dates are dropped here because the cuts below count on eight digits.
      if (birth.size() < 8) return std::string();
      if (c.csv() || c.html()) {
        // CSV and HTML drop the first six bytes of the Japanese date text and keep up to eight
        // after them. The size test keeps substr from being called with a start beyond the end,
        // which would throw.
        const std::string jp = Date8ToJpText(birth);
        return jp.size() > 6 ? jp.substr(6, 8) : std::string();
      }
      // Screen and text output show month and day as bare digits: "20190412" gives "0412".
      return birth.substr(4, 4);
    }
    case kRunnerHorseNameS: return FullName(r);
    case kRunnerCheckDate: {
      // -1 stands for both "no horse" and "not on the check list", so one test covers the two
      // cases.
      const int i = HasHorse(r) ? CheckHorses().FindCheckHorse(r.OUIndex.UXCode.view()) : -1;
      return i >= 0 ? Date6ToDotText(CheckHorses().GetCheckHorseDate(i)) : std::string();
    }
    case kRunnerMarketPrice: return HasHorse(r) ? SaleText(c) : std::string();
    case kRunnerNameMeaning: return NameMeaning(c);
    case kRunnerBirthPlace: return Trimmed(StripSpaces(r.OUSanti.view(), 36));
    case kRunnerInvitedArea: return r.OUShotai;
    case kRunnerRaceIdNew:
      // The key passed on carries the horse number only when the frame is known. Before that, the
      // id identifies the race alone. The old-style id below is built from the same key.
      return IdFor(c, RaceKeyToRaceId(RunnerRaceKey(c), c.card.header.month + c.card.header.dayOfMonth),
                   false);
    case kRunnerRaceIdOld: return IdFor(c, RunnerRaceKey(c), false);
    case kRunnerKettoNum:
      return HasHorse(r) ? IdFor(c, UmaKeyToKettoNum(r.OUIndex.UXCode.view()), true) : "";
    case kRunnerHorseSymbolCode: return StrFormat(" %2.2d", r.OUUmaKigo);
    case kRunnerOwnerCode: return StrFormat("%6.6d", r.OUOwnrCode);
    case kRunnerBreederCode: return StrFormat("%6.6d", r.OUIndex.UXBrdrCode);
    case kRunnerRomanName: return ReplacedAll(r.OUBameiEng, "(JPN)", "");
    case kRunnerDemoted:
      return CurrentCardItemHooks().IsKokyuUma(c.card, c.n) ? SJ(u8"降") : std::string();
    case kRunnerFirstAfterTransfer:
      if (!IsTrainerChanged(r, date6)) return std::string();
      return c.screen() ? SJ(u8"転初") : SJ(u8"転厩初");
    case kRunnerFirstAfterGelding:
      // The sex code is tested first, so IsNewlyGelded is asked only for code 3.
      if (r.OUSex != 3 || !IsNewlyGelded(r, date6)) return std::string();
      return c.screen() ? SJ(u8"去初") : SJ(u8"去勢初");
    case kRunnerSilks: return std::string();
    case kRunnerHorseNamePrefix: return PrefixMark(r);
    case kRunnerVotes: {
      if (!HasHorse(r)) return std::string();
      const int votes = JogaiHorseValue(c.card.header.RaceId(), r.OUIndex.UXCode.view(), 0);
      // Zero or less counts as unknown. CSV leaves the field empty so that a numeric column holds
      // no words, and the other outputs print 不明.
      if (votes <= 0) return c.csv() ? std::string() : SJ(u8"不明");
      if (c.csv()) return StrFormat("%d", votes);
      return StrFormat(c.html() ? "%1d" : "%2d", votes) + SJ(u8"回");
    }
    default: return std::nullopt;
  }
}

}  // namespace zelq::runner_item
