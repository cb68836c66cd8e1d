// The pedigree search's menus: ﾌｧｲﾙ, 編集, ﾂｰﾙ, 検索 and この画面の設定.
#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "app/check_sire_popup.h"
#include "app/tvlm.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/search/ui/hin_grid.h"
#include "screens/pedigree/search/ui/hin_window.h"

namespace zelq {

// Builds the five menus of the window's menu bar and ties each item to one operation. Items that
// need rows go through the local helper rows, which also records them in rowItems_ so that they
// can be enabled and disabled together. Several groups come from parallel arrays of names,
// captions and tags, where the same index must mean the same item. The developer and broodmare
// settings are read once per build and only hide items, which are still created and recorded.
void TfmDHin::BuildMenus() {
  // The cast is unchecked, so the layout must already hold a QMenuBar when this runs.
  auto* bar = static_cast<QMenuBar*>(widget()->layout()->menuBar());
  const bool developer = Vlm().DeveloperMode;
  const bool checkMares = CheckKettoDamItemsVisible(Vlm());
  // An item that acts on the rows: enabled only while there are rows.
  const auto rows = [this](QMenu* menu, const char* name, const char8_t* caption,
                           std::function<void()> act) {
    QAction* a = AddNamedItem(menu, name, Q(caption), std::move(act));
    rowItems_.push_back(a);
    return a;
  };
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  rows(file, "mmTextOutCsv", u8"CSV形式出力\tF8", [this] { WriteCsv(); });
  // Not bound to the rows: OpenTreeOutputMenu itself answers with a message when there is no tree.
  AddNamedItem(file, "N34", Q(u8"系統図出力\tShift+F8"), [this] { OpenTreeOutputMenu(); });
  file->addSeparator();
  // The two list readers stay usable with an empty grid, since they are a way to fill it.
  AddNamedItem(file, "mmReadFromList", Q(u8"馬名リスト(ファイル)から読み込む"),
               [this] { ReadNameList(0); });
  AddNamedItem(file, "N46", Q(u8"馬名リスト(クリップボード)から読み込む\tCtrl+V"),
               [this] { ReadNameList(1); });
  rows(file, "mmClipAllName", u8"全馬名をクリップボードにコピー", [this] { CopyAllNames(); });
  file->addSeparator();
  AddNamedItem(file, "N4", Q(u8"この画面を閉じる\tF12"), [this] { close(); });

  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  // The helper captures edit by reference and is used only during the build, while the inner
  // action copies command because it runs long afterwards.
  const auto bulk = [&](const char* name, const char8_t* caption, HinCheckBulk command) {
    return rows(edit, name, caption, [this, command] { BulkCheckTypes(command); });
  };
  bulk("mmCheckKettoAll", u8"全種牡馬を同一タイプのチェック種牡馬に一括登録する",
       HinCheckBulk::kAllSires);
  bulk("mmCheckKettoAllOff", u8"全種牡馬のチェック種牡馬の指定を外す", HinCheckBulk::kAllSiresOff);
  bulk("mmSetFatherCheckKetto", u8"全種牡馬を父と同一のタイプのチェック種牡馬に登録する",
       HinCheckBulk::kSiresAsSire);
  // The three broodmare items are hidden together when the check list does not offer dams.
  for (QAction* a :
       {bulk("mmCheckHinbaAll", u8"全繁殖牝馬を同一タイプのチェック種牡馬に一括登録する",
             HinCheckBulk::kAllMares),
        bulk("mmCheckHinbaAllOff", u8"全繁殖牝馬のチェック種牡馬の指定を外す",
             HinCheckBulk::kAllMaresOff),
        bulk("mmSetMotherCheckKetto", u8"全繁殖牝馬を母と同一タイプのチェック種牡馬に一括登録する",
             HinCheckBulk::kMaresAsDam)}) {
    a->setVisible(checkMares);
  }
  edit->addSeparator();
  const char* delNames[] = {"mmDelData", "N14", "N15", "N28", "N29", "N31", "N32", "N17", "N16"};
  const char8_t* delCaptions[] = {u8"牡馬のデータを削除する",
                                  u8"牝馬のデータを削除する",
                                  u8"サラブレッド以外のデータを削除する",
                                  u8"特定のチェック種牡馬を削除する",
                                  u8"特定のチェック種牡馬以外を削除する",
                                  u8"チェック種牡馬に指定されていない種牡馬を削除する",
                                  u8"チェック種牡馬に指定済みの種牡馬を削除する",
                                  u8"カーソル以上のデータを削除する",
                                  u8"カーソル以下のデータを削除する"};
  // Tags for DeleteByRule, in the order of delNames. They are not a plain count: index 6 ("N32")
  // gives 6, but index 7 ("N17") gives 100 and index 8 ("N16") gives 101, the two rules that start
  // from the cursor.
  const int delTags[] = {0, 1, 2, 3, 4, 5, 6, 100, 101};
  for (int i = 0; i < 9; ++i) {
    // The tag is copied into the action, because the loop variable is gone when the item is
    // chosen.
    rows(edit, delNames[i], delCaptions[i], [this, tag = delTags[i]] { DeleteByRule(tag); });
  }
  rows(edit, "mmDelDup", u8"完全重複データを削除する", [this] { DeleteDuplicates(); });
  rows(edit, "mmDelFirstData", u8"更新データのみ残す", [this] {
    DeleteByRule(21);
  })->setVisible(developer);

  QMenu* tools = bar->addMenu(Q(u8"ﾂｰﾙ(&T)"));
  rows(tools, "mmDispDup", u8"重複・準重複データの確認", [this] { ShowDuplicates(); });
  const char* sameNames[] = {"mmDispSameName", "N44", "N42", "N43"};
  const char8_t* sameCaptions[] = {u8"同名馬・重複馬の確認", u8"同名馬・重複馬を別画面で一覧",
                                   u8"正常な同名異馬データの確認",
                                   u8"正常な同名異馬データを別画面で一覧"};
  // The tens mark the variants that list in a separate window: index 0 gives 0 and index 1 gives
  // 10 for the same check, then 1 and 11 for the second check.
  const int sameTags[] = {0, 10, 1, 11};
  for (int i = 0; i < 4; ++i) {
    rows(tools, sameNames[i], sameCaptions[i], [this, tag = sameTags[i]] { SameNames(tag); });
  }
  rows(tools, "mmDispMaxLengthName", u8"最長馬名", [this] {
    ShowLongestName();
  })->setVisible(developer);
  tools->addSeparator();
  rows(tools, "mOpenMothersChild", u8"同一画面内に各馬の母の産駒を検索する",
       [this] { OpenMothersOffspring(); });
  const char* oneNames[] = {"mmOpenSireLine", "mmOpenFamillyLine", "mmOpenChild"};
  const char8_t* oneCaptions[] = {u8"同一画面内に産駒の種牡馬を１世代分展開する",
                                  u8"同一画面内に産駒の繁殖牝馬を１世代分展開する",
                                  u8"同一画面内に全産駒を１世代分展開する"};
  const char* sweepNames[] = {"N23", "N24", "N25"};
  const char8_t* sweepCaptions[] = {u8"同一画面内に牡系を全展開する(サイアーライン)",
                                    u8"同一画面内に牝系を全展開する(ファミリーライン)",
                                    u8"同一画面内に全産駒を全展開する"};
  // Shared by the one-generation and the sweep items: 1 sires, 2 broodmares, 0 both. Index 2,
  // "mmOpenChild" or "N25", therefore passes 0.
  const int tags[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    rows(tools, oneNames[i], oneCaptions[i], [this, t = tags[i]] { ExpandOneGeneration(t); });
  }
  for (int i = 0; i < 3; ++i) {
    rows(tools, sweepNames[i], sweepCaptions[i], [this, t = tags[i]] { SweepGenerations(t); });
  }
  tools->addSeparator();
  AddNamedItem(tools, "mmDispCrctList", Q(u8"補完データ一覧"), [this] { OpenSuppliedParents(); });

  QMenu* find = bar->addMenu(Q(u8"検索(&F)"));
  // The two flags are mares and registeredOnly, so these four items cover the four combinations.
  rows(find, "mmScanFaChild", u8"各種牡馬の産駒(登録馬のみ)の一覧",
       [this] { OpenOffspringLists(false, true); });
  rows(find, "mmScanMoChild", u8"各繁殖牝馬の産駒(登録馬のみ)の一覧",
       [this] { OpenOffspringLists(true, true); });
  rows(find, "mmScanFasChild", u8"各種牡馬の産駒(未登録馬含む)の一覧",
       [this] { OpenOffspringLists(false, false); });
  rows(find, "mmScanMosChild", u8"各繁殖牝馬の産駒(未登録馬含む)の一覧",
       [this] { OpenOffspringLists(true, false); });
  find->addSeparator();
  rows(find, "mmSenToSuma", u8"馬データ検索に送る(血統登録番号のある馬のみ)",
       [this] { SendToSuma(); });
  find->addSeparator();
  const char* readNames[] = {"mmReadAllSire", "N50", "N51", "N52", "N53"};
  const char8_t* readCaptions[] = {
      u8"全種牡馬を読み込む", u8"１年以内に追加・更新された種牡馬を読み込む",
      u8"６０日以内に追加・更新された種牡馬を読み込む",
      u8"１週間以内に追加・更新された種牡馬を読み込む", u8"血統登録番号がある種牡馬を読み込む"};
  // Here the index is itself the tag of ReadAllSires, so a new caption in the middle would shift
  // the meaning of those after it. The items work without rows because they load them.
  for (int tag = 0; tag < 5; ++tag) {
    AddNamedItem(find, readNames[tag], Q(readCaptions[tag]), [this, tag] { ReadAllSires(tag); });
  }
  find->addSeparator();
  AddNamedItem(find, "mmDispKettoList", Q(u8"種牡馬リスト馬一覧(近年産駒頭数上位種牡馬/別画面)"),
               [this] { OpenRecentSires(); });

  QMenu* view = bar->addMenu(Q(u8"この画面の設定(&C)"));
  // The action reads stripes_ through this when it is triggered, by which time the assignment has
  // been made. Only colours change, so a repaint of the viewport is enough.
  stripes_ = AddNamedItem(view, "mmUseStripe", Q(u8"背景色をストライプ表示にする"), [this] {
    cells_.stripes = stripes_->isChecked();
    grid_->viewport()->update();
  });
  stripes_->setCheckable(true);
  // A change of size needs the layout done again, not just a repaint.
  large_ = AddNamedItem(view, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"),
                        [this] { ApplyLayout(); });
  large_->setCheckable(true);
}

}  // namespace zelq
