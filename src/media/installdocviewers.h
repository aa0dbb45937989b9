#pragma once
#include "suite/appcontext.h"

// Connects the context's requests for the documents and tables windows and the formats help.
void InstallDocumentViewers(AppContext& ctx);
