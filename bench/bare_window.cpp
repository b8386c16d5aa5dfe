// The floor of bench_startup: a bare Qt Widgets window, full screen and
// black like the program's main window, with a menu bar of the same menus
// and the same number of items. It links Qt Widgets and nothing else.
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Menu"));
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);
    auto* bar = new QMenuBar(&window);
    const std::pair<const char*, int> menus[] = {{"Atomen", 1},  {"Verbindingen ", 6}, {"Formules + Benamingen", 7},
                                                 {"Reacties", 2}, {"Kleuren", 2},       {"Resultaten", 3},
                                                 {"Help", 6}};
    for (const auto& [title, items] : menus) {
        QMenu* m = bar->addMenu(QString::fromUtf8(title));
        for (int i = 0; i < items; ++i)
            m->addAction(QStringLiteral("Item %1").arg(i));
    }
    bar->addAction(QStringLiteral("Einde"));
    bar->setGeometry(0, 0, 800, bar->sizeHint().height());
    // Full screen, as the program's windows are, also without a window
    // manager to maximise it.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    return app.exec();
}
