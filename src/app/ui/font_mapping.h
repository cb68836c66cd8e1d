#pragma once
// The one font mapping of the program. Settings and screens name the fonts
// of the original's platform ("ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝"...);
// they are drawn with the free Japanese fonts of the system (IPA fonts,
// else Noto Sans CJK JP): a fixed-pitch name maps to a fixed-pitch font in
// which a full-width character takes exactly two half-width columns, as the
// grids and text outputs assume.

#include <QFont>
#include <QString>
#include <string_view>

namespace zelq {

// The family to draw for a font name (code page 932); a name that is not
// one of the original's fonts is kept.
QString MapFontFamily(std::string_view sjisName);
// The font of a name and point size.
QFont MapFont(std::string_view sjisName, int pointSize);
// Makes Qt take the mapped families whenever an original name is asked for
// and sets the program's default font. Called once after QApplication.
void InstallFontMapping();

}  // namespace zelq
