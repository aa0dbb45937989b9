#pragma once
// Using a window's selection boxes as a user does.
#include <QComboBox>
#include <QStringList>

// Picks the entry with the given text: the box's index moves and activated() fires, as on a click.
void choose(QComboBox* box, const QString& entry);
// The entries' texts, in order.
QStringList itemsOf(const QComboBox* box);
