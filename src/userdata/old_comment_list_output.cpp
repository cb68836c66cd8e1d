// The old comment list's text and CSV outputs, the exports of every old
// comment of a kind and the window's bulk deletions.
//
// The exports cover what the deletions remove: the horse export reads every
// MU file (the tab shows the last 30 years), the others start with the
// first year of the old files and keep foreign-course records, and KOL
// texts are written whole.
#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/file_info.h"
#include "foundation/file_ops.h"
#include "foundation/folder_path.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "userdata/comment_deletion.h"
#include "userdata/comment_notice.h"
#include "userdata/old_comment_conversion.h"
#include "userdata/old_comment_files.h"
#include "userdata/old_comment_list.h"

namespace zelq {
namespace {

// Widths count bytes, so a double-byte character takes two. A text already at or over the width
// comes back uncut and pushes the rest of its line to the right.
std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.resize(static_cast<size_t>(width), ' ');
  return text;
}

// Back to the tab and year the export found, reloading.
class TabKeeper {
 public:
  // Tab and year are copied here, so a TabKeeper must be declared before the export touches the
  // rows. The destructor then reloads on every way out, a stopped export included. A negative tab
  // is not reloaded.
  explicit TabKeeper(OldCommentList& list)
      : list_(list), tab_(list.LoadedKind()), year_(list.year()) {}
  ~TabKeeper() {
    if (tab_ >= 0) list_.LoadCommentList(tab_, year_);
  }

 private:
  OldCommentList& list_;
  int tab_, year_;
};

}  // namespace

// Writes the rows as they stand in the list, in its current order. Text output gets a heading line
// and blank-padded columns. CSV output has no heading and ends each line with an ID that the grid
// does not show.
void OldCommentList::WriteListText(OutputTextFile& file, bool csv) {
  const std::string separator = csv ? "," : " ";
  const int columns = ColumnCount();
  if (!csv) {
    std::string header;
    // The extra unit stands for the blank that follows each cell below: a column of 6 units takes
    // 7 bytes in the heading and in the rows.
    for (int c = 0; c < columns; ++c) header += Padded(HeaderText(c), ColumnUnits(c) + 1);
    file.WriteLine(header);
  }
  const int tab = loadedKind_;
  const int commentColumn = columns - 1;
  for (int row = 1; row <= Count(); ++row) {
    OldCommentRow* r = RowAt(row);
    std::string line;
    bool bare = false;
    if (IsDetailTab(tab)) {
      // The run must be completed before its status is read, because the status decides whether
      // the line is cut down to the meeting and the comment.
      CompleteRun(*r);
      bare = r->run.OSStatus != kRunLoaded;
    }
    for (int c = 0; c < columns; ++c) {
      // A runner whose race is not stored gives only the meeting and comment.
      if (bare && c != 1 && c != commentColumn) continue;
      std::string cell = CellText(c, row, true);
      if (csv && c == commentColumn) cell = QuoteCsvField(cell);
      // The separator also follows the last column, so the CSV branch below appends its ID without
      // a comma of its own.
      line += Padded(std::move(cell), ColumnUnits(c)) + separator;
    }
    if (csv) {
      if (tab == dcom_tab::kUma) {
        line += UmaIdForCsv(r->horse.UXCode.view());
      } else {
        const std::string key = Key10(*r);
        // On the two race tabs the comment belongs to the whole race, so the key is cut to its
        // first 8 characters. The other tabs keep all 10.
        const bool race = tab == dcom_tab::kRaceBrief || tab == dcom_tab::kRaceDetail;
        line += RaceIdForCsv(race ? key.substr(0, 8) : key);
      }
    }
    file.WriteLine(line);
  }
}

// Builds its rows straight from the files instead of through LoadCommentList, and so sets the
// list's own members by hand. These rows replace the shown ones until TabKeeper reloads the tab.
void OldCommentList::ExportOldUmaComments(OutputTextFile& file) {
  TabKeeper keep(*this);
  TVLM& v = Vlm();
  rows_.clear();
  std::vector<std::string> lines;
  // Newest first, as the tab lists them.
  for (int back = 0; back <= 99; ++back) {
    ReadOldCommentRecords(OldUmaCommentFileName(StrFormat("%2.2d", (v.CurYear - back) % 100)),
                          &lines);
  }
  // A record needs at least 9 bytes to become a row; one of 8 or fewer is dropped before BuildRows
  // sees it.
  std::erase_if(lines, [](const std::string& l) { return l.size() <= 8; });
  loadedKind_ = dcom_tab::kUma;
  year_ = v.CurYear;
  BuildRows(lines);
  sortColumn_ = -1;
  ascending_ = true;
  for (int row = 1; row <= Count(); ++row) {
    OldCommentRow* r = RowAt(row);
    // The name and code written next come from the horse entry, so it is completed first.
    CompleteHorse(*r);
    file.WriteLine(r->horse.UXName.str() + "," +
                   UmaIdForCsv(UmaKeyToKettoNum(r->horse.UXCode.view())) + "," +
                   QuoteCsvField(Comment(*r)));
  }
}

