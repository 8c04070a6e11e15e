// The logger's graph panel: it slides in when a vessel starts logging, draws four vessels at most
// (those logging first) with their display names, thins long series to the plot's pixel columns
// without losing a peak, and writes its CSV files and its picture at twice the size.

#include "core/cTransfer.h"
#include "panel/graph/iGraph.h"
#include "panel/iPan.h"
#include "support/AppFixture.h"
#include "support/Lab.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtCharts/QChart>

#include <cmath>

namespace {

// Each test starts with its tables already delivered: the constructor registers all four files,
// two of them with a header only, then ticks once so the app has taken them in before a vessel is
// placed.
class GraphFixture : public AppFixture {
protected:
    GraphFixture()
    {
        files.add("/CSV/cdb.csv", labdata::chemicals());
        files.add("/CSV/odb.csv", labdata::kChemHeader);
        files.add("/CSV/rdb.csv", std::string(labdata::kRctHeader) + labdata::kReactions);
        files.add("/CSV/ordb.csv", labdata::kRctHeader);
        files.deliverAll();
        tick();
    }
    iGraph& graph() { return *app->myGraph; }
    QStringList legend() { return graph().names(); }
};

TEST_F(GraphFixture, SlidesInAndShowsFourVesselsByTheirNames)
{
    // One vessel more than the graph has places for, so one has to be left out. The last argument
    // of add runs 20, 30, 40, 50, 60, which gives each vessel a curve of its own.
    std::vector<iDevice*> vessels;
    for (int i = 0; i < 5; ++i) {
        iDevice* v = placeVessel("Beaker1", QPointF(120 + i * 130, 650));
        cTransfer::add(*v->device(), "H2O", 40, 20 + 10 * i);
        vessels.push_back(v);
    }
    tick(2);
    EXPECT_FALSE(graph().isVisible());
    for (iDevice* v : vessels)
        ASSERT_TRUE(lab().iSetLogged(v, true));
    tick(40);
    EXPECT_TRUE(graph().opened());
    EXPECT_TRUE(graph().resting());
    EXPECT_LE(graph().sceneBoundingRect().right(), 1024);
    EXPECT_GT(graph().zValue(), 0) << "over the bench";
    EXPECT_LT(graph().zValue(), app->pPan->zValue()) << "under the panel's drawer";
    EXPECT_EQ(graph().shownSeries(), iGraph::kMaxSeries);
    // Logging started in the order 1 to 5, so the first to start gives up its place.
    EXPECT_EQ(legend(),
        QStringList({ "Beaker(250mL)2", "Beaker(250mL)3", "Beaker(250mL)4", "Beaker(250mL)5" }))
        << "the latest four of five";
    QCoreApplication::sendPostedEvents();
    snapshot(QStringLiteral("graph-four-vessels"));

    // A vessel removed mid-log stays on the graph, marked ended, once a place is free.
    vessels[3]->iDelete(true);
    // With 4 and 5 gone, three live vessels remain and one of the four places is free. Both
    // removed series could fill it; the later one, 5, is expected.
    vessels[4]->iDelete(true);
    tick(12);
    EXPECT_EQ(legend(),
        QStringList(
            { "Beaker(250mL)1", "Beaker(250mL)2", "Beaker(250mL)3", "Beaker(250mL)5 (ended)" }));

    graph().close();
    tick(20);
    EXPECT_FALSE(graph().isVisible());
}

TEST_F(GraphFixture, LongSeriesThinToThePixelColumnsKeepingTheirPeaks)
{
    // Times run from 0 to 9999.9. Over 300 columns that is about 333 samples to a column, so
    // taking every n-th sample would most likely lose a single spike.
    std::vector<double> t;
    std::vector<float> v;
    for (int i = 0; i < 100000; ++i) {
        t.push_back(i * 0.1);
        // The sine keeps the values between 24 and 26, so a top of 99 can come only from the
        // spike.
        v.push_back(static_cast<float>(25 + std::sin(i * 0.001)));
    }
    v[54321] = 99; // one spike
    v[777] = std::nanf("");
    const auto pts = iGraph::decimate(t, v, t.front(), t.back(), 300);
    // The bound allows four points a column, and one column more than 300 for a sample lying
    // exactly on the right edge: 1204 points at most.
    EXPECT_LE(pts.size(), 4u * 301);
    EXPECT_GT(pts.size(), 300u);
    double top = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        ASSERT_TRUE(std::isfinite(pts[i].y()));
        // Thinning must keep time order, or the line would run backwards; equal times are allowed.
        if (i) {
            ASSERT_GE(pts[i].x(), pts[i - 1].x());
        }
        top = std::max(top, pts[i].y());
    }
    EXPECT_EQ(top, 99);
    EXPECT_EQ(pts.front().x(), 0);
    EXPECT_EQ(pts.back().x(), t.back());
    // A short series is drawn as it is.
    EXPECT_EQ(iGraph::decimate({ 0, 1, 2 }, { 1, 2, 3 }, 0, 2, 300).size(), 3u);
}

TEST_F(GraphFixture, ExportsCsvAndAPictureAtTwiceItsSizeWithoutReplacingFiles)
{
    iDevice* v = placeVessel("Beaker1", QPointF(400, 650));
    cTransfer::add(*v->device(), "H2O", 40, 50);
    tick(2);
    lab().iSetLogged(v, true);
    tick(30);
    QTemporaryDir dir;
    EXPECT_TRUE(graph().exportCsv(dir.path()).contains(QStringLiteral("Beaker_250mL_1.csv")));
    EXPECT_EQ(graph().message(), graph().exportCsv(dir.path()).replace("1.csv", "1-2.csv"))
        << "shown on the panel";
    const QString a = graph().saveGraph(dir.path());
    // Saving again into the same folder has to yield another path, while an empty path would mean
    // that nothing was written.
    const QString b = graph().saveGraph(dir.path());
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    const QImage img(a);
    const QRectF chart = graph().chart()->sceneBoundingRect();
    EXPECT_EQ(img.width(), qRound(chart.width() * 2));
    EXPECT_EQ(img.height(), qRound(chart.height() * 2));
}

} // namespace
