/*
 * Shows the lab report as a card over the dimmed window behind it, and turns it into a picture or
 * plain text for sharing. Opening a report renders its last lines and keeps the earlier markup in
 * mHead; reaching the top of the scroll range moves the next block from mHead into the document.
 * The full markup is also kept for the plain text, which does not depend on how much has been
 * loaded. The share pane is a replaceable child that starts transparent and gains opacity with
 * each tick() while mFading is set.
 */
#include "report/ui/iReporter.h"

#include "chemdb/ui/cRichText.h"
#include "chemdb/ui/cRingGlyph.h"
#include "report/iReport.h"
#include "settings/iLoc.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QScroller>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Reads the language at each call. The match is exact, so any code but "zh", "tw" included,
// selects the English words of this viewer.
bool chinese()
{
    return iLoc::LG == "zh";
}

/// Latin text in Noto Sans; Chinese in the Simplified face, which Qt does not pick by itself.
QFont reportFont(double pt)
{
    QFont f;
    f.setFamilies({ QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC") });
    f.setPointSizeF(pt);
    return f;
}

// Both texts have to be UTF-8. The choice is made at the moment of the call, so a label already
// set keeps its language until retranslate() runs again.
QString tr2(const char* en, const char* zh)
{
    return QString::fromUtf8(chinese() ? zh : en);
}

/// Where the last `lines` lines of the markup begin (0 when it has no more), and the colour tag
/// in force there, so that they are coloured as in the whole.
std::size_t openingStart(const std::string& markup, int lines, std::string& colour)
{
    // `at` holds the position of a line break, and each pass of the loop steps back to the one
    // before. For "a\nb\nc\n" and 2 lines it goes from 5 to 3 to 1, and the final ++ gives 2, the
    // start of "b\nc\n".
    std::size_t at = markup.size();
    // The markup ends with a line break: the last line ends there.
    if (at > 0 && markup[at - 1] == '\n')
        --at;
    for (int n = 0; n < lines; ++n) {
        // The search starts one before `at`, or it would find the same break again. At position 0
        // there is nothing before, and at - 1 would wrap round, hence the separate case.
        const std::size_t nl = at == 0 ? std::string::npos : markup.rfind('\n', at - 1);
        if (nl == std::string::npos)
            return 0;
        at = nl;
    }
    ++at;
    // The nearest tag that opens before the cut sets the colour there. A tag that begins exactly
    // at the cut ends after it and is not copied, since the lines bring it themselves. With no tag
    // found, `colour` stays as the caller passed it.
    const std::size_t tag = markup.rfind("<font", at);
    if (tag != std::string::npos) {
        const std::size_t end = markup.find('>', tag);
        if (end != std::string::npos && end < at)
            colour = markup.substr(tag, end + 1 - tag);
    }
    return at;
}

const char* kButtonStyle
    = "QPushButton { background: #2f6f8f; color: white; border: none; border-radius: 8px;"
      " padding: 8px 22px; }"
      "QPushButton:pressed { background: #24566f; }";

} // namespace

// Builds the widgets once and leaves the viewer hidden; showReport() fills and shows it. With a
// parent it covers the parent's area and follows its size through the event filter.
iReporter::iReporter(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("iReporter"));
    // The dimming is painted by paintEvent(), so the viewer itself takes no background from a
    // style sheet; the card does.
    setAttribute(Qt::WA_StyledBackground, false);
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    } else {
        resize(1024, 768);
    }

    mCard = new QWidget(this);
    mCard->setObjectName(QStringLiteral("reportCard"));
    mCard->setAttribute(Qt::WA_StyledBackground, true);
    // The viewer's own rules, so that a style sheet of the window behind it does not show through.
    setStyleSheet(QStringLiteral(
        "#reportCard { background: #fbfaf6; border-radius: 14px; }"
        "QLabel { background: transparent; }"
        "QFrame#reportRule { background: #dedbd2; border: none; }"
        "QScrollBar:vertical { width: 10px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: #c9c6bc; border-radius: 5px; min-height: 40px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: #efece4;"
        " border-radius: 5px; }"));

    btnBack = new QPushButton(mCard);
    btnShare = new QPushButton(mCard);
    for (QPushButton* b : { btnBack, btnShare }) {
        b->setFont(reportFont(12));
        b->setStyleSheet(QString::fromLatin1(kButtonStyle));
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(40);
    }
    title = new QLabel(mCard);
    QFont tf = reportFont(20);
    tf.setBold(true);
    title->setFont(tf);
    title->setStyleSheet(QStringLiteral("color: #333333;"));
    datetxt = new QLabel(mCard);
    datetxt->setFont(reportFont(12));
    datetxt->setStyleSheet(QStringLiteral("color: #666666;"));

    MainTxt = new QTextBrowser(mCard);
    MainTxt->setFrameShape(QFrame::NoFrame);
    MainTxt->setReadOnly(true);
    // A click on a link must not make the browser load another page in place of the report.
    MainTxt->setOpenLinks(false);
    MainTxt->setFont(reportFont(kTextPt));
    // The font and margin belong to the document, not to the browser, so showReport() has to set
    // them again on each document it puts in.
    MainTxt->document()->setDefaultFont(reportFont(kTextPt));
    MainTxt->document()->setDocumentMargin(4);
    MainTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MainTxt->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    // A long report opens on its newest lines; the earlier ones come in as it is scrolled to them.
    connect(MainTxt->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // showEarlier() moves the bar away from the minimum by the height it added, so the next
        // block waits until the reader scrolls to the top again.
        if (v == MainTxt->verticalScrollBar()->minimum())
            showEarlier();
    });
    // A finger drags the report up and down, with momentum.
    QScroller::grabGesture(MainTxt->viewport(), QScroller::LeftMouseButtonGesture);

    auto* head = new QHBoxLayout;
    head->setSpacing(16);
    head->addWidget(btnBack);
    head->addSpacing(8);
    head->addWidget(title);
    head->addWidget(datetxt, 0, Qt::AlignBottom);
    head->addStretch(1);
    head->addWidget(btnShare);

    auto* rule = new QFrame(mCard);
    rule->setObjectName(QStringLiteral("reportRule"));
    rule->setFixedHeight(1);

    auto* col = new QVBoxLayout(mCard);
    col->setContentsMargins(28, 20, 20, 20);
    col->setSpacing(12);
    col->addLayout(head);
    col->addWidget(rule);
    col->addWidget(MainTxt, 1);

    connect(btnBack, &QPushButton::clicked, this, &iReporter::onBack);
    connect(btnShare, &QPushButton::clicked, this, &iReporter::onShare);

    // The pane has to exist before retranslate(), which gives the placeholder its texts;
    // makePlaceholder() leaves them empty.
    setSharePane(makePlaceholder());
    retranslate();
    hide();
}

