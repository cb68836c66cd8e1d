/*
 * Implements the card's PDF document on Qt: a QPdfWriter makes the file and one QPainter draws on
 * it from Open to Close. WriteRace turns a race into pages of drawing steps, and DrawPdfCardPage
 * paints them. fresh_ tells whether the current page is still blank, so races follow one another
 * without empty pages between them. Open must succeed before WriteRace, and Close ends the painter
 * before the writer goes.
 */
#include "screens/racecard/ui/card_pdf_writer.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "app/ui/font_mapping.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card_pdf.h"
#include "screens/racecard/card_pdf_layout.h"

namespace zelq {

namespace {

// The red byte is the lowest: 0x0080FF gives red 255, green 128 and blue 0.
QColor PdfQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Layout units to points.
double PdfX(int u) { return static_cast<int>(u * 0.4); }
// The cast drops the fraction, so positions land on whole points: 101 gives 40.4, then 40, and
// with the offset 42.
double PdfY(int v) { return 2 + static_cast<int>(v * 0.4); }

class QtNewspaperPdf final : public NewspaperPdfSink {
 public:
  bool Open(const std::string& fileName, const std::string& title) override {
    if (writer_ != nullptr) {
      Shared().messenger().Show(SJ(u8"PDFファイルは既に開かれています"));
      return false;
    }
    const QString path = QString::fromStdString(SjisToPath(fileName).string());
    // The probe finds out whether the file can be written before the writer is set up. It also
    // empties an existing file.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      Shared().messenger().Show(SJ(u8"出力ファイル [") + NamePart(fileName) + SJ(u8"] は現在開かれています.") +
                                "\r\n\r\n" + SJ(u8"出力する場合には、ファイルを閉じてから再度行なって下さい."));
      return false;
    }
    probe.close();
    writer_ = std::make_unique<QPdfWriter>(path);
    writer_->setPageSize(QPageSize(QSizeF(kPdfPageWidth, kPdfPageHeight), QPageSize::Point));
    writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
    writer_->setResolution(72);  // one unit a point
    writer_->setTitle(ToQString(title));
    writer_->setCreator(QString());
    painter_ = std::make_unique<QPainter>(writer_.get());
    fresh_ = true;
    return painter_->isActive();
  }
  void WriteRace(RaceCard& card) override {
    if (painter_ == nullptr) {
      Shared().messenger().Show(SJ(u8"PDFファイルが開かれていません"));
      return;
    }
    // The hourglass and the main window's progress while the race is laid
    // out and drawn, one step per page.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SharedState& shared = Shared();
    const std::vector<PdfCardPage> pages = NewspaperPdfPages(card);
    shared.BeginProgress(static_cast<int>(pages.size()) + 1, 1);
    int step = 1;
    for (const PdfCardPage& page : pages) {
      // A blank page, left by Open or by a NewPage call, is used as it is; otherwise a new one is
      // started.
      if (!fresh_) NewPage();
      DrawPdfCardPage(painter_.get(), page);
      fresh_ = false;
      shared.SetProgressPosition(++step);
    }
    shared.EndProgress();
    QApplication::restoreOverrideCursor();
  }
  void NewPage() override {
    if (writer_ == nullptr || fresh_) return;
    writer_->newPage();
    fresh_ = true;
  }
  bool Close() override {
    if (writer_ == nullptr) return false;
    const bool ok = painter_->end();
    painter_.reset();
    writer_.reset();
    return ok;
  }

 private:
  // Declared before painter_, so that it is destroyed after the painter that draws on it; Close
  // resets them in the same order.
  std::unique_ptr<QPdfWriter> writer_;
  std::unique_ptr<QPainter> painter_;
  bool fresh_ = true;  // nothing drawn on the current page yet
};

}  // namespace

void DrawPdfCardPage(QPainter* p, const PdfCardPage& page) {
  const QFont gothic = MapFont(SJ(u8"ＭＳ ゴシック"), 8);
  const QFont mincho = MapFont(SJ(u8"ＭＳ 明朝"), 8);
  for (const PdfCardStep& s : page.steps) {
    switch (s.kind) {
      case PdfCardStep::Kind::kRect: {
        // The corners may come in either order. The fill goes first so that it can't cover the
        // outline.
        const QRectF r = QRectF(QPointF(PdfX(s.u0), PdfY(s.v0)), QPointF(PdfX(s.u1), PdfY(s.v1))).normalized();
        if (s.filled) p->fillRect(r, PdfQColor(s.fill));
        if (s.outlined) {
          p->setPen(QPen(Qt::black, 0.5));
          p->setBrush(Qt::NoBrush);
          p->drawRect(r);
        }
        break;
      }
      case PdfCardStep::Kind::kLine:
        p->setPen(QPen(PdfQColor(s.color), s.width));
        p->drawLine(QPointF(PdfX(s.u0), PdfY(s.v0)), QPointF(PdfX(s.u1), PdfY(s.v1)));
        break;
      case PdfCardStep::Kind::kText: {
        QFont font = s.gothic ? gothic : mincho;
        font.setPointSizeF(s.size);
        p->setFont(font);
        p->setPen(PdfQColor(s.color));
        const QString text = ToQString(s.text);
        double x = PdfX(s.u0);
        // The width is measured for the painter's device, so that the text ends at u1 on the page.
        if (s.right) x = PdfX(s.u1) - QFontMetricsF(font, p->device()).horizontalAdvance(text);
        p->drawText(QPointF(x, PdfY(s.v0)), text);
        break;
      }
    }
  }
}

void InstallNewspaperPdfWriter() {
  // Static, because the installed pointer is used after this function returns.
  static QtNewspaperPdf pdf;
  SetNewspaperPdf(&pdf);
}

}  // namespace zelq
