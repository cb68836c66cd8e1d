#pragma once
// The developer's HTML download tool "HTMLダウンロード" (TfmHTDL) without its
// window: fetching the listed addresses into "TEST.TMP" of the data folder,
// and the one-click clean-ups that turn the pages' text into plain lists of
// names. Each clean-up works on the work box's lines in place. Texts are
// code page 932.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr const char* kHtdlTempFile = "TEST.TMP";

// "取得実行": every line whose first four characters are "HTTP" (any case)
// fetched in turn into "TEST.TMP" of the data folder; the text of each page
// that came and is not empty is handed to `append`. Failures are skipped
// without a word.
void HtdlDownload(const std::vector<std::string>& addresses,
                  const std::function<void(const std::string& text)>& append);

// "タグ削除": the text of the page (HtmlToText).
std::string HtdlRemoveTags(std::string_view text);
// "正規化": blank lines dropped, full-width letters, digits and signs made
// half-width, runs of blanks collapsed.
std::vector<std::string> HtdlNormalize(const std::vector<std::string>& lines);
// "カット": the first n bytes of every line removed (a shorter line becomes
// empty) when `answer` is a number above 0; false (nothing changed) for any
// other answer.
bool HtdlCut(std::vector<std::string>& lines, std::string_view answer);
// "ソート": ascending ignoring letter case.
void HtdlSort(std::vector<std::string>& lines);
// "重複削除": the first occurrence of each line kept, in its place.
void HtdlRemoveDuplicates(std::vector<std::string>& lines);
// "括弧削除": a line whose trimmed text ends in ")" becomes its trimmed text
// before the matching "(" (the blank before it kept); half-width brackets only.
void HtdlRemoveBrackets(std::vector<std::string>& lines);
// "他": each line trimmed, every "、" made "," and the first "出演:" two tabs.
void HtdlSplitNames(std::vector<std::string>& lines);

}  // namespace zelq
