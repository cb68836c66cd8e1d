/*
 * Adds horses of the list, or their sires, owners and breeders, to the user's check lists, removes
 * them, and marks horses by check type. The bulk commands share one course: leave on an empty
 * list, ask the user, show progress and the busy state, walk the rows, then close everything
 * again. They return false when nothing was started and true once the loop has run, even if it
 * changed nothing. Once the progress display has begun, a loop is left by break and not by return,
 * so that the closing steps still run.
 */
#include "screens/horse/search/suma_check_lists.h"

#include <string>
#include <string_view>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Turns a grid row into a horse, or null when the row has no index. The pointer refers into
// list.Horses and is good only while that container is unchanged.
const TXuma* RowHorse(const SumaList& list, int row) {
  const int at = list.RowToIndex(row);
  return at < 0 ? nullptr : &list.Horses[static_cast<size_t>(at)];
}

// Yes and No; `closedGoesOn` lets a question closed without an answer count
// as Yes.
bool Confirm(std::string_view sjis, bool closedGoesOn) {
  const Answer a = Vlm().messenger().Ask(sjis, Buttons::kYesNo, Answer::kYes);
  return closedGoesOn ? a != Answer::kNo : a == Answer::kYes;
}

// The callback may be empty; then the busy state is simply not reported.
void Busy(const SumaBusy& busy, bool on) {
  if (busy) busy(on);
}

std::string ScopeWord(bool marked) { return marked ? SJ(u8"マーク") : SJ(u8"全"); }

// Returns a reference on purpose for its callers: they keep a trimmed view of the name, which
// would dangle if this returned a copy.
const std::string& NameOf(const TXuma& h, SumaNameKind kind) {
  switch (kind) {
    case SumaNameKind::kSire:
      return h.FatherName;
    case SumaNameKind::kOwner:
      return h.OwnerName;
    case SumaNameKind::kBreeder:
      break;
  }
  return h.BreederName;
}

// Ends a name batch, also after the list's limit ended the loop.
// Removals leave the shown order to be rebuilt.
void CloseNameBatch(CheckNameList& names, const SumaBusy& busy, bool removed) {
  // Each BeginBatch must be matched by this call. The progress and busy displays are closed before
  // EndBatch runs.
  Vlm().EndProgress();
  Busy(busy, false);
  names.EndBatch(removed);
}

}  // namespace

void SetSumaCursorCheckHorse(const SumaList& list, int row, int type) {
  // Rows count from 1, so 0, negative rows and rows past the last horse do nothing.
  if (row <= 0 || row > list.count()) return;
  if (const TXuma* h = RowHorse(list, row)) CheckHorses().AddCheckHorse(h->UXCode.view(), type);
}

void DeleteSumaCursorCheckHorse(const SumaList& list, int row) {
  if (row <= 0 || row > list.count()) return;
  if (const TXuma* h = RowHorse(list, row)) CheckHorses().DeleteCheckHorse(h->UXCode.view());
}

bool SetSumaCheckHorses(SumaList& list, SumaScope scope, int type, const SumaBusy& busy) {
  if (list.Horses.empty()) return false;
  const bool marked = scope == SumaScope::kMarked;
  const std::string question = marked ? SJ(u8" マーク馬をチェック馬に登録しますか？  ")
                                      : SJ(u8" 全馬をチェック馬に登録しますか？  ");
  // For the whole list, a question closed without an answer goes on; for the marked horses only a
  // clear Yes does.
  if (!Confirm(question, !marked)) return false;
  TVLM& v = Vlm();
  CheckHorseList& horses = CheckHorses();
  Busy(busy, true);
  // Opens an update that EndCheckHorseUpdate closes after the loop, including when the limit ends
  // it early.
  horses.BeginCheckHorseUpdate();
  v.BeginProgress(list.count());
  int added = 0;
  for (int row = 1; row <= list.count(); ++row) {
    v.SetProgressPosition(row);
    // Goes by row and not by storage order, so when the limit is near the horses in the upper rows
    // are the ones that get in.
    TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    if (marked && !Marked(h)) continue;
    // Tested before each horse, so at the limit the loop stops even if the next horse is already
    // listed. The closing steps and the final count still follow.
    if (horses.count() >= CheckHorseList::kLimit) {
      v.messenger().Show(SJ(u8"これ以上チェック馬に登録できません"), MessageKind::kWarning);
      break;
    }
    // The list keeps showing the name it showed, whatever the entry holds.
    const auto shown = h.UXName;
    // Only horses for which the call reports true are counted, and that is the number announced at
    // the end.
    if (horses.AddCheckHorseRecord(h, type)) ++added;
    h.UXName = shown;
  }
  horses.EndCheckHorseUpdate();
  v.EndProgress();
  Busy(busy, false);
  v.messenger().Show(StrFormat("%1d", added) + SJ(u8" 頭　チェック馬に新たに登録しました"));
  return true;
}

