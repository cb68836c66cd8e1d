/*
 * Connects outside lists of race ids and names to the race list window, through menu items and
 * dropped files. The marking items only hand a handler and a tag to the caller's run function. The
 * adding paths, from menu, drop or direct call, all go through WithAdder, which builds a
 * short-lived RaceIdAdder over the window's rows and a host that shows the wait window and
 * refreshes the window afterwards.
 */
#include "screens/racelist/ui/dlog_id_lists.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableView>
#include <QTableWidget>
#include <QUrl>
#include <initializer_list>
#include <memory>

#include "app/ui/wait_window.h"
#include "foundation/ui/file_drops.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_list_id_marks.h"
#include "screens/racelist/dlog_race_id_adds.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

struct ListItem {
  int tag;
  const char8_t* caption;
};

// The wait window over the list window while the runs are read, and the
// window's redraw after.
class DlogAddHost : public RaceAddHost {
 public:
  explicit DlogAddHost(TfmDlog& w) : w_(w) {}
  // Gives false when no wait window is up, that is, outside Reading(true) and Reading(false).
  bool PollWait(std::string_view text) override { return wait_ != nullptr && wait_->session().PollWait(text); }
  // Answers no without showing a question.
  bool AskGoOn(std::string_view) override { return false; }
  void Reading(bool on) override {
    if (on) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      wait_ = std::make_unique<WaitWindow>(&w_, false);
      // The cursor and the wait window are set up as a pair. The off branch tests wait_, so an off
      // without an on does not pop a cursor that someone else pushed.
      wait_->Begin();
    } else if (wait_ != nullptr) {
      wait_->End();
      wait_.reset();
      QApplication::restoreOverrideCursor();
    }
  }
  void RowsChanged() override {
    w_.ShowRangeInfo();
    w_.RefreshSumKind();
    FocusGridInUse();
  }

 private:
  // After an addition the keys go on where the user reads: the summary
  // grid while a kind shows, else the list grid of the chosen tab.
  void FocusGridInUse() {
    // A summary kind above 0 is not enough: the grid must also be visible, or the focus would go
    // to a hidden widget.
    if (w_.sumView()->engine().kind > 0 && w_.sumView()->grid()->isVisible()) {
      w_.sumView()->grid()->setFocus();
      return;
    }
    QTableView* g = w_.ListGrid(w_.ListTab() != 0 ? kListGridMain : kListGridLeft);
    // The left grid may be hidden or absent, and then the main grid takes the focus if it is
    // visible.
    if (g == nullptr || !g->isVisible()) g = w_.ListGrid(kListGridMain);
    if (g != nullptr && g->isVisible()) g->setFocus();
  }

  TfmDlog& w_;
  std::unique_ptr<WaitWindow> wait_;
};

template <class Job>
int WithAdder(TfmDlog& w, Job&& job) {
  // Declared before the adder that uses it, so it is destroyed after it.
  DlogAddHost host(w);
  RaceIdAdder adder(w.search(), w.prevRunList(), host);
  return job(adder);
}

}  // namespace

void AddListMarkItems(QMenu* top, const std::function<void(ListMarkHandler, int)>& run) {
  // The helper holds run by reference, which is fine because it is used only during this call. The
  // triggered connections outlive the call and therefore capture run by value.
  const auto add = [&run](QMenu* menu, ListMarkHandler handler, const char* name,
                          std::initializer_list<ListItem> items) {
    for (const ListItem& item : items) {
      QAction* a = menu->addAction(Q(item.caption));
      // Handler name and tag make the object name, such as mmMarkRaceID_0 and mmMarkRaceID_1.
      a->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(item.tag));
      const int tag = item.tag;
      QObject::connect(a, &QAction::triggered, a, [run, handler, tag] { run(handler, tag); });
    }
  };
  top->addSeparator();
  QMenu* ids = top->addMenu(Q(u8"レースIDを読み込んでマークする"));
  ids->setObjectName(QStringLiteral("mmMarkRaceID"));
  add(ids, &ListMarker::mmMarkRaceIDClick, "mmMarkRaceID",
      {{0, u8"レースIDファイルを読み込んでマークする"}, {1, u8"クリップボードからレースIDを読み込んでマークする"}});
  ids->addSeparator();
  add(ids, &ListMarker::mmMarkRaceIDXClick, "mmMarkRaceIDX",
      {{0, u8"レースIDファイルを読み込んで同レースをマーク"},
       {1, u8"クリップボードからレースIDを読み込んで同レースをマーク"}});
  QMenu* uma = top->addMenu(Q(u8"馬名リストを読み込んでマークする"));
  add(uma, &ListMarker::mmMarkByUmaListClick, "mmMarkByUmaList",
      {{0, u8"ファイルから読み込む"}, {1, u8"クリップボードから読み込む"}});
  for (int kind = 0; kind < kNameListKinds; ++kind) {
    QMenu* names = top->addMenu(Q(NameListKindName(kind)) + Q(u8"リストを読み込んでマークする"));
    // The tag packs two values: the tens give the list kind and the last digit the source, 0 for
    // file and 1 for clipboard. Kind 2 thus gets tags 20 and 21.
    add(names, &ListMarker::mmMarkByKishuListClick, "mmMarkByKishuList",
        {{kind * 10, u8"ファイルから読み込む"}, {kind * 10 + 1, u8"クリップボードから読み込む"}});
  }
}

void AddRaceIdAddItems(TfmDlog& w, QMenuBar* bar) {
  // Looks up the menu by the object name that BuildDlogFileMenu sets, so that function has to run
  // first; without the menu no items are added.
  auto* file = bar->findChild<QMenu*>(QStringLiteral("mmFile"));
  if (file == nullptr) return;
  TfmDlog* window = &w;
  file->addSeparator();
  const ListItem items[] = {{0, u8"レースIDリストファイルからデータの追加読み込み"},
                            {1, u8"クリップボード内のレースIDリストからデータの追加読み込み"}};
  for (const ListItem& item : items) {
    QAction* a = file->addAction(Q(item.caption));
    a->setObjectName(QStringLiteral("mmAddDataByRaceIDFile_%1").arg(item.tag));
    const int tag = item.tag;
    QObject::connect(a, &QAction::triggered, file, [window, tag] {
      WithAdder(*window, [&](RaceIdAdder& adder) {
        // Whether the window already has rows is tested at the click, not when the menu is built.
        return mmAddDataByRaceIDFileClick(adder, tag, !window->search().Rows.empty());
      });
    });
  }
}

void AcceptIdListDrops(TfmDlog& w, QWidget* target) {
  // The callback keeps a reference to the window, which must live as long as the target can take
  // drops.
  AcceptFileDrops(target,
                  [&w](const std::vector<std::string>& files) { DropIdListFiles(w, files); });
}

int AddRaceIdList(TfmDlog& w, const std::vector<std::string>& lines) {
  return WithAdder(w, [&](RaceIdAdder& adder) { return adder.AddRacesFromIdList(lines); });
}

int DropIdListFiles(TfmDlog& w, const std::vector<std::string>& files) {
  return WithAdder(w, [&](RaceIdAdder& adder) { return AddRacesFromDroppedFiles(adder, files); });
}

}  // namespace zelq
