#pragma once
// The game keeps its texts in UTF-8; Qt wants QString. The conversion lives
// here so that every widget converts the same way.

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include <QColor>

namespace kalvo {

inline QString toQt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string fromQt(const QString& text) { return text.toStdString(); }

// The table gives colours as 0xRRGGBB.
inline QColor rgbColour(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

}  // namespace kalvo
