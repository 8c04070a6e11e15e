/*
 * Builds the label chooser: a card with a title, a close button and six buttons, one for each
 * label kind. The constructor creates the parts once, and enter() then fills in texts, fonts and
 * the checked mark for the current language. A tap passes through SetLabel(), which stores the
 * choice in the host, refreshes the mark and leaves the page. Taps are ignored while the host is
 * closing.
 */
#include "settings/ui/iLabelPage.h"

#include "platform/qt/PointerRouter.h"
#include "platform/qt/iBtnCo.h"
#include "settings/ui/SettingsArt.h"
#include "settings/ui/iSettingsHost.h"
#include "settings/ui/labelKinds.h"

#include <QPainter>

namespace {

const QRectF kCard(-270, -170, 540, 340);

} // namespace

iLabelPage::iLabelPage(iSettingsHost& host, QGraphicsItem* parent)
    : Clip(parent)
    , mHost(host)
{
    // kCard is centred on the item's origin, so this puts it in the middle of the 1024 x 768
    // layout.
    setPos(512, 384);
    auto* board = new iDrawn(
        kCard, [](QPainter& p, const QRectF& r) { SettingsArt::card(p, r); }, this);
    addPart(QStringLiteral("Board"), board);
    host.pointer().onBegin(board, [](const PointerEvent&) {});
    mTitle = new iText(QRectF(-200, kCard.top() + 14, 400, 44), this);
    mTitle->setAlignment(Qt::AlignCenter);
    pClose = new iBtnCo(host.pointer(), QRectF(-22, -22, 44, 44), this);
    pClose->setPos(kCard.right() - 38, kCard.top() + 36);
    pClose->setIcon([](QPainter& p, const QRectF& r, QColor ink) {
        const QPointF c = r.center();
        p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
        p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
    });
    pClose->setOnTap([this] {
        if (!mHost.closing())
            mHost.quit();
    });
    addPart(QStringLiteral("pClose"), pClose);
    for (int n = 0; n < 6; ++n) {
        auto* b = new iBtnCo(host.pointer(), QRectF(0, 0, 240, 56), this);
        // Two columns, filled row by row: n = 3 lands at x = 10, y = -14.
        b->setPos(-250 + (n % 2) * 260, -86 + (n / 2) * 72);
        b->setOnTap([this, n] {
            if (!mHost.closing())
                SetLabel(n);
        });
        addPart(QString::fromLatin1(kLabelKinds[static_cast<std::size_t>(n)].button), b);
        buttons[static_cast<std::size_t>(n)] = b;
    }
    enter();
}

void iLabelPage::enter()
{
    mTitle->setText(QString::fromStdString(SettingsTexts::text(SettingsTexts::Labels)));
    mTitle->setFont(SettingsArt::font(22));
    for (std::size_t n = 0; n < buttons.size(); ++n) {
        const cLabelKind& k = kLabelKinds[n];
        QString t = QString::fromStdString(SettingsTexts::text(k.text));
        // Tests the first character, so a kind with an empty unit gets no brackets.
        if (*k.unit)
            t += QStringLiteral(" (") + QString::fromUtf8(k.unit) + QStringLiteral(")");
        buttons[n]->setText(t);
        buttons[n]->setFont(SettingsArt::font(15));
    }
    mark();
}

void iLabelPage::SetLabel(int n)
{
    if (n < 0 || n > 5)
        return;
    mHost.setLabel(n);
    mark();
    mHost.quit();
}

void iLabelPage::mark()
{
    // Read back from the host, so the mark shows what it holds. A value outside 0 to 5 leaves all
    // buttons unchecked.
    const int n = mHost.labelType();
    mSel = n + 1;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(static_cast<int>(i) == n);
}
