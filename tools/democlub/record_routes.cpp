// JSON views of what democlub received, for tests and scripts.
#include "tools/democlub/club.h"
#include "tools/democlub/escape.h"
#include "tools/democlub/routes.h"

#include <httplib.h>

namespace democlub {

namespace {

// Each object goes on its own line inside the array, and an empty list gives "[\n]\n". Strings
// pass through jsonString, so bytes that are not valid UTF-8 still yield valid JSON.
std::string submissionsJson(const std::vector<Submission>& submissions)
{
    std::string json = "[";
    for (std::size_t i = 0; i < submissions.size(); ++i) {
        const Submission& s = submissions[i];
        json += i ? ",\n" : "\n";
        json += "{\"tid\":" + jsonString(s.tid) + ",\"relation_to\":" + jsonString(s.relationTo)
                + ",\"relation_from\":" + jsonString(s.relationFrom) + ",\"content\":" + jsonString(s.content)
                + ",\"member\":" + jsonString(s.member) + ",\"time_ms\":" + std::to_string(s.timeMs)
                + ",\"kept\":" + (s.kept ? "true" : "false") + ",\"status\":" + std::to_string(s.status) + "}";
    }
    return json + "\n]\n";
}

std::string visitsJson(const std::vector<Visit>& visits)
{
    std::string json = "[";
    for (std::size_t i = 0; i < visits.size(); ++i) {
        const Visit& v = visits[i];
        json += i ? ",\n" : "\n";
        json += "{\"tid\":" + jsonString(v.tid) + ",\"member\":" + jsonString(v.member)
                + ",\"time_ms\":" + std::to_string(v.timeMs) + ",\"status\":" + std::to_string(v.status) + "}";
    }
    return json + "\n]\n";
}

// All on one line, e.g. ["a","b"], or [] when the list is empty.
std::string stringsJson(const std::vector<std::string>& values)
{
    std::string json = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        json += (i ? "," : "") + jsonString(values[i]);
    return json + "]\n";
}

// The content type of every answer on these routes.
constexpr const char* kJson = "application/json; charset=utf-8";

} // namespace

void addRecordRoutes(httplib::Server& http, Club& club)
{
    // The handlers hold the club by reference, so it must outlive the server.
    http.Get("/democlub/submissions", [&](const httplib::Request&, httplib::Response& res) {
        // Each request serialises the submissions as club.submissions() returns them at that
        // moment.
        res.set_content(submissionsJson(club.submissions()), kJson);
    });
    http.Get("/democlub/visits", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(visitsJson(club.visits()), kJson);
    });
    http.Get("/democlub/members", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(stringsJson(club.boardMemberIds()), kJson);
    });
    // Only a POST resets; {"ok":true} is sent once clearRecords returns.
    http.Post("/democlub/reset", [&](const httplib::Request&, httplib::Response& res) {
        club.clearRecords();
        res.set_content("{\"ok\":true}\n", kJson);
    });
}

} // namespace democlub
