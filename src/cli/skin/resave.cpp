// quillo-skin resave IN.ui OUT.ui: read a skin and write it again with the writer.

#include "cli/skin/command.h"

#include "skin/encodings.h"
#include "skin/paths.h"
#include "skin/writer.h"

#include <cstdio>

namespace quillo::cli {
namespace {

// Declared ahead of its body because the two refer to each other: the table entry below holds this
// function's address, and the body hands that entry to UsageError.
int RunResave(const Args& args);

const SkinCommand kResave{
    "resave",
    "IN.ui OUT.ui",
    "Read IN and write it as OUT, with its Resource.h beside OUT.",
    "Controls are written in file order with the rectangles of their records. Images that the\n"
    "writer copies are copied from IN's folder into OUT's folder when not already there.\n"
    "OUT and its Resource.h are replaced only once both new files are complete and on the disk:\n"
    "a failed or killed save leaves the old files whole and no temporary file behind. OUT keeps\n"
    "its permissions. When OUT is a symbolic link, the link itself is replaced by the new file;\n"
    "the file it pointed at is left as it was. In a folder that takes no new file, an OUT that\n"
    "may be written is written over in place once its new content is complete and has room.",
    RunResave,
};

int RunResave(const Args& args)
{
    if (args.size() != 2)
        return UsageError(kResave);
    // The skin goes into the shared model that the write below snapshots. A failed open has
    // already printed its one line, so its code goes back as it is and nothing is written.
    if (const int rc = OpenSkinForCli(args[0]); rc != kExitOk)
        return rc;
    const std::u16string out = AbsolutePath(args[1]);
    // Messages from the writer become stderr lines for the length of this one write. Fail's return
    // value is dropped here; the exit code comes from the switch.
    skin::SetMessageCallback(
        [](const std::u16string& text) { Fail(skin::ToUtf8(text)); });
    const skin::WriteResult r = skin::WriteSkinFile(out, skin::SnapshotOf(skin::TheSkinModel()), skin::SkinFolder());
    skin::SetMessageCallback({});
    switch (r) {
    case skin::WriteResult::Ok: return kExitOk;
    case skin::WriteResult::SkinFileFailed: return Fail("cannot write " + args[1]);
    case skin::WriteResult::HeaderFailed: return kExitError;  // its message is already out
    }
    return kExitError;
}

// Stands below the entry it registers: statics of one source file are initialised from top to
// bottom.
const SkinCommandRegistrar kRegisterResave{kResave};

}  // namespace
}  // namespace quillo::cli
