/*
 * Turns the democlub program's argv into an Options value or an error message, and writes the
 * usage text for the same options. parseCommandLine starts from the defaults and walks the
 * arguments once, taking each value either after '=' or from the next argument. It checks numbers
 * through wholeNumber, lists through splitCommas and the slow-down spec through parseSlowDown. The
 * first bad argument ends the parse with no options at all, so any fields already filled in are
 * thrown away. A help flag is only recorded, and printing usageText is left to the caller.
 */
#include "tools/democlub/command_line.h"

#include "tools/democlub/club.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace democlub {

namespace {

// Parses the whole of text as a decimal int within [min, max]. from_chars accepts no leading
// spaces or '+', and any trailing character fails the end check, so for a port "80" and "0" pass
// while " 80", "80ms" and "70000" give nothing.
std::optional<int> wholeNumber(std::string_view text, int min, int max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Splits on commas and drops empty pieces, so "a,,b," gives {"a", "b"} and "" gives an empty list.
std::vector<std::string> splitCommas(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets the piece after the last comma be read: for "a,b" the second pass starts at 2,
    // finds no comma and takes end = 3; start then becomes size + 1 and the loop ends.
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

// "ID[:SECONDS[:FOR_SECONDS]]" of --slow-down-from.
bool parseSlowDown(std::string_view text, Options& options)
{
    // Unlike splitCommas, this keeps empty pieces, so the empty SECONDS in "42::5" later fails
    // wholeNumber. The loop always yields at least one part, which makes parts[0] safe to read.
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        parts.push_back(text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (parts.size() > 3 || parts[0].empty())
        return false;
    // This is set before the later parts are checked; on a failure the caller returns no options,
    // so the partial write has no effect.
    options.slowDownFrom = parts[0];
    if (parts.size() > 1) {
        // For "42:10:5" the club slows down from member 42 with Retry-After 10 for 5000 ms, and
        // parts left out keep the SlowDown defaults. SECONDS may be 0 but FOR_SECONDS starts at 1,
        // and the 86400 ceiling keeps forMs at most 86,400,000, well inside int.
        const auto seconds = wholeNumber(parts[1], 0, 86400);
        if (!seconds)
            return false;
        options.slowDown.retryAfterSeconds = *seconds;
    }
    if (parts.size() > 2) {
        const auto forSeconds = wholeNumber(parts[2], 1, 86400);
        if (!forSeconds)
            return false;
        options.slowDown.forMs = *forSeconds * 1000;
    }
    return true;
}

} // namespace

// Builds the help text with the default port, member count and club ID spliced in from the same
// values parseCommandLine starts from.
std::string usageText(int defaultPort)
{
    return "usage: democlub [--port N] [--members N] [--club-id ID] [--linked ID,ID...] [--auto-sign-in MEMBERID]\n"
           "                [--page-delay-ms N] [--failing-members ID,ID...] [--board-status N]\n"
           "                [--keep-submissions on-arrival|once-answered] [--submission-answer STATUS|drop|sign-out]\n"
           "                [--submission-delay-ms N] [--submission-members ID,ID...] [--redirect-member ID=ID,...]\n"
           "                [--sign-out-at ID] [--slow-down-from ID[:SECONDS[:FOR_SECONDS]]] [--slow-image-ms N]\n"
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
          "  --failing-members ID,ID...  these members' request pages answer 500\n"
          "  --board-status N        the board page answers status N (400 to 599) instead of the list\n"
          "  --keep-submissions WHEN on-arrival (default): a request counts as it arrives; once-answered: only\n"
          "                          once its answer was delivered, so a client that leaves before loses it\n"
          "  --submission-answer A   answer submissions with status A (400 to 599, turned away), drop (close the\n"
          "                          connection without an answer) or sign-out (the session ends: to the sign-in page)\n"
          "  --submission-delay-ms N answer submissions N ms late (0 to 600000)\n"
          "  --submission-members ID,ID...  the two above only for these members' submissions\n"
          "  --redirect-member A=B,...  member A's request page redirects to member B's\n"
          "  --sign-out-at ID        at that member's request page every session ends; sign-in is asked for\n"
          "  --slow-down-from ID[:SECONDS[:FOR_SECONDS]]  from that member's request page on, answer 429 with\n"
          "                          Retry-After: SECONDS (default 5) for FOR_SECONDS (default 3)\n"
          "  --slow-image-ms N       request pages carry an image answered N ms late (0 to 600000)\n";
}

// Returns options only when every argument was accepted. A later occurrence of a single-value
// option overwrites the earlier one, --redirect-member adds to the pairs, and --submission-answer
// sets drop, sign-out and status separately, so repeats of it combine.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv, int defaultPort)
{
    Options options;
    options.port = defaultPort;
    options.members = kDefaultMemberCount;
    options.clubId = kDefaultClubId;
    const auto fail = [](std::string error) { return ParsedCommandLine{std::nullopt, std::move(error)}; };

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Help takes no value and does not stop the scan, so an error later on the line still wins
        // over --help.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Only an argument starting with "--" is split, and only at its first '=', so
        // "--redirect-member=a=b" keeps "a=b" as its value. Any other argument stays whole and
        // must match a known name.
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        static constexpr std::string_view known[] = {
            "--port", "--members", "--club-id", "--linked", "--auto-sign-in", "--page-delay-ms", "--failing-members",
            "--board-status", "--keep-submissions", "--submission-answer", "--submission-delay-ms",
            "--submission-members", "--redirect-member", "--sign-out-at", "--slow-down-from", "--slow-image-ms"};
        // The name is checked against this list before any value is read, so "--help=1" and "-x"
        // are both reported as unknown.
        if (std::find(std::begin(known), std::end(known), name) == std::end(known))
            return fail("unknown option " + std::string(arg));
        // Without '=', the next argument is the value whatever it looks like: "--port --members"
        // reads "--members" as the port and fails there.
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
            // An empty list is accepted here, and the check after the loop only reacts to a
            // non-empty one.
            options.linked = splitCommas(*value);
        } else if (name == "--page-delay-ms") {
            const auto ms = wholeNumber(*value, 0, 600000);
            if (!ms)
                return fail("--page-delay-ms needs a number from 0 to 600000");
            options.pageDelayMs = *ms;
        } else if (name == "--failing-members") {
            options.failing = splitCommas(*value);
        } else if (name == "--board-status") {
            const auto status = wholeNumber(*value, 400, 599);
            if (!status)
                return fail("--board-status needs a status from 400 to 599");
            options.boardStatus = *status;
        } else if (name == "--keep-submissions") {
            if (*value == "on-arrival")
                options.keep = KeepSubmissions::OnArrival;
            else if (*value == "once-answered")
                options.keep = KeepSubmissions::OnceAnswered;
            else
                return fail("--keep-submissions needs on-arrival or once-answered");
        } else if (name == "--submission-answer") {
            // The words drop and sign-out are tried before a status, and each sets only its own
            // field; a status leaves both flags as they were.
            if (*value == "drop") {
                options.submissionAnswer.drop = true;
            } else if (*value == "sign-out") {
                options.submissionAnswer.signOut = true;
            } else if (const auto status = wholeNumber(*value, 400, 599)) {
                options.submissionAnswer.status = *status;
            } else {
                return fail("--submission-answer needs a status from 400 to 599, drop or sign-out");
            }
        } else if (name == "--submission-delay-ms") {
            const auto ms = wholeNumber(*value, 0, 600000);
            if (!ms)
                return fail("--submission-delay-ms needs a number from 0 to 600000");
            options.submissionAnswer.delayMs = *ms;
        } else if (name == "--submission-members") {
            options.submissionMembers = splitCommas(*value);
        } else if (name == "--redirect-member") {
            for (const std::string& pair : splitCommas(*value)) {
                const std::size_t eq = pair.find('=');
                // Each pair needs something on both sides of its first '=': "a=b" passes, "=b",
                // "a=" and "ab" fail, and "a=b=c" redirects a to "b=c".
                if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size())
                    return fail("--redirect-member needs FROM=TO pairs");
                options.redirects.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
            }
        } else if (name == "--sign-out-at") {
            if (value->empty())
                return fail("--sign-out-at needs a member ID");
            options.signOutAt = *value;
        } else if (name == "--slow-down-from") {
            if (!parseSlowDown(*value, options))
                return fail("--slow-down-from needs ID[:SECONDS[:FOR_SECONDS]]");
        } else if (name == "--slow-image-ms") {
            const auto ms = wholeNumber(*value, 0, 600000);
            if (!ms)
                return fail("--slow-image-ms needs a number from 0 to 600000");
            options.slowImageMs = *ms;
        } else {
            // Every other known name has its own branch above, so only --auto-sign-in reaches
            // here.
            if (value->empty())
                return fail("--auto-sign-in needs a member ID");
            options.autoSignIn = *value;
        }
    }
    // This is checked after all arguments, so --linked may come before --auto-sign-in on the line.
    if (!options.linked.empty() && options.autoSignIn.empty())
        return fail("--linked needs --auto-sign-in: the links belong to that member");
    return ParsedCommandLine{options, {}};
}

} // namespace democlub
