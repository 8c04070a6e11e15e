/*
 * Keeps a stack of keyed text boxes at the foot of the bench and words the messages they carry.
 * Showing or hiding a notice changes the entry list and runs the layout, which rebuilds and
 * measures the texts and stacks the boxes upward; painting, hit testing and the text getters then
 * use those stored results. A language change is picked up by the periodic check, which lays
 * everything out again. The static text builders touch no notice, so callers can wrap them in the
 * function that a notice calls at each layout.
 */
#include "bench/iNotice.h"

#include "chemdb/cRowCheck.h"
#include "platform/iStore.h"
#include "platform/qt/PointerRouter.h"
#include "settings/iLoc.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double kPadX = 14; ///< text inset from the box's sides
constexpr double kPadY = 9; ///< ... and from its top and bottom
constexpr double kStripe = 5; ///< the warning stripe down the left side
constexpr double kClose = 26; ///< room for the close mark of a closable box
constexpr double kGap = 6; ///< between stacked boxes
// Used both for measuring and for drawing; if the two differed, text would wrap differently from
// the box made for it.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

/// The text in the current language: Simplified and Traditional Chinese, else English.
QString pick(const char* en, const char* zh, const char* tw)
{
    if (iLoc::LG == "zh")
        return QString::fromUtf8(zh);
    if (iLoc::LG == "tw")
        return QString::fromUtf8(tw);
    return QString::fromUtf8(en);
}

/// A path as the user knows it: the home folder as "~".
QString shortPath(const std::string& path)
{
    QString p = QDir::cleanPath(QString::fromStdString(path));
    const QString home = QDir::homePath();
    // The slash after the home folder stops a sibling such as /home/u2 from matching home /home/u.
    if (!home.isEmpty() && home != QLatin1String("/")
        && (p == home || p.startsWith(home + QLatin1Char('/'))))
        p = QLatin1Char('~') + p.mid(home.size());
    return QDir::toNativeSeparators(p);
}

QString folderOf(const std::string& path)
{
    // QFileInfo::path only splits the string, so this works for a file that does not exist.
    return shortPath(QFileInfo(QString::fromStdString(path)).path().toStdString());
}

// Layout measures with this font and paint draws with it, so both must take it from here. The
// Chinese family follows the language; all but "tw" get the Simplified one.
QFont noticeFont()
{
    QFont f;
    f.setFamilies({ QStringLiteral("Noto Sans"),
        iLoc::LG == "tw" ? QStringLiteral("Noto Sans CJK TC")
                         : QStringLiteral("Noto Sans CJK SC") });
    f.setPixelSize(15);
    return f;
}

} // namespace

