#pragma once
// The newspaper-style PDF document of race cards: one document at a time,
// opened, written race by race (each race on new pages) and closed. By
// default it is the core's PDF writer (screens/analysis/pdf/pdf_den.h),
// with or without a window.

#include <string>

namespace zelq {

class RaceCard;

class NewspaperPdfSink {
 public:
  virtual ~NewspaperPdfSink() = default;
  // Opens the document for the file (an existing one is replaced at the
  // close); `title` goes into the document's title. Refuses with
  // "PDFファイルは既に開かれています" while a document is open.
  virtual bool Open(const std::string& fileName, const std::string& title) = 0;
  // The race's pages; "PDFファイルが開かれていません" when none is open.
  virtual void WriteRace(RaceCard& card) = 0;
  // Starts a new page (between races).
  virtual void NewPage() = 0;
  // Finishes the file; true when it was written.
  virtual bool Close() = 0;
};

NewspaperPdfSink& NewspaperPdf();
// Another document in its place (tests); nullptr: the core's again. The
// caller keeps it alive.
void SetNewspaperPdf(NewspaperPdfSink* sink);

// The card's race as a PDF file of its own. False when refused (100 runners
// or more, a document already open) or not written.
bool WriteNewspaperPdfFile(RaceCard& card, const std::string& fileName);
// "競馬新聞形式出力(PD&F)→表示": the fixed file "ZERF.pdf" of the text output
// folder, replaced without asking, then opened with the desktop's viewer;
// without a viewer a message names the file written.
bool ShowNewspaperPdf(RaceCard& card);
// "競馬新聞サンプル作成": the same race on six pages of different layouts
// (columns, one line, VLX; colour and monochrome) into the fixed file, then
// opened. The user's PDF card settings are left as they were.
bool MakeNewspaperSamplePdf(RaceCard& card);

}  // namespace zelq
