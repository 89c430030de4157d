#include "Font.h"

#include <algorithm>
#include <cmath>

namespace {

// Liberation Sans has Arial's metrics, and "MS Sans Serif" at small sizes is close to Arial too,
// so both faces of the program resolve to it instead of to whatever fontconfig guesses.
QString FamilyFor(const std::string& name) {
  if (name == "Arial" || name == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  return QString::fromStdString(name);
}

constexpr int kDefaultPixelSize = 13;
// A positive height counts the internal leading too; Arial's cell is about 1.15 em.
constexpr double kCellPerEm = 1.15;

}  // namespace

QFont ToQFont(const TFont& font) {
  QFont q(FamilyFor(font.Name));
  const int height = font.Height;
  int pixels = kDefaultPixelSize;
  if (height < 0) pixels = -height;
  if (height > 0) pixels = std::max(1, static_cast<int>(std::lround(height / kCellPerEm)));
  q.setPixelSize(pixels);
  q.setBold(font.Bold);
  q.setStyleStrategy(QFont::PreferMatch);
  return q;
}
