/*
 * Fills the "コメント(&C)" menu with the commands that read comments, race marks and work data from
 * files. The import entries go through AddImport and hand their tag to a click routine along with
 * ImportBusy, which that routine calls to switch the cursor. The entries at the end are registered
 * directly, with their click routines as the function to run.
 */
#include "userdata/ui/comment_import_commands.h"

#include <QApplication>
#include <QCursor>

#include "app/command_registry.h"
#include "foundation/sjis_literal.h"
#include "userdata/comment_import.h"
#include "userdata/work_data_import.h"

namespace zelq {
namespace {

// The hourglass while the lines are read; a conflict question that opens
// meanwhile shows the ordinary cursor.
void ImportBusy(bool on) {
  // Each true needs a matching false, since override cursors are stacked.
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Puts the entry into the bulk import sub-menu and drops the OpenContext, which these imports do
// not use.
void AddImport(const char* name, int tag, const char8_t* caption, std::function<void()> run,
               bool separator = false) {
  Commands().Add({name, tag, SJ(u8"コメント(&C)"), detail::SjisFromU8(caption), false, separator,
                  [run = std::move(run)](const OpenContext&) { run(); },
                  SJ(u8"ファイルからのコメント等の一括登録")});
}

}  // namespace

void AddCommentImportCommands() {
  AddImport("mmLoadKCComment", 0, u8"騎手コメントのインポート",
            [] { mmLoadKCCommentClick(0, ImportBusy); });
  AddImport("mmLoadKCComment", 1, u8"調教師コメントのインポート",
            [] { mmLoadKCCommentClick(1, ImportBusy); });
  AddImport("mmLoadUmaComm", 0, u8"馬コメントのインポート", [] { mmLoadUmaCommClick(ImportBusy); });
  AddImport("mmLoadRaceComm", 0, u8"レースコメントのインポート",
            [] { mmLoadRaceCommClick(0, ImportBusy); });
  // Tags 11 to 13 are race marks 1 to 3; they share the command name and the routine with the race
  // comments, tag 0.
  AddImport(
      "mmLoadRaceComm", 11, u8"レース印１", [] { mmLoadRaceCommClick(11, ImportBusy); }, true);
  AddImport("mmLoadRaceComm", 12, u8"レース印２", [] { mmLoadRaceCommClick(12, ImportBusy); });
  AddImport("mmLoadRaceComm", 13, u8"レース印３", [] { mmLoadRaceCommClick(13, ImportBusy); });
  AddImport(
      "mmLoadKYComm", 0, u8"予想コメントのインポート", [] { mmLoadKYCommClick(0, ImportBusy); },
      true);
  // The tags are the comment kinds 0, 1, 3 and 4. There is no 2 because race comments have their
  // own command above.
  AddImport("mmLoadKYComm", 1, u8"結果コメントのインポート",
            [] { mmLoadKYCommClick(1, ImportBusy); });
  AddImport(
      "mmLoadKYComm", 3, u8"KOL関係者コメントのインポート",
      [] { mmLoadKYCommClick(3, ImportBusy); }, true);
  AddImport("mmLoadKYComm", 4, u8"KOL次走へのメモのインポート",
            [] { mmLoadKYCommClick(4, ImportBusy); });

  const std::string menu = SJ(u8"コメント(&C)");
  const std::string workData = SJ(u8"ワークデータを読み込む");
  // Passed without a wrapper, so the routine itself receives the OpenContext.
  Commands().Add({"mmLoadWorkDataR", 0, menu, SJ(u8"レース検索で一覧　(レースID+データ)"), false,
                  false, mmLoadWorkDataRClick, workData});
  Commands().Add({"mmLoadWorkDataU", 0, menu,
                  SJ(u8"馬データ検索で一覧　(馬名/血統登録番号+データ)"), false, false,
                  mmLoadWorkDataUClick, workData});
  // Names no sub-menu, so that last field keeps its default.
  Commands().Add({"mmDlogScanByRaceIDList", 0, menu, SJ(u8"　レースIDリストファイルで検索"), false,
                  true, mmDlogScanByRaceIDListClick});
}

}  // namespace zelq
