#pragma once
// Draws the characters a window will likely show in the fonts the windows
// draw with, a slice at a time while the program is idle after it starts.
// The first drawing of a glyph in a font (its outline loaded, hinted and
// rendered) is most of a window's first painting; drawn here, the glyphs are
// in the fonts' caches when a window first needs them. The fonts are kept, so
// that their caches stay while the program runs.

#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace zelq {

// The characters of Japanese racing data a window shows: the printable ASCII
// characters and the half-width katakana, then the JIS X 0208 non-kanji rows
// the data uses (symbols, full-width letters and digits, kana) and its level
// 1 kanji, in that order (the kanji, by far the most, last).
QString CommonJapaneseCharacters();

class GlyphWarmer : public QObject {
 public:
  // Draws every character of `text` in each font of `fonts`, the cheaper
  // characters first in every font; a slice of the drawing takes about
  // `sliceMs` and then gives the event loop back.
  GlyphWarmer(std::vector<QFont> fonts, QString text, QObject* parent = nullptr, int sliceMs = 4);

  void Start();
  bool done() const { return done_; }
  // Runs once when the last character is drawn.
  void SetFinished(std::function<void()> finished) { finished_ = std::move(finished); }
  // The slices run so far.
  int slices() const { return slices_; }
  // The characters drawn so far, over all fonts.
  int drawn() const { return drawn_; }

 private:
  void RunSlice();

  std::vector<QFont> fonts_;
  QString text_;
  int sliceMs_;
  QTimer timer_;
  QImage image_;
  std::function<void()> finished_;
  // The part of `text_` drawn next, and the font it is drawn in.
  qsizetype next_ = 0;
  size_t font_ = 0;
  int slices_ = 0;
  int drawn_ = 0;
  bool done_ = false;
};

}  // namespace zelq
