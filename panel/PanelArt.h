#pragma once
// The panel's drawings: tabs, drawer, tray cells, corner buttons, overlay, menu card, the lid and
// tube images. Flat shapes in the panel's slate and white, sized for the 1024 x 768 layout.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

struct cVesselType;
class Clip;
class QPainter;
class iPanelPart;

class PanelArt {
public:
    static constexpr QRgb kInk = 0x0A5EAF; ///< the search field's text colour
    static QFont font(double pointSize, bool medium = true);

    static void tab(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void pull(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void pullBar(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void drawer(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void trayPad(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void trayCell(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void toolTray(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void refresh(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void menu(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void label(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void labelIcon(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void black(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void tip(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void startHint(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void menuShade(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void resetCard(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void resetButton(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void close(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void lidImage(QPainter& p, const QRectF& r, const iPanelPart& part);
    static void tubeImage(QPainter& p, const QRectF& r, const iPanelPart& part);

    /// The tray picture of a button: the vessel's own glass for vessels, a drawing otherwise;
    /// its origin is the picture's foot.
    static Clip* trayPicture(const cVesselType& type, Clip* parent);
};
