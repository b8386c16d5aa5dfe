#pragma once
// What the tests of the help windows share.
//
// The drills open the help windows and get them back when the help closes.
// A drill that the program does not have yet is stood in for by a small
// window of the same name, so that the way back can be tried either way:
// the real drill when it is there, the stand-in when it is not.
#include "support/windowtest.h"

namespace standin {

const forms::ControlSpec kControls[] = {
    {forms::Kind::Label, "Label1", -1, "vraag 1", 240, 240, 2415, 375},
    {forms::Kind::Command, "Command1", -1, "Help", 240, 720, 1215, 495},
};

class Drill : public forms::Form {
public:
    explicit Drill(const char* name) : Form(name, name, kControls) {}
};

// Makes sure a window of this name can be opened; true when it is the
// stand-in.
inline bool Ensure(const char* window)
{
    if (forms::IsRegistered(QString::fromUtf8(window)))
        return false;
    forms::Register(window, [window] { return new Drill(window); });
    return true;
}

// Opens the drill from the main menu, as the pupil does, and leaves a mark
// on it that only the same, still loaded window can show again later.
inline forms::Form* Open(forms::Form* menu, const char* menuItem, const char* window)
{
    wt::Choose(menu, menuItem);
    forms::Form* drill = wt::Window(window);
    if (drill) {
        drill->setProperty("mark", 41);
        if (forms::Label* label = drill->label(u"Label1"); label && dynamic_cast<Drill*>(drill))
            label->setCaption(QStringLiteral("vraag 7"));
    }
    return drill;
}

// The drill's own help button does this first.
inline void HideForHelp(const char* window)
{
    forms::Hide(QString::fromUtf8(window));
    wt::Settle();
}

}  // namespace standin

namespace colours {

// A colour table in which every entry differs from the others, so that a
// control showing the wrong entry is seen. Write it before the main window
// loads: its load reads the table.
constexpr forms::Colour kTextBack = forms::Rgb(255, 255, 0);
constexpr forms::Colour kTextFore = forms::Rgb(0, 0, 128);
constexpr forms::Colour kLabelBack = forms::Rgb(192, 192, 192);
constexpr forms::Colour kLabelFore = forms::Rgb(128, 0, 0);
constexpr forms::Colour kWindowBack = forms::Rgb(0, 128, 128);

inline void WriteDistinct()
{
    const forms::Colour values[8] = {kTextBack, kTextFore, kLabelBack, kLabelFore, kWindowBack, 0,
                                     forms::Rgb(0, 255, 0), forms::Rgb(255, 0, 255)};
    QList<QByteArray> row;
    for (forms::Colour value : values)
        row << " " + QByteArray::number(value);
    fixture::Table(QStringLiteral("KLEURBES"), {9, 9, 9, 9, 9, 9, 9, 9}, {row});
}

}  // namespace colours
