#include "skin/writer.h"

#include "skin/encodings.h"
#include "skin/file_io.h"
#include "skin/fields.h"
#include "skin/kinds.h"
#include "skin/paths.h"
#include "skin/reader.h"
#include "skin/resource_header.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <unordered_set>

#include <unistd.h>

namespace skin {
namespace {

// Every line must reach the reader whole: key, '=', value and CR LF within kMaxLineUnits.
constexpr std::size_t kMaxLineText = kMaxLineUnits - 2;

// The skin file goes to the disk in pieces of about this many units while it is made.
constexpr std::size_t kSinkPiece = 1u << 19;

constexpr std::u16string_view kLineEnd = u"\r\n";

// The name an image is written under; blanks around it would be trimmed away on reading.
std::u16string_view ImageFileName(std::u16string_view image) { return Trim(FileNameOf(image)); }

class SkinTextWriter {
public:
    SkinTextWriter(std::u16string& out, const ImageCopier& copyImage, SkinTextStats* stats)
        : out_(out), copyImage_(copyImage), stats_(stats)
    {
    }

    void Header()
    {
        out_.push_back(u'\uFEFF');
        Raw(u"// WARNING: DO NOT EDIT OR DELETE THIS SKIN FILE!");
        Raw(u"// FORMAT:UNICODE");
        Raw(std::u16string(u"// ") + std::u16string(kMakerWebAddress));
        Raw(std::u16string(u"// ") + std::u16string(kMakerContactAddress));
        Raw(u"// Tavrisk");
        Raw(u"");
        Raw(u"[Version]");
        Raw(u"Major=4");
        Raw(u"Minor=0");
        Raw(u"Build=1790");
        Raw(u"");
    }

    void Window(const WindowSnapshot& snap)
    {
        const WindowRecord& w = *snap.window;
        // The controls find their window by the name its IDs line reads back as (trimmed, up
        // to a second '='), so their section names are made from that, not from the name as
        // held: " W " would otherwise lose every control of W on the next read.
        const std::u16string name = NameAsRead(w.IDs);
        Section(name, -1);
        Key("Type", u"window");
        Fields(WindowFieldTable(), w, {});
        Raw(u"");
        for (std::size_t i = 0; i < snap.controls.size(); ++i)
            Control(name, int(i), snap.controls[i]);
    }

private:
    // What the reader makes of the window's IDs line, written as Window() writes it.
    std::u16string NameAsRead(const Text& ids) const
    {
        std::u16string line;
        SkinTextWriter(line, copyImage_, nullptr).Key("IDs", ids);
        return std::u16string(KeyLineValue(line));
    }

    void Control(const Text& windowName, int position, const ControlSnapshot& c)
    {
        const ControlRecord& r = *c.record;
        Section(windowName, position);
        const std::string_view keyword = KeywordOf(r.kind());
        Begin("Type");
        Ascii(keyword);
        End();
        Fields(FieldsOf(r.kind()), r, c.rect);
        Raw(u"");
    }

    // The key lines of `fields` that their conditions let through; Rect is written as `rect`,
    // the live rectangle.
    template <class Spec>
    void Fields(std::span<const Spec> fields, const typename Spec::Record& r, const SkinRect& rect)
    {
        for (const Spec& f : fields) {
            if (f.writeIf && !f.writeIf(r))
                continue;
            Begin(f.key);
            VisitField(f, r, Overloaded{
                [&](const int& v) { Number(f.type, f.form, v); },
                [&](const Colour& v) {
                    if (f.form == FieldForm::Red) AppendInt(out_, RedOf(v));
                    else if (f.form == FieldForm::Green) AppendInt(out_, GreenOf(v));
                    else if (f.form == FieldForm::Blue) AppendInt(out_, BlueOf(v));
                    else AppendInt(out_, int(std::int32_t(v)));
                },
                [&](const LogFont& v) { AppendFont(out_, v); },
                [&](const SkinRect&) { AppendRect(out_, rect); },
                [&](const Text& v) { TextValue(f.type, f.form, v); },
            });
            End();
        }
    }

