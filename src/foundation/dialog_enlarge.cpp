/*
 * Keeps the installed reader in one function-local static; the query tests it first, since calling
 * an empty std::function throws.
 */
#include "foundation/dialog_enlarge.h"

#include <utility>

namespace zelq {
namespace {

std::function<bool(int)>& Reader() {
  static std::function<bool(int)> read;
  return read;
}

}  // namespace

void SetDialogEnlargeReader(std::function<bool(int screen)> read) { Reader() = std::move(read); }

bool DialogEnlarged(int screen) { return Reader() && Reader()(screen); }

}  // namespace zelq
