#pragma once
// The panel with its tool page worked as a person does: pull the tools tab down, press a tool's
// button, carry the tool over the bench and let go. Also the report's action names, to compare
// what a tool wrote.

#include "PanelFixture.h"

#include "panel/tools/iClean.h"
#include "panel/tools/iDTMeter.h"
#include "panel/tools/iDropperTool.h"
#include "panel/tools/iFreezer.h"
#include "panel/tools/iGlassRod.h"
#include "panel/tools/iIgniter.h"
#include "panel/tools/iToolFlame.h"
#include "panel/tools/ipHPanel.h"

#include <string>
#include <vector>

class ToolHarness : public PanelHarness {
public:
    ToolHarness() = default;
    explicit ToolHarness(Shipped s)
        : PanelHarness(s)
    {
    }

    /// The button of a tool on the tool page ("btnMa" ... "btnBu").
    iPanelPart* button(const std::string& name)
    {
        return qobject_cast<iPanelPart*>(pan().Tools->part(QString::fromStdString(name)));
    }
    QPointF buttonCentre(const std::string& name)
    {
        iPanelPart* b = button(name);
        return b ? b->sceneBoundingRect().center() : QPointF();
    }
    /// Opens the tool page and presses the tool's button with touch `id` (0: the mouse).
    void take(const std::string& name, int id = 1)
    {
        openDrawer(4, id == 0, id == 0 ? 1 : id);
        press(buttonCentre(name), id);
    }
    void press(QPointF p, int id = 1)
    {
        id == 0 ? mousePress(p) : touchPress(id, p);
        tick();
    }
    /// Moves the tool's touch to `p` in `steps` moves, a tick after each.
    void moveTo(QPointF from, QPointF to, int id = 1, int steps = 4)
    {
        for (int i = 1; i <= steps; ++i) {
            const QPointF p = from + (to - from) * (double(i) / steps);
            id == 0 ? mouseMove(p) : touchMove(id, p);
            tick();
        }
    }
    void lift(QPointF p, int id = 1)
    {
        id == 0 ? mouseRelease(p) : touchRelease(id, p);
        tick();
    }

    /// The report's action names from line `from` on.
    std::vector<std::string> actions(std::size_t from = 0)
    {
        std::vector<std::string> out;
        const auto& l = lab().myReport->dlist();
        for (std::size_t i = from; i < l.size(); ++i)
            out.push_back(l[i].iAction);
        return out;
    }
    std::size_t reportSize() { return lab().myReport->dlist().size(); }
    /// How often `action` appears in the report from line `from` on.
    int count(std::string_view action, std::size_t from = 0)
    {
        int n = 0;
        for (const std::string& a : actions(from))
            n += a == action;
        return n;
    }
    /// The point over a vessel's mouth where a tool held `below` above its test point finds it.
    static QPointF over(const iBase* v, double below = 0)
    {
        return v->iHitObj2()->sceneBoundingRect().center() - QPointF(0, below);
    }
    static QPointF overBody(const iBase* v, double below = 0)
    {
        return v->iHitObj()->sceneBoundingRect().center() - QPointF(0, below);
    }
};

class ToolFixture : public ::testing::Test, public ToolHarness { };
