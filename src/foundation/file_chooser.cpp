/*
 * Opens the program's file choosers and holds the rules they apply. The text and file selectors
 * fill one request through Ask and hand it to Dialogs(), while SelectFolder and SelectDenFile call
 * Dialogs() themselves. Inside a chooser, FileChooserModel turns typed text into a full name
 * (FullName), tests it (CheckOnOk) and then completes it (Result). The default folders, the
 * extension option, the output history and the last race-card key live in Shared(), so a choice
 * made here can change what a later call offers.
 */
#include "foundation/file_chooser.h"

#include "foundation/clipboard.h"
#include "foundation/file_info.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr int kAddDefaultExtFlag = 42;

// Empty pieces are kept: "a||b" gives three parts and an empty text gives one. ParseFileFilter
// pairs the parts by position, so dropping an empty one would shift every caption after it.
std::vector<std::string> SplitOn(std::string_view text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return parts;
}

const std::string& TextFilter() { return SJ(u8"テキストﾌｧｲﾙ(*.txt)|*.txt|全てのﾌｧｲﾙ(*.*)|*.*"); }
const std::string& AllFilter() { return SJ(u8"全てのﾌｧｲﾙ(*.*)|*.*"); }

// The mode goes into the request with its sign, because MustExist tells -3 and -5 from 3 and 5 by
// it.
std::string Ask(int mode, std::string_view title, bool clip, std::string_view folder,
                std::string_view filter, std::string_view ext, std::string_view initial,
                void* owner = nullptr) {
  FileChooserRequest r;
  r.mode = mode;
  r.title = title;
  r.clipboardButton = clip;
  r.folder = folder;
  r.filter = filter;
  r.defaultExt = ext;
  r.initialName = initial;
  r.anchor = owner;
  std::string chosen = Dialogs().ChooseFile(r);
  // An output's name goes into the input history "出力ファイル" at once.
  if ((mode == 2 || mode == 4) && !chosen.empty()) {
    StringsMruPush(Shared().OutputFileNameHistory.items, chosen);
  }
  return chosen;
}

// Resolves an empty title before the request is made; otherwise FileChooserModel::Title would show
// its general output title instead of the one for the format.
std::string OutputTitle(std::string_view title, const char8_t* fallback) {
  return title.empty() ? detail::SjisFromU8(fallback) : std::string(title);
}

}  // namespace

std::vector<FileFilter> ParseFileFilter(std::string_view filter) {
  std::vector<FileFilter> out;
  if (TrimView(filter).empty()) return out;
  const std::vector<std::string> parts = SplitOn(filter, '|');
  // Parts are taken two at a time: "A|*.a;*.b|B|*.*" gives A with two patterns and B with one. A
  // last caption without a pattern part is dropped.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileFilter f;
    f.caption = parts[i];
    for (std::string& p : SplitOn(parts[i + 1], ';')) {
      // A doubled or final ";" leaves blank pieces, which are skipped; a filter whose patterns are
      // all blank still stays in the list with its caption.
      if (!TrimView(p).empty()) f.patterns.emplace_back(TrimView(p));
    }
    out.push_back(std::move(f));
  }
  return out;
}

FileChooserModel::FileChooserModel(FileChooserRequest request) : request_(std::move(request)) {}

std::string FileChooserModel::Title() const {
  if (!request_.title.empty()) return request_.title;
  return IsOutput() ? SJ(u8"出力ファイル名の指定") : SJ(u8"ファイル選択");
}

// A blank text gives an empty name, which CheckOnOk then refuses. A name starting with "/" is
// taken as absolute, and `folder` is ignored.
std::string FileChooserModel::FullName(std::string_view typed, std::string_view folder) const {
  const std::string_view name = TrimView(typed);
  if (name.empty()) return {};
  if (name[0] == '/') return std::string(name);
  return WithDefaultFolder(name, folder);
}

// The tests run from name to folder to file, and the first that fails gives the message. A name
// without a folder part skips the folder test.
std::string FileChooserModel::CheckOnOk(std::string_view fullName) const {
  if (TrimView(fullName).empty() || NamePart(fullName).empty()) {
    return SJ(u8"ファイル名を指定して下さい");
  }
  const std::string folder = FolderPart(fullName);
  if (!folder.empty() && !FolderExists(folder)) return SJ(u8"フォルダが見つかりません");
  // HasFileAttr sets the archive bit only for entries that are not folders, so a folder of this
  // name also counts as not found.
  if (MustExist() && !HasFileAttr(fullName, kFileAttrArchive)) {
    return SJ(u8"ファイルが見つかりません : ") + std::string(fullName);
  }
  return {};
}

std::string FileChooserModel::Result(std::string_view fullName) const {
  return AddDefaultExt(fullName, request_.defaultExt);
}

