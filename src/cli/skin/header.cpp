// quillo-skin header FILE.ui: the Resource.h that saving this skin would write.

#include "cli/skin/command.h"

#include "skin/resource_header.h"

#include <cstdio>

namespace quillo::cli {
namespace {

int RunHeader(const Args& args);

const SkinCommand kHeader{
    "header",
    "FILE.ui",
    "Print the Resource.h that saving this skin would write.",
    "",
    RunHeader,
};

// Loads the skin into the shared model, takes a snapshot and prints the header text built from it;
// the text goes to stdout and not to a file.
int RunHeader(const Args& args)
{
    if (args.size() != 1)
        return UsageError(kHeader);
    if (const int rc = OpenSkinForCli(args[0]); rc != kExitOk)
        return rc;
    const std::string text = skin::ResourceHeaderText(skin::SnapshotOf(skin::TheSkinModel()));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitOk;
}

// Must stay below kHeader, which has to be initialised before it is registered.
const SkinCommandRegistrar kRegisterHeader{kHeader};

}  // namespace
}  // namespace quillo::cli
