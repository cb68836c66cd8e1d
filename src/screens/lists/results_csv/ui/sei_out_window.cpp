/*
 * Collects the choices for an export in a modal dialog and runs it. The choices live in the
 * controls and in seiOutList_; Start checks them, settles the target, ties the wait window and the
 * message panel to a SeiOutWriter through hooks, and hands over to the single-file or the
 * automatic run. The run is a plain call inside Start, so the dialog is disabled meanwhile and the
 * message hook keeps it painted. File names come from the application's history when the dialog is
 * built and go back there when it ends.
 */
#include "screens/lists/results_csv/ui/sei_out_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/command_registry.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "app/ui/wait_window.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/output_item_sets.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/results_csv/sei_out_run.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_output_menu.h"

namespace zelq {
namespace {

constexpr int kSeiOutHelp = 30001;
constexpr int kSeiOutCsvNamesFlag = 20;  // "項目名を付加する(CSV形式)" of the results window

// Indexed by SeiOutContent. The index also becomes the button id and the grid row, so the order
// must follow the enum.
const char8_t* const kSeiOutCaptions[kSeiOutContentCount] = {
    u8"成績基本データ",
    u8"成績フルセットデータ",
    u8"基本＋単勝オッズ",
    u8"フルセット＋単勝オッズ",
    u8"配当Ａ(馬単・３連複・３連単)",
    u8"配当Ｂ(旧仕様)",
    u8"基準タイム",
    u8"成績データ(ユーザー設定)",
    u8"成績画面・レースデータ(ユーザー設定)"};

// Content 8 writes through the results window with the export's own item
// set and without the item-name line; both settings come back afterwards,
// also when the run ends early.
class ResultsRaceSettingsSwap {
 public:
  // Both old values are read in the initializer list, before the body overwrites them.
  ResultsRaceSettingsSwap()
      : fields_(Vlm().Seiseki.RaceFieldFlag),
        names_(ResultsSettings().WindowFlag.IsOn(kSeiOutCsvNamesFlag)) {
    Vlm().Seiseki.RaceFieldFlag = Vlm().Seiseki.RaceFieldFlag2;
    ResultsSettings().WindowFlag.SetOn(kSeiOutCsvNamesFlag, false);
  }
  // Puts back the saved values as they were, so a change made to these two settings during the run
  // is lost.
  ~ResultsRaceSettingsSwap() {
    Vlm().Seiseki.RaceFieldFlag = fields_;
    ResultsSettings().WindowFlag.SetOn(kSeiOutCsvNamesFlag, names_);
  }
  // A copy would restore the settings a second time, possibly over newer values.
  ResultsRaceSettingsSwap(const ResultsRaceSettingsSwap&) = delete;
  ResultsRaceSettingsSwap& operator=(const ResultsRaceSettingsSwap&) = delete;

