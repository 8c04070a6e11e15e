#pragma once
// The report viewer's share pane: save the report as a picture in the Pictures folder, send it
// by e-mail, or go back to the report. It fades in with the viewer's share button.

#include <QWidget>

class QLabel;
class QPushButton;
class iPictureSaver;
class iReporter;
class iUrlOpener;

class iSharePane : public QWidget {
    Q_OBJECT
public:
    /// Put into `viewer` (it takes the pane as its child). Either service may be missing: the
    /// button then says it could not.
    iSharePane(iReporter& viewer, iPictureSaver* pictures, iUrlOpener* urls);

    /// The words in the current language.
    void retranslate();

    QPushButton* btnsa = nullptr; ///< save picture
    QPushButton* btnse = nullptr; ///< send by e-mail
    QPushButton* btnback = nullptr;
    QLabel* title = nullptr;
    /// What went wrong, in the current language; hidden while nothing did.
    QLabel* message = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void savePicture();
    void sendMail();
    void back();
    void say(const QString& text);

    iReporter& mViewer;
    iPictureSaver* mPictures;
    iUrlOpener* mUrls;
};
