#pragma once
// The arrows of the dictionary's screens, drawn in a picture box's size.
#include <QPixmap>
#include <QSize>

enum class ArrowDirection { Right, Down, Up };
QPixmap ArrowPicture(ArrowDirection d, QSize size);