    void Number(FieldType type, FieldForm form, int v)
    {
        const std::string_view keyword = KeywordInForm(form, v);
        if (!keyword.empty()) {
            Ascii(keyword);
        } else if (type == FieldType::Flag) {
            out_.push_back(FlagChar(v));
        } else {
            AppendInt(out_, v);
        }
    }

    void TextValue(FieldType type, FieldForm form, const Text& v)
    {
        // Every image the file names goes with it, whatever form its name is written in, so a
        // skin saved into another folder finds all of its pictures there.
        if (type == FieldType::Image && !v.empty() && copyImage_)
            copyImage_(v);
        switch (form) {
        case FieldForm::Quoted:
            out_.push_back(u'"');
            Fitted(v, 1);  // room for the closing quote
            out_.push_back(u'"');
            return;
        case FieldForm::Copied:
        case FieldForm::FileName: Fitted(ImageFileName(v)); return;
        case FieldForm::Echo: Fitted(v, 0, /*counted=*/false); return;  // not read back: a cut loses nothing
        default: Fitted(v); return;
        }
    }

    // "[name]" or "[name_position]".
    void Section(const Text& windowName, int position)
    {
        lineStart_ = out_.size();
        out_.push_back(u'[');
        std::u16string suffix;
        if (position >= 0) {
            suffix.push_back(u'_');
            AppendInt(suffix, position);
        }
        Fitted(windowName, suffix.size() + 1);
        out_ += suffix;
        out_.push_back(u']');
        End();
    }

    void Key(std::string_view key, std::u16string_view value)
    {
        Begin(key);
        Fitted(value);
        End();
    }

    void Begin(std::string_view key)
    {
        lineStart_ = out_.size();
        Ascii(key);
        out_.push_back(u'=');
    }
    void End() { out_.append(kLineEnd.data(), kLineEnd.size()); }
    void Raw(std::u16string_view line)
    {
        out_ += line;
        End();
    }
    // Keys and keywords are ASCII: widened in one go rather than a unit at a time.
    void Ascii(std::string_view text)
    {
        const std::size_t at = out_.size();
        out_.resize(at + text.size());
        char16_t* p = out_.data() + at;
        for (const char c : text)
            *p++ = char16_t(static_cast<unsigned char>(c));
    }

    // Appends `v` so that the line, with `reserve` more units and its CR LF, stays within what
    // the reader takes as one line. A line break or NUL inside a value would split or end the
    // line on reading, so the value stops there too.
    void Fitted(std::u16string_view v, std::size_t reserve = 0, bool counted = true)
    {
        const std::size_t used = out_.size() - lineStart_ + reserve;
        const std::size_t room = used < kMaxLineText ? kMaxLineText - used : 0;
        std::size_t n = v.size() < room ? v.size() : room;
        for (std::size_t i = 0; i < n; ++i)
            if (v[i] == u'\n' || v[i] == u'\0') {
                n = i;
                break;
            }
        if (n < v.size()) {
            // Never leave half of a surrogate pair behind.
            if (n > 0 && v[n - 1] >= 0xD800 && v[n - 1] <= 0xDBFF)
                --n;
            if (stats_ && counted)
                ++stats_->cutLines;
        }
        out_.append(v.data(), n);
    }

    std::u16string& out_;
    const ImageCopier& copyImage_;
    SkinTextStats* stats_;
    std::size_t lineStart_ = 0;
};

std::u16string NativeSeparators(std::u16string_view path)
{
    std::u16string s(path);
    for (char16_t& c : s)
        if (IsSeparator(c))
            c = kPathSeparator;
    return s;
}

bool IsAbsoluteImagePath(std::u16string_view p)
{
    return (!p.empty() && IsSeparator(p[0])) || (p.size() >= 2 && p[1] == u':');
}

// Copies a regular file into a file that must not exist yet (created exclusively, so neither
// an existing file nor a symbolic link planted there is followed or overwritten).
bool CopyNewFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::FILE* in = OpenRegularFileForReading(from);
    if (!in)
        return false;
    std::FILE* out = std::fopen(to.c_str(), "wbx");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buf[1 << 16];
    bool ok = true;
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, in);
        if (n == 0)
            break;
        if (std::fwrite(buf, 1, n, out) != n) {
            ok = false;
            break;
        }
    }
    ok = ok && !std::ferror(in);
    // On the disk before the folder is synced, as the skin file is.
    ok = ok && std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    ok = (std::fclose(out) == 0) && ok;
    std::fclose(in);
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(to, ec);
    }
    return ok;
}

