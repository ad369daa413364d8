#pragma once
// The options of the democlub program.
#include "tools/democlub/club.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace democlub {

struct Options {
    int port = 0;
    int members = 0;
    std::string clubId;
    std::vector<std::string> linked; // members linked to the auto-signed-in one
    std::string autoSignIn;
    int pageDelayMs = 0;                // delay of every request page and submission
    std::vector<std::string> failing;   // members whose request page answers 500
    KeepSubmissions keep = KeepSubmissions::OnArrival;
    SubmissionAnswer submissionAnswer;            // how submissions are answered
    std::vector<std::string> submissionMembers;   // whose submissions; empty = everyone's
    std::vector<std::pair<std::string, std::string>> redirects; // member -> member
    std::string signOutAt;
    std::string slowDownFrom;
    SlowDown slowDown;
    int slowImageMs = 0;
    int boardStatus = 0;
    bool help = false;
};

struct ParsedCommandLine {
    std::optional<Options> options; // empty when the command line is wrong
    std::string error;
};

ParsedCommandLine parseCommandLine(int argc, const char* const* argv, int defaultPort);
std::string usageText(int defaultPort);

} // namespace democlub
