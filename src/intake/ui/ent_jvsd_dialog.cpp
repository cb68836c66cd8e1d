/*
 * Lets the user start a data registration and follow it in the same window. SetMode fills the
 * fields for a mode, spbExecuteClick turns them into a request and runs it inline on this thread,
 * and ShowProgress handles pending events during the run so that the window keeps responding.
 * While running_ is set, UpdateControls leaves only the stop button usable and reject ignores
 * closing. The two functions at the end wrap this for callers, one for runs started by hand and
 * one that starts its run itself.
 */
#include "intake/ui/ent_jvsd_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/dialog_enlarge.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "intake/intake_state.h"

namespace zelq {

namespace {

QString ModeCaption(int mode) {
  switch (mode) {
    case kRegDifferential: return QStringLiteral("差分データ登録");
    case kRegWeekly: return QStringLiteral("今週のデータ登録");
    case kRegSetup: return QStringLiteral("セットアップデータ登録");
    case kRegSetupRecent: return QStringLiteral("セットアップデータ登録(過去15年)");
    default: return QStringLiteral("個別データ再構築");
  }
}

QCheckBox* AddBox(QVBoxLayout* layout, const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption);
  box->setObjectName(QString::fromLatin1(name));
  layout->addWidget(box);
  return box;
}

QPushButton* AddButton(QHBoxLayout* layout, const QString& caption, const char* name) {
  auto* button = new QPushButton(caption);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

}  // namespace

EntJvsdDialog::EntJvsdDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmEntJVSD"));
  setWindowTitle(QStringLiteral("データ登録"));
  auto* layout = new QVBoxLayout(this);
  modeLabel_ = new QLabel;
  modeLabel_->setObjectName(QStringLiteral("lbMode"));
  layout->addWidget(modeLabel_);

  auto* form = new QFormLayout;
  kindChoice_ = new QComboBox;
  kindChoice_->setObjectName(QStringLiteral("cbKind"));
  kindChoice_->addItem(QStringLiteral("全てのデータ"));
  kindChoice_->addItem(QStringLiteral("チェックしたデータ"));
  form->addRow(QStringLiteral("データ種別の選択"), kindChoice_);
  fromTime_ = new QLineEdit;
  fromTime_->setObjectName(QStringLiteral("edFromTime"));
  fromTime_->setMaxLength(14);
  fromTime_->setPlaceholderText(QStringLiteral("yyyymmddhhnnss"));
  form->addRow(QStringLiteral("yyyymmddhhnnss"), fromTime_);
  layout->addLayout(form);

  win5_ = AddBox(layout, QStringLiteral("WIN5データ (2011.4～)"), "ckbRestWin5");
  kettoText_ = AddBox(layout, QStringLiteral("血統系統解説"), "ckbRestKettoT");
  sale_ = AddBox(layout, QStringLiteral("競走馬市場取引価格"), "ckbRestSale");
  raceIndex_ = AddBox(layout, QStringLiteral("馬データ戦歴インデックスを常に更新する"),
                      "ckbAlwaysUmaIndex");

  bar_ = new QProgressBar;
  bar_->setObjectName(QStringLiteral("pbProgress"));
  bar_->setRange(0, 1);
  bar_->setValue(0);
  layout->addWidget(bar_);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("lbStatus"));
  layout->addWidget(status_);

  auto* buttons = new QHBoxLayout;
  execute_ = AddButton(buttons, QStringLiteral("実行"), "spbExecute");
  stop_ = AddButton(buttons, QStringLiteral("中止"), "spbStop");
  close_ = AddButton(buttons, QStringLiteral("閉じる"), "spbClose");
  layout->addLayout(buttons);

  connect(execute_, &QPushButton::clicked, this, [this] { spbExecuteClick(); });
  connect(stop_, &QPushButton::clicked, this, [] { Intake().StopRequested = true; });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  // Connected only after the controls exist, because UpdateControls touches nearly all of them and
  // adding the first entry to the empty choice already changes its index.
  connect(kindChoice_, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  SetMode(kRegDifferential);
  EnlargeBySwitch(this, kEntJvsdScreen);
}

void EntJvsdDialog::SetMode(int mode) {
  mode_ = mode;
  modeLabel_->setText(ModeCaption(mode));
  if (!IsRebuildMode(mode)) {
    RegistrationRequest r;
    r.mode = mode;
    // A request holding nothing but the mode is planned just to learn the from-time; the first
    // spec's time stands for the whole plan, and an empty plan clears the field.
    const std::vector<SpecPlan> plan = PlanRegistration(r, Intake());
    fromTime_->setText(plan.empty() ? QString() : ToQString(plan.front().fromTime));
    kindChoice_->setCurrentIndex(0);
  } else {
    kindChoice_->setCurrentIndex(1);
    if (fromTime_->text().isEmpty()) fromTime_->setText(QString::fromLatin1(kSetupFromTime));
  }
  // Called directly as well, since setCurrentIndex sends no signal when the index stays the same,
  // while the new mode alone can change what is enabled.
  UpdateControls();
}