// Goes through the years one at a time by loading each into the list itself, so the rows in memory
// are those of a single year. Code 20 exports race comments, 30 and any other code the two kinds
// kept per runner.
void OldCommentList::ExportOldRaceComments(OutputTextFile& file, int code) {
  TabKeeper keep(*this);
  TVLM& v = Vlm();
  const int tab = code == 20   ? dcom_tab::kRaceBrief
                  : code == 30 ? dcom_tab::kYosBrief
                               : dcom_tab::kKekBrief;
  // The total is held to at least 1, even if the clock stands before the first year of the files.
  const int divisor = v.BeginProgress(std::max(1, v.CurYear - kFirstOldCommentYear + 1));
  for (int year = kFirstOldCommentYear; year <= v.CurYear; ++year) {
    // Positions are scaled down by the divisor: with a divisor of 2 the first three years give 0,
    // 1 and 1. The lower bound of 1 rules out a division by zero.
    v.SetProgressPosition((year - kFirstOldCommentYear + 1) / std::max(1, divisor));
    LoadCommentList(tab, year, true);
    for (int row = 1; row <= Count(); ++row) {
      const OldCommentRow* r = RowAt(row);
      const std::string key = Key10(*r);
      file.WriteLine(RaceIdForCsv(code == 20 ? key.substr(0, 8) : key) + "," +
                     QuoteCsvField(Comment(*r)));
    }
  }
  v.EndProgress();
}

// Returns false when the wait session asks to stop. Code 50 takes the KOL tab and kind name 3, any
// other code the memo tab and kind name 4.
bool OldCommentList::ExportOldKolComments(OutputTextFile& file, int code, WaitSession& wait) {
  TabKeeper keep(*this);
  TVLM& v = Vlm();
  const int tab = code == 50 ? dcom_tab::kKolBrief : dcom_tab::kMemoBrief;
  const std::string name = OldCommentKindName(code == 50 ? 3 : 4);
  for (int year = kFirstOldCommentYear; year <= v.CurYear; ++year) {
    const std::string head = StrFormat(SJ(u8"[%4.4d年] ").c_str(), year) + name;
    // The session is polled before the load and again before the writing, never between rows, so a
    // year is either written whole or not at all.
    if (wait.PollWait(head + SJ(u8" ロード中..."))) return false;
    LoadCommentList(tab, year);
    if (wait.PollWait(head + SJ(u8" 出力中..."))) return false;
    for (int row = 1; row <= Count(); ++row) {
      const OldCommentRow* r = RowAt(row);
      // The ID needs the month and day besides the key, and they come from the row's run.
      const std::string id = RaceKeyToRaceId(Key10(*r), r->run.OSMonth.str() + r->run.OSDay.str());
      file.WriteLine(RaceIdForCsv(id) + "," + QuoteCsvField(TrimBlanks(Comment(*r))));
    }
  }
  return true;
}

void OutputList(OldCommentList& list, int code, const OldCommentWaitRun& wait) {
  // Codes 0 and 1 write the rows on display, so an empty list ends here. The other codes read the
  // files themselves and go on even when the tab shows nothing.
  if ((code == 0 || code == 1) && list.Count() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  const std::string fileName =
      code == 0
          ? SelectTextOutputFile(SJ(u8"コメント一覧・整形テキスト形式出力ファイル名の指定"), {})
          : SelectCsvOutputFile(SJ(u8"コメント一覧・CSV形式出力ファイル名の指定"), {});
  // An empty name means no file was chosen; nothing has been opened or loaded by then.
  if (fileName.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(fileName, &file, 0)) return;
  switch (code) {
    case 0:
    case 1:
      list.WriteListText(file, code == 1);
      break;
    case 10:
      list.ExportOldUmaComments(file);
      break;
    case 20:
    case 30:
    case 40:
      list.ExportOldRaceComments(file, code);
      break;
    default:
      // A stopped export keeps the years written so far.
      wait([&](WaitSession& session) { return list.ExportOldKolComments(file, code, session); });
      break;
  }
  file.Close();
}

// A negative tag stands for the horse comments, 0 and 1 for the MD and MS files, and 2 or more for
// a single kind. The result is false only when the question was not answered with yes; true does
// not tell whether there were files to remove.
bool DeleteOldCommentsOfTag(int tag) {
  TVLM& v = Vlm();
  const std::string caution =
      "\r\n" + SJ(u8"一度削除すると、再度入力することはできませんのでご注意ください.");
  // The wording is chosen by the same tag ranges as the removal below. Keep the two chains in
  // step, or the user confirms one thing and loses another.
  std::string question;
  if (tag < 0) {
    question = SJ(u8"全ての旧仕様の馬コメントを一括して削除しますか？") + "\r\n\r\n" +
               SJ(u8"現在のZELQでは、旧仕様の馬コメントを入力する方法がありませんので、") + caution;
  } else if (tag <= 1) {
    question = SJ(u8"全ての旧仕様の") + (tag == 0 ? SJ(u8"予想") : SJ(u8"結果コメントとレース")) +
               SJ(u8"コメントを一括して削除しますか？") + "\r\n\r\n" +
               SJ(u8"現在のZELQでは、旧仕様のコメントを入力する方法がありませんので、") + caution;
  } else {
    const std::string name = OldCommentKindName(tag);
    question = SJ(u8"全ての旧仕様の [") + name + SJ(u8"] を削除しますか？") + "\r\n\r\n" +
               SJ(u8"現在のZELQでは、旧仕様の") + name +
               SJ(u8"を登録・入力する方法がありませんので、") + "\r\n" +
               SJ(u8"一度削除すると、再度設定することはできませんのでご注意ください.");
  }
  // No is the preset answer, and anything but an explicit yes leaves before the first file is
  // touched.
  if (v.messenger().Ask(question, Buttons::kYesNo, Answer::kNo) != Answer::kYes) return false;
  if (tag < 0) {
    RemoveOldUmaCommentFiles();
  } else if (tag <= 1) {
    const std::string pattern = AddBackslash(v.PersonalDataFolder) + (tag == 0 ? "MD" : "MS");
    for (const std::string& file : MatchingFileNames(pattern + "*.DAT")) DeleteFileForce(file);
    // One notice after the loop covers all the files removed, rather than one for each.
    NotifyCommentChanged("");
  } else {
    RemoveOldKolCommentFiles(tag);
  }
  return true;
}

}  // namespace zelq
