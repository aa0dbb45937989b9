#pragma once
// The overview of grammar topics that "&GWords" gives the READER: 40 lines, each ending CR LF,
// a separator as line 20.
#include "platform/opener.h"

#include <QString>
#include <QStringList>

class AppContext;

inline const QString kGrammarTitle = QStringLiteral("Some Important Words of Grammar");
QStringList GrammarLines();
QString GrammarText();
// Writes the title and text into the context's reader model and asks it for the READER, over
// `opener`, the window that asks.
void ShowGrammarText(AppContext& ctx, plat::Opener opener);
