/*
 * Copies and deletes files through Shared().files() and shows each reported failure as an error
 * message. CopyFileTo settles the final destination name, and CopyBytes moves the data and says
 * only which side failed, from which the message is chosen. Both delete routines clear a file's
 * read-only state before removing it, but only DeleteFileAsk asks first.
 */
#include "foundation/file_ops.h"

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr size_t kCopyBlock = 8192;

void Show(const std::string& text) { Shared().messenger().Show(text, MessageKind::kError); }

void ShowCannotDelete(std::string_view name) {
  Show(std::string("[").append(name) + SJ(u8"] が削除できません"));
}

enum class CopyFailure { kNone, kSource, kDestination };

// The source is opened before the temporary file is made, so an unreadable source leaves nothing
// behind.
CopyFailure CopyBytes(FileSystem& fs, const std::filesystem::path& from,
                      const std::filesystem::path& to) {
  std::unique_ptr<SequentialFile> in;
  if (!fs.OpenForRead(from, &in).ok()) return CopyFailure::kSource;
  const std::filesystem::path tmp = TemporaryPathFor(to);
  std::unique_ptr<WritableFile> out;
  if (!fs.OpenForWrite(tmp, WriteMode::kTruncate, &out).ok()) return CopyFailure::kDestination;
  CopyFailure failure = CopyFailure::kNone;
  std::string block;
  for (;;) {
    if (!in->Read(kCopyBlock, &block).ok()) {
      failure = CopyFailure::kSource;
      break;
    }
    // A successful read of no bytes is the end of the file.
    if (block.empty()) break;
    if (!out->Append(block).ok()) {
      failure = CopyFailure::kDestination;
      break;
    }
  }
  // Close has to come before the rename, because it writes out buffered bytes and can still fail.
  // An earlier failure is kept, as it is the cause to report.
  if (!out->Close().ok() && failure == CopyFailure::kNone) failure = CopyFailure::kDestination;
  if (failure == CopyFailure::kNone && !fs.Rename(tmp, to).ok()) {
    failure = CopyFailure::kDestination;
  }
  // The temporary file is removed after any failure, a failed rename included; the destination
  // itself has not been touched.
  if (failure != CopyFailure::kNone) fs.Remove(tmp);
  return failure;
}

}  // namespace

bool CopyFileTo(std::string_view source, std::string_view destination) {
  FileSystem& fs = Shared().files();
  std::error_code ec;
  std::filesystem::path to = std::filesystem::absolute(SjisToPath(destination), ec);
  if (ec) to = SjisToPath(destination);
  std::string dest = PathToSjis(to);
  const FileStat st = fs.Stat(to);
  if (st.exists && st.isFolder) {
    // Copying "/a/x.txt" to the folder "/b" gives "/b/x.txt". `dest` and `to` must change
    // together, since the failure message names `dest`.
    dest = AddBackslash(dest) + NamePart(source);
    to = SjisToPath(dest);
  }
  switch (CopyBytes(fs, SjisToPath(source), to)) {
    case CopyFailure::kNone:
      return true;
    case CopyFailure::kSource:
      Show(SJ(u8"ファイル[") + std::string(source) + SJ(u8"]が開けません"));
      return false;
    case CopyFailure::kDestination:
      Show(SJ(u8"ファイル[") + dest + SJ(u8"]を作成できません"));
      return false;
  }
  return false;
}

bool DeleteFileAsk(std::string_view name) {
  SharedState& v = Shared();
  FileSystem& fs = v.files();
  const std::filesystem::path p = SjisToPath(name);
  // An empty name is treated as a missing file.
  const FileStat st = name.empty() ? FileStat{} : fs.Stat(p);
  if (!st.exists) {
    Show(SJ(u8"削除対象ファイル [") + std::string(name) + SJ(u8"] が見つかりません"));
    return false;
  }
  // The question is for files only; a read-only folder goes straight to Remove.
  if (st.readOnly && !st.isFolder) {
    const std::string q = std::string("[").append(name) + SJ(u8"] は読取専用です") + "\r\n" +
                          SJ(u8"読取専用を解除して削除してもいいですか？");
    if (v.messenger().Ask(q, Buttons::kYesNo) != Answer::kYes) return false;
    // The status is not looked at, because the result of Remove below decides the outcome.
    fs.SetReadOnly(p, false);
  }
  if (!fs.Remove(p).ok()) {
    ShowCannotDelete(name);
    return false;
  }
  return true;
}

void DeleteFileForce(std::string_view name) {
  FileSystem& fs = Shared().files();
  const std::filesystem::path p = SjisToPath(name);
  if (name.empty() || !fs.Stat(p).exists) return;
  fs.SetReadOnly(p, false);
  if (!fs.Remove(p).ok()) ShowCannotDelete(name);
}

}  // namespace zelq