std::string_view BytesOf(std::u16string_view units)
{
    return std::string_view(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

// The units as the file holds them (UTF-16LE). On a little-endian machine that is the memory
// itself; elsewhere the bytes are swapped into a scratch buffer.
std::string_view LittleEndianBytes(std::u16string_view units)
{
    if constexpr (std::endian::native == std::endian::little) {
        return BytesOf(units);
    } else {
        static thread_local std::u16string swapped;
        swapped.assign(units);
        for (char16_t& c : swapped)
            c = char16_t((c >> 8) | (c << 8));
        return BytesOf(swapped);
    }
}

}  // namespace

WindowSnapshot SnapshotOf(const WindowRecord& window)
{
    WindowSnapshot ws{&window, {}};
    ws.controls.reserve(window.controls.size());
    for (const auto& record : window.controls)
        if (record)
            ws.controls.push_back(ControlSnapshot{record.get(), record->Rect});
    return ws;
}

SkinSnapshot SnapshotOf(const SkinModel& model)
{
    SkinSnapshot snapshot;
    snapshot.reserve(model.windows().size());
    for (const auto& w : model.windows())
        snapshot.push_back(SnapshotOf(*w));
    return snapshot;
}

std::u16string SkinFileText(const SkinSnapshot& windows, const ImageCopier& copyImage, SkinTextStats* stats)
{
    std::u16string out;
    std::size_t controls = 0;
    for (const WindowSnapshot& w : windows)
        controls += w.controls.size();
    out.reserve(256 + windows.size() * 256 + controls * 1024);
    SkinTextWriter writer(out, copyImage, stats);
    writer.Header();
    for (const WindowSnapshot& w : windows)
        writer.Window(w);
    return out;
}

bool WriteSkinText(const SkinSnapshot& windows, const TextSink& sink, const ImageCopier& copyImage,
                   SkinTextStats* stats)
{
    std::u16string out;
    out.reserve(kSinkPiece + (64u << 10));
    SkinTextWriter writer(out, copyImage, stats);
    writer.Header();
    for (const WindowSnapshot& w : windows) {
        writer.Window(w);
        // Between sections, so every piece holds whole lines.
        if (out.size() >= kSinkPiece) {
            if (!sink(out))
                return false;
            out.clear();
        }
    }
    return out.empty() || sink(out);
}

std::string SkinFileBytes(const SkinSnapshot& windows, const ImageCopier& copyImage, SkinTextStats* stats)
{
    std::u16string units = SkinFileText(windows, copyImage, stats);
    if constexpr (std::endian::native == std::endian::big)
        for (char16_t& c : units)
            c = char16_t((c >> 8) | (c << 8));
    return std::string(BytesOf(units));
}

namespace {

// Whether `file` (resolved through links, as far as it exists) lies in `folder` or below it.
bool LiesInFolder(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    std::error_code ec1, ec2;
    const std::filesystem::path f = std::filesystem::weakly_canonical(file, ec1);
    const std::filesystem::path d = std::filesystem::weakly_canonical(folder, ec2);
    if (ec1 || ec2)
        return false;
    const std::filesystem::path rel = f.lexically_relative(d);
    return !rel.empty() && *rel.begin() != std::filesystem::path("..");
}

}  // namespace

std::u16string CopyImageToSkinFolder(std::u16string_view image, std::u16string_view savePath,
                                     std::u16string_view sourceFolder, bool* failed)
{
    if (failed)
        *failed = false;
    if (image.empty())
        return std::u16string();
    const std::u16string name(ImageFileName(image));
    // Only a plain file name may name the copy: "." or ".." would leave the folder.
    if (name.empty() || name == u"." || name == u"..")
        return name;
    std::u16string source = NativeSeparators(image);
    std::u16string folder;
    if (!sourceFolder.empty()) {
        folder = NativeSeparators(sourceFolder);
        if (!IsSeparator(folder.back()))
            folder.push_back(kPathSeparator);
    }
    if (!IsAbsoluteImagePath(image) && !folder.empty())
        source = folder + source;
    // Only the skin's own pictures travel with it. A name read from a foreign skin
    // ("..\\..\\x.bmp", "/home/u/.ssh/id_rsa") must not make a save put that file beside the
    // new skin: such a name is written as it was read and nothing is copied.
    if (!LiesInFolder(ToFsPath(source), folder.empty() ? std::filesystem::current_path() : ToFsPath(folder)))
        return std::u16string(image);
    const std::filesystem::path to = ToFsPath(NativeSeparators(FolderOf(savePath)) + name);
    std::error_code ec;
    // Never overwritten (the exclusive create below guards the same); a target whose state
    // cannot even be read is left to that create to fail.
    const std::filesystem::file_type there = std::filesystem::symlink_status(to, ec).type();
    if (there != std::filesystem::file_type::not_found && there != std::filesystem::file_type::none)
        return name;
    const std::filesystem::path from = ToFsPath(source);
    // The name is written all the same; only a picture that is there and still did not
    // arrive is worth telling.
    if (!CopyNewFile(from, to) && failed)
        *failed = std::filesystem::is_regular_file(from, ec);
    return name;
}

WriteResult WriteSkinFile(std::u16string_view path, const SkinSnapshot& windows)
{
    return WriteSkinFile(path, windows, SkinFolder());
}

WriteResult WriteSkinFile(std::u16string_view path, const SkinSnapshot& windows, std::u16string_view imageSourceFolder,
                          std::vector<std::u16string>* uncopied)
{
    if (path.empty())
        return WriteResult::SkinFileFailed;
    const std::filesystem::path target = ToFsPath(path);
    FileReplacement skinFile(target);
    if (!skinFile.Open())
        return WriteResult::SkinFileFailed;
    // Images are copied only once the skin file itself is in place, each distinct one once
    // (skins use the same few images on many controls). The views point into the snapshot's
    // records, which outlive this call.
    std::vector<std::u16string_view> toCopy;
    std::unordered_set<std::u16string_view> seen;
    // Skins name the same few images over and over: the last few distinct ones answer most
    // of the calls before any hashing.
    std::array<std::u16string_view, 8> recent{};
    std::size_t nextRecent = 0;
    const bool written = WriteSkinText(
        windows, [&](std::u16string_view units) { return skinFile.Write(LittleEndianBytes(units)); },
        [&](std::u16string_view image) {
            for (const std::u16string_view r : recent)
                if (r == image)
                    return;
            recent[nextRecent++ % recent.size()] = image;
            if (seen.insert(image).second)
                toCopy.push_back(image);
        });
    if (!written)
        return WriteResult::SkinFileFailed;

    // Resource.h is complete too before either file replaces its target, so the two disagree
    // for no longer than the two renames take.
    const std::u16string header = ResourceHeaderPathIn(FolderOf(path));
    FileReplacement headerFile(ToFsPath(header));
    const bool headerReady = headerFile.Open() && headerFile.Write(ResourceHeaderText(windows));
    if (!skinFile.Commit())
        return WriteResult::SkinFileFailed;
    const bool headerDone = headerReady && headerFile.Commit();
    for (std::u16string_view image : toCopy) {
        bool failed = false;
        const std::u16string name = CopyImageToSkinFolder(image, path, imageSourceFolder, &failed);
        if (failed && uncopied && std::find(uncopied->begin(), uncopied->end(), name) == uncopied->end())
            uncopied->push_back(name);
    }
    SyncFolder(target.has_parent_path() ? target.parent_path() : std::filesystem::path("."));
    if (!headerDone) {
        ShowSkinMessage(u"Can't open or create the file " + header + u", or the file is read-only.");
        return WriteResult::HeaderFailed;
    }
    return WriteResult::Ok;
}

}  // namespace skin
