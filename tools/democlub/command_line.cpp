#include "tools/democlub/command_line.h"

#include "tools/democlub/club.h"

#include <charconv>
#include <string_view>

namespace democlub {

namespace {

std::optional<int> wholeNumber(std::string_view text, int min, int max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::vector<std::string> splitCommas(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::string usageText(int defaultPort)
{
    return "usage: democlub [--port N] [--members N] [--club-id ID] [--linked ID,ID...] [--auto-sign-in MEMBERID]\n"
           "                [--page-delay-ms N] [--failing-members ID,ID...]\n"
           "  --port N                port on 127.0.0.1 (0 picks a free one; default "
        + std::to_string(defaultPort)
        + ")\n"
          "  --members N             members posting on the generated board (0 to 1000; default "
        + std::to_string(kDefaultMemberCount)
        + ")\n"
          "  --club-id ID            the club's identifier (default " + std::string(kDefaultClubId)
        + ")\n"
          "  --linked ID,ID...       members already linked to the auto-signed-in member\n"
          "  --auto-sign-in MEMBERID a visitor of the board without a session is signed in as MEMBERID\n"
          "  --page-delay-ms N       a slow club: every request page and submission waits N ms (0 to 600000)\n"
          "  --failing-members ID,ID...  these members' request pages answer 500\n";
}

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, int defaultPort)
{
    Options options;
    options.port = defaultPort;
    options.members = kDefaultMemberCount;
    options.clubId = kDefaultClubId;
    const auto fail = [](std::string error) { return ParsedCommandLine{std::nullopt, std::move(error)}; };

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--port" && name != "--members" && name != "--club-id" && name != "--linked" && name != "--auto-sign-in"
            && name != "--page-delay-ms" && name != "--failing-members")
            return fail("unknown option " + std::string(arg));
        if (!value) {
            if (i + 1 >= argc)
                return fail(std::string(name) + " needs a value");
            value = argv[++i];
        }
        if (name == "--port") {
            const auto port = wholeNumber(*value, 0, 65535);
            if (!port)
                return fail("--port needs a number from 0 to 65535");
            options.port = *port;
        } else if (name == "--members") {
            const auto members = wholeNumber(*value, 0, 1000);
            if (!members)
                return fail("--members needs a number from 0 to 1000");
            options.members = *members;
        } else if (name == "--club-id") {
            if (value->empty())
                return fail("--club-id needs a value");
            options.clubId = *value;
        } else if (name == "--linked") {
            options.linked = splitCommas(*value);
        } else if (name == "--page-delay-ms") {
            const auto ms = wholeNumber(*value, 0, 600000);
            if (!ms)
                return fail("--page-delay-ms needs a number from 0 to 600000");
            options.pageDelayMs = *ms;
        } else if (name == "--failing-members") {
            options.failing = splitCommas(*value);
        } else {
            if (value->empty())
                return fail("--auto-sign-in needs a member ID");
            options.autoSignIn = *value;
        }
    }
    if (!options.linked.empty() && options.autoSignIn.empty())
        return fail("--linked needs --auto-sign-in: the links belong to that member");
    return ParsedCommandLine{options, {}};
}

} // namespace democlub
