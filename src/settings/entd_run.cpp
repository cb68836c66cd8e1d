/*
 * Works through the chosen files one at a time: extract into the entry folder, register what lies
 * there, then deal with the source. EnsureEntryFolder and PrepareOldFolder come first, since the
 * run needs the entry folder and moving needs the OLD folder; CanStart then checks the mode. The
 * text from ExtractionFailureText doubles as the success flag, where empty means the source may be
 * deleted or moved.
 */
#include "settings/entd_run.h"

#include <utility>

#include "foundation/cp932.h"
#include "foundation/file_ops.h"
#include "foundation/file_system.h"
#include "foundation/csv_fields.h"
#include "foundation/folder_path.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"

namespace zelq {

bool EnsureEntryFolder() {
  const std::string folder = Shared().EntdDir;
  Messenger& m = Shared().messenger();
  if (folder.empty()) {
    m.Show(SJ(u8"解凍・登録用のフォルダが指定されていません"), MessageKind::kError);
    return false;
  }
  FileSystem& fs = Shared().files();
  const std::filesystem::path p = SjisToPath(folder);
  if (fs.Stat(p).isFolder) return true;
  if (m.Ask(SJ(u8"解凍・登録用のフォルダ [") + folder + SJ(u8"] がありません\r\n作成しますか？"),
            Buttons::kYesNo, Answer::kYes) != Answer::kYes) {
    return false;
  }
  // The folder is looked up again after creating it, so true means that it really is there.
  if (fs.CreateFolders(p).ok() && fs.Stat(p).isFolder) return true;
  m.Show(SJ(u8"フォルダ [") + folder + SJ(u8"] が作成できません"), MessageKind::kError);
  return false;
}

std::string PrepareOldFolder() {
  std::string old = Shared().EntdSaveDir;
  if (old.empty()) old = AddBackslash(Shared().EntdDir) + "OLD/";
  old = AddBackslash(old);
  FileSystem& fs = Shared().files();
  const std::filesystem::path p = SjisToPath(old);
  // The result of the creation is not needed, because the check below decides. The returned path
  // ends in a separator, which DisposeSourceFile relies on when it compares folders.
  if (!fs.Stat(p).isFolder) fs.CreateFolders(p);
  return fs.Stat(p).isFolder ? old : std::string();
}

std::string ExtractionFailureText(const UnlhaResult& r) {
  if (r.Complete()) return {};
  // A read or write error is reported ahead of the archive check. Refused and damaged members can
  // occur together, so those two lists are joined in one text.
  if (!r.ioError.ok()) {
    return SJ(u8"読み書きできませんでした (") + SystemErrorText(r.ioError.sysErrno) + ")";
  }
  if (!r.isArchive) return SJ(u8"LZH書庫ではありません");
  std::string text;
  if (!r.refused.empty()) {
    std::vector<std::string> names;
    for (const UnlhaRefusal& m : r.refused) names.push_back(m.member);
    text = SJ(u8"展開しなかったファイル: ") + JoinCsvFields(names, ", ");
  }
  if (!r.damaged.empty()) {
    if (!text.empty()) text += " / ";
    text += SJ(u8"壊れているファイル: ") + JoinCsvFields(r.damaged, ", ");
  }
  return text;
}

// The registrar receives guide_, so guide_ must be declared before it in the class, and own_
// before guide_.
EntdRun::EntdRun(EntdGuide* guide, AfterExtractMode mode, std::string oldFolder)
    : guide_(guide ? guide : &own_), mode_(mode), oldFolder_(std::move(oldFolder)),
      registrar_(guide_) {}

bool EntdRun::CanStart() const {
  // Cancelling is the user's own choice and needs no message.
  if (mode_ == AfterExtractMode::kCancel) return false;
  if (mode_ == AfterExtractMode::kMoveToOld && oldFolder_.empty()) {
    Shared().messenger().Show(SJ(u8"移動用OLDフォルダが作成できません"), MessageKind::kError);
    return false;
  }
  return true;
}

bool EntdRun::Run(std::string_view folder, const std::vector<std::string>& names) {
  const std::string from = AddBackslash(folder);
  const std::string total = std::to_string(names.size());
  for (size_t n = 0; n < names.size(); ++n) {
    guide_->SetFileCount(std::to_string(n + 1) + "/" + total);
    // Clears the note of the previous file.
    guide_->SetNote("");
    const UnlhaResult extracted = ExtractArchive(from + names[n]);
    // A failure does not skip the registration below: members that did come out are still
    // registered.
    const std::string failure = ExtractionFailureText(extracted);
    // An error of the registration ends the run; the source stays as it is.
    if (!registrar_.RegisterEntryFolder()) return false;
    // A data file picked in the entry folder itself is gone once registered.
    if (!failure.empty() && Shared().files().Stat(SjisToPath(from + names[n])).exists) {
      const std::string note =
          names[n] + " : " + failure + SJ(u8" (元ファイルはそのまま残します)");
      guide_->SetNote(note);
      kept_.push_back(note);
    }
    // Runs only after the registration succeeded, so a registration error can never cost the user
    // the source.
    DisposeSourceFile(from, names[n], failure.empty());
    Shared().ProcessMessages();
  }
  return true;
}

UnlhaResult EntdRun::ExtractArchive(const std::string& path) {
  guide_->SetInputFile(path);
  return Unlha(path, AddBackslash(Shared().EntdDir));
}

void EntdRun::DisposeSourceFile(std::string_view folder, const std::string& name,
                                bool extracted) {
  if (!extracted) return;
  const std::string path = AddBackslash(folder) + name;
  switch (mode_) {
    case AfterExtractMode::kAskEach:
      if (Shared().messenger().Ask(name + SJ(u8" を削除しますか？"), Buttons::kYesNo,
                                   Answer::kYes) == Answer::kYes) {
        DeleteFileAsk(path);
      }
      return;
    case AfterExtractMode::kDeleteAll:
      DeleteFileAsk(path);
      return;
    case AfterExtractMode::kMoveToOld:
      // The source already lies in the OLD folder. Copying it onto itself and then deleting it
      // would lose the file.
      if (CompareTextCI(AddBackslash(folder), oldFolder_) == 0) return;
      // Copy first, delete second: when the copy fails, the source is still in place.
      if (CopyFileTo(path, oldFolder_)) {
        DeleteFileAsk(path);
      } else {
        Shared().messenger().Show(name + SJ(u8" の移動ができませんでした"), MessageKind::kError);
      }
      return;
    case AfterExtractMode::kKeepAll:
    case AfterExtractMode::kCancel:
      return;
  }
}

}  // namespace zelq
