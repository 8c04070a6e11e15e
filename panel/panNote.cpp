#include "panel/panNote.h"

#include "chemdb/CGN.h"
#include "chemdb/cDb.h"
#include "chemdb/ui/cRichText.h"
#include "panel/PanelArt.h"
#include "panel/iPanelPart.h"
#include "panel/iShelf.h"
#include "panel/iShelfHost.h"
#include "platform/qt/PointerRouter.h"
#include "settings/iLoc.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

#include <cmath>

namespace {

const QRectF kCard(-140, -76, 280, 140);

QString num(double v)
{
    return QString::fromStdString(CGN::NumText(v));
}

void button(QPainter& p, const QRectF& r, const QString& text, bool on)
{
    p.setPen(QPen(QColor(0x0A, 0x5E, 0xAF), 1.2));
    p.setBrush(on ? QColor(0x0A, 0x5E, 0xAF) : QColor(0xe8, 0xf1, 0xf8));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), r.height() / 2 - 1, r.height() / 2 - 1);
    p.setPen(on ? Qt::white : QColor(0x0A, 0x5E, 0xAF));
    p.setFont(PanelArt::font(10));
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

panNote::panNote(iShelfHost& host, iShelf& shelf, QGraphicsItem* parent)
    : Clip(parent)
    , mHost(host)
    , mShelf(shelf)
{
    setFrameCount(kEnd);
    setScript(kRest, [this](Clip& c) {
        c.stop();
        fill();
    });
    setScript(kEnd, [](Clip& c) {
        c.gotoAndStop(1);
        c.setVisible(false);
    });
    setVisible(false);
    setY(2);
    btnReactions = new iPanelPart(
        QRectF(0, 0, 84, 22),
        [this](QPainter& p, const QRectF& r, const iPanelPart&) {
            button(p, r, QStringLiteral("Reactions ") + txtReaction, false);
        },
        this);
    btnData = new iPanelPart(
        QRectF(0, 0, 84, 22),
        [](QPainter& p, const QRectF& r, const iPanelPart&) {
            button(p, r, QStringLiteral("Data"), false);
        },
        this);
    btnStar = new iPanelPart(
        QRectF(-13, -13, 26, 26),
        [this](QPainter& p, const QRectF& r, const iPanelPart&) {
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                const double a = (36 * i - 90) * 3.14159265 / 180;
                const double rad = i % 2 ? 4.5 : 11;
                star << r.center() + QPointF(rad * std::cos(a), rad * std::sin(a));
            }
            p.setPen(QPen(QColor(0xd8, 0x9a, 0x10), 1.4));
            p.setBrush(starred ? QColor(0xff, 0xc8, 0x2a) : QColor(255, 255, 255, 0));
            p.drawPolygon(star);
        },
        this);
    addPart(QStringLiteral("btnReactions"), btnReactions);
    addPart(QStringLiteral("btnData"), btnData);
    addPart(QStringLiteral("btnStar"), btnStar);
    layoutButtons();
    PointerRouter& r = mHost.pointer();
    r.onBegin(this, [](const PointerEvent&) {});
    r.onBegin(btnReactions, [this](const PointerEvent&) { showPage(Page::Reactions); });
    r.onBegin(btnData, [this](const PointerEvent&) { showPage(Page::Data); });
    r.onBegin(btnStar, [this](const PointerEvent&) { toggleStar(); });
}

panNote::~panNote() = default;

void panNote::layoutButtons()
{
    btnReactions->setPos(kCard.left() + 14, kCard.bottom() - 30);
    btnData->setPos(kCard.left() + 14, kCard.bottom() - 30);
    btnStar->setPos(kCard.right() - 22, kCard.top() + 22);
    btnReactions->setVisible(page == Page::Data);
    btnStar->setVisible(page == Page::Data);
    btnData->setVisible(page == Page::Reactions);
}

void panNote::open()
{
    setVisible(true);
    page = Page::Data;
    layoutButtons();
    gotoAndPlay(2);
}

void panNote::close(bool animated)
{
    if (currentFrame() == 1 || currentFrame() >= kClose)
        return;
    if (animated) {
        gotoAndPlay(kClose);
    } else {
        gotoAndStop(1);
        setVisible(false);
    }
}

void panNote::fill()
{
    const cDb& db = mHost.tables();
    const std::string& key = mShelf.noteName2;
    const cChem* c = db.chem(key);
    const int s = c ? static_cast<int>(db.cLoadNum(key, "cState")) : 0;
    if (s == 0) {
        page = Page::Mixture;
        txtName = mShelf.noteName;
        txtName.remove(QLatin1Char('_'));
        layoutButtons();
        update();
        return;
    }
    page = Page::Data;
    txtName = QString::fromStdString(c->aname);
    movState = s;
    txtMo = num(c->mm);
    txtReaction = QString::number(mShelf.getFmlNumber(key));
    // A row without the density of this state shows none rather than a made-up one.
    const bool hasDensity = std::holds_alternative<double>(db.cLoad(key, "ds" + std::to_string(s)));
    txtDe = hasDensity ? num(db.cLoadNum(key, "cDensity")) : QStringLiteral("-");
    starred = c->star.value_or(false);
    txtMe = c->mp < 9000 ? num(c->mp) + QStringLiteral("°C") : QString();
    txtBo = c->bp < 9000 ? num(c->bp) + QStringLiteral("°C") : QString();
    if (key == "H2O")
        txtSo = QStringLiteral("-");
    else if (c->solu < 10000)
        txtSo = num(c->solu);
    else
        txtSo = iLoc::LG == "zh" ? QStringLiteral("互溶") : QStringLiteral("miscible");
    reactions = mShelf.getFml(key);
    txtReaction2 = txtReaction;
    mList.reset();
    layoutButtons();
    btnReactions->update();
    btnStar->update();
    update();
}

