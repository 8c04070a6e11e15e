#pragma once
// The whole app headless with helpers that work the menu as a person does: the corner bar's
// buttons, the settings screen's rows and sub-pages, the label page.

#include "panel/iPan.h"
#include "panel/iPanelPart.h"
#include "platform/qt/iBtnCo.h"
#include "settings/ui/CheckBox.h"
#include "settings/ui/iLabelPage.h"
#include "settings/ui/iLabelQuick.h"
#include "settings/ui/iNumberSlider.h"
#include "settings/ui/movSetting.h"
#include "support/AppFixture.h"

class SettingsFixture : public AppFixture {
protected:
    iPan& pan() { return *app->pPan; }
    movSetting& set() { return *app->movSet; }
    static QPointF centre(const QGraphicsItem* item)
    {
        return item->mapToScene(item->shape()).boundingRect().center();
    }
    /// The helpers' pointer: a finger, or the mouse when set.
    bool useMouse = false;
    /// A tap on the item, then the ticks its answer takes.
    void tap(const QGraphicsItem* item, int ticks = 10)
    {
        const QPointF c = centre(item);
        drag(c, c, 1, useMouse);
        tick(ticks);
    }
    /// The settings screen, opened from the corner bar.
    movSetting& openSettings()
    {
        tick(6);
        tap(pan().pMenu);
        return set();
    }
    /// A sub-page of the settings screen, opened by its row or entry.
    void openSub(QGraphicsItem* button)
    {
        tap(button);
        tick(movSetting::kTurn);
    }
    void goBack()
    {
        tap(set().part(QString::fromStdString(set().page()))->part(QStringLiteral("btnBack")));
        tick(movSetting::kTurn);
    }
    /// Runs until the menu has faded out.
    void closeMenu()
    {
        pan().d_quit();
        tick(12);
    }
};
