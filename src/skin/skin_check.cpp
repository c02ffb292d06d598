/*
 * Checks a snapshot of a skin against the files in its folder and returns the findings ordered by
 * window and control. CheckSkin builds a Checker, whose Run registers the mask colours, checks the
 * windows with their controls, then takes the values that did not decode and the images no key
 * names. ImageFiles turns image values into shared file entries and decodes an entry on first
 * need, keeping the result. Two orders matter: colours must be registered before any decoding, and
 * the windows must be checked before unused art is reported. The functions after the Checker count
 * findings, turn them into text and judge names.
 */
#include "skin/skin_check.h"

#include "skin/encodings.h"
#include "skin/fields.h"
#include "skin/kinds.h"
#include "skin/paths.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace skin {
namespace {

// Add copies the severity from this table into each finding, so a change here also moves what
// ErrorCount and WarningCount return. The array size is written out and has to grow with each new
// row.
constexpr std::array<CheckCode, 18> kCodes{{
    {"E101", Severity::Error, "a window has neither BkN nor a base image (BkNo)"},
    {"E102", Severity::Error, "an image key names a file that is not in the skin folder"},
    {"E103", Severity::Error, "an image key names a file that cannot be decoded (not an image, truncated, too large)"},
    {"E104", Severity::Error, "an image key names a path outside the skin folder (nothing is opened)"},
    {"E105", Severity::Error, "an IDs is empty"},
    {"E106", Severity::Error, "an IDs is not a C identifier, so Resource.h would not compile"},
    {"E107", Severity::Error, "two windows have the same IDs"},
    {"E108", Severity::Error, "two controls of one window have the same IDs"},
    {"E109", Severity::Error, "a Rect has right < left or bottom < top"},
    {"E110", Severity::Error, "a window has a base image but no BkN, so it cannot be created"},
    {"W201", Severity::Warning, "a control lies wholly or partly outside its window's base image"},
    {"W202", Severity::Warning, "a window state image (BkN, BkH, BkS, BkD) differs in size from the base image"},
    {"W203", Severity::Warning, "the resizing point lies outside the base image while IsResizing is on"},
    {"W204", Severity::Warning, "the mask colour is on but occurs nowhere in the base image"},
    {"W205", Severity::Warning, "two controls of one window have exactly the same Rect"},
    {"W206", Severity::Warning, "an image in the skin folder is named by no key (unused art)"},
    {"W207", Severity::Warning, "a font text does not decode (the default font is used)"},
    {"W208", Severity::Warning, "a Rect is empty (no width or no height), so the control does not show"},
}};

const CheckCode& Code(std::string_view code)
{
    for (const CheckCode& c : kCodes)
        if (c.code == code)
            return c;
    // A new check needs its row in kCodes first; without it the finding would come out as E101
    // with Error severity.
    return kCodes[0];  // unreachable: every code used is in the table
}

// --- the keys the checks look at ------------------------------------------------------------

constexpr std::string_view kBaseImageKey = "BkNo";
constexpr std::string_view kNormalImageKey = "BkN";

// --- message text ---------------------------------------------------------------------------

std::u16string U16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// A value as a message shows it: on one line and of a readable length.
std::u16string Shown(std::u16string_view value)
{
    // Counted in UTF-16 units. A value of 81 units is shown as its first 80 followed by "...",
    // while one of exactly 80 is shown whole.
    constexpr std::size_t kShown = 80;
    std::u16string s;
    // Control characters are replaced one for one, so a line break inside a value cannot split a
    // finding over two lines.
    for (std::size_t i = 0; i < value.size() && i < kShown; ++i)
        s.push_back(value[i] < 0x20 || value[i] == 0x7F ? u'?' : value[i]);
    if (value.size() > kShown)
        s += u"...";
    return s;
}

std::u16string Quoted(std::u16string_view value) { return u"\"" + Shown(value) + u"\""; }

std::u16string Size(int w, int h) { return FormatInt(w) + u"x" + FormatInt(h); }

// Indexes count from 0 in the snapshot and from 1 in messages: index 2 of "window" reads "window
// 3".
std::u16string Position(std::string_view what, std::size_t index) { return U16(what) + u" " + FormatInt(int(index + 1)); }

// --- image files ----------------------------------------------------------------------------

enum class Where { Inside, Outside, LeadsOutside, Missing, NotAFile };

// What is known about one image file, shared by all values that lead to it. Entries move from
// resolved (path, where) to read (facts), and colours has to be complete before the second step.
struct ImageFile {
    std::filesystem::path path;
    Where where = Where::Missing;
    std::u16string relative;  // from the skin folder, with '/' between parts
    // Distinct colours to search for; facts.found[i] answers for colours[i], so the order must not
    // change after the read.
    std::vector<Colour> colours;
    // Set by CheckImage but not by AskForMaskColours, which resolves values without reporting on
    // them.
    bool referenced = false;  // by a key in use
    // Facts has run for this entry. It does not mean that the image decoded, or even that a file
    // was opened.
    bool read = false;
    ImageFacts facts;
};

// Splits at both separators, keeping non-empty parts.
std::vector<std::u16string_view> PartsOf(std::u16string_view path)
{
    // The parts are views into the caller's text and must not outlive it.
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    // The index runs one past the end so that the end acts as a last separator and the final part
    // is stored too. "a//b/" gives "a" and "b".
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || IsSeparator(path[i])) {
            if (i > start)
                parts.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool IsAbsolute(std::u16string_view path)
{
    // A colon anywhere is enough, so "C:x.bmp" counts as absolute although it does not begin with
    // a separator.
    return path.find(u':') != std::u16string_view::npos || (!path.empty() && IsSeparator(path[0]));
}

// Maps image values to files in two stages: the raw text through byValue_, then the normalised
// relative path through byRelative_. "a.bmp" and "./a.bmp" are thus two values but one ImageFile,
// decoded once.
class ImageFiles {
public:
    ImageFiles(std::u16string_view folder, SkinImageReader& reader) : reader_(reader), folder_(folder)
    {
        // These are views into the member folder_, not into the constructor's argument, so folder_
        // has to be declared before folderParts_ and stay unchanged. Moving the object could leave
        // the views dangling.
        folderParts_ = PartsOf(folder_);
        std::error_code ec;
        folderPath_ = ToFsPath(folder_);
        // The error_code form reports a missing folder without throwing. An empty canonicalFolder_
        // then stands for "no folder": FolderExists is false and Locate accepts nothing as Inside.
        canonicalFolder_ = std::filesystem::canonical(folderPath_, ec);
        if (ec)
            canonicalFolder_.clear();
    }

    // The file an image value names, resolved once per distinct value and once per file.
    ImageFile& Resolve(const Text& value)
    {
        auto hit = byValue_.find(value);
        if (hit != byValue_.end())
            return *hit->second;
        ImageFile& file = FileFor(value);
        byValue_.emplace(value, &file);
        return file;
    }

    // Decodes the file once, with every colour asked about so far.
    const ImageFacts& Facts(ImageFile& file)
    {
        // The flag is set before the read and also for entries that are not Inside, so a failure
        // is remembered and not tried again. Colours added after this point are no longer searched
        // for.
        if (!file.read) {
            file.read = true;
            if (file.where == Where::Inside)
                file.facts = reader_.Read(file.path, file.colours);
            // Makes found as long as colours even when the reader was not called or gave fewer
            // answers; the added entries say "not found".
            file.facts.found.resize(file.colours.size(), false);
        }
        return file.facts;
    }

    static bool Usable(const ImageFile& file) { return file.read && file.where == Where::Inside && file.facts.decoded; }

    // Has to be called before Facts reads the file. Asking twice for the same colour adds nothing,
    // so windows that share an image and a mask colour cost one search.
    static void AskForColour(ImageFile& file, Colour c)
    {
        if (std::find(file.colours.begin(), file.colours.end(), c) == file.colours.end())
            file.colours.push_back(c);
    }

    static bool HasColour(const ImageFile& file, Colour c)
    {
        const auto at = std::find(file.colours.begin(), file.colours.end(), c);
        // For a colour that was never asked about, i equals colours.size(). The bounds test below
        // then gives false, as it does for a colour added after the read.
        const std::size_t i = std::size_t(at - file.colours.begin());
        return i < file.facts.found.size() && file.facts.found[i];
    }

    // Names in the folder that differ from `name` only in letter case.
    std::u16string SameNameOtherCase(std::u16string_view name)
    {
        // The listing is sorted, so when several names differ only in case the first in that order
        // is returned. An empty result means there is none.
        for (const std::u16string& entry : Listing())
            if (entry != name && EqualsAsciiIgnoringCase(entry, name))
                return entry;
        return {};
    }

    // The regular files directly in the folder.
    const std::vector<std::u16string>& Listing()
    {
        // Set before the walk, so a folder that cannot be listed gives an empty list once and is
        // not walked again.
        if (!listed_) {
            listed_ = true;
            std::error_code ec;
            // An error while opening or stepping ends the loop without throwing, and the names
            // gathered so far are kept.
            for (std::filesystem::directory_iterator it(folderPath_, ec), end; !ec && it != end; it.increment(ec)) {
                std::error_code fileEc;
                if (it->is_regular_file(fileEc))
                    listing_.push_back(FromFsPath(it->path().filename()));
            }
            // Directory order is unspecified; sorting gives the unused art findings and the case
            // hints the same order on each run.
            std::sort(listing_.begin(), listing_.end());
        }
        return listing_;
    }

    bool FolderExists() const { return !canonicalFolder_.empty(); }

    // In order of creation, including entries for values that lie outside the folder or were not
    // found.
    std::vector<const ImageFile*> All() const
    {
        std::vector<const ImageFile*> all;
        for (const auto& f : files_)
            all.push_back(f.get());
        return all;
    }

private:
    static bool EqualsAsciiIgnoringCase(std::u16string_view a, std::u16string_view b)
    {
        if (a.size() != b.size())
            return false;
        // Folds A to Z only; other letters must match exactly.
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
        for (std::size_t i = 0; i < a.size(); ++i)
            if (lower(a[i]) != lower(b[i]))
                return false;
        return true;
    }

    // Works on the text alone and touches the disk only through Locate. With "art/../x.bmp", "art"
    // is pushed, ".." takes it off again, and "x.bmp" is what remains.
    ImageFile& FileFor(std::u16string_view value)
    {
        std::vector<std::u16string_view> parts = PartsOf(value);
        std::vector<std::u16string_view> inside;
        bool outside = false;
        // With the folder "/skins/a", the value "/skins/a/x.bmp" has the parts skins, a, x.bmp;
        // the first two match the folder and are dropped, leaving "x.bmp". The size test comes
        // first because std::equal reads as many parts of the value as the folder has.
        if (IsAbsolute(value)) {
            // A full path is what a property dialog leaves after browsing; it must lie in the
            // skin folder to be the skin's.
            outside = value.find(u':') != std::u16string_view::npos || parts.size() < folderParts_.size() ||
                      !std::equal(folderParts_.begin(), folderParts_.end(), parts.begin());
            if (!outside)
                parts.erase(parts.begin(), parts.begin() + std::ptrdiff_t(folderParts_.size()));
        }
        for (std::u16string_view p : parts) {
            if (outside)
                break;
            if (p == u".")
                continue;
            if (p == u"..") {
                // Stepping above the folder settles the matter, even if later parts would lead
                // back in: inside folder "a", "../a/x.bmp" is Outside.
                if (inside.empty())
                    outside = true;
                else
                    inside.pop_back();
                continue;
            }
            inside.push_back(p);
        }
        std::u16string relative;
        for (std::u16string_view p : inside) {
            if (!relative.empty())
                relative += u'/';
            relative += p;
        }
        // The entry gets no path and does not enter byRelative_, so each distinct outside value
        // has an entry of its own and the disk is not consulted for it.
        if (outside)
            return Add(u"", Where::Outside);
        // Values such as "." or "art/.." come down to the folder itself, which is no image; they
        // are reported as not found.
        if (relative.empty())
            return Add(u"", Where::Missing);
        auto hit = byRelative_.find(relative);
        if (hit != byRelative_.end())
            return *hit->second;
        // Entered as Missing, which is what stands if Locate returns early.
        ImageFile& file = Add(relative, Where::Missing);
        byRelative_.emplace(relative, &file);
        Locate(file);
        return file;
    }

    // Decides where an entry really lies by following links, after FileFor has judged its text.
    // Facts passes an entry to the reader only when this sets Inside.
    void Locate(ImageFile& file)
    {
        std::filesystem::path path = folderPath_;
        for (std::u16string_view p : PartsOf(file.relative))
            path /= ToFsPath(p);
        file.path = path;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec))
            return;  // Missing (a link to nowhere too)
        // A link in the folder may point anywhere; only what really lies in the folder is opened.
        const std::filesystem::path real = std::filesystem::canonical(path, ec);
        // Both sides are canonical here, so links and dots no longer matter to the comparison.
        // Without a canonical folder to compare with, an existing file is also treated as leading
        // outside.
        if (ec || canonicalFolder_.empty() || !IsWithin(real, canonicalFolder_)) {
            file.where = Where::LeadsOutside;
            return;
        }
        file.where = std::filesystem::is_regular_file(real, ec) ? Where::Inside : Where::NotAFile;
        // The reader gets the resolved path, the one that was compared with the folder, and not
        // the name it was reached by.
        file.path = real;
    }