void EntJvsdDialog::UpdateControls() {
  const bool rebuild = IsRebuildMode(mode_);
  const bool kinds = rebuild && kindChoice_->currentIndex() == 1;
  kindChoice_->setEnabled(rebuild && !running_);
  for (QCheckBox* box : {win5_, kettoText_, sale_}) box->setEnabled(kinds && !running_);
  fromTime_->setReadOnly(!rebuild || running_);
  raceIndex_->setEnabled(!running_);
  execute_->setEnabled(!running_);
  close_->setEnabled(!running_);
  stop_->setEnabled(running_);
}

RegistrationRequest EntJvsdDialog::Request() const {
  RegistrationRequest r;
  r.mode = mode_;
  r.fromTime = FromQString(fromTime_->text().trimmed());
  r.alwaysUpdateRaceIndex = raceIndex_->isChecked();
  // Ticks left over from a rebuild must not reach another run: with the first choice, which
  // SetMode sets outside the rebuilds, all three flags go out false whatever the boxes show.
  const bool kinds = kindChoice_->currentIndex() == 1;
  r.win5 = kinds && win5_->isChecked();
  r.kettoText = kinds && kettoText_->isChecked();
  r.sale = kinds && sale_->isChecked();
  return r;
}

void EntJvsdDialog::ShowProgress(const RegistrationProgress& p) {
  // The upper end is kept at 1 or more, as a QProgressBar with the range 0 to 0 shows a busy
  // animation. So 0 of 0 files gives an empty bar, and 3 of 10 gives range 10 and value 3.
  bar_->setRange(0, std::max(1, p.filesTotal));
  bar_->setValue(std::min(p.filesDone, std::max(1, p.filesTotal)));
  status_->setText(QStringLiteral("%1  %2/%3  登録 %4 件")
                       .arg(QString::fromStdString(p.spec))
                       .arg(p.filesDone)
                       .arg(p.filesTotal)
                       .arg(p.registered));
  // Keeps "中止" answering while the run works inline.
  QCoreApplication::processEvents();
}

RegistrationResult EntJvsdDialog::spbExecuteClick() {
  // Events handled in ShowProgress could lead to a second call during a run; it gets an empty
  // result and leaves the current run alone.
  if (running_) return {};
  running_ = true;
  UpdateControls();
  RegistrationRun run(Intake(), Intake().jvLink());
  run.onProgress = [this](const RegistrationProgress& p) { ShowProgress(p); };
  const RegistrationResult result = run.Run(Request());
  // Must be cleared before the controls are refreshed below and before a caller closes the window,
  // since reject does nothing while it is set.
  running_ = false;
  anyCompleted_ = anyCompleted_ || result.completed;
  if (!result.declined) {
    QString text = QStringLiteral("%1: 登録 %2 件, エラー %3 件")
                       .arg(result.completed ? QStringLiteral("終了") : QStringLiteral("中断"))
                       .arg(result.registered)
                       .arg(result.refused);
    // Lines of kinds the intake does not know, and empty files, were not
    // read; the log names each file.
    if (result.UnreadLines() > 0 || result.emptyFiles > 0) {
      text += QStringLiteral(", 未登録 %1 行 (不明な種別), 空ファイル %2 件")
                  .arg(result.UnreadLines())
                  .arg(result.emptyFiles);
    }
    status_->setText(text);
  }
  // The run may have moved the kept from-time, so the field is refreshed for the next click; a
  // rebuild keeps what the user typed.
  if (!IsRebuildMode(mode_)) fromTime_->setText(ToQString(result.fromTime));
  UpdateControls();
  return result;
}

void EntJvsdDialog::reject() {
  if (!running_) QDialog::reject();
}

bool RunJvRegistrationDialog(QWidget* parent, int mode) {
  EntJvsdDialog dialog(parent);
  dialog.SetMode(mode);
  dialog.exec();
  // Stays true when a later run in the same window was stopped, because one completed run sets the
  // flag for good.
  return dialog.anyCompleted();
}

bool RunJvRebuildOfKinds(QWidget* parent, int mode, RebuildKinds kinds) {
  EntJvsdDialog dialog(parent);
  dialog.SetMode(mode);
  dialog.kindChoice()->setCurrentIndex(1);
  dialog.win5Box()->setChecked(kinds.win5);
  dialog.kettoTextBox()->setChecked(kinds.kettoText);
  dialog.saleBox()->setChecked(kinds.sale);
  dialog.show();
  // The run works inline and handles events through ShowProgress, so the window needs only show,
  // not an exec loop.
  const RegistrationResult result = dialog.spbExecuteClick();
  dialog.close();
  return result.completed;
}

}  // namespace zelq
