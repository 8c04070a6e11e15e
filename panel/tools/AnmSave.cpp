/*
 * Asks for a name in a one-line field with a save and a cancel button stacked below it, and
 * reports the outcome through the onSave and onCancel callbacks. open() renews the wording, puts
 * in a proposed name and takes the keyboard; from then on each change of the text runs refresh(),
 * which decides whether saving is possible. Neither callback path hides the item here, so that
 * takes a call to close().
 */
#include "panel/tools/AnmSave.h"

#include "panel/tools/MixtureTexts.h"
#include "platform/qt/iBtnCo.h"
#include "settings/iLoc.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>

namespace {

QString word(MixtureTexts::Word w)
{
    const std::string_view t = MixtureTexts::text(w, iLoc::LG);
    // The view carries its own length, so the text need not end in a null.
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

} // namespace

AnmSave::AnmSave(PointerRouter& pointer, double width, double rowH, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , mW(width)
    , mRowH(rowH)
{
    setFlag(ItemHasNoContents, true);
    txtName = new QLineEdit;
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setFrame(false);
    // Long names are kept whole; the field scrolls through them.
    txtName->setMaxLength(2000);
    txtName->setStyleSheet(QStringLiteral("QLineEdit { color: #1f2a33; background: white;"
                                          " border: 1px solid #9fb3c2; border-radius: 6px;"
                                          " padding: 0 6px; }"));
    txtProxy = new QGraphicsProxyWidget(this);
    // The proxy takes ownership of the field, and as a child of this item it goes with it.
    txtProxy->setWidget(txtName);
    // Rows start mRowH apart and are 8 units shorter: with mRowH 40 the field spans 0 to 32 and
    // the save button starts at 40.
    txtProxy->setGeometry(QRectF(0, 0, mW, mRowH - 8));
    QObject::connect(txtName, &QLineEdit::textChanged, this, [this] { refresh(); });
    QObject::connect(txtName, &QLineEdit::returnPressed, this, [this] {
        // Enter reaches the field even while the button is inactive, hence the same check as for a
        // tap.
        if (btnSave->active() && onSave)
            onSave(name());
    });

    const QRectF plate(0, 0, mW, mRowH - 8);
    btnSave = new iBtnCo(pointer, plate, this);
    btnSave->setStyle(iBtnCo::Style::Accent);
    btnSave->setPos(0, mRowH);
    btnSave->setOnTap([this] {
        if (btnSave->active() && onSave)
            onSave(name());
    });
    btnCancel = new iBtnCo(pointer, plate, this);
    btnCancel->setPos(0, 2 * mRowH);
    btnCancel->setOnTap([this] {
        if (onCancel)
            onCancel();
    });
    // Needs the field and both buttons to exist already.
    texts();
    setVisible(false);
}

void AnmSave::texts()
{
    const QFont face = iBtnCo::face(13, iLoc::LG);
    txtName->setFont(face);
    txtName->setPlaceholderText(word(MixtureTexts::Placeholder));
    btnSave->setText(word(MixtureTexts::Save));
    btnCancel->setText(word(MixtureTexts::Cancel));
    btnSave->setFont(face);
    btnCancel->setFont(face);
}

void AnmSave::open(const std::string& proposed)
{
    texts();
    txtName->setText(QString::fromStdString(proposed));
    // setText() emits textChanged only if the text differs, so reopening with the same proposal
    // would otherwise skip this.
    refresh();
    setVisible(true);
    txtProxy->setFocus();
    txtName->setFocus();
    // The proposal is selected from its start, so a name typed at once takes its place.
    txtName->setSelection(txtName->text().size(), -txtName->text().size());
    if (QInputMethod* keyboard = QGuiApplication::inputMethod())
        keyboard->show();
}

void AnmSave::close()
{
    btnSave->cancel();
    btnCancel->cancel();
    txtName->clearFocus();
    setVisible(false);
}

void AnmSave::refresh()
{
    // A name of spaces alone counts as empty.
    const bool empty = txtName->text().trimmed().isEmpty();
    btnSave->setActive(!empty);
}

std::string AnmSave::name() const
{
    return txtName->text().trimmed().toStdString();
}

bool AnmSave::titleShown() const
{
    // Untrimmed, unlike refresh(): a single space already hides the placeholder.
    return txtName->text().isEmpty();
}
