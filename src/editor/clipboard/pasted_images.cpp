/*
 * Decides which image files follow pasted controls into another skin's folder, copies them and
 * words the report. The names are gathered from the records first, then each goes through a chain
 * of checks that ends it in one list of BroughtImages or drops it silently. Silent cases are a
 * name the source folder has no file for and one the target already holds. The order of the checks
 * matters: a name is vetted as text before a path is built from it, and links are resolved before
 * anything is created.
 */
#include "editor/clipboard/pasted_images.h"

#include "skin/encodings.h"
#include "skin/fields.h"
#include "skin/file_io.h"
#include "skin/paths.h"

#include <QDir>
#include <QStringList>

#include <filesystem>
#include <system_error>
#include <unordered_set>

namespace editor::clipboard {
namespace {

namespace fs = std::filesystem;

// Compares the paths with links and dot parts resolved, so two spellings of one folder match. If
// either cannot be resolved the answer is no, and the caller goes on to check file by file.
bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code ec1, ec2;
    const fs::path x = fs::weakly_canonical(a, ec1);
    const fs::path y = fs::weakly_canonical(b, ec2);
    return !ec1 && !ec2 && x == y;
}

bool Exists(const fs::path& path)
{
    std::error_code ec;
    // Looks at the link itself, so a link whose target is gone still counts as there. A missing
    // file may show as an error or as not_found, hence the two branches. If a parent in the path
    // is a plain file, the name counts as missing too.
    const fs::file_type type = fs::symlink_status(path, ec).type();
    // A state that cannot be read counts as there: nothing is written over what may be.
    return ec ? ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory
              : type != fs::file_type::not_found;
}

// The first few names, one a line, and how many more there are.
QString FewNames(const std::vector<std::u16string>& names)
{
    // Six names give four lines and "and 2 more".
    constexpr std::size_t kNamesTold = 4;
    QStringList lines;
    for (std::size_t i = 0; i < names.size() && i < kNamesTold; ++i)
        lines << QStringLiteral("    ") + QString::fromStdU16String(names[i]);
    if (names.size() > kNamesTold)
        lines << QStringLiteral("    and %1 more").arg(names.size() - kNamesTold);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

bool IsSafeImageName(std::u16string_view name)
{
    // A leading separator would make the name an absolute path, and joining that to a folder
    // discards the folder.
    if (name.empty() || skin::IsSeparator(name.front()))
        return false;
    if (name.find(u':') != std::u16string_view::npos || name.find(u'\0') != std::u16string_view::npos)
        return false;
    std::size_t start = 0;
    // Runs one past the end so that the last part is checked as well. In "a/../b" the part between
    // the separators at 1 and 4 is "..", so the name is refused; "a..b" is a single part and
    // passes.
    for (std::size_t i = 0; i <= name.size(); ++i)
        if (i == name.size() || skin::IsSeparator(name[i])) {
            if (name.substr(start, i - start) == u"..")
                return false;
            start = i + 1;
        }
    return true;
}

std::vector<std::u16string> ImagesNamedBy(std::span<const std::unique_ptr<skin::ControlRecord>> records)
{
    std::vector<std::u16string> names;
    // The views point into the records' own strings, which stay put during the call. Views into
    // names would dangle when that vector grows.
    std::unordered_set<std::u16string_view> seen;
    std::vector<skin::ImageField> fields;
    for (const std::unique_ptr<skin::ControlRecord>& record : records) {
        if (!record)
            continue;
        skin::ImageFieldsOf(*record, fields);
        for (const skin::ImageField& field : fields)
            if (!field.value->empty() && seen.insert(*field.value).second)
                names.push_back(*field.value);
    }
    return names;
}

BroughtImages BringImages(const std::vector<std::u16string>& images, std::u16string_view sourceFolder,
                          std::u16string_view targetFolder)
{
    BroughtImages out;
    if (sourceFolder.empty() || images.empty())
        return out;
    const fs::path from = skin::ToFsPath(sourceFolder);
    const fs::path to = skin::ToFsPath(targetFolder);
    // An empty target is not compared, so the loop still runs and can list what was left behind.
    if (!targetFolder.empty() && SameFolder(from, to))
        return out;
    for (const std::u16string& name : images) {
        if (!IsSafeImageName(name)) {
            out.unsafe.push_back(name);
            continue;
        }
        // Looked up as the skin's own pictures are: the folder, then the name as it stands.
        const fs::path source = from / skin::ToFsPath(name);
        std::error_code ec;
        // This test follows links, which is why the next one checks where the file really lies.
        if (!fs::is_regular_file(source, ec))
            continue;  // not in the source folder: nothing to bring
        if (!skin::LiesInFolder(source, from)) {
            out.unsafe.push_back(name);  // a link out of the folder
            continue;
        }
        if (targetFolder.empty()) {
            out.left.push_back(name);
            continue;
        }
        const fs::path target = to / skin::ToFsPath(name);
        if (Exists(target))
            continue;  // the target's own file of that name stays, whatever it holds
        // Has to come before the folders are made, or a linked subfolder could get new folders
        // outside the target.
        if (!skin::LiesInFolder(target, to)) {
            out.unsafe.push_back(name);  // a linked subfolder of the target leading out of it
            continue;
        }
        // The error code is tested, not the result, which is also false when the folder already
        // exists.
        fs::create_directories(target.parent_path(), ec);
        if (!ec && skin::CopyToNewFile(source, target))
            out.copied.push_back(name);
        else
            out.failed.push_back(name);
    }
    return out;
}

// Copied images are not mentioned, so a paste that brought everything gives an empty text and adds
// nothing to the message.
QString BringReport(const BroughtImages& brought, const QString& targetFolder)
{
    QStringList parts;
    if (!brought.left.empty())
        parts << QStringLiteral("This skin has not been saved yet, so it has no folder for the images the pasted "
                                "controls name. These were not copied:\n%1\nSave the skin first to bring them along "
                                "when pasting.")
                     .arg(FewNames(brought.left));
    if (!brought.failed.empty())
        parts << QStringLiteral("These images of the pasted controls could not be copied into %1:\n%2")
                     .arg(QDir::toNativeSeparators(QDir::cleanPath(targetFolder)), FewNames(brought.failed));
    if (!brought.unsafe.empty())
        parts << QStringLiteral("These image names lead outside the skin's folder, so they were not copied:\n%1")
                     .arg(FewNames(brought.unsafe));
    return parts.join(QStringLiteral("\n\n"));
}

}  // namespace editor::clipboard
