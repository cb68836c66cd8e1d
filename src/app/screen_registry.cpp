/*
 * Opens a request whose type is known only at run time. The request's index picks a function from
 * a compile-time table; that function takes out the typed request and passes it to Call, which
 * finds the slot or reports the screen as not built.
 */
#include "app/screen_registry.h"

#include <stdexcept>

#include "foundation/sjis_literal.h"

namespace zelq {

// Reached when a request is read as a type it does not hold, which is a programming error.
void OpenRequest::ThrowNot(size_t asked) const {
  throw std::logic_error("OpenRequest holds request " + std::to_string(index_) +
                         (value_ ? "" : " (moved from)") + ", not " + std::to_string(asked));
}

namespace {

using RegistryOpener = void (*)(ScreenRegistry&, const OpenRequest&, const OpenContext&);

template <class Req>
void OpenRegistered(ScreenRegistry& registry, const OpenRequest& req, const OpenContext& ctx) {
  registry.Call(req.Get<Req>(), ctx);
}

template <class... Ts>
constexpr std::array<RegistryOpener, sizeof...(Ts)> RegistryOpeners(RequestTypes<Ts...>*) {
  return {&OpenRegistered<Ts>...};
}

// Entries follow the order of OpenRequestTypes, which index() must match; the null pointer only
// carries the type list.
constexpr auto kRegistryOpeners = RegistryOpeners(static_cast<OpenRequestTypes*>(nullptr));

}  // namespace

void ScreenRegistry::Open(const OpenRequest& req, const OpenContext& ctx) {
  kRegistryOpeners[req.index()](*this, req, ctx);
}

std::string ScreenRegistry::NotBuiltText(const char8_t* screen) {
  return SJ(u8"「") + detail::SjisFromU8(screen) + SJ(u8"」の画面はまだ作られていません");
}

void ScreenRegistry::NotBuilt(const char8_t* screen) {
  messenger_.Show(NotBuiltText(screen), MessageKind::kInformation);
}

}  // namespace zelq
