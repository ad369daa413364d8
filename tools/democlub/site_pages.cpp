/*
 * Builds each page of the club site as one HTML string. utf8Page wraps a title, a style sheet and
 * a body into a UTF-8 document, and every page but clubHomePage goes through it. The pop-up pages
 * share kPopupStyle; the blog, ad and landing pages bring their own styles. clubHomePage writes
 * its own complete document that declares euc-kr, and the route sends it with sendEucKrHtml. Every
 * caller-supplied value is passed through htmlEscape before it enters the markup, while fixed text
 * is inserted as written.
 */
#include "tools/democlub/site_pages.h"

#include "tools/democlub/escape.h"

namespace democlub {

namespace {

// Only the title is escaped here; style and body are appended verbatim, so any caller that puts
// outside text into the body must escape it first, as contactPage does with tid and member.
std::string utf8Page(std::string_view title, std::string_view style, std::string_view body)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"ko\">\n<head>\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>";
    html += htmlEscape(title);
    html += "</title>\n<style type=\"text/css\">\n";
    html += style;
    html += "</style>\n</head>\n<body>\n";
    html += body;
    html += "</body>\n</html>\n";
    return html;
}

// Shared by contactPage, submittedPage, signedInPage, signInPage, signedOutPage and
// submissionRefusedPage, so a change here restyles all six pop-ups at once.
constexpr std::string_view kPopupStyle = R"(body { margin: 0; background: #fff; font-family: 굴림, Gulim, sans-serif; font-size: 12px; color: #333; }
.head { background: #ff8a00; color: #fff; font-size: 14px; font-weight: bold; padding: 9px 12px; }
.box { margin: 12px; padding: 10px; border: 1px solid #e2d6c4; background: #fffaf3; }
.who { margin: 0 0 10px 0; }
table.fields th { text-align: left; font-weight: normal; color: #666; padding: 4px 6px 4px 0; white-space: nowrap; }
input.text { width: 150px; border: 1px solid #c8bca8; padding: 2px; }
textarea { width: 250px; height: 80px; border: 1px solid #c8bca8; }
.buttons { text-align: center; margin-top: 10px; }
.buttons input { background: #ff8a00; color: #fff; border: 1px solid #d06f00; padding: 4px 14px; font-weight: bold; }
.note { color: #999; font-size: 11px; margin: 0 12px; }
)";

} // namespace

// tid is escaped once and reused in the heading, the hidden field and the table label. The form's
// field names (tid, relation_to, relation_from, content) are the ones serveSubmission reads with
// formValue, so renaming one here breaks the submission.
std::string contactPage(std::string_view tid, std::string_view member, bool linked, std::string_view imageAddress)
{
    const std::string who = htmlEscape(tid);
    std::string body;
    if (linked) {
        body += "<div class=\"head\">" + std::string(kLinkedPhrase) + "</div>\n<div class=\"box\">\n";
        body += "<p class=\"who\"><b>" + who + "</b>님과는 이미 일촌입니다. 서로 부르는 이름을 바꿀 수 있어요.</p>\n";
    } else {
        body += "<div class=\"head\">일촌 신청</div>\n<div class=\"box\">\n";
        body += "<p class=\"who\"><b>" + who + "</b>님에게 일촌을 신청합니다.</p>\n";
    }
    // An empty address leaves out the img tag entirely; serveRequestPage passes an empty string
    // whenever the club sets no image delay.
    if (!imageAddress.empty())
        body += "<p><img src=\"" + htmlEscape(imageAddress) + "\" width=\"60\" height=\"20\" alt=\"\"></p>\n";
    body += "<form name=\"contact\" method=\"post\" action=\"/main2/ui/contact_ok.asp\" accept-charset=\"UTF-8\">\n";
    // The browser unescapes the attribute when it submits, so the posted tid matches the tid the
    // page was built for.
    body += "<input type=\"hidden\" name=\"tid\" value=\"" + who + "\">\n";
    body += "<table class=\"fields\">\n";
    body += "<tr><th>" + who + "님을</th><td><input class=\"text\" type=\"text\" name=\"relation_to\" value=\"\"> (으)로</td></tr>\n";
    body += "<tr><th>나를</th><td><input class=\"text\" type=\"text\" name=\"relation_from\" value=\"\"> (으)로</td></tr>\n";
    body += "<tr><th>메시지</th><td><textarea name=\"content\" rows=\"5\" cols=\"36\"></textarea></td></tr>\n";
    body += "</table>\n";
    // The button has no name: a control named "submit" would hide the form's own submit().
    body += "<div class=\"buttons\"><input type=\"submit\" value=\"";
    // The button's label follows linked, just as the head and the page title do, so a linked
    // member sees kLinkedPhrase in the head, on the button and in the title.
    body += linked ? std::string(kLinkedPhrase) : std::string("일촌 신청");
    body += "\"></div>\n</form>\n</div>\n";
    // An empty member means no session was found, and the note says so instead of naming anyone.
    if (member.empty())
        body += "<p class=\"note\">로그인하지 않은 상태입니다.</p>\n";
    else
        body += "<p class=\"note\">" + htmlEscape(member) + "님으로 로그인 중</p>\n";
    return utf8Page(linked ? "일촌명 변경" : "일촌 신청", kPopupStyle, body);
}

// Shows kSubmittedPhrase in bold as the answer to a 2xx submission; its close link calls
// window.close().
std::string submittedPage()
{
    std::string body = "<div class=\"head\">일촌 신청</div>\n<div class=\"box\">\n<p><b>";
    body += kSubmittedPhrase;
    body += "</b></p>\n<p>상대방이 수락하면 일촌이 됩니다.</p>\n"
            "<div class=\"buttons\"><a href=\"javascript:window.close();\">닫기</a></div>\n</div>\n";
    return utf8Page("일촌 신청 완료", kPopupStyle, body);
}

// Both values are escaped; the /login route passes the member from the query and
// boardTarget(clubId) as the board link.
std::string signedInPage(std::string_view member, std::string_view boardPath)
{
    std::string body = "<div class=\"head\">로그인</div>\n<div class=\"box\">\n<p><b>" + htmlEscape(member)
                       + "</b>님, 로그인되었습니다.</p>\n<p><a href=\"" + htmlEscape(boardPath)
                       + "\">일촌 신청 게시판으로</a> · <a href=\"/logout\">로그아웃</a></p>\n</div>\n";
    return utf8Page("로그인", kPopupStyle, body);
}

// The form uses GET, so the member and password arrive as query parameters; the /login route reads
// only member.
std::string signInPage()
{
    return utf8Page("로그인", kPopupStyle,
                    "<div class=\"head\">로그인</div>\n<div class=\"box\">\n<p>로그인이 필요합니다.</p>\n"
                    "<form name=\"signin\" method=\"get\" action=\"/login\">\n<table class=\"fields\">\n"
                    "<tr><th>아이디</th><td><input class=\"text\" type=\"text\" name=\"member\" value=\"\"></td></tr>\n"
                    "<tr><th>비밀번호</th><td><input class=\"text\" type=\"password\" name=\"password\" value=\"\"></td></tr>\n"
                    "</table>\n<div class=\"buttons\"><input type=\"submit\" value=\"로그인\"></div>\n</form>\n</div>\n");
}

std::string signedOutPage()
{
    return utf8Page("로그아웃", kPopupStyle,
                    "<div class=\"head\">로그아웃</div>\n<div class=\"box\">\n<p>로그아웃되었습니다.</p>\n</div>\n");
}

// This page does not use utf8Page because it needs its own meta tag declaring euc-kr. Only clubId
// and boardPath vary; the member count and the board names are fixed text.
std::string clubHomePage(std::string_view clubId, std::string_view boardPath)
{
    const std::string club = htmlEscape(clubId);
    return R"(<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=euc-kr">
<title>파롬 클럽</title>
<style type="text/css">
body { margin: 0; background: #f4f1ea; font-family: 굴림, Gulim, sans-serif; font-size: 12px; color: #333; }
.top { background: #ff8a00; color: #fff; padding: 14px; font-size: 20px; font-weight: bold; }
.wrap { width: 640px; margin: 16px auto; background: #fff; border: 1px solid #d8cfc0; padding: 16px; }
h2 { font-size: 14px; color: #c05a00; }
</style>
</head>
<body>
<div class="top">파롬 클럽</div>
<div class="wrap">
<h2>클럽 소개</h2>
<p>일촌을 넓히고 서로의 미니홈피에 놀러 가는 클럽입니다. 일촌 신청 게시판에 글을 남기면 회원님들이 일촌을 신청해 드려요.</p>
<p>클럽 아이디 )" + club + R"( · 회원수 1,284명</p>
<h2>게시판</h2>
<ul>
<li><a href=")" + htmlEscape(boardPath) + R"(">일촌 신청 게시판</a></li>
<li>자유 게시판</li>
<li>가입 인사</li>
</ul>
</div>
</body>
</html>
)";
}

// A fixed page with no parameters, so it is the same on every request.
std::string blogPage()
{
    constexpr std::string_view style = R"(body { margin: 0; background: #eef3f8; font-family: sans-serif; font-size: 13px; color: #333; }
.top { background: #2b5797; color: #fff; padding: 18px 24px; }
.top h1 { margin: 0; font-size: 20px; }
.post { width: 640px; margin: 16px auto; background: #fff; border: 1px solid #cdd8e6; padding: 14px 18px; }
.post h2 { font-size: 15px; margin: 0 0 6px 0; color: #2b5797; }
.date { color: #999; font-size: 11px; }
)";
    return utf8Page("토비락's 프로그래밍 블로그", style, R"(<div class="top"><h1>토비락's 프로그래밍 블로그</h1>프로그램 문의는 댓글이나 쪽지로 남겨 주세요.</div>
<div class="post"><h2>파롬 일촌 맺기 프로그램을 공개합니다</h2><div class="date">2008.05.30</div>
<p>클럽 게시판에 글을 쓴 회원님들께 차례로 일촌 신청을 보내 주는 프로그램입니다. 일촌명을 정하고 자동 시작을 누르면 끝!</p></div>
<div class="post"><h2>오작동 신고는 여기에</h2><div class="date">2008.05.31</div>
<p>프로그램 오작동 및 에러는 이 글에 댓글로 알려 주세요.</p></div>
)");
}

// Any number other than 1 produces the second page. Each page links to the other through
// /ad/page.html and /ad/page2.html, which the routes map to adPage(1) and adPage(2). Their landing
// links pass an ad code to /ad/landing.asp.
std::string adPage(int number)
{
    // The flag picks the border colour, the gradient and the whole body, e.g. number 1 gives the
    // pink border, and 3 gives the blue one, the same as 2.
    const bool first = number == 1;
    std::string style = "body { margin: 0; border: 3px solid ";
    style += first ? "#e0218a" : "#1e88e5";
    style += "; font-family: 굴림, Gulim, sans-serif; font-size: 12px; }\n"
             ".ad { width: 120px; height: 330px; text-align: center; background: ";
    style += first ? "linear-gradient(#ffe3f1, #ff9fcb)" : "linear-gradient(#e3f1ff, #8fc4ff)";
    style += "; }\n.ad h1 { font-size: 18px; margin: 0; padding: 18px 0 6px 0; color: #fff; text-shadow: 1px 1px 0 #555; }\n"
             ".ad p { margin: 8px 6px; }\n.ad .price { font-size: 16px; font-weight: bold; color: #d0003c; }\n"
             ".ad a { color: #333; }\n";
    std::string body = "<div class=\"ad\">\n";
    if (first) {
        body += "<h1>미니홈피<br>스킨</h1>\n<p>봄맞이 새 스킨<br>30종 출시!</p>\n<p class=\"price\">도토리 5개</p>\n"
                "<p>배경음악도<br>함께 드려요</p>\n<p><a href=\"/ad/landing.asp?ad=SORIVAN01\">구경하기</a></p>\n"
                "<p><a href=\"/ad/page2.html\">다음 광고 ▶</a></p>\n";
    } else {
        body += "<h1>배경음악<br>선물</h1>\n<p>일촌에게<br>노래를 선물하세요</p>\n<p class=\"price\">1곡 도토리 6개</p>\n"
                "<p>이번 주<br>인기곡 모음</p>\n<p><a href=\"/ad/landing.asp?ad=SORIVAN02\">들어보기</a></p>\n"
                "<p><a href=\"/ad/page.html\">◀ 이전 광고</a></p>\n";
    }
    body += "</div>\n";
    return utf8Page("광고", style, body);
}

// The code comes from the ad query parameter and is escaped before it is shown.
std::string landingPage(std::string_view code)
{
    constexpr std::string_view style = R"(body { margin: 0; background: #fff0f7; font-family: sans-serif; font-size: 13px; }
.wrap { width: 560px; margin: 30px auto; background: #fff; border: 2px solid #e0218a; padding: 20px; text-align: center; }
h1 { color: #e0218a; }
.code { color: #999; font-size: 11px; }
)";
    return utf8Page("미니홈피 스킨 샵", style,
                    "<div class=\"wrap\"><h1>미니홈피 스킨 샵</h1><p>봄맞이 새 스킨 30종을 만나 보세요!</p>"
                    "<p class=\"code\">제휴 코드: "
                        + htmlEscape(code) + "</p></div>\n");
}

// Example: 403 gives the daily-limit text, 429 and 503 both give the too-many-requests text, and
// any other status, such as 500, gives the generic failure line.
std::string submissionRefusedPage(int status)
{
    // What clubs say when they turn a request away: a daily limit, or a fault of their own.
    const std::string why = status == 403 ? "오늘 보낼 수 있는 일촌 신청을 모두 보냈습니다. 내일 다시 신청해 주세요."
        : status == 429 || status == 503  ? "요청이 너무 많습니다. 잠시 후에 다시 신청해 주세요."
                                          : "일촌 신청을 처리하지 못했습니다.";
    return utf8Page("일촌 신청", kPopupStyle,
                    "<div class=\"head\">일촌 신청</div>\n<div class=\"box\">\n<p><b>" + why + "</b></p>\n</div>\n");
}

// Example: 404 with "Not Found" gives the title "404 Not Found", which is used both as the
// document title and as the escaped h1.
std::string statusPage(int status, std::string_view message)
{
    const std::string title = std::to_string(status) + " " + std::string(message);
    return utf8Page(title, "body { font-family: sans-serif; }\n", "<h1>" + htmlEscape(title) + "</h1>\n");
}

} // namespace democlub
