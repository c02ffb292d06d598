// quillo-skin resave IN.ui OUT.ui: read a skin and write it again with the writer.

#include "cli/skin/command.h"

#include "skin/encodings.h"
#include "skin/paths.h"
#include "skin/writer.h"

#include <cstdio>

namespace quillo::cli {
namespace {

int RunResave(const Args& args);

const SkinCommand kResave{
    "resave",
    "IN.ui OUT.ui",
    "Read IN and write it as OUT, with its Resource.h beside OUT.",
    "Controls are written in file order with the rectangles of their records. Images that the\n"
    "writer copies are copied from IN's folder into OUT's folder when not already there.",
    RunResave,
};

int RunResave(const Args& args)
{
    if (args.size() != 2)
        return UsageError(kResave);
    if (const int rc = OpenSkinForCli(args[0]); rc != kExitOk)
        return rc;
    const std::u16string out = AbsolutePath(args[1]);
    skin::SetMessageCallback(
        [](const std::u16string& text) { std::fprintf(stderr, "quillo-skin: %s\n", skin::ToUtf8(text).c_str()); });
    const skin::WriteResult r = skin::WriteSkinFile(out, skin::SnapshotOf(skin::TheSkinModel()), skin::SkinFolder());
    skin::SetMessageCallback({});
    switch (r) {
    case skin::WriteResult::Ok: return kExitOk;
    case skin::WriteResult::SkinFileFailed: return Fail("cannot write " + args[1]);
    case skin::WriteResult::HeaderFailed: return kExitError;  // its message is already out
    }
    return kExitError;
}

const SkinCommandRegistrar kRegisterResave{kResave};

}  // namespace
}  // namespace quillo::cli
