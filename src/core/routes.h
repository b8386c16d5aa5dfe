#pragma once
// The ways between the windows that several windows share: which window a
// topic opens, leaving for a fresh main menu, and going to a help window and
// back.
#include <QAnyStringView>
#include <QString>

// The window the menu item of a topic opens; empty for the topics that open
// none (0, and the atoms and classes, which show the drill buttons).
QString WindowOfTopic(int topic);

// Leaves 'window' for the main menu in its start-up look: the window goes,
// CurrentTopic becomes 0, and the main window is built anew.
void BackToFreshMenu(QAnyStringView window);

// The drill waits hidden, as it is, while the help is open. Without such a
// help window the pupil stays in the drill.
void OpenHelp(QAnyStringView drill, QAnyStringView help);

// Closing a help window: the window of the current topic (the drill that
// asked for the help) comes back as it was. Opened from the Help menu,
// CurrentTopic becomes 0 and the main window comes back, as it was or built
// anew.
enum class MenuReturn { AsItWas, Afresh };
void LeaveHelp(QAnyStringView help, MenuReturn menu);
