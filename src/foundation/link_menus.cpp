/*
 * Builds the entries of three link menus from lists in the shared state, and turns a chosen
 * horse-variable entry back into a link plan. A tag is the line index plus 0, 1000 or 2000, so
 * unusable lines leave gaps in the tags instead of shifting the later ones. UmaVarLinkPlan
 * subtracts 2000 and reads the list anew, so the list must stay unchanged between building the
 * menu and the choice.
 */
#include "foundation/link_menus.h"

#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/output_name_templates.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "foundation/web_links.h"

namespace zelq {
namespace {

// Caption and template of a usable line.
bool Usable(const std::string& line, std::string* caption, std::string* tmpl) {
  std::vector<std::string> fields;
  if (SplitCsvLine(line, fields) < 2) return false;
  // Blankness is judged on the trimmed fields, but the fields are handed on with their blanks.
  // After false the outputs are untouched.
  if (TrimView(fields[0]).empty() || TrimView(fields[1]).empty()) return false;
  *caption = fields[0];
  *tmpl = fields[1];
  return true;
}

bool Uses(std::string_view tmpl, std::initializer_list<std::string_view> macros) {
  for (std::string_view m : macros) {
    if (FindTextCI(tmpl, m) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::vector<LinkMenuItem> UmaLinkItems(std::string_view name) {
  std::vector<LinkMenuItem> items;
  if (TrimView(name).empty()) return items;
  const std::vector<std::string>& list = Shared().UmaLinkList.items;
  // The cap keeps these tags at 0 to 999, clear of the race links that start at 1000.
  for (size_t i = 0; i < list.size() && i < 1000; ++i) {
    LinkMenuItem item;
    if (!Usable(list[i], &item.caption, &item.hint)) continue;
    item.caption = std::string(name) + SJ(u8" を ") + item.caption + SJ(u8" で検索する");
    item.tag = static_cast<int>(i);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<LinkMenuItem> RaceLinkItems(std::string_view key) {
  std::vector<LinkMenuItem> items;
  if (key.size() < 8) return items;
  // A part counts when the key is long enough and its number is above zero: a 14-character key
  // ending in "040105" has date and track but no distance.
  const bool hasDate = key.size() >= 12 && StrToIntZ(key.substr(8, 4)) > 0;
  const bool hasTrack = key.size() >= 14 && StrToIntZ(key.substr(12, 2)) > 0;
  const bool hasDistance = key.size() >= 18 && StrToIntZ(key.substr(14, 4)) > 0;
  const std::vector<std::string>& list = Shared().RaceLinkList.items;
  for (size_t i = 0; i < list.size() && i < 1000; ++i) {
    LinkMenuItem item;
    if (!Usable(list[i], &item.caption, &item.hint)) continue;
    if (!hasDate && Uses(item.hint, {"%M", "%D", "%W", "%H"})) continue;
    if (!hasTrack && Uses(item.hint, {"%TC", "%TR"})) continue;
    if (!hasDistance && Uses(item.hint, {"%KY"})) continue;
    item.tag = 1000 + static_cast<int>(i);
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<LinkMenuItem> UmaVarLinkItems(const UmaTemplateData& horse) {
  std::vector<LinkMenuItem> items;
  const std::vector<std::string>& list = Shared().UmaVarLinkList.items;
  for (size_t i = 0; i < list.size() && i < 1000; ++i) {
    std::string caption, tmpl;
    if (!Usable(list[i], &caption, &tmpl)) continue;
    // The hint holds the expanded link; the raw template stays in the list, where UmaVarLinkPlan
    // reads it again.
    items.push_back({caption + SJ(u8" で検索する"),
                     2000 + static_cast<int>(i),
                     UmaOutputFileNameTemplate(tmpl, horse, UrlEncodeComponent)});
  }
  return items;
}

LinkPlan UmaVarLinkPlan(int tag, const UmaTemplateData& horse) {
  const std::vector<std::string>& list = Shared().UmaVarLinkList.items;
  const int line = tag - 2000;
  std::string caption, tmpl;
  if (line < 0 || static_cast<size_t>(line) >= list.size() || !Usable(list[static_cast<size_t>(line)], &caption, &tmpl)) {
    return {};
  }
  return PlanUmaVarLink(tmpl, horse);
}

}  // namespace zelq