 private:
  std::string fields_;
  bool names_;
};

// The object name is what button() searches by. Auto-default is off because QDialog would
// otherwise let a focused button take over the default role from btnOK.
QPushButton* SeiOutButton(QWidget* parent, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

TfmSeiOut::TfmSeiOut(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmSeiOut"));
  setWindowTitle(Q(u8"開催成績CSV出力"));
  SetHelpContext(this, kSeiOutHelp);
  auto* top = new QVBoxLayout(this);

  auto* meetings = new QHBoxLayout;
  QPushButton* sel = SeiOutButton(this, "btnSelKaisai", u8"開催選択");
  QPushButton* clear = SeiOutButton(this, "spbClearKaisai", u8"クリア");
  lbKaisaiCount_ = new QLabel(this);
  lbKaisaiCount_->setObjectName(QStringLiteral("lbKaisaiCount"));
  meetings->addWidget(sel);
  meetings->addWidget(clear);
  meetings->addWidget(lbKaisaiCount_, 1);
  top->addLayout(meetings);

  auto* box = new QGroupBox(Q(u8"出力内容(&C)"), this);
  box->setObjectName(QStringLiteral("rgContents"));
  auto* grid = new QGridLayout(box);
  rgContents_ = new QButtonGroup(this);
  for (int i = 0; i < kSeiOutContentCount; ++i) {
    auto* r = new QRadioButton(Q(kSeiOutCaptions[i]), box);
    rgContents_->addButton(r, i);
    grid->addWidget(r, i, 0);
  }
  // One content is checked from the start; in an exclusive group a click can move the choice but
  // not clear it.
  rgContents_->button(kSeiOutBasic)->setChecked(true);
  QPushButton* seItems = SeiOutButton(box, "btnSetSeItems", u8"項目設定");
  QPushButton* raceItems = SeiOutButton(box, "btnDseiRaceItem", u8"項目設定");
  // The grid row is the content number, which puts each item button beside the content it sets up.
  grid->addWidget(seItems, kSeiOutUserItems, 1);
  grid->addWidget(raceItems, kSeiOutResultsRace, 1);
  top->addWidget(box);

  auto* file = new QHBoxLayout;
  cbxOutFName_ = new QComboBox(this);
  cbxOutFName_->setObjectName(QStringLiteral("cbxOutFName"));
  cbxOutFName_->setEditable(true);
  cbxOutFName_->setMinimumWidth(320);
  QPushButton* ref = SeiOutButton(this, "btnCnfFile", u8"参照");
  file->addWidget(cbxOutFName_, 1);
  file->addWidget(ref);
  top->addLayout(file);
  ckbAutoFName_ = new QCheckBox(Q(u8"開催ごとに自動的にファイル名を付ける"), this);
  ckbAutoFName_->setObjectName(QStringLiteral("ckbAutoFName"));
  ckbAutoFName_->setToolTip(Q(u8"同名ファイル名が存在する場合は上書きされる"));
  top->addWidget(ckbAutoFName_);

  plMessage_ = new QLabel(this);
  plMessage_->setObjectName(QStringLiteral("plMessage"));
  // Lets the palette colour of SetPanel show, since a label does not fill its background by
  // default.
  plMessage_->setAutoFillBackground(true);
  plMessage_->setFrameShape(QFrame::Panel);
  top->addWidget(plMessage_);

  auto* buttons = new QHBoxLayout;
  QPushButton* ok = SeiOutButton(this, "btnOK", u8"出力開始");
  ok->setDefault(true);
  QPushButton* cancel = SeiOutButton(this, "btnCancel", u8"閉じる");
  QPushButton* help = SeiOutButton(this, "btnHelp", u8"ヘルプ(&H)");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  top->addLayout(buttons);

  connect(sel, &QPushButton::clicked, this, &TfmSeiOut::SelKaisaiClick);
  connect(clear, &QPushButton::clicked, this, &TfmSeiOut::ClearKaisaiClick);
  connect(ref, &QPushButton::clicked, this, &TfmSeiOut::CnfFileClick);
  connect(ok, &QPushButton::clicked, this, &TfmSeiOut::Start);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSeiOutHelp); });
  connect(seItems, &QPushButton::clicked, this, [] { SetupKaisaiSeiCsvItems(); });
  connect(raceItems, &QPushButton::clicked, this, [] { SetupSeiOutItems(2); });

  // The main window's output-file history, newest first.
  const std::vector<std::string>& history = Vlm().OutputFileHistory.items;
  // The history is kept oldest first, so the reverse walk puts the newest name on top.
  for (auto it = history.rbegin(); it != history.rend(); ++it)
    cbxOutFName_->addItem(ToQString(*it));
  // The first item added to an empty combo box becomes current and fills the edit field. Clearing
  // it keeps an old file from being the target unless the user picks it.
  cbxOutFName_->setCurrentText(QString());
  ShowCount();
  SetPanel(SJ(u8"開催とファイル名を指定して下さい"), false);
}

// Searches children at all depths, so buttons inside the group box are found too; an unknown name
// gives null.
QPushButton* TfmSeiOut::button(const QString& name) const { return findChild<QPushButton*>(name); }

void TfmSeiOut::ShowCount() {
  lbKaisaiCount_->setText(Q(u8"選択開催数 ") +
                          QString::number(static_cast<int>(seiOutList_.size())));
}

// Takes Shift_JIS text, as SJ() and the run's messages supply it. Cyan marks a running export,
// grey an idle dialog.
void TfmSeiOut::SetPanel(const std::string& sjis, bool running) {
  QPalette p = plMessage_->palette();
  p.setColor(QPalette::Window, running ? QColor(Qt::cyan) : QColor(0xC0, 0xC0, 0xC0));
  plMessage_->setPalette(p);
  plMessage_->setText(ToQString(sjis));
}

void TfmSeiOut::SelKaisaiClick() {
  const MeetingSelection got =
      SelectMeetings(kSelectMeetingsAdd, seiOutList_, OpenContext{0, this});
  // Keys already listed are skipped, so a meeting chosen twice is written once. New ones go to the
  // end, and the run follows that order. An empty answer leaves the list as it was.
  for (const std::string& key : got.keys) {
    if (std::find(seiOutList_.begin(), seiOutList_.end(), key) == seiOutList_.end())
      seiOutList_.push_back(key);
  }
  ShowCount();
}

void TfmSeiOut::ClearKaisaiClick() {
  seiOutList_.clear();
  ShowCount();
}

void TfmSeiOut::CnfFileClick() {
  // Only fills the box; the file is not opened before Start.
  cbxOutFName_->setCurrentText(ToQString(SelectTextOutputFile("", "")));
}

