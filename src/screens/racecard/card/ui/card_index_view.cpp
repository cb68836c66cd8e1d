/*
 * Supplies the race card window with a row of finish-count options, a guide about missing standard
 * times, and entry points to the course map and the external-index settings. The two panels hold a
 * reference to the card: a click passes the chosen options or a download request to the card's
 * commands, and what they show is read back from the card. The menu items are hung on menus looked
 * up by object name, so those menus must already be on the bar when AddCardIndexMenus runs.
 */
#include "screens/racecard/card/ui/card_index_view.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "app/ui/help_key.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_vlx_guide.h"
#include "screens/racecard/card/card_index_commands.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

QMenu* IndexMenuOfBar(QMenuBar* bar, const char* name) {
  for (QAction* a : bar->actions()) {
    // Bar entries without a submenu are skipped. With no match the caller gets null and leaves out
    // its item without a message.
    if (a->menu() != nullptr && a->menu()->objectName() == name) return a->menu();
  }
  return nullptr;
}

// Opens the course map on a double click on the watched panel.
class CourseMapClickFilter : public QObject {
 public:
  CourseMapClickFilter(RaceCard& card, QObject* parent) : QObject(parent), card_(card) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) {
      OpenCardCourseMap(card_);
      // True ends the event here, so the watched panel does not handle the double click itself.
      // Other events take the normal route below.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  RaceCard& card_;
};

}  // namespace

CardDosuModePanel::CardDosuModePanel(RaceCard& card, std::function<void()> reselectTab, QWidget* parent)
    : QWidget(parent), card_(card), reselectTab_(std::move(reselectTab)), rates_(new QButtonGroup(this)) {
  setObjectName("plDosuMode");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  const char8_t* captions[] = {u8"勝率", u8"連対率", u8"複勝率"};
  for (int mode = 0; mode < 3; ++mode) {
    auto* b = new QRadioButton(Q(captions[mode]), this);
    b->setObjectName(QStringLiteral("rbDosuRate%1").arg(mode));
    b->setFocusPolicy(Qt::NoFocus);
    // A stored mode outside 0 to 2 leaves all three buttons unchecked, and checkedId() is then -1.
    b->setChecked(mode == card_.itemState.dosuRateMode);
    rates_->addButton(b, mode);
    row->addWidget(b);
  }
  ckbDosuNotLocal_ = new QCheckBox(Q(u8"地方成績を含めない(距離)"), this);
  ckbDosuNotLocal_->setObjectName("ckbDosuNotLocal");
  ckbDosuNotLocal_->setFocusPolicy(Qt::NoFocus);
  ckbDosuNotLocal_->setChecked(card_.indexes.notLocal);
  row->addWidget(ckbDosuNotLocal_);
  // idClicked and clicked fire on user clicks, not on setChecked, so setting the initial states
  // starts no recount.
  connect(rates_, &QButtonGroup::idClicked, this, [this](int) { OptionsChanged(); });
  connect(ckbDosuNotLocal_, &QCheckBox::clicked, this, [this] { OptionsChanged(); });
}

void CardDosuModePanel::OptionsChanged() {
  // Both options are handed over whichever one changed, and before the tab is reselected, since
  // the redraw has to see the new values.
  DosuOptionsChanged(card_, rates_->checkedId(), ckbDosuNotLocal_->isChecked());
  if (reselectTab_) reselectTab_();
}

CardVlxGuidePanel::CardVlxGuidePanel(RaceCard& card, QWidget* parent) : QWidget(parent), card_(card) {
  setObjectName("plVLXGuide");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  lbNeedStMes_ = new QLabel(this);
  lbNeedStMes_->setObjectName("lbNeedStMes");
  auto* download = new QPushButton(Q(u8"基準タイムファイルをダウンロードする"), this);
  download->setObjectName("spbDownloadStFile");
  auto* help = new QPushButton(Q(u8"ﾍﾙﾌﾟ(&H)"), this);
  help->setObjectName("spbDownloadStHelp");
  spbDownloadStHelp_ = help;
  for (QPushButton* b : {download, help}) b->setFocusPolicy(Qt::NoFocus);
  row->addWidget(lbNeedStMes_);
  row->addWidget(download);
  row->addWidget(help);
  connect(download, &QPushButton::clicked, this, [this] { DownloadStandardTimeFile(card_); });
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kStandardTimeHelp); });
  // An explicit hide keeps the panel from appearing along with its parent; Update decides later.
  setVisible(false);
}

void CardVlxGuidePanel::Update(bool wanted) {
  // The rows are completed before the guide state and message are read, so both reflect the
  // finished rows. A state of 0 hides the panel even when `wanted` is true.
  if (wanted) CompleteVlxRows(card_);
  const int state = card_.indexes.guideState;
  lbNeedStMes_->setText(ToQString(VlxGuideMessage(card_)));
  spbDownloadStHelp_->setToolTip(QString::number(state));
  setVisible(wanted && state > 0);
}

void AddCardIndexMenus(QWidget* window, RaceCard& card, QMenuBar* bar, QLabel* distancePanel) {
  RaceCard* c = &card;
  if (QMenu* find = IndexMenuOfBar(bar, "mmFind")) {
    QAction* a = find->addAction(Q(u8"コース図"));
    a->setObjectName("mmDispCourseData");
    QObject::connect(a, &QAction::triggered, window, [c] { OpenCardCourseMap(*c); });
  }
  if (QMenu* view = IndexMenuOfBar(bar, "mmView")) {
    QAction* a = view->addAction(Q(u8"外部指数の設定(環境設定)"));
    a->setObjectName("mmSetEnvExtIdx");
    QObject::connect(a, &QAction::triggered, window, [] { OpenExtIndexSettings(); });
  }
  if (distancePanel != nullptr) {
    // The filter is a child of the panel and is deleted with it.
    distancePanel->installEventFilter(new CourseMapClickFilter(card, distancePanel));
  }
}

}  // namespace zelq
