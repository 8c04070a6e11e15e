#pragma once
// The report viewer: a screen above the lab with the rendered report (scrollable rich text), its
// date, a back button and a share button. Hidden at start; the root's Report() shows it.

#include "chemdb/ui/cRichText.h"

#include <QWidget>

#include <string>

class QGraphicsOpacityEffect;
class QImage;
class QLabel;
class QPushButton;
class QTextBrowser;

class iReport;

class iReporter : public QWidget {
    Q_OBJECT
public:
    /// Covers `parent` (the window over the bench) and follows its size.
    explicit iReporter(QWidget* parent = nullptr);

    /// Shows the viewer with the report's rendering and date.
    void Report(iReport& report);
    /// Shows the viewer with a rendered report (the report markup) and a date text. A long
    /// report opens on its newest lines (the last kOpeningLines); scrolled to its top, the
    /// kOpeningLines before come in above what shows (showEarlier()).
    void showReport(const std::string& markup, const std::string& date);
    /// Puts the lines before the first one shown above it, where the view stays.
    void showEarlier();
    /// Whether the whole report shows.
    bool complete() const { return mHead.empty(); }
    static constexpr int kOpeningLines = 300;
    /// Once per tick: fades the share pane in, 0.1 of its opacity per tick.
    void tick();
    /// Puts the real share pane in place of the placeholder (the viewer takes it as a child).
    void setSharePane(QWidget* pane);

    /// Ring drawings in the report at this share of their equation size (the equations give them
    /// 60 × factor points, meant for the formula panel).
    static constexpr double kGlyphScale = 0.55;
    /// Size of the report text in points.
    static constexpr double kTextPt = 13;

    QTextBrowser* MainTxt = nullptr;
    QLabel* datetxt = nullptr;
    QLabel* title = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnShare = nullptr;
    QWidget* SharePane = nullptr;

    /// Opacity the share pane is at (0 hidden ... 1 shown).
    double shareOpacity() const;
    /// Hides the share pane and sets its opacity to 0.
    void hideSharePane();
    /// Centres the share pane (after it changed its size).
    void placeSharePane();
    /// Hides the viewer, back to the lab.
    void back() { onBack(); }

    /// The report as a picture: 2048 × 1536 on white, the viewer at double size from its top,
    /// scrolled to the report's start, without its buttons, the share pane or the dimming.
    QImage picture();
    /// The report as plain text, for e-mail: "Lab Report", the date, a blank line, then one line
    /// per action (no markup; ring drawings left out).
    std::string plainText() const;

signals:
    void backPressed();
    void sharePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// The lab below must not see presses, drags, wheels or touches made on the viewer.
    bool event(QEvent* event) override;

private:
    void onBack();
    void onShare();
    void retranslate();
    QWidget* makePlaceholder();

    QWidget* mCard = nullptr;
    QGraphicsOpacityEffect* mShareFade = nullptr;
    bool mFading = false;
    // The markup of the lines before the first one shown, and how it is converted.
    std::string mHead;
    cRichText::Options mOptions;
    // The whole report as the e-mail takes it: its title and date, and the report's markup.
    std::string mPlainHead;
    std::string mPlainMarkup;
    bool mDrawingPicture = false;
};
