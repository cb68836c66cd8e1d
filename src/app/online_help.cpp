#include "app/online_help.h"

#include "foundation/help_links.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

}  // namespace

std::string HelpFailureText(int code, int context) {
  switch (code) {
    case 0: return SJ(u8"メモリまたはリソースが不足しています。");
    case 2: return SJ(u8"指定されたファイルが見つかりませんでした。");
    case 3: return SJ(u8"指定されたパスが見つかりませんでした。");
    case 5: return SJ(u8"オペレーティングシステムが、指定されたファイルへのアクセスを拒否しました。");
    case 8: return SJ(u8"操作を完了するのに十分なメモリがありません。");
    case 26: return SJ(u8"共有違反が発生しました。");
    case 27: return SJ(u8"ファイル名の関連付けが不完全または無効です。");
    default:
      return SJ(u8"ヘルプの表示ができません．( ") + std::to_string(code) + " / No." +
             std::to_string(context) + " )";
  }
}

bool ShowOnlineHelp(int context) {
  SharedState& v = Shared();
  if (v.HelpMode != 1) return false;
  const std::string url = FaqUrl(HelpContextToFaqId(context));
  // No address named, or no browser took it: the program's own help answers.
  return !url.empty() && Launcher().OpenUrl(url);
}

}  // namespace zelq
