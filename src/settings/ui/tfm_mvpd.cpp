/*
 * Runs a three-page wizard that copies personal data from an older installation. The state in
 * state_ decides what the Next button means: check the folder, start the run, or stop it. The
 * source folder in old_ comes from detection, the folder chooser or the typed text, and is handed
 * to MvpdRun together with the ticks. The run happens on the GUI thread inside the Next click and
 * lets events through between items, so a second click on the same button re-enters btnNextClick
 * and sets stop_. reject() holds the dialog open until the run has returned.
 */
#include "settings/ui/tfm_mvpd.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/command_registry.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "settings/mvpd_folders.h"
#include "settings/ui/plain_text_memo.h"

namespace zelq {
namespace {

// Used both as the dialog's property and by its help button, so the two open the same topic.
constexpr int kMvpdHelpContext = 10009;

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TfmMvpd::TfmMvpd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmMvpd"));
  setWindowTitle(Q(u8"個人データ移行"));
  setProperty("helpContext", kMvpdHelpContext);
  // No border icons: the run is ended by its own buttons only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(640, 480);
  auto* layout = new QVBoxLayout(this);
  // The pages must be added in the order start, selection, progress: kStart (0) and kSelect (1)
  // double as page indexes, and btnNextClick shows the progress page as 2.
  pages_ = new QStackedWidget(this);
  layout->addWidget(pages_, 1);

  // tsStart "スタート".
  auto* start = new QWidget(pages_);
  start->setObjectName(QStringLiteral("tsStart"));
  auto* sl = new QVBoxLayout(start);
  sl->addWidget(WrappedLabel(
      Q(u8"JRA-VAN Data Lab 対応以前の ZELQ の個人データ(買い目、印、コメント、設定等)を、"
        u8"このソフト内にコピーして取り込みます。"),
      start));
  sl->addWidget(
      WrappedLabel(Q(u8"各データはコピーして取り込まれますので、以前のZELQのデータもそのまま"
                     u8"残ります。よって、データが共有されるわけではありません。"),
                   start));
  sl->addWidget(
      WrappedLabel(Q(u8"必ず他の全ての子画面を閉じた状態で実行して下さい。他の画面が開いてい"
                     u8"ると、データが正常に読み込めない場合があります。"),
                   start));
  lbScanFolderMes_ = WrappedLabel({}, start);
  lbScanFolderMes_->setObjectName(QStringLiteral("lbScanFolderMes"));
  sl->addWidget(lbScanFolderMes_);
  auto* folderRow = new QHBoxLayout;
  edVelmorFolder_ = new QLineEdit(start);
  edVelmorFolder_->setObjectName(QStringLiteral("edVelmorFolder"));
  auto* choose = new QPushButton(Q(u8"フォルダ指定"), start);
  choose->setObjectName(QStringLiteral("spbCnfFolder"));
  folderRow->addWidget(edVelmorFolder_, 1);
  folderRow->addWidget(choose);
  sl->addLayout(folderRow);
  lbSource_ = new QLabel(start);
  lbSource_->setObjectName(QStringLiteral("lbSource"));
  // FormShow fills this label with the detection step in any case; it is just hidden outside
  // developer mode.
  lbSource_->setVisible(Vlm().DeveloperMode);
  sl->addWidget(lbSource_);
  sl->addStretch(1);
  pages_->addWidget(start);

  // tsSelData "データ選択".
  auto* select = new QWidget(pages_);
  select->setObjectName(QStringLiteral("tsSelData"));
  auto* dl = new QVBoxLayout(select);
  dl->addWidget(WrappedLabel(Q(u8"取り込むデータを指定して下さい(複数指定可)。"), select));
  auto* grid = new QGridLayout;
  const auto& items = MvpdItems();
  // The index of a box is the index of its item in MvpdItems, and RunMigration passes the ticks on
  // by that same index.
  for (int i = 0; i < kMvpdItemCount; ++i) {
    boxes_[i] = new QCheckBox(Q(items[i].caption), select);
    boxes_[i]->setObjectName(QString::fromLatin1(items[i].box));
    // Fills the grid downwards, eight boxes to a column: item 7 lands in row 7 of column 0, item 8
    // in row 0 of column 1, item 10 in row 2 of column 1.
    grid->addWidget(boxes_[i], i % 8, i / 8);
  }
  dl->addLayout(grid);
  auto* all = new QPushButton(Q(u8"全てﾁｪｯｸする"), select);
  all->setObjectName(QStringLiteral("spbCheckAll"));
  dl->addWidget(all, 0, Qt::AlignLeft);
  dl->addWidget(WrappedLabel(Q(u8"各データの取り込みは、基本的ファイル単位になります。現在すでに設"
                               u8"定・入力されているデータが"
                               u8"存在すると、上書きされて消えてしまう場合がありますので御注意くだ"
                               u8"さい。その範囲はデータごと"
                               u8"に違いますので、詳しくはヘルプを御覧下さい。"),
                             select));
  dl->addStretch(1);
  pages_->addWidget(select);

