#pragma once
// The data logger's graph: a panel that slides in from the right edge of the bench when a vessel
// starts logging, under the control panel's drawer (which stays on top of it). It draws up to
// four series (the vessels logging now first, then those that ended, latest first) with Qt
// Charts: temperature on the left axis, pH on the right (dashed), lab seconds along the bottom,
// a legend with the vessels' display names. Each series is thinned to two points per pixel
// column of the plot (the lowest and highest in it), so a series of 100,000 samples draws as
// fast as a short one. "Export CSV" writes every series (iLogExport), "Save graph" a PNG at twice
// the size to the Pictures folder; neither ever replaces a file.

#include <QGraphicsObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

class QChart;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;
class cLogger;
class iBtnCo;
class iLab;

class iGraph : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr double kW = 480, kH = 340; ///< the panel's size in bench units
    static constexpr double kTop = 64; ///< its top, under the panel's tabs
    static constexpr int kMaxSeries = 4;
    static constexpr int kRefreshEvery = 6; ///< ticks between two redraws while shown

    iGraph(iLab& lab, cLogger& log);
    ~iGraph() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Once per tick: the slide, opening when a vessel starts logging, the curves.
    void iProg();
    void open();
    void close();
    bool opened() const { return mOpen; }
    /// Whether it is fully in (or fully out when closed).
    bool resting() const;

    /// Writes the CSV of every series into `dir` (Documents when empty); the message shown.
    QString exportCsv(const QString& dir = QString());
    /// Writes the graph at twice its size as PNG into `dir` (Pictures when empty); the path, or
    /// "" with the message shown.
    QString saveGraph(const QString& dir = QString());
    /// The picture of the graph at `scale`.
    QImage picture(double scale) const;

    /// Redraws the curves now (the tick does it every kRefreshEvery ticks).
    void refresh();
    QChart* chart() const { return mChart; }
    /// Number of vessels drawn.
    int shownSeries() const;
    /// The legend's names of the vessels drawn, in their order.
    QStringList names() const;
    /// The points drawn for series `i`'s temperature (tests, benchmark).
    int pointsDrawn(int i) const;
    QString message() const;

    /// Up to `width` columns of (time, value): each column's first, lowest, highest and last
    /// points in time order, so peaks survive. NaN values break nothing: they are left out.
    static std::vector<QPointF> decimate(
        const std::vector<double>& t, const std::vector<float>& v, double t0, double t1, int width);

private:
    void setMessage(const QString& text);
    iLab& mLab;
    cLogger& mLog;
    QChart* mChart = nullptr;
    QValueAxis* mTime = nullptr;
    QValueAxis* mTemp = nullptr;
    QValueAxis* mPh = nullptr;
    std::vector<QLineSeries*> mTempSeries, mPhSeries;
    iBtnCo* mCsv = nullptr;
    iBtnCo* mPng = nullptr;
    iBtnCo* mClose = nullptr;
    QGraphicsSimpleTextItem* mMessage = nullptr;
    int mMessageTicks = 0;
    bool mOpen = false;
    double mSlide = 0; ///< 0 out, 1 in
    std::size_t mLoggedBefore = 0;
    int mTick = 0;
};
