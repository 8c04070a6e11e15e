/*
 * Shows the logged temperature and pH curves in a panel that slides in from the right edge of the
 * bench. The lab's tick calls iProg, which opens the panel when another vessel starts logging,
 * moves it, and has refresh() redraw the curves now and then while it is visible. refresh() takes
 * up to kMaxSeries series from the log, sets the axes and thins the samples to the width of the
 * plot. The buttons write the log as CSV or the chart as PNG and report the outcome in a short
 * message on the panel.
 */
#include "panel/graph/iGraph.h"

#include "bench/iLab.h"
#include "bench/iLogExport.h"
#include "core/cLogger.h"
#include "platform/qt/PointerRouter.h"
#include "platform/qt/cNewFile.h"
#include "platform/qt/iBtnCo.h"
#include "settings/iLoc.h"

#include <QBuffer>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The colours of the four places on the graph: distinct for every kind of colour vision.
const QColor kColours[iGraph::kMaxSeries]
    = { QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 158, 115), QColor(204, 121, 167) };

constexpr double kRightMargin = 8;
constexpr double kButtonsH = 44;

// Only "zh" and "tw" have their own texts; other languages get English. The constructor calls this
// once for titles and buttons, so these keep the language the panel was built with.
QString pick(const char* en, const char* zh, const char* tw)
{
    if (iLoc::LG == "zh")
        return QString::fromUtf8(zh);
    if (iLoc::LG == "tw")
        return QString::fromUtf8(tw);
    return QString::fromUtf8(en);
}

/// The series to draw: those logging now first, then the ended ones, latest first.
std::vector<const cLogger::cSeries*> chosen(const cLogger& log)
{
    std::vector<const cLogger::cSeries*> out;
    // The first pass takes the series still logging, the second the others, both from the newest
    // back. With A to F in the log and only A and F logging, the picks are F, A, E, D, which the
    // sort below turns into A, D, E, F.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = log.series().rbegin(); it != log.series().rend(); ++it) {
            const cLogger::cSeries* s = it->get();
            // Empty series are dropped here; refresh() relies on it when it reads the first and
            // last time.
            if (s->empty() || (pass == 0) != s->logging)
                continue;
            if (out.size() < static_cast<std::size_t>(iGraph::kMaxSeries))
                out.push_back(s);
        }
    // In the order logging began, so a vessel keeps its place and colour while others join.
    auto index = [&](const cLogger::cSeries* s) {
        for (std::size_t i = 0; i < log.series().size(); ++i)
            if (log.series()[i].get() == s)
                return i;
        return log.series().size();
    };
    std::sort(out.begin(), out.end(), [&](auto* a, auto* b) { return index(a) < index(b); });
    return out;
}

} // namespace

