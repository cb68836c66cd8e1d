/*
 * Shows where the loaded odds came from and their share statistics, and answers three commands on
 * the same odds. The constructor makes the labels, AddMenuItems hooks up the commands, and Refresh
 * copies the screen's current state into the labels. No odds are cached here: labels and dialogs
 * read the OddsScreen when they run, and do nothing while its Odds is null.
 */
#include "screens/odds/ui/odds_info_bar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include "app/tvlm.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/odds_info_texts.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_source_caption.h"

namespace zelq {
namespace {

QLabel* OddsInfoLabel(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

void ShowOddsStatLabel(QLabel* label, const OddsStatLabel& stat) {
  label->setText(ToQString(stat.text));
  label->setToolTip(ToQString(stat.hint));
  label->setVisible(stat.visible);
}

}  // namespace

OddsInfoBar::OddsInfoBar(OddsScreen& screen, QWidget* window)
    : QObject(window), screen_(screen), window_(window) {
  lbOddsSource_ = OddsInfoLabel(window, "lbOddsSource");
  lbOddsSource_->setAutoFillBackground(true);
  statsRow_ = new QWidget(window);
  statsRow_->setObjectName("plShareStats");
  auto* row = new QHBoxLayout(statsRow_);
  row->setContentsMargins(0, 0, 0, 0);
  lbTShareSD_ = OddsInfoLabel(statsRow_, "lbTShareSD");
  lbRShareSD_ = OddsInfoLabel(statsRow_, "lbRShareSD");
  sttTanFukuR_ = OddsInfoLabel(statsRow_, "sttTanFukuR");
  lbFuku3Kei_ = OddsInfoLabel(statsRow_, "lbFuku3Kei");
  lbTanOptV_ = OddsInfoLabel(statsRow_, "lbTanOptV");
  for (QLabel* l : {lbTShareSD_, lbRShareSD_, sttTanFukuR_, lbFuku3Kei_, lbTanOptV_}) row->addWidget(l);
  row->addStretch();
  // Hidden until Refresh finds them visible in the current statistics.
  sttTanFukuR_->hide();
  lbFuku3Kei_->hide();
  // Developer mode is read once here; Refresh fills this label but leaves its visibility alone.
  lbTanOptV_->setVisible(Vlm().DeveloperMode);
}

// Call once per window: a second call would put a second action with the same shortcut on it, and
// Qt triggers neither when a shortcut is ambiguous.
void OddsInfoBar::AddMenuItems(QMenu* menu) {
  QAction* source = menu->addAction(Q(u8"全オッズの情報源の表示"));
  source->setObjectName("mmDispOddsSource");
  connect(source, &QAction::triggered, this, [this] { ShowSourceDialog(); });
  QAction* basic = menu->addAction(Q(u8"基本データの表示"));
  basic->setObjectName("mmDispBasicData");
  basic->setVisible(Vlm().DeveloperMode);
  connect(basic, &QAction::triggered, this, [this] { ShowBasicData(); });
  // A hidden item: only its shortcut reaches it.
  auto* sum = new QAction(Q(u8"単勝・馬単総の総計"), window_);
  sum->setObjectName("mmOptTanSum");
  sum->setShortcut(QKeySequence(Qt::ALT | Qt::CTRL | Qt::Key_T));
  // Works only while the window or one of its children has the focus.
  sum->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  window_->addAction(sum);
  connect(sum, &QAction::triggered, this, [this] { ShowTanSum(); });
}

void OddsInfoBar::Refresh() {
  if (screen_.Odds == nullptr) return;
  const OddsSourceCaption c =
      ShowOddsSource(*screen_.Odds, screen_.RaceKey, screen_.CurrentView, screen_.UmaOddsMode, screen_.TimeSeries);
  lbOddsSource_->setText(ToQString(c.text));
  lbOddsSource_->setToolTip(ToQString(c.hint));
  lbOddsSource_->setStyleSheet(BackgroundStyle(c.voidRace ? 0x00FFFF : 0xFFFFFF));
  const OddsShareStats& s = screen_.ShareStats;
  ShowOddsStatLabel(lbTShareSD_, s.TShareSD);
  // Overrides the visible flag just applied, so lbTShareSD keeps its place in the row; lbRShareSD
  // below does the same.
  lbTShareSD_->setVisible(true);
  ShowOddsStatLabel(lbRShareSD_, s.RShareSD);
  lbRShareSD_->setVisible(true);
  ShowOddsStatLabel(sttTanFukuR_, s.TanFukuR);
  sttTanFukuR_->setStyleSheet(QStringLiteral("color: %1; %2")
                                  .arg(ToQColor(s.TanFukuR.font).name(), BackgroundStyle(s.TanFukuR.back)));
  // Depends on the current view, so it is worked out here and not taken from ShareStats; a change
  // of view needs a Refresh.
  ShowOddsStatLabel(lbFuku3Kei_, FukuTop3Share(*screen_.Odds, screen_.CurrentView));
  const QString opt = ToQString(TanOptValueText(*screen_.Odds, screen_.ShareSums));
  lbTanOptV_->setText(opt);
  lbTanOptV_->setToolTip(opt);
}

void OddsInfoBar::ShowSourceDialog() {
  if (screen_.Odds != nullptr) Vlm().messenger().Show(OddsSourceDialogText(*screen_.Odds));
}

void OddsInfoBar::ShowBasicData() {
  if (screen_.Odds != nullptr) ShowDataDump(BasicDataDumpText(screen_.RaceKey, *screen_.Odds), SJ(u8"オッズ・基本データ"));
}

void OddsInfoBar::ShowTanSum() {
  if (screen_.Odds == nullptr) return;
  const std::string text = TanSumText(*screen_.Odds, screen_.ShareSums, screen_.UmaList, screen_.UMarkNo);
  // An empty text means there is nothing to show, so no empty message box opens.
  if (!text.empty()) Vlm().messenger().Show(text);
}

}  // namespace zelq
