#include "platform/qt/QtPaint.h"

#include <algorithm>
#include <cmath>

namespace {

// Liberation Sans and Arimo have Arial's metrics, and "MS Sans Serif" at small sizes is close to
// Arial too, so both faces of the program resolve to them, through the toolkit's own font
// substitution, instead of to whatever the system guesses.
void SubstituteMissingFaces() {
  static const bool substituted = [] {
    const QStringList metricTwins{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), metricTwins);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), metricTwins);
    return true;
  }();
  (void)substituted;
}

constexpr int kDefaultPixelSize = 13;
// A positive height counts the internal leading too; Arial's cell is about 1.15 em.
constexpr double kCellPerEm = 1.15;

}  // namespace

QFont ToQFont(const TFont& font) {
  SubstituteMissingFaces();
  QFont q(QString::fromStdString(font.Name));
  const int height = font.Height;
  int pixels = kDefaultPixelSize;
  if (height < 0) pixels = -height;
  if (height > 0) pixels = std::max(1, static_cast<int>(std::lround(height / kCellPerEm)));
  q.setPixelSize(pixels);
  q.setBold(font.Bold);
  q.setStyleStrategy(QFont::PreferMatch);
  return q;
}
