#pragma once
#include <QImage>

// The main window's decoration: a green tree frog with red eyes on a twig,
// on black, 326 x 219 pixels, painted by the program itself.
QImage PaintTreeFrog();