  // tsProg "経過表示".
  auto* prog = new QWidget(pages_);
  prog->setObjectName(QStringLiteral("tsProg"));
  auto* pl = new QVBoxLayout(prog);
  plSourceFolderName_ = new QLabel(prog);
  plSourceFolderName_->setObjectName(QStringLiteral("plSourceFolderName"));
  memMvpd_ = new QPlainTextEdit(prog);
  memMvpd_->setObjectName(QStringLiteral("memMvpd"));
  memMvpd_->setReadOnly(true);
  memMvpd_->setLineWrapMode(QPlainTextEdit::NoWrap);
  plMes_ = new QLabel(prog);
  plMes_->setObjectName(QStringLiteral("plMes"));
  pl->addWidget(plSourceFolderName_);
  pl->addWidget(memMvpd_, 1);
  pl->addWidget(plMes_);
  pages_->addWidget(prog);
  // Wraps the text box just made, so it has to come after it. The run writes its progress through
  // this object, and memo() dereferences it.
  memo_ = std::make_unique<PlainTextMemo>(memMvpd_);

  auto* buttons = new QHBoxLayout;
  btnBack_ = new QPushButton(Q(u8"戻る"), this);
  btnBack_->setObjectName(QStringLiteral("btnBack"));
  btnBack_->setVisible(false);
  btnNext_ = new QPushButton(Q(u8"次へ"), this);
  btnNext_->setObjectName(QStringLiteral("btnNext"));
  btnCancel_ = new QPushButton(Q(u8"閉じる"), this);
  btnCancel_->setObjectName(QStringLiteral("btnCancel"));
  auto* help = new QPushButton(Q(u8"ヘルプ(&H)"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  buttons->addStretch(1);
  buttons->addWidget(btnBack_);
  buttons->addWidget(btnNext_);
  buttons->addWidget(btnCancel_);
  buttons->addWidget(help);
  layout->addLayout(buttons);

  connect(choose, &QPushButton::clicked, this, &TfmMvpd::spbCnfFolderClick);
  connect(all, &QPushButton::clicked, this, &TfmMvpd::spbCheckAllClick);
  connect(btnNext_, &QPushButton::clicked, this, &TfmMvpd::btnNextClick);
  connect(btnBack_, &QPushButton::clicked, this, &TfmMvpd::btnBackClick);
  // reject is virtual, so this click goes through the override below, which may refuse to close.
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kMvpdHelpContext); });
  // Comes last because it writes into the folder box and labels created above.
  FormShow();
}

// Defined here, where PlainTextMemo is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TfmMvpd::~TfmMvpd() = default;

const AurxMemo& TfmMvpd::memo() const { return *memo_; }

// Goes to the first page and looks for the old folder. state_ is not reset; the constructor calls
// this while it is still kStart.
void TfmMvpd::FormShow() {
  pages_->setCurrentIndex(kStart);
  const OldEditionDetection found = DetectOldEditionFolder();
  old_ = found.folder;
  lbSource_->setText(ToQString(found.step));
  ShowDetectedFolder();
}

void TfmMvpd::ShowDetectedFolder() {
  // The resolved folder is stored back, so old_ and the two texts on the page describe the same
  // folder.
  old_ = ResolveOldEditionFolder(old_);
  const DetectedFolderTexts shown = DetectedFolderView(old_);
  edVelmorFolder_->setText(ToQString(shown.edit));
  lbScanFolderMes_->setText(ToQString(shown.label));
}

void TfmMvpd::spbCnfFolderClick() {
  old_ = SelectFolder(old_, SJ(u8"旧ZELQがインストールされている"));
  ShowDetectedFolder();
}

