#pragma once
// The fonts of the program's first windows, their common characters drawn
// while the program is idle after it starts (GlyphWarmer): its own font and
// the tables' font of the settings' size, each also bold (the race-day menu,
// results and odds grids, labels, buttons and tabs), and the race card's
// grid fonts. main() starts it once the main window shows.

class QObject;

namespace zelq {

class GlyphWarmer;

GlyphWarmer* StartWarmingFonts(QObject* parent);

}  // namespace zelq
