// The old-format comments copied into the comment stores.
#include "userdata/old_comment_conversion.h"

#include <cmath>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_path_parts.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "userdata/comment_files.h"
#include "userdata/comment_notice.h"
#include "userdata/comment_stores.h"
#include "userdata/old_comment_files.h"

namespace zelq {
namespace {

// Where the text of an old entry starts: after the 11-character key of the
// record files, after the 18-character id of the KOL lines.
constexpr size_t kOldRecordTextAt = 11, kOldKolTextAt = 18;

// The length test comes first because substr throws when the start lies beyond the end.
std::string Rest(std::string_view entry, size_t at) {
  return at < entry.size() ? std::string(TrimBlanks(entry.substr(at))) : std::string();
}

// The year's old entries of a kind.
std::vector<std::string> OldEntries(int year, int kind) {
  // Kinds up to kResultComment share one reader that takes the kind itself; the KOL kinds 3 and 4
  // become 0 and 1 for theirs.
  std::vector<std::string> list;
  if (kind <= kResultComment) {
    ListOldYosKekComments(year, kind, &list);
  } else if (kind == 2) {
    ListOldRaceComments(year, &list);
  } else {
    ReadOldKolComments(year, kind - 3, &list);
  }
  return list;
}

// Stores one old entry of a kind; true when the store took it.
bool StoreOldEntry(std::string_view entry, int kind) {
  // An entry no longer than its key has no text to copy. In each branch below the store call
  // stands last in the && chain, so a bad key or a blank text never reaches the store and counts
  // as not copied.
  if (entry.size() <= kOldCommentKeyLength) return false;
  if (kind <= kResultComment) {
    // The length is tested after trimming, so a key padded with blanks is refused and not stored
    // under a shortened key.
    const std::string key(TrimBlanks(entry.substr(0, kRunnerCommentKeyLength)));
    const std::string text = Rest(entry, kOldRecordTextAt);
    return key.size() == kRunnerCommentKeyLength && IsRaceKey(key) && !text.empty() &&
           SetYosKekComment(key, text, kind, false);
  }
  if (kind == 2) {
    const std::string key(TrimBlanks(entry.substr(0, kRaceCommentKeyLength)));
    // The race key is shorter than the key field of the record, but the text still starts after
    // the whole field, as for the runner kinds.
    const std::string text = Rest(entry, kOldRecordTextAt);
    return key.size() == kRaceCommentKeyLength && IsRaceKey(key) && !text.empty() &&
           SetRaceComment(key, text, false);
  }
  // KOL: the whole text after the id; the old files never held more than
  // their store takes.
  const std::string id(TrimBlanks(entry.substr(0, kKolCommentKeyLength)));
  // The entry may have passed the first length test and still be shorter than the 18-character id;
  // Rest then gives an empty text and the entry is refused.
  const std::string text = Rest(entry, kOldKolTextAt);
  return id.size() == kKolCommentKeyLength && IsRaceId(id) && !text.empty() &&
         SetKolComment(RaceIdToRaceKey(id), id.substr(4, 4), text, kind - 3, false);
}

// The copy of every old entry of a kind over the years, with the wait
// window's texts and stop.
int ConvertYears(int kind, int first, int last, bool atStartup, WaitSession& wait) {
  // Shared by the race and KOL conversions. A stop ends the run early but keeps what was copied,
  // and the closing steps still run: progress ended, one notice sent, one message shown.
  TVLM& v = Vlm();
  const std::string name = OldCommentKindName(kind);
  wait.StartWait();
  // Each year takes 100 steps, whatever its number of entries. Positions are divided by the value
  // BeginProgress gives back, held to at least 1 so that the division cannot fail.
  const int divisor = v.BeginProgress(std::max(1, last - first + 1) * 100);
  const auto progress = [&](int at) { v.SetProgressPosition(at / std::max(1, divisor)); };
  int count = 0;
  bool stopped = false;
  for (int year = first; year <= last && !stopped; ++year) {
    // With `first` 1985, the year 1987 starts at 201, and its entry at i = 30 of 60 is shown at
    // 201 + 50 = 251.
    const int base = (year - first) * 100 + 1;
    progress(base);
    stopped =
        wait.PollWait(StrFormat(SJ(u8"[%4.4d年] ").c_str(), year) + name + SJ(u8" ロード中......"));
    // A stop asked for while the loading text is shown skips the reading; the empty list then lets
    // both loops end.
    const std::vector<std::string> entries =
        stopped ? std::vector<std::string>() : OldEntries(year, kind);
    const int n = static_cast<int>(entries.size());
    for (int i = 0; i < n; ++i) {
      progress(base + static_cast<int>(std::lround(100.0 * i / n)));
      stopped = wait.PollWait(StrFormat(SJ(u8"[%4.4d年] ").c_str(), year) + name +
                              StrFormat(SJ(u8" 変換中 (%1d/%1d)").c_str(), i + 1, n));
      // The entry is stored even when the poll just above asked to stop, so the count matches the
      // last number shown in the wait window.
      if (StoreOldEntry(entries[static_cast<size_t>(i)], kind)) ++count;
      if (stopped) break;  // after the entry in hand
    }
  }
  v.EndProgress();
  // The stores were called with their notify argument off, so this one notice stands for the whole
  // run.
  NotifyCommentChanged("");
  std::string text = count == 0 ? SJ(u8"有効な旧") + name + SJ(u8"はありませんでした.")
                                : StrFormat("%d", count) + SJ(u8" 件の旧") + name +
                                      SJ(u8"を新仕様にコピーしました.");
  // Added to the count text, not put in its place, because entries copied before the stop stay in
  // the store. At start-up the menu is named as well, since OfferOnce has already made the folder
  // and the offer will not come again.
  if (stopped) {
    text +=
        "\r\n\r\n" + SJ(u8"変換処理が中断されましたので、変換が完了していない可能性があります.");
    if (atStartup) {
      text += "\r\n" + SJ(u8"後ほど、メインメニューから 旧") + name +
              SJ(u8" の変換処理を実行して下さい.");
    }
  }
  v.messenger().Show(text);
  return count;
}

std::string KeptNote() { return SJ(u8"旧仕様のファイルはそのまま残ります."); }

// Steps 1-3 of an offer: false when the store's folder exists; else it is
// made, so that the offer is not made again, and `found` says whether old
// files were there.
bool OfferOnce(int kind, bool found) {
  // The store's folder serves as the mark that the offer was made. It is created before the user
  // answers, and also when no old files were found, so neither a No nor an empty data folder leads
  // to a later offer. An empty folder name means no offer and nothing created.
  const std::string folder = CommentStoreFolderOf(kind);
  if (folder.empty() || FolderExists(folder)) return false;
  ForceFolder(folder);
  return found;
}

std::string OfferQuestion(const std::string& word) {
  return "[" + word + SJ(u8"コメント] の仕様が変更され、文字数制限が無くなりました.") + "\r\n\r\n" +
         SJ(u8"これまでの") + word +
         SJ(u8"コメントを表示するためには、新しい仕様に変換する必要があります。") + "\r\n" +
         SJ(u8"(変換しても、旧仕様の") + word + SJ(u8"コメントデータは残ります)") + "\r\n\r\n" +
         SJ(u8"ここで変換しますか？　  (後から変換することもできます)");
}

std::string DeclinedNote() {
  return SJ(u8"次回以降の起動時には、このメッセージは表示されません.") + "\r\n\r\n" +
         SJ(u8"変換する場合には、メインメニューから「旧仕様のコメント一括変換」を実行して下さい.");
}

bool HasOldFiles(const std::string& pattern) { return !MatchingFileNames(pattern).empty(); }

std::string InPersonal(std::string_view name) {
  return AddBackslash(Vlm().PersonalDataFolder) + std::string(name);
}

}  // namespace

// The file name routines give the folder when passed kCommentFolderRequest in place of a key. Any
// kind not listed is treated as a KOL kind and lowered by 3.
std::string CommentStoreFolderOf(int kind) {
  switch (kind) {
    case -1:
      return UmaCommentFileName(kCommentFolderRequest);
    case 0:
    case 1:
      return YosKekCommentFileName(kCommentFolderRequest, kind);
    case 2:
      return RaceCommentFileName(kCommentFolderRequest);
    default:
      return KolCommentFileName(kCommentFolderRequest, kind - 3);
  }
}

std::string OldCommentKindName(int kind) {
  switch (kind) {
    case 0:
      return SJ(u8"予想コメント");
    case 1:
      return SJ(u8"結果コメント");
    case 2:
      return SJ(u8"レースコメント");
    case 3:
      return SJ(u8"KOL関係者コメント");
    default:
      return SJ(u8"KOL次走へのメモ");
  }
}

// The short words are made to stand before "コメント" in the questions and outcome texts. The KOL
// names are complete already, so their offer builds its own question.
std::string OldCommentWord(int kind) {
  switch (kind) {
    case 0:
      return SJ(u8"予想");
    case 1:
      return SJ(u8"結果");
    case 2:
      return SJ(u8"レース");
    default:
      return OldCommentKindName(kind);
  }
}

// Takes no wait session, so unlike the other conversions over years it cannot be stopped part way.
int ConvertOldUmaComments() {
  TVLM& v = Vlm();
  const int current = v.CurYear;
  const int divisor = v.BeginProgress(std::max(1, current - kFirstOldUmaCommentYear + 1));
  int count = 0;
  for (int year = kFirstOldUmaCommentYear; year <= current; ++year) {
    v.SetProgressPosition((year - kFirstOldUmaCommentYear + 1) / std::max(1, divisor));
    std::vector<std::string> entries;
    // The reader takes the distance back from the current year: with a current year of 2005, 1965
    // asks for 40 and 2005 for 0.
    ReadOldUmaComments(current - year, &entries);
    for (const std::string& e : entries) {
      if (e.size() <= kOldCommentKeyLength) continue;
      const std::string key(TrimBlanks(std::string_view(e).substr(0, 8)));
      const std::string text = Rest(e, kOldRecordTextAt);
      // The key must be exactly eight digits after trimming; there is no race key to check here.
      // Only entries the store accepts are counted.
      if (key.size() == 8 && paths::AllDigits(key) && !text.empty() &&
          SetUmaComment(key, text, false))
        ++count;
    }
  }
  v.EndProgress();
  NotifyCommentChanged("");
  v.messenger().Show(StrFormat("%d", count) + SJ(u8" 件の旧馬コメントを新仕様にコピーしました"));
  return count;
}

int ConvertOldRaceComments(int kind, bool atStartup, WaitSession& wait) {
  return ConvertYears(kind, kFirstOldCommentYear, Vlm().CurYear, atStartup, wait);
}

int ConvertOldKolComments(int first, int last, bool atStartup, int kind, WaitSession& wait) {
  return ConvertYears(kind, first, last, atStartup, wait);
}

int ConvertOldYosKekCommentFile(int kind, std::string_view fileName) {
  // Refused before the progress display is started, so this return needs no EndProgress.
  if (kind > kResultComment) return 0;
  TVLM& v = Vlm();
  std::vector<std::string> entries;
  ReadOldYosKekFile(fileName, kind, &entries);
  const int divisor = v.BeginProgress(static_cast<int>(entries.size()));
  int count = 0, at = 0;
  for (const std::string& e : entries) {
    v.SetProgressPosition(++at / std::max(1, divisor));
    // Refused entries are passed over without a message. The notice and the outcome text are left
    // to the callers.
    if (StoreOldEntry(e, kind)) ++count;
  }
  v.EndProgress();
  return count;
}

int ConvertOldCommentsByMeeting(int kind, const std::vector<std::string>& meetings,
                                WaitSession& wait) {
  TVLM& v = Vlm();
  const std::string word = OldCommentWord(kind);
  const int n = static_cast<int>(meetings.size());
  wait.StartWait();
  const int divisor = v.BeginProgress(std::max(1, n));
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const std::string& m = meetings[static_cast<size_t>(i)];
    v.SetProgressPosition((i + 1) / std::max(1, divisor));
    // Skips texts too short to hold the fifth character used below. "05061" is rearranged to "06"
    // + "05" + "1" + "101" = "06051101", since the race key has the racecourse before the year.
    if (m.size() <= 4) continue;
    // YYPPK: the race key of the meeting's first day, its first race.
    const std::string raceKey = m.substr(2, 2) + m.substr(0, 2) + m.substr(4, 1) + "101";
    const std::string heading = SjisCut(RaceKeyText(raceKey, 6), 14);
    // Polled before the meeting's file is opened, so a stop leaves this meeting uncopied while the
    // earlier ones stay copied and counted.
    if (wait.PollWait(StrFormat("%1d/%1d [ ", i + 1, n) + heading + SJ(u8" ] 変換中..."))) break;
    // Forecast and result files are told apart by the last digit of the key. A meeting without a
    // file name is passed over.
    const std::string file = OldCommentFileName(raceKey + (kind == 0 ? "010" : "011"));
    if (!file.empty()) count += ConvertOldYosKekCommentFile(kind, file);
  }
  v.EndProgress();
  NotifyCommentChanged("");
  // No match is reported with the number of meetings chosen; otherwise the text also says that the
  // old files remain.
  if (count == 0) {
    v.messenger().Show(SJ(u8"指定された開催( ") + StrFormat("%d", n) + SJ(u8" 件)に有効な旧") +
                       word + SJ(u8"コメントデータが見つかりませんでした."));
  } else {
    v.messenger().Show(StrFormat("%d", n) + SJ(u8" 開催で計 ") + StrFormat("%d", count) +
                       SJ(u8" 件の旧") + word + SJ(u8"コメントを変換しました.") + "\r\n\r\n" +
                       KeptNote());
  }
  return count;
}

