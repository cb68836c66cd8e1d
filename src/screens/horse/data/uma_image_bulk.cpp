// Every runner of a race card through one hidden horse data screen.
#include "screens/horse/data/uma_image_bulk.h"

#include <memory>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/file_chooser.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_hidden.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_image.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_bulk_run.h"

namespace zelq {

// Writes the horse data of a card's runners into one output file through a single hidden screen
// that steps from runner to runner. pmOutAllUmaClick asks for the file, opens it, puts the HTML
// head and foot around the loop and closes it; WriteAllUmaImages is that loop and works on a file
// already open. The item-name switch is shared with the main form, so the loop changes it only
// under a KeepImageTitles that puts it back.
int UmaImageKindOfBulk(int bulkKind) {
  if (bulkKind >= 150 && bulkKind <= 199) return bulkKind + 650;
  if (bulkKind >= 200 && bulkKind <= 249) return bulkKind + 200;
  return 0;
}

int WriteAllUmaImages(RaceCard& card, OutputTextFile& file, int umaKind, bool firstOfSeries, WaitSession* wait,
                      bool cardMenu) {
  KeepImageTitles titles;
  TVLM& v = Vlm();
  const int total = card.runnerCount;
  const int step = v.BeginProgress(total, 1);
  static const std::string& waitText = SJ(u8"馬データ一括出力中 処理 %2d/%2d頭  出力");
  const bool csv = umaKind >= 700;
  std::unique_ptr<HiddenUma> uma;
  int written = 0;
  for (int n = 1; n <= total && !file.failed(); ++n) {
    v.SetProgressPosition(n / step);
    // Polled before the runner is opened, so a stop never cuts a runner's output in half.
    if (wait != nullptr && wait->PollWait(StrFormat(waitText.c_str(), n, total))) break;
    if (!uma) {
      // A screen that could not open its runner is never written through.
      uma = std::make_unique<HiddenUma>();
      if (!uma->screen.OpenCardUma(card, n)) {
        uma.reset();
        continue;
      }
      // Reads the kept setting, not the live switch, which this loop may have turned off. Testing
      // written, not n, gives the names to the first runner really written, even when runner 1
      // could not be opened.
      SetUmaImageFlag(uma_image_flag::kCsvTitle, titles.on() && firstOfSeries && written == 0);
    } else {
      uma->screen.spbNextUmaClick();
      // If the step did not land on row n, the screen is dropped and runner n skipped, so another
      // horse is not written in its place; runner n + 1 opens a new screen.
      if (uma->screen.CardRow() != n) {
        uma.reset();
        continue;
      }
    }
    if (csv && written > 0) {
      // The item names once per file; the card's own menu keeps them per
      // runner while the area lines come first (except the area-only kind).
      const bool keep = cardMenu && umaKind % 100 != 1 && UmaImageFlag(uma_image_flag::kCsvAddUma1);
      if (!keep) SetUmaImageFlag(uma_image_flag::kCsvTitle, false);
    }
    uma->screen.WriteUmaImage(file, umaKind);
    ++written;
    v.ProcessMessages();
  }
  uma.reset();
  v.EndProgress();
  return written;
}

bool pmOutAllUmaClick(RaceCard& card, int tag) {
  const std::string title = SJ(u8"馬データ一括出力ファイル名の指定");
  std::string name;
  if (tag < 300) {
    name = SelectTextOutputFile(title, {});
  } else if (tag >= 700) {
    name = SelectCsvOutputFile(title, {});
  } else {
    name = SelectHtmlOutputFile(title, {});
  }
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return false;
  // Kinds 400-499 write bare fragments, so the page head and foot come from here. They are written
  // even when the run is stopped early, and the result is then still that of Close.
  const bool html = tag >= 400 && tag <= 699;
  if (html) file.WriteLine(HtmlHeader(card.panels.title));
  RunBulkWait([&](WaitSession& wait) { WriteAllUmaImages(card, file, tag, true, &wait, true); });
  if (html) file.WriteLine(HtmlFooter());
  return file.Close();
}

}  // namespace zelq
