/*
 * Builds the page for the time-series odds: an output folder, four pick conditions and three
 * thresholds for abnormal votes. Folder and thresholds live in the controls between LoadControls
 * and StoreControls. The conditions do not: EditCondition hands each dialog result to the model at
 * once, and ShowConditions redraws the labels from there. The thresholds are driven by one table,
 * which the constructor, the load and the store walk in the same order.
 */
#include "settings/ui/setenv_jikei_page.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/odds_timing.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/odds_settings.h"
#include "settings/jikei_conditions.h"
#include "settings/ui/jikei_cond_dialog.h"
#include "settings/ui/setenv_folder_widgets.h"

namespace zelq {
namespace {

// A label that opens its row's dialog on a click or, for the PART label, a
// double click.
class RowOpener final : public QObject {
 public:
  // The parent is the watched label itself, so the filter lives just as long as the label does.
  RowOpener(QEvent::Type type, std::function<void()> open, QObject* parent)
      : QObject(parent), type_(type), open_(std::move(open)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == type_) {
      open_();
      // Consumes the event, so the label does not handle it as well.
      return true;
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QEvent::Type type_;
  std::function<void()> open_;
};

// The thresholds: the switch's character of WindowMode, the controls, the
// range and the value in the dialog's copy.
struct JikeiThreshold {
  int flag;
  const char* check;
  const char* caption;
  const char* spin;
  const char* unit;
  // Both bounds are inclusive and go to the spin box, which pulls values outside them to the
  // nearest bound.
  int low, high;
  // The member pointer lets one loop load and store three different fields.
  int SettingsWork::*value;
};
// The position in this table is also the index into checks_ and values_ and the grid row. A fourth
// entry needs larger arrays in the class and a new row for the note that now sits in row 3.
constexpr std::array<JikeiThreshold, 3> kJikeiThresholds = {{
    {odds_mode::kAbnormalVotes, "cbJiAbHyo", "区間の票数(金額)が", "udJiAbHyo", "万円(x100票)以上",
     1, 20000, &SettingsWork::JikeiAHyo},
    {odds_mode::kAbnormalShare, "cbJiAbShare", "区間のシェアが", "udJiAbShare", "％以上", 1, 100,
     &SettingsWork::JikeiASahre},
    {odds_mode::kAbnormalRate, "cbJiAbRate", "区間のシェアが累積シェアの", "udJiAbRate", "倍以上",
     1, 100, &SettingsWork::JikeiARate},
}};

}  // namespace

JikeiPage::JikeiPage(SetEnvModel& model, QWidget* parent) : SetEnvPage(model, parent) {
  setObjectName(QStringLiteral("JikeiPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("時系列オッズ"));
  edJikeiOutFolder_ = NamedEdit("edJikeiOutFolder", this);
  layout->addWidget(new BrowseGroup(
      QStringLiteral("時系列オッズCSV形式出力用のフォルダ(&J)"), edJikeiOutFolder_,
      "btnCnfJikeiOut",
      [this] {
        const std::string now = FromQString(edJikeiOutFolder_->text());
        const std::string chosen = SelectFolder(now, Utf8ToSjis("時系列オッズCSV形式出力用"));
        // An empty result or the same folder leaves the edit alone. A new folder goes only into
        // the edit; StoreControls carries it to the copy.
        if (!chosen.empty() && chosen != now) edJikeiOutFolder_->setText(ToQString(chosen));
      },
      this));

  auto* conditions = new QGroupBox(QStringLiteral("指定時系列オッズの条件"), this);
  auto* grid = new QGridLayout(conditions);
  const char* buttons[] = {"spbEditJikeiCnd", "SpeedButton2", "SpeedButton3", "SpeedButton4"};
  // Rows count from 0, while the PART captions and the stored conditions count from 1. The
  // handlers capture row by value, so each keeps its own number.
  for (int row = 0; row < 4; ++row) {
    auto* part = new QLabel(QStringLiteral("PART %1").arg(row + 1), conditions);
    part->setObjectName(QStringLiteral("lbPart%1").arg(row + 1));
    part->installEventFilter(new RowOpener(
        QEvent::MouseButtonDblClick, [this, row] { EditCondition(row); }, part));
    auto* text = new QLabel(conditions);
    text->setObjectName(QStringLiteral("lbJICD%1").arg(row));
    text->setFrameShape(QFrame::StyledPanel);
    text->setCursor(Qt::PointingHandCursor);
    text->installEventFilter(new RowOpener(
        QEvent::MouseButtonRelease, [this, row] { EditCondition(row); }, text));
    lbJICD_[static_cast<size_t>(row)] = text;
    auto* edit = new QPushButton(QStringLiteral("変更"), conditions);
    edit->setObjectName(QString::fromLatin1(buttons[row]));
    // Keeps Enter in the dialog from pressing this button, which push buttons in a dialog
    // otherwise allow by default.
    edit->setAutoDefault(false);
    connect(edit, &QPushButton::clicked, this, [this, row] { EditCondition(row); });
    edit_[static_cast<size_t>(row)] = edit;
    grid->addWidget(part, row, 0);
    grid->addWidget(text, row, 1);
    grid->addWidget(edit, row, 2);
  }
  grid->setColumnStretch(1, 1);
  layout->addWidget(conditions);

  auto* abnormal =
      new QGroupBox(QStringLiteral("時系列オッズ(区間モード)の異常投票の判定基準"), this);
  auto* rows = new QGridLayout(abnormal);
  for (size_t i = 0; i < kJikeiThresholds.size(); ++i) {
    const JikeiThreshold& t = kJikeiThresholds[i];
    checks_[i] = new QCheckBox(QString::fromUtf8(t.caption), abnormal);
    checks_[i]->setObjectName(QString::fromLatin1(t.check));
    values_[i] = new QSpinBox(abnormal);
    values_[i]->setObjectName(QString::fromLatin1(t.spin));
    values_[i]->setRange(t.low, t.high);
    rows->addWidget(checks_[i], static_cast<int>(i), 0);
    rows->addWidget(values_[i], static_cast<int>(i), 1);
    rows->addWidget(new QLabel(QString::fromUtf8(t.unit), abnormal), static_cast<int>(i), 2);
  }
  auto* all = new QLabel(
      QStringLiteral("複数の基準を指定した場合は、全ての基準を満たす区間を異常と判定します"),
      abnormal);
  all->setObjectName(QStringLiteral("lbJiAbAll"));
  all->setWordWrap(true);
  rows->addWidget(all, 3, 0, 1, 3);
  rows->setColumnStretch(3, 1);
  layout->addWidget(abnormal);
  layout->addStretch(1);
}

// The spin boxes limit what they are given: a stored JikeiAHyo of 0 is shown as 1 and one of 30000
// as 20000, and the next StoreControls writes that limited value back.
void JikeiPage::LoadControls() {
  const SettingsWork& w = model().work();
  edJikeiOutFolder_->setText(ToQString(w.Folders.JikeiretsuOutputDir));
  for (size_t i = 0; i < kJikeiThresholds.size(); ++i) {
    checks_[i]->setChecked(w.OddsWindowMode.IsOn(kJikeiThresholds[i].flag));
    values_[i]->setValue(w.*kJikeiThresholds[i].value);
  }
  ShowConditions();
}

void JikeiPage::StoreControls() {
  SettingsWork& w = model().work();
  w.Folders.JikeiretsuOutputDir = FromQString(edJikeiOutFolder_->text());
  for (size_t i = 0; i < kJikeiThresholds.size(); ++i) {
    w.OddsWindowMode.SetOn(kJikeiThresholds[i].flag, checks_[i]->isChecked());
    // Stored whether or not the check box is ticked, so a threshold that is switched off keeps its
    // number.
    w.*kJikeiThresholds[i].value = values_[i]->value();
  }
}

// Rows outside 0 to 3 are ignored. Row 0 uses JikeiCond[1] and row 3 JikeiCond[4]; element 0 is
// not touched by this page.
void JikeiPage::EditCondition(int row) {
  if (row < 0 || row > 3) return;
  const std::string& now = model().work().OddsFile.JikeiCond[static_cast<size_t>(row + 1)];
  // The dialog runs first, as an argument, and starts from the present condition. Its result is
  // then passed on together with the 1-based number.
  SetPageJikeiCondition(model(), row + 1,
                        RunJikeiCondDialog(window(), now, row + 1, model().large()));
  ShowConditions();
}

// Reads the conditions back from the model, not from the dialog, so the labels show what was
// really kept.
void JikeiPage::ShowConditions() {
  for (size_t row = 0; row < 4; ++row) {
    lbJICD_[row]->setText(ToQString(OddsTimingText(model().work().OddsFile.JikeiCond[row + 1], 0)));
  }
}

}  // namespace zelq
