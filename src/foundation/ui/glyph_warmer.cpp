#include "foundation/ui/glyph_warmer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "foundation/cp932.h"

namespace zelq {

namespace {

// The characters of the codes [first, last] of code page 932, in code
// order; codes without a character are skipped.
void AddSjisCodes(int first, int last, QString* out) {
  for (int code = first; code <= last; ++code) {
    const int trail = code & 0xFF;
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) continue;
    const char32_t c = SjisCodeToUnicode(static_cast<uint16_t>(code));
    if (c != 0 && c < 0x10000) out->append(QChar(static_cast<char16_t>(c)));
  }
}

// A part of the text drawn in every font before the next part: the
// characters come cheapest and likeliest first.
constexpr qsizetype kPart = 256;
// Characters drawn in one call.
constexpr qsizetype kRun = 16;

}  // namespace

QString CommonJapaneseCharacters() {
  QString text;
  for (char16_t c = 0x20; c < 0x7F; ++c) text.append(QChar(c));
  // Half-width katakana and marks (single bytes 0xA1-0xDF): the data's
  // short names and many of the windows' captions are written in them.
  for (char16_t c = 0xFF61; c <= 0xFF9F; ++c) text.append(QChar(c));
  // Rows 1-5: symbols, full-width letters and digits, hiragana, katakana
  // (0x8140-0x8396; the Greek and Cyrillic rows and the box rules after
  // them are left out).
  AddSjisCodes(0x8140, 0x8396, &text);
  // Level 1 kanji, rows 16-47.
  AddSjisCodes(0x889F, 0x9872, &text);
  return text;
}

GlyphWarmer::GlyphWarmer(std::vector<QFont> fonts, QString text, QObject* parent, int sliceMs)
    : QObject(parent),
      fonts_(std::move(fonts)),
      text_(std::move(text)),
      sliceMs_(std::max(1, sliceMs)),
      image_(64, 64, QImage::Format_RGB32) {
  // Drawn at the screens' scale, as the windows are: a glyph is kept for
  // the scale it was drawn at.
  if (qGuiApp != nullptr) image_.setDevicePixelRatio(qGuiApp->devicePixelRatio());
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, [this] { RunSlice(); });
}

void GlyphWarmer::Start() {
  if (fonts_.empty() || text_.isEmpty()) {
    done_ = true;
    if (finished_) finished_();
    return;
  }
  timer_.start();
}

void GlyphWarmer::RunSlice() {
  ++slices_;
  QElapsedTimer clock;
  clock.start();
  QPainter painter(&image_);
  while (!done_ && clock.elapsed() < sliceMs_) {
    const qsizetype start = next_ / kPart * kPart;
    const qsizetype end = std::min(text_.size(), start + kPart);
    const qsizetype run = std::min(kRun, end - next_);
    painter.setFont(fonts_[font_]);
    painter.drawText(QPointF(0, 32), text_.mid(next_, run));
    drawn_ += static_cast<int>(run);
    // The painter's own copy holds the font's glyph cache from now on.
    fonts_[font_] = painter.font();
    next_ += run;
    if (next_ < end) continue;
    // This part is drawn in this font: the next font, then the next part.
    if (++font_ < fonts_.size()) {
      next_ = start;
      continue;
    }
    font_ = 0;
    if (end == text_.size()) done_ = true;
  }
  if (!done_) return;
  timer_.stop();
  if (finished_) finished_();
}

}  // namespace zelq
