/*
 * Shows a card with a short notice over a darkened screen. The constructor builds everything once
 * and hidden; PT() fills in the texts and shows it. A tap on the shade or on the close button
 * leads to close(), which hides it but keeps it for the next PT().
 */
#include "settings/ui/iPTHolder.h"

#include "platform/qt/PointerRouter.h"
#include "platform/qt/iBtnCo.h"
#include "settings/ui/SettingsArt.h"
#include "settings/ui/SettingsTexts.h"

#include <QPainter>

namespace {

const QRectF kCard(-260, -120, 520, 240);

} // namespace

iPTHolder::iPTHolder(PointerRouter& pointer, QGraphicsItem* parent)
    : Clip(parent)
{
    setVisible(false);
    auto* shade = new iDrawn(
        QRectF(0, 0, 1024, 768),
        [](QPainter& p, const QRectF& r) { p.fillRect(r, QColor(0, 0, 0, 110)); }, this);
    pointer.onTap(shade, [this](const PointerEvent&) { close(); });
    auto* card = new iDrawn(
        kCard, [](QPainter& p, const QRectF& r) { SettingsArt::card(p, r); }, this);
    // The card's rectangle is centred on its own origin, so this position puts it in the middle of
    // the 1024 x 768 screen. The children below use coordinates from that centre.
    card->setPos(512, 384);
    // The card has a handler of its own that does nothing; only the shade and pClose call close().
    pointer.onBegin(card, [](const PointerEvent&) {});
    mTitle = new iText(QRectF(-220, -100, 440, 44), card);
    mTitle->setAlignment(Qt::AlignCenter);
    // A few of the table's cells as its picture.
    new iDrawn(
        QRectF(-110, -46, 220, 60),
        [](QPainter& p, const QRectF& r) {
            static const char* kCells[] = { "H", "He", "Li", "C", "N", "O", "Na", "Cl" };
            const double w = r.width() / 8;
            for (int i = 0; i < 8; ++i) {
                // Each of the eight cells has 220 / 8 = 27.5 units, less a margin of 2 on either
                // side. Odd cells sit 12 units lower, so the lowest edge is at 12 + 23.5 = 35.5,
                // within the height of 60.
                const QRectF c(r.left() + i * w + 2, r.top() + (i % 2) * 12, w - 4, w - 4);
                p.setPen(QPen(QColor(0x6f, 0x93, 0xb0), 1.2));
                p.setBrush(i < 2 ? QColor(0xe3, 0xf0, 0xfc) : QColor(0xfd, 0xf1, 0xe0));
                p.drawRoundedRect(c, 4, 4);
                p.setPen(SettingsArt::kInk);
                p.setFont(SettingsArt::font(10));
                p.drawText(c, Qt::AlignCenter, QString::fromLatin1(kCells[i]));
            }
        },
        card);
    mText = new iText(QRectF(-220, 24, 440, 70), card);
    mText->setWrap(true);
    mText->setAlignment(Qt::AlignCenter);
    mText->setColor(SettingsArt::kMuted);
    pClose = new iBtnCo(pointer, QRectF(-22, -22, 44, 44), card);
    pClose->setPos(kCard.right() - 38, kCard.top() + 36);
    pClose->setIcon([](QPainter& p, const QRectF& r, QColor ink) {
        const QPointF c = r.center();
        p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
        p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
    });
    pClose->setOnTap([this] { close(); });
}

void iPTHolder::PT()
{
    // Texts and fonts are set here and not in the constructor, so a language changed since the
    // last opening takes effect.
    mTitle->setText(QString::fromStdString(SettingsTexts::text(SettingsTexts::PeriodicTable)));
    mTitle->setFont(SettingsArt::font(22));
    mText->setText(QString::fromStdString(SettingsTexts::text(SettingsTexts::PTSoon)));
    mText->setFont(SettingsArt::font(15, false));
    setVisible(true);
}

void iPTHolder::close()
{
    setVisible(false);
}
