// The newspaper PDF of a race card through the installed writer.
#include "screens/racecard/card_pdf.h"

#include <filesystem>

#include "app/screen_registry.h"
#include "foundation/messages.h"
#include "foundation/cp932.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"
#include "screens/racecard/card_bulk_outputs.h"
#include "screens/racecard/card_pdf_layout.h"
#include "screens/racecard/race_card.h"

namespace zelq {

namespace {

// Without a window layer nothing can be drawn.
class UnbuiltPdf final : public NewspaperPdfSink {
 public:
  // Returning false here makes WriteNewspaperPdfFile stop before WriteRace and Close, so the empty
  // methods below have nothing to undo.
  bool Open(const std::string&, const std::string&) override {
    Shared().messenger().Show(ScreenRegistry::NotBuiltText(u8"競馬新聞形式出力"));
    return false;
  }
  void WriteRace(RaceCard&) override {}
  void NewPage() override {}
  bool Close() override { return false; }
};

UnbuiltPdf g_unbuiltPdf;
// Not owned: a sink must outlive its registration. Passing null to SetNewspaperPdf brings back the
// fallback above.
NewspaperPdfSink* g_pdf = nullptr;

}  // namespace

NewspaperPdfSink& NewspaperPdf() { return g_pdf != nullptr ? *g_pdf : g_unbuiltPdf; }

void SetNewspaperPdf(NewspaperPdfSink* sink) { g_pdf = sink; }

// The permission check comes before Open, so a refused card touches no file and shows no message
// from the sink. The result of Close is the result of the whole write.
bool WriteNewspaperPdfFile(RaceCard& card, const std::string& fileName) {
  if (!NewspaperPdfAllowed(card)) return false;
  NewspaperPdfSink& pdf = NewspaperPdf();
  if (!pdf.Open(fileName, NewspaperPdfTitle(card))) return false;
  pdf.WriteRace(card);
  return pdf.Close();
}

bool ShowNewspaperPdf(RaceCard& card) {
  const std::string file = NewspaperPdfFileName();
  if (!WriteNewspaperPdfFile(card, file)) return false;
  std::error_code ec;
  // With the error_code overload a file system error does not throw. It counts as a missing file,
  // and the viewer is not started.
  if (!std::filesystem::exists(SjisToPath(file), ec)) return false;
  return Launcher().OpenLocalFile(file);
}

}  // namespace zelq
