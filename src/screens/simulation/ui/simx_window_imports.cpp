// The simulation window's bet lists from files: "買い目CSV形式のファイルを読み込む
// (追加)" (Shift+F4) and files dropped on the window. Each file's lines are
// sorted and judged as the race list's hand-over is; the rows already there
// stay.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/file_drops.h"
#include "screens/racelist/ui/dlog_wait_search_host.h"
#include "screens/simulation/ui/simx_window.h"

namespace zelq {

bool TfmSIMX::ImportBetFile(const std::string& name) {
  std::string text;
  // A file that cannot be read counts as missing.
  if (!LoadTextFile(name, &text)) {
    Vlm().messenger().Show(name.size() <= 250
                               ? SJ(u8"ファイル[") + name + SJ(u8"]が見つかりません.")
                               : SJ(u8"ファイル[") + name +
                                     SJ(u8"]が見つからないか、パス名を含むファイル名が長すぎる可能"
                                        u8"性があります(255字以内)．"),
                           MessageKind::kError);
    return false;
  }
  std::vector<std::string> lines;
  for (std::string& line : SplitTextLines(text)) {
    if (!line.empty()) lines.push_back(std::move(line));
  }
  if (lines.empty()) {
    Vlm().messenger().Show(SJ(u8"ファイル[") + name + SJ(u8"]内にデータがありません."),
                           MessageKind::kInformation);
    return false;
  }
  std::sort(lines.begin(), lines.end());
  // A file of header lines only is said and not counted as read.
  bool read = false;
  Run([&](SearchHost& host, std::string* message) {
    read = screen_.SimulateRaces(std::move(lines), host, message);
    return read;
  });
  return read;
}

void TfmSIMX::LoadPmemCsv() {
  const std::string name =
      SelectFileOwned(SJ(u8"買い目CSV形式ファイルの選択"), Vlm().TextInDir,
                      SJ(u8"CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*"), false, this);
  if (name.empty()) return;
  ImportBetFile(name);
}

void TfmSIMX::DropFiles(const std::vector<std::string>& files) {
  std::string read;
  int count = 0;
  for (const std::string& file : files) {
    // Names are taken whole, however long.
    const std::string& name = file;
    if (name.empty() || !ImportBetFile(name)) continue;
    read += name + "\r\n";
    ++count;
  }
  if (count == 0) return;
  Vlm().messenger().Show(read + "\r\n" + SJ(u8"以上の ") + StrFormat("%d", count) +
                             SJ(u8" 件のファイルを読み込みました."),
                         MessageKind::kInformation);
}

void TfmSIMX::AcceptBetFileDrops() {
  AcceptFileDrops(this, [this](const std::vector<std::string>& files) { DropFiles(files); });
}

}  // namespace zelq
