/*
 * Helpers the route handlers share: pages go out either as UTF-8 or converted to CP949, status
 * pages are built by statusPage, and the session cookie is read from requests and written as a
 * Set-Cookie value. signedInMember joins cookieValue to the club's session lookup.
 */
#include "tools/democlub/http_helpers.h"

#include "tools/democlub/club.h"
#include "tools/democlub/korean_encoding.h"
#include "tools/democlub/site_pages.h"

namespace democlub {

std::string boardTarget(std::string_view clubId)
{
    std::string target(kBoardPath);
    target += "?club_id=";
    // The club id is inserted as given, without percent-encoding.
    target += clubId;
    target += "&board_no=12&list_type=&cpage=&search_block=1&Scpage=&search_type=&search_keyword=&board_type=1"
              "&show_type=1&headtag_seq=";
    return target;
}

void sendUtf8Html(httplib::Response& res, const std::string& html, int status)
{
    res.status = status;
    res.set_content(html, "text/html; charset=utf-8");
}

void sendEucKrHtml(httplib::Response& res, std::string_view utf8Html, int status)
{
    res.status = status;
    // The page goes out as a converted copy, in which characters CP949 lacks are '?'.
    res.set_content(toCp949(utf8Html), "text/html; charset=euc-kr");
}

void sendStatus(httplib::Response& res, int status, std::string_view message)
{
    sendUtf8Html(res, statusPage(status, message), status);
}

std::string cookieValue(const httplib::Request& req, std::string_view name)
{
    const std::size_t count = req.get_header_value_count("Cookie");
    for (std::size_t n = 0; n < count; ++n) {
        // Every Cookie header is scanned in order, and the first pair whose name matches exactly
        // wins across all of them.
        const std::string header = req.get_header_value("Cookie", n);
        std::size_t start = 0;
        while (start < header.size()) {
            std::size_t end = header.find(';', start);
            if (end == std::string::npos)
                end = header.size();
            std::string_view pair(header.data() + start, end - start);
            // Only leading spaces are trimmed, and a pair without '=' is passed over.
            while (!pair.empty() && pair.front() == ' ')
                pair.remove_prefix(1);
            const std::size_t eq = pair.find('=');
            if (eq != std::string_view::npos && pair.substr(0, eq) == name)
                return std::string(pair.substr(eq + 1));
            start = end + 1;
        }
    }
    return {};
}

std::string signedInMember(const httplib::Request& req, const Club& club)
{
    const std::string token = cookieValue(req, kSessionCookie);
    // A missing or empty cookie gives "" without asking the club.
    if (token.empty())
        return {};
    return club.memberOfSession(token).value_or(std::string());
}

std::string sessionCookieHeader(const std::string& token)
{
    // Path=/ sends the cookie with every address of the site; HttpOnly keeps it from page scripts.
    return std::string(kSessionCookie) + "=" + token + "; Path=/; HttpOnly";
}

} // namespace democlub