    // Compares part by part, not as text, so "/skins/ab/x" is not taken to be within "/skins/a".
    static bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder)
    {
        auto p = path.begin();
        for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
            if (f->empty())
                continue;  // a trailing separator
            if (p == path.end() || *p != *f)
                return false;
        }
        // Something must follow the folder's own parts; the folder is not within itself.
        return p != path.end();
    }

    ImageFile& Add(std::u16string relative, Where where)
    {
        // Each entry has its own allocation, so the pointers in both maps and the references
        // handed out stay valid while the vector grows.
        files_.push_back(std::make_unique<ImageFile>());
        ImageFile& file = *files_.back();
        file.relative = std::move(relative);
        file.where = where;
        return file;
    }

    SkinImageReader& reader_;
    std::u16string folder_;
    std::vector<std::u16string_view> folderParts_;
    std::filesystem::path folderPath_;
    std::filesystem::path canonicalFolder_;
    std::vector<std::unique_ptr<ImageFile>> files_;
    std::unordered_map<std::u16string, ImageFile*> byValue_;
    std::unordered_map<std::u16string, ImageFile*> byRelative_;
    bool listed_ = false;
    std::vector<std::u16string> listing_;
};

// Goes by the name alone and takes the part after the last dot: "a.PNG" counts, "a.png.bak" and a
// name without a dot do not.
bool IsImageFileName(std::u16string_view name)
{
    const std::size_t dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos)
        return false;
    const std::u16string_view ext = name.substr(dot + 1);
    for (std::string_view known : {"bmp", "dib", "jpg", "jpeg", "jpe", "png", "gif"})
        if (EqualsIgnoringCase(ext, known))
            return true;
    return false;
}

