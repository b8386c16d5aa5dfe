// Pictures of windows for a person to look at: shots OUTDIR [WINDOW ...].
// Runs headless in the current directory (a directory with the tables).
#include "core/atoomcst.h"
#include "forms/forms.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    const QString out = args[0];
    QDir().mkpath(out);
    forms::SetMessageHook([](const QString& text) { qWarning("message: %s", qPrintable(text)); });
    forms::Show(u"blz1");
    for (const QString& step : args.mid(1)) {
        // "menu:NAME" chooses a menu item of the active window, "click:NAME(i)"
        // clicks a control, anything else is a window name to show.
        if (step.startsWith(QLatin1String("menu:"))) {
            forms::Active()->menuItem(step.mid(5))->trigger();
        } else if (step.startsWith(QLatin1String("click:"))) {
            QString name = step.mid(6);
            int index = -1;
            if (name.endsWith(QLatin1Char(')'))) {
                index = name.section('(', 1).chopped(1).toInt();
                name = name.section('(', 0, 0);
            }
            forms::Control* c = forms::Active()->control(name, index);
            if (auto* b = dynamic_cast<QAbstractButton*>(c->widget()))
                b->click();
            else
                c->fireClick();
        } else {
            forms::Show(step);
        }
        QCoreApplication::processEvents();
        forms::Form* active = forms::Active();
        const QString file = QDir(out).filePath(QString(step).replace(':', '_').replace('(', '_').remove(')') + ".png");
        active->grab().save(file);
    }
    forms::Active()->grab().save(QDir(out).filePath("last.png"));
    return 0;
}