// Builds the chart, its axes, a fixed set of curves and the buttons once; refresh() later only
// changes their data and visibility. The chart takes over the axes and series added to it, so the
// plain pointers kept here last as long as the chart does.
iGraph::iGraph(iLab& lab, cLogger& log)
    : QGraphicsObject(nullptr)
    , mLab(lab)
    , mLog(log)
{
    setVisible(false);
    mChart = new QChart(this);
    mChart->setAnimationOptions(QChart::NoAnimation);
    mChart->setBackgroundRoundness(0);
    // Room beside the plot for the axes' labels, which the chart measures short at this size.
    mChart->setMargins(QMargins(22, 4, 18, 4));
    // Ends kButtonsH above the lower edge, which keeps the strip below free for the buttons.
    mChart->setGeometry(QRectF(4, 4, kW - 8, kH - kButtonsH - 4));
    mChart->legend()->setAlignment(Qt::AlignBottom);
    QFont small = iBtnCo::face(7, iLoc::LG, false);
    mChart->legend()->setFont(small);
    mChart->legend()->setShowToolTips(true);
    mTime = new QValueAxis(mChart);
    mTemp = new QValueAxis(mChart);
    mPh = new QValueAxis(mChart);
    mTime->setTitleText(pick("lab time / s", "实验时间 / 秒", "實驗時間 / 秒"));
    mPh->setRange(0, 14);
    // Eight ticks over 0 to 14 put a label at every second pH unit.
    mPh->setTickCount(8);
    for (QValueAxis* a : { mTime, mTemp, mPh }) {
        a->setLabelsFont(small);
        a->setTitleFont(small);
        a->setTruncateLabels(false);
    }
    // Short titles: the units alone.
    mTime->setLabelFormat(QStringLiteral("%.4g"));
    mTemp->setLabelFormat(QStringLiteral("%.0f"));
    mPh->setLabelFormat(QStringLiteral("%.0f"));
    mTemp->setTitleText(QStringLiteral("\u00B0C"));
    mPh->setTitleText(QStringLiteral("pH"));
    mTemp->setTickCount(6);
    mChart->addAxis(mTime, Qt::AlignBottom);
    mChart->addAxis(mTemp, Qt::AlignLeft);
    mChart->addAxis(mPh, Qt::AlignRight);
    // Place i has one colour for both curves, solid for temperature and dashed for pH. A series
    // must be in the chart before an axis can be attached to it, and the axes were added above for
    // the same reason.
    for (int i = 0; i < kMaxSeries; ++i) {
        auto* t = new QLineSeries(mChart);
        auto* p = new QLineSeries(mChart);
        t->setPen(QPen(kColours[i], 2));
        p->setPen(QPen(kColours[i], 1.5, Qt::DashLine));
        for (QLineSeries* s : { t, p }) {
            mChart->addSeries(s);
            s->attachAxis(mTime);
            s->attachAxis(s == t ? mTemp : mPh);
            // An OpenGL series is painted on a widget of its own over the view, so it would be
            // absent from the image that picture() renders from the scene.
            s->setUseOpenGL(false);
        }
        mTempSeries.push_back(t);
        mPhSeries.push_back(p);
    }
    // The pH curves share their vessel's legend entry.
    for (QLineSeries* p : mPhSeries)
        for (QLegendMarker* m : mChart->legend()->markers(p))
            m->setVisible(false);

    PointerRouter& router = lab.pointer();
    router.onBegin(this, [](const PointerEvent&) {});
    // With a kW of 400 this is 120: the first two buttons are 150 wide at x = 10 and x = 170, and
    // the close button is 40 wide at x = 350.
    const double bw = (kW - 4 * 10) / 3;
    auto button = [&](int i, const QString& text, std::function<void()> tap) {
        auto* b = new iBtnCo(router, QRectF(0, 0, i == 2 ? 40 : bw + 30, 34), this);
        b->setPos(i == 2 ? kW - 50 : 10 + i * (bw + 40), kH - kButtonsH + 4);
        b->setText(text);
        b->setFont(iBtnCo::face(11, iLoc::LG));
        b->setOnTap(std::move(tap));
        return b;
    };
    mCsv = button(0, pick("Export CSV", "导出 CSV", "匯出 CSV"), [this] { exportCsv(); });
    mPng = button(1, pick("Save graph", "保存图表", "儲存圖表"), [this] { saveGraph(); });
    mClose = button(2, QStringLiteral("\u00D7"), [this] { close(); });
    mMessage = new QGraphicsSimpleTextItem(this);
    mMessage->setFont(small);
    mMessage->setPos(12, kH - kButtonsH - 18);
    mMessage->setZValue(5);
    setZValue(50);
    // The place just outside the 1024 wide bench, where iProg also leaves the panel when it is
    // fully closed.
    setPos(1024, kTop);
}

iGraph::~iGraph()
{
    // The chart goes while it is whole: taken off a hidden parent as that parent's base goes, it
    // would show its legend half destroyed.
    mChart->hide();
    // Without a parent item the chart is no longer deleted along with the panel, so the delete
    // below is the only one.
    mChart->setParentItem(nullptr);
    delete mChart;
}

QRectF iGraph::boundingRect() const
{
    return { 0, 0, kW, kH };
}

