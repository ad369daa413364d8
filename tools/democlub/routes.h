#pragma once
// The handlers of democlub's addresses, grouped by who they are for.
namespace httplib {
class Server;
}

namespace democlub {

class Club;
class StopSignal;

// The club site: board, friend-request pages, sign-in, club home, blog, advertising.
void addSiteRoutes(httplib::Server& http, Club& club, StopSignal& stop);
// JSON views of what was received, under /democlub/.
void addRecordRoutes(httplib::Server& http, Club& club);
// Misbehaving pages and fault settings for tests, under /test/.
void addFaultRoutes(httplib::Server& http, Club& club, StopSignal& stop);

} // namespace democlub
