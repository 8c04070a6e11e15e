#pragma once
// The whole app with the test chemical tables loaded, and helpers that work the panel as a
// person does: pull a tab open, pull a piece out of the tray, pick a bottle off the shelf.

#include "chemdb/cDb.h"
#include "panel/iAms.h"
#include "panel/iDragger.h"
#include "panel/iElement.h"
#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "panel/iShelf.h"
#include "report/iReport.h"
#include "support/AppFixture.h"
#include "support/Lab.h"

#include <QFile>

#include <algorithm>

namespace paneldata {

/// Organic rows: the group tag sits on each group's first row, "0" on the others.
inline std::string organics()
{
    std::string t = labdata::kChemHeader;
    auto row = [](const char* id, const char* tag, const char* name, const char* dens,
                   const char* mp, const char* bp) {
        return std::string(id) + ",Organic," + tag + ",1," + name + "," + id + "," + id + ",,"
            + dens + ",0.001,30,0," + mp + "," + bp
            + ",2000,0xFFFFFF,1,0xFFEECC,0.5,0xFFFFFF,0.2,,,,,,,,,0,,,,,1\r\n";
    };
    t += row("CH4", "Alkanes", "Methane", "", "-182", "-162");
    t += row("C8H18", "0", "Octane", "0.70", "-57", "125");
    t += row("C2H5OH", "Alcohols", "Ethanol", "0.789", "-114", "78");
    t += row("C6H6", "Cyclic compounds", "Benzene", "0.88", "5.5", "80");
    t += row("C6H5OH", "0", "Phenol", "1.07", "41", "182");
    return t;
}

/// Rows that test the shelf's edges: unavailable, no density, no colour, an acid solution, a
/// hydrate.
inline std::string extras()
{
    std::string t;
    t += "XeF9,Solid,0,0,Hidden "
         "salt,XeF9,XeF9,3,,,300,0,500,900,500,0xFF0000,1,,,,,,,,,,,,,0,,,,,1\r\n";
    t += "Qz,Solid,0,1,Quartzite,Qz,Qz,,,,60,0,1700,2230,700,,,,,,,,,,,,,,,0,,,,,1\r\n";
    t += "H2SO4,Solution,0,1,Sulfuric "
         "acid,H2SO4,H2SO4,,1.83,,98.08,10000,10,337,1400,,,0xFFFFFF,0.3,,,,,,,,,,,0,,,2,,1\r\n";
    t += "CuSO45H2O,Solid,0,1,Copper(II) sulfate pentahydrate,CuSO45H2O,CuSO4·"
         "5H2O,2.29,,,249.69,32,99999,99999,1130,0x1F5FD8,1,,,,,0x2B7BE0,0.5,,,,,,,0,,,,,1\r\n";
    return t;
}

} // namespace paneldata

/// What is wrong with the headings and names of a listing as drawn, "" when nothing: a group's
/// bar reaching into the next group's, a heading text wider than its bar, a name over the tab
/// strip or above its bottle's foot.
inline std::string shelfLayoutTrouble(iShelf& shelf)
{
    const double tabsTop = shelf.iTS->sceneBoundingRect().top();
    QRectF lastBar;
    std::string last;
    for (const auto& e : shelf.iEle()) {
        if (!e)
            continue;
        const QRectF name = e->mapRectToScene(e->nameRect());
        // (a ring structure may rise 20 units into its bottle's foot)
        if (name.bottom() > tabsTop + 0.5 || name.top() < e->mapToScene(0, -20.5).y())
            return e->iNm + ": name over the tab strip or under the bottle";
        if (!e->hasHeading() || e->iVariant() != 4)
            continue;
        const QRectF bar = e->mapRectToScene(e->headingBar());
        if (!lastBar.isNull() && bar.left() < lastBar.right())
            return e->iNm + ": heading bar overlaps the one of " + last;
        const double text = QFontMetricsF(e->headingFont()).horizontalAdvance(e->headingText());
        if (text > e->headingBar().width() - 9)
            return e->iNm + ": heading '" + e->headingText().toStdString() + "' wider than its bar";
        lastBar = bar;
        last = e->iNm;
    }
    return {};
}

class PanelHarness : public AppHarness {
public:
    PanelHarness()
    {
        std::string cdb = labdata::chemicals();
        cdb += paneldata::extras();
        files.add("/CSV/cdb.csv", cdb);
        files.add("/CSV/odb.csv", paneldata::organics());
        files.add("/CSV/rdb.csv", std::string(labdata::kRctHeader) + labdata::kReactions);
        files.add("/CSV/ordb.csv", labdata::kRctHeader);
        files.deliverAll();
        tick();
    }
    /// The shipped tables instead of the small ones (scenarios of real experiments).
    struct Shipped { };
    explicit PanelHarness(Shipped)
    {
        for (const char* n : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" }) {
            QFile f(QStringLiteral(KOLBRIN_SOURCE_DIR "/CSV/") + QString::fromLatin1(n));
            if (f.open(QIODevice::ReadOnly))
                files.add(std::string("/CSV/") + n, f.readAll().toStdString());
        }
        files.deliverAll();
        tick();
    }

    iPan& pan() { return *app->pPan; }
    iShelf& shelf() { return *pan().shelf; }
    cDb& db() { return *app->myDb; }