bool DeleteSumaCheckHorses(SumaList& list, SumaScope scope, const SumaBusy& busy) {
  if (list.Horses.empty()) return false;
  const bool marked = scope == SumaScope::kMarked;
  const std::string question = marked ? SJ(u8" マーク馬をチェック馬から削除しますか？  ")
                                      : SJ(u8" 全馬をチェック馬から削除しますか？  ");
  if (!Confirm(question, false)) return false;
  TVLM& v = Vlm();
  CheckHorseList& horses = CheckHorses();
  Busy(busy, true);
  v.BeginProgress(list.count());
  for (int row = 1; row <= list.count(); ++row) {
    v.SetProgressPosition(row);
    const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    const std::string_view key = h.UXCode.view();
    // In the marked scope a horse is skipped unless it is marked and its key has eight characters
    // starting with a digit. The size test comes first so that key[0] is read only when it exists.
    if (marked && (!Marked(h) || key.size() != 8 || key[0] < '0' || key[0] > '9')) continue;
    // A horse that is not listed is left alone and not announced.
    if (horses.FindCheckHorse(key) >= 0) horses.DeleteCheckHorse(key);
  }
  Busy(busy, false);
  v.EndProgress();
  return true;
}

int MarkSumaCheckHorseType(SumaList& list, int type) {
  const CheckHorseList& horses = CheckHorses();
  int found = 0;
  for (TXuma& h : list.Horses) {
    if (horses.CheckHorseType(h.UXCode.view()) != type) continue;
    // Adds to the existing marks: horses of other types keep theirs. A horse that was already
    // marked still counts as found.
    h.Mark = 1;
    ++found;
  }
  // Marks were written directly into the entries, so the list's own count has to be refreshed.
  list.CountMarks();
  return found;
}

CheckNameList& SumaCheckNameList(SumaNameKind kind) {
  switch (kind) {
    case SumaNameKind::kSire:
      return CheckSires();
    case SumaNameKind::kOwner:
      return CheckOwners();
    case SumaNameKind::kBreeder:
      break;
  }
  return CheckBreeders();
}

bool SetSumaCheckNames(SumaList& list, SumaNameKind kind, int tag, const SumaBusy& busy) {
  if (list.Horses.empty()) return false;
  // Tag 1 means the marked horses; any other value takes the whole list.
  const bool marked = tag == 1;
  const char8_t* const asks[] = {u8"馬の父を同一のタイプのチェック種牡馬に設定しますか？",
                                 u8"馬の馬主を同一のタイプのチェック馬主に設定しますか？",
                                 u8"馬の生産者を同一のタイプのチェック生産者に設定しますか？"};
  // The question is the scope word followed by the text for the kind. The kind is used as the
  // index, so the array must keep the order of the SumaNameKind values.
  if (!Confirm(ScopeWord(marked) + detail::SjisFromU8(asks[static_cast<int>(kind)]), false))
    return false;
  CheckNameList& names = SumaCheckNameList(kind);
  const int type = names.SelectColor("", 1);
  // A negative type ends the command before the progress display and batch are opened, so there is
  // nothing to close.
  if (type < 0) return false;
  TVLM& v = Vlm();
  v.BeginProgress(list.count());
  Busy(busy, true);
  names.BeginBatch();
  for (int row = 1; row <= list.count(); ++row) {
    v.SetProgressPosition(row);
    const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    if (marked && !Marked(h)) continue;
    const std::string_view name = TrimView(NameOf(h, kind));
    // Horses without a name of this kind are passed over, so no blank entry reaches the list.
    if (name.empty()) continue;
    if (!names.Add(name, type)) break;  // the list is full (said)
  }
  CloseNameBatch(names, busy, false);
  return true;
}

bool DeleteSumaCheckNames(SumaList& list, SumaNameKind kind, int tag, const SumaBusy& busy) {
  if (list.Horses.empty()) return false;
  const bool marked = tag == 1;
  const char8_t* const asks[] = {u8"馬の父のチェック種牡馬の指定をクリアしますか？",
                                 u8"馬のチェック馬主の指定をクリアしますか？",
                                 u8"馬のチェック生産者の指定をクリアしますか？"};
  if (!Confirm(ScopeWord(marked) + detail::SjisFromU8(asks[static_cast<int>(kind)]), false))
    return false;
  CheckNameList& names = SumaCheckNameList(kind);
  TVLM& v = Vlm();
  v.BeginProgress(list.count());
  Busy(busy, true);
  names.BeginBatch();
  bool removed = false;
  for (int row = 1; row <= list.count(); ++row) {
    v.SetProgressPosition(row);
    const TXuma& h = list.Horses[static_cast<size_t>(list.RowToIndex(row))];
    if (marked && !Marked(h)) continue;
    const std::string_view name = TrimView(NameOf(h, kind));
    // One successful removal is enough to set the flag, which CloseNameBatch passes on to
    // EndBatch; names that were not removed leave it as it was.
    if (!name.empty() && names.Remove(name)) removed = true;
  }
  CloseNameBatch(names, busy, removed);
  return true;
}

}  // namespace zelq
