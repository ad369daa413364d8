// Pages that misbehave on purpose, for the tests of the page fetcher and of the request run.
#include "tools/democlub/club.h"
#include "tools/democlub/fault_pages.h"
#include "tools/democlub/http_helpers.h"
#include "tools/democlub/korean_encoding.h"
#include "tools/democlub/routes.h"
#include "tools/democlub/stop_signal.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace democlub {

namespace {

// A whole non-negative number no larger than max, or nothing.
std::optional<long long> numberParam(const httplib::Request& req, const char* name, long long max)
{
    // get_param_value gives "" for a parameter that is absent, and the empty check below refuses
    // it.
    const std::string text = req.get_param_value(name);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // e.g. "12ms" stops from_chars at 'm', so end is not the text's end; "-5" is read but fails
    // value < 0; a number too big for long long sets result_out_of_range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > max)
        return std::nullopt;
    return value;
}

// The whole page, with its meta naming euc-kr, is built in UTF-8 and only then converted, so the
// title and the text both come out as CP949 bytes.
std::string koreanPage(std::string_view text)
{
    std::string html = "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=euc-kr\">\n"
                       "<title>시험 페이지</title>\n</head>\n<body>\n<p>";
    html += text;
    html += "</p>\n</body>\n</html>\n";
    return toCp949(html);
}

void streamBigBody(httplib::Response& res, std::size_t bytes, StopSignal& stop)
{
    // httplib gets the total length up front and calls the lambda with the offset sent so far and
    // the room left, until that many bytes have gone out.
    res.set_content_provider(bytes, "text/plain; charset=utf-8",
                             [&stop](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // Returning false aborts the response once the stop signal is
                                 // raised, so a body of up to a gigabyte does not hold a shutdown
                                 // back.
                                 if (stop.raised())
                                     return false;
                                 // Built once, on first use: the line is repeated past 65536 bytes
                                 // and cut to exactly 65536.
                                 static const std::string chunk = [] {
                                     std::string line = "democlub big body 0123456789abcdefghijklmnopqrstuvwxyz\n";
                                     std::string block;
                                     while (block.size() < 65536)
                                         block += line;
                                     return block.substr(0, 65536);
                                 }();
                                 // Writes from the body's place within the repeating block up to
                                 // the block's end at most, e.g. offset 70000 is place 4464 and
                                 // allows at most 61072 bytes; the next call goes on from there.
                                 const std::size_t n = std::min(length, chunk.size() - offset % chunk.size());
                                 sink.write(chunk.data() + offset % chunk.size(), n);
                                 return true;
                             });
}

} // namespace

void addFaultRoutes(httplib::Server& http, Club& club, StopSignal& stop)
{
    http.Get(R"(/test/status/(\d{1,3}))", [](const httplib::Request& req, httplib::Response& res) {
        // The pattern allows at most three digits, so stoi cannot overflow; 0 to 199 and 600 to
        // 999 are refused below.
        const int code = std::stoi(req.matches[1]);
        if (code < 200 || code > 599) {
            sendStatus(res, 400, "status must be 200 to 599");
            return;
        }
        res.status = code;
        // 204 and 304 are answered without a body.
        if (code != 204 && code != 304)
            res.set_content("status " + std::to_string(code) + "\n", "text/plain; charset=utf-8");
    });
    http.Get("/test/empty", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/html"); });
    http.Get("/test/big", [&stop](const httplib::Request& req, httplib::Response& res) {
        const auto bytes = numberParam(req, "bytes", kMaxBigBytes);
        if (!bytes) {
            sendStatus(res, 400, "bytes must be 0 to 1073741824");
            return;
        }
        // Zero bytes is answered with empty content rather than with a provider of length 0.
        if (*bytes == 0)
            res.set_content("", "text/plain; charset=utf-8");
        else
            streamBigBody(res, static_cast<std::size_t>(*bytes), stop);
    });
    http.Get("/test/stall", [&stop](const httplib::Request& req, httplib::Response& res) {
        const auto ms = numberParam(req, "ms", kMaxStallMs);
        if (!ms) {
            sendStatus(res, 400, "ms must be 0 to 600000");
            return;
        }
        // A false result from sleepFor is answered 503 instead of the usual text.
        if (!stop.sleepFor(std::chrono::milliseconds(*ms))) {
            sendStatus(res, 503, "Service Unavailable");
            return;
        }
        res.set_content("stalled " + std::to_string(*ms) + " ms\n", "text/plain; charset=utf-8");
    });
    http.Get("/test/redirect", [](const httplib::Request& req, httplib::Response& res) {
        // Only paths of this server: the redirect never sends a client elsewhere.
        const std::string to = req.get_param_value("to");
        // A target starting "//" names another host to clients, a CR or LF could split the
        // Location header, and a backslash is refused as well.
        if (to.empty() || to[0] != '/' || to.starts_with("//") || to.find_first_of("\r\n\\") != std::string::npos) {
            sendStatus(res, 400, "to must be a path on this server");
            return;
        }
        res.set_redirect(to, 302);
    });
    http.Get("/test/euckr-meta", [](const httplib::Request&, httplib::Response& res) {
        // This Content-Type carries no charset, so the meta tag is the only label of the encoding;
        // /test/cp949 below labels it in the header instead.
        res.set_content(koreanPage(kEucKrMetaText), "text/html");
    });
    http.Get("/test/cp949", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(koreanPage(kCp949Text), "text/html; charset=euc-kr");
    });
    http.Get("/test/bad-utf8", [](const httplib::Request&, httplib::Response& res) {
        // A stray continuation byte, an overlong form, a lone surrogate, bytes never used, a cut sequence.
        res.set_content("<html><body><p>깨진 글자: \x80 \xC0\xAF \xED\xA0\x80 \xFF\xFE \xE2\x82</p></body></html>\n",
                        "text/html; charset=utf-8");
    });
    http.Get("/test/echo-cookie", [](const httplib::Request& req, httplib::Response& res) {
        std::string cookies;
        // Several Cookie headers are joined with "; " in the order they arrived.
        for (std::size_t n = 0; n < req.get_header_value_count("Cookie"); ++n)
            cookies += (n ? "; " : "") + req.get_header_value("Cookie", n);
        res.set_content("Cookie: " + cookies + "\nUser-Agent: " + req.get_header_value("User-Agent") + "\n",
                        "text/plain; charset=utf-8");
    });

    http.Post("/test/delay", [&club](const httplib::Request& req, httplib::Response& res) {
        const auto ms = numberParam(req, "ms", kMaxStallMs);
        if (!ms) {
            sendStatus(res, 400, "ms must be 0 to 600000");
            return;
        }
        // The cast is in range because ms is at most 600000.
        club.setResponseDelayMs(static_cast<int>(*ms));
        res.set_content("{\"ok\":true}\n", "application/json");
    });
    http.Post("/test/fail-every", [&club](const httplib::Request& req, httplib::Response& res) {
        const auto n = numberParam(req, "n", 1000000);
        if (!n) {
            sendStatus(res, 400, "n must be 0 to 1000000");
            return;
        }
        // n is at most 1000000, so it fits an int.
        club.setFailEveryNthRequestPage(static_cast<int>(*n));
        res.set_content("{\"ok\":true}\n", "application/json");
    });
}

} // namespace democlub
