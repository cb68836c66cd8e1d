// The simulation window's "ファイル出力" (F8): the pop-up menu of the outputs
// with its setting items, which open the menu again so that several can be
// changed in a row. What each item writes is simx_output_menu.h's.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/simulation/simx_output_menu.h"
#include "screens/simulation/simx_outputs.h"
#include "screens/simulation/simx_tab_reports.h"
#include "screens/simulation/ui/simx_window.h"
#include "screens/simulation/ui/simx_window_sums.h"

namespace zelq {
namespace {

// The setting items: their object name, caption and "WindowFlag" character.
struct SimxOutSetting {
  const char* name;
  const char8_t* text;
  int position;
};

constexpr SimxOutSetting kSimxCsvTitleItem{"pmAddCsvTitle", u8"　[設定] 項目名を付加する",
                                           simx_out::kCsvTitle};
constexpr SimxOutSetting kSimxCsvHitItem{"pmCsvHitOnly", u8"　[設定] 的中レースのみ出力する",
                                         simx_out::kCsvHitOnly};
constexpr SimxOutSetting kSimxCsvTabItem{
    "pmCsvByTab", u8"　[設定] タブ区切りにする(エクセル貼付け用)", simx_out::kCsvTabs};
constexpr SimxOutSetting kSimxIdHitItem{"pmIdHitOnly", u8"　[設定] 的中レースのみ出力する",
                                        simx_out::kIdHitOnly};
constexpr SimxOutSetting kSimxOutSettings[] = {kSimxCsvTitleItem, kSimxCsvHitItem, kSimxCsvTabItem,
                                               kSimxIdHitItem};

}  // namespace

void TfmSIMX::BuildTextOutMenu() {
  textOutMenu_ = new QMenu(this);
  textOutMenu_->setObjectName(QStringLiteral("pmTextOut"));
  QMenu* m = textOutMenu_;
  const auto output = [this, m](const char* name, const char8_t* text, int tag) {
    QAction* a = m->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setData(tag);
    connect(a, &QAction::triggered, this, [this, tag] { pmOutSumClick(tag); });
  };
  const auto setting = [this, m](const SimxOutSetting& s) {
    QAction* a = m->addAction(Q(s.text));
    a->setObjectName(QString::fromLatin1(s.name));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this] { pmAddCsvTitleClick(); });
  };
  output("pmOutFixedCsv", u8"馬券シミュレーションCSV形式出力(項目固定)", simx_tag::kFixedCsv);
  output("pmOutUserCsv", u8"ユーザー設定CSV形式出力", simx_tag::kUserCsv);
  QAction* items = m->addAction(Q(u8"　[設定] ユーザー設定CSV形式出力の項目の設定"));
  items->setObjectName(QStringLiteral("pmSetCsvOutItem"));
  connect(items, &QAction::triggered, this, [this] { pmSetCsvOutItemClick(); });
  setting(kSimxCsvTitleItem);
  setting(kSimxCsvHitItem);
  setting(kSimxCsvTabItem);
  m->addSeparator();
  output("pmOutRaceId", u8"レースID出力(整形テキスト)", simx_tag::kRaceIdText);
  output("pmOutTicketCsv", u8"買い目CSV形式出力(各目のオッズも出力)", simx_tag::kTicketCsv);
  setting(kSimxIdHitItem);
  m->addSeparator();
  output("pmOutSumText", u8"集計結果(整形テキスト)", simx_tag::kSumText);
  output("pmOutSumCsv", u8"集計結果(CSV)", simx_tag::kSumCsv);
  output("pmOutSumCsvTab", u8"集計結果(CSV/エクセル用)", simx_tag::kSumCsvTabs);
  output("pmOutSummaryOnly", u8"下部集計結果のみ(整形テキスト)", simx_tag::kSummaryOnly);
  connect(textOutMenu_, &QMenu::aboutToShow, this, [this] { pmTextOutPopup(); });
}

int TfmSIMX::CurrentTab() const {
  // The race list is tab 0 of "tcSimx"; a window without the tab control
  // shows the race list alone.
  const QWidget* tabs = findChild<QWidget*>(QStringLiteral("tcSimx"));
  if (const auto* w = qobject_cast<const QTabWidget*>(tabs)) return w->currentIndex();
  if (const auto* b = qobject_cast<const QTabBar*>(tabs)) return b->currentIndex();
  return 0;
}

void TfmSIMX::mmTextOutClick() {
  pmTextOutPopup();
  textOutMenu_->popup(mapToGlobal(QPoint(20, 40)));
}

void TfmSIMX::pmTextOutPopup() {
  for (const SimxOutSetting& s : kSimxOutSettings) {
    if (auto* a = textOutMenu_->findChild<QAction*>(QString::fromLatin1(s.name)))
      a->setChecked(SimxOutputFlag(s.position));
  }
  const int tab = CurrentTab();
  for (QAction* a : textOutMenu_->actions()) {
    if (a->data().isValid() && !a->isCheckable())
      a->setEnabled(SimxOutputItemEnabled(a->data().toInt(), tab));
  }
}

void TfmSIMX::pmAddCsvTitleClick() {
  for (const SimxOutSetting& s : kSimxOutSettings) {
    if (auto* a = textOutMenu_->findChild<QAction*>(QString::fromLatin1(s.name)))
      SetSimxOutputFlag(s.position, a->isChecked());
  }
  // Open again after the click has closed the menu.
  QMetaObject::invokeMethod(
      this, [this] { mmTextOutClick(); }, Qt::QueuedConnection);
}

void TfmSIMX::pmSetCsvOutItemClick() {
  zelq::pmSetCsvOutItemClick();
  QMetaObject::invokeMethod(
      this, [this] { mmTextOutClick(); }, Qt::QueuedConnection);
}

void TfmSIMX::pmOutSumClick(int tag) {
  const int tab = CurrentTab();
  // The trifecta tabs' reports choose their format by Shift as they write.
  const bool shift = (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
  // A tab's report writes the figures the tab shows; the distribution's
  // header says when they are of every race searched.
  const SimxTabReport report = [this](OutputTextFile& file, int reportTab, int format) {
    const bool allRaces = reportTab == kSumDist && !sums_->switches().hitOnly;
    WriteTabReport(file, SimxRowsReportHeader(screen_, allRaces), sums_->sums(), reportTab, format);
  };
  zelq::pmOutSumClick(screen_, tag, tab, shift, report, [](bool on) {
    if (on)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  });
  ShowSummary();
  grid_->viewport()->update();
}

}  // namespace zelq