void panNote::toggleStar()
{
    cDb& db = mHost.tables();
    cChem* c = db.chem(mShelf.noteName2);
    if (!c)
        return;
    const bool now = c->star ? !*c->star : true;
    db.cSaveStar(c->nm, now);
    starred = now;
    btnStar->update();
}

void panNote::showPage(Page p)
{
    if (page == Page::Mixture)
        return;
    page = p;
    layoutButtons();
    update();
}

void panNote::iProg()
{
    if (isVisible())
        advance();
    if (isVisible()) {
        const int f = currentFrame();
        const double t
            = f <= kRest ? (f - 1) / double(kRest - 1) : (kEnd - f) / double(kEnd - kClose);
        setOpacity(std::clamp(t, 0.0, 1.0));
        setScale(0.85 + 0.15 * std::clamp(t, 0.0, 1.0));
    }
}

QRectF panNote::boundingRect() const
{
    return kCard.adjusted(-2, -2, 2, 12);
}

void panNote::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(kCard, 14, 14);
    QPainterPath tail;
    tail.moveTo(-9, kCard.bottom() - 1);
    tail.lineTo(0, kCard.bottom() + 10);
    tail.lineTo(9, kCard.bottom() - 1);
    card = card.united(tail);
    QLinearGradient g(kCard.topLeft(), kCard.bottomLeft());
    g.setColorAt(0, QColor(0xfb, 0xfd, 0xfe));
    g.setColorAt(1, QColor(0xe6, 0xee, 0xf4));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x6f, 0x93, 0xb0), 1.5));
    p.drawPath(card);

    const QColor ink(0x22, 0x31, 0x40), soft(0x5a, 0x6b, 0x7a);
    p.setPen(ink);
    p.setFont(PanelArt::font(13));
    const QRectF title(kCard.left() + 14, kCard.top() + 8, kCard.width() - 60, 24);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
        p.fontMetrics().elidedText(txtName, Qt::ElideRight, int(title.width())));
    if (page == Page::Mixture) {
        p.setFont(PanelArt::font(10, false));
        p.setPen(soft);
        p.drawText(kCard.adjusted(14, 40, -14, -14), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("No state of its own at the lab temperature."));
        return;
    }
    if (page == Page::Reactions) {
        if (!mList) {
            mList = std::make_unique<QTextDocument>();
            mList->setDocumentMargin(0);
            cRichText::Options o;
            o.basePt = 9;
            o.colour = ink;
            cRichText::setMarkup(*mList, reactions.empty() ? std::string("-") : reactions, o);
            mList->setTextWidth((kCard.width() - 28) / 0.8);
        }
        p.save();
        p.setClipRect(kCard.adjusted(10, 34, -10, -34));
        p.translate(kCard.left() + 14, kCard.top() + 36);
        p.scale(0.8, 0.8);
        mList->drawContents(&p);
        p.restore();
        p.setFont(PanelArt::font(10, false));
        p.setPen(soft);
        p.drawText(QRectF(kCard.right() - 100, kCard.bottom() - 30, 86, 22),
            Qt::AlignRight | Qt::AlignVCenter, txtReaction2 + QStringLiteral(" reactions"));
        return;
    }
    // The state icon: a grain, a drop or a puff.
    const QPointF si(kCard.right() - 50, kCard.top() + 22);
    p.setPen(Qt::NoPen);
    p.setBrush(movState == 1 ? QColor(0x9a, 0x8a, 0x70)
            : movState == 2  ? QColor(0x4f, 0x9f, 0xd8)
                             : QColor(0xb8, 0xc8, 0xd4));
    if (movState == 1)
        p.drawRect(QRectF(si - QPointF(6, 6), QSizeF(12, 12)));
    else
        p.drawEllipse(si, 7, movState == 2 ? 8 : 6);

    const QString rows[][2] = {
        { QStringLiteral("Molar mass"), txtMo + QStringLiteral(" g/mol") },
        { QStringLiteral("Density"),
            txtDe == QStringLiteral("-") ? txtDe : txtDe + QStringLiteral(" g/mL") },
        { QStringLiteral("Melting point"), txtMe.isEmpty() ? QStringLiteral("-") : txtMe },
        { QStringLiteral("Boiling point"), txtBo.isEmpty() ? QStringLiteral("-") : txtBo },
        { QStringLiteral("Solubility"), txtSo },
    };
    double y = kCard.top() + 36;
    for (const auto& row : rows) {
        p.setFont(PanelArt::font(9.5, false));
        p.setPen(soft);
        p.drawText(QRectF(kCard.left() + 14, y, 110, 15), Qt::AlignLeft | Qt::AlignVCenter, row[0]);
        p.setFont(PanelArt::font(9.5));
        p.setPen(ink);
        p.drawText(
            QRectF(kCard.left() + 110, y, 156, 15), Qt::AlignLeft | Qt::AlignVCenter, row[1]);
        y += 14;
    }
}
