#pragma once
// One bottle on the chemical shelf. The four looks (iElement1 powder jar for solids, iElement2
// liquid bottle, iElement3 gas cylinder, iElement4 organic flask in any state) differ only in
// their picture and in what they tint, so one class carries the look as `iVariant`.
// The item draws itself: its bottle, the swatch tinted with the chemical's colour at its
// opacity, its name in white under it, and a heading over it when it opens a letter or group.

#include "platform/qt/Clip.h"

#include <QColor>
#include <QFont>
#include <QRectF>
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
    /// The room the heading has up to the next one along the row, in item units (0: no limit):
    /// its bar never reaches into the next group's.
    void setHeadingRoom(double room);
    bool hasHeading() const { return !alphabet.isEmpty() || !alphabet2.isEmpty(); }
    /// Shows or hides the heading (the scroll bar's drag hides them).
    void showHeading(bool on);
    /// Width of the organic heading bar: the wider heading text plus 20, within its room.
    double barWidth() const;
    /// The bar the heading's text asks for: the text's width plus 20.
    double wantedBarWidth() const { return mBarW; }
    /// The organic heading bar in item units (empty without a heading).
    QRectF headingBar() const;
    /// The heading's font as drawn: shrunk where its room is short.
    QFont headingFont() const;
    /// The heading text as drawn (elided when even the shrunk font does not fit).
    QString headingText() const;
    /// Where the name is drawn, in item units: under the bottle, above the tab strip.
    QRectF nameRect();
    /// A ring structure's name rises this many units into the bottle's foot (the shelf gives
    /// (glyph scale - 1) x 10 + 10).
    void setNameRaise(double units);

    /// The picture file of a look: the variant's bottle, for organics the bottle of the state
    /// ("shelf/organic2.svg" for an organic liquid).
    static QString artFile(const Look& look);

    /// A bottle being opened: its top (cap, stopper) lifted by `lift` units along the bottle
    /// and faded to `opacity`.
    struct Open {
        double lift = 0;
        double opacity = 1;
    };
    /// Draws the bottle of a look at the painter's origin (the carrier uses it too), closed or,
    /// with `open`, with its top coming off.
    static void paintBottle(
        QPainter& p, ArtCache& art, const Look& look, double scale, const Open* open = nullptr);
    /// The mouth of a look's bottle (the foot of its top) in bottle units.
    static QPointF mouth(ArtCache& art, const Look& look);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

    /// The box the name fits in, item units: from the shelf board down to the tab strip.
    static constexpr QRectF kNameBox { -29, 3, 58, 31 };

private:
    void resizeBar();
    QTextDocument& nameText();
    std::unique_ptr<QTextDocument> mText; ///< the name, laid out on first paint
    bool mHeadingShown = true;
    double mBarW = 0; ///< the bar the heading's text asks for
    double mRoom = 0; ///< the room up to the next heading, 0 unlimited
    double mNameRaise = 0; ///< units the name rises into the bottle's foot
};
