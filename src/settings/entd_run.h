#pragma once
// One run of the decompress-and-register window over the marked files:
// each is extracted into the entry folder (Unlha, lzh_archive.h), the entry
// folder registered (EntryRegistrar, entry_registration.h), and the source
// then kept, deleted or moved into the OLD folder as the user chose in
// "解凍後処理の指定".
//
// A source is deleted or moved only when its extraction went through whole:
// one that is not an archive, that had a member refused or damaged, or that
// could not be read or written is kept in every mode, and the guide panel
// and a message at the end of the run say why. A read or write error of the
// registration ends the run and leaves the source of that step as it is.

#include <string>
#include <string_view>
#include <vector>

#include "settings/entry_registration.h"
#include "settings/lzh_archive.h"

namespace zelq {

// The choice of "解凍後処理の指定" (the tag of the button pressed).
enum class AfterExtractMode {
  kAskEach = 0,   // "毎回確認"
  kKeepAll = 1,   // "全保存"
  kDeleteAll = 2, // "全削除"
  kCancel = 3,    // "ｷｬﾝｾﾙ", or the dialog closed
  kMoveToOld = 4, // "OLDへ移動"
};

// The guide panel: the registration's labels and the run's own.
class EntdGuide : public EntdLabels {
 public:
  // "処理中ファイル名": the source's full path.
  virtual void SetInputFile(std::string_view) {}
  // "ファイル処理数": "n/m".
  virtual void SetFileCount(std::string_view) {}
  // What became of a source that is kept because its extraction failed.
  virtual void SetNote(std::string_view) {}
};

// The command's check before the window opens: the entry folder is set
// ("解凍・登録用のフォルダが指定されていません") and exists, or is made when
// the user agrees.
bool EnsureEntryFolder();

// TfmEntd.FormShow step 3: the OLD folder ([HOLDER] EntdSaveDir, else the
// entry folder + "OLD/"), made with its parents when missing; empty when it
// cannot be made (moving is then refused).
std::string PrepareOldFolder();

// Why a source is kept after its extraction; empty when it went through.
std::string ExtractionFailureText(const UnlhaResult& result);

class EntdRun {
 public:
  EntdRun(EntdGuide* guide, AfterExtractMode mode, std::string oldFolder);

  // Refuses "OLDへ移動" without an OLD folder ("移動用OLDフォルダが作成できません").
  bool CanStart() const;
  // Processes the files (names in `folder`) in order. False when a read or
  // write error ended it.
  bool Run(std::string_view folder, const std::vector<std::string>& names);

  // TfmEntd.ExtractArchive: the file into the entry folder.
  UnlhaResult ExtractArchive(const std::string& path);
  // TfmEntd.DisposeSourceFile by the mode; nothing when the extraction failed.
  void DisposeSourceFile(std::string_view folder, const std::string& name, bool extracted);

  bool stxCopied() const { return registrar_.stxCopied(); }
  // "name : why" of every source kept because its extraction failed.
  const std::vector<std::string>& keptSources() const { return kept_; }

 private:
  EntdGuide own_;
  EntdGuide* guide_;
  AfterExtractMode mode_;
  std::string oldFolder_;
  EntryRegistrar registrar_;
  std::vector<std::string> kept_;
};

}  // namespace zelq
