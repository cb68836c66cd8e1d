/*
 * Opening asks the user what to do with an existing file, then hands an OutputTextFile either the
 * target itself for appending or a temporary sibling for replacing. Writes run until the first
 * failure, which the object's status keeps, and closing turns that status into a rename or a
 * removal of the sibling. Names that are opened or confirmed also feed the shared output history.
 */
#include "foundation/output_files.h"

#include <algorithm>
#include <cerrno>

#include "foundation/cp932.h"
#include "foundation/file_messages.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr size_t kHistoryLimit = ShellLists::kOutputFileLimit;

}  // namespace

OutputTextFile::~OutputTextFile() {
  // Runs the full closing, so leaving a scope can rename the file and show a message; call Abandon
  // first to drop the output.
  if (is_open()) Close();
}

void OutputTextFile::Write(std::string_view bytes) {
  if (!is_open() || !status_.ok()) return;
  status_ = file_->Append(bytes);
}

void OutputTextFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void OutputTextFile::Abandon() {
  if (!is_open()) return;
  file_->Close();
  file_.reset();
  if (replacing_) Shared().files().Remove(TemporaryPathFor(path_));
}

bool OutputTextFile::Close() {
  if (!is_open()) return status_.ok();
  FileSystem& fs = Shared().files();
  const IoStatus closed = file_->Close();
  file_.reset();
  // The first failure wins: an error of the close counts only when the writes succeeded.
  if (status_.ok()) status_ = closed;
  if (replacing_) {
    const std::filesystem::path tmp = TemporaryPathFor(path_);
    if (status_.ok()) status_ = fs.Rename(tmp, path_);
    // Also reached when the rename itself fails, so the temporary file is removed then too.
    if (!status_.ok()) fs.Remove(tmp);
  }
  if (!status_.ok()) {
    ShowSaveFailure(name_);
    return false;
  }
  // Where the output went, in the status line (the work file is no output).
  if (name_ != TempFileName1()) {
    Shared().progress().SetStatusText(name_ + SJ(u8" に出力しました"));
  }
  return true;
}

bool OpenOutputTextFile(std::string_view fileName, OutputTextFile* file, int overwriteDefault) {
  SharedState& v = Shared();
  if (file->is_open()) file->Close();
  const std::string folder = FolderPart(fileName);
  if (!folder.empty() && !AskForceFolder(folder)) return false;
  const std::filesystem::path path = SjisToPath(fileName);
  const FileStat st = v.files().Stat(path);
  bool append = false;
  if (st.exists && overwriteDefault != kOutputReplaceSilently) {
    const std::string q = SJ(u8"同名のファイルが存在します．処理を選択してください．") + "\r\n" +
                          std::string(fileName);
    const Answer a = v.messenger().Ask(q, Buttons::kAppendOverwriteCancel,
                                       overwriteDefault == 1 ? Answer::kOverwrite : Answer::kAppend);
    if (a == Answer::kAppend) {
      append = true;
    } else if (a != Answer::kOverwrite) {
      return false;
    }
  }
  std::unique_ptr<WritableFile> w;
  // A folder has to be refused here, because its temporary sibling could open and the clash would
  // show only at the rename.
  const IoStatus s =
      st.isFolder ? IoStatus::FromErrno(EISDIR)
      : append    ? v.files().OpenForWrite(path, WriteMode::kAppend, &w)
                  : v.files().OpenForWrite(TemporaryPathFor(path), WriteMode::kTruncate, &w);
  if (!s.ok()) {
    v.messenger().Show(SJ(u8"ファイル[ ") + std::string(fileName) + SJ(u8" ]が開けません"),
                       MessageKind::kError);
    return false;
  }
  file->name_ = std::string(fileName);
  file->path_ = path;
  // True for a new file too, which therefore appears under its own name only after a good Close.
  file->replacing_ = !append;
  file->file_ = std::move(w);
  // Clears the failure of an earlier output; otherwise a reused object would drop its new writes.
  file->status_ = IoStatus::Ok();
  if (fileName != TempFileName1()) AddOutputFileHistory(fileName);
  return true;
}

bool ConfirmOverwrite(std::string_view fileName) {
  SharedState& v = Shared();
  // An empty name skips the question and the history and still gives true.
  if (!fileName.empty() && v.files().Stat(SjisToPath(fileName)).exists) {
    const std::string q =
        NamePart(fileName) + "\r\n\r\n" + SJ(u8"同名のファイルがあります. 上書きしますか？ ");
    if (v.messenger().Ask(q, Buttons::kYesNo) != Answer::kYes) return false;
  }
  if (!fileName.empty()) AddOutputFileHistory(fileName);
  return true;
}

void AddOutputFileHistory(std::string_view fileName) {
  std::vector<std::string>& h = Shared().OutputFileHistory.items;
  std::erase(h, fileName);
  h.emplace_back(fileName);
  // With 31 as the limit, a list of 32 loses its first, oldest name.
  if (h.size() > kHistoryLimit) h.erase(h.begin(), h.end() - kHistoryLimit);
}

std::string TempFileName1() { return AddBackslash(Shared().VelmorDir) + "%%tmp1%%.dat"; }
std::string TempFileName2() { return AddBackslash(Shared().VelmorDir) + "%%tmp2%%.dat"; }

}  // namespace zelq
