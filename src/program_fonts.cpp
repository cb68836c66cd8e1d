/*
 * Starts drawing the common Japanese characters ahead of use in six fonts: the application's font
 * and a copy at the grid's point size, each plain and bold, then the race card's grid and ui
 * fonts.
 */
#include "program_fonts.h"

#include <QApplication>
#include <QFont>
#include <vector>

#include "app/tvlm.h"
#include "foundation/ui/glyph_warmer.h"
#include "screens/racecard/ui/card_grid_view.h"

namespace zelq {

GlyphWarmer* StartWarmingFonts(QObject* parent) {
  const QFont base = QApplication::font();
  QFont table = base;
  table.setPointSize(Vlm().GridFontSize(1));
  std::vector<QFont> fonts;
  for (const QFont& f : {base, table}) {
    fonts.push_back(f);
    QFont bold = f;
    bold.setBold(true);
    fonts.push_back(bold);
  }
  const CardGridFonts card = MakeCardGridFonts();
  fonts.push_back(card.grid);
  fonts.push_back(card.ui);
  auto* warmer = new GlyphWarmer(std::move(fonts), CommonJapaneseCharacters(), parent);
  warmer->Start();
  return warmer;
}

}  // namespace zelq
