// The pedigree search's menus: ﾌｧｲﾙ, 編集, ﾂｰﾙ, 検索 and この画面の設定. The
// items of the commands not built yet say so.
#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "app/check_sire_popup.h"
#include "app/tvlm.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/ui/hin_grid.h"
#include "screens/pedigree/ui/tfm_dhin.h"

namespace zelq {

// Fills the menu bar that is already set on the widget's layout, so both must exist before this
// runs: neither pointer is tested. It has to run once only, because each run adds the menus again
// and appends to rowItems_ without clearing it.
void TfmDHin::BuildMenus() {
  auto* bar = static_cast<QMenuBar*>(widget()->layout()->menuBar());
  // Both switches are read once, while the menus are built. A later change of either does not
  // alter the visibility set below.
  const bool developer = Vlm().DeveloperMode;
  const bool checkMares = CheckKettoDamItemsVisible(Vlm());
  // Adds a placeholder item whose click passes the command's name to NotBuilt. The lambda keeps
  // just the pointer, so the command must be a string literal or other text that outlives the
  // menu. The action is returned so that a caller can hide it. In a caption, Qt draws what follows
  // the tab in the shortcut column; that text alone binds no key.
  const auto later = [this](QMenu* menu, const char* name, const char8_t* caption,
                            const char8_t* command) {
    return AddNamedItem(menu, name, Q(caption), [this, command] { NotBuilt(command); });
  };
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  later(file, "mmTextOutCsv", u8"CSV形式出力\tF8", u8"血統検索のCSV出力");
  later(file, "N34", u8"系統図出力\tShift+F8", u8"系統図出力");
  file->addSeparator();
  later(file, "mmReadFromList", u8"馬名リスト(ファイル)から読み込む", u8"馬名リストの読み込み");
  later(file, "N46", u8"馬名リスト(クリップボード)から読み込む\tCtrl+V", u8"馬名リストの読み込み");
  later(file, "mmClipAllName", u8"全馬名をクリップボードにコピー", u8"全馬名のコピー");
  file->addSeparator();
  AddNamedItem(file, "N4", Q(u8"この画面を閉じる\tF12"), [this] { close(); });

  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  later(edit, "mmCheckKettoAll", u8"全種牡馬を同一タイプのチェック種牡馬に一括登録する",
        u8"チェック種牡馬の一括指定");
  later(edit, "mmCheckKettoAllOff", u8"全種牡馬のチェック種牡馬の指定を外す",
        u8"チェック種牡馬の一括指定");
  later(edit, "mmSetFatherCheckKetto", u8"全種牡馬を父と同一のタイプのチェック種牡馬に登録する",
        u8"チェック種牡馬の一括指定");
  // The three mare items are added in any case and then shown or hidden together, so their names
  // and places in the menu stay the same under either setting. A braced list is evaluated from
  // left to right, which keeps the menu in the written order.
  for (QAction* a :
       {later(edit, "mmCheckHinbaAll", u8"全繁殖牝馬を同一タイプのチェック種牡馬に一括登録する",
              u8"チェック種牡馬の一括指定"),
        later(edit, "mmCheckHinbaAllOff", u8"全繁殖牝馬のチェック種牡馬の指定を外す",
              u8"チェック種牡馬の一括指定"),
        later(edit, "mmSetMotherCheckKetto",
              u8"全繁殖牝馬を母と同一タイプのチェック種牡馬に一括登録する",
              u8"チェック種牡馬の一括指定")}) {
    a->setVisible(checkMares);
  }
  edit->addSeparator();
  // Names and captions are paired by index, and the loop's bound of 9 is written by hand, so an
  // entry must be added to both arrays and to the bound. For example i = 3 joins "N28" to the
  // caption that deletes one chosen check sire.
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
  for (int i = 0; i < 9; ++i) later(edit, delNames[i], delCaptions[i], u8"血統検索のデータの削除");
  later(edit, "mmDelDup", u8"完全重複データを削除する", u8"血統検索のデータの削除");
  later(edit, "mmDelFirstData", u8"更新データのみ残す", u8"血統検索のデータの削除")
      ->setVisible(developer);

  QMenu* tools = bar->addMenu(Q(u8"ﾂｰﾙ(&T)"));
  later(tools, "mmDispDup", u8"重複・準重複データの確認", u8"重複データの確認");
  later(tools, "mmDispSameName", u8"同名馬・重複馬の確認", u8"同名馬の確認");
  later(tools, "N44", u8"同名馬・重複馬を別画面で一覧", u8"同名馬の確認");
  later(tools, "N42", u8"正常な同名異馬データの確認", u8"同名馬の確認");
  later(tools, "N43", u8"正常な同名異馬データを別画面で一覧", u8"同名馬の確認");
  later(tools, "mmDispMaxLengthName", u8"最長馬名", u8"最長馬名")->setVisible(developer);
  tools->addSeparator();
  // rowItems_ collects eleven actions in menu order: this one, the three single steps, the three
  // full sweeps and the four offspring lists of the next menu. The placeholders and the sire
  // reading items stay out of it.
  rowItems_.push_back(AddNamedItem(tools, "mOpenMothersChild",
                                   Q(u8"同一画面内に各馬の母の産駒を検索する"),
                                   [this] { OpenMothersOffspring(); }));
  const char* oneNames[] = {"mmOpenSireLine", "mmOpenFamillyLine", "mmOpenChild"};
  const char8_t* oneCaptions[] = {u8"同一画面内に産駒の種牡馬を１世代分展開する",
                                  u8"同一画面内に産駒の繁殖牝馬を１世代分展開する",
                                  u8"同一画面内に全産駒を１世代分展開する"};
  const char* sweepNames[] = {"N23", "N24", "N25"};
  const char8_t* sweepCaptions[] = {u8"同一画面内に牡系を全展開する(サイアーライン)",
                                    u8"同一画面内に牝系を全展開する(ファミリーライン)",
                                    u8"同一画面内に全産駒を全展開する"};
  // One tag list serves both loops: 1 follows the sires, 2 the mares and 0 all offspring. At i = 2
  // the tag is 0, so "mmOpenChild" calls ExpandOneGeneration(0) and "N25" calls
  // SweepGenerations(0).
  const int tags[] = {1, 2, 0};
  for (int i = 0; i < 3; ++i) {
    // The tag is copied into the lambda, since the array is a local that is gone by the time the
    // item is clicked.
    rowItems_.push_back(AddNamedItem(tools, oneNames[i], Q(oneCaptions[i]),
                                     [this, t = tags[i]] { ExpandOneGeneration(t); }));
  }
  for (int i = 0; i < 3; ++i) {
    rowItems_.push_back(AddNamedItem(tools, sweepNames[i], Q(sweepCaptions[i]),
                                     [this, t = tags[i]] { SweepGenerations(t); }));
  }
  tools->addSeparator();
  later(tools, "mmDispCrctList", u8"補完データ一覧", u8"補完データ一覧");

  QMenu* find = bar->addMenu(Q(u8"検索(&F)"));
  // The first argument chooses mares (true) or sires (false), the second limits the list to
  // registered horses. The four items cover the four combinations.
  rowItems_.push_back(AddNamedItem(find, "mmScanFaChild", Q(u8"各種牡馬の産駒(登録馬のみ)の一覧"),
                                   [this] { OpenOffspringLists(false, true); }));
  rowItems_.push_back(AddNamedItem(find, "mmScanMoChild", Q(u8"各繁殖牝馬の産駒(登録馬のみ)の一覧"),
                                   [this] { OpenOffspringLists(true, true); }));
  rowItems_.push_back(AddNamedItem(find, "mmScanFasChild",
                                   Q(u8"各種牡馬の産駒(未登録馬含む)の一覧"),
                                   [this] { OpenOffspringLists(false, false); }));
  rowItems_.push_back(AddNamedItem(find, "mmScanMosChild",
                                   Q(u8"各繁殖牝馬の産駒(未登録馬含む)の一覧"),
                                   [this] { OpenOffspringLists(true, false); }));
  find->addSeparator();
  later(find, "mmSenToSuma", u8"馬データ検索に送る(血統登録番号のある馬のみ)",
        u8"馬データ検索に送る");
  find->addSeparator();
  const char* readNames[] = {"mmReadAllSire", "N50", "N51", "N52", "N53"};
  const char8_t* readCaptions[] = {
      u8"全種牡馬を読み込む", u8"１年以内に追加・更新された種牡馬を読み込む",
      u8"６０日以内に追加・更新された種牡馬を読み込む",
      u8"１週間以内に追加・更新された種牡馬を読み込む", u8"血統登録番号がある種牡馬を読み込む"};
  // The index itself is the tag given to ReadAllSires, so the order of the captions is part of the
  // command: tag 2 is "N51", the sires added or updated within 60 days. Reordering the arrays
  // would change what is read.
  for (int tag = 0; tag < 5; ++tag) {
    AddNamedItem(find, readNames[tag], Q(readCaptions[tag]), [this, tag] { ReadAllSires(tag); });
  }
  find->addSeparator();
  later(find, "mmDispKettoList", u8"種牡馬リスト馬一覧(近年産駒頭数上位種牡馬/別画面)",
        u8"種牡馬リスト馬一覧");

  QMenu* view = bar->addMenu(Q(u8"この画面の設定(&C)"));
  // Qt flips a checkable action before it emits the trigger, so isChecked already gives the new
  // state here. The lambda reads the member at click time, after the assignment is done. Only a
  // repaint follows; no rows are loaded again.
  stripes_ = AddNamedItem(view, "mmUseStripe", Q(u8"背景色をストライプ表示にする"), [this] {
    model_->stripes = stripes_->isChecked();
    grid_->viewport()->update();
  });
  // Without this the action would never hold a check, and the handler above would always read
  // false.
  stripes_->setCheckable(true);
  large_ = AddNamedItem(view, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"),
                        [this] { ApplyLayout(); });
  large_->setCheckable(true);
}

}  // namespace zelq
