// The meeting analysis window's output menu, its pop-up menus and the
// commands on the person grid's rows and ★ layouts. The rules are the core's
// (meeting/meeting_analysis_output.h, meeting/meeting_analysis_commands.h); this file shows
// the menus and hands their choices over.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTimer>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/meeting/meeting_analysis_commands.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window_grids.h"

namespace zelq {

// Fills the output menu once; what depends on the current view or options is set in the
// aboutToShow handler at the end, so changes to a_ between two openings need no call here.
void TfmDRNK::BuildTextOutMenu() {
  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName("pmTextOut");
  // A disabled entry serves as the menu's heading: it shows but cannot be chosen.
  QAction* title = pmTextOut_->addAction(Q(u8"<<テキスト出力選択メニュー>>"));
  title->setEnabled(false);
  pmTextOut_->addSeparator();
  // The inner lambda calls OutputView() only when the item is clicked, so the output takes the
  // view and title of that moment, not those of the time the menu was built.
  AddNamedItem(pmTextOut_, "mnFileOut", Q(u8"現在の集計項目(レイアウト固定/整形テキスト)"), [this] {
    Output([this] { return mnFileOutClick(OutputView(), Vlm().DeveloperMode); });
  });
  AddNamedItem(pmTextOut_, "mmTextOutAve", Q(u8"平均配当(レイアウト固定/整形テキスト)"),
               [this] { Output([this] { return mmTextOutAveClick(OutputView()); }); });
  pmTextOut_->addSeparator();
  pmImageHtml_ = AddNamedItem(pmTextOut_, "pmImageOutHtml", Q(u8"★画面イメージ(HTML形式)"), [this] {
    Output([this] { return pmImageOutClick(OutputView(), kDrnkImageHtml); });
  });
  pmImageCsv_ = AddNamedItem(pmTextOut_, "pmImageOutCsv", Q(u8"★画面イメージ(CSV形式)"), [this] {
    Output([this] { return pmImageOutClick(OutputView(), kDrnkImageCsv); });
  });
  AddNamedItem(pmTextOut_, "pmCsvOut", Q(u8"開催分析CSV形式(項目固定)"),
               [this] { Output([this] { return pmCsvOutClick(OutputView()); }); });
  pmTextOut_->addSeparator();
  // The options toggle and open the menu again, so that an output follows.
  const auto option = [this](const char* name, const char8_t* caption,
                             bool MeetingAnalysis::*flag) {
    // The flag is a pointer to a member of MeetingAnalysis, so one helper serves both options:
    // a_.*flag is outputUnits for the first and csvNames for the second.
    QAction* a = AddNamedItem(pmTextOut_, name, Q(caption));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, flag](bool on) {
      a_.*flag = on;
      // Choosing an item closes the menu, so the reopening waits for the event loop, when this
      // handler has returned. With this window as the timer's context, the call is dropped if the
      // window is destroyed first.
      QTimer::singleShot(0, this, [this] { ShowTextOutMenu(); });
    });
    return a;
  };
  pmFukaTani_ =
      option("pmFukaTani", u8"　[設定] 単位等を付ける(HTML,CSV)", &MeetingAnalysis::outputUnits);
  pmOutTitle_ =
      option("pmOutTitle", u8"　[設定] 項目名を付加する(CSV)", &MeetingAnalysis::csvNames);
  connect(pmTextOut_, &QMenu::aboutToShow, this, [this] {
    // The two screen image outputs can be chosen in the person views only; the other outputs stay
    // enabled in every view.
    const bool person = IsPersonView(a_.view);
    pmImageHtml_->setEnabled(person);
    pmImageCsv_->setEnabled(person);
    pmFukaTani_->setChecked(a_.outputUnits);
    pmOutTitle_->setChecked(a_.csvNames);
  });
}

void TfmDRNK::ShowTextOutMenu() {
  // The delayed reopening after an option can arrive when closing_ is already set; no menu is
  // opened then.
  if (closing_) return;
  pmTextOut_->popup(toolsBox_->mapToGlobal(QPoint(20, 40)));
}