iNotice::iNotice(PointerRouter& pointer, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , mPointer(pointer)
{
    // Taps come through the pointer router instead of the scene's own mouse events.
    setAcceptedMouseButtons(Qt::NoButton);
    mPointer.onBegin(this, [this](const PointerEvent& e) { tapped(e.pos); });
    setVisible(false);
}

// The router forgets an item when it goes; it may have gone first (it is the bench's member).
iNotice::~iNotice() = default;

void iNotice::show(const std::string& key, Text text, bool closable)
{
    auto it = std::find_if(
        mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
    // A new key goes to the end of the list and so on top of the stack; a known key keeps its
    // place and only its text and closable flag change.
    if (it == mEntries.end())
        it = mEntries.insert(mEntries.end(), Entry { key, {}, false, {}, {} });
    it->text = std::move(text);
    it->closable = closable;
    layout();
}

void iNotice::hide(const std::string& key)
{
    const auto n = std::erase_if(mEntries, [&](const Entry& e) { return e.key == key; });
    // Boxes above a removed one must move down; an unknown key changes nothing and needs no
    // layout.
    if (n > 0)
        layout();
}

bool iNotice::showing(const std::string& key) const
{
    return std::any_of(
        mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.key == key; });
}

std::vector<QString> iNotice::texts() const
{
    std::vector<QString> out;
    for (const Entry& e : mEntries)
        out.push_back(e.shown);
    return out;
}

QString iNotice::textOf(const std::string& key) const
{
    for (const Entry& e : mEntries)
        if (e.key == key)
            return e.shown;
    return {};
}

QRectF iNotice::boxOf(const std::string& key) const
{
    // Boxes are stored in item coordinates and mapped to the parent's here.
    for (const Entry& e : mEntries)
        if (e.key == key)
            return mapRectToParent(e.box);
    return {};
}

void iNotice::iProg()
{
    // Cheap enough to call often: without a language change it costs one comparison.
    if (!mEntries.empty() && mLang != iLoc::LG)
        layout();
}

// Places the boxes from kBottom upward, each centred on x 512. For a text 300 wide and 20 high in
// a box that is not closable, w is 300 + 28 + 5 = 333 and h is 20 + 18 = 38, so the box spans y
// 690 to 728 and the next one ends at 684.
void iNotice::layout()
{
    // Must come before mBounds changes, because the scene still has the item filed under its old
    // bounds.
    prepareGeometryChange();
    mLang = iLoc::LG;
    const QFontMetricsF fm(noticeFont());
    double bottom = kBottom;
    mBounds = {};
    for (Entry& e : mEntries) {
        // Calling an empty std::function throws, so an entry without a builder gets an empty text.
        e.shown = e.text ? e.text() : QString();
        const double room = kWidth - 2 * kPadX - kStripe - (e.closable ? kClose : 0);
        // The width limits the wrapping, 687 or 661 when closable; the height of 10000 just leaves
        // room for as many lines as needed.
        const QRectF text = fm.boundingRect(QRectF(0, 0, room, 10000), kTextFlags, e.shown);
        // The cap matters when a word too long to wrap makes the measured text wider than the room
        // given.
        const double w
            = std::min(kWidth, text.width() + 2 * kPadX + kStripe + (e.closable ? kClose : 0));
        const double h = text.height() + 2 * kPadY;
        e.box = QRectF(512 - w / 2, bottom - h, w, h);
        bottom -= h + kGap;
        mBounds |= e.box;
    }
    setVisible(!mEntries.empty());
    update();
}

void iNotice::tapped(QPointF scenePos)
{
    const QPointF p = mapFromScene(scenePos);
    for (const Entry& e : mEntries)
        if (e.closable && e.box.contains(p)) {
            // Hiding erases from the list being walked, so the loop must end here. Boxes never
            // overlap, so no other box could hold the point.
            hide(e.key);
            return;
        }
}

QRectF iNotice::boundingRect() const
{
    return mBounds;
}

QPainterPath iNotice::shape() const
{
    // Only a box that goes on a tap takes the tap; through the others the bench stays usable.
    QPainterPath path;
    for (const Entry& e : mEntries)
        if (e.closable)
            path.addRect(e.box);
    return path;
}

void iNotice::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(noticeFont());
    for (const Entry& e : mEntries) {
        QPainterPath box;
        box.addRoundedRect(e.box, 8, 8);
        painter->fillPath(box, QColor(33, 43, 49, 238));
        // The clip makes the stripe follow the rounded corners; this inner save and restore ends
        // it before the text and cross are drawn.
        painter->save();
        painter->setClipPath(box);
        painter->fillRect(
            QRectF(e.box.left(), e.box.top(), kStripe, e.box.height()), QColor(255, 179, 0));
        painter->restore();
        // Takes off the same insets that layout added: a box 333 wide gives back the 300 its text
        // measured. Change both together.
        const QRectF text
            = e.box.adjusted(kStripe + kPadX, kPadY, -kPadX - (e.closable ? kClose : 0), -kPadY);
        painter->setPen(Qt::white);
        painter->drawText(text, kTextFlags, e.shown);
        if (e.closable) {
            // A cross in the right margin says the box goes on a tap.
            const QPointF c(e.box.right() - kPadX - 6, e.box.center().y());
            // The cross reaches from 25 to 15 units off the right side, within the 40 that a
            // closable box keeps free of text.
            painter->setPen(QPen(QColor(200, 210, 215), 2, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
            painter->drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
        }
    }
    painter->restore();
}

// Each cause is a fragment without capital or full stop, since it is set into the closing sentence
// after a colon. Kind None returns early, so no problem gives an empty string.
QString iNotice::storeText(const cStoreProblem& problem)
{
    using K = cStoreProblem::Kind;
    const QString path = shortPath(problem.path);
    const QString detail = QString::fromStdString(problem.detail);
    QString cause;
    switch (problem.kind) {
    case K::None:
        return {};
    case K::ReadOnlyFile:
        cause = pick("the file %1 is read-only", "文件 %1 是只读的", "檔案 %1 是唯讀的").arg(path);
        break;
    case K::ReadOnlyFolder:
        cause = pick("the folder %1 cannot be written", "文件夹 %1 不可写入", "資料夾 %1 無法寫入")
                    .arg(path);
        break;
    case K::DiskFull:
        // A full disk is described by the folder, as the file itself is not at fault.
        cause = pick("the disk that holds %1 is full", "存放 %1 的磁盘已满", "存放 %1 的磁碟已滿")
                    .arg(folderOf(problem.path));
        break;
    case K::CannotOpen:
        // Passing both values to one arg call fills them in a single pass, so a percent sign in
        // the path cannot be taken for the second marker.
        cause = pick(
            "the file %1 cannot be opened (%2)", "无法打开文件 %1（%2）", "無法開啟檔案 %1（%2）")
                    .arg(path, detail);
        break;
    case K::WriteFailed:
        cause = pick(
            "writing the file %1 failed (%2)", "写入文件 %1 失败（%2）", "寫入檔案 %1 失敗（%2）")
                    .arg(path, detail);
        break;
    }
    return pick("Your lab cannot be saved: %1. Changes are kept until Kolbrin is closed.",
        "你的实验无法保存：%1。更改只保留到关闭 Kolbrin 为止。",
        "你的實驗無法儲存：%1。變更只保留到關閉 Kolbrin 為止。")
        .arg(cause);
}

QString iNotice::movedText(const std::string& aside)
{
    return pick("Your stored lab was damaged and could not be read. It was kept as %1, and the "
                "bench starts empty.",
        "保存的实验已损坏，无法读取。它已另存为 %1，实验台从空白开始。",
        "儲存的實驗已損壞，無法讀取。它已另存為 %1，實驗台從空白開始。")
        .arg(shortPath(aside));
}

// Here each cause is a full sentence with its own full stop, because it stands alone inside the
// closing text. Kind None gives an empty string.
QString iNotice::tablesText(const cTableDamage& damage)
{
    using K = cTableDamage::Kind;
    const QString file = QString::fromStdString(damage.file);
    // The list is joined with the separator of the current language, and only the ChemicalsLost
    // sentence uses it.
    QString names;
    for (const std::string& n : damage.names)
        names += (names.isEmpty() ? QString() : pick(", ", "、", "、")) + QString::fromStdString(n);
    QString cause;
    switch (damage.kind) {
    case K::None:
        return {};
    case K::Unreadable:
        cause = pick("The table %1 cannot be read.", "无法读取数据表 %1。", "無法讀取資料表 %1。")
                    .arg(file);
        break;
    case K::Empty:
        cause
            = pick("The table %1 is empty.", "数据表 %1 是空的。", "資料表 %1 是空的。").arg(file);
        break;
    case K::LineFeeds:
        cause = pick("The lines of %1 end in line feeds only, so it reads as one record.",
            "%1 的各行只以换行符结尾，因此被读成一条记录。",
            "%1 的各行只以換行字元結尾，因此被讀成一筆記錄。")
                    .arg(file);
        break;
    case K::NoRows:
        cause = pick("The table %1 holds no rows.", "数据表 %1 没有任何数据行。",
            "資料表 %1 沒有任何資料列。")
                    .arg(file);
        break;
    case K::RowsUnusable:
        // Each arg call fills the lowest marker left, so the numbers decide what goes where and a
        // translation may reorder them. With count 3 and of 200, English reads "3 of the 200 rows"
        // while the Chinese texts put the 200 first.
        cause = pick("%2 of the %3 rows of %1 cannot be used.", "%1 的 %3 行中有 %2 行无法使用。",
            "%1 的 %3 列中有 %2 列無法使用。")
                    .arg(file)
                    .arg(damage.count)
                    .arg(damage.of);
        break;
    case K::ChemicalsLost:
        cause = pick("%1 of the %2 reactions name chemicals that no chemical table holds (%3): "
                     "rows of the chemical tables are missing.",
            "%2 个反应中有 %1 个用到了化学品表中没有的化学品（%3）：化学品表缺少数据行。",
            "%2 個反應中有 %1 個用到了化學品表中沒有的化學品（%3）：化學品表缺少資料列。")
                    .arg(damage.count)
                    .arg(damage.of)
                    .arg(names);
        break;
    }
    return pick("Kolbrin cannot use its chemistry tables, so your stored lab was not opened; it "
                "is kept as it was. %1 Mend the table (chemlint names each fault) and start "
                "Kolbrin again.",
        "Kolbrin 无法使用它的化学数据表，因此没有打开你保存的实验；它原样保留。%1"
        "请修复数据表（chemlint 会指出每个错误），然后重新启动 Kolbrin。",
        "Kolbrin 無法使用它的化學資料表，因此沒有開啟你儲存的實驗；它原樣保留。%1"
        "請修復資料表（chemlint 會指出每個錯誤），然後重新啟動 Kolbrin。")
        .arg(cause);
}

QString iNotice::leftOutText(
    int parts, const std::vector<std::string>& chemicals, const std::string& kept)
{
    QString names;
    for (const std::string& n : chemicals)
        names += (names.isEmpty() ? QString() : pick(", ", "、", "、")) + QString::fromStdString(n);
    // English counts one part apart from several; Chinese needs no plural.
    const bool one = parts == 1;
    // The count is of parts, not of chemicals: 3 parts with chemicals A and B give "3 parts were
    // left out, among them chemicals the tables do not hold (A, B)." A count of 0 takes the
    // plural.
    const QString what = chemicals.empty()
        ? pick(one ? "%1 part was left out." : "%1 parts were left out.", "有 %1 个部分被略去。",
            "有 %1 個部分被略去。")
              .arg(parts)
        : pick(one ? "%1 part was left out: a chemical the tables do not hold (%2)."
                   : "%1 parts were left out, among them chemicals the tables do not hold (%2).",
            "有 %1 个部分被略去，其中包括数据表中没有的化学品（%2）。",
            "有 %1 個部分被略去，其中包括資料表中沒有的化學品（%2）。")
              .arg(parts)
              .arg(names);
    // The inner sentence brings its own full stop, so none follows %1. The kept key is shown as it
    // is, without the shortening that paths get.
    return pick("Part of your stored lab could not be restored: %1 A copy of the stored lab was "
                "kept as \"%2\".",
        "你保存的实验有一部分无法恢复：%1保存的实验已另存一份为“%2”。",
        "你儲存的實驗有一部分無法還原：%1儲存的實驗已另存一份為「%2」。")
        .arg(what, QString::fromStdString(kept));
}