void iGraph::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(QColor(0, 0, 0, 60), 1));
    p->setBrush(QColor(250, 250, 252, 245));
    // Half a unit inward, so the one unit wide outline stays within boundingRect().
    p->drawRoundedRect(boundingRect().adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// Redraws only when the panel was closed, so the curves are current as it slides in; repeated
// calls while it is open cost nothing.
void iGraph::open()
{
    if (!mOpen)
        refresh();
    mOpen = true;
    setVisible(true);
}

// Only clears the flag. The panel stays visible while iProg slides it out and is hidden at the end
// of the way.
void iGraph::close()
{
    mOpen = false;
}

bool iGraph::resting() const
{
    // The exact comparison works because mSlide moves in steps of 0.125, which a double holds
    // without rounding.
    return mSlide == (mOpen ? 1 : 0);
}

void iGraph::iProg()
{
    const std::size_t logged = mLog.loggedNames().size();
    // Only a rise in the number opens the panel, so one closed by the user stays closed until a
    // further vessel logs. A vessel that starts in the same tick as another stops leaves the
    // number equal and does not open it.
    if (logged > mLoggedBefore)
        open();
    mLoggedBefore = logged;
    const double target = mOpen ? 1 : 0;
    if (mSlide != target) {
        // A full slide takes eight ticks. A change of direction halfway goes on from the current
        // place.
        mSlide = std::clamp(mSlide + (mOpen ? 0.125 : -0.125), 0.0, 1.0);
        // Eased: fast at first, settling at the edge.
        const double e = 1 - (1 - mSlide) * (1 - mSlide);
        setPos(1024 - e * (kW + kRightMargin), kTop);
        if (mSlide == 0)
            setVisible(false);
    }
    // The message is cleared once, on the tick its count reaches zero.
    if (mMessageTicks > 0 && --mMessageTicks == 0)
        mMessage->setText(QString());
    // The tick counter runs only while the panel is visible, so a hidden panel does no redrawing
    // here.
    if (isVisible() && ++mTick % kRefreshEvery == 0)
        refresh();
}

// Thins a curve to at most four points per pixel column, keeping peaks that plain skipping would
// lose. Times must not decrease, since a column is read as one unbroken run of samples. If the two
// lists differ in length, the surplus of the longer one is ignored.
std::vector<QPointF> iGraph::decimate(
    const std::vector<double>& t, const std::vector<float>& v, double t0, double t1, int width)
{
    std::vector<QPointF> out;
    const std::size_t n = std::min(t.size(), v.size());
    if (n == 0 || width < 1)
        return out;
    // With no more than two samples per pixel, or without a time span to divide by, the finite
    // samples are passed on as they are.
    if (n <= static_cast<std::size_t>(width) * 2 || !(t1 > t0)) {
        for (std::size_t i = 0; i < n; ++i)
            if (std::isfinite(v[i]))
                out.emplace_back(t[i], v[i]);
        return out;
    }
    out.reserve(static_cast<std::size_t>(width) * 4);
    // Columns per second: a width of 200 over 100 seconds gives 2, so a sample at 12.3 s falls
    // into column 24.
    const double per = width / (t1 - t0);
    std::size_t i = 0;
    while (i < n) {
        const long column = static_cast<long>(std::floor((t[i] - t0) * per));
        // The index n stands for "none yet", as no sample has it.
        std::size_t first = n, last = n, lo = n, hi = n;
        for (; i < n && static_cast<long>(std::floor((t[i] - t0) * per)) == column; ++i) {
            if (!std::isfinite(v[i]))
                continue;
            if (first == n)
                first = i;
            last = i;
            if (lo == n || v[i] < v[lo])
                lo = i;
            if (hi == n || v[i] > v[hi])
                hi = i;
        }
        // A column without a finite value adds no point, and the line joins its neighbours
        // straight across.
        if (first == n)
            continue;
        // These four are in order of time, so equal ones are neighbours and the loop can drop
        // repeats by looking at the last one alone. Values 3, 1, 4, 5, 2 give the indices 0, 1, 3,
        // 4; only the 4 in the middle is lost.
        std::size_t picks[4] = { first, std::min(lo, hi), std::max(lo, hi), last };
        std::size_t prev = n;
        for (std::size_t k : picks)
            if (k != prev) {
                out.emplace_back(t[k], v[k]);
                prev = k;
            }
    }
    return out;
}

// The order matters: the ranges come first, then the layout, because the axis labels change the
// width of the plot, and that width sets how far the curves are thinned.
void iGraph::refresh()
{
    const auto series = chosen(mLog);
    double t0 = std::numeric_limits<double>::infinity(), t1 = -t0;
    double lo = t0, hi = -t0;
    for (const cLogger::cSeries* s : series) {
        t0 = std::min(t0, s->time.front());
        t1 = std::max(t1, s->time.back());
        for (float v : s->temp)
            if (std::isfinite(v)) {
                lo = std::min(lo, static_cast<double>(v));
                hi = std::max(hi, static_cast<double>(v));
            }
    }
    // An empty log still shows axes, 0 to 10 s and, after the margin below, 19 to 31 degrees.
    if (series.empty()) {
        t0 = 0;
        t1 = 10;
        lo = 20;
        hi = 30;
    }
    // A series with a single moment gets a span of one second, so the axis has a length.
    if (!(t1 > t0))
        t1 = t0 + 1;
    // Keeps at least 2 degrees on the axis, so a steady temperature is not blown up into noise. A
    // constant 25 becomes 24 to 26 and, with the margin, 23 to 27.
    if (!(hi - lo >= 2)) {
        const double mid = (hi + lo) / 2;
        lo = mid - 1;
        hi = mid + 1;
    }
    const double pad = (hi - lo) * 0.08;
    mTime->setRange(t0, t1);
    mTemp->setRange(std::floor(lo - pad), std::ceil(hi + pad));
    // The chart lays itself out on a posted request; the curves need the plot's width now.
    if (QGraphicsLayout* l = mChart->layout()) {
        l->invalidate();
        l->activate();
    }
    const int width = std::max(1, static_cast<int>(mChart->plotArea().width()));
    for (int i = 0; i < kMaxSeries; ++i) {
        const cLogger::cSeries* s
            = i < static_cast<int>(series.size()) ? series[static_cast<std::size_t>(i)] : nullptr;
        QLineSeries* t = mTempSeries[static_cast<std::size_t>(i)];
        QLineSeries* p = mPhSeries[static_cast<std::size_t>(i)];
        // Places without a series are emptied as well as hidden, so pointsDrawn() returns 0 for
        // them.
        if (!s) {
            t->clear();
            p->clear();
            t->setVisible(false);
            p->setVisible(false);
            continue;
        }
        const auto tp = decimate(s->time, s->temp, t0, t1, width);
        const auto pp = decimate(s->time, s->pH, t0, t1, width);
        t->replace(QList<QPointF>(tp.begin(), tp.end()));
        p->replace(QList<QPointF>(pp.begin(), pp.end()));
        QString name = QString::fromStdString(s->display.empty() ? s->vessel : s->display);
        if (s->ended)
            name += pick(" (ended)", "（已结束）", "（已結束）");
        t->setName(name);
        t->setVisible(true);
        p->setVisible(!pp.empty());
        // Showing a series also shows its legend marker again, so the pH marker has to be hidden
        // after setVisible, on every refresh.
        for (QLegendMarker* m : mChart->legend()->markers(p))
            m->setVisible(false);
    }
}

// Counts by the temperature curves, as names() does. A series' visibility is its own flag, so the
// result does not depend on the panel being open.
int iGraph::shownSeries() const
{
    return static_cast<int>(std::count_if(mTempSeries.begin(), mTempSeries.end(),
        [](const QLineSeries* s) { return s->isVisible() && s->count() > 0; }));
}

QStringList iGraph::names() const
{
    QStringList out;
    for (const QLineSeries* s : mTempSeries)
        if (s->isVisible() && s->count() > 0)
            out << s->name();
    return out;
}

int iGraph::pointsDrawn(int i) const
{
    // Counts the thinned temperature points, not the samples in the log; an index out of range
    // gives 0.
    return i >= 0 && i < kMaxSeries ? mTempSeries[static_cast<std::size_t>(i)]->count() : 0;
}

QString iGraph::message() const
{
    return mMessage->text();
}

void iGraph::setMessage(const QString& text)
{
    mMessage->setText(text);
    // Six seconds at 60 ticks a second; a new message starts the time afresh.
    mMessageTicks = 60 * 6;
}

// Exports every series that has samples, not just those on the graph, in the order of the log. The
// returned text is the one shown on the panel, whether the export succeeded or not.
QString iGraph::exportCsv(const QString& dir)
{
    std::vector<const cLogger::cSeries*> all;
    for (const auto& s : mLog.series())
        if (!s->empty())
            all.push_back(s.get());
    const iLogExport out = iLogExport::csv(all, dir);
    setMessage(out.message);
    return out.message;
}

QImage iGraph::picture(double scale) const
{
    // The chart alone, without the buttons, at `scale` times its size on the bench.
    const QRectF from = mChart->sceneBoundingRect();
    QImage img(QSize(qRound(from.width() * scale), qRound(from.height() * scale)),
        QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    // Without a scene the image stays plain white. The scene is rendered by area, so whatever lies
    // over the chart is painted too, which is why the message is hidden meanwhile.
    if (QGraphicsScene* s = scene()) {
        // The panel's own message is no part of the graph.
        const bool said = mMessage->isVisible();
        mMessage->setVisible(false);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        s->render(&p, QRectF(0, 0, img.width(), img.height()), from);
        mMessage->setVisible(said);
    }
    return img;
}

// Refreshes first, so the picture holds the newest samples and not those of the last periodic
// redraw. An empty dir means the user's pictures folder. Returns the path written, or an empty
// string after a failure, with the reason in the message.
QString iGraph::saveGraph(const QString& dir)
{
    refresh();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is made in memory at twice the chart's size, then handed to cNewFile as finished
    // bytes.
    picture(2).save(&buffer, "PNG");
    const QString folder
        = dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : dir;
    const cNewFile f
        = cNewFile::write(folder, QStringLiteral("Kolbrin graph"), QStringLiteral("png"), png);
    if (!f.ok()) {
        setMessage(iLogExport::problemText(f.problem, folder));
        return {};
    }
    setMessage(iLogExport::writtenText({ f.path }));
    return f.path;
}
