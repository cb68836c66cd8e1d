/*
 * Keeps at most one PDF document open and draws race cards into it. OpenPdfDen checks the target
 * and starts the document in memory, WritePdfDenRace turns the layout of the current card into
 * canvas calls, and ClosePdfDen ends the document and only then writes its bytes to the file. All
 * of them share the single state behind Den(), so the file must be opened and the card set before
 * a race is written.
 */
#include "screens/analysis/pdf/pdf_den.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/file_messages.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "screens/racecard/card/card_pdf_layout.h"
#include "screens/racecard/card/card_pdf_settings.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

namespace {

// open is true only while maker is set. The maker writes into bytes through the address given to
// BeginDoc, so bytes must stay in place until EndDoc. card is not owned: whoever sets it must keep
// it alive while races are written.
struct PdfDenState {
  bool open = false;
  std::unique_ptr<TPDFMaker> maker;
  std::string bytes;  // the file, written at EndDoc
  std::string fileName;
  RaceCard* card = nullptr;
  // Page units per layout unit, across and down; set again by WritePdfDenRace before it draws.
  double sx = 0.4, sy = 0.4;
};

PdfDenState& Den() {
  static PdfDenState state;
  return state;
}

constexpr const char* kPdfDenAuthor = "ZELQ  Ver5.80  Rev008";

// Whether the target can be written: an existing file opened for appending
// (its bytes untouched) and a new file beside it. An existing file that is
// not read-only but cannot be opened for writing is held open elsewhere.
IoStatus CheckTarget(const std::string& fileName, bool* heldOpen) {
  *heldOpen = false;
  FileSystem& fs = Shared().files();
  const std::filesystem::path p = SjisToPath(fileName);
  std::unique_ptr<WritableFile> f;
  const FileStat st = fs.Stat(p);
  if (st.isFolder) return IoStatus::FromErrno(EISDIR);
  if (st.exists) {
    // Asked before the trial opening, so that a read-only file is not reported as held open
    // elsewhere.
    if (st.readOnly) return IoStatus::FromErrno(EACCES);
    IoStatus s = fs.OpenForWrite(p, WriteMode::kAppend, &f);
    if (s.ok()) s = f->Close();
    if (!s.ok()) {
      *heldOpen = true;
      return s;
    }
  }
  const std::filesystem::path tmp = TemporaryPathFor(p);
  IoStatus s = fs.OpenForWrite(tmp, WriteMode::kTruncate, &f);
  if (!s.ok()) return s;
  s = f->Close();
  fs.Remove(tmp);
  return s;
}

// One drawing step of the card's layout as the canvas call it stands for.
void DrawStep(TPDFContents& c, const PdfCardStep& s) {
  // The canvas takes font, width and colours from its fields at the moment of a call, so each case
  // sets them first; otherwise the values of the step before would apply.
  switch (s.kind) {
    case PdfCardStep::Kind::kText:
      c.FontId = s.gothic ? kPdfGothic : kPdfMincho;
      c.FontSize = s.size;
      c.FillColor = s.color;
      if (s.right) {
        TextInBox(c, PdfDenX(s.u0), PdfDenY(s.v0), PdfDenX(s.u1), s.text, s.margin);
      } else {
        c.TextOut(s.text, PdfDenX(s.u0), PdfDenY(s.v0));
      }
      break;
    case PdfCardStep::Kind::kLine:
      c.LineWidth = s.width;
      c.StrokeColor = s.color;
      c.DrawLine(PdfDenX(s.u0), PdfDenY(s.v0), PdfDenX(s.u1), PdfDenY(s.v1));
      break;
    case PdfCardStep::Kind::kRect: {
      c.LineWidth = 1;
      c.FillColor = s.fill;
      c.StrokeColor = 0;
      const double x1 = PdfDenX(s.u0), y1 = PdfDenY(s.v0), x2 = PdfDenX(s.u1), y2 = PdfDenY(s.v1);
      if (s.filled && s.outlined) {
        c.FillFrameRect(false, x1, y1, x2, y2);
      } else if (s.filled) {
        c.FillRect(false, x1, y1, x2, y2);
      } else {
        c.FrameRect(false, x1, y1, x2, y2);
      }
      break;
    }
  }
}

}  // namespace

void SetPdfDenContext(RaceCard* card) { Den().card = card; }

bool PdfDenIsOpen() { return Den().open; }

const TPDFMaker* PdfDenMaker() { return Den().maker.get(); }

int PdfDenX(int u) { return static_cast<int>(u * Den().sx); }
// The layout counts down from the top and a PDF page up from the bottom, hence the subtraction:
// with a factor of 0.4, v 100 lands at 840 - 40 = 800.
int PdfDenY(int v) { return 840 - static_cast<int>(v * Den().sy); }

