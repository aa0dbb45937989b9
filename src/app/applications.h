#pragma once
// Where the applications are put together: what each request of the context opens, and which
// format dialog serves which screen.
class AppContext;
void ConnectApplications(AppContext& ctx);
