#pragma once
// The one place where code page 932 text meets QString.

#include <QString>
#include <string>
#include <string_view>

namespace zelq {

QString ToQString(std::string_view sjis);
std::string FromQString(const QString& text);

// A caption written in the source as a UTF-8 literal (u8"...").
inline QString Q(const char8_t* utf8) { return QString::fromUtf8(reinterpret_cast<const char*>(utf8)); }

}  // namespace zelq
