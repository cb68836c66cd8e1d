/*
 * Edits the text of a time-series odds condition in a modal dialog with a live preview. The
 * constructor lays out one row per kind from two tables, reads the text into a struct and loads
 * that with Show(). Changes to the radios, spins or source run Preview(), which sends Values()
 * through the same text conversion that OK uses. The source is not read from a widget: it lives in
 * source_ and changes through ChooseSource(). Without OK, the condition passed in comes back
 * unchanged.
 */
#include "settings/ui/jikei_cond_dialog.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/ui/help_key.h"
#include "foundation/odds_timing.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kJicdHelp = 32022;

using JicdValues = TimeSeriesOddsCondition;

// Ties a spin box to its data: the object name by which spin() finds it, the inclusive range, and
// the member it loads and saves.
struct JicdSpin {
  const char* name;
  int low, high;
  int JicdValues::*value;
};
// kKindRows refers to these by position, so inserting an entry in the middle shifts the rows. Each
// entry also has to appear in a row, since Show() and Values() look up every name listed here and
// expect the box to exist.
constexpr std::array<JicdSpin, 9> kSpins = {{
    {"udTopPos", 1, 9999, &JicdValues::topPos},
    {"udLastPos", 1, 9999, &JicdValues::lastPos},
    {"udRestTime", 0, 9999, &JicdValues::restTime},
    {"udTimeH", 0, 23, &JicdValues::timeH},
    {"udTimeM", 0, 59, &JicdValues::timeM},
    {"udShare", 0, 100, &JicdValues::share},
    {"udLimitPos", 1, 9999, &JicdValues::limitPos},
    {"udTimeH2", 0, 23, &JicdValues::timeH2},
    {"udTimeM2", 0, 59, &JicdValues::timeM2},
}};

// A kind's row: the radio's caption, then spins (by index into kSpins) and
// the texts between them; -1 ends.
struct KindRow {
  const char* caption;
  int spin1;
  // Shown only together with spin1, right after it; the constructor skips the text when the spin
  // is -1.
  const char* text1;
  int spin2;
  const char* text2;
};
// The index of a row is its button id and the value stored as kind, so the order is part of the
// data. Row 4 becomes the radio "時刻", udTimeH, "時", udTimeM, "分＊", from spins 3 and 4.
constexpr std::array<KindRow, kJikeiConditionKinds> kKindRows = {{
    {"確定・最終オッズ", -1, "", -1, ""},
    {"前から", 0, "番目", -1, ""},
    {"後から", 1, "番目", -1, ""},
    {"発走", 2, "分前＊", -1, ""},
    {"時刻", 3, "時", 4, "分＊"},
    {"売上げ", 5, "％のとき＊", -1, ""},
    {"確定・最終から", 6, "件前", -1, ""},
    {"前日時刻", 7, "時", 8, "分＊"},
    {"他情報", -1, "", -1, ""},
}};