int ConvertOldCommentsOfFile(int kind, std::string_view fileName) {
  const std::string word = OldCommentWord(kind);
  const std::string file(fileName);
  const int count = ConvertOldYosKekCommentFile(kind, file);
  if (count == 0) {
    // The file's size is shown with its name, which helps to tell an empty file from one whose
    // entries were all refused.
    Vlm().messenger().Show(SJ(u8"ファイル内に有効な旧") + word +
                           SJ(u8"コメントデータが見つかりませんでした.") + "\r\n\r\n" + file +
                           StrFormat(" (Size: %1lld byte)", FileSizeByName(file)));
  } else {
    Vlm().messenger().Show(StrFormat("%d", count) + SJ(u8" 件の旧") + word +
                           SJ(u8"コメントを変換しました.") + "\r\n\r\n" + file + "\r\n\r\n" +
                           KeptNote());
  }
  return count;
}

void OfferUmaCommentConversion() {
  // The old files are searched for before OfferOnce looks at the folder, because the result is its
  // argument.
  if (!OfferOnce(-1, HasOldFiles(InPersonal("MU??.DAT")))) return;
  TVLM& v = Vlm();
  if (v.messenger().Ask(OfferQuestion(SJ(u8"馬")), Buttons::kYesNo) == Answer::kYes) {
    ConvertOldUmaComments();
  } else {
    v.messenger().Show(DeclinedNote());
  }
}

