#pragma once
// The other pages of the club site, as UTF-8 text: the friend-request pop-up and its answer,
// sign-in, the club home, the maker's blog and the advertiser's pages.
#include <string>
#include <string_view>

namespace democlub {

inline constexpr std::string_view kLinkedPhrase = "일촌명 변경";
inline constexpr std::string_view kSubmittedPhrase = "일촌 신청을 보냈습니다";

// The friend-request pop-up for tid. For a member already linked to tid it offers to change the
// ilchon names instead (the same form, under the linked phrase); only then does the phrase appear.
// With imageAddress, the page shows that image (a stamp) beside the form.
std::string contactPage(std::string_view tid, std::string_view member, bool linked, std::string_view imageAddress = {});
std::string submittedPage();

std::string signedInPage(std::string_view member, std::string_view boardPath);
// The sign-in form: a member ID and a password field, sent to /login.
std::string signInPage();
std::string signedOutPage();

// Served in EUC-KR like the board.
std::string clubHomePage(std::string_view clubId, std::string_view boardPath);
std::string blogPage();

// The advertising pane's pages (1 or 2): 120 px wide, taller than the 240 px pane, body with a border.
std::string adPage(int number);
std::string landingPage(std::string_view code);

std::string statusPage(int status, std::string_view message);
// The answer to a submission the club turned away with an error status.
std::string submissionRefusedPage(int status);

} // namespace democlub
