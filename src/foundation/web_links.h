#pragma once
// The user's link lists (web searches and outside programs) and the percent
// forms of texts in addresses. Texts are code page 932.
//
// A link list line is "caption,template" (the horse-link list "ILnkUma.LST",
// the race-link list "ILnkRace.LST"). A horse template may begin with an
// encoding mark for the name it gets: "@@" EUC-JP, "@S" Shift-JIS, "@U"
// UTF-8 (either case), each byte as "%XX"; "%DT" (any case) stands for the
// name, and a template without it gets the name at its end. A race template
// takes the race macros of the output-file templates. A link that begins
// with "@EXE" starts a program; an "http://" or "https://" link goes to the
// desktop's browser; any other link is a program with its arguments.
//
// Safety: data never becomes part of a command. A template is cut into the
// program and its arguments before any data goes in; a name is inserted into
// one argument (or added as one), an address gets it percent-encoded, and
// programs start through the process launcher with an argument list, never a
// shell. Only http and https addresses reach the browser.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Every UTF-8 byte of the text as "%XX" (upper-case digits); empty only for
// an empty text.
std::string UrlEncodeUtf8(std::string_view text);
// Every byte of the code page 932 text as "%XX".
std::string UrlEncodeSjis(std::string_view text);
// The EUC-JP bytes of the text as "%XX": double-byte characters by their JIS
// code, half-width katakana after the single-shift byte 8E, ASCII as it is
// encoded in UTF-8 (the same bytes).
std::string UrlEncodeEucJp(std::string_view text);
// A URL component: letters, digits and "-._~" kept, every other UTF-8 byte
// as "%XX".
std::string UrlEncodeComponent(std::string_view text);

// What a link opens.
struct LinkPlan {
  enum class Kind { kNone, kBrowser, kProgram };
  Kind kind = Kind::kNone;
  std::string url;                // kBrowser
  std::string program;            // kProgram
  std::vector<std::string> args;  // kProgram
  std::string shown;              // the link as the user sees it
};

// The link number under which the text is itself the whole link.
inline constexpr int kWholeLink = 2000;

// The plan of a link: n 2000 (kWholeLink) the text is the link; 1000-1999 line n - 1000 of
// the race-link list for race data of 18 characters (race key, "mmdd", track
// code, distance); 0-999 line n of the horse-link list for a horse name.
// Nothing for a missing or malformed line and for a blank link.
LinkPlan PlanLink(std::string_view text, int n);

struct UmaTemplateData;

// The plan of a horse-variable link template ("ILnkUmaV.LST") for a horse.
// An address gets the values percent-encoded. A program's template is cut
// into the program and its arguments first and each argument gets the
// values as they are, so a value (an owner with "&", blanks or quotes)
// stays inside its argument; the program itself takes no values.
LinkPlan PlanUmaVarLink(std::string_view tmpl, const UmaTemplateData& horse);

// Opens a plan as OpenLink does.
void OpenLinkPlan(const LinkPlan& plan, bool confirmFirst = false);

// Opens the link of PlanLink. With `confirmFirst` (Ctrl held) the link is
// shown first. A start that fails shows "以下のリンクを開けません(EXE)" (a
// program) or "以下のリンクを開けません" (an address) with the link.
void OpenLink(std::string_view text, int n, bool confirmFirst = false);

}  // namespace zelq