// The message is cleared only on success, and each failure returns an empty name with its own
// text.
std::string FileChooserModel::ClipboardFile(std::string* message) const {
  std::vector<std::string> lines;
  if (PasteClipboardLines(lines, true, false) == 0) {
    *message = SJ(u8"クリップボード内にデータがありません．");
    return {};
  }
  const std::string work = TempFileName2();
  FileSystem& fs = Shared().files();
  const std::filesystem::path path = SjisToPath(work);
  // An earlier work file is removed first, so a leftover that cannot be removed is reported as
  // (R), apart from a failed write, (W).
  if (fs.Stat(path).exists && !fs.Remove(path).ok()) {
    *message = SJ(u8"実行できません(R)");
    return {};
  }
  if (!WriteWholeFile(fs, path, JoinTextLines(lines)).ok()) {
    *message = SJ(u8"実行できません(W)");
    return {};
  }
  message->clear();
  return work;
}

std::string AddDefaultExt(std::string_view name, std::string_view extension) {
  const std::string_view n = TrimView(name);
  const std::string_view e = TrimView(extension);
  if (!Shared().MainWindow.WindowFlag.IsOn(kAddDefaultExtFlag) || n.empty() || e.empty()) {
    return std::string(name);
  }
  // Only the last part of the path is searched, so a dot in a folder name does not count. With
  // ".csv", "a.b/list" becomes "a.b/list.csv", while "list.1" stays as it is.
  if (NamePart(n).find('.') != std::string::npos) return std::string(name);
  return std::string(n) + std::string(e);
}

std::string SelectFile(int mode, std::string_view title, bool showClipboardButton) {
  // The absolute value picks folder and filter, so -5 starts in the input folder as 5 does; Ask
  // still gets the signed mode.
  const int m = mode < 0 ? -mode : mode;
  const bool output = m == 2 || m == 4;
  const std::string& folder = output ? Shared().TextOutDir : Shared().TextInDir;
  const std::string& filter = (m == 0 || m == 2) ? TextFilter() : AllFilter();
  return Ask(mode, title, showClipboardButton, folder, filter, m == 2 ? ".txt" : "", "");
}

// Mode 3 makes FolderFixed() true; SelectFileEx differs only in using mode 5, which does not.
std::string SelectFileInFolder(std::string_view title, std::string_view folder,
                               std::string_view filter, bool showClipboardButton) {
  return Ask(3, title, showClipboardButton, folder, filter, "", "");
}

std::string SelectFileEx(std::string_view title, std::string_view folder,
                         std::string_view filter, bool showClipboardButton) {
  return Ask(5, title, showClipboardButton, folder, filter, "", "");
}

std::string SelectFileOwned(std::string_view title, std::string_view folder,
                            std::string_view filter, bool showClipboardButton, void* owner,
                            std::string_view initialName) {
  return Ask(5, title, showClipboardButton, folder, filter, "", initialName, owner);
}

std::string SelectTextOutputFile(std::string_view title, std::string_view initialName) {
  return Ask(2, OutputTitle(title, u8"テキスト形式出力ファイル名の指定"), false,
             Shared().TextOutDir, TextFilter(), ".txt", initialName);
}

std::string SelectOutputFile(std::string_view title, std::string_view initialName,
                             std::string_view filter, std::string_view defaultExtension) {
  return Ask(4, title, false, Shared().TextOutDir, filter, defaultExtension, initialName);
}

std::string SelectHtmlOutputFile(std::string_view title, std::string_view initialName) {
  return SelectOutputFile(OutputTitle(title, u8"HTML形式出力ファイル名の指定"), initialName,
                          SJ(u8"HTMLﾌｧｲﾙ(*.html,*.htm)|*.htm|全てのﾌｧｲﾙ(*.*)|*.*"), ".html");
}

std::string SelectCsvOutputFile(std::string_view title, std::string_view initialName) {
  return SelectOutputFile(OutputTitle(title, u8"CSV形式出力ファイル名の指定"), initialName,
                          SJ(u8"CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*"), ".csv");
}

std::string SelectPdfOutputFile(std::string_view title, std::string_view initialName) {
  return SelectOutputFile(OutputTitle(title, u8"PDF形式出力ファイル名の指定"), initialName,
                          SJ(u8"PDFﾌｧｲﾙ(*.pdf)|*.pdf|全てのﾌｧｲﾙ(*.*)|*.*"), ".pdf");
}

// The dialog works on a copy, so whatever it does to the text before a cancel cannot reach the
// result.
std::string SelectFolder(std::string_view initialFolder, std::string_view caption) {
  std::string folder(initialFolder);
  if (!Dialogs().ChooseFolder(caption, &folder)) return std::string(initialFolder);
  return AddBackslash(folder);
}

// A key that is not six bytes long is ignored in favour of the last one. The dialog may change k,
// and k is stored even after a cancel, so the next call starts from there.
std::string SelectDenFile(std::string_view key) {
  std::string k = key.size() == 6 ? std::string(key) : Shared().LastDenFileKey;
  std::string result;
  const bool chosen = Dialogs().ChooseDenFile(&k, &result);
  Shared().LastDenFileKey = k;
  return chosen ? result : std::string();
}

}  // namespace zelq
