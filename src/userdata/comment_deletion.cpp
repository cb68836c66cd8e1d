/*
 * Deletes comments in bulk, for the present stores and for the earlier format. The public Delete
 * routines first pass ConfirmDeletion, then hold a BusyScope while the files or records go.
 * Present stores are walked by code or by year up to CurYear, with file names built from the loop
 * values and removed through DeleteIfThere. After the work, screens are told by a comment notice,
 * except for the old horse comments, which end in a message. The two Remove routines do the file
 * work without asking, so their caller must have the user's consent.
 */
#include "userdata/comment_deletion.h"

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/busy_scope.h"
#include "foundation/confirm_by_number.h"
#include "foundation/file_info.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/comment_files.h"
#include "userdata/comment_notice.h"
#include "userdata/old_comment_conversion.h"
#include "userdata/old_comment_files.h"

namespace zelq {
namespace {

constexpr int kKisiChokCommentFiles = 10;  // one a last digit of the code

// The warning question, then the typed number.
bool ConfirmDeletion(const std::string& question, const std::string& operation) {
  // The typed number is asked only after a Yes, so both steps must succeed before anything is
  // deleted.
  if (Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kNo) != Answer::kYes) return false;
  return ConfirmByNumber(operation);
}

// True when the file was there and is gone.
bool DeleteIfThere(const std::string& name) {
  // A missing file is not a failure but gives false, so callers can count or report only real
  // deletions.
  if (!HasFileAttr(name, kFileAttrArchive)) return false;
  DeleteFileForce(name);
  // The file is looked up again because the result must reflect what is on disk; one that could
  // not be deleted gives false.
  return !HasFileAttr(name, kFileAttrArchive);
}

// The file prefix of a race store's kind.
const char* RaceStorePrefix(int kind) {
  static const char* const kPrefixes[] = {"YC", "KC", "RC", "K1", "K2"};
  // The kind indexes the table unchecked, so callers must pass 0 to 4.
  return kPrefixes[kind];
}

std::string NotAgainNote(const std::string& what, const char8_t* verb) {
  return "\r\n\r\n" + SJ(u8"現在のZELQでは、旧仕様の") + what + detail::SjisFromU8(verb) + "\r\n" +
         SJ(u8"一度削除すると、再度設定することはできませんのでご注意ください.");
}

}  // namespace

void DeleteAllKisiChokComments(int kind, const BusyCallback& busy) {
  const std::string who = kind == kTrainerComment ? SJ(u8"調教師") : SJ(u8"騎手");
  if (!ConfirmDeletion(SJ(u8"全ての [") + who + SJ(u8"コメント] を一括して削除しますか？"),
                       who + SJ(u8"コメントの一括削除"))) {
    return;
  }
  // Declared after the confirmation so that the busy state does not cover the questions; it lasts
  // until the function returns, the notice included.
  const BusyScope shown(busy);
  TVLM& v = Vlm();
  const int divisor = v.BeginProgress(kKisiChokCommentFiles);
  // Codes 1 to 10 end in every digit, 0 included.
  for (int code = 1; code <= kKisiChokCommentFiles; ++code) {
    // The divisor scales the steps to the progress range; the lower bound of 1 rules out a
    // division by zero.
    v.SetProgressPosition(code / std::max(1, divisor));
    DeleteIfThere(KisiChokCommentFileName(kind, code));
  }
  v.EndProgress();
  NotifyKisiChokCommentChanged(kind);
}

void DeleteAllUmaComments(const BusyCallback& busy) {
  if (!ConfirmDeletion(SJ(u8"全ての [馬コメント] を一括して削除しますか？"),
                       SJ(u8"馬コメントの一括削除"))) {
    return;
  }
  const BusyScope shown(busy);
  TVLM& v = Vlm();
  const int current = v.CurYear;
  // Both end years count, hence the + 1: 2001 to 2003 is three steps. The maximum keeps the length
  // at 1 or more should the current year lie before the first.
  const int divisor = v.BeginProgress(std::max(1, current - kFirstOldUmaCommentYear + 1));
  for (int year = kFirstOldUmaCommentYear; year <= current; ++year) {
    v.SetProgressPosition((year - kFirstOldUmaCommentYear + 1) / std::max(1, divisor));
    for (int digit = 0; digit <= 9; ++digit)
      DeleteIfThere(UmaCommentFileName(StrFormat("%4.4d00000%1d", year, digit)));
  }
  v.EndProgress();
  NotifyCommentChanged("");
}

void DeleteAllRaceComments(int kind, const BusyCallback& busy) {
  const std::string name = OldCommentKindName(kind);
  if (!ConfirmDeletion(SJ(u8"ZELQ内の全ての [") + name + SJ(u8"] を一括して削除しますか？") +
                           "\r\n\r\n" +
                           SJ(u8"削除したコメントは元に戻すことは出来ませんのでご注意下さい．"),
                       SJ(u8"全ての") + name + SJ(u8"データの一括削除"))) {
    return;
  }
  const BusyScope shown(busy);
  TVLM& v = Vlm();
  const std::string folder = CommentStoreFolderOf(kind);
  const int current = v.CurYear;
  const int divisor = v.BeginProgress(std::max(1, current - kFirstOldCommentYear + 1));
  // With an empty folder the pattern would start at "/" and search from the root, so the loop is
  // skipped altogether; the progress is still closed and the notice still sent.
  for (int year = kFirstOldCommentYear; year <= current && !folder.empty(); ++year) {
    v.SetProgressPosition((year - kFirstOldCommentYear + 1) / std::max(1, divisor));
    // Kind 2 in 2003 gives the folder followed by "/2003/RC*.DAT"; the prefix keeps the other
    // kinds' files out of the match.
    const std::string pattern =
        folder + StrFormat("/%4.4d/", year) + RaceStorePrefix(kind) + "*.DAT";
    for (const std::string& file : MatchingFileNames(pattern)) DeleteIfThere(file);
  }
  v.EndProgress();
  NotifyCommentChanged("");
}

