// The horse list's JV-Data output for other programs and its list tools:
// names to the clipboard, duplicate and inconsistency marks, and the lower
// panel's silks fetch and sale details.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <string>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "intake/jv_features.h"
#include "screens/horse/search/suma_duplicates.h"
#include "screens/horse/search/suma_jvdata_out.h"
#include "screens/horse/search/suma_list_tools.h"
#include "screens/horse/search/ui/suma_lower_view.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {
namespace {

// The hourglass while a command runs.
struct JvBusyCursor {
  // Qt keeps override cursors on a stack, so each set needs its restore. As a scope object the
  // pair also holds when a block is left early.
  JvBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~JvBusyCursor() { QApplication::restoreOverrideCursor(); }
};

// The handler given to AddNamedItem is empty; callers connect triggered themselves and capture the
// tag, which is also kept as the action's data.
QAction* TaggedItem(QMenu* menu, const char* name, const char8_t* caption, int tag) {
  QAction* a = AddNamedItem(menu, name, Q(caption), {});
  a->setData(tag);
  return a;
}

}  // namespace

// Fills three places: the file menu gets the output submenu, the tools menu the name copies, the
// edit menu the marks. It also connects two buttons of the lower panel, so lower_, tools_ and
// edit_ must exist before the call.
void TfmSuma::BuildJvDataMenus(QMenu* file) {
  // In the file menu above "閉じる(&X)".
  QAction* close = nullptr;
  // With no item named mmClose, close stays null and Qt then appends the submenu and the separator
  // at the end of the menu.
  for (QAction* a : file->actions()) {
    if (a->objectName() == QLatin1String("mmClose")) close = a;
  }
  auto* jv = new QMenu(Q(u8"JV-Data等一括出力"), file);
  jv->setObjectName("mmOutJVData");
  const char8_t* const outputs[] = {u8"競走馬マスタ", u8"競走馬マスタ+全レースID", u8"血統登録番号+全レースID",
                                    u8"血統登録番号+全レースID(CSV形式)"};
  // The tag is both the place in outputs and the output kind handed to WriteSumaJvData, so a new
  // caption in the middle would shift the kinds after it.
  for (int tag = 0; tag < 4; ++tag) {
    connect(TaggedItem(jv, "mmOutJVData", outputs[tag], tag), &QAction::triggered, this,
            [this, tag] { mmOutJVDataClick(tag); });
  }
  file->insertMenu(close, jv);
  file->insertSeparator(close);

  tools_->addSeparator();
  connect(TaggedItem(tools_, "mmCopyAllName", u8"全馬名をクリップボードにコピー(&C)", 0), &QAction::triggered, this,
          [this] { mmCopyAllNameClick(0); });
  QAction* marked = TaggedItem(tools_, "mmCopyAllName", u8"マーク馬の馬名をクリップボードにコピー(&M)", 1);
  connect(marked, &QAction::triggered, this, [this] { mmCopyAllNameClick(1); });
  markItems_.push_back(marked);

  edit_->addSeparator();
  QMenu* dup = edit_->addMenu(Q(u8"重複データをマーク"));
  dup->menuAction()->setObjectName("mmMarkDup");
  // The tag, not the place in the menu, selects the comparison in MarkDuplicateData. The second
  // row has tag 9, for example, so rows can move as long as each keeps its tag.
  const struct {
    const char8_t* caption;
    int tag;
  } kinds[] = {{u8"競走馬の重複(コードの一致)", 0}, {u8"馬名の重複", 9}, {u8"馬主の重複", 1},
               {u8"生産者の重複", 2}, {u8"調教師の重複", 3}, {u8"種牡馬の重複", 4},
               {u8"母父馬の重複", 5}, {u8"母馬の重複", 6}, {u8"母母馬の重複", 7},
               {u8"ワークデータの重複(ブランク以外)", 8}};
  for (const auto& k : kinds) {
    // Copied by value for the lambda, as k refers to a local array that is gone when the item is
    // clicked.
    const int tag = k.tag;
    connect(TaggedItem(dup, "mmMarkDupKind", k.caption, tag), &QAction::triggered, this,
            [this, tag] { mmMarkDupClick(tag); });
  }
  QMenu* other = edit_->addMenu(Q(u8"他"));
  other->menuAction()->setObjectName("mmMarkOther");
  other->menuAction()->setVisible(Shared().DeveloperMode);
  AddNamedItem(other, "mmMarkBadSenreki", Q(u8"戦歴異常馬"), [this] { mmMarkBadSenrekiClick(); });

  connect(lower_->silksButton(), &QToolButton::clicked, this, [this] { spbDownloadFukuDataClick(); });
  connect(lower_->priceButton(), &QToolButton::clicked, this, [this] { spbGetPriceClick(); });
}

// The file is chosen and opened before the hourglass appears; a cancelled choice or a failed open
// ends the command with nothing written.
void TfmSuma::mmOutJVDataClick(int tag) {
  const std::string name = SelectTextOutputFile(SumaJvDataOutTitle(), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  {
    const JvBusyCursor busy;
    RunWithWait(this, false, [&](WaitSession& wait) {
      wait.StartWait();
      // The writer passes its progress text to PollWait and gets the answer back, which is how a
      // stop in the wait window reaches it.
      return WriteSumaJvData(list_, tag, SumaFileSink(file),
                             [&wait](std::string_view text) { return wait.PollWait(text); });
    });
  }
  // A stopped run keeps the lines it wrote.
  file.Close();
}

void TfmSuma::mmCopyAllNameClick(int tag) { CopyAllSumaNames(list_, tag == 1); }

void TfmSuma::mmMarkDupClick(int tag) {
  if (list_.Horses.empty()) return;
  bool marked = false;
  {
    // The inner block ends before AfterMarks, so the normal cursor is back by then.
    const JvBusyCursor busy;
    marked = MarkDuplicateData(list_, tag);
  }
  if (marked) AfterMarks();
}

void TfmSuma::mmMarkBadSenrekiClick() {
  if (list_.Horses.empty()) return;
  {
    const JvBusyCursor busy;
    MarkBadSenreki(list_);
  }
  AfterMarks();
}

void TfmSuma::spbDownloadFukuDataClick() {
  if (CursorRow() <= 0) return;
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  // Copied out before the download; the rest of the method works with the code alone and no longer
  // needs the horse's record.
  const int owner = h->UXOwnrCode;
  const int r = Vlm().DownloadFukuData(owner, {}, 0);
  // The fetch says nothing itself of an owner without silks to fetch.
  if (r == kFukuBadCode || r == kFukuNoDescription) {
    Vlm().messenger().Show(SJ(u8"この勝負服データのダウンロードができませんでした."));
  }
  // A result of 0 or more shows this owner's silks; a negative one leaves the panel as it is.
  if (r >= 0) lower_->ShowSilks(owner);
}

void TfmSuma::spbGetPriceClick() {
  const TXuma* h = CursorHorse();
  if (h == nullptr) return;
  Vlm().messenger().Show(SumaSaleDetails(Vlm().GetSaleText(h->UXCode.view(), 2, 3)));
}

}  // namespace zelq
