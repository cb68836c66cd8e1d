#pragma once
// The PDF writer's failures as values: an empty message means it went well.
// The messages are the writer's own texts in code page 932.

#include <string>
#include <utility>

namespace zelq {

struct PdfStatus {
  std::string error;
  bool ok() const { return error.empty(); }
  static PdfStatus Ok() { return {}; }
  static PdfStatus Fail(std::string message) { return {std::move(message)}; }
};

template <typename T>
struct PdfResult {
  T value{};
  std::string error;
  bool ok() const { return error.empty(); }
};

}  // namespace zelq
