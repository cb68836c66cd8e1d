/*
 * Checks connection, text and address in that order, and the first one missing ends the search
 * with its message. Only then is the form built and handed to a browser window.
 */
#include "app/help_search.h"

#include "app/open_screens.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/system_links.h"
#include "foundation/web_links.h"

namespace zelq {

std::string HelpSearchFormData(std::string_view text, bool sentence) {
  return std::string(sentence ? "sentence=" : "keyword=") + UrlEncodeSjis(text);
}

bool ScanHelpByBrowser(std::string_view text, bool sentence) {
  TVLM& v = Vlm();
  if (!IsInternetConnected()) {
    v.messenger().Show(SJ(u8"インターネットに接続されていません"));
    return false;
  }
  if (text.empty()) {
    v.messenger().Show(SJ(u8"検索する言葉を入力して下さい"));
    return false;
  }
  HelpSearchState& h = HelpSearch();
  if (h.HelpSearchUrl.empty()) {
    v.messenger().Show(SJ(u8"ヘルプ検索のアドレスが設定されていません"));
    return false;
  }
  const std::string form = HelpSearchFormData(text, sentence);
  // The window kept for reuse is tried first; if it answers false, a new one is opened.
  const bool sent = (v.BrowserWindowCount > 0 && h.navigateOpenWindow &&
                     h.navigateOpenWindow(h.HelpSearchUrl, form)) ||
                    OpenBrowserWindow(h.HelpSearchUrl, form, "HELP");
  // The text enters the history even when neither window took the form.
  StringsMruPush(sentence ? v.HelpSentenceHistory.items : v.HelpWordHistory.items, text);
  return sent;
}

}  // namespace zelq
