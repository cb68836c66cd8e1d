#pragma once
// The desktop's clipboard behind the core's ClipboardAccess (clipboard.h).

#include "foundation/clipboard.h"

namespace zelq {

class QtClipboard final : public ClipboardAccess {
 public:
  bool GetText(std::string* text) override;
  void SetText(std::string_view text) override;
};

}  // namespace zelq
