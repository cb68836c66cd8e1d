// The bet memo of one race: opening, loading, saving and closing.

#include "screens/betmemo/bet_memo.h"

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/judgement.h"
#include "bets/me_file.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/blank_text.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/uma_mark_record.h"
#include "userdata/marks_horse.h"

namespace zelq {

namespace {

// The first line of a reader's message ("データが不正です [n]").
std::string FirstLine(const std::string& text) {
  // Cuts at the first carriage return, and a text without one comes back whole.
  const size_t cr = text.find('\r');
  return cr == std::string::npos ? text : text.substr(0, cr);
}

}  // namespace

BetMemo::BetMemo() : odds_(std::make_unique<TOddsData>()) { ClearPmem(Memo); }

// Releases the tickets but saves nothing. FormDestroy does the saving and must have run before.
BetMemo::~BetMemo() { ClearFoList(Tickets); }

void BetMemo::Create() {
  // Ready stays false until the settings are in, because FormDestroy writes them back only when it
  // is true.
  Ready = false;
  Opening = true;
  const FlagString& f = Bets().WindowFlag;
  StoredFlag1 = f.At(pmem_flag::kStoredFlag1);
  RightColumn = f.Digit(pmem_flag::kRightColumn);
  // Valid are 0 to 7 and 9 for all items, so a stored 8 falls back to 0.
  if (RightColumn >= kPmemRightItems && RightColumn != kPmemAllRight) RightColumn = 0;
  HorseMarkSet = f.Digit(pmem_flag::kHorseMarkSet);
  ClearMemo();
  OverwriteOdds = MoveMode = NoSave = false;
  InputMode = kPmemNoInput;
  EditRow = -1;
  EditCol = 0;
  if (HorseMarkSet < 1 || HorseMarkSet > 8) HorseMarkSet = 1;
  OpenerKind = 0;
  Ready = true;
}

std::string BetMemo::CaptionPrefix(std::string_view raceKey) {
  return SJ(u8"買い目・") + RaceKeyText(raceKey, 4) + "(";
}

std::string BetMemo::Caption() const {
  // The date is made as yymmdd, with the year from the third and fourth characters of the key:
  // "24" with month "05" and day "26" gives "240526". A shorter key gives an empty date.
  const std::string date6 =
      OpenRaceKey.size() >= 4 ? OpenRaceKey.substr(2, 2) + OpenMonth + OpenDay : "";
  return CaptionPrefix(OpenRaceKey) + Date6ToJpText(date6) + ")";
}

std::string BetMemo::RaceId() const { return RaceKeyToRaceId(OpenRaceKey, OpenMonth + OpenDay); }

// A ticket without a first horse is an unfilled row and doesn't count, but any text in the memo
// does. The closings delete stored data on this answer, so a new kind of content must be tested
// here too.
bool BetMemo::IsEmpty() const {
  for (const auto& t : Tickets) {
    if (t->Horse1 != 0) return false;
  }
  return TrimBlanks(Memo.Memo).empty();
}

int BetMemo::AreaCount() const { return Bets().AreaCount(); }

bool BetMemo::OpenRace(const PmemOpenParams& p) {
  // The race is stored first because LoadMemoData and InitEmptyMemo read it from these members.
  OpenRaceKey = p.raceKey;
  OpenMonth = p.month;
  OpenDay = p.day;
  OpenRunners = p.runners;
  OpenRaceAttr = p.attrs;
  RaceDataKind = p.raceDataKind;
  OpenerKind = p.openerKind;
  // What was read of a damaged line is shown; the stored line waits for
  // the user's word.
  if (!LoadMemoData() && !DamagedStore()) {
    if (!Bets().WindowFlag.IsOn(pmem_flag::kCreateSilently) &&
        Vlm().messenger().Ask(SJ(u8"データが存在しません。新しく作成しますか？")) != Answer::kYes) {
      // Keeps FormDestroy from writing a memo, and FormClose from deleting one, for a race the
      // user declined.
      NoSave = true;
      return false;
    }
    InitEmptyMemo();
    // Needs the race key and runner count that InitEmptyMemo has just set, and the ranking needs
    // the odds.
    LoadOdds();
    RankPopularity();
  }
  RefreshAll();
  Opening = false;
  return true;
}

void BetMemo::ClearMemo() {
  ClearPmem(Memo);
  ClearFoList(Tickets);
}

void BetMemo::InitEmptyMemo() {
  ClearMemo();
  Memo.RaceKey = OpenRaceKey;
  Memo.Cancelled = (RaceDataKind == '0' || RaceDataKind == '9') ? 1 : 0;
  Memo.Month = OpenMonth;
  Memo.Day = OpenDay;
  // A count outside 1 to kFoMaxHorse is stored as 0, meaning not known. LoadOdds then falls back
  // to the opener's count.
  Memo.RunnerCount =
      static_cast<uint8_t>(OpenRunners > 0 && OpenRunners <= kFoMaxHorse ? OpenRunners : 0);
  Memo.RaceCond = OpenRaceAttr.classCode;
  Memo.Grade = OpenRaceAttr.grade;
  Memo.AgeLimit = OpenRaceAttr.raceKind;
}

void BetMemo::LoadOdds() {
  const RaceAttributes a{Memo.AgeLimit, Memo.Grade, Memo.RaceCond};
  const int runners = Memo.RunnerCount != 0 ? Memo.RunnerCount : OpenRunners;
  LoadRaceOdds(Memo.RaceKey, Memo.Month + Memo.Day, *odds_, a, runners);
}

bool BetMemo::LoadMemo() {
  const bool found = LoadMemoData();
  RefreshAll();
  return found;
}

// The stored line comes first, and the old ME block is tried only when there is no line. True
// means the data was read whole. A damaged store gives false and sets damagedText_, which is how
// OpenRace tells it from a race without data.
bool BetMemo::LoadMemoData() {
  InitEmptyMemo();
  damagedText_.clear();
  damagedAnswer_ = 0;
  bool found = false;
  const std::string line = ReadPdCsvLine(RaceId());
  if (!line.empty()) {
    const int result = ParsePmemCsv(line, Memo, Tickets);
    if (Memo.AgeLimit == 0) Memo.AgeLimit = OpenRaceAttr.raceKind;
    if (result == kPmemParsed) {
      LoadOdds();
      RankPopularity();
      found = true;
    } else {
      // The part that was read stays on the screen; the stored line is kept
      // until the user agrees to replace it (SaveMemo, DeleteStored).
      damagedText_ = PmemParseMessage(result);
      // For results below kPmemBadHorse1 nothing that was read is kept. From that code on, the
      // part read stays.
      if (result < kPmemBadHorse1) InitEmptyMemo();
      // The race is set again from the opener, since a partly read line can't be relied on for it
      // and a later save files the memo under these fields.
      Memo.RaceKey = OpenRaceKey;
      Memo.Month = OpenMonth;
      Memo.Day = OpenDay;
      if (Memo.RunnerCount == 0)
        Memo.RunnerCount = static_cast<uint8_t>(InRange(OpenRunners) ? OpenRunners : 0);
      Vlm().messenger().Show(FirstLine(damagedText_) + SJ(u8"\r\n読み込めた買い目だけを表示します"),
                             MessageKind::kWarning);
      LoadOdds();
    }
  } else {
    std::string block;
    if (ReadMeBlock(OpenRaceKey, OpenMonth, OpenDay, &block)) {
      if (ParseMeBlock(block, OpenRaceKey, Memo, Tickets)) {
        Memo.RaceKey = OpenRaceKey;
        Memo.Month = OpenMonth;
        Memo.Day = OpenDay;
        RankPopularity();
        found = true;
      } else {
        // Marks the old block as damaged too, so that MayReplaceStored guards it in the same way
        // as a line.
        damagedText_ = SJ(u8"データが不正です");
        InitEmptyMemo();
        Vlm().messenger().Show(
            SJ(u8"データが不正です\r\n古い形式の買い目データを変換できませんでした"),
            MessageKind::kWarning);
      }
    }
  }
  // Set after the parsing, so that the opener's data kind wins over the stored value.
  Memo.Cancelled = (RaceDataKind == '0' || RaceDataKind == '9') ? 1 : 0;
  ReadHorseMarks();
  return found;
}

void BetMemo::ReadHorseMarks() { horseMarks_ = ReadUmaMarkRecord(OpenRaceKey, HorseMarkSet); }

bool BetMemo::InRange(int runners) { return runners > 0 && runners <= kFoMaxHorse; }

// The question is asked once per load and its answer holds for saving and deleting alike: after a
// no to replacing the data, a later delete is refused without asking again. LoadMemoData resets
// the answer.
bool BetMemo::MayReplaceStored(bool deleting) {
  if (!DamagedStore()) return true;
  if (damagedAnswer_ == 0) {
    const std::string question =
        FirstLine(damagedText_) +
        SJ(u8"\r\n保存されている買い目データは一部しか読み込めませんでした\r\n") +
        (deleting ? SJ(u8"保存されているデータを削除してもよろしいですか？")
                  : SJ(u8"保存されているデータをこの画面の買い目で置き換えてもよろしいですか？"));
    damagedAnswer_ = Vlm().messenger().Ask(question) == Answer::kYes ? 1 : 2;
  }
  return damagedAnswer_ == 1;
}

bool BetMemo::SaveMemo() {
  // A refusal returns false without a message, as the user has just decided it. A failed write is
  // reported.
  if (!MayReplaceStored(false)) return false;
  if (!WritePdCsvLine(BuildPmemCsv(Memo, Tickets))) {
    Vlm().messenger().Show(SJ(u8"買い目データが保存できませんでした"), MessageKind::kError);
    return false;
  }
  return true;
}

void BetMemo::DeleteStored() {
  // After a refusal the stored data stays, and the callers still set NoSave, so it isn't
  // overwritten on closing either.
  if (!MayReplaceStored(true)) return;
  DeleteRacePmem(RaceId());
}

// A memo with content is left for FormDestroy to save. An empty one is deleted at once if the race
// has no result, else only after a yes.
void BetMemo::CloseButton() {
  if (!IsEmpty()) return;
  if (!HasResult() ||
      Vlm().messenger().Ask(SJ(
          u8"買い目がありません.\r\n買い目データを削除してもよろしいですか？")) == Answer::kYes) {
    DeleteStored();
    NoSave = true;
  } else {
    // Remembered so that FormClose doesn't delete what the user chose to keep. NoSave stays false,
    // so FormDestroy still saves the empty memo.
    declinedDelete_ = true;
  }
}

bool BetMemo::DeleteDataAndClose() {
  if (Vlm().messenger().Ask(SJ(u8"データを削除してもよろしいですか？")) != Answer::kYes)
    return false;
  DeleteStored();
  // Without this FormDestroy would write the deleted memo back.
  NoSave = true;
  return true;
}

void BetMemo::FormClose() {
  // Catches closings that didn't go through CloseButton. NoSave also covers a memo already deleted
  // there.
  if (IsEmpty() && !NoSave && !declinedDelete_) {
    DeleteStored();
    NoSave = true;
  }
}

void BetMemo::FormDestroy() {
  // The settings are written even when NoSave is set, each as one digit, which is why they must
  // stay within 0 to 9.
  if (Ready) {
    FlagString& f = Bets().WindowFlag;
    f.Set(pmem_flag::kStoredFlag1, StoredFlag1);
    f.Set(pmem_flag::kWrittenOff, '0');
    f.Set(pmem_flag::kRightColumn, static_cast<char>('0' + RightColumn));
    f.Set(pmem_flag::kHorseMarkSet, static_cast<char>('0' + HorseMarkSet));
  }
  if (!NoSave) SaveMemo();
  // A second call then can't save again.
  NoSave = true;
}

void BetMemo::NextRightColumn() {
  // Steps from 0 to 7 and back to 0. From 9, all items, it also goes to 0, so 9 is never reached
  // from here.
  RightColumn = RightColumn + 1 >= kPmemRightItems ? 0 : RightColumn + 1;
}

std::string BetMemo::HorseMark(int horse) const {
  // Horses count from 1. A number outside the field, or a record too short to hold the whole mark,
  // gives an empty text.
  if (horse < 1 || horse > kFoMaxHorse) return {};
  const std::string_view mark =
      FieldView(horseMarks_, marks::UmaMarkAt(horse), static_cast<int>(marks::kUmaMarkSize));
  return mark.size() == marks::kUmaMarkSize ? std::string(mark) : std::string();
}

}  // namespace zelq
