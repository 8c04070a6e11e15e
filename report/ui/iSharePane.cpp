/*
 * Builds a pane of a title, three buttons and a message line, and carries out what the buttons ask
 * for against the viewer it sits in. Saving takes the viewer's picture to the picture service;
 * mailing turns the viewer's plain text into a link for the URL service. A failure goes through
 * say(), which leaves the pane open with a message, while a saved picture closes pane and viewer
 * together.
 */
#include "report/ui/iSharePane.h"

#include "platform/qt/iPictureSaver.h"
#include "platform/qt/iUrlOpener.h"
#include "report/cMailLink.h"
#include "report/ui/ShareTexts.h"
#include "report/ui/iReporter.h"
#include "settings/iLoc.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString word(ShareTexts::Word w)
{
    // A string view need not end in a zero byte, so its length is passed along.
    const std::string_view t = ShareTexts::text(w, iLoc::LG);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QFont paneFont(double pt)
{
    QFont f;
    f.setFamilies({ QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC") });
    f.setPointSizeF(pt);
    return f;
}

} // namespace

iSharePane::iSharePane(iReporter& viewer, iPictureSaver* pictures, iUrlOpener* urls)
    : mViewer(viewer)
    , mPictures(pictures)
    , mUrls(urls)
{
    setObjectName(QStringLiteral("SharePane"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "#SharePane { background: white; border: 1px solid #d0cdc4; border-radius: 14px; }"
        "QLabel { background: transparent; color: #333333; }"
        "QLabel#shareMessage { color: #a33a2a; }"
        "QPushButton { background: #2f6f8f; color: white; border: none; border-radius: 8px;"
        " padding: 10px 22px; }"
        "QPushButton:pressed { background: #24566f; }"
        "QPushButton#shareBack { background: #e9e6de; color: #333333; }"
        "QPushButton#shareBack:pressed { background: #d6d2c8; }"));
    title = new QLabel(this);
    QFont tf = paneFont(16);
    tf.setBold(true);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    btnsa = new QPushButton(this);
    btnse = new QPushButton(this);
    btnback = new QPushButton(this);
    btnback->setObjectName(QStringLiteral("shareBack"));
    for (QPushButton* b : { btnsa, btnse, btnback }) {
        b->setFont(paneFont(13));
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumHeight(44);
    }
    message = new QLabel(this);
    message->setObjectName(QStringLiteral("shareMessage"));
    message->setFont(paneFont(11));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setTextFormat(Qt::PlainText);
    message->hide();

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(28, 22, 28, 22);
    l->setSpacing(12);
    l->addWidget(title);
    l->addWidget(btnsa);
    l->addWidget(btnse);
    l->addWidget(message);
    l->addWidget(btnback);
    connect(btnsa, &QPushButton::clicked, this, &iSharePane::savePicture);
    connect(btnse, &QPushButton::clicked, this, &iSharePane::sendMail);
    connect(btnback, &QPushButton::clicked, this, &iSharePane::back);
    retranslate();
    // Comes last, when the widgets and the size are set: from here the viewer is the pane's parent
    // and owns it.
    mViewer.setSharePane(this);
}

void iSharePane::retranslate()
{
    title->setText(word(ShareTexts::Title));
    btnsa->setText(word(ShareTexts::SavePicture));
    btnse->setText(word(ShareTexts::SendMail));
    btnback->setText(word(ShareTexts::Back));
    // isHidden() tells whether the message itself was hidden; isVisible() would also be false
    // while the whole pane is hidden. The message line takes the extra 70 of height.
    setFixedSize(440, message->isHidden() ? 270 : 340);
}

void iSharePane::showEvent(QShowEvent* event)
{
    // A message belongs to the last attempt; the words follow the language chosen since.
    message->hide();
    // Must follow the hiding of the message: retranslate() reads that state and so brings the
    // height back from 340 to 270.
    retranslate();
    QWidget::showEvent(event);
}

void iSharePane::say(const QString& text)
{
    message->setText(text);
    message->show();
    // The new height has to be set before placeSharePane() centres the pane by its size.
    setFixedSize(440, 340);
    mViewer.placeSharePane();
}

void iSharePane::savePicture()
{
    // The report stays in the viewer whatever happens: a picture that could not be saved says
    // so here and the viewer stays open.
    if (!mPictures || !mPictures->allowed()) {
        say(word(ShareTexts::NotSaved));
        return;
    }
    const QImage picture = mViewer.picture();
    if (!mPictures->save(picture)) {
        say(word(ShareTexts::NotSaved));
        return;
    }
    // The pane is hidden and its opacity reset before the viewer closes; a child left unhidden
    // would show again with its parent.
    back();
    mViewer.close();
}

void iSharePane::sendMail()
{
    // The subject stays English in every language; only the Cut words follow LG. A link that
    // opened leaves the pane and the viewer as they are.
    const std::string link = cMailLink::link("Lab Report", mViewer.plainText(),
        std::string(ShareTexts::text(ShareTexts::Cut, iLoc::LG)));
    if (!mUrls || !mUrls->open(link))
        say(word(ShareTexts::NoMail));
}

void iSharePane::back()
{
    hide();
    // Sets the opacity back to 0 as well, so the next fade-in starts from nothing.
    mViewer.hideSharePane();
}
