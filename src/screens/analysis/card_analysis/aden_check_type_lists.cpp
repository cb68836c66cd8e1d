/*
 * Writes one output block per check type by running the extraction once for each type and passing
 * the narrowed analysis to a text, HTML or image writer. The analysis is shared state: each pass
 * replaces the rows on show, so a block has to be built before the next extraction starts.
 */
#include "screens/analysis/card_analysis/aden_check_type_lists.h"

namespace zelq {

AdenTypeImage AdenTypeScreenImage(std::vector<int> columns, AdenImagePage page,
                                  AdenImageOptions o) {
  return [columns = std::move(columns), page = std::move(page), o](const CardAnalysis& a) {
    // The captured page serves every type and is const in here, so the heading goes into a copy.
    AdenImagePage block = page;
    block.title = a.SelTitle;
    block.resultText = AdenResultText(a);
    return OutputAdenScreenImage(a, columns, kAdenImageHtml, -1, -1, -1, -1, block, o);
  };
}

std::string AdenByCheckType(CardAnalysis& a, int kind, const AdenListOptions& o,
                            const AdenEngineEnv& env, const AdenTypeImage& image) {
  const int layout = AdenCheckTypeLayout(kind);
  std::string out;
  for (const int type : AdenCheckTypesOfRunners(a)) {
    const AdenExtractOutcome run = Extract(a, AdenSelMode::kReSelect, 900 + type, {}, 0, env);
    if (!run.ran || run.rows <= 0) continue;
    AdenListOptions block = o;
    block.resultText = AdenResultText(a);
    if (kind == 120) {
      if (image) out += image(a);
    } else if (layout >= 100) {
      // Layout 102 is written as HTML list 2 and layout 2 as text list 2; a negative layout writes
      // nothing.
      out += AdenHtmlList(a, layout - 100, block);
    } else if (layout >= 0) {
      out += AdenTextList(a, layout, block);
    }
  }
  mnSelAllClick(a, env);
  return out;
}

}  // namespace zelq
