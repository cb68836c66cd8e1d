// The bet memo window's ways of bringing tickets in: bet text, bet CSV and
// telephone-vote files, the clipboard (Ctrl+V), WARS logs from a file, the
// clipboard or a file dropped on the window, the ZOSA screen's race line and
// the odds window's marked combinations. The last four go through the
// choice "買い目取り込み選択".

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include "app/tvlm.h"
#include "bets/bet_imports.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/betmemo/ui/bet_memo_window_parts.h"
#include "screens/betmemo/ui/bet_memo_pmfd_window.h"

namespace zelq {

namespace {

// Shown when the importer gets no ticket out of WARS lines or odds marks; a file without lines has
// its own text in ReadImportFile().
const std::string& NoTicketsFound() { return SJ(u8"買い目データが見つかりませんでした"); }

}  // namespace

// Runs from BuildLinkParts(), since links_ must exist before pasteClip is stored in it and the
// menu pmPmem_ must be there to take the paste item.
void TfmPmem::BuildImportParts() {
  QMenu* read = mmPmem_->addMenu(Q(u8"読込(&I)"));
  read->setObjectName(QStringLiteral("mmRead"));
  AddNamedItem(read, "mmReadFocusFile", Q(u8"ファイルからの買い目の読み込み"),
               [this] { ReadImportFile(0); });
  AddNamedItem(read, "mmReadCsvFile", Q(u8"&CSV形式"), [this] { ReadImportFile(1); });
  AddNamedItem(read, "mmReadArsFile", Q(u8"電話投票形式(&A)"), [this] { ReadImportFile(2); });
  AddNamedItem(read, "mmReadWarsFile", Q(u8"&WARS形式"), [this] {
    const std::string name = SelectFile(0, SJ(u8"ファイルの選択"), false);
    if (!name.empty()) ReadWarsFile(name);
  });
  AddNamedItem(read, "mmReadWarsClip", Q(u8"WARS形式(クリップボード)"),
               [this] { mmReadWarsClipClick(); });
  read->addSeparator();
  AddNamedItem(read, "mmReadClip", Q(u8"クリップボードから買い目データの読み込み(&V)\tCtrl+V"),
               [this] { mmReadClipClick(); });
  links_->pasteClip = AddNamedItem(pmPmem_, "pmReadClip", Q(u8"クリップボード内の買い目の貼り付け"),
                                   [this] { mmReadClipClick(); });
  // Enabled only when the clipboard's text names a ticket of this race.
  connect(pmPmem_, &QMenu::aboutToShow, this, [this] {
    std::string text;
    ClipboardText(&text);
    std::vector<std::string> lines;
    // A trial import: the found tickets go into the local list and the memo is not touched. An
    // empty clipboard ends the test at once, and a memo without a runner count of its own uses
    // OpenRunners.
    const std::vector<std::string> source = SplitTextLines(text);
    const bool any =
        !source.empty() &&
        ImportFocusText(memo_.OpenRaceKey, memo_.OpenMonth + memo_.OpenDay,
                        memo_.Memo.RunnerCount != 0 ? memo_.Memo.RunnerCount : memo_.OpenRunners,
                        &lines, source) &&
        !lines.empty();
    links_->pasteClip->setEnabled(any);
  });
  // Qt sends a widget no drag events until it accepts drops. LinkEvent() passes what the filter
  // sees on this widget to ImportDropEvent().
  widget()->setAcceptDrops(true);
  widget()->installEventFilter(this);
}

// The kind must be 0 to 2: it picks the title from kTitles and goes on unchanged to
// ImportBetLines(). A cancelled choice (empty name) or a failed load returns before the memo is
// touched.
void TfmPmem::ReadImportFile(int kind) {
  if (memo_.Opening) return;
  static constexpr const char8_t* kTitles[] = {u8"ファイルの選択", u8"買い目CSV形式ファイルの選択",
                                               u8"電話投票形式買い目ファイルの選択"};
  const std::string name = SelectFile(0, detail::SjisFromU8(kTitles[kind]), false);
  if (name.empty()) return;
  std::vector<std::string> lines;
  if (!PmemImport::LoadImportFile(name, &lines)) return;
  if (lines.empty()) {
    Vlm().messenger().Show(SJ(u8"有効な買い目データが見つかりませんでした"));
    return;
  }
  PmemImport::ImportBetLines(memo_, kind, lines, CurrentTicketIndex());
  Redraw();
}

void TfmPmem::mmReadClipClick() {
  if (memo_.Opening) return;
  std::vector<std::string> lines;
  PasteClipboardLines(lines, false, false);
  PmemImport::ImportBetLines(memo_, PmemImport::kBetText, lines, CurrentTicketIndex());
  Redraw();
}

// Shared by the menu and the drop. The tickets are first collected in links_->import, and only
// then does RunImportChoice() work on that same object, so the two calls must stay in this order.
void TfmPmem::ReadWarsFile(const std::string& name) {
  std::vector<std::string> lines;
  if (!PmemImport::LoadImportFile(name, &lines)) return;
  if (!links_->import.ImportWarsText(memo_, lines)) {
    Vlm().messenger().Show(NoTicketsFound());
    return;
  }
  RunImportChoice(*this, links_->import);
}

void TfmPmem::mmReadWarsClipClick() {
  if (memo_.Opening) return;
  std::vector<std::string> lines;
  // Fewer than one line ends silently; lines without a ticket get the message below.
  if (PasteClipboardLines(lines, true, false) < 1) return;
  if (!links_->import.ImportWarsText(memo_, lines)) {
    Vlm().messenger().Show(NoTicketsFound());
    return;
  }
  RunImportChoice(*this, links_->import);
}

// Takes lines that are already split. True means that the choice was run, not that the user took
// any ticket.
bool TfmPmem::AcceptWarsLines(const std::vector<std::string>& lines) {
  if (memo_.Opening) return false;
  if (!links_->import.ImportWarsLines(memo_, lines)) {
    Vlm().messenger().Show(NoTicketsFound());
    return false;
  }
  RunImportChoice(*this, links_->import);
  return true;
}

bool TfmPmem::AcceptOddsMarks(const std::vector<std::string>& lines) {
  if (memo_.Opening) return false;
  // The window is brought up before the import, so it is on screen for the message as well as for
  // the choice.
  ShowWindow();
  if (!links_->import.ImportOddsMarks(memo_, lines)) {
    Vlm().messenger().Show(NoTicketsFound());
    return false;
  }
  RunImportChoice(*this, links_->import);
  return true;
}

// True means that the event was used here. DragEnter must be accepted or Qt never sends the Drop,
// and it looks only for URLs; whether the first one is a local file is tested at the Drop. A
// dragged web link is thus accepted on entry and refused when dropped.
bool TfmPmem::ImportDropEvent(QEvent* event) {
  if (event->type() == QEvent::DragEnter) {
    auto* e = static_cast<QDragEnterEvent*>(event);
    if (!e->mimeData()->hasUrls()) return false;
    e->acceptProposedAction();
    return true;
  }
  if (event->type() != QEvent::Drop) return false;
  auto* e = static_cast<QDropEvent*>(event);
  const QList<QUrl> urls = e->mimeData()->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return false;
  // Accepted before the file is read, so the drop counts as taken even if the file holds no
  // ticket.
  e->acceptProposedAction();
  // The first dropped file is read as a WARS log.
  ReadWarsFile(FromQString(urls.first().toLocalFile()));
  return true;
}

}  // namespace zelq