DrnkOutputView TfmDRNK::OutputView() {
  return DrnkOutputView{a_, cv_, runnerSub_, FromQString(windowTitle())};
}

void TfmDRNK::Output(const std::function<bool()>& write) {
  // Override cursors form a stack in Qt, so this call and the restore below must stay paired, or
  // the wait cursor would remain over the whole application.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  write();
  QApplication::restoreOverrideCursor();
}

// Without a current cell Qt gives an invalid index, whose row and column are -1; the commands
// called with these values must accept that.
int TfmDRNK::PersonRow() const { return dgDrnk1_->currentIndex().row(); }
int TfmDRNK::PersonColumn() const { return dgDrnk1_->currentIndex().column(); }

void TfmDRNK::RunSearch(const std::optional<DispRaceSearchReq>& req) {
  // An empty request means there is no list to open, and the command ends without effect.
  if (req) Vlm().Screens().Call(*req, OpenContext{node(), this});
}

// Makes the actions once and keeps them as local pointers, which the aboutToShow handler copies.
// The menu owns the actions, so the copies stay good as long as the menu does. Captions and
// visibility are decided anew at each opening.
void TfmDRNK::BuildPopups() {
  pmDrnk1_ = new QMenu(this);
  pmDrnk1_->setObjectName("pmDrnk1");
  const auto item = [this](const char* name, const char8_t* caption, std::function<void()> f) {
    return AddNamedItem(pmDrnk1_, name, Q(caption), std::move(f));
  };
  // The context is made at the click. The list items below capture ctx by value, because this
  // local is gone once the function returns.
  const auto ctx = [this] { return OpenContext{node(), this}; };
  // The last argument of pmDlogXClick selects the runs to list: 0 all, 1 the wins, 2 the first
  // three places.
  QAction* dlogX = item("pmDlogX", u8"当該全データの一覧",
                        [this] { RunSearch(pmDlogXClick(a_, PersonRow(), 0)); });
  QAction* dlogX2 = item("pmDlogX2", u8"当該１着データの一覧",
                         [this] { RunSearch(pmDlogXClick(a_, PersonRow(), 1)); });
  QAction* dlogX3 = item("pmDlogX3", u8"当該１～３着データの一覧",
                         [this] { RunSearch(pmDlogXClick(a_, PersonRow(), 2)); });
  pmDrnk1_->addSeparator();
  QAction* data = item("pmDispKCData", u8"データを表示する", [this] { DispKCData(); });
  QAction* check = item("pmCheckKC", u8"チェック状態の変更", [this] { CheckKC(); });
  pmDrnk1_->addSeparator();
  QAction* clipUpper = item("pmClipUpper", u8"カーソル以上の名前をクリップボードにコピー",
                            [this] { pmClipAllClick(a_, drnk_range::kUpper, PersonRow()); });
  QAction* clipLower = item("pmClipLower", u8"カーソル以下の名前をクリップボードにコピー",
                            [this] { pmClipAllClick(a_, drnk_range::kLower, PersonRow()); });
  QAction* clipAll = item("pmClipAll", u8"全ての名前をクリップボードにコピー",
                          [this] { pmClipAllClick(a_, drnk_range::kAll, PersonRow()); });
  pmDrnk1_->addSeparator();
  QAction* upper = item("pmUpperList", u8"カーソル以上を一覧", [this, ctx] {
    pmAllListClick(a_, drnk_range::kUpper, PersonRow(), ctx());
  });
  QAction* lower = item("pmLowerList", u8"カーソル以下を一覧", [this, ctx] {
    pmAllListClick(a_, drnk_range::kLower, PersonRow(), ctx());
  });
  QAction* all = item("pmAllList", u8"全員を一覧",
                      [this, ctx] { pmAllListClick(a_, drnk_range::kAll, PersonRow(), ctx()); });
  pmDrnk1_->addSeparator();
  // The grid is shown again only when the command reports true, here and for the layout and reset
  // items below.
  QAction* hide = item("pmUnvisibleThis", u8"この項目を非表示にする", [this] {
    if (pmUnvisibleThisClick(a_, PersonColumn())) ShowPersons();
  });
  QAction* setItems = item("pmSetThisItem", u8"この画面の項目レイアウトを設定する", [this] {
    if (spbSetDispItemClick(a_)) ShowPersons();
  });
  QMenu* copy = pmDrnk1_->addMenu(Q(u8"この画面の項目レイアウトをユーザー設定にコピーする"));
  copy->setObjectName("pmCopyItemOrder");
  // Star n takes the title of tab kDrnkStarTab + n - 1, so star 1 has that of kDrnkStarTab itself
  // and star 4 that of the third tab after it.
  for (int star = 1; star <= 4; ++star) {
    const std::string name = "pmCopyItemOrder" + std::to_string(star);
    AddNamedItem(copy, name.c_str(), ToQString(DrnkTabTitle(kDrnkStarTab + star - 1)),
                 [this, star] {
                   pmCopyItemOrderClick(a_, star);
                   ShowPersons();
                 });
  }
  QAction* reset = item("pmResetItemOrder", u8"この画面の項目表示順を初期値に戻す", [this] {
    if (pmResetItemOrderClick(a_)) ShowPersons();
  });
  connect(pmDrnk1_, &QMenu::aboutToShow, this, [=, this] {
    // The menu is decided from the current row, so the cell under the pointer must be made current
    // before popup(), as ShowPersonMenu does.
    const DrnkPersonMenu m = pmDrnk1Popup(a_, PersonRow());
    // A submenu's entry in its parent menu is its menuAction; hiding that removes the whole
    // submenu.
    copy->menuAction()->setVisible(m.copyLayout);
    data->setVisible(m.data);
    data->setText(ToQString(m.dataCaption));
    for (QAction* a : {clipUpper, clipLower, clipAll}) a->setVisible(m.clip);
    check->setVisible(m.check);
    if (m.check) check->setText(ToQString(m.checkCaption));
    for (QAction* a : {upper, lower, all}) a->setVisible(m.lists);
    if (m.lists) {
      upper->setText(ToQString(m.upperList));
      lower->setText(ToQString(m.lowerList));
      all->setText(ToQString(m.allList));
    }
    for (QAction* a : {dlogX, dlogX2, dlogX3}) a->setVisible(m.raceLists);
    for (QAction* a : {hide, setItems, reset}) a->setVisible(m.starItems);
  });

  pmDrnk2_ = new QMenu(this);
  pmDrnk2_->setObjectName("pmDrnk2");
  QAction* dlogY = AddNamedItem(pmDrnk2_, "pmDlogY", Q(u8"当該行全データの一覧"), [this] {
    RunSearch(pmDlogYClick(a_, cv_, dgDrnk2_->currentIndex().row()));
  });
  connect(pmDrnk2_, &QMenu::aboutToShow, this,
          [this, dlogY] { dlogY->setVisible(pmDrnk2Popup(a_, dgDrnk2_->currentIndex().row())); });
}

