#pragma once
// The mixture-name dialog on the device popup's "Save" page: a name field filled with the name
// proposed for the vessel's contents, its placeholder while it is empty, and the save and cancel
// buttons. Save takes the trimmed name; an empty one leaves the save button faded and disabled.

#include <QGraphicsObject>

#include <functional>
#include <string>

class QGraphicsProxyWidget;
class QLineEdit;
class PointerRouter;
class iBtnCo;

class AnmSave : public QGraphicsObject {
    Q_OBJECT
public:
    /// `width`: the row width in the popup's units; the dialog takes three rows of `rowH`.
    AnmSave(PointerRouter& pointer, double width, double rowH, QGraphicsItem* parent);

    /// Fills the field with `proposed`, refreshes, and puts the keyboard's focus in the field
    /// with the cursor at its start.
    void open(const std::string& proposed);
    /// Hides the dialog and lets its presses go.
    void close();
    /// The placeholder and the save button as the field's text says: empty (after trimming)
    /// shows the placeholder and disables save.
    void refresh();
    /// The field's text, trimmed.
    std::string name() const;
    /// The words in the current language.
    void texts();

    /// Called with the trimmed name by the save button.
    std::function<void(const std::string&)> onSave;
    std::function<void()> onCancel;

    QLineEdit* txtName = nullptr;
    QGraphicsProxyWidget* txtProxy = nullptr;
    iBtnCo* btnSave = nullptr;
    iBtnCo* btnCancel = nullptr;
    /// The placeholder shows (the field is empty).
    bool titleShown() const;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override { }

private:
    double mW, mRowH;
};