void OfferRaceCommentConversion(int kind, const OldCommentWaitRunner& run) {
  // Forecasts are looked for under MD*.DAT; results and race comments both go by MS*.DAT.
  const bool found = HasOldFiles(InPersonal(kind == 0 ? "MD*.DAT" : "MS*.DAT"));
  if (!OfferOnce(kind, found)) return;
  TVLM& v = Vlm();
  if (v.messenger().Ask(OfferQuestion(OldCommentWord(kind)), Buttons::kYesNo) == Answer::kYes) {
    // `run` supplies the wait session, so the copy is handed over as a function. It captures the
    // kind by value and does not depend on this call's variables.
    run([kind](WaitSession& wait) { return ConvertOldRaceComments(kind, true, wait); });
  } else {
    v.messenger().Show(DeclinedNote());
  }
}

void OfferKolCommentConversion(int kind, const OldCommentWaitRunner& run) {
  TVLM& v = Vlm();
  bool found = false;
  // The KOL patterns are made per year, so the years are tried from the newest back until one has
  // a file; a single hit is enough for the offer.
  for (int year = v.CurYear; year >= kFirstOldCommentYear && !found; --year)
    found = HasOldFiles(OldKolFilePattern(year, kind - 3));
  if (!OfferOnce(kind, found)) return;
  const std::string name = OldCommentKindName(kind);
  const std::string question =
      "[" + name + SJ(u8"] の仕様が変更され、文字数制限が無くなりました.") + "\r\n\r\n" +
      SJ(u8"これまでの") + name + SJ(u8"を表示するためには、新しい仕様に変換する必要があります。") +
      "\r\n" + SJ(u8"(変換しても、旧仕様の") + name + SJ(u8"データは残ります)") + "\r\n" +
      SJ(u8"ただし、コメントが多数設定されている場合には、変換にかなり時間がかかる場合があります"
         u8"。") +
      "\r\n\r\n" + SJ(u8"ここで変換しますか？　  (後から変換することもできます)");
  if (v.messenger().Ask(question, Buttons::kYesNo) == Answer::kYes) {
    run([kind](WaitSession& wait) {
      // Covers the same years as the search above, so files found there fall within the copy.
      return ConvertOldKolComments(kFirstOldCommentYear, Vlm().CurYear, true, kind, wait);
    });
  } else {
    v.messenger().Show(SJ(u8"次回以降の起動時には、このメッセージは表示されません.") + "\r\n\r\n" +
                       SJ(u8"変換する場合には、メインメニューから「旧仕様の") + name +
                       SJ(u8"の一括変換」を実行して下さい."));
  }
}

// Each offer tests its own kind's folder, so declining one does not hold back those that follow. A
// copy the user accepts is started from within its offer.
void OfferOldCommentConversions(const OldCommentWaitRunner& run) {
  OfferUmaCommentConversion();
  OfferRaceCommentConversion(2, run);
  OfferRaceCommentConversion(0, run);
  OfferRaceCommentConversion(1, run);
  OfferKolCommentConversion(3, run);
  OfferKolCommentConversion(4, run);
}

}  // namespace zelq
