#include "platform/qt/QtPaint.h"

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

}  // namespace

QFont ToQFont(const TFont& font) {
  SubstituteMissingFaces();
  QFont q(QString::fromStdString(font.Name));
  q.setPixelSize(font.PixelSize());
  q.setBold(font.Bold);
  q.setStyleStrategy(QFont::PreferMatch);
  return q;
}