QPushButton* JicdButton(QWidget* parent, const char* name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

// Clicks on the source's label pop up the menu.
class ClickFilter final : public QObject {
 public:
  ClickFilter(std::function<void()> click, QObject* parent)
      : QObject(parent), click_(std::move(click)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    // Reacts to the release of whichever mouse button and consumes it.
    if (e->type() == QEvent::MouseButtonRelease) {
      click_();
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> click_;
};

}  // namespace

TfmJICD::TfmJICD(std::string_view condition, int part, bool large, QWidget* parent)
    : QDialog(parent), condition_(condition) {
  setObjectName(QStringLiteral("fmJICD"));
  setWindowTitle(QStringLiteral("指定時系列オッズの条件設定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetHelpContext(this, kJicdHelp);

  auto* stName = new QLabel(QStringLiteral("PART %1").arg(part), this);
  stName->setObjectName(QStringLiteral("stName"));
  QFont bold = stName->font();
  bold.setBold(true);
  stName->setFont(bold);

  auto* kindBox = new QGroupBox(this);
  kindBox->setObjectName(QStringLiteral("rgCndT"));
  auto* kindGrid = new QGridLayout(kindBox);
  rgCndT_ = new QButtonGroup(this);
  // Rounded up so that two columns hold all kinds: nine kinds give 5 rows, kinds 0 to 4 on the
  // left and 5 to 8 on the right. Kind 8 lands in row 3, column 1.
  const int rows = (kJikeiConditionKinds + 1) / 2;
  for (int k = 0; k < kJikeiConditionKinds; ++k) {
    const KindRow& r = kKindRows[static_cast<size_t>(k)];
    auto* row = new QHBoxLayout;
    auto* radio = new QRadioButton(QString::fromUtf8(r.caption), kindBox);
    radio->setObjectName(QStringLiteral("rbCndT%1").arg(k));
    rgCndT_->addButton(radio, k);
    row->addWidget(radio);
    for (const auto& [spin, text] : {std::pair{r.spin1, r.text1}, std::pair{r.spin2, r.text2}}) {
      if (spin < 0) continue;
      const JicdSpin& s = kSpins[static_cast<size_t>(spin)];
      auto* box = new QSpinBox(kindBox);
      box->setObjectName(QString::fromLatin1(s.name));
      box->setRange(s.low, s.high);
      // Set before the connect below, so the starting value does not trigger Preview() on a dialog
      // still being built.
      box->setValue(JicdValues{}.*s.value);
      connect(box, &QSpinBox::valueChanged, this, &TfmJICD::Preview);
      row->addWidget(box);
      row->addWidget(new QLabel(QString::fromUtf8(text), kindBox));
    }
    // Kind 8, "他情報", takes a source instead of a number. ChooseSource() and PopupSources() use
    // sttSource_, so this row has to be built before either runs.
    if (k == 8) {
      sttSource_ = new QLabel(kindBox);
      sttSource_->setObjectName(QStringLiteral("sttSource"));
      sttSource_->setFrameShape(QFrame::StyledPanel);
      sttSource_->setMinimumWidth(140);
      sttSource_->installEventFilter(new ClickFilter([this] { PopupSources(); }, sttSource_));
      row->addWidget(sttSource_);
      QPushButton* select = JicdButton(kindBox, "btnSelSource", QStringLiteral("選択"));
      connect(select, &QPushButton::clicked, this, &TfmJICD::PopupSources);
      row->addWidget(select);
    }
    row->addStretch(1);
    kindGrid->addLayout(row, k % rows, k / rows);
  }
  rgCndT_->button(0)->setChecked(true);

  auto* positionBox = new QGroupBox(QStringLiteral("指定データ位置"), this);
  positionBox->setObjectName(QStringLiteral("rgCndS"));
  auto* positionRow = new QHBoxLayout(positionBox);
  rgCndS_ = new QButtonGroup(this);
  const char* positions[] = {"一番近いデータ", "直前のデータ", "直後のデータ"};
  for (int i = 0; i < 3; ++i) {
    auto* radio = new QRadioButton(QString::fromUtf8(positions[i]), positionBox);
    radio->setObjectName(QStringLiteral("rbCndS%1").arg(i));
    rgCndS_->addButton(radio, i);
    positionRow->addWidget(radio);
  }
  rgCndS_->button(0)->setChecked(true);
  positionRow->addStretch(1);

  pmOddsList_ = new QMenu(this);
  pmOddsList_->setObjectName(QStringLiteral("pmOddsList"));
  // One exclusive group spans both columns, so checking a source in one clears the mark in the
  // other.
  auto* sources = new QActionGroup(pmOddsList_);
  // Two columns, the second from the sixth source.
  const std::vector<QMenu*> columns = AddActionColumns(pmOddsList_, QStringLiteral("pmOddsListColumn"), 2);
  int position = 0;
  for (const OddsListItem& item : OddsListItems()) {
    // The position is compared before it is incremented, so exactly the first
    // kOddsListFirstColumnItems sources go to the first column.
    QMenu* column = columns[position++ < kOddsListFirstColumnItems ? 0 : 1];
    QAction* a = column->addAction(QString::fromUtf8(item.caption));
    a->setCheckable(true);
    a->setData(item.tag);
    sources->addAction(a);
    connect(a, &QAction::triggered, this, [this, tag = item.tag] { ChooseSource(tag); });
  }

  lbContents_ = new QLabel(this);
  lbContents_->setObjectName(QStringLiteral("lbContents"));
  lbContents_->setFrameShape(QFrame::StyledPanel);

  QPushButton* ok = JicdButton(this, "btnOK", QStringLiteral("OK"));
  QPushButton* cancel = JicdButton(this, "btnCancel", QStringLiteral("ｷｬﾝｾﾙ"));
  QPushButton* help = JicdButton(this, "btnHelp", QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &TfmJICD::btnOKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kJicdHelp); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(stName);
  layout->addWidget(kindBox);
  layout->addWidget(positionBox);
  layout->addWidget(lbContents_);
  layout->addLayout(buttons);

  // Starts from the struct's defaults, so a member that the reader does not set still has a usable
  // value for Show().
  TimeSeriesOddsCondition values;
  ReadTimeSeriesOddsCondition(condition_, values);
  Show(values);
  // idClicked follows user clicks only, so these connections stay silent when Show() sets the
  // radios from code.
  connect(rgCndT_, &QButtonGroup::idClicked, this, &TfmJICD::Preview);
  connect(rgCndS_, &QButtonGroup::idClicked, this, &TfmJICD::Preview);
  Preview();
  if (large) {
    int percent = 100;
    EnlargeWidget(this, font().pointSizeF(), true, &percent);
  }
}

QSpinBox* TfmJICD::spin(const char* name) const {
  return findChild<QSpinBox*>(QString::fromLatin1(name));
}

// Loads a condition into the widgets. The kind and position are used as button ids, so both must
// be ids that the constructor added. The source comes last because ChooseSource() refreshes the
// preview, which by then sees the new radios and spins.
void TfmJICD::Show(const TimeSeriesOddsCondition& c) {
  rgCndT_->button(c.kind)->setChecked(true);
  rgCndS_->button(c.position)->setChecked(true);
  for (const JicdSpin& s : kSpins) {
    QSpinBox* box = spin(s.name);
    // Without this, every setValue() that changes a number would run Preview() on a mix of old and
    // new values.
    const QSignalBlocker quiet(box);
    // QSpinBox clamps to its range: an hour of 30 in udTimeH would show as 23, and Values() would
    // then return 23.
    box->setValue(c.*s.value);
  }
  ChooseSource(c.source);
}

TimeSeriesOddsCondition TfmJICD::Values() const {
  TimeSeriesOddsCondition c;
  c.kind = std::max(rgCndT_->checkedId(), 0);
  c.position = std::max(rgCndS_->checkedId(), 0);
  // Reads the spins of all kinds, not just the checked one, so numbers entered for another kind
  // stay in the struct too.
  for (const JicdSpin& s : kSpins) c.*s.value = spin(s.name)->value();
  c.source = source_;
  return c;
}

void TfmJICD::ChooseSource(int tag) {
  // A tag outside 0 to 99 keeps the previous source; the caption and marks below are still brought
  // in line with it.
  if (tag >= 0 && tag < 100) source_ = tag;
  sttSource_->setText(QString::fromUtf8(OddsListCaption(source_).c_str()));
  // The actions were added to the column menus, so it takes the recursive search to reach them.
  // Sources are the checkable ones; an action without data would read as tag 0 and could pass for
  // a source.
  for (QAction* a : pmOddsList_->findChildren<QAction*>()) {
    // setChecked() does not emit triggered, so this does not call ChooseSource() again.
    if (a->isCheckable()) a->setChecked(a->data().toInt() == source_);
  }
  Preview();
}

void TfmJICD::PopupSources() {
  // popup() returns at once; the choice arrives later through the action's triggered signal.
  pmOddsList_->popup(sttSource_->mapToGlobal(sttSource_->rect().bottomLeft()));
}

// Builds the condition text exactly as btnOKClick() does and describes that, so the label shows
// what OK would store.
void TfmJICD::Preview() {
  if (lbContents_ == nullptr) return;
  lbContents_->setText(ToQString(OddsTimingText(TimeSeriesOddsConditionText(Values()), 0)));
}

// The one place that replaces condition_, which the constructor set to the incoming text.
void TfmJICD::btnOKClick() {
  condition_ = TimeSeriesOddsConditionText(Values());
  accept();
}

std::string RunJikeiCondDialog(QWidget* parent, const std::string& condition, int part,
                               bool large) {
  TfmJICD d(condition, part, large, parent);
  d.exec();
  // After a cancel this is the caller's own text, so the return value alone does not tell a cancel
  // from an OK without changes.
  return d.condition();
}

}  // namespace zelq