bool OpenPdfDen(const std::string& fileName, const std::string& titleText) {
  PdfDenState& d = Den();
  if (d.open) {
    Shared().messenger().Show(SJ(u8"PDFファイルは既に開かれています"));
    return false;
  }
  // The folder may be missing (a data folder made by a setup registration
  // has no text output folder): made on asking, as other outputs do.
  const std::string folder = FolderPart(fileName);
  if (!folder.empty() && !AskForceFolder(folder)) return false;
  bool heldOpen = false;
  if (const IoStatus s = CheckTarget(fileName, &heldOpen); !s.ok()) {
    if (heldOpen) {
      Shared().messenger().Show(SJ(u8"出力ファイル [") + NamePart(fileName) +
                                SJ(u8"] は現在開かれています.") + "\r\n\r\n" +
                                SJ(u8"出力する場合には、ファイルを閉じてから再度行なって下さい."));
    } else {
      ShowSaveFailure(fileName, s);
    }
    return false;
  }
  auto maker = std::make_unique<TPDFMaker>();
  maker->SetPageHeight(kPdfPageHeight);
  maker->SetPageWidth(kPdfPageWidth);
  d.bytes.clear();
  // On failure the state stays closed, as the maker is handed over only further down.
  if (!maker->BeginDoc(&d.bytes).ok()) return false;
  maker->Author = kPdfDenAuthor;
  maker->Title = SJ(u8"競馬新聞形式・出馬表 [") + std::string(TrimBlanks(titleText)) + "]";
  maker->Subject = PdfCardOptionsText(CurrentPdfCardSettings());
  d.maker = std::move(maker);
  d.fileName = fileName;
  d.open = true;
  return true;
}

void WritePdfDenRace() {
  PdfDenState& d = Den();
  if (!d.open) {
    Shared().messenger().Show(SJ(u8"PDFファイルが開かれていません"));
    return;
  }
  if (d.card == nullptr) return;
  TPDFContents* c = d.maker->Canvas().value;
  c->FontId = kPdfGothic;
  c->FontSize = 8;
  // Ten layout units take the rounded width of one digit: a width of 4 gives 0.4. The font and
  // size must be set before, since TextWidth measures with them.
  d.sx = std::lround(c->TextWidth("0").value) / 10.0;
  d.sy = 8.0 / 20.0;
  SharedState& shared = Shared();
  const int runners = d.card->runnerCount;
  const int step = shared.BeginProgress(runners + 1, 1);
  const std::vector<PdfCardPage> pages = NewspaperPdfPages(*d.card);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      d.maker->NewPage();
      // Fetched again after NewPage, so that the steps go to the new page and not the one before.
      c = d.maker->Canvas().value;
    }
    for (const PdfCardStep& s : pages[i].steps) DrawStep(*c, s);
    // The last page may be only partly filled, so the count is held at the number of runners. The
    // position is then divided by the step that BeginProgress returned.
    const int done = std::min(runners, static_cast<int>(i + 1) * kPdfBandsPerPage);
    shared.SetProgressPosition((done + 1) / step);
  }
  shared.EndProgress();
}

void NewPdfDenPage() {
  if (Den().open) Den().maker->NewPage();
}

bool ClosePdfDen() {
  PdfDenState& d = Den();
  if (!d.open) return false;
  // Cleared first, so that a failure below still leaves the state closed and another file can be
  // opened.
  d.open = false;
  // Must run before bytes is moved away, because the maker still writes its ending there.
  const bool ended = d.maker->EndDoc().ok();
  std::unique_ptr<TPDFMaker> maker = std::move(d.maker);
  std::string bytes = std::move(d.bytes);
  d.bytes.clear();
  if (!ended) return false;
  if (const IoStatus s = WriteWholeFile(Shared().files(), SjisToPath(d.fileName), bytes);
      !s.ok()) {
    ShowSaveFailure(d.fileName, s);
    return false;
  }
  return true;
}

// Sets text against the right edge, margin away from it: in a box from 100 to 150, a text 30 wide
// with margin 2 starts at 118. Text that is too wide starts at the left edge instead, cut short
// and without the margin.
void TextInBox(TPDFContents& c, double left, double top, double right, const std::string& text,
               double margin) {
  const double w = c.TextWidth(text).value + margin;
  if (w <= right - left) {
    c.TextOut(text, right - w, top);
    return;
  }
  const long kana = std::lround(c.TextWidth(SJ(u8"ｱ")).value);
  // How many half-width kana fit: a box 50 wide and a kana of 4 give 12. A width of 0 would divide
  // by zero, so it counts as no room and nothing is drawn.
  const long n = kana > 0 ? std::lround(right - left) / kana : 0;
  if (n <= 0) return;
  // Cut at a character, never through a double-byte one.
  c.TextOut(SjisCut(text, static_cast<size_t>(n)), left, top);
}

}  // namespace zelq
