#include "applications.h"

#include "books/f1205bks.h"
#include "formats/installformats.h"
#include "suite/appcontext.h"

void ConnectApplications(AppContext& ctx) {
    InstallEBooks(ctx);
    InstallFormats(ctx);
}
