/*
 * Checks the addresses built from settings: those of a local club on a given port, and a blog
 * address that keeps its single trailing slash.
 */
#include "app/links/link_addresses.h"

#include <gtest/gtest.h>

namespace app::links {
namespace {

TEST(LinkAddresses, EachLinkHasItsAddress)
{
    const Settings settings = Settings::forLocalClub(18917);
    EXPECT_EQ(clubHomeLink(settings), QStringLiteral("http://127.0.0.1:18917/ClubV1/Home.cy/51176372"));
    EXPECT_EQ(bannerLandingLink(settings), QStringLiteral("http://127.0.0.1:18917/ad/landing.asp?ad=SORIVAN01"));
    EXPECT_EQ(blogLink(settings), QStringLiteral("http://127.0.0.1:18917/blog/"));
}

TEST(LinkAddresses, BlogAddressGetsOneTrailingSlash)
{
    Settings settings;
    // This address already ends in '/', so the link must not gain a second one.
    settings.blogUrl = QStringLiteral("http://blog.example/maker/");
    EXPECT_EQ(blogLink(settings), QStringLiteral("http://blog.example/maker/"));
}

} // namespace
} // namespace app::links