void TfmDRNK::ShowPersonMenu(const QPoint& global) {
  // indexAt expects viewport coordinates, not those of the view with its headers. A point outside
  // the cells gives an invalid index, and the menu then works on the cell that was current before.
  const QModelIndex at = dgDrnk1_->indexAt(dgDrnk1_->viewport()->mapFromGlobal(global));
  if (at.isValid()) dgDrnk1_->setCurrentIndex(at);
  pmDrnk1_->popup(global);
}

void TfmDRNK::ShowClassMenu(const QPoint& global) {
  if (a_.view != drnk_view::kClasses) return;
  const QModelIndex at = dgDrnk2_->indexAt(dgDrnk2_->viewport()->mapFromGlobal(global));
  if (at.isValid()) dgDrnk2_->setCurrentIndex(at);
  pmDrnk2_->popup(global);
}

void TfmDRNK::DispKCData() {
  if (pmDispKCDataClick(a_, PersonRow(), PersonColumn(), OpenContext{node(), this}))
    dgDrnk1_->viewport()->update();
}

void TfmDRNK::CheckKC() {
  const std::optional<DrnkCheckTarget> target = pmCheckKCClick(a_, PersonRow());
  if (!target) return;
  // A menu left from an earlier call is given up here, before its pointer is overwritten.
  if (checkMenu_ != nullptr) checkMenu_->deleteLater();
  checkMenu_ = MakeKCCheckTypeMenu(this, target->kind, target->name, target->code);
  // The handler captures its own menu, since checkMenu_ may point to a newer one by the time it
  // runs.
  connect(checkMenu_, &QMenu::aboutToHide, this, [this, menu = checkMenu_] {
    // The choice is handled before the menu goes.
    QTimer::singleShot(0, menu, [this, menu] {
      // Only the menu still held in checkMenu_ clears the pointer; an older one that goes late
      // must not erase its successor.
      if (checkMenu_ == menu) checkMenu_ = nullptr;
      menu->deleteLater();
    });
  });
  // The menu opens 150 pixels in and a third of the way down the frame: a frame at 100, 60 with
  // height 900 gives 250, 360. A child's frame is in its parent's coordinates, hence the mapping
  // below; without a parent it is already in screen coordinates.
  const QRect frame = frameGeometry();
  const QPoint local(frame.left() + 150, frame.top() + frame.height() / 3);
  checkMenu_->popup(parentWidget() != nullptr ? parentWidget()->mapToGlobal(local) : local);
}

