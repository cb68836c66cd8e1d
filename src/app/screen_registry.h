#pragma once
// ScreenRegistry: one slot per open request (open_requests.h). Each screen
// registers its entry when it is built (Set<DispUmaDataReq>(fn)); the shell's
// wrappers call Call(req, ctx). An empty slot answers with one message that
// the screen is not built yet and the neutral result (false, 0, empty text),
// so every wrapper can be called from the first day on.

#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "app/open_requests.h"
#include "foundation/messages.h"

namespace zelq {

namespace detail {
template <class T, class V>
struct VariantIndex;
template <class T, class... Ts>
struct VariantIndex<T, std::variant<Ts...>> {
  static constexpr size_t value = [] {
    size_t i = 0;
    (void)((std::is_same_v<T, Ts> ? false : (++i, true)) && ...);
    return i;
  }();
  static_assert(value < sizeof...(Ts), "not an alternative of OpenRequest");
};
}  // namespace detail

class ScreenRegistry {
 public:
  template <class Req>
  using Entry = std::function<typename Req::Result(const Req&, const OpenContext&)>;

  explicit ScreenRegistry(Messenger& messenger) : messenger_(messenger) {}

  // False (and nothing changes) when the slot is taken or the entry empty:
  // two screens answering one wrapper is a programming error.
  template <class Req>
  bool Set(Entry<Req> entry) {
    std::any& slot = slots_[IndexOf<Req>()];
    if (slot.has_value() || !entry) return false;
    slot = std::move(entry);
    return true;
  }

  template <class Req>
  bool Has() const {
    return slots_[IndexOf<Req>()].has_value();
  }

  template <class Req>
  typename Req::Result Call(const Req& req, const OpenContext& ctx = {}) {
    std::any& slot = slots_[IndexOf<Req>()];
    if (!slot.has_value()) {
      NotBuilt(Req::kScreen);
      return typename Req::Result{};
    }
    return std::any_cast<Entry<Req>&>(slot)(req, ctx);
  }

  // Opens any request; the result is dropped.
  // Compiled once (screen_registry.cpp): a visit over every alternative.
  void Open(const OpenRequest& req, const OpenContext& ctx = {});

  // "「<screen>」の画面はまだ作られていません"
  static std::string NotBuiltText(const char8_t* screen);

 private:
  template <class Req>
  static constexpr size_t IndexOf() {
    return detail::VariantIndex<Req, OpenRequestVariant>::value;
  }
  void NotBuilt(const char8_t* screen);

  Messenger& messenger_;
  std::array<std::any, std::variant_size_v<OpenRequestVariant>> slots_;
};

}  // namespace zelq
