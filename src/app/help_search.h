#pragma once
// The main window's help search: a keyword or a sentence posted as a search
// form to the help-topic service, whose answer the browser window shows.
//
// The service's search address is the setting [MAIN_WINDOW] HelpSearchUrl
// (beside HelpHost), none by default: without it the search says so. The
// form is "keyword=" (keyword box) or "sentence=" (sentence box) followed by
// every code page 932 byte of the text as "%XX". The answer goes to the
// browser window that is open (one window is reused while it is open), else
// to a new one opened as online help ("HELP"). The searched text heads its
// box's history ("VLHELPWD.LST", "VLHELPSS.LST").

#include <functional>
#include <string>
#include <string_view>

#include "app/tvlm.h"

namespace zelq {

struct HelpSearchState : StatePart {
  std::string HelpSearchUrl;
  // Sends a new search to the browser window kept for reuse; false when no
  // window is there (the browser window installs it).
  std::function<bool(const std::string& url, const std::string& postData)> navigateOpenWindow;
};
inline HelpSearchState& HelpSearch() { return Vlm().Part<HelpSearchState>(); }

// The form data of a search.
std::string HelpSearchFormData(std::string_view text, bool sentence);

// TVLM.spbScanHelpByBrowserClick: checks the connection, posts the search
// and keeps the text in its history. False when nothing was posted (no
// connection, no text, no search address; each said in a message).
bool ScanHelpByBrowser(std::string_view text, bool sentence);

}  // namespace zelq
