// The newspaper PDF of a race card, written by the core's PDF document.
#include "screens/racecard/card/card_pdf.h"

#include <array>
#include <filesystem>

#include "foundation/cp932.h"
#include "foundation/messages.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/pdf/pdf_den.h"
#include "screens/racecard/card/card_bulk_outputs.h"
#include "screens/racecard/card/card_pdf_layout.h"
#include "screens/racecard/card/card_pdf_settings.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

namespace {

// The document of the core's PDF writer.
class PdfDenDocument final : public NewspaperPdfSink {
 public:
  bool Open(const std::string& fileName, const std::string& title) override {
    return OpenPdfDen(fileName, title);
  }
  void WriteRace(RaceCard& card) override {
    // The hourglass of the card's window while the race is drawn.
    CardView* view = card.view();
    if (view != nullptr) view->SetBusy(true);
    // WritePdfDenRace takes no argument, so the card reaches it through this context. It is
    // cleared straight after the race, so the writer keeps no pointer to a card that may be gone
    // later.
    SetPdfDenContext(&card);
    WritePdfDenRace();
    SetPdfDenContext(nullptr);
    if (view != nullptr) view->SetBusy(false);
  }
  void NewPage() override { NewPdfDenPage(); }
  bool Close() override { return ClosePdfDen(); }
};

PdfDenDocument g_pdfDen;
// Null stands for the built-in g_pdfDen, so SetNewspaperPdf(nullptr) brings the default back.
NewspaperPdfSink* g_pdf = nullptr;

}  // namespace

NewspaperPdfSink& NewspaperPdf() { return g_pdf != nullptr ? *g_pdf : g_pdfDen; }

void SetNewspaperPdf(NewspaperPdfSink* sink) { g_pdf = sink; }

// The permission test comes before Open, so a refused card opens no document. When Open itself
// fails, nothing is written or closed here, which leaves a document opened by someone else alone.
bool WriteNewspaperPdfFile(RaceCard& card, const std::string& fileName) {
  if (!NewspaperPdfAllowed(card)) return false;
  NewspaperPdfSink& pdf = NewspaperPdf();
  if (!pdf.Open(fileName, NewspaperPdfTitleText(card))) return false;
  pdf.WriteRace(card);
  return pdf.Close();
}

namespace {

bool OpenWrittenPdf(const std::string& file) {
  std::error_code ec;
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (!std::filesystem::exists(SjisToPath(file), ec)) return false;
  if (Launcher().OpenLocalFile(file)) return true;
  // No viewer answered: the file is written all the same, so say where.
  Shared().messenger().Show(SJ(u8"PDFファイルを表示するプログラムが見つかりません.\r\n\r\n") +
                                file + SJ(u8"\r\nに出力しました."),
                            MessageKind::kWarning);
  return false;
}

// The nine settings the sample varies, put back whatever happens: the sample
// never changes what the user chose.
class SampleSettingsGuard {
 public:
  SampleSettingsGuard() {
    for (size_t i = 0; i < kPositions.size(); ++i) saved_[i] = Flags().At(kPositions[i]);
  }
  ~SampleSettingsGuard() {
    for (size_t i = 0; i < kPositions.size(); ++i) Flags().Set(kPositions[i], saved_[i]);
  }
  // A copy would write the saved settings back a second time when it is destroyed.
  SampleSettingsGuard(const SampleSettingsGuard&) = delete;
  SampleSettingsGuard& operator=(const SampleSettingsGuard&) = delete;

  static FlagString& Flags() { return Shared().MainWindow.WindowFlag; }

 private:
  // Every flag MakeNewspaperSamplePdf sets has to be listed here, or the sample's value would stay
  // in the user's settings. saved_ runs parallel to this list by index, so both sizes must grow
  // together.
  static constexpr std::array<int, 9> kPositions{
      kPdfColorFlag,  kPdfRunModeFlag,   kPdfRaceMarkFlag, kPdfCheckHorseFlag, kPdfZiFlag,
      kPdfMiningFlag, kPdfCheckSireFlag, kPdfRunItemFlag,  kPdfRunColoringFlag};
  std::array<char, 9> saved_{};
};

}  // namespace

bool ShowNewspaperPdf(RaceCard& card) {
  const std::string file = NewspaperPdfFileName();
  if (!WriteNewspaperPdfFile(card, file)) return false;
  return OpenWrittenPdf(file);
}

bool MakeNewspaperSamplePdf(RaceCard& card) {
  if (!NewspaperPdfAllowed(card)) return false;
  const std::string file = NewspaperPdfFileName();
  NewspaperPdfSink& pdf = NewspaperPdf();
  if (!pdf.Open(file, NewspaperPdfTitleText(card))) return false;
  // Built only after the refusals above, and alive until the function returns, so the settings
  // come back on every way out from here.
  SampleSettingsGuard guard;
  FlagString& f = SampleSettingsGuard::Flags();
  struct SamplePage {
    char runMode;
    bool color;
    char runColoring;
    bool checkSires;
    char runItem;
  };
  // WriteRace takes only the card, so each page's layout is passed on through the window's flags,
  // set just before the race is drawn.
  static constexpr SamplePage kPages[] = {
      {'0', true, '1', true, '1'}, {'2', true, '0', true, '1'},  {'4', true, '0', false, '1'},
      {'4', true, '1', true, '0'}, {'3', false, '1', true, '1'}, {'1', false, '1', false, '0'}};
  for (int flag : {kPdfRaceMarkFlag, kPdfCheckHorseFlag, kPdfZiFlag, kPdfMiningFlag})
    f.SetOn(flag, true);
  bool first = true;
  for (const SamplePage& page : kPages) {
    // Six races need five page breaks; one before the first race would be a break too many.
    if (!first) pdf.NewPage();
    first = false;
    f.Set(kPdfRunModeFlag, page.runMode);
    f.SetOn(kPdfColorFlag, page.color);
    f.Set(kPdfRunColoringFlag, page.runColoring);
    f.SetOn(kPdfCheckSireFlag, page.checkSires);
    f.Set(kPdfRunItemFlag, page.runItem);
    pdf.WriteRace(card);
  }
  // The document has to be finished before a viewer can open it, and a failed Close skips the
  // viewer.
  const bool written = pdf.Close();
  return written && OpenWrittenPdf(file);
}

}  // namespace zelq
