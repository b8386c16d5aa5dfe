// Vonkraam: a drill program for secondary-school chemistry.
#include "forms/fontsahead.h"
#include "forms/forms.h"
#include "results/sending.h"

#include <QApplication>

int main(int argc, char** argv)
{
    forms::FontsAhead fonts;
    QApplication app(argc, argv);
    fonts.applicationMade();
    // The thread measures with the application's fonts: it ends before the
    // application does, however this function is left.
    const struct FontsDone {
        forms::FontsAhead& fonts;
        ~FontsDone() { fonts.finish(); }
    } fontsDone{fonts};
    app.setApplicationName(QStringLiteral("Vonkraam"));
    // So that the desktop shows the icon and name of the installed desktop
    // entry for the program's windows.
    app.setDesktopFileName(QStringLiteral("nl.vonkraam.Vonkraam"));
    // The program ends through its menu or its main window's close box; a
    // window that hides itself on the way to another must not end it.
    app.setQuitOnLastWindowClosed(false);
    forms::Show(u"blz1");
    fonts.finish();
    // The answers to the school's server, when it has one: only once the
    // menu is on the screen.
    results::StartSendingAfterFirstFrame();
    return app.exec();
}
