#pragma once
// HTML of the list outputs kept apart from the data it carries. A piece of
// `HtmlMarkup` is either the writer's own markup (tags, openers, colour
// attributes), taken byte for byte, or data text (names, comments, work
// texts), escaped on the way in. A data text never reaches the page any
// other way, so an imported comment cannot open a tag.

#include <string>
#include <string_view>
#include <utility>

#include "foundation/html_pieces.h"

namespace zelq {

class HtmlMarkup {
 public:
  HtmlMarkup() = default;

  // The writer's own markup, as it stands.
  static HtmlMarkup Tag(std::string_view markup) { return HtmlMarkup(std::string(markup)); }
  // Data text: "&", "<" and ">" become entities.
  static HtmlMarkup Text(std::string_view data) { return HtmlMarkup(HtmlEscape(data)); }
  // One complete cell of data text (HtmlCell escapes the text).
  static HtmlMarkup Cell(std::string_view data, int code, std::string_view fontName = {}, int bgValue = 0,
                         int fontValue = 0, std::string_view bgName = {}) {
    return HtmlMarkup(HtmlCell(data, code, fontName, bgValue, fontValue, bgName));
  }
  // One complete cell around markup.
  static HtmlMarkup CellOf(const HtmlMarkup& inner, int code, std::string_view fontName = {}, int bgValue = 0,
                           int fontValue = 0, std::string_view bgName = {}) {
    return HtmlMarkup(HtmlCellMarkup(inner.bytes_, code, fontName, bgValue, fontValue, bgName));
  }

  HtmlMarkup& operator+=(const HtmlMarkup& more) {
    bytes_ += more.bytes_;
    return *this;
  }
  friend HtmlMarkup operator+(HtmlMarkup a, const HtmlMarkup& b) { return a += b; }

  bool empty() const { return bytes_.empty(); }
  const std::string& bytes() const { return bytes_; }
  void clear() { bytes_.clear(); }

 private:
  explicit HtmlMarkup(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string bytes_;
};

}  // namespace zelq