bool RemoveOldUmaCommentFiles() {
  bool any = false;
  // The old files are named by a two-digit year, so all hundred values are tried instead of a
  // range of years.
  for (int yy = 0; yy <= 99; ++yy) {
    if (DeleteIfThere(OldUmaCommentFileName(StrFormat("%2.2d", yy)))) any = true;
  }
  return any;
}

long long RemoveOldKolCommentFiles(int kind) {
  TVLM& v = Vlm();
  const long long entryBytes = kind == 3 ? 512 : 256;
  long long count = 0;
  const int divisor = v.BeginProgress(std::max(1, v.CurYear - kFirstOldCommentYear + 1));
  for (int year = kFirstOldCommentYear; year <= v.CurYear; ++year) {
    v.SetProgressPosition((year - kFirstOldCommentYear + 1) / std::max(1, divisor));
    // Kinds 3 and 4 become 0 and 1 here, the numbering OldKolFilePattern is called with.
    const std::string pattern = OldKolFilePattern(year, kind - 3);
    for (const std::string& file : MatchingFileNames(pattern)) {
      // The size has to be read before the file is deleted. A file of 1024 bytes counts as 2
      // entries for kind 3 and 4 for kind 4; a remainder is dropped by the division.
      const long long entries = FileSizeByName(file) / entryBytes;
      // Entries are added only when the file is really gone, so the total reported leaves out
      // files that could not be deleted.
      if (DeleteIfThere(file)) count += entries;
    }
  }
  v.EndProgress();
  NotifyCommentChanged("");
  return count;
}

void DeleteOldUmaComments(const BusyCallback& busy) {
  const std::string question =
      SJ(u8"全ての旧仕様の [馬コメント] を削除しますか？") + "\r\n\r\n" +
      SJ(u8"現在のZELQでは、旧仕様の馬コメントを入力する方法がありませんので、") + "\r\n" +
      SJ(u8"一度削除すると、再度入力することはできませんのでご注意ください.");
  if (!ConfirmDeletion(question, {})) return;
  const BusyScope shown(busy);
  const bool any = RemoveOldUmaCommentFiles();
  Vlm().messenger().Show(any ? SJ(u8"旧馬コメントデータを削除しました")
                             : SJ(u8"現在、旧馬コメントデータはありません"));
}

void DeleteOldYKRComments(int kind, const BusyCallback& busy) {
  const std::string word = OldCommentWord(kind);
  if (!ConfirmDeletion(SJ(u8"全ての旧仕様の [") + word + SJ(u8"コメント] を削除しますか？") +
                           NotAgainNote(word, u8"コメントを入力･登録する方法がありませんので、"),
                       {})) {
    return;
  }
  const BusyScope shown(busy);
  TVLM& v = Vlm();
  // Race comments are keyed by the race and the other kinds by a runner, so the part cut from each
  // entry differs in length.
  const size_t keyLength = kind == 2 ? kRaceCommentKeyLength : kRunnerCommentKeyLength;
  const std::string kindCode = kind == 0 ? "0" : kind == 1 ? "1" : "001";
  int count = 0;
  for (int year = kFirstOldCommentYear; year <= v.CurYear; ++year) {
    // The year's entries are collected in full before the first deletion, so removing records does
    // not disturb the list being walked.
    std::vector<std::string> entries;
    if (kind == 2) {
      ListOldRaceComments(year, &entries);
    } else {
      ListOldYosKekComments(year, kind, &entries);
    }
    for (const std::string& e : entries) {
      // An entry no longer than the key carries no comment text and is passed over.
      if (e.size() <= kOldCommentKeyLength) continue;
      const std::string key(TrimBlanks(std::string_view(e).substr(0, keyLength)));
      // Trimming shortens a key with blanks at either end, so the length test rejects incomplete
      // keys before IsRaceKey and the deletion. Only deletions that report success are counted.
      if (key.size() == keyLength && IsRaceKey(key) && DeleteOldComment(key + kindCode, false))
        ++count;
    }
  }
  // One notice after all the years spares the screens a refresh for each record.
  NotifyCommentChanged("");
  v.messenger().Show(StrFormat("%d", count) + SJ(u8" 件の旧") + word +
                     SJ(u8"コメントを削除しました"));
}

void DeleteOldKolComments(int kind, const BusyCallback& busy) {
  const std::string name = OldCommentKindName(kind);
  if (!ConfirmDeletion(SJ(u8"全ての旧仕様の [") + name + SJ(u8"] を削除しますか？") +
                           NotAgainNote(name, u8"を登録・入力する方法がありませんので、"),
                       {})) {
    return;
  }
  const BusyScope shown(busy);
  TVLM& v = Vlm();
  // RemoveOldKolCommentFiles runs the progress display and sends the notice itself, so neither is
  // repeated here.
  const long long count = RemoveOldKolCommentFiles(kind);
  v.messenger().Show(StrFormat("%lld", count) + SJ(u8" 件の旧") + name + SJ(u8"を削除しました"));
}

}  // namespace zelq
