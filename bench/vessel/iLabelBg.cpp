/*
 * Fills and paints one line of text pairs, a name on the left and a quantity on the right. The
 * constructor copies the state colours once, and each iProg call then reads the vessel's group
 * afresh, so no pointer to a portion is kept between frames. Once iProg finds nothing to show it
 * clears iLife and leaves the old texts standing. Painting draws just the plate, as the texts are
 * child items.
 */
#include "bench/vessel/iLabelBg.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "chemdb/iSubscriptor.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"

#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QPainter>

namespace {

// The mask drops the top byte and QColor::fromRgb ignores alpha, so the colour is opaque.
QColor rgb(std::uint32_t c)
{
    return QColor::fromRgb(static_cast<QRgb>(c & 0xFFFFFF));
}

// Qt draws point sizes relative to 72 dpi here: the design sizes are in layout units.
QFont rowFont(int size, bool bold)
{
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

} // namespace

iLabelBg::iLabelBg(iDevice& vessel, int index, QGraphicsItem* parent)
    : Clip(parent)
    , iDv(&vessel)
    , ids(index)
{
    setAcceptedMouseButtons(Qt::NoButton);
    const cDomain& d = vessel.iLabs->cDm;
    sCol1 = d.sCol1;
    sCol2 = d.sCol2;
    sCol3 = d.sCol3;
    sCol4 = d.sCol4;
    txtName = new QGraphicsSimpleTextItem(this);
    txtName->setFont(rowFont(mSize, true));
    txtName->setPos(6, 2);
    txtL1 = new QGraphicsSimpleTextItem(this);
    txtL1->setFont(rowFont(13, false));
    txtL1->setBrush(QColor(235, 240, 245));
}

QColor iLabelBg::nameColor() const
{
    return txtName->brush().color();
}
QString iLabelBg::name() const
{
    return txtName->text();
}
QString iLabelBg::value() const
{
    return txtL1->text();
}

void iLabelBg::iProg(int labelType)
{
    cGroup* g = iDv->group();
    const auto* stack = g ? &g->cStack : nullptr;
    // The order matters: a negative index is refused before the cast would turn it into a huge
    // one, and the entry is tested for null before its mass is read.
    if (!stack || ids < 0 || static_cast<std::size_t>(ids) >= stack->size()
        || !(*stack)[static_cast<std::size_t>(ids)]
        || (*stack)[static_cast<std::size_t>(ids)]->cMass < 0) {
        iLife = false;
        return;
    }
    const cMatter& p = *(*stack)[static_cast<std::size_t>(ids)];
    // State 0 shares the solid's colour, and the clamp keeps odd states inside the table: 7 reads
    // entry 4, sCol4.
    const std::uint32_t cols[] = { sCol1, sCol1, sCol2, sCol3, sCol4 };
    const QColor col = rgb(cols[std::clamp(p.cState, 0, 4)]);
    if (txtName->brush().color() != col)
        txtName->setBrush(col);
    // An unknown sample names none of what it holds.
    const QString nm = iDv->iUnknown
        ? QString::fromStdString(iDv->iSample)
        : QString::fromStdString(iSubscriptor::iSub(p.cRName.empty() ? p.cName : p.cRName));
    // The name is set every frame; a size chosen for it applies from the following frame.
    if (mNextSize != mSize) {
        mSize = mNextSize;
        txtName->setFont(rowFont(mSize, true));
    }
    if (nm != txtName->text())
        txtName->setText(nm);
    // A 12-character name arriving at size 15 is drawn at 15 in this call and at 11 from the next.
    mNextSize = nm.size() >= 10 ? 11 : 15;
    const auto& keys = iDv->iLabs->cDm.sLbAry;
    const std::string key = labelType >= 0 && static_cast<std::size_t>(labelType) < keys.size()
        ? keys[static_cast<std::size_t>(labelType)]
        : "";
    // cShow reads the published stack, which the rows' indices follow.
    const QString v = QString::fromStdString(key.empty() ? std::string() : g->cShow(ids, key));
    if (v != txtL1->text()) {
        txtL1->setText(v);
        // Right-aligned, so the text must be set before it is measured: a width of 40 gives x =
        // 110 - 6 - 40 = 64.
        txtL1->setPos(kWidth - 6 - txtL1->boundingRect().width(), 3);
    }
    txtName->setY((kHeight - txtName->boundingRect().height()) / 2);
}

QRectF iLabelBg::boundingRect() const
{
    return QRectF(0, 0, kWidth, kHeight);
}

void iLabelBg::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(255, 255, 255, 60), 0.8));
    painter->setBrush(QColor(20, 28, 40, 190));
    // The half-unit inset keeps the 0.8 wide outline inside boundingRect.
    painter->drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 5, 5);
}
