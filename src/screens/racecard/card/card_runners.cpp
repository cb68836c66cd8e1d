// The runner rows of a race card: from the race-day menu's card runner
// lines (normal and entry-list cards), from the entries of a special
// registration, or from the virtual race card maker's list.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_hooks.h"
#include "screens/racecard/card/card_mining.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

namespace L = den_line;

// A special-registration entry: 70 bytes from record offset 655.
constexpr int kTkTorokuTosu = 652;  // registered horses, 3 digits
// Entry i (0-based) starts at 655 + 70 * i, so entry 3 starts at 865. The offsets below are
// relative to the start of the entry.
constexpr int kTkEntryOffset = 655, kTkEntrySize = 70;
constexpr int kTkKettoNum = 3, kTkBamei = 13, kTkKigo = 49, kTkSex = 51, kTkTozai = 52;
constexpr int kTkChokCode = 53, kTkChokName = 58, kTkFutan = 66, kTkKoryu = 69;

// The first 18 bytes of a name, never ending in half a character.
std::string Name18(std::string_view field) {
  return std::string(field.substr(0, SjisBoundary(field, 18)));
}

// True when the code lookup gave no usable name, either empty or eight hyphens. The callers then
// take the name printed in the line or entry itself.
bool NoShortName(const KCRecord& r) { return r.KCName.empty() || r.KCName == "--------"; }

// Minutes (one digit) and hundredths (four digits) as minutes * 6000 +
// hundredths, with the rank; false when the line holds no positive time.
bool LineMiningTime(std::string_view line, int32_t* time, uint8_t* rank) {
  // A minutes digit of 1 followed by 2345 gives 1 * 6000 + 2345 = 8345 hundredths, that is
  // 1:23.45.
  const int32_t t =
      FieldToInt(line, L::kMiningTime, 1) * 6000 + FieldToInt(line, L::kMiningTime + 1, 4);
  // On false neither output is touched, so the caller has to set its defaults beforehand.
  if (t <= 0) return false;
  *time = t;
  *rank = static_cast<uint8_t>(FieldToInt(line, L::kMiningRank, 2));
  return true;
}

}  // namespace

void RaceCard::FillNormalRunners() {
  CardHooks& hooks = CurrentCardHooks();
  const bool indexOn = hooks.IndexColumnOn(*this);
  int ext = 0;
  if (indexOn) {
    ext = hooks.SelectedExtIndex(*this);
    if (ext > 0 && !hooks.SelectExtIndex(*this, ext)) {
      Shared().messenger().Show(SJ(u8"外部指数ファイルの指定が不正です"));
    }
  }
  // The marks are read once for the whole card and handed to each row.
  const std::array<std::string, 9> marks = ReadMarkRecords();
  for (int n = 1; n <= runnerCount; ++n) {
    Shared().SetProgressPosition(n);
    if (day == nullptr) break;
    const std::string line = day->RunnerLine(raceIndex, n);
    // A missing line, or one that is not an SE record, leaves its row as it was; the later runners
    // keep their own row numbers.
    if (line.empty() || !line.starts_with("SE")) continue;
    FillRunnerFromLine(runners[n - 1], n, line, marks, indexOn, ext);
    RefreshTmScoreRow(*this, n);
  }
}

