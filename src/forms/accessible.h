#pragma once
// The windows and controls as a screen reader sees them.
class QWidget;

namespace forms {

// Makes the program's own kinds of control known to the accessibility
// tree. Every window calls it; it acts once.
void InstallAccessibility();

// Tells a listening screen reader that a control now says something else.
void CaptionChanged(QWidget* widget);

}  // namespace forms