void TfmSeiOut::Start() {
  TVLM& v = Vlm();
  // checkedId gives -1 when nothing is checked, which the max turns into content 0.
  const int content = std::max(0, rgContents_->checkedId());
  const bool automatic = ckbAutoFName_->isChecked();
  const std::string typed(TrimView(FromQString(cbxOutFName_->currentText())));
  // The typed name matters for a single file only; automatic naming ignores the box.
  if (!automatic && typed.empty()) {
    v.messenger().Show(SJ(u8"出力ファイル名を指定してください"));
    return;
  }
  if (seiOutList_.empty()) {
    v.messenger().Show(SJ(u8"出力する開催を選択してください"));
    return;
  }
  OutputTextFile file;
  // The target is settled before the wait window appears, so a refused folder or file leaves the
  // dialog ready for another try. An automatic run opens its own files and leaves `file` unused.
  if (automatic) {
    if (!AskForceFolder(v.TextOutDir)) return;
  } else {
    const std::string name = WithDefaultFolder(typed, v.TextOutDir);
    if (!OpenOutputTextFile(name, &file, 0)) return;
    // Comes after the open, so a name that could not be opened does not enter the list.
    ComboMruPush(cbxOutFName_, name);
  }
  SeiOutRunResult result;
  {
    // The block sets the lifetimes: at its end the writer goes first, then the settings swap, and
    // the wait window last, because pollWait refers to its session. The swapped settings are
    // therefore back before the result is shown.
    WaitWindow wait(this, false);
    wait.Begin();
    // The message hook handles pending events during the run; with the dialog disabled they cannot
    // start a second run or change the meeting list being walked.
    setEnabled(false);
    SetPanel(SJ(u8"出力中"), true);
    SeiOutHooks hooks;
    WaitSession& session = wait.session();
    hooks.pollWait = [&session](std::string_view text) { return session.PollWait(text); };
    hooks.message = [this](std::string_view text) {
      plMessage_->setText(ToQString(text));
      // Lets the label repaint, as the run does not return to the event loop by itself.
      QApplication::processEvents();
    };
    // Stays null for the other contents, which leave the results window's settings alone.
    std::unique_ptr<ResultsRaceSettingsSwap> swap;
    if (content == kSeiOutResultsRace) {
      swap = std::make_unique<ResultsRaceSettingsSwap>();
      hooks.writeResultsRaces = [this](OutputTextFile& out, const std::vector<std::string>& keys) {
        return WriteRacesThroughResultsWindow(this, out, keys, 800);
      };
    }
    // The hooks are moved into the writer, so all of them must be set by now.
    SeiOutWriter writer(content, std::move(hooks));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    result = automatic ? RunSeiOutAuto(writer, v.TextOutDir, seiOutList_)
                       : RunSeiOutSingle(writer, file, seiOutList_);
    QApplication::restoreOverrideCursor();
    wait.End();
  }
  setEnabled(true);
  SetPanel(SeiOutEndMessage(result), false);
  if (!result.errorText.empty()) v.messenger().Show(result.errorText);
}

void TfmSeiOut::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Caught here because QDialog would answer Enter by clicking the default button, btnOK.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter only moves to "出力開始"; the run starts from the button.
    button(QStringLiteral("btnOK"))->setFocus();
    return;
  }
  // The keypad's slash closes the dialog; the one on the main keys goes on to QDialog.
  if (key == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier)) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Accepting, rejecting and closing a QDialog all come through here, so the names are saved even
// when no export ran. Rows are stored last to first, undoing the constructor's reverse walk: a, b,
// c is shown as c, b, a and saved as a, b, c.
void TfmSeiOut::done(int result) {
  std::vector<std::string>& history = Vlm().OutputFileHistory.items;
  // The rows already include the names loaded at the start, so the old list is emptied rather than
  // added to. Text that is only typed is not a row and is not saved.
  history.clear();
  for (int i = cbxOutFName_->count() - 1; i >= 0; --i)
    history.push_back(FromQString(cbxOutFName_->itemText(i)));
  QDialog::done(result);
}

void RegisterSeiOutCommands() {
  // The dialog lives for one exec call, so meetings and content start afresh at each opening. The
  // cast is unchecked: ctx.owner must be a QWidget or null.
  const auto open = [](const OpenContext& ctx) {
    TfmSeiOut dialog(static_cast<QWidget*>(ctx.owner));
    dialog.exec();
  };
  // Both entries share one command name, are told apart by the number after it, and open the same
  // dialog.
  Commands().Add(
      {"MseiOClick", 0, SJ(u8"ファイル(&F)"), SJ(u8"開催成績CSV出力"), false, true, open});
  Commands().Add(
      {"MseiOClick", 1, SJ(u8"ファイル(&F)"), SJ(u8"開催成績CSV形式出力"), false, false, open});
}

}  // namespace zelq
