/*
 * Reports a refused second start with fixed wording in English or one of two Chinese scripts.
 * tell() joins text() and hint() into one stderr line, then shows the same two strings in a
 * message box that blocks until it is closed.
 */
#include "app/cAlreadyOpen.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// Only the exact codes "zh" and "tw" select Chinese; anything else, such as "pt", gets English.
QString pick(const std::string& lang, const char* en, const char* zh, const char* tw)
{
    return QString::fromUtf8(lang == "zh" ? zh : lang == "tw" ? tw : en);
}

} // namespace

QString cAlreadyOpen::text(const std::string& lang)
{
    return pick(lang, "Kolbrin is already open", "Kolbrin 已经打开", "Kolbrin 已經開啟");
}

QString cAlreadyOpen::hint(const std::string& lang)
{
    return pick(lang,
        "Your lab is in the Kolbrin window that is open. Only one window can keep it.",
        "你的实验在已经打开的 Kolbrin 窗口中。只有一个窗口能保存它。",
        "你的實驗在已經開啟的 Kolbrin 視窗中。只有一個視窗能儲存它。");
}

void cAlreadyOpen::tell(const std::string& lang)
{
    const QString line = text(lang) + pick(lang, ". ", "。", "。") + hint(lang);
    std::fprintf(stderr, "kolbrin: %s\n", line.toUtf8().constData());
    // Without a screen nobody could close the box and exec() would never return.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QMessageBox box(
        QMessageBox::Information, QStringLiteral("Kolbrin"), text(lang), QMessageBox::Ok);
    box.setInformativeText(hint(lang));
    box.button(QMessageBox::Ok)->setText(pick(lang, "OK", "好", "好"));
    box.exec();
}
