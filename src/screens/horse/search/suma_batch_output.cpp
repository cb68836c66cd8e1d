/*
 * Writes one tab of the horse data screen for many horses into a single open file. For each row in
 * display order it loads the horse into a hidden screen and lets that screen append its image. Two
 * such screens are kept, one for each way of loading, and are reloaded from horse to horse. The
 * caller opens the file beforehand; this code does not close it.
 */
#include "screens/horse/search/suma_batch_output.h"

#include <memory>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/data/uma_hidden.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_image.h"

namespace zelq {

std::vector<SumaBatchTab> SumaBatchTabs() {
  std::vector<SumaBatchTab> tabs = {
      {1, SJ(u8"戦歴１")},          {2, SJ(u8"戦歴２")},         {3, SJ(u8"タイム")},
      {4, SJ(u8"ラップ")},          {5, SJ(u8"配当")},           {9, SJ(u8"全コメント")},
      {10, SJ(u8"結果コメント")},   {11, SJ(u8"予想コメント")},  {12, SJ(u8"レースコメント")},
      {13, SJ(u8"KOL関係者コメント")}, {14, SJ(u8"KOL次走へのメモ")}, {15, SJ(u8"全て")},
  };
  for (int n = 1; n <= 6; ++n) tabs.push_back({15 + n, UserTabTitle(n)});
  return tabs;
}

int SumaBatchImageKind(int kind, int tab) { return (kind == 8 ? 410 : 810) + tab; }

int WriteHorseDataBatch(SumaList& list, const std::string& caption, WindowHistory::NodeId parent, int umaKind, bool markedOnly,
                        OutputTextFile& file, WaitSession* wait) {
  KeepImageTitles titles;
  TVLM& v = Vlm();
  const int total = list.count();
  const int step = v.BeginProgress(total, 1);
  // The kinds made by SumaBatchImageKind fall on either side of 500: tab 1 is 411 for HTML and 811
  // for CSV.
  const bool html = umaKind < 500;
  if (html) file.WriteLine(HtmlHeader(caption));
  static const std::string& waitText = SJ(u8"馬データ一括出力中 処理 %2d/%2d頭  出力");
  // One window for offspring-only horses, one for registered horses.
  std::unique_ptr<HiddenUma> foals, horses;
  int written = 0;
  for (int row = 1; row <= total && !file.failed(); ++row) {
    v.SetProgressPosition(row / step);
    const int at = list.RowToIndex(row);
    if (at < 0) continue;
    const TXuma& h = list.Horses[static_cast<size_t>(at)];
    if (markedOnly && (h.Mark & 1) == 0) continue;
    // Asked before the horse is loaded. A stop only leaves the loop, so the page foot below is
    // still written.
    if (wait != nullptr && wait->PollWait(StrFormat(waitText.c_str(), row, total))) break;
    const std::string key(h.UXCode.view());
    const bool foal = h.UXPtr < 0;
    // A reference, so that creating or resetting the window below acts on the right one of the
    // two.
    std::unique_ptr<HiddenUma>& uma = foal ? foals : horses;
    bool opened;
    if (!uma) {
      uma = std::make_unique<HiddenUma>();
      opened = foal ? uma->screen.OpenSankuUma(key, h.UXName.view(), parent) : uma->screen.OpenUma(key, parent);
    } else {
      opened = foal ? uma->screen.ReloadSankuUma(key, h.UXName.view()) : uma->screen.ReloadUma(key);
    }
    if (!opened) {
      // The failed window is not used again: the next horse gets a new one.
      uma.reset();
      continue;
    }
    // Must come before the title flag is cleared, so that the first horse written still follows
    // the user's own setting.
    uma->screen.WriteUmaImage(file, umaKind);
    // The item names once per file.
    SetUmaImageFlag(uma_image_flag::kCsvTitle, false);
    ++written;
    v.ProcessMessages();
  }
  if (html && !file.failed()) file.WriteLine(HtmlFooter());
  foals.reset();
  horses.reset();
  v.EndProgress();
  return written;
}

}  // namespace zelq