// Enter opens the person's data; Space and Shift+Space go to the next and
// the previous tab.
void TfmDRNK::PersonKey(QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    DispKCData();
    return;
  }
  const int count = tabs_->count();
  // Going back is done by adding count - 1, which keeps the sum from becoming negative: with 5
  // tabs, tab 0 goes to (0 + 4) % 5 = 4. Every key but Enter ends up here, so the caller must pass
  // on only the keys meant for this.
  const int step = (key->modifiers() & Qt::ShiftModifier) ? count - 1 : 1;
  tabs_->setCurrentIndex((tabs_->currentIndex() + step) % count);
}

void TfmDRNK::FitCommentColumn() {
  if (!IsPersonView(a_.view) || a_.layout.columnWidths.empty()) return;
  TVLM& v = Vlm();
  // The widths start from the layout and not from the grid, where an earlier call may already have
  // changed the comment column.
  std::vector<int> widths = a_.layout.columnWidths;
  // With a font size of 12 and a CellSize of 10 this is 24 * 12 + 10 + 4 = 302 pixels.
  const int normal = 24 * v.GridFontSize(0) + v.MainWindow.CellSize + 4;
  for (size_t c = 0; c < a_.itemCodes.size() && c < widths.size(); ++c) {
    if (a_.itemCodes[c] == person_item::kComment) widths[c] = normal;
  }
  // The sum counts comment columns at their normal width; whether it fits the viewport is the last
  // argument below.
  int total = 0;
  for (const int w : widths) total += w;
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int w = CommentColumnWidth(widths, a_.itemCodes, dgDrnk1_->width(), scrollBar, normal,
                                   total <= dgDrnk1_->viewport()->width());
  // A negative result means that the grid's widths stay as they are.
  if (w < 0) return;
  for (size_t c = 0; c < a_.itemCodes.size(); ++c) {
    if (a_.itemCodes[c] == person_item::kComment) {
      dgDrnk1_->setColumnWidth(static_cast<int>(c), w);
      break;
    }
  }
}

void TfmDRNK::ShowDayList() {
  std::string text;
  // Each id ends with its own line break, the last one too; without ids the text is empty.
  for (const std::string& id : dayIds_) text += id + "\r\n";
  ShowDataDump(text, FromQString(windowTitle()));
}

}  // namespace zelq