// Handles all meanings of the one button. A refused step shows its message and returns with state_
// and the page unchanged, so the user can correct the input and click again.
void TfmMvpd::btnNextClick() {
  TVLM& v = Vlm();
  switch (state_) {
    case kStart: {
      // The box shows a note, not a folder, when none was found.
      std::string text = FromQString(edVelmorFolder_->text());
      if (text == DetectedFolderView({}).edit) text.clear();
      // The text in the box is what gets checked, so a folder typed by hand counts too. old_ is
      // passed for the check to fill, and an empty message means the folder was accepted.
      const std::string message = CheckStartFolder(text, &old_);
      if (!message.empty()) {
        v.messenger().Show(message, MessageKind::kWarning);
        return;
      }
      state_ = kSelect;
      btnNext_->setText(Q(u8"開始"));
      btnBack_->setVisible(true);
      pages_->setCurrentIndex(kSelect);
      return;
    }
    case kSelect: {
      bool any = false;
      for (QCheckBox* box : boxes_) any = any || box->isChecked();
      if (!any) {
        v.messenger().Show(SJ(u8"移行するデータをひとつ以上指定して下さい"), MessageKind::kWarning);
        return;
      }
      // Cleared before the run, since its callback returns this flag as the request to stop.
      stop_ = false;
      plSourceFolderName_->setText(ToQString(" FROM : " + old_));
      btnNext_->setText(Q(u8"中止"));
      btnCancel_->setVisible(false);
      btnBack_->setVisible(false);
      pages_->setCurrentIndex(2);
      // Must be set before RunMigration: clicks handled during the run come back into this method
      // and are told apart by state_. The call returns when the run is over.
      state_ = kRunning;
      RunMigration();
      return;
    }
    case kRunning:
      // Reached from inside RunMigration, while its callback processes events. Setting the flag
      // makes that callback return true. The run is still on the call stack, so the button is
      // disabled and the close button stays hidden, which reject() reads as still stopping.
      stop_ = true;
      state_ = kFinished;
      btnNext_->setEnabled(false);
      btnBack_->setVisible(false);
      plMes_->setText(Q(u8"まもなく停止しますので、そのまましばらくお待ちください"));
      return;
    case kFinished:
      return;
  }
}

// Back works from the selection page alone; the folder and the ticks are kept.
void TfmMvpd::btnBackClick() {
  if (state_ != kSelect) return;
  state_ = kStart;
  btnNext_->setText(Q(u8"次へ"));
  btnBack_->setVisible(false);
  pages_->setCurrentIndex(kStart);
}

void TfmMvpd::spbCheckAllClick() {
  for (QCheckBox* box : boxes_) box->setChecked(true);
}

void TfmMvpd::RunMigration() {
  // The ticks are copied before the run, so events handled during it cannot change what it was
  // given.
  std::array<bool, kMvpdItemCount> checked{};
  for (int i = 0; i < kMvpdItemCount; ++i) checked[i] = boxes_[i]->isChecked();
  MvpdRun run(old_, *memo_);
  // A waiting click is dispatched inside the callback and runs btnNextClick before stop_ is
  // returned, so it takes effect at that same check.
  run.Run(checked, [this] {
    // "中止" is read here, between the items.
    QApplication::processEvents();
    return stop_;
  });
  // After a stop the state is already kFinished. Showing the close button is what lets reject()
  // through from here on, whether the run was completed or stopped.
  state_ = kFinished;
  btnNext_->setVisible(false);
  btnCancel_->setVisible(true);
  plMes_->clear();
}

// Esc and closing the window arrive here as well as the button. kFinished alone is not enough to
// close: it is set as soon as a stop is asked for, while the run is still working, and the hidden
// close button marks that time.
void TfmMvpd::reject() {
  // Closed only by "閉じる", never while the run goes on.
  if (state_ == kRunning || (state_ == kFinished && !btnCancel_->isVisible())) return;
  QDialog::reject();
}

void ShowMvpdDialog(QWidget* owner) {
  TfmMvpd dialog(owner);
  dialog.exec();
}

void RegisterMvpdCommand() {
  MenuCommand command;
  command.name = "mmMoveOldMData";
  command.menu = SJ(u8"ファイル(&F)");
  command.caption = SJ(u8"旧ZELQ個人データの移行");
  // The owner is cast without a check, so the context must carry a QWidget or null.
  command.run = [](const OpenContext& ctx) { ShowMvpdDialog(static_cast<QWidget*>(ctx.owner)); };
  Commands().Add(std::move(command));
}

}  // namespace zelq