// Depends on the four edges and nothing else, so equal rectangles hash alike. Each edge is mixed
// into the result of the previous ones, which makes their order matter; the cast through uint32
// gives negative coordinates a defined value.
struct RectHash {
    std::size_t operator()(const SkinRect& r) const
    {
        std::size_t h = std::size_t(std::uint32_t(r.left)) * 0x9E3779B97F4A7C15ull;
        h ^= std::size_t(std::uint32_t(r.top)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        h ^= std::size_t(std::uint32_t(r.right)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        h ^= std::size_t(std::uint32_t(r.bottom)) + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
        return h;
    }
};

// --- the checks -----------------------------------------------------------------------------

class Checker {
public:
    // Keeps references and views to the snapshot, the reader and the unread values, so these must
    // outlive Run; the folder text and the options are copied.
    Checker(const SkinSnapshot& skin, std::u16string_view folder, SkinImageReader& reader,
            std::span<const UnreadValue> unread, const CheckOptions& options)
        : skin_(skin), files_(folder, reader), unread_(unread), options_(options)
    {
    }

    std::vector<Finding> Run()
    {
        // Must come before CheckWindow, which decodes images: a colour registered after that would
        // be answered with "not found" and raise W204 wrongly.
        AskForMaskColours();
        std::unordered_map<std::u16string_view, std::size_t> windowByName;
        for (std::size_t w = 0; w < skin_.size(); ++w) {
            // An empty slot is skipped but keeps its index, so positions in messages still match
            // the snapshot.
            if (!skin_[w].window)
                continue;
            CheckWindow(w, windowByName);
        }
        ReportUnread();
        // Reads the referenced flags that CheckWindow and CheckControls set, so it has to follow
        // the whole loop.
        ReportUnusedArt();
        // The sort is stable, so findings on one window or control keep the order in which the
        // checks made them. Those from ReportUnread therefore end up beside the control they
        // concern, after its other findings.
        std::stable_sort(out_.begin(), out_.end(), [](const Finding& a, const Finding& b) {
            if (a.window != b.window)
                return a.window < b.window;  // kNoIndex, the folder, sorts last
            // Adding one wraps kNoIndex to 0, while control 0 becomes 1 and control 1 becomes 2.
            return a.control + 1 < b.control + 1;  // kNoIndex, the window itself, first
        });
        // Moves the findings out, so a Checker is good for one Run.
        return std::move(out_);
    }

private:
    // The colours the images must be searched for are known before any is decoded, so each
    // image is decoded once. The base image is BkNo, or BkN when BkNo does not load.
    void AskForMaskColours()
    {
        for (const WindowSnapshot& ws : skin_) {
            if (!ws.window || ws.window->IsUseMaskColor == 0)
                continue;
            // Both images are asked about, since which of them serves as the base is known only
            // after decoding.
            for (const Text* name : {&ws.window->BkNo, &ws.window->BkN})
                if (!name->empty())
                    ImageFiles::AskForColour(files_.Resolve(*name), ws.window->MaskColor);
        }
    }

    // Fills in a finding from its code and place. Unless w is kNoIndex it must be the index of a
    // window that is present, and likewise c of a control with a record, because their names are
    // read here.
    Finding& Add(std::string_view code, std::size_t w, std::size_t c, std::string_view key, std::u16string message)
    {
        const CheckCode& cc = Code(code);
        Finding f;
        f.code = cc.code;
        f.severity = cc.severity;
        f.window = w;
        f.control = c;
        if (w != kNoIndex) {
            f.windowName = skin_[w].window->IDs;
            if (c != kNoIndex)
                f.controlName = skin_[w].controls[c].record->IDs;
        }
        f.key = std::string(key);
        f.message = std::move(message);
        out_.push_back(std::move(f));
        return out_.back();
    }

    // E102 to E104 for one use of an image; the file when it decoded.
    ImageFile* CheckImage(std::size_t w, std::size_t c, std::string_view key, const Text& value)
    {
        // An unset image is no finding at this point; CheckWindow reports the windows that lack
        // the images they need.
        if (value.empty())
            return nullptr;
        ImageFile& file = files_.Resolve(value);
        // Set before the outcome is known: a file that a key names but that does not decode gets
        // E103 and is not also listed as unused art.
        file.referenced = true;
        if (file.where == Where::Inside && files_.Facts(file).decoded)
            return &file;  // the common case: no message to make
        const std::u16string named = U16(key) + u" " + Quoted(value);
        switch (file.where) {
        case Where::Outside: Add("E104", w, c, key, named + u" lies outside the skin folder"); return nullptr;
        case Where::LeadsOutside: Add("E104", w, c, key, named + u" leads outside the skin folder"); return nullptr;
        case Where::Missing: {
            std::u16string m = named + u" not found";
            // Listing covers only the folder itself, so the hint is limited to names without a
            // subfolder. For "Back.bmp" in a folder holding "back.bmp", the message ends with the
            // second name.
            if (file.relative.find(u'/') == std::u16string::npos && !file.relative.empty())
                if (const std::u16string other = files_.SameNameOtherCase(file.relative); !other.empty())
                    m += u" (the folder has " + Quoted(other) + u")";
            Add("E102", w, c, key, m);
            return nullptr;
        }
        case Where::NotAFile: Add("E103", w, c, key, named + u" is not a file"); return nullptr;
        case Where::Inside: break;
        }
        const std::string& problem = file.facts.problem;
        Add("E103", w, c, key, named + u" cannot be decoded" + (problem.empty() ? u"" : u": " + FromUtf8(problem)));
        return nullptr;
    }

    // Gives at most one finding per name. The keyword test goes before the identifier test because
    // IsCIdentifier refuses keywords too, and the more exact message would otherwise never appear.
    void CheckName(std::size_t w, std::size_t c, const Text& name)
    {
        if (name.empty())
            Add("E105", w, c, "IDs", u"IDs is empty");
        else if (IsCppKeyword(name))
            Add("E106", w, c, "IDs", u"IDs " + Quoted(name) + u" is a C++ keyword, so the sources that include Resource.h would not compile");
        else if (!IsCIdentifier(name))
            Add("E106", w, c, "IDs", u"IDs " + Quoted(name) + u" is not a C identifier, so Resource.h would not compile");
    }

    void CheckWindow(std::size_t w, std::unordered_map<std::u16string_view, std::size_t>& windowByName)
    {
        const WindowRecord& win = *skin_[w].window;
        CheckName(w, kNoIndex, win.IDs);
        // Empty names have their own finding and stay out of the map; otherwise unnamed windows
        // would count as duplicates of each other.
        if (!win.IDs.empty()) {
            // The first holder of a name stays in the map. If the windows at indexes 0, 2 and 4
            // share one, the findings fall on the last two and both point to "window 1".
            const auto [first, isNew] = windowByName.emplace(win.IDs, w);
            if (!isNew)
                Add("E107", w, kNoIndex, "IDs",
                    u"IDs " + Quoted(win.IDs) + u" is also the IDs of " + Position("window", first->second));
        }
        if (win.BkN.empty() && win.BkNo.empty())
            Add("E101", w, kNoIndex, "BkN", u"no BkN and no BkNo: the window has no artwork");
        else if (win.BkN.empty())
            Add("E110", w, kNoIndex, "BkN", u"BkN is empty: the window cannot be created without its normal image");

        ImageFieldsOf(static_cast<const WindowFields&>(win), keys_);  // BkN to BkD, and BkNo
        // Runs parallel to keys_: images[i] belongs to keys_[i] and is null where the value was
        // empty or did not decode.
        std::vector<ImageFile*> images;
        for (const ImageField& k : keys_)
            images.push_back(CheckImage(w, kNoIndex, k.key, *k.value));
        // Gives the index of a key whose image decoded, or kNoIndex when the key is absent or its
        // image failed.
        const auto decoded = [&](std::string_view key) -> std::size_t {
            for (std::size_t i = 0; i < keys_.size(); ++i)
                if (keys_[i].key == key && images[i])
                    return i;
            return kNoIndex;
        };
        // As the skin window does: BkNo, or BkN in its place.
        std::size_t baseIndex = decoded(kBaseImageKey);
        if (baseIndex == kNoIndex)
            baseIndex = decoded(kNormalImageKey);
        Base b;
        if (baseIndex != kNoIndex) {
            ImageFile* base = images[baseIndex];
            b.file = base;
            // Copied, not referenced, since it is carried in b to CheckControls, which refills
            // keys_ for each control.
            b.name = *keys_[baseIndex].value;
            b.width = base->facts.width;
            b.height = base->facts.height;
            // The state images are cut at the same places as the base image.
            for (std::size_t i = 0; i < keys_.size(); ++i) {
                if (!images[i] || i == baseIndex || keys_[i].key == kBaseImageKey)
                    continue;
                const ImageFacts& f = images[i]->facts;
                if (f.width != b.width || f.height != b.height)
                    Add("W202", w, kNoIndex, keys_[i].key,
                        U16(keys_[i].key) + u" " + Quoted(*keys_[i].value) + u" is " + Size(f.width, f.height) +
                            u" but the base image " + Quoted(b.name) + u" is " + Size(b.width, b.height));
            }
            if (win.IsResizing != 0) {
                // Valid points run from 0 to width - 1: on an image 100 wide, 99 is inside and 100
                // is outside. If both coordinates are out there is still one finding, filed under
                // ResizingPtX.
                const bool xOut = win.ResizingPtX < 0 || win.ResizingPtX >= b.width;
                const bool yOut = win.ResizingPtY < 0 || win.ResizingPtY >= b.height;
                if (xOut || yOut)
                    Add("W203", w, kNoIndex, xOut ? "ResizingPtX" : "ResizingPtY",
                        u"resizing point " + FormatInt(win.ResizingPtX) + u"," + FormatInt(win.ResizingPtY) +
                            u" lies outside the base image " + Quoted(b.name) + u" (" + Size(b.width, b.height) + u")");
            }
            // The answer exists because AskForMaskColours asked both possible base images for this
            // colour under the same IsUseMaskColor condition.
            if (win.IsUseMaskColor != 0 && !ImageFiles::HasColour(*b.file, win.MaskColor))
                Add("W204", w, kNoIndex, "IsUseMaskColor",
                    u"mask colour " + FormatInt(RedOf(win.MaskColor)) + u"," + FormatInt(GreenOf(win.MaskColor)) + u"," +
                        FormatInt(BlueOf(win.MaskColor)) + u" occurs nowhere in the base image " + Quoted(b.name));
        }
        // Called without a base image too; names, images and duplicate rectangles are still
        // checked then.
        CheckControls(w, b);
    }

    // The image that a window's controls are measured against. A null file means none decoded, and
    // the zero sizes then mean nothing.
    struct Base {
        ImageFile* file = nullptr;
        std::u16string name;
        int width = 0;
        int height = 0;
    };

    void CheckControls(std::size_t w, const Base& base)
    {
        const WindowSnapshot& ws = skin_[w];
        // Names and rectangles need to differ only within one window, so both maps start empty for
        // each.
        controlByName_.clear();
        controlByRect_.clear();
        for (std::size_t c = 0; c < ws.controls.size(); ++c) {
            const ControlSnapshot& control = ws.controls[c];
            if (!control.record)
                continue;
            const Text& name = control.record->IDs;
            CheckName(w, c, name);
            if (!name.empty()) {
                const auto [first, isNew] = controlByName_.emplace(name, c);
                if (!isNew)
                    Add("E108", w, c, "IDs",
                        u"IDs " + Quoted(name) + u" is also the IDs of " + Position("control", first->second) +
                            u" of this window");
            }
            CheckRect(w, c, control, base);
            ImageFieldsOf(*control.record, keys_);
            for (const ImageField& k : keys_)
                CheckImage(w, c, k.key, *k.value);
        }
    }

    // Reversed and empty rectangles return early, so each gets one finding and neither reaches the
    // bounds test nor the map of duplicates.
    void CheckRect(std::size_t w, std::size_t c, const ControlSnapshot& control, const Base& base)
    {
        const SkinRect& r = control.rect;
        const std::u16string rect = u"Rect " + FormatRect(r);
        if (r.right < r.left || r.bottom < r.top) {
            Add("E109", w, c, "Rect",
                rect + (r.right < r.left && r.bottom < r.top ? u" has right < left and bottom < top"
                        : r.right < r.left                  ? u" has right < left"
                                                            : u" has bottom < top"));
            return;
        }
        if (!r.isValid()) {
            Add("W208", w, c, "Rect", rect + u" is empty");
            return;
        }
        if (base.file) {
            // A design item of a fixed height (the combo box's) is that high; what its Rect holds
            // below is the drop-down list, which may hang out of the window.
            const int designHeight = DescriptorOf(control.record->kind()).designHeight;
            // With top 10, bottom 200 and a design height of 24, the bottom used is min(200, 34) =
            // 34, which fits a base image 100 high. A control lower than its design height keeps
            // its own bottom. The sum is made in 64 bits so that a large top cannot overflow.
            const std::int64_t bottom = designHeight != 0
                                            ? std::min<std::int64_t>(r.bottom, std::int64_t(r.top) + designHeight)
                                            : r.bottom;
            // Right and bottom are exclusive, so an edge equal to the image size is still inside.
            const bool inside = r.left >= 0 && r.top >= 0 && r.right <= base.width && bottom <= base.height;
            // Merely touching an edge from outside counts as wholly outside. On a base 100 wide,
            // left 100 is apart, while left 90 with right 110 is partly outside.
            const bool apart = r.right <= 0 || r.left >= base.width || bottom <= 0 || r.top >= base.height;
            if (!inside)
                Add("W201", w, c, "Rect",
                    rect + (apart ? u" lies wholly outside" : u" lies partly outside") + u" the base image " +
                        Quoted(base.name) + u" (" + Size(base.width, base.height) + u")");
        }
        // Compares the full rectangle, not the bottom shortened above. As with names, the first
        // control keeps its place in the map and later ones are reported against it.
        const auto [first, isNew] = controlByRect_.emplace(r, c);
        if (!isNew) {
            const Text& other = skin_[w].controls[first->second].record->IDs;
            Add("W205", w, c, "Rect",
                rect + u" is the same as that of " + (other.empty() ? Position("control", first->second) : other));
        }
    }

    void ReportUnread()
    {
        for (const UnreadValue& u : unread_) {
            // The order of the tests matters: the window index is checked before the window is
            // looked at, and that before its controls are counted. Entries that no longer fit the
            // snapshot are dropped silently.
            if (u.window >= skin_.size() || !skin_[u.window].window || u.control >= skin_[u.window].controls.size())
                continue;
            // A font the record does not use (FontH while IsHSameNFont is on) is not written again.
            const ControlSnapshot& c = skin_[u.window].controls[u.control];
            if (!c.record)
                continue;
            const FieldSpec* f = FindField(c.record->kind(), u.key);
            // A key without a known field, or a field without a writeIf condition, is still
            // reported.
            if (f && f->writeIf && !f->writeIf(*c.record))
                continue;
            Add("W207", u.window, u.control, u.key,
                U16(u.key) + u" " + Quoted(u.text) + u" does not decode; the default font is used");
        }
    }

    void ReportUnusedArt()
    {
        // Without a resolved folder there is nothing to compare the names with.
        if (!options_.unusedArt || !files_.FolderExists())
            return;
        // Views into the relative paths owned by files_, which gains no entries in this method.
        // Paths with a subfolder contain '/' and so match no entry of Listing; images in
        // subfolders are therefore never reported as unused.
        std::unordered_set<std::u16string_view> named;
        for (const ImageFile* f : files_.All())
            if (f->referenced)
                named.insert(f->relative);
        for (const std::u16string& entry : files_.Listing())
            if (IsImageFileName(entry) && !named.count(entry))
                Add("W206", kNoIndex, kNoIndex, "", u"image " + Quoted(entry) + u" in the skin folder is named by no key");
    }

    const SkinSnapshot& skin_;
    ImageFiles files_;
    std::span<const UnreadValue> unread_;
    CheckOptions options_;
    std::vector<Finding> out_;
    std::unordered_map<std::u16string_view, std::size_t> controlByName_;
    std::unordered_map<SkinRect, std::size_t, RectHash> controlByRect_;
    // Scratch list, refilled for each window and each control; nothing may rely on its content
    // after the next ImageFieldsOf call.
    std::vector<ImageField> keys_;
};

}  // namespace

std::span<const CheckCode> AllCheckCodes() { return kCodes; }

// Each call works with a new Checker, so files are resolved and decoded afresh and nothing carries
// over from an earlier check.
std::vector<Finding> CheckSkin(const SkinSnapshot& skin, std::u16string_view folder, SkinImageReader& images,
                               std::span<const UnreadValue> unread, const CheckOptions& options)
{
    return Checker(skin, folder, images, unread, options).Run();
}

int ErrorCount(std::span<const Finding> findings)
{
    return int(std::count_if(findings.begin(), findings.end(), [](const Finding& f) { return f.severity == Severity::Error; }));
}

// Counts whatever is not an Error, so a further severity would be included here.
int WarningCount(std::span<const Finding> findings) { return int(findings.size()) - ErrorCount(findings); }

// Empty for a finding about the folder. A window without a name appears by position, so index 2
// gives "window 3".
std::u16string FindingWindow(const Finding& f)
{
    if (f.window == kNoIndex)
        return {};
    return f.windowName.empty() ? Position("window", f.window) : Shown(f.windowName);
}

std::u16string FindingControl(const Finding& f)
{
    if (f.window == kNoIndex || f.control == kNoIndex)
        return {};
    return f.controlName.empty() ? Position("control", f.control) : Shown(f.controlName);
}

// Gives "MAIN/OK" for a control, "MAIN" for the window itself and nothing for the folder.
std::u16string FindingPlace(const Finding& f)
{
    std::u16string place = FindingWindow(f);
    if (f.control != kNoIndex && !place.empty())
        place += u"/" + FindingControl(f);
    return place;
}

// For an unnamed control at index 1 of window MAIN this gives "MAIN/control 2: error E105: IDs is
// empty". A finding about the folder has no place and starts with the severity.
std::u16string FindingLine(const Finding& f)
{
    std::u16string line = FindingPlace(f);
    if (!line.empty())
        line += u": ";
    line += f.severity == Severity::Error ? u"error " : u"warning ";
    line += U16(f.code);
    line += u": ";
    line += f.message;
    return line;
}

bool IsCppKeyword(std::u16string_view name)
{
    // Resource.h is included by the generated C++ sources: "#define int 1001" or "#define new 1002"
    // would turn every later use of the word into a number.
    static constexpr std::u16string_view kKeywords[] = {
        u"alignas", u"alignof", u"and", u"and_eq", u"asm", u"auto", u"bitand", u"bitor", u"bool", u"break",
        u"case", u"catch", u"char", u"char8_t", u"char16_t", u"char32_t", u"class", u"compl", u"concept",
        u"const", u"consteval", u"constexpr", u"constinit", u"const_cast", u"continue", u"co_await",
        u"co_return", u"co_yield", u"decltype", u"default", u"delete", u"do", u"double", u"dynamic_cast",
        u"else", u"enum", u"explicit", u"export", u"extern", u"false", u"float", u"for", u"friend", u"goto",
        u"if", u"inline", u"int", u"long", u"mutable", u"namespace", u"new", u"noexcept", u"not", u"not_eq",
        u"nullptr", u"operator", u"or", u"or_eq", u"private", u"protected", u"public", u"register",
        u"reinterpret_cast", u"requires", u"restrict", u"return", u"short", u"signed", u"sizeof", u"static",
        u"static_assert", u"static_cast", u"struct", u"switch", u"template", u"this", u"thread_local",
        u"throw", u"true", u"try", u"typedef", u"typeid", u"typename", u"union", u"unsigned", u"using",
        u"virtual", u"void", u"volatile", u"wchar_t", u"while", u"xor", u"xor_eq", u"_Bool", u"_Complex",
        u"_Imaginary"};
    // The match is exact, case included, so "Int" is not a keyword and may be used as a name.
    return std::find(std::begin(kKeywords), std::end(kKeywords), name) != std::end(kKeywords);
}

bool IsCIdentifier(std::u16string_view name)
{
    // The empty test also protects the read of name[0] below.
    if (name.empty() || IsCppKeyword(name))
        return false;
    const auto letter = [](char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; };
    if (!letter(name[0]))
        return false;
    // Digits are allowed from the second character on: "BTN_1" passes and "1ST" does not. Letters
    // outside ASCII are refused.
    return std::all_of(name.begin() + 1, name.end(), [&](char16_t c) { return letter(c) || (c >= u'0' && c <= u'9'); });
}

}  // namespace skin
