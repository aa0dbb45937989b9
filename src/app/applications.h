#pragma once
// Where the applications are put together: what each request of the context opens.
class AppContext;
void ConnectApplications(AppContext& ctx);
