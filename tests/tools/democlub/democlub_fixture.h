#pragma once
// What the democlub tests share: a started server, a client for it, and decoding of what it sends,
// done with Qt's decoders so that the server's own code is not checked against itself.
#include "tools/democlub/server.h"

#include <QString>
#include <QStringDecoder>

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace democlub_test {

class DemoclubTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(server.start(0), 0); }

    httplib::Client client() const
    {
        httplib::Client c("127.0.0.1", server.port());
        c.set_read_timeout(30, 0);
        return c;
    }

    // Signs in over HTTP and returns the Cookie header value that carries the session.
    std::string signIn(const std::string& member) const;

    democlub::Server server;
};

// The body decoded from the named charset, or nothing when it is not valid in it.
std::optional<std::string> decode(std::string_view bytes, const char* charset);

// What the program's harvest takes from a page: cut at the post-list marker, then the first 8
// characters after every member pop-up link, repeats dropped.
std::vector<std::string> harvest(const std::string& utf8Text);

// Undoes the escaping of an HTML attribute value (the five entities democlub writes).
std::string htmlUnescape(std::string text);

// The value of the first input named name in an HTML page, unescaped, or nothing.
std::optional<std::string> inputValue(const std::string& html, const std::string& name);

// Percent-encoding of every byte but the unreserved ones, as a browser builds a query.
std::string urlEncode(std::string_view text);

} // namespace democlub_test
