/*
 * Keeps two small displays of the odds window, race marks and race comment, in step with the
 * screen, and lets the user change both. Buttons, menu items and double clicks change the screen's
 * data or settings first; ShowRaceMarks or ShowRaceComment then reads them back and redraws. The
 * window can work without AddMenuItems, so code outside it that touches mmDispRComm_ checks for
 * null.
 */
#include "screens/odds/ui/odds_race_bars.h"

#include <algorithm>

#include <QActionGroup>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/odds_race_marks.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"
#include "screens/racecard/card/ui/card_mark_menus.h"

namespace zelq {

OddsRaceBars::OddsRaceBars(OddsScreen& screen, QWidget* window, QLayout* buttonRow, QBoxLayout* column)
    : QObject(window), screen_(screen) {
  plRMark_ = new QWidget(window);
  plRMark_->setObjectName("plRMark");
  auto* row = new QHBoxLayout(plRMark_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(1);
  static const char8_t* const kHints[3] = {u8"レース印１ を設定する", u8"レース印２ を設定する",
                                           u8"レース印３ を設定する"};
  for (int k = 1; k <= 3; ++k) {
    auto* b = new QPushButton(plRMark_);
    b->setObjectName(QStringLiteral("plRMark%1").arg(k));
    b->setToolTip(Q(kHints[k - 1]));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFlat(true);
    row->addWidget(b);
    marks_[static_cast<size_t>(k - 1)] = b;
    connect(b, &QPushButton::clicked, this, [this, k] {
      // Marks count from 1 to 3 here and in the call to the screen's function, while the array
      // starts at 0. The panel is redrawn only when the choice returns true.
      if (ChooseOddsRaceMark(screen_, k)) ShowRaceMarks();
    });
  }
  buttonRow->addWidget(plRMark_);

  plRaceComm_ = new QWidget(window);
  plRaceComm_->setObjectName("plRaceComm");
  auto* bar = new QHBoxLayout(plRaceComm_);
  bar->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel(Q(u8"レースコメント"), plRaceComm_);
  title_->setObjectName("plRaceCommTitle");
  lbRaceComm_ = new QLabel(plRaceComm_);
  lbRaceComm_->setObjectName("lbRaceComm");
  auto* edit = new QPushButton(Q(u8"編集"), plRaceComm_);
  edit->setObjectName("spbEditRaceComm");
  edit->setFocusPolicy(Qt::NoFocus);
  connect(edit, &QPushButton::clicked, this, [this] { EditRaceComment(); });
  bar->addWidget(title_);
  bar->addWidget(lbRaceComm_, 1);
  bar->addWidget(edit);
  // A double click goes to the child under the mouse first, so the bar, its title and its text
  // each need the filter; the edit button has its own click.
  plRaceComm_->installEventFilter(this);
  title_->installEventFilter(this);
  lbRaceComm_->installEventFilter(this);
  // Stays hidden until ShowRaceComment has a text to show.
  plRaceComm_->hide();
  column->addWidget(plRaceComm_);
}

void OddsRaceBars::AddMenuItems(QMenu* menu) {
  QMenu* marks = menu->addMenu(Q(u8"レース印の表示"));
  marks->setObjectName("mmDispRMark");
  auto* group = new QActionGroup(marks);
  static const char8_t* const kCaptions[3] = {u8"表示しない", u8"レース印１のみ", u8"レース印１～３"};
  for (int tag = 0; tag < 3; ++tag) {
    QAction* a = marks->addAction(Q(kCaptions[tag]));
    a->setObjectName(QStringLiteral("mmDispRMark%1").arg(tag));
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, tag] {
      SetOddsRaceMarkSetting(screen_, tag);
      ShowRaceMarks();
    });
  }
  // Check marks are set as the menu opens, from the setting itself. The items stand in tag order,
  // so setting 2 checks the third.
  connect(marks, &QMenu::aboutToShow, this, [this, marks] {
    const int setting = OddsRaceMarkSetting(screen_);
    const QList<QAction*> items = marks->actions();
    for (int i = 0; i < items.size(); ++i) items[i]->setChecked(i == setting);
  });
  mmDispRComm_ = menu->addAction(Q(u8"レースコメントがあれば表示する"));
  mmDispRComm_->setObjectName("mmDispRComm");
  mmDispRComm_->setCheckable(true);
  // Set before the connection below, so that the starting state does not run the slot.
  mmDispRComm_->setChecked(screen_.WindowMode.IsOn(odds_mode::kDispRComm));
  connect(mmDispRComm_, &QAction::toggled, this, [this](bool on) {
    screen_.WindowMode.SetOn(odds_mode::kDispRComm, on);
    ShowRaceComment();
  });
  QAction* edit = menu->addAction(Q(u8"レースコメントの入力"));
  edit->setObjectName("mmEditRaceComm");
  connect(edit, &QAction::triggered, this, [this] { EditRaceComment(); });
}

void OddsRaceBars::Refresh() {
  ShowRaceMarks();
  ShowRaceComment();
}

void OddsRaceBars::ShowRaceMarks() {
  const OddsRaceMarkBar bar = ShowOddsRaceMarks(screen_);
  plRMark_->setVisible(bar.visible);
  for (int k = 1; k <= 3; ++k) {
    const RaceMarkPanel& p = bar.marks[static_cast<size_t>(k - 1)];
    QPushButton* b = markButton(k);
    ShowRaceMarkPanelButton(b, p);
    // The font must be set before the width below, which depends on the size hint of the buttons.
    // The size before scaling is 11 points for a marked panel and 10 otherwise.
    QFont f = b->font();
    f.setPointSize(ScaleByPercent(p.marked ? 11 : 10, screen_.ScalePercent));
    b->setFont(f);
  }
  // The bar's own width, widened where a larger font needs it for the marks.
  plRMark_->setFixedWidth(std::max(bar.width, plRMark_->layout()->sizeHint().width()));
}

void OddsRaceBars::ShowRaceComment() {
  const RaceCommentBar bar = ShowOddsRaceComment(screen_);
  lbRaceComm_->setText(ToQString(bar.text));
  lbRaceComm_->setToolTip(ToQString(bar.text));
  plRaceComm_->setVisible(!bar.text.empty());
}

void OddsRaceBars::EditRaceComment() {
  if (!EditOddsRaceComment(screen_)) return;
  if (mmDispRComm_ != nullptr) {
    // Editing may have switched the display flag, so the check mark is read again. The blocker
    // keeps toggled from writing the flag back and showing the comment a second time.
    const QSignalBlocker block(mmDispRComm_);
    mmDispRComm_->setChecked(screen_.WindowMode.IsOn(odds_mode::kDispRComm));
  }
  ShowRaceComment();
}

bool OddsRaceBars::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick &&
      (watched == plRaceComm_ || watched == title_ || watched == lbRaceComm_)) {
    EditRaceComment();
    // Returning true ends the event here; the label or bar does not see the double click.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelq
