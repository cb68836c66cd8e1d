/*
 * Lets the user pick a range of horse ages and run the index checks, the rebuild and the result
 * surveys on it, with a read-only memo for the output. The handlers hold no logic of their own:
 * they read the spin boxes at the moment of the click and pass the values with memo_ to the
 * functions in settings/aurx_*. memo_ is an adapter that turns the operations' output into changes
 * of the text, file label and progress bar. The index check and the rebuild also get a wait
 * session. The surveys and the repair code do not use the age range.
 */
#include "settings/ui/tfm_aurx.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/clipboard.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "settings/aurx_index_check.h"
#include "settings/aurx_memo.h"
#include "settings/aurx_rebuild.h"
#include "settings/aurx_repair_code.h"
#include "settings/aurx_reports.h"
#include "settings/aurx_settings.h"
#include "settings/ui/plain_text_memo.h"

namespace zelq {
namespace {

constexpr int kAurxHelpContext = 22301;
constexpr int kMinAge = 2, kMaxAge = 99;
constexpr int kAllAgesFrom = 1976;  // "全て": born from this year on

// Hourglass while a job runs.
struct BusyCursor {
  // Qt stacks override cursors, so each set needs exactly one restore. Tying the pair to a scope
  // keeps them matched on every way out of a handler.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The memo, label and bar the operations write to.
class TfmAURX::MemoView final : public PlainTextMemo {
 public:
  // The text widget is handed over here, so meAURX_ must exist before a MemoView is made. The
  // label and the bar are looked up through w_ at each call and may be created later.
  explicit MemoView(TfmAURX& w) : PlainTextMemo(w.meAURX_), w_(w) {}
  void ShowFileName(std::string_view name) override { w_.lbFileName_->setText(ToQString(name)); }
  // A negative count becomes 0. With both ends at 0 Qt shows a moving busy bar instead of a
  // portion done.
  void SetFileRange(int max) override { w_.pbFile_->setRange(0, std::max(max, 0)); }
  // Qt ignores a value outside the range, so an operation has to set the range before it reports
  // positions.
  void SetFilePosition(int pos) override { w_.pbFile_->setValue(pos); }

 private:
  TfmAURX& w_;
};

TfmAURX::TfmAURX(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmAURX"));
  setWindowTitle(Q(u8"馬データ戦歴インデックスの検査"));
  setProperty("helpContext", kAurxHelpContext);
  setSizeGripEnabled(true);
  resize(720, 560);
  TVLM& v = Vlm();
  auto* layout = new QVBoxLayout(this);

  // The generations.
  auto* ages = new QHBoxLayout;
  udAgeLow_ = new QSpinBox(this);
  udAgeLow_->setObjectName(QStringLiteral("edAgeLow"));
  udAgeHigh_ = new QSpinBox(this);
  udAgeHigh_->setObjectName(QStringLiteral("edAgeHigh"));
  // Both boxes share the limits 2 to 99, but nothing here keeps the low age at or below the high
  // one; the operations receive the pair as entered.
  for (QSpinBox* s : {udAgeLow_, udAgeHigh_}) {
    s->setRange(kMinAge, kMaxAge);
    s->setSuffix(Q(u8" 歳"));
  }
  // Brings the stored search ages into the boxes' range: 0 becomes 2 and 120 becomes 99. The
  // handlers are not connected yet, so the range label is filled by the explicit call at the end.
  udAgeLow_->setValue(std::clamp(v.SearchAgeMin, kMinAge, kMaxAge));
  udAgeHigh_->setValue(std::clamp(v.SearchAgeMax, kMinAge, kMaxAge));
  auto* single = new QPushButton(Q(u8"単一"), this);
  single->setObjectName(QStringLiteral("spbSetSingleAge"));
  auto* all = new QPushButton(Q(u8"全て"), this);
  all->setObjectName(QStringLiteral("spbSetAllAge"));
  lbSeiRange_ = new QLabel(this);
  lbSeiRange_->setObjectName(QStringLiteral("lbSeiRange"));
  ages->addWidget(new QLabel(Q(u8"対象世代"), this));
  ages->addWidget(udAgeLow_);
  ages->addWidget(new QLabel(Q(u8"～"), this));
  ages->addWidget(udAgeHigh_);
  ages->addWidget(single);
  ages->addWidget(all);
  ages->addWidget(lbSeiRange_, 1);
  layout->addLayout(ages);

  // The checks.
  auto* checks = new QHBoxLayout;
  auto* scan = new QPushButton(Q(u8"ファイルサイズの確認"), this);
  scan->setObjectName(QStringLiteral("spbScanFileSize"));
  auto* check = new QPushButton(Q(u8"インデックスの検査"), this);
  check->setObjectName(QStringLiteral("spbCheckIndex"));
  auto* selAll = new QPushButton(Q(u8"全て選択"), this);
  selAll->setObjectName(QStringLiteral("spbSelAll"));
  selMenu_ = new QMenu(this);
  QAction* survey = selMenu_->addAction(Q(u8"地方成績データの調査"));
  survey->setObjectName(QStringLiteral("pmScanLoSei"));
  QAction* yearly = selMenu_->addAction(Q(u8"地方成績データの調査(年計のみ)"));
  yearly->setObjectName(QStringLiteral("N1"));
  // Sends a right click to the signal that opens selMenu_, the only way to the two surveys; a left
  // click still selects the memo's text.
  selAll->setContextMenuPolicy(Qt::CustomContextMenu);
  checks->addWidget(scan);
  checks->addWidget(check);
  checks->addStretch(1);
  checks->addWidget(selAll);
  layout->addLayout(checks);

  // The two dangerous buttons under their warning.
  auto* repair = new QGroupBox(Q(u8"－　データ修復・再構築　－"), this);
  auto* rl = new QGridLayout(repair);
  auto* warning = new QLabel(
      Q(u8"以下の処理はデータベースを破損する可能性がありますので、大変危険です。また、処理に時間が"
        u8"かかる可能性があります。"
        u8"中断は可能ですが、再度実行しないと戦歴データは異常のままで、ZELQは正常に機能しません。"
        u8"正確な手順を指示された場合以外は実行しないで下さい。"
        u8"この処理でデータを破損しますと、再度フルセットアップをしないと復帰できない可能性がありま"
        u8"す。"),
      repair);
  warning->setWordWrap(true);
  auto* rebuild = new QPushButton(Q(u8"インデックスの再構築"), repair);
  rebuild->setObjectName(QStringLiteral("spbAutoRepare"));
  ckbNotDelete_ = new QCheckBox(Q(u8"既存ファイルを削除しない"), repair);
  ckbNotDelete_->setObjectName(QStringLiteral("ckbNotDelete"));
  auto* code = new QPushButton(Q(u8"修復コードの実行"), repair);
  code->setObjectName(QStringLiteral("spbRepareCode"));
  rl->addWidget(warning, 0, 0, 1, 3);
  rl->addWidget(rebuild, 1, 0);
  rl->addWidget(ckbNotDelete_, 1, 1);
  rl->addWidget(code, 1, 2);
  layout->addWidget(repair);

  // The memo and the file being read.
  meAURX_ = new QPlainTextEdit(this);
  meAURX_->setObjectName(QStringLiteral("meAURX"));
  meAURX_->setReadOnly(true);
  meAURX_->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(meAURX_, 1);
  // Must follow the creation of meAURX_, which the adapter's constructor reads.
  memo_ = std::make_unique<MemoView>(*this);
  lbFileName_ = new QLabel(this);
  lbFileName_->setObjectName(QStringLiteral("lbFileName"));
  pbFile_ = new QProgressBar(this);
  pbFile_->setObjectName(QStringLiteral("pbFile"));
  // A range of 0 to 1 at value 0 gives an empty bar at rest; 0 to 0 would show Qt's busy
  // animation.
  pbFile_->setRange(0, 1);
  pbFile_->setValue(0);
  layout->addWidget(lbFileName_);
  layout->addWidget(pbFile_);

  auto* bottom = new QHBoxLayout;
  auto* copy = new QPushButton(Q(u8"コピー"), this);
  copy->setObjectName(QStringLiteral("spbCopyToClip"));
  ckbLarge_ = new QCheckBox(Q(u8"拡大"), this);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  auto* close = new QPushButton(Q(u8"閉じる"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  bottom->addWidget(copy);
  bottom->addWidget(ckbLarge_);
  bottom->addStretch(1);
  bottom->addWidget(close);
  layout->addLayout(bottom);

  // valueChanged also fires when code sets a box, so the two age buttons need no label update of
  // their own.
  connect(udAgeLow_, &QSpinBox::valueChanged, this, &TfmAURX::edAgeLowChange);
  connect(udAgeHigh_, &QSpinBox::valueChanged, this, &TfmAURX::edAgeLowChange);
  connect(single, &QPushButton::clicked, this,
          [this] { udAgeHigh_->setValue(udAgeLow_->value()); });
  // The high age is the age of a horse born in 1976: with CurYear 2024 it is 2024 - 1976 = 48. The
  // spin box cuts anything above 99 down to 99.
  connect(all, &QPushButton::clicked, this, [this] {
    udAgeLow_->setValue(kMinAge);
    udAgeHigh_->setValue(Vlm().CurYear - kAllAgesFrom);
  });
  connect(scan, &QPushButton::clicked, this, &TfmAURX::spbScanFileSizeClick);
  connect(check, &QPushButton::clicked, this, &TfmAURX::spbCheckIndexClick);
  connect(rebuild, &QPushButton::clicked, this, &TfmAURX::spbAutoRepareClick);
  connect(code, &QPushButton::clicked, this, &TfmAURX::spbRepareCodeClick);
  connect(selAll, &QPushButton::clicked, meAURX_, &QPlainTextEdit::selectAll);
  connect(selAll, &QWidget::customContextMenuRequested, this,
          [this, selAll](const QPoint& at) { selMenu_->popup(selAll->mapToGlobal(at)); });
  connect(survey, &QAction::triggered, this, [this] { pmScanLoSeiClick(0); });
  connect(yearly, &QAction::triggered, this, [this] { pmScanLoSeiClick(1); });
  // An empty memo gives a message and leaves the clipboard as it was. Otherwise the text gets a
  // closing line break.
  connect(copy, &QPushButton::clicked, this, [this] {
    if (memo_->lines().empty()) {
      Vlm().messenger().Show(SJ(u8"データがありません"));
      return;
    }
    CopyToClipboard(memo_->Text() + "\r\n");
  });
  connect(ckbLarge_, &QCheckBox::toggled, this, &TfmAURX::SetLarge);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // The normal font size must be known before the stored enlargement is applied, since ticking the
  // box below runs SetLarge at once.
  baseFont_ = font().pointSizeF();
  edAgeLowChange();
  if (AurxSettings().Large != 0) ckbLarge_->setChecked(true);
}

// Defined here because the header only declares MemoView, and unique_ptr needs the complete class
// to delete it.
TfmAURX::~TfmAURX() = default;

const AurxMemo& TfmAURX::memo() const { return *memo_; }

// Shows the chosen ages as the range text that belongs to the current year; called for either box
// and once by the constructor.
void TfmAURX::edAgeLowChange() {
  lbSeiRange_->setText(
      ToQString(SeiRangeText({udAgeLow_->value(), udAgeHigh_->value()}, Vlm().CurYear)));
}

// Runs directly on the caller's stack, with neither hourglass nor wait session, unlike the index
// check.
void TfmAURX::spbScanFileSizeClick() {
  ScanAurxFileSizes(*memo_, udAgeLow_->value(), udAgeHigh_->value());
}

// The hourglass is set before the wait starts and goes when the handler returns. The job writes to
// the memo and receives the wait session as its link to the wait window.
void TfmAURX::spbCheckIndexClick() {
  const BusyCursor busy;
  RunWithWait(this, false, [this](WaitSession& wait) {
    CheckAurxIndexes(*memo_, udAgeLow_->value(), udAgeHigh_->value(), wait);
  });
}

// Works like the index check, but builds an AurxRebuild for the chosen ages and passes on whether
// existing files are to be kept. The rebuild object lives only for this run.
void TfmAURX::spbAutoRepareClick() {
  const BusyCursor busy;
  RunWithWait(this, false, [this](WaitSession& wait) {
    AurxRebuild rebuild(*memo_, wait, {udAgeLow_->value(), udAgeHigh_->value()},
                        ckbNotDelete_->isChecked());
    rebuild.Run();
  });
  // Empties the bar after the run, whatever position was reported last. 0 is valid in every range
  // MemoView sets.
  pbFile_->setValue(0);
}

// Takes its only input from the settings; the ages and the memo play no part.
void TfmAURX::spbRepareCodeClick() { RunRepairCode(AurxSettings().RepairServer); }

// The tag comes from the menu entry, 0 for the first and 1 for the second, and goes to the survey
// unchanged.
void TfmAURX::pmScanLoSeiClick(int tag) {
  const BusyCursor busy;
  ScanAurxLocalResults(*memo_, tag);
}

void TfmAURX::SetLarge(bool on) { EnlargeWidget(this, baseFont_, on, &percent_); }

// Closing by button, Esc or the window's close box ends here, so the enlargement is stored in each
// case.
void TfmAURX::done(int result) {
  AurxSettings().Large = ckbLarge_->isChecked() ? 1 : 0;
  QDialog::done(result);
}

void ShowAurxDialog(QWidget* owner) {
  // Checked before the dialog is built, so a refusal costs nothing and changes no settings.
  if (Vlm().HasOpenChildren(true)) return;
  TfmAURX dialog(owner);
  dialog.exec();
}

void RegisterAurxCommand() {
  MenuCommand command;
  command.name = "mmAURX";
  command.menu = SJ(u8"データ登録(&D)");
  command.caption = SJ(u8"馬データ戦歴インデックスの検査");
  // The owner is cast without a check and must be a QWidget or null.
  command.run = [](const OpenContext& ctx) { ShowAurxDialog(static_cast<QWidget*>(ctx.owner)); };
  Commands().Add(std::move(command));
}

}  // namespace zelq
