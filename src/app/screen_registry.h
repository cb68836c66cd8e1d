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

#include "app/open_requests.h"
#include "foundation/messages.h"

namespace zelq {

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

  // Opens any request; the result is dropped. Compiled once
  // (screen_registry.cpp): a table of Call<T> over OpenRequestTypes, looked
  // up by the request's index.
  void Open(const OpenRequest& req, const OpenContext& ctx = {});

  // "「<screen>」の画面はまだ作られていません"
  static std::string NotBuiltText(const char8_t* screen);

 private:
  template <class Req>
  static constexpr size_t IndexOf() {
    static_assert(kIsOpenRequest<Req>, "not one of OpenRequestTypes");
    return OpenRequestTypes::IndexOf<Req>();
  }
  void NotBuilt(const char8_t* screen);

  Messenger& messenger_;
  std::array<std::any, OpenRequestTypes::kCount> slots_;
};

}  // namespace zelq
