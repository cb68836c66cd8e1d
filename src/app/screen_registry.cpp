#include "app/screen_registry.h"

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"

namespace zelq {

std::string ScreenRegistry::NotBuiltText(const char8_t* screen) {
  return SJ(u8"「") + detail::SjisFromU8(screen) + SJ(u8"」の画面はまだ作られていません");
}

void ScreenRegistry::NotBuilt(const char8_t* screen) {
  messenger_.Show(NotBuiltText(screen), MessageKind::kInformation);
}

void TVLM::ShowJvLinkMissing() {
  const Answer a = messenger().Ask(
      SJ(u8"JV-Linkがインストールされていないか、JV-Linkのフォルダが設定されていません.\r\n\r\n"
         u8"データ提供サービスのホームページを表示しますか？"),
      Buttons::kYesNo, Answer::kNo);
  if (a == Answer::kYes && OpenUrlHandler) OpenUrlHandler(kDataServiceSite);
}

ScreenRegistry& TVLM::Screens() {
  if (!screens_) screens_ = std::make_unique<ScreenRegistry>(messenger());
  return *screens_;
}

}  // namespace zelq
