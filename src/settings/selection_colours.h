#pragma once
// "選択色の設定" (TfmSetCP) without its widgets: the 16 user colour pairs of
// the colour codes 16 to 31 ([MAIN_WINDOW] UserMarkColorB00-15 background,
// UserMarkColorF00-15 text) that race marks, check-horse types and
// course-group marks choose from. The dialog works on a copy taken when it
// is shown; its OK writes the copy into the settings at once, whatever the
// settings dialog it was opened from does later.

#include <array>
#include <string>

#include "foundation/color.h"

namespace zelq {

class TVLM;

// The number its "拡大" switch goes by (app/enlarge_switches.h).
inline constexpr int kSetCPScreenNo = 98;
inline constexpr int kSetCPItemCount = 32;
inline constexpr int kSetCPUserCount = 16;

class SelectionColours {
 public:
  explicit SelectionColours(TVLM& v);

  // FormShow and "元の色に戻す": the copy from the settings.
  void TakeFromSettings();
  // OK: the copy into the settings.
  void StoreToSettings();

  // Background and text of list item 0-31: the fixed colours of codes 0-15,
  // the copy for 16-31.
  Color Background(int item) const;
  Color Text(int item) const;
  // "変" behind a user colour whose copy differs from the settings.
  bool Changed(int item) const;
  // "色01".."指16" (UTF-8).
  static std::string Caption(int item);

  // "背景色の変更" (tag 0) and "文字色の変更" (tag 1) with item `item`
  // selected (-1: none). A fixed colour says it cannot be changed and gives
  // false. A user colour opens the colour dialog (its OK takes the choice);
  // afterwards, confirmed or not, the check horses are told (0x603) and the
  // result is true: the list is repainted.
  bool ChangeColour(int item, int tag);

  // The sample's lines for the item ("－ 背景色 －", "　赤 ： %3d", ...), CR LF
  // between them, and its hint (the background in hexadecimal). Empty for
  // no item (or one beyond 31).
  struct Preview {
    bool shown = false;
    Color background = 0, text = 0;
    std::string balance;  // code page 932
    std::string hint;
  };
  Preview ShowColorPreview(int item) const;

 private:
  TVLM& v_;
  std::array<Color, kSetCPUserCount> back_{}, fore_{};
};

}  // namespace zelq