void RaceCard::FillRunnerFromLine(O_UD& row, int n, const std::string& line,
                                  const std::array<std::string, 9>& marks, bool indexOn, int ext) {
  TVLM& v = Vlm();
  CardHooks& hooks = CurrentCardHooks();
  // Skips the first two of the ten digits; FillTokuRunners cuts its key the same way, so both
  // kinds of card use the same eight-character key.
  const std::string umaKey = FieldToStr(line, L::kKettoNum + 2, 8);
  const std::string name = Name18(FieldView(line, L::kBamei, 36));
  row.OUIndex.UXCode = umaKey;
  row.OUIndex.UXName = name;
  row.OUSex = static_cast<uint8_t>(FieldToInt(line, L::kSex, 1));
  row.OUUmaban = static_cast<uint8_t>(n);
  row.OUWakuban = static_cast<uint8_t>(FieldToInt(line, L::kWakuban, 1));
  // A frame number of 0 in a G1 race turns the whole card into an entry-list card. The change is
  // not undone by later rows that do have a frame number.
  if (kind == kCardNormal && header.IsG1() && row.OUWakuban == 0) kind = kCardEntryList;

  row.OUFutan = static_cast<uint16_t>(FieldToInt(line, L::kFutan, 3));
  row.OUKisi = v.GetKisiByCodeStr(FieldView(line, L::kKisiCode, 5));
  if (NoShortName(row.OUKisi)) row.OUKisi.KCName = FieldView(line, L::kKisiName, 8);
  row.OUMinarai = static_cast<uint8_t>(FieldToInt(line, L::kMinarai, 1));
  row.OUBlinker = static_cast<uint8_t>(FieldToInt(line, L::kBlinker, 1) & 1);
  // Cleared before the history is loaded, so that values from an earlier fill of this row do not
  // linger.
  row.OUKankaku = 0;
  row.OUKankakuDays = 0;
  row.OURunsSinceRest = 0;

  SetRowMarks(row, n, marks);

  hooks.LoadRunnerHistory(*this, row, FullYearStr(header.year) + header.month + header.dayOfMonth,
                          noReproduction);
  row.OUIndex.UXName = name;  // the card shows the entry's name
  // Written again because the history load may have changed it. Here the line's value wins even
  // when it is 0, unlike in FillTokuRunners.
  row.OUSex = static_cast<uint8_t>(FieldToInt(line, L::kSex, 1));

  row.OUChok = v.GetChokByCodeStr(FieldView(line, L::kChokCode, 5));
  if (NoShortName(row.OUChok)) {
    row.OUChok.KCName = FieldView(line, L::kChokName, 8);
    row.OUChok.KCArea = static_cast<uint8_t>(FieldToInt(line, L::kTozai, 1));
  }
  row.OUUmaKigo = static_cast<uint8_t>(FieldToInt(line, L::kUmaKigo, 2));

  const int32_t owner = FieldToInt(line, L::kOwnerCode, 6);
  // The name is looked up only when the line's owner differs from the code already on the row;
  // otherwise the row's name stays.
  if (owner != row.OUOwnrCode) {
    row.OUOwnrCode = owner;
    row.OUOwnrName = v.GetOwnerName(owner);
  }

  // Index values: the runner line's mining prediction, the stored one, or an
  // external index.
  const std::string umaNoKey = raceKey + StrFormat("%2.2d", n);
  // Tries the runner line first, unless that source is switched off, and then the stored
  // prediction. Without either, rank stays 0. The first line that supplies a time also fixes
  // miningKind if it is still empty.
  auto mining = [&](int32_t* time, uint8_t* rank) {
    *time = kNoIndexValue;
    *rank = 0;
    if (!hooks.RunnerLineMiningOff() && LineMiningTime(line, time, rank)) {
      // The line's mining kind is the kind the card holds.
      if (miningKind.empty()) miningKind = std::string(FieldView(line, L::kMiningKind, 1));
      return;
    }
    int r = 0;
    if (hooks.GetMiningTime(umaNoKey, time, &r)) *rank = static_cast<uint8_t>(r);
  };
  row.OUMiningTime = kNoIndexValue;
  row.OUMiningRank = 0;
  // With ext 0 the index column shows the mining prediction; otherwise it shows the value of the
  // selected external index.
  if (indexOn && ext == 0) {
    mining(&row.OUMiningTime, &row.OUMiningRank);
  } else if (indexOn) {
    row.OUIndexValue = hooks.ReadExtIndex(*this, n);
  }
  // The second pair is filled whether or not the index column is on.
  mining(&row.OUMiningTime2, &row.OUMiningRank2);
  hooks.FillOtherIndexes(*this, row);
}

void RaceCard::FillTokuRunners() {
  if (!raceRecord.starts_with("TK")) return;
  CardHooks& hooks = CurrentCardHooks();
  TVLM& v = Vlm();
  const std::string date8 = FullYearStr(header.year) + header.month + header.dayOfMonth;
  // Counts the rows filled so far. Rows are packed: with only entries 0 and 3 selected, they go to
  // rows 0 and 1 and get the horse numbers 1 and 2.
  size_t next = 0;
  for (int i = 0; i < kMaxCardEntries && next < runners.size(); ++i) {
    if (virtualSelection[static_cast<size_t>(i)] == 0) continue;
    Shared().SetProgressPosition(static_cast<int>(next) + 1);
    const std::string_view e =
        FieldView(raceRecord, kTkEntryOffset + kTkEntrySize * i, kTkEntrySize);
    O_UD& row = runners[next++];
    const std::string_view ketto = FieldView(e, kTkKettoNum, 10);
    // Characters 2 to 7 all zero mean there is no usable number: 0000000123 gives a blank key,
    // while 2019104567 gives 19104567.
    const bool unregistered = ketto.size() < 10 || ketto.substr(1, 6) == "000000";
    const std::string umaKey = unregistered ? std::string(8, ' ') : std::string(ketto.substr(2));
    const std::string name = Name18(FieldView(e, kTkBamei, 36));
    row.OUIndex.UXCode = umaKey;
    row.OUIndex.UXName = name;
    // The rest of the 36-byte name field, from where Name18 stopped. If byte 18 is the first half
    // of a character, the name has 17 bytes and the remaining 19 are read here, so no character is
    // lost.
    row.OUBamei2 =
        StripSpaces(FieldView(e, kTkBamei + name.size(), 36 - static_cast<int>(name.size())), 18);
    const uint8_t sex = static_cast<uint8_t>(FieldToInt(e, kTkSex, 1));
    row.OUSex = sex;
    row.OUFutan = static_cast<uint16_t>(FieldToInt(e, kTkFutan, 3));
    row.OUKisi = InitKCRecord(0);
    row.OUWakuban = 0;
    // next was already advanced when the row was taken, so this is the 1-based row number.
    row.OUUmaban = static_cast<uint8_t>(next);
    row.OUMiningTime = kNoIndexValue;
    row.OUMiningTime2 = kNoIndexValue;
    row.OUIndexValue = kNoIndexValue;
    SetTokuRowMarks(row);
    hooks.LoadRunnerHistory(*this, row, date8, noReproduction);
    row.OUIndex.UXName = name;
    row.OUChok = v.GetChokByCodeStr(FieldView(e, kTkChokCode, 5));
    if (NoShortName(row.OUChok)) {
      row.OUChok.KCName = FieldView(e, kTkChokName, 8);
      row.OUChok.KCArea = static_cast<uint8_t>(FieldToInt(e, kTkTozai, 1));
      const int koryu = FieldToInt(e, kTkKoryu, 1);
      // Only when the entry gives no area of its own; a field value of 1 then becomes area 3.
      if (row.OUChok.KCArea == 0 && koryu > 0) row.OUChok.KCArea = static_cast<uint8_t>(koryu + 2);
    }
    row.OUUmaKigo = static_cast<uint8_t>(FieldToInt(e, kTkKigo, 2));
    if (sex > 0) row.OUSex = sex;  // else the horse record's
  }
}

