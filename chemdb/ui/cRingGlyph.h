#pragma once
// Our own drawings of the aromatic compounds' structure formulas, shown wherever a formula text
// holds one of the ring code points (U+23E3 ... U+23E8, U+23F4 ... U+23F9): a hexagon with an
// inner circle (none for cyclohexane), substituents as short bonds with their labels.
//
// A glyph is drawn for a font size, like a character: the ring's size is the font size divided by
// the compound's size factor, so that the texts, which give substituted rings a larger font
// (60 × factor, 35 × factor), show every ring at one size with its substituents around it.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>

class QPainter;

class cRingGlyph {
public:
    /// Whether the code point is one of the drawn structures.
    static bool has(char32_t cp);
    /// The size factor the texts give the structure (1, 1.8 or 2); 1 for other code points.
    static double factor(char32_t cp);
    /// Size of the drawing in px for a font size of `emPx` px; empty for other code points.
    static QSizeF size(char32_t cp, qreal emPx);
    /// Draws the structure with its top left corner at `topLeft`.
    static void paint(QPainter& p, QPointF topLeft, char32_t cp, qreal emPx, const QColor& colour);
    /// The structure as a transparent image of size(cp, emPx) at that device pixel ratio; cached.
    static QImage image(char32_t cp, qreal emPx, const QColor& colour, qreal dpr = 2);
};
