#pragma once
// The pedigree tables as HTML pages: the five-generation table's page of 3
// to 5 generations with the cross list as lines, and the nine-generation
// table's page of 3 to 9 generations (the last two columns sires only) or
// of its cross list alone (g = 0). Cells are coloured as the window colours
// them in its current mode. Each piece is one line handed to `write`; data
// texts (names, birthplaces, cross texts) are escaped, the markup is
// written as it stands. Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>

#include "screens/pedigree/table/khyo_cells.h"
#include "screens/pedigree/table/khyo_x_cells.h"

namespace zelq {

using KettoHtmlSink = std::function<void(const std::string&)>;

// The page of the five-generation table, g 3 to 5; the cross list follows
// with options.appendCrossHtml.
void WriteHtml(const KettoTable& table, const KettoOptions& options, int g, int currentYear,
               const KettoHtmlSink& write);
// The page of the nine-generation table, g 3 to 9, or 0 for the cross list
// alone.
void WriteHtml(const KettoTableX& table, const KettoXOptions& options, int g, int currentYear,
               const KettoHtmlSink& write);

// The output commands: the file chosen (SelectHtmlOutputFile), opened
// (OpenOutputTextFile, which asks about an existing file), written and
// closed; nothing happens without a name or when the file is refused.
// `busy` is called with true before the page is written and with false
// after it, also when a write fails (the window shows the hourglass).
using KettoHtmlBusy = std::function<void(bool)>;
void OutputKettoHtml(const KettoTable& table, const KettoOptions& options, int g,
                     const KettoHtmlBusy& busy = {});
void OutputKettoXHtml(const KettoTableX& table, const KettoXOptions& options, int g,
                      const KettoHtmlBusy& busy = {});

}  // namespace zelq
