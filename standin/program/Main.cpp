/*
 * Picks the window, the unattended check or the usage text from the command line, and turns an
 * exception derived from std::exception into a line on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>
#include <string_view>

#include "standin/program/Check.h"
#include "standin/program/HostWindow.h"

namespace {

constexpr const char* kUsage = R"(usage: standin [--check | --help]

Stands in for Tarvic, so that the plug-ins beside this program can be tried on sample configurations.

  (nothing)  opens a window from which to open, save, connect and start any action
  --check    opens and saves every sample without a person, and fails on a surprise
)";

}  // namespace

int main(int argc, char** argv) try {
    // Two or more arguments leave the option empty, which leads to the usage text on stderr and
    // code 2.
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (argc == 1) return tarvic::standin::RunHostWindow();
    if (option == "--check") return tarvic::standin::CheckSamples() ? 0 : 1;
    std::fputs(kUsage, option == "--help" ? stdout : stderr);
    return option == "--help" ? 0 : 2;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "standin: %s\n", fault.what());
    return 1;
}
