#pragma once
// One bottle on the chemical shelf. The four looks (iElement1 powder jar for solids, iElement2
// liquid bottle, iElement3 gas cylinder, iElement4 organic flask in any state) differ only in
// their picture and in what they tint, so one class carries the look as `iVariant`.
// The item draws itself: its bottle, the swatch tinted with the chemical's colour at its
// opacity, its name in white under it, and a heading over it when it opens a letter or group.

#include "platform/qt/Clip.h"

#include <QColor>
#include <QString>

#include <memory>
#include <string>

class QTextDocument;

class iElement : public Clip {
    Q_OBJECT
public:
    struct Look {
        int variant = 1; ///< 1 solid, 2 liquid, 3 gas, 4 organic
        int state = 1; ///< state at the lab temperature (0 at a transition point)
        QColor colour = Qt::white;
        double alpha = 1; ///< opacity of the swatch tint, 0 ... 1
        int pattern = 1; ///< pattern page ("ptn" + state)
        std::string type; ///< the table's Type column
    };

    /// `name` is the markup of the item name (formula text or ring glyph), `key` the chemical.
    iElement(std::string name, double molarMass, std::string key, bool available, Look look,
        QGraphicsItem* parent = nullptr);
    ~iElement() override;

    std::string iRNm; ///< item name markup
    std::string iNm; ///< chemical key
    int iSt = 0; ///< state
    int iPt = 1; ///< pattern page
    bool iEnable = true; ///< may be picked up
    double iMm = 0; ///< molar mass in g/mol
    Look look;
    /// The heading texts: `alphabet` for latin scripts, `alphabet2` for the CJK languages.
    QString alphabet, alphabet2;
    int iVariant() const { return look.variant; }

    /// Shows a heading (letter or group name) over the item; empty texts hide it.
    void setHeading(const QString& first, const QString& second);
    bool hasHeading() const { return !alphabet.isEmpty() || !alphabet2.isEmpty(); }
    /// Shows or hides the heading (the scroll bar's drag hides them).
    void showHeading(bool on);
    /// Width of the organic heading bar: the wider heading text plus 20.
    double barWidth() const { return mBarW; }

    /// The picture file of a variant ("shelf/powder.svg").
    static QString artFile(int variant);

    /// Draws the bottle of a look at the painter's origin (the carrier uses it too).
    static void paintBottle(QPainter& p, ArtCache& art, const Look& look, double scale);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

private:
    void resizeBar();
    std::unique_ptr<QTextDocument> mText; ///< the name, laid out on first paint
    bool mHeadingShown = true;
    double mBarW = 0;
};
