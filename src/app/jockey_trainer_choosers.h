#pragma once
// Choosing a jockey or trainer from the jockey and trainer list, modally or
// as an ordinary window. Kind 0 jockeys, 1 trainers; codes are "%5.5d"
// texts joined (empty: the whole list).

#include <string>
#include <string_view>

#include "app/open_request_base.h"
#include "store/kc_record.h"

namespace zelq {

// The list's caption: "騎手検索 [" + title + "]" / "調教師検索 [" + title + "]"
// with codes and a title; "騎手一覧" / "調教師一覧" otherwise.
std::string CKListTitle(int kind, std::string_view codes, std::string_view title);

// The modal list; when the user picks an entry, that entry of the jockey or
// trainer table is copied into *record and the result is true.
bool SelectCK(int kind, KCRecord* record, std::string_view codes = {},
              std::string_view title = {});

// The same list as an ordinary window registered under the context's node.
void OpenCKList(int kind, std::string_view codes, std::string_view title,
                const OpenContext& ctx);

}  // namespace zelq