    /// Centre of a tab on the screen: 2 equipment, 3 chemicals, 4 tools.
    static QPointF tabAt(int tab) { return { tab == 2 ? 352.0 : tab == 3 ? 512.0 : 672.0, 22 }; }

    /// Pulls a tab down and lets go; ticks until the drawer rests.
    void openDrawer(int tab, bool mouse = false, int id = 1)
    {
        drag(tabAt(tab), tabAt(tab) + QPointF(0, 120), 4, mouse, id);
        tick(20);
    }

    /// A press on the bare desk: closes an open drawer (or an open note first).
    void pressDesk()
    {
        drag({ 880, 720 }, { 880, 720 }, 1);
        tick(20);
    }

    /// A press on a shelf tab: "go1" ... "go5", "goSearch".
    void shelfTab(const char* name)
    {
        Clip* b = shelf().iTS->part(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr);
        const QPointF c = b->sceneBoundingRect().center();
        drag(c, c, 1);
    }

    QPointF buttonAt(const std::string& button)
    {
        iPanelPart* b = pan().trayButton(button);
        return b ? b->sceneBoundingRect().center() : QPointF();
    }

    /// Pulls a piece out of the open tray: press on the tray beside it, move onto it, then down
    /// to `to` and release there.
    iBase* pullOut(const std::string& button, QPointF to, bool mouse = false, int id = 1)
    {
        const QPointF b = buttonAt(button);
        const int before = pan().num;
        const QPointF start = b + QPointF(0, 30);
        mouse ? mousePress(start) : touchPress(id, start);
        tick();
        for (QPointF p : { b + QPointF(0, 20), b, b + QPointF(0, -2) }) {
            mouse ? mouseMove(p) : touchMove(id, p);
            tick();
        }
        for (int i = 1; i <= 8; ++i) {
            const QPointF p = b + (to - b) * (i / 8.0);
            mouse ? mouseMove(p) : touchMove(id, p);
            tick();
        }
        mouse ? mouseRelease(to) : touchRelease(id, to);
        tick(8);
        if (pan().num == before)
            return nullptr;
        return lab().iBox("id" + std::to_string(before));
    }

    iElement* itemOf(const std::string& key) { return shelf().item(key); }

    /// Where a finger takes a shelf bottle: on its shoulder.
    QPointF grip(iElement* e) { return e->scenePos() + QPointF(0, -40); }

    /// Picks a bottle up and carries it over the vessel's mouth, then down its side to dial
    /// dial value; held there (not released). Returns false when the bottle is not on the shelf.
    bool carry(const std::string& key, iDevice* v, double value, int id = 1)
    {
        iElement* e = itemOf(key);
        if (!e)
            return false;
        const QPointF g = grip(e);
        touchPress(id, g);
        tick();
        touchMove(id, g + QPointF(0, 30));
        tick();
        touchMove(id, g + QPointF(0, 70));
        tick();
        const QPointF mouth(v->x(), v->y() - 130);
        for (int i = 1; i <= 6; ++i) {
            touchMove(id, g + QPointF(0, 70) + (mouth - g - QPointF(0, 70)) * (i / 6.0));
            tick();
        }
        const QPointF to = dialValue(v, value);
        for (int i = 1; i <= 4; ++i) {
            touchMove(id, mouth + (to - mouth) * (i / 4.0));
            tick();
        }
        return true;
    }

    /// Carries a bottle to a vessel at a dial value and pours it.
    bool addByDial(const std::string& key, iDevice* v, double value, int id = 1)
    {
        if (!carry(key, v, value, id))
            return false;
        touchRelease(id, dialValue(v, value));
        tick(20);
        return true;
    }

    /// Where the finger stands beside a vessel for dial step n (the nearest whole unit, as a
    /// finger lands on a pixel).
    QPointF dialPoint(iDevice* v, int n)
    {
        const double hm = measure(v);
        return { v->x(), std::round(v->y() + 15 - hm * n / 250.0) };
    }
    /// A finger place beside the vessel at which the dial shows `value`, searched pixel by pixel
    /// (the nearest the pixels allow where the dial runs in tenths).
    QPointF dialValue(iDevice* v, double value)
    {
        const double hm = measure(v);
        QPointF best(v->x(), v->y());
        double err = 1e9;
        for (int dy = 0; dy <= hm + 1; ++dy) {
            const double y = std::round(v->y() + 15) - dy;
            const double d
                = std::abs(iDragger::dial(iDragger::dialStep(v->y() + 15 - y, hm)) - value);
            if (d < err) {
                err = d;
                best = { v->x(), y };
            }
        }
        EXPECT_LT(err, 0.5) << "no finger place gives " << value;
        return best;
    }
    double measure(iDevice* v) { return pan().iTapper->measureHeight(*v); }

    std::vector<std::string> actions()
    {
        std::vector<std::string> out;
        for (const auto& q : lab().myReport->dlist())
            out.push_back(q.iAction);
        return out;
    }
    int countAction(std::string_view a)
    {
        const auto v = actions();
        return static_cast<int>(std::count(v.begin(), v.end(), std::string(a)));
    }
    const iReportQuery* lastAction(std::string_view a)
    {
        const auto& l = lab().myReport->dlist();
        for (auto it = l.rbegin(); it != l.rend(); ++it)
            if (it->iAction == a)
                return &*it;
        return nullptr;
    }
};

class PanelFixture : public ::testing::Test, public PanelHarness { };
