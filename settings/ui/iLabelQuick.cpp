/*
 * Draws the six label kinds as a column and tells which one lies under a point. Each entry picks
 * its colours from mLit, which iProg() copies from the host's label type. kindAt() only answers a
 * question: it neither changes the choice nor lights anything. A new kind therefore has to reach
 * the host first and lights up here at the next iProg().
 */
#include "settings/ui/iLabelQuick.h"

#include "settings/ui/SettingsArt.h"
#include "settings/ui/iSettingsHost.h"
#include "settings/ui/labelKinds.h"

#include <QPainter>

namespace {

constexpr double kW = 190, kH = 46, kGap = 4;

} // namespace

iLabelQuick::iLabelQuick(iSettingsHost& host, QPointF labelButton, QGraphicsItem* parent)
    : Clip(parent)
    , mHost(host)
{
    // The column stays on the screen: it hangs below the button, right-aligned when need be.
    const double left = std::min(labelButton.x() - kW / 2, 1024 - kW - 12);
    setPos(left, labelButton.y() + 34);
    // Six rows of 46 units with gaps of 4 end at 5 * 50 + 46 = 296. The panel runs from -8 to 304,
    // which leaves a margin of 8 above and below the entries.
    auto* back = new iDrawn(
        QRectF(-8, -8, kW + 16, 6 * (kH + kGap) + 12),
        [](QPainter& p, const QRectF& r) {
            p.setPen(QPen(QColor(0x6f, 0x93, 0xb0), 1.5));
            p.setBrush(QColor(0x22, 0x31, 0x40, 235));
            p.drawRoundedRect(r, 16, 16);
        },
        this);
    back->setZValue(-1);
    for (int n = 0; n < 6; ++n) {
        auto* e = new iDrawn(
            QRectF(0, n * (kH + kGap), kW, kH),
            [this, n](QPainter& p, const QRectF& r) {
                const bool on = mLit == n;
                p.setPen(Qt::NoPen);
                p.setBrush(on ? QColor(0x3d, 0x8f, 0xe0) : QColor(255, 255, 255, 22));
                p.drawRoundedRect(r, 12, 12);
                const cLabelKind& k = kLabelKinds[static_cast<std::size_t>(n)];
                QString t = QString::fromStdString(SettingsTexts::text(k.text));
                if (*k.unit)
                    t += QStringLiteral("  ") + QString::fromUtf8(k.unit);
                QFont f = SettingsArt::font(14);
                const QRectF tr = r.adjusted(14, 0, -10, 0);
                // The insets leave 190 - 24 = 166 units for the text. A label 200 units wide is
                // drawn at 0.83 of the font size; the factor stops at 0.7, reached at about 237
                // units.
                const double w = QFontMetricsF(f).horizontalAdvance(t);
                if (w > tr.width())
                    f.setPointSizeF(f.pointSizeF() * std::max(0.7, tr.width() / w));
                p.setFont(f);
                p.setPen(on ? Qt::white : QColor(0xe4, 0xec, 0xf2));
                p.drawText(tr, Qt::AlignLeft | Qt::AlignVCenter, t);
            },
            this);
        entries[static_cast<std::size_t>(n)] = e;
        addPart(QStringLiteral("l%1").arg(n), e);
    }
}

int iLabelQuick::kindAt(QPointF scenePoint) const
{
    if (!isVisible())
        return -1;
    // A point in the 4-unit gap between two rows belongs to no entry and gives -1. The bounding
    // rectangle may be larger than the entry's own, so the second test decides.
    for (std::size_t n = 0; n < entries.size(); ++n)
        if (entries[n]->sceneBoundingRect().contains(scenePoint)
            && entries[n]->mapRectToScene(entries[n]->rect()).contains(scenePoint))
            return static_cast<int>(n);
    return -1;
}

void iLabelQuick::iProg()
{
    const int n = mHost.labelType();
    // The entries are repainted only when the kind differs. mLit starts at -1, so the first kind
    // read from 0 to 5 always lights its row.
    if (n == mLit)
        return;
    mLit = n;
    for (iDrawn* e : entries)
        e->update();
}
