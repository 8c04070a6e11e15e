#include "panel/tools/iDTMeter.h"

#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "core/cDomain.h"
#include "report/ActionType.h"

#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const QString kFile = QStringLiteral("tools/Thermometer.svg");
/// The value box's inside, in the thermometer's units.
const QRectF kBox(16, -78, 78, 26);
/// The column's scale: its top stands at kColumnTop for kHot °C and at the bulb for kCold.
constexpr double kCold = -100, kHot = 400;
/// The bulb's centre and the column's highest point, in the thermometer's units.
constexpr double kBulb = 100, kColumnTop = -60;

} // namespace

iDTMeter::iDTMeter(iLab& lab, QGraphicsItem* parent)
    : Clip(parent)
    , iHandTool(lab)
{
    setFlag(ItemHasNoContents, true);
    setAcceptedMouseButtons(Qt::NoButton);
    auto* body = new Clip(this);
    body->setArt(kFile, QStringLiteral("Body"));
    addPart(QStringLiteral("Body"), body);
    // The column is a plain bar: it changes its height with every reading, and a picture
    // scaled anew each time would be drawn anew each time.
    Column = new QGraphicsRectItem(this);
    Column->setPen(Qt::NoPen);
    Column->setBrush(QColor(0xd3, 0x26, 0x1d));
    Column->setZValue(1);
    Value = new Clip(this);
    Value->setArt(kFile, QStringLiteral("Value"));
    Value->setZValue(2);
    addPart(QStringLiteral("Value"), Value);
    txtVal = new QGraphicsSimpleTextItem(Value);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(17);
    font.setWeight(QFont::DemiBold);
    txtVal->setFont(font);
    txtVal->setBrush(QColor(0x1d, 0x2b, 0x36));
    Value->setVisible(false);
    setVisible(false);
    setColumn(20);
}

std::string iDTMeter::text(double celsius)
{
    if (!std::isfinite(celsius))
        return "--°C";
    // Rounded first, so that -0.04 reads 0.0 and not -0.0.
    double v = std::round(celsius * 10) / 10;
    if (v == 0)
        v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return std::string(buf) + "°C";
}

std::string iDTMeter::shown() const
{
    return Value->isVisible() ? txtVal->text().toStdString() : std::string();
}

void iDTMeter::setColumn(double celsius)
{
    // The column grows up from the bulb, at whole tenths of its height.
    const double k
        = std::round(std::clamp((celsius - kCold) / (kHot - kCold), 0.0, 1.0) * 320) / 320;
    const double top = kBulb - 4 - k * (kBulb - 4 - kColumnTop);
    const QRectF r(-1.7, top, 3.4, kBulb - top);
    if (Column->rect() != r)
        Column->setRect(r);
}

void iDTMeter::d_dt(const PointerEvent& e)
{
    mLab.iDt = true;
    take(e);
    setPos(e.pos);
    setVisible(true);
    Value->setVisible(false);
    iDting = false;
    dtObj = nullptr;
    setColumn(mLab.cDm.sTemp);
    followFrames(true);
}

void iDTMeter::onMove(const PointerEvent& e)
{
    setPos(e.pos);
}

void iDTMeter::onFrame()
{
    auto* v = qobject_cast<iDevice*>(mLab.iHitTool(pos()));
    if (!v || !v->iLife) {
        if (iDting) {
            iDting = false;
            Value->setVisible(false);
            setColumn(mLab.cDm.sTemp);
        }
        return;
    }
    if (!iDting || v != dtObj) {
        mLab.record(ActionType::TESTDT, v->iBase::iUID);
        dipSound(v);
        mStay = 0;
    }
    // Left in the vessel for a while, the thermometer starts the logger on it.
    if (++mStay == kLogAfter)
        mLab.iSetLogged(v, true);
    iDting = true;
    dtObj = v;
    const double t = v->iGetTemp();
    const QString s = QString::fromStdString(text(t));
    if (txtVal->text() != s) {
        txtVal->setText(s);
        const QRectF r = txtVal->boundingRect();
        txtVal->setPos(kBox.center() - r.center());
    }
    Value->setVisible(true);
    setColumn(t);
}

void iDTMeter::onEnd(const PointerEvent&)
{
    setVisible(false);
    Value->setVisible(false);
    mLab.iDt = false;
    iDting = false;
    dtObj = nullptr;
}