// Made without a parent: setSharePane() takes it over. The object names are the link to
// retranslate(), which finds the label and the button by them.
QWidget* iReporter::makePlaceholder()
{
    auto* pane = new QWidget;
    pane->setObjectName(QStringLiteral("SharePane"));
    pane->setAttribute(Qt::WA_StyledBackground, true);
    pane->setStyleSheet(
        QStringLiteral("#SharePane { background: white; border: 1px solid #d0cdc4;"
                       " border-radius: 14px; } QLabel { background: transparent; }"));
    auto* label = new QLabel(pane);
    label->setObjectName(QStringLiteral("shareTitle"));
    label->setFont(reportFont(16));
    label->setAlignment(Qt::AlignCenter);
    auto* close = new QPushButton(pane);
    close->setObjectName(QStringLiteral("shareClose"));
    close->setFont(reportFont(12));
    close->setStyleSheet(QString::fromLatin1(kButtonStyle));
    auto* l = new QVBoxLayout(pane);
    l->setContentsMargins(24, 24, 24, 24);
    l->addWidget(label, 1);
    l->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, pane, &QWidget::hide);
    pane->resize(420, 220);
    return pane;
}

// Takes ownership of the pane by making it a child; null changes nothing. The pane starts hidden
// and fully transparent, with no fade running.
void iReporter::setSharePane(QWidget* pane)
{
    if (!pane)
        return;
    // Deletion waits for the event loop, so a pane can be replaced from a handler of its own
    // signals. Passing the current pane again must not delete it.
    if (SharePane && SharePane != pane)
        SharePane->deleteLater();
    SharePane = pane;
    pane->setParent(this);
    // The widget owns its effect, and setting a new one deletes the one before, so mShareFade has
    // to be renewed with the pane.
    mShareFade = new QGraphicsOpacityEffect(pane);
    mShareFade->setOpacity(0);
    pane->setGraphicsEffect(mShareFade);
    pane->hide();
    mFading = false;
    placeSharePane();
}

void iReporter::retranslate()
{
    btnBack->setText(tr2("Back", "返回"));
    btnShare->setText(tr2("Share", "分享"));
    title->setText(tr2("Lab Report", "实验报告"));
    if (SharePane) {
        // A pane without children of these names is left alone and has to translate itself.
        if (auto* l = SharePane->findChild<QLabel*>(QStringLiteral("shareTitle")))
            l->setText(tr2("Share the report", "分享实验报告"));
        if (auto* b = SharePane->findChild<QPushButton*>(QStringLiteral("shareClose")))
            b->setText(tr2("Close", "关闭"));
    }
}