// Entries outside the range and repeated ones are ignored, so virtualCount always equals the
// number of marked entries: ticks of 2, 2 and -1 give a count of 1. Without a valid tick every
// registered horse is selected, up to kMaxCardEntries. The fill follows entry order, not the order
// of the ticks.
void SetTokuSelection(RaceCard& card, const std::vector<int>& ticked) {
  card.virtualSelection.fill(0);
  card.virtualCount = 0;
  auto select = [&](int i) {
    if (i < 0 || i >= kMaxCardEntries || card.virtualSelection[static_cast<size_t>(i)] != 0) return;
    card.virtualSelection[static_cast<size_t>(i)] = 1;
    ++card.virtualCount;
  };
  for (int i : ticked) select(i);
  if (card.virtualCount > 0) return;
  const int registered = FieldToInt(card.raceRecord, kTkTorokuTosu, 3);
  for (int i = 0; i < registered; ++i) select(i);
}

// Packs the selected horses into consecutive rows like FillTokuRunners, but takes name, weight and
// jockey from the maker's list. It stops at the shortest of list, selection and rows.
void RaceCard::FillVirtualRunners() {
  CardHooks& hooks = CurrentCardHooks();
  const std::string date8 = FullYearStr(header.year) + header.month + header.dayOfMonth;
  size_t next = 0;
  for (size_t i = 0; i < makerHorses.size() && i < virtualSelection.size() && next < runners.size();
       ++i) {
    if (virtualSelection[i] == 0) continue;
    const CardMakerHorse& h = makerHorses[i];
    O_UD& row = runners[next++];
    row.OUIndex.UXCode = h.umaKey;
    row.OUIndex.UXName = h.name;
    row.OUFutan = h.futan;
    row.OUKisi = h.kisi;
    row.OUUmaban = static_cast<uint8_t>(next);
    row.OUWakuban = 0;
    for (int s = 0; s < 3; ++s) row.OUUmaMark[static_cast<size_t>(s)] = "  ";
    row.OUMiningTime = kNoIndexValue;
    row.OUMiningTime2 = kNoIndexValue;
    row.OUIndexValue = kNoIndexValue;
    hooks.LoadRunnerHistory(*this, row, date8, noReproduction);
    // The history load may replace the name, so the one from the maker's list is put back.
    row.OUIndex.UXName = h.name;
  }
}

// Has to run after all rows are filled, because both the column width and the ranks depend on the
// whole runner list.
void RaceCard::FinishRows() {
  size_t widest = 2;
  for (const O_UD& r : runners) {
    widest = std::max(widest, std::min<size_t>(UmaSymbolMarks(r.OUUmaKigo).size(), 12));
  }
  // widest lies between 2 and 12, which gives widths from 2 (1.6 cut to 1, plus 1) to 10 (9.6 cut
  // to 9, plus 1).
  umaKigoWidth = static_cast<int>(static_cast<double>(widest) * 0.8) + 1;

  // A rating of 0 or the reset value 999 is none.
  auto rated = [](const O_UD& r) { return r.OUEntryValue > 0 && r.OUEntryValue < 999; };
  for (O_UD& r : runners) {
    if (!rated(r)) {
      r.OUEntryRank = 0;
      continue;
    }
    // Equal ratings share a rank and the next one skips: 60, 55, 55, 50 rank as 1, 2, 2, 4. The
    // cap keeps the result within a byte.
    int higher = 0;
    for (const O_UD& o : runners) higher += rated(o) && o.OUEntryValue > r.OUEntryValue;
    r.OUEntryRank = static_cast<uint8_t>(std::min(1 + higher, 255));
  }
}

}  // namespace zelq
