#pragma once
// The items of the shared link menus, built from the link lists of the
// program folder (web_links.h): the horse links for a name, the race links
// for a race and the horse-variable links for a horse. A menu item opens its
// link with OpenLink(text, tag). Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/web_links.h"

namespace zelq {

struct UmaTemplateData;

struct LinkMenuItem {
  std::string caption;
  int tag = 0;       // the link number for OpenLink
  std::string hint;  // the template, or the expanded link
  bool operator==(const LinkMenuItem&) const = default;
};

// One item per usable line of the horse-link list: name + " を " + caption +
// " で検索する" (tag: the line number); none for an empty name.
std::vector<LinkMenuItem> UmaLinkItems(std::string_view name);

// One item per usable line of the race-link list (tag 1000 + line) for a key
// of race key, "mmdd", track code (2) and distance (4). None for a key
// shorter than 8; a template that needs a value the key lacks (the date for
// %M, %D, %W and %H macros, the track code for %TC, the distance for %KY)
// is left out.
std::vector<LinkMenuItem> RaceLinkItems(std::string_view key18);

// One item per usable line of "ILnkUmaV.LST": caption + " で検索する", the
// hint the link expanded for the horse (its values percent-encoded), tag
// 2000 + line.
std::vector<LinkMenuItem> UmaVarLinkItems(const UmaTemplateData& horse);
// What item `tag` of those opens for the horse (PlanUmaVarLink of its
// line); nothing for a missing or unusable line.
LinkPlan UmaVarLinkPlan(int tag, const UmaTemplateData& horse);

}  // namespace zelq