void iReporter::Report(iReport& report)
{
    // DoReport() returns a reference to the report's own cache, which later actions change;
    // showReport() copies what it keeps.
    showReport(report.DoReport(), report.ddate());
}

void iReporter::showReport(const std::string& markup, const std::string& date)
{
    retranslate();
    // The same heading as iReport::PlainTxt(), kept in English whatever the language.
    mPlainHead = "Lab Report\n" + date + "\n\n";
    mPlainMarkup = markup;
    cRichText::Options o;
    o.basePt = kTextPt;
    o.glyphScale = kGlyphScale;
    o.colour = QColor(0x66, 0x66, 0x66);
    // picture() paints at scale 2, so the ring images are made for a ratio of at least 2 even on a
    // plain screen.
    o.dpr = std::max<qreal>(2, devicePixelRatioF());
    mOptions = o;
    std::string colour;
    const std::size_t opening = openingStart(markup, kOpeningLines, colour);
    // The part not yet shown. It has to be set before the new document goes in, because
    // showEarlier() reads it whenever the bar reaches its minimum.
    mHead = markup.substr(0, opening);
    // MainTxt as parent does two things: it destroys the document with the viewer, and it marks it
    // as one to delete here when the next report replaces it.
    auto* doc = new QTextDocument(MainTxt);
    doc->setDefaultFont(reportFont(kTextPt));
    doc->setDocumentMargin(4);
    cRichText::setMarkup(*doc, opening == 0 ? markup : colour + markup.substr(opening), o);
    // The viewer's first document is its text control's, which goes with setDocument; the
    // ones made here are the viewer's own.
    QTextDocument* old = MainTxt->document();
    if (old && old->parent() != MainTxt)
        old = nullptr;
    MainTxt->setDocument(doc);
    delete old;
    datetxt->setText(QString::fromStdString(date));
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    show();
    raise();
    // The newest lines are at the end: show them.
    MainTxt->verticalScrollBar()->setValue(MainTxt->verticalScrollBar()->maximum());
}

// Moves up to kOpeningLines lines from the end of mHead to the top of the document. If that
// constant were 100, a report of 250 lines would open with 100, then load 100, then the last 50,
// after which mHead is empty and calls return at once.
void iReporter::showEarlier()
{
    if (mHead.empty())
        return;
    std::string colour;
    const std::size_t from = openingStart(mHead, kOpeningLines, colour);
    std::vector<cRichText::Glyph> glyphs;
    const QString html = cRichText::toQtHtml(colour + mHead.substr(from), mOptions, &glyphs);
    // Cut after the conversion, which still needed the text behind `from`.
    mHead.resize(from);
    QTextDocument* doc = MainTxt->document();
    // The images have to be in the document before the HTML that names them is inserted and laid
    // out. A drawing already used by later lines is not made twice.
    for (const cRichText::Glyph& g : glyphs)
        if (doc->resource(QTextDocument::ImageResource, QUrl(g.name)).isNull())
            doc->addResource(QTextDocument::ImageResource, QUrl(g.name),
                cRingGlyph::image(g.cp, g.emPx, g.colour, mOptions.dpr));
    // What shows stays where it is: the earlier lines come in above it.
    // (The scroll bar learns the new height later: it is given the height that came in now.)
    QScrollBar* bar = MainTxt->verticalScrollBar();
    const int value = bar->value();
    const qreal before = doc->size().height();
    QTextCursor at(doc);
    at.movePosition(QTextCursor::Start);
    at.insertHtml(html);
    const int grown = static_cast<int>(std::lround(doc->size().height() - before));
    // The range grows first, because setValue() clamps to the maximum. If the document grows from
    // 4000 to 6500 with the bar at 0, the bar goes to 2500 and the line that was on top stays
    // there.
    bar->setMaximum(bar->maximum() + grown);
    bar->setValue(value + grown);
}

void iReporter::hideSharePane()
{
    if (SharePane) {
        SharePane->hide();
        mFading = false;
        if (mShareFade)
            mShareFade->setOpacity(0);
    }
}

