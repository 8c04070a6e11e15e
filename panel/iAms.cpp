/*
 * Fills, places and draws a small bubble in one of two modes. In mode 1 a caller pushes in each
 * new text through showAmount, while in mode 2 every iProg tick reads the vessel afresh until the
 * time runs out. Both modes share the text fields that paint reads, and iClose ends either by
 * hiding the bubble and setting iN to 0.
 */
#include "panel/iAms.h"

#include "bench/vessel/iDevice.h"
#include "chemdb/CGN.h"
#include "core/cDevice.h"
#include "core/cGroup.h"
#include "panel/PanelArt.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

iAms::iAms(QGraphicsItem* parent)
    : Clip(parent)
{
    setFrameCount(2);
    setAcceptedMouseButtons(Qt::NoButton);
}

void iAms::iSet(iDevice* vessel)
{
    iDv = vessel;
    if (vessel)
        setPos(vessel->x(), vessel->y());
}

void iAms::iStart(int mode)
{
    iN = mode;
    gotoAndStop(mode == 2 ? 2 : 1);
    setVisible(true);
    update();
}

// The mode is set before the first reading because showVolume may call iClose; in the reverse
// order a dead vessel would leave an open bubble.
void iAms::iMag(iDevice* vessel)
{
    iSet(vessel);
    iStart(2);
    frames = 0;
    showVolume();
}

void iAms::iClose()
{
    setVisible(false);
    iN = 0;
    frames = 0;
}

void iAms::showAmount(double v, const std::string& unit, const std::string& mol)
{
    // Exactly 10 keeps the small look; only a crossing of the limit restarts the swell, not each
    // new value.
    const bool nowBig = v > 10;
    if (nowBig != big) {
        big = nowBig;
        ++switches;
        mSwitchAnim = 6;
    }
    txtAmount = QString::fromStdString(CGN::AmountText(v));
    txtAmount1 = QString::fromStdString(unit);
    txtAmount2 = QString::fromStdString(mol);
    txtAmount3 = mol.empty() ? QString() : QStringLiteral("mol");
    update();
}

void iAms::iProg()
{
    if (mSwitchAnim > 0) {
        --mSwitchAnim;
        update();
    }
    if (iN != 2)
        return;
    // Ticks 1 to 90 refresh the volume, and the 91st closes the bubble.
    if (++frames > 90) {
        iClose();
        return;
    }
    showVolume();
}

void iAms::showVolume()
{
    iDevice* v = iDv;
    auto dev = v ? v->device() : nullptr;
    cGroup* g = v ? v->group() : nullptr;
    if (!v || !v->iLife || !g) {
        iClose();
        return;
    }
    const double vol = std::round(g->cGetTotalMVol() * 10) / 10;
    txtAmount = QString::fromStdString(CGN::NumText(vol));
    txtAmount1 = QStringLiteral("mL");
    // A missing or zero capacity becomes 1, so the division below stays defined.
    const double cap = dev && dev->cVol > 0 ? dev->cVol : 1;
    // The bubble rides at the liquid's surface: 100 mL in a 250 mL vessel lifts it 0.4 of the
    // slot's scaled height, and overfilling stops at the top.
    const double filled
        = std::min(1.0, g->cGetTotalMVol() / cap) * v->slot().height() * v->depthScale();
    setPos(v->x(), v->y() - filled);
    update();
}

QRectF iAms::boundingRect() const
{
    return QRectF(-150, -40, 110, 80);
}

void iAms::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    // The bubble sits left of the vessel with its tail toward it; it swells a little on a switch.
    const double pulse = 1 + 0.04 * mSwitchAnim;
    const double w = (big ? 96 : 86) * pulse;
    const double h = (iN == 2 || txtAmount2.isEmpty() ? 34 : 52) * pulse;
    // The right edge stays at -46, so a swelling bubble grows away from the vessel.
    QRectF r(-46 - w, -h / 2, w, h);
    QPainterPath path;
    path.addRoundedRect(r, 12, 12);
    QPainterPath tail;
    tail.moveTo(r.right() - 2, -7);
    tail.lineTo(r.right() + 10, 0);
    tail.lineTo(r.right() - 2, 7);
    tail.closeSubpath();
    // Uniting the shapes removes the outline where the tail overlaps the body.
    path = path.united(tail);
    p.setPen(QPen(QColor(0x0A, 0x5E, 0xAF), 1.5));
    p.setBrush(big ? QColor(0xff, 0xf6, 0xdc, 240) : QColor(0xf4, 0xf8, 0xfb, 240));
    p.drawPath(path);
    p.setPen(QColor(0x0A, 0x5E, 0xAF));
    QFont f = PanelArt::font(big ? 15 : 14);
    p.setFont(f);
    const QString line1 = txtAmount + QLatin1Char(' ') + txtAmount1;
    if (iN == 2 || txtAmount2.isEmpty()) {
        p.drawText(r, Qt::AlignCenter, line1);
        return;
    }
    p.drawText(
        QRectF(r.left(), r.top() + 4, r.width(), r.height() / 2 - 2), Qt::AlignCenter, line1);
    p.setFont(PanelArt::font(11, false));
    p.setPen(QColor(0x44, 0x55, 0x66));
    p.drawText(QRectF(r.left(), r.center().y(), r.width(), r.height() / 2 - 4), Qt::AlignCenter,
        txtAmount2 + QLatin1Char(' ') + txtAmount3);
}
