#pragma once
// Notices at the foot of the bench: what the user must know about their lab that the lab itself
// cannot show (it cannot be saved, the stored one was damaged). Each notice is a box of wrapped
// text built in the current language whenever it is laid out; a closable one goes on a tap,
// the others stay while their cause lasts and let taps through to the bench.

#include <QGraphicsObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

struct cStoreProblem;
struct cTableDamage;
class PointerRouter;

class iNotice : public QGraphicsObject {
    Q_OBJECT
public:
    /// Builds the text of a notice in the current language.
    using Text = std::function<QString()>;

    iNotice(PointerRouter& pointer, QGraphicsItem* parent = nullptr);
    ~iNotice() override;

    /// Shows (or replaces) the notice under `key`.
    void show(const std::string& key, Text text, bool closable);
    /// Takes the notice under `key` away (nothing when there is none).
    void hide(const std::string& key);
    bool showing(const std::string& key) const;
    /// The texts shown, bottom to top, as they read now.
    std::vector<QString> texts() const;
    /// The text of one notice as it reads now, "" when it is not shown.
    QString textOf(const std::string& key) const;
    /// Where the notice under `key` stands, in the bench's coordinates (empty when none).
    QRectF boxOf(const std::string& key) const;
    /// Lays the notices out again when the language has changed since.
    void iProg();

    /// "Your lab cannot be saved: ..." with the cause in words a user can act on.
    static QString storeText(const cStoreProblem& problem);
    /// The stored lab was damaged and was kept at `aside`.
    static QString movedText(const std::string& aside);
    /// The tables cannot be used, so the stored lab was not opened (and is kept as it is).
    static QString tablesText(const cTableDamage& damage);
    /// The restore left `parts` parts of the stored lab out, among them portions of the
    /// chemicals `chemicals`; the stored code was kept under the key `kept`.
    static QString leftOutText(
        int parts, const std::vector<std::string>& chemicals, const std::string& kept);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
        QWidget* widget = nullptr) override;

    static constexpr double kBottom = 728; ///< foot of the lowest box, above the table's edge
    static constexpr double kWidth = 720; ///< widest box

private:
    struct Entry {
        std::string key;
        Text text;
        bool closable = false;
        QString shown; ///< the text as last laid out
        QRectF box; ///< in item coordinates
    };
    void layout();
    void tapped(QPointF scenePos);

    PointerRouter& mPointer;
    std::vector<Entry> mEntries; ///< bottom to top
    std::string mLang; ///< the language of the last layout
    QRectF mBounds;
};
