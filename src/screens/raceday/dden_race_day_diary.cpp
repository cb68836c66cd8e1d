// The day memo "本日メモ" of the race-day menu: a free text per racing day in
// the diary file of the day (DiaryFile), read with every day load and
// written back when the memo is left, before another day loads and when
// the window ends. A memo made blank deletes its file.

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/external_files.h"
#include "foundation/file_ops.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

FileStat DiaryStat(const std::string& path) {
  return path.empty() ? FileStat{} : Shared().files().Stat(SjisToPath(path));
}

}  // namespace

void TDden::LoadDiary() {
  const std::string path = Day.DayDate.size() == 8 ? DiaryFile(std::string_view(Day.DayDate).substr(2)) : std::string();
  // Text of this same file that could not be saved stays for the next try.
  if (DiaryModified && !path.empty() && path == DiaryPath) {
    view_.DiaryChanged();
    return;
  }
  DiaryText.clear();
  DiaryPath = path;
  DiaryLoading = true;
  DiaryTime = 0;
  const FileStat st = DiaryStat(DiaryPath);
  if (st.exists && !st.isFolder) {
    Shared().ProcessMessages();
    if (ReadWholeFile(Shared().files(), SjisToPath(DiaryPath), &DiaryText).ok()) {
      DiaryTime = st.modifiedSeconds;
    } else {
      DiaryText.clear();
    }
  }
  DiaryModified = false;
  DiaryLoading = false;
  view_.DiaryChanged();
}

bool TDden::WriteDiary() {
  // The memo goes back to the file it was read from, even when the folder
  // setting has changed since: the text belongs to that file.
  if (!DiaryModified || DiaryPath.empty()) return true;
  FileSystem& fs = Shared().files();
  const std::filesystem::path p = SjisToPath(DiaryPath);
  if (TrimBlanks(DiaryText).empty()) {
    if (fs.Stat(p).exists) DeleteFileForce(DiaryPath);
  } else if (!WriteWholeFile(fs, p, DiaryText).ok()) {
    // The typed text stays in the memo, marked changed, for the next try.
    Shared().messenger().Show(SJ(u8"本日メモ[") + DiaryPath + SJ(u8"]を保存できませんでした"),
                              MessageKind::kError);
    return false;
  }
  DiaryModified = false;
  const FileStat st = fs.Stat(p);
  if (st.exists) DiaryTime = st.modifiedSeconds;
  return true;
}

void TDden::SaveDiary() {
  if (!DiaryModified || DiaryPath.empty()) {
    ReloadDiaryIfChanged();
    return;
  }
  WriteDiary();
}

void TDden::ReloadDiaryIfChanged() {
  // Text typed and not yet saved is never replaced by the file.
  if (DiaryModified || DiaryLoading) return;
  const FileStat st = DiaryStat(DiaryPath);
  if (st.exists && st.modifiedSeconds > DiaryTime) LoadDiary();
}

void TDden::SetDiaryText(std::string text) {
  if (DiaryLoading || text == DiaryText) return;
  DiaryText = std::move(text);
  DiaryModified = true;
}

}  // namespace zelq
