#include "app/ui/font_mapping.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

struct Mapping {
  const char* original;  // UTF-8
  const char* family;    // first choice; the fixed or proportional Noto face follows
  bool fixed;
};

// Full-width and half-width spellings of the same names are both in use.
constexpr Mapping kMappings[] = {
    {"ＭＳ ゴシック", "IPAGothic", true},     {"MS Gothic", "IPAGothic", true},
    {"ＭＳ 明朝", "IPAMincho", true},         {"MS Mincho", "IPAMincho", true},
    {"ＭＳ Ｐゴシック", "IPAPGothic", false}, {"MS PGothic", "IPAPGothic", false},
    {"MS UI Gothic", "IPAPGothic", false},    {"ＭＳ Ｐ明朝", "IPAPMincho", false},
    {"MS PMincho", "IPAPMincho", false},      {"メイリオ", "IPAPGothic", false},
    {"Meiryo", "IPAPGothic", false},
};

const Mapping* Find(const QString& name) {
  for (const Mapping& m : kMappings) {
    if (name.compare(QString::fromUtf8(m.original), Qt::CaseInsensitive) == 0) return &m;
  }
  return nullptr;
}

QString LookUp(const Mapping& m) {
  const QStringList families = QFontDatabase::families();
  const QString first = QString::fromUtf8(m.family);
  if (families.contains(first)) return first;
  const QString noto = m.fixed ? QStringLiteral("Noto Sans Mono CJK JP")
                               : QStringLiteral("Noto Sans CJK JP");
  return families.contains(noto) ? noto : first;
}

// Looked up once per name: grids map their fonts for every cell they paint,
// and the list of installed families is long to build.
QString Available(const Mapping& m) {
  static std::array<QString, std::size(kMappings)> found;
  QString& family = found[static_cast<size_t>(&m - kMappings)];
  if (family.isEmpty()) family = LookUp(m);
  return family;
}

// A font name as the program draws it.
struct MappedName {
  QString family;
  bool fixed = false;
};

// Looked up once per name and thread: grids map the fonts of their cells
// at every paint.
const MappedName& MapName(std::string_view sjisName) {
  thread_local std::unordered_map<std::string, MappedName> mapped;
  const std::string key(sjisName);
  if (auto found = mapped.find(key); found != mapped.end()) return found->second;
  const QString name = ToQString(sjisName).trimmed();
  const Mapping* m = Find(name);
  MappedName result{m ? Available(*m) : name, m != nullptr && m->fixed};
  return mapped.emplace(key, std::move(result)).first->second;
}

}  // namespace

QString MapFontFamily(std::string_view sjisName) { return MapName(sjisName).family; }

QFont MapFont(std::string_view sjisName, int pointSize) {
  const MappedName& m = MapName(sjisName);
  QFont font(m.family, pointSize);
  if (m.fixed) {
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
  }
  return font;
}

void InstallFontMapping() {
  for (const Mapping& m : kMappings) {
    QFont::insertSubstitution(QString::fromUtf8(m.original), Available(m));
  }
  QFont base = QApplication::font();
  base.setFamilies({Available(kMappings[4])});
  // Texts are laid out glyph by glyph, without the fonts' shaping rules
  // (kerning pairs, ligatures), as the Windows program's texts were drawn;
  // Japanese and Latin texts keep their glyphs, scripts that need shaping
  // are still shaped, and laying a text out costs a fraction of shaping it.
  // Fonts made elsewhere take this from the widget or painter they are set on.
  base.setStyleStrategy(QFont::PreferNoShaping);
  // Glyphs are fitted to whole pixels and advance by whole pixels, as the
  // Windows program's texts did: a glyph is rendered once, wherever a text
  // puts it (with the desktop's light hinting a glyph has places a fraction of a
  // pixel apart, each rendered on its own when a window first shows it).
  base.setHintingPreference(QFont::PreferFullHinting);
  QApplication::setFont(base);
}

}  // namespace zelq
