// The fonts made ready on a thread of their own while the program starts:
// the main thread, measuring text as a window does while the thread fills
// Qt's font database and finds the application's font (the menu bar's),
// gets the fonts it asked for and the widths a later lookup gets; a start that never makes an application leaves Qt's font
// database alone.
#include "forms/fontsahead.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

namespace {

QStringList warnings;

void Catch(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

const char* const kFamilies[] = {"Liberation Sans", "Liberation Serif", "Comic Neue"};
// Measured on the main thread while the database was being filled.
QList<double> widthsWhileFilling;

// A font of another style strategy is looked up anew, not taken from the
// fonts already made. The application's font names no installed family: it
// is found through fontconfig's list of stand-ins.
QList<double> Widths(QFont::StyleStrategy strategy)
{
    QList<QFont> fonts{QApplication::font()};
    for (const char* family : kFamilies)
        fonts << QFont(QString::fromLatin1(family));
    QList<double> widths;
    for (QFont font : fonts) {
        font.setStyleStrategy(strategy);
        font.setPixelSize(29);
        font.setBold(true);
        widths << QFontMetricsF(font).horizontalAdvance(QStringLiteral("Vonkraam chemie oefenen \u00a4"));
    }
    return widths;
}

}  // namespace

class FontsAheadTest : public QObject {
    Q_OBJECT
private slots:
    void aStartWithoutAnApplicationLeavesTheFontsAlone() { QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n'))); }

    void theMainThreadGetsTheFontsItAsksFor()
    {
        const QStringList families = QFontDatabase::families();
        for (const char* family : kFamilies) {
            QVERIFY2(families.contains(QString::fromLatin1(family)), family);
            QCOMPARE(QFontInfo(QFont(QString::fromLatin1(family))).family(), QString::fromLatin1(family));
        }
        QCOMPARE(widthsWhileFilling, Widths(QFont::PreferQuality));
    }
};

int main(int argc, char** argv)
{
    // Qt ends a program that asks for its font database before it has an
    // application.
    qInstallMessageHandler(Catch);
    {
        forms::FontsAhead fonts;   // and no application after all
    }
    qInstallMessageHandler(nullptr);
    forms::FontsAhead fonts;
    QApplication app(argc, argv);
    fonts.applicationMade();
    widthsWhileFilling = Widths(QFont::PreferDefault);
    fonts.finish();
    FontsAheadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontsahead.moc"
