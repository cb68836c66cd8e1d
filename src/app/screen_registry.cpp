#include "app/screen_registry.h"

#include "foundation/sjis_literal.h"

namespace zelq {

OpenRequest::OpenRequest(const OpenRequest& other) = default;
OpenRequest::OpenRequest(OpenRequest&& other) noexcept(
    std::is_nothrow_move_constructible_v<OpenRequestVariant>) = default;
OpenRequest& OpenRequest::operator=(const OpenRequest& other) = default;
OpenRequest& OpenRequest::operator=(OpenRequest&& other) noexcept(
    std::is_nothrow_move_assignable_v<OpenRequestVariant>) = default;
OpenRequest::~OpenRequest() = default;

void ScreenRegistry::Open(const OpenRequest& req, const OpenContext& ctx) {
  std::visit([&](const auto& r) { Call(r, ctx); }, req);
}

std::string ScreenRegistry::NotBuiltText(const char8_t* screen) {
  return SJ(u8"「") + detail::SjisFromU8(screen) + SJ(u8"」の画面はまだ作られていません");
}

void ScreenRegistry::NotBuilt(const char8_t* screen) {
  messenger_.Show(NotBuiltText(screen), MessageKind::kInformation);
}

}  // namespace zelq
