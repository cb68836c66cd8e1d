#include "app/screen_registry.h"

#include "foundation/sjis_literal.h"

namespace zelq {

std::string ScreenRegistry::NotBuiltText(const char8_t* screen) {
  return SJ(u8"「") + detail::SjisFromU8(screen) + SJ(u8"」の画面はまだ作られていません");
}

void ScreenRegistry::NotBuilt(const char8_t* screen) {
  messenger_.Show(NotBuiltText(screen), MessageKind::kInformation);
}

}  // namespace zelq