// Paints the viewer without buttons or share pane, then puts back their visibility and the scroll
// position.
QImage iReporter::picture()
{
    // The whole report is in the viewer and shows from its start.
    while (!complete())
        showEarlier();
    // Read after the loading above, which shifts the bar; a value taken earlier would point at
    // other lines when restored.
    QScrollBar* bar = MainTxt->verticalScrollBar();
    const int at = bar->value();
    bar->setValue(bar->minimum());
    // isHidden() tells whether the pane itself was hidden, so an open pane is shown again and a
    // closed one stays closed.
    const bool pane = SharePane && !SharePane->isHidden();
    btnBack->hide();
    btnShare->hide();
    if (SharePane)
        SharePane->hide();
    mDrawingPicture = true;
    QImage image(2048, 1536, QImage::Format_RGB32);
    image.fill(QColor(0xFF, 0xFF, 0xFF));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The image is 2048 × 1536, so a viewer of 1024 × 768 fills it exactly, with text drawn at
        // double resolution rather than enlarged.
        p.scale(2, 2);
        // DrawChildren alone leaves out the window background, which would cover the white fill.
        render(&p, QPoint(), QRegion(rect()), QWidget::DrawChildren);
    }
    mDrawingPicture = false;
    btnBack->show();
    btnShare->show();
    if (pane)
        SharePane->show();
    bar->setValue(at);
    return image;
}

// Builds a separate document from the full markup, so the text is whole even while the viewer has
// loaded just its end, and the viewer is not disturbed.
std::string iReporter::plainText() const
{
    QTextDocument doc;
    cRichText::setMarkup(doc, mPlainMarkup, cRichText::Options {});
    QString text = QString::fromStdString(mPlainHead) + doc.toPlainText();
    // Ring drawings are pictures in the text: a mail takes only the words around them.
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text.toStdString();
}

void iReporter::onBack()
{
    // Everything is hidden before the signal goes out, so its receivers find the viewer already
    // closed.
    hideSharePane();
    hide();
    emit backPressed();
}

void iReporter::onShare()
{
    if (SharePane) {
        // Starts from 0 each time, whatever opacity an earlier showing had reached, and centres
        // the pane for its present size before it appears.
        mShareFade->setOpacity(0);
        placeSharePane();
        SharePane->show();
        SharePane->raise();
        mFading = true;
    }
    emit sharePressed();
}

void iReporter::tick()
{
    if (!mFading || !mShareFade)
        return;
    // One step of 0.1 per call, so the fade takes ten ticks and its speed is the caller's. Ten
    // additions of 0.1 give slightly less than 1 in floating point; the 0.999 threshold turns that
    // into exactly 1.0, which ends the fade.
    const double o = std::min(1.0, mShareFade->opacity() + 0.1);
    mShareFade->setOpacity(o >= 0.999 ? 1.0 : o);
    if (mShareFade->opacity() >= 1.0)
        mFading = false;
}

double iReporter::shareOpacity() const
{
    // A hidden pane counts as 0 even though its effect may still hold a higher value.
    if (!SharePane || SharePane->isHidden() || !mShareFade)
        return 0;
    return mShareFade->opacity();
}

void iReporter::placeSharePane()
{
    if (!SharePane)
        return;
    const QSize s = SharePane->size();
    // A pane of 420 × 220 in a viewer of 1024 × 768 goes to (302, 274).
    SharePane->move((width() - s.width()) / 2, (height() - s.height()) / 2);
}

bool iReporter::eventFilter(QObject* watched, QEvent* event)
{
    // The new geometry leads to resizeEvent(), which lays out the card and the pane. The event is
    // not consumed, so the parent handles its own resize as usual.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void iReporter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At 1024 × 768 the card leaves a 40 px margin of dimmed lab around it.
    const int mx = std::max(12, width() / 25), my = std::max(12, height() / 20);
    // At 1024 × 768 the divisions give 40 and 38, so the card is 944 × 692. The floor of 12
    // applies below a width of 300 or a height of 240.
    mCard->setGeometry(rect().adjusted(mx, my, -mx, -my));
    placeSharePane();
}

bool iReporter::event(QEvent* e)
{
    // Mouse, wheel and touch events stop here, so that the window behind does not react to input
    // on the dimmed area.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        QWidget::event(e);
        // Has to follow the base call: QWidget's default mouse and wheel handlers ignore the
        // event, which would pass it on to the parent.
        e->accept();
        return true;
    default:
        return QWidget::event(e);
    }
}

void iReporter::paintEvent(QPaintEvent*)
{
    // The picture of the report is on white: the lab behind is not dimmed in it.
    if (mDrawingPicture)
        return;
    QPainter p(this);
    // An alpha of 170 out of 255 covers about two thirds, so what lies behind remains faintly
    // visible.
    p.fillRect(rect(), QColor(16, 24, 32, 170));
}
