#pragma once
// Opens the pictures, video, PDF and explorer windows when the context asks for a viewer.
#include "suite/appcontext.h"

void InstallPictureViewers(AppContext& ctx);
// What InstallPictureViewers answers a request with; the other viewers are left alone.
void OpenPictureViewer(AppContext& ctx, plat::Opener opener, AppContext::Viewer v, const QString& path, const QString& minutes, bool keepCountdown);
// Whether the request is one of the four windows here (not the documents and help windows).
inline bool IsPictureViewer(AppContext::Viewer v) {
    return v == AppContext::Viewer::Pictures || v == AppContext::Viewer::Video || v == AppContext::Viewer::Pdf ||
           v == AppContext::Viewer::Explorer;
}
