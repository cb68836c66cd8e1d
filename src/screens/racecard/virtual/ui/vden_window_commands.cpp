// The maker's commands: files, the clipboard, lists, the card, the horses.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "app/command_registry.h"
#include "app/jockey_trainer_choosers.h"
#include "app/open_screens.h"
#include "app/shell_geometry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/focused_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/virtual/ui/vden_window.h"
#include "screens/racecard/virtual/vden_file.h"
#include "screens/racecard/virtual/vden_grid.h"

namespace zelq {

// Runs the window's commands against maker_, then redraws from it, mostly through RefreshList. The
// race conditions exist twice, in the fields and in maker_.inputs. ReadInputs brings the maker up
// to date before saving, opening a card or analysis, weighting by age or taking a graded race, and
// ShowInputs goes the other way after a load. Commands on a single horse take their entry from
// CursorEntry, which is -1 when the cursor is on none.
void TfmVden::SaveFile() {
  ReadInputs();
  SaveVirtualCardFile(maker_);
}

void TfmVden::ReadFile() {
  const std::string name = SelectFile(0, SJ(u8"仮想出馬表ファイル選択"), false);
  if (!name.empty()) LoadFile(name);
}

void TfmVden::LoadFile(const std::string& sjisName) {
  lbFileName_->setText(ToQString(SJ(u8"読込ﾌｧｲﾙ名 : ") + sjisName));
  lbFileName_->setToolTip(lbFileName_->text());
  // Override cursors stack in Qt, so each set needs its own restore; an early return between the
  // two would leave the wait cursor on for the whole application.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadVirtualCardFile(maker_, sjisName);
  QApplication::restoreOverrideCursor();
  // The loaded conditions must reach the fields here, or the next ReadInputs would write the old
  // field values back over them.
  ShowInputs();
  RefreshList();
}

// Works like LoadFile with the clipboard as the source; the file name label keeps its former text.
void TfmVden::ReadClipboard() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  LoadVirtualCardClipboard(maker_);
  QApplication::restoreOverrideCursor();
  ShowInputs();
  RefreshList();
}

void TfmVden::ReadNameListFile() {
  const std::string name = SelectFile(0, SJ(u8"馬名リストファイル選択"), true);
  if (name.empty()) return;
  std::vector<std::string> lines;
  // A file that can't be opened is reported and leaves the maker's list as it was.
  if (!AppendFileToStrings(&lines, name, false)) {
    Vlm().messenger().Show(SJ(u8"ファイル[ ") + name + SJ(u8" ]が開けません"));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  maker_.AddHorsesFromList(lines);
  QApplication::restoreOverrideCursor();
  RefreshList();
}

void TfmVden::ReadNameListClipboard() {
  std::vector<std::string> lines;
  PasteClipboardLines(lines, false, false);
  maker_.AddHorsesFromList(lines);
  RefreshList();
}

void TfmVden::OpenCard() {
  ReadInputs();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  maker_.OpenVirtualCard(node_, this);
  QApplication::restoreOverrideCursor();
}

void TfmVden::OpenAnalysis() {
  ReadInputs();
  AdenVirtualCard card;
  // Without a header the maker can build from the conditions, no analysis opens.
  if (!maker_.BuildVirtualHeader(card.header)) return;
  card.entries = maker_.entries;
  OpenVirtualCardAnalysis(card, node_, this);
}

void TfmVden::ShowHorseData() {
  const int entry = CursorEntry();
  // Has to come before the cast below, where -1 would turn into a huge index.
  if (entry < 0) return;
  DispUmaData(maker_.entries[static_cast<size_t>(entry)].horse.UXCode.str(), {node_, this});
}

void TfmVden::SetJockeys() {
  maker_.SetJockeysFromLastRuns();
  RefreshList();
}

void TfmVden::SetJockeyOfCursor() {
  maker_.SetJockeyFromLastRun(CursorEntry());
  RefreshList();
}

// Tag 2 leaves the weights to the maker and asks nothing. Other tags ask for one weight for all
// horses, and tag 1 also tells the user that fillies and mares get 2 kg less.
void TfmVden::SetWeights(int tag) {
  if (tag == 2) {
    ReadInputs();
    maker_.SetWeightsForAge();
  } else {
    QString prompt = Q(u8"一括して設定する斤量を指定して下さい");
    if (tag == 1) prompt += Q(u8" (牝馬は-2kされます)");
    bool ok = false;
    const QString text =
        QInputDialog::getText(this, Q(u8"斤量の一括設定"), prompt, QLineEdit::Normal, {}, &ok);
    // Tests ok and not the text, so cancelling changes nothing, while an empty text confirmed with
    // OK still goes to the maker.
    if (!ok) return;
    maker_.SetAllWeights(tag, FromQString(text));
  }
  RefreshList();
}

void TfmVden::ToggleMarkOfCursor() {
  maker_.ToggleMark(CursorEntry());
  RefreshList();
}

void TfmVden::DeleteHorseOfCursor() {
  maker_.RemoveEntry(CursorEntry());
  RefreshList();
}

void TfmVden::DeleteAll() {
  maker_.RemoveAll();
  RefreshList();
}

void TfmVden::ClearMarks() {
  maker_.ClearAllMarks();
  RefreshList();
}

void TfmVden::DeleteMarked() {
  maker_.RemoveMarked();
  RefreshList();
}

void TfmVden::SelectGradedRace() {
  const std::string line = Vlm().Screens().Call(ChooseGradedRaceReq{}, {node_, this});
  // Read after the choice and before the line is applied: ShowInputs rewrites every condition
  // field, so typed values not yet in the maker would be lost. If the line isn't applied, the
  // fields stay as they are.
  ReadInputs();
  if (maker_.ApplyGradedRaceLine(line)) ShowInputs();
}

}  // namespace zelq
