// The club site's addresses.
#include "tools/democlub/banner_image.h"
#include "tools/democlub/club.h"
#include "tools/democlub/connection.h"
#include "tools/democlub/escape.h"
#include "tools/democlub/form_data.h"
#include "tools/democlub/http_helpers.h"
#include "tools/democlub/routes.h"
#include "tools/democlub/site_pages.h"
#include "tools/democlub/stop_signal.h"

#include <optional>

namespace democlub {

namespace {

// The checks run in order: wrong or missing club_id gives 404 before any other setting is looked
// at; then boardStatus; then the sign-in redirect; then auto sign-in; and only then is the board
// built.
void serveBoard(const httplib::Request& req, httplib::Response& res, Club& club)
{
    if (!req.has_param("club_id") || req.get_param_value("club_id") != club.clubId()) {
        sendStatus(res, 404, "클럽을 찾을 수 없습니다");
        return;
    }
    // Zero means the board is open; any other value is sent back as the HTTP status itself.
    if (const int status = club.boardStatus()) {
        sendStatus(res, status, "게시판을 열 수 없습니다");
        return;
    }
    // A club that asks its visitors to sign in again sends them to its sign-in page.
    if (club.signInRequired() && signedInMember(req, club).empty()) {
        res.set_redirect(std::string(kSignInPath), 302);
        return;
    }
    // The demo's stand-in for signing in: a visitor without a session becomes the configured member.
    const std::string autoMember = club.autoSignIn();
    // The cookie goes out only when the request has no session. It takes effect from the browser's
    // next request, and this response's board does not depend on it.
    if (!autoMember.empty() && signedInMember(req, club).empty())
        res.set_header("Set-Cookie", sessionCookieHeader(club.signIn(autoMember)));

    auto page = club.boardPage();
    // A raw page is sent exactly as stored, labelled with its own charset, or as plain text/html
    // when that charset is empty; a string page goes through sendEucKrHtml.
    if (auto* raw = std::get_if<RawBoardPage>(&page)) {
        res.set_content(raw->body, raw->charset.empty() ? "text/html" : "text/html; charset=" + raw->charset);
        return;
    }
    sendEucKrHtml(res, std::get<std::string>(page));
}

// The visit is recorded before any waiting, so even a request cut short by stop counts as a visit.
// The wait adds the club's delay to the answer's own; for example, 300 ms plus 200 ms gives 500
// ms. Every outcome, including the redirects, comes after that wait.
void serveRequestPage(const httplib::Request& req, httplib::Response& res, Club& club, StopSignal& stop)
{
    // The query is decoded here rather than by httplib so the tid arrives exactly as it was encoded.
    const std::string tid = formValue(parseForm(queryOf(req.target)), "tid");
    const std::string member = signedInMember(req, club);
    const VisitAnswer answer = club.recordVisit(tid, member);
    // sleepFor returns false only when the server is stopping, and the request then ends with 503
    // instead of a page.
    if (!stop.sleepFor(std::chrono::milliseconds(club.responseDelayMs() + answer.delayMs))) {
        sendStatus(res, 503, "Service Unavailable");
        return;
    }
    if (answer.toSignIn) {
        res.set_redirect(std::string(kSignInPath), 302);
        return;
    }
    if (answer.redirectToMember) {
        // The other member's ID is percent-encoded again, so the redirected request decodes it the
        // same way this one did.
        res.set_redirect(std::string(kRequestPagePath) + "?tid=" + percentEncode(*answer.redirectToMember), 302);
        return;
    }
    // Retry-After is set before the status check, so it accompanies the error answers too.
    if (!answer.retryAfter.empty())
        res.set_header("Retry-After", answer.retryAfter);
    if (answer.status != 200) {
        sendStatus(res, answer.status, answer.status == 404 ? "Not Found" : "Error");
        return;
    }
    // A fresh address every time, so the browser never takes the slow image from its cache.
    std::string image;
    if (club.requestPageImageDelayMs() > 0)
        image = std::string(kStampImagePath) + "?v=" + std::to_string(club.visits().size());
    // The linked form is offered only to a signed-in member whom the club reports as linked to
    // tid.
    std::string page = contactPage(tid, member, !member.empty() && club.isLinked(member, tid), image);
    if (answer.strayByte) {
        // One byte that is not UTF-8, in the page's text where a browser shows it as U+FFFD.
        const std::size_t at = page.find("</title>");
        // The byte goes just before </title>, inside the title text; if there is no </title>, it
        // goes at the very start.
        page.insert(at == std::string::npos ? 0 : at, "\xFF");
    }
    sendUtf8Html(res, page);
}

// Reads the form's fields from the body as it streams in; nothing when the body is over the limit.
// Reading it here, rather than letting the HTTP library parse it, is what lets a URL-encoded form be
// as large as the body limit allows.
std::optional<FormFields> readFormFields(const httplib::Request& req, const httplib::ContentReader& reader)
{
    // total counts every chunk on both paths. within adds the chunk before comparing, so the chunk
    // that crosses kMaxRequestBody is refused; its callback returns false and the read stops.
    std::size_t total = 0;
    const auto within = [&](std::size_t length) { return (total += length) <= kMaxRequestBody; };
    FormFields fields;
    std::string body;
    bool read = false;
    // A multipart part header opens a new field with an empty value, and the data chunks that
    // follow are appended to the field opened last. Data that arrives before any header is counted
    // but dropped.
    if (req.is_multipart_form_data()) {
        read = reader(
            [&](const httplib::MultipartFormData& part) {
                fields.emplace_back(part.name, std::string());
                return true;
            },
            [&](const char* data, std::size_t length) {
                if (!within(length))
                    return false;
                if (!fields.empty())
                    fields.back().second.append(data, length);
                return true;
            });
    } else {
        read = reader([&](const char* data, std::size_t length) {
            if (!within(length))
                return false;
            body.append(data, length);
            return true;
        });
        // A URL-encoded body is gathered whole and parsed once, after the last chunk.
        fields = parseForm(body);
    }
    // read is false when a callback refused a chunk or the read itself failed, and either case is
    // answered with 413.
    if (!read || total > kMaxRequestBody)
        return std::nullopt;
    return fields;
}

// Each path settles the submission with the club exactly once. A stop settles it with 0 and false,
// as does a drop or a departed client. The sign-in redirect settles it with 302 and true. Any
// other answer is settled in the content provider's completion callback.
void serveSubmission(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader, Club& club,
                     StopSignal& stop)
{
    const std::optional<FormFields> read = readFormFields(req, reader);
    if (!read) {
        sendStatus(res, 413, "Payload Too Large");
        return;
    }
    const FormFields& fields = *read;
    const SubmissionPlan plan = club.receiveSubmission(Submission{formValue(fields, "tid"), formValue(fields, "relation_to"),
                                                                  formValue(fields, "relation_from"), formValue(fields, "content"),
                                                                  signedInMember(req, club)});
    const Connection connection(req.remote_addr, req.remote_port, req.local_port);
    // The answer waits; a client that goes away meanwhile never gets it.
    for (int waited = 0; waited < plan.delayMs; waited += 20) {
        // The wait runs in 20 ms slices so that a departed client is noticed quickly. The last
        // slice is only the remainder; for example, 50 ms waits 20, 20 and then 10.
        if (!stop.sleepFor(std::chrono::milliseconds(std::min(20, plan.delayMs - waited)))) {
            club.settleSubmission(plan.index, 0, false);
            sendStatus(res, 503, "Service Unavailable");
            return;
        }
        if (connection.clientGone())
            break;
    }
    if (plan.drop || connection.clientGone()) {
        club.settleSubmission(plan.index, 0, false);
        // A drop closes the connection without an answer, and it is settled like an abandoned
        // request.
        connection.drop();
        return;
    }
    if (plan.toSignIn) {
        res.set_redirect(std::string(kSignInPath), 302);
        club.settleSubmission(plan.index, 302, true);
        return;
    }
    if (!plan.retryAfter.empty())
        res.set_header("Retry-After", plan.retryAfter);
    res.status = plan.status;
    // Settled once the answer has been written out whole, or has failed to be.
    const std::string page = plan.status >= 200 && plan.status <= 299 ? submittedPage() : submissionRefusedPage(plan.status);
    // The page is captured by value because the provider runs after this function has returned.
    // The completion callback passes httplib's success flag on to settleSubmission.
    res.set_content_provider(
        page.size(), "text/html; charset=utf-8",
        [page](std::size_t offset, std::size_t length, httplib::DataSink& sink) { return sink.write(page.data() + offset, length); },
        [&club, index = plan.index, status = plan.status](bool success) { club.settleSubmission(index, status, success); });
}

// The club ID appears escaped in both the board link and the club-home link; the JSON record links
// are fixed.
std::string indexPage(const std::string& clubId)
{
    const std::string board = htmlEscape(boardTarget(clubId));
    return "<!DOCTYPE html>\n<html lang=\"ko\">\n<head>\n<meta charset=\"utf-8\">\n<title>democlub</title>\n</head>\n"
           "<body style=\"font-family: sans-serif\">\n<h1>democlub</h1>\n<p>로컬 데모 클럽 서버입니다.</p>\n<ul>\n"
           "<li><a href=\""
        + board + "\">일촌 신청 게시판</a></li>\n<li><a href=\"/ClubV1/Home.cy/" + htmlEscape(clubId)
        + "\">클럽홈</a></li>\n<li><a href=\"/blog/\">제작자 블로그</a></li>\n"
          "<li><a href=\"/ad/page.html\">광고</a> · <a href=\"/ad/banner.gif\">배너</a></li>\n"
          "<li><a href=\"/democlub/submissions\">받은 일촌 신청 (JSON)</a> · <a href=\"/democlub/visits\">방문 기록 (JSON)</a></li>\n"
          "</ul>\n</body>\n</html>\n";
}

} // namespace

// Every handler that uses club or stop captures it by reference, so both must stay alive while
// http can still call its handlers.
void addSiteRoutes(httplib::Server& http, Club& club, StopSignal& stop)
{
    http.Get("/", [&](const httplib::Request&, httplib::Response& res) { sendUtf8Html(res, indexPage(club.clubId())); });
    http.Get(std::string(kBoardPath), [&](const httplib::Request& req, httplib::Response& res) { serveBoard(req, res, club); });
    http.Get(std::string(kRequestPagePath),
             [&](const httplib::Request& req, httplib::Response& res) { serveRequestPage(req, res, club, stop); });
    http.Get(std::string(kSignInPath), [](const httplib::Request&, httplib::Response& res) { sendUtf8Html(res, signInPage()); });
    http.Get(std::string(kStampImagePath), [&](const httplib::Request&, httplib::Response& res) {
        // The stamp image waits for the club's image delay, and if the server stops meanwhile it
        // answers 503 instead.
        if (!stop.sleepFor(std::chrono::milliseconds(club.requestPageImageDelayMs()))) {
            sendStatus(res, 503, "Service Unavailable");
            return;
        }
        res.set_content(stampGif(), "image/gif");
    });
    http.Post(std::string(kSubmissionPath),
              [&](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                  serveSubmission(req, res, reader, club, stop);
              });

    // No password is checked: any non-empty member is signed in. An earlier session token from the
    // cookie is signed out first, so switching members does not leave the old session open.
    http.Get("/login", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string member = req.get_param_value("member");
        if (member.empty()) {
            sendStatus(res, 400, "member가 필요합니다");
            return;
        }
        const std::string old = cookieValue(req, kSessionCookie);
        if (!old.empty())
            club.signOut(old);
        res.set_header("Set-Cookie", sessionCookieHeader(club.signIn(member)));
        sendUtf8Html(res, signedInPage(member, boardTarget(club.clubId())));
    });
    http.Get("/logout", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string token = cookieValue(req, kSessionCookie);
        if (!token.empty())
            club.signOut(token);
        // Max-Age=0 tells the browser to delete the session cookie right away.
        res.set_header("Set-Cookie", std::string(kSessionCookie) + "=; Path=/; Max-Age=0; HttpOnly");
        sendUtf8Html(res, signedOutPage());
    });

    http.Get(R"(/ClubV1/Home\.cy/([^/]+))", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string clubId = club.clubId();
        // The captured path segment must equal the current club ID; any other ID gets 404.
        if (req.matches[1] != clubId) {
            sendStatus(res, 404, "클럽을 찾을 수 없습니다");
            return;
        }
        sendEucKrHtml(res, clubHomePage(clubId, boardTarget(clubId)));
    });
    // The trailing "/?" in the pattern lets both /blog and /blog/ reach the same page.
    http.Get("/blog/?", [](const httplib::Request&, httplib::Response& res) { sendUtf8Html(res, blogPage()); });

    http.Get("/ad/page.html", [](const httplib::Request&, httplib::Response& res) { sendUtf8Html(res, adPage(1)); });
    http.Get("/ad/page2.html", [](const httplib::Request&, httplib::Response& res) { sendUtf8Html(res, adPage(2)); });
    http.Get("/ad/landing.asp", [](const httplib::Request& req, httplib::Response& res) {
        sendUtf8Html(res, landingPage(req.get_param_value("ad")));
    });
    http.Get("/ad/banner.gif", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(bannerGif(), "image/gif");
    });
}

} // namespace democlub
